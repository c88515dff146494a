/*
 * Loads pictures, animations, textures, sounds, cursors and custom shapes into the control, from
 * files and from memory, and checks what stays behind. For files the pattern is the same
 * throughout: a property that loads keeps its file name and medium, and one that fails ends up
 * empty with a message. The texts are read from the recorded message boxes, so these are cleared
 * wherever one test runs several cases. Media from memory go through invoke and report success in
 * the result value, and there a failure must leave the slot alone instead of emptying it.
 */
#include "vorlo_dateien.h"
#include "vorlo_umgebung.h"

#include "buttonctl/render/gifwriter.h"

#include "tests/platform/media/medien_dateien.h"

#include <QImageWriter>

#include <functional>

namespace {

// Takes the full path of the file, whereas the next text takes only its extension.
const QString kError = QStringLiteral("Error opening file %1");
const QString kExtension = QStringLiteral("The file %1 has an invalid extension.");
const QString kPicture = QStringLiteral("Invalid picture file");
const QString kTexture = QStringLiteral("Invalid extension for texture file (only BMP, JPG and PNG allowed).");

TEST_F(VorloTest, PictureFilesLoadByTheirExtension) {
    create(false);
    MediaFiles files;
    // Still and Texture are checked alike; Anim adds a look at the animation slot, and Nothing
    // expects an empty property and no image.
    enum Loads { Still, Anim, Texture, Nothing };
    struct Case {
        const char* what;
        com::DispId dispid;
        QString file;
        Loads loads;
        QString message;
    };
    // The files are written while the table is built. An empty message means that no box at all
    // may appear. The broken files have a permitted extension, so they get past that check and
    // fail on their content: a still picture with the general picture text, an animation with the
    // text that names the file.
    const std::vector<Case> cases = {
        {"bmp", vorlo::DISPID_PICTURE, files.image("a.bmp", "bmp"), Still, {}},
        {"png", vorlo::DISPID_PICTUREPRESSED, files.image("a.png", "png"), Still, {}},
        {"tif", vorlo::DISPID_PICTUREMOUSEOVER, files.image("a.tif", "tiff"), Still, {}},
        {"jpg", vorlo::DISPID_PICTUREDISABLED, files.image("a.jpg", "jpeg"), Still, {}},
        {"ico", vorlo::DISPID_PICTURE, files.image("a.ico", "ico"), Still, {}},
        {"avi", vorlo::DISPID_PICTURE, files.bytes("a.avi", medien::aviOfFrames(3)), Anim, {}},
        {"gif", vorlo::DISPID_PICTUREPRESSED, files.gif("a.gif"), Anim, {}},
        {"texture png", vorlo::DISPID_TEXTURE, files.image("t.png", "png"), Texture, {}},
        {"texture ico", vorlo::DISPID_TEXTURE, files.image("t.ico", "ico"), Nothing, kTexture},
        {"texture gif", vorlo::DISPID_TEXTURE, files.gif("t.gif"), Nothing, kTexture},
        {"texture avi", vorlo::DISPID_TEXTURE, files.bytes("t.avi", medien::aviOfFrames(2)), Nothing, kTexture},
        {"other extension", vorlo::DISPID_PICTURE, files.bytes("a.wav", "RIFF"), Nothing, kExtension.arg("wav")},
        {"broken still", vorlo::DISPID_PICTURE, files.bytes("kaputt.png", "no picture"), Nothing, kPicture},
        {"missing still", vorlo::DISPID_PICTUREPRESSED, files.path("fehlt.bmp"), Nothing, kPicture},
        {"broken animation", vorlo::DISPID_PICTUREMOUSEOVER, files.bytes("kaputt.gif", "GIF89a"), Nothing,
         kError.arg(files.path("kaputt.gif"))},
    };
    // Pairs the setter and the getter of each property, so that a row above needs only the id.
    // at() throws for an id that is not listed, so a row for another property needs an entry here
    // first.
    const std::map<com::DispId, std::pair<std::function<void(const QString&)>, std::function<QString()>>> property = {
        {vorlo::DISPID_PICTURE,
         {[&](auto& v) { ctrl->SetProperty(vorlo::DISPID_PICTURE, v); },
          [&] { return text(*ctrl, vorlo::DISPID_PICTURE); }}},
        {vorlo::DISPID_PICTUREPRESSED,
         {[&](auto& v) { ctrl->SetProperty(vorlo::DISPID_PICTUREPRESSED, v); },
          [&] { return text(*ctrl, vorlo::DISPID_PICTUREPRESSED); }}},
        {vorlo::DISPID_PICTUREMOUSEOVER,
         {[&](auto& v) { ctrl->SetProperty(vorlo::DISPID_PICTUREMOUSEOVER, v); },
          [&] { return text(*ctrl, vorlo::DISPID_PICTUREMOUSEOVER); }}},
        {vorlo::DISPID_PICTUREDISABLED,
         {[&](auto& v) { ctrl->SetProperty(vorlo::DISPID_PICTUREDISABLED, v); },
          [&] { return text(*ctrl, vorlo::DISPID_PICTUREDISABLED); }}},
        {vorlo::DISPID_TEXTURE,
         {[&](auto& v) { ctrl->SetProperty(vorlo::DISPID_TEXTURE, v); },
          [&] { return text(*ctrl, vorlo::DISPID_TEXTURE); }}},
    };
    // Ids without a case of their own fall through to the texture, so a new picture property must
    // be added here or its rows would check the wrong image.
    auto image = [&](com::DispId id) -> const CDIB* {
        switch (id) {
        case vorlo::DISPID_PICTURE: return ctrl->GetPictureImage();
        case vorlo::DISPID_PICTUREPRESSED: return ctrl->GetPicturePressedImage();
        case vorlo::DISPID_PICTUREMOUSEOVER: return ctrl->GetPictureMouseOverImage();
        case vorlo::DISPID_PICTUREDISABLED: return ctrl->GetPictureDisabledImage();
        default: return ctrl->Texture();
        }
    };
    for (const Case& c : cases) {
        boxes.shown.clear();
        const auto& [set, get] = property.at(c.dispid);
        set(c.file);
        const bool loaded = c.loads != Nothing;
        EXPECT_EQ(get(), loaded ? c.file : QString()) << c.what;
        EXPECT_EQ(image(c.dispid) != nullptr, loaded) << c.what;
        // The index fits the two Anim rows, the normal picture in 0 and the pressed one in 1. An
        // animation row for another property would need its own index.
        if (c.loads == Anim) {
            EXPECT_TRUE(ctrl->Animation(c.dispid == vorlo::DISPID_PICTURE ? 0 : 1).IsLoaded()) << c.what;
        }
        // The expected text only has to be among the messages, so further boxes do not fail a
        // case.
        if (c.message.isEmpty())
            EXPECT_TRUE(boxes.shown.empty()) << c.what << ": " << boxes.shown.value(0).text.toStdString();
        else
            EXPECT_THAT(messages(), ::testing::Contains(c.message)) << c.what;
        set(QString());
        // Emptying the name must drop the image as well, which also keeps one case from passing on
        // the picture of an earlier one.
        EXPECT_EQ(image(c.dispid), nullptr) << c.what;
    }
}

TEST_F(VorloTest, AddressesShowThePlaceholderInDesignModeOnly) {
    const QString address = QStringLiteral("http://example.invalid/bild.png");
    create(false);
    ctrl->SetProperty(vorlo::DISPID_PICTURE, address);
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTURE), address);
    ASSERT_NE(ctrl->GetPictureImage(), nullptr);
    // The address cannot have supplied a picture, because names under .invalid never resolve; the
    // width of 32 is that of the placeholder.
    EXPECT_EQ(ctrl->GetPictureImage()->Width(), 32);

    // The same control changes to run mode after it was created, so the mode has to be looked up
    // when the property is set.
    site.user = true;
    // In run mode the address is fetched: it stays while the download runs, the picture comes
    // when it has arrived.
    ctrl->SetProperty(vorlo::DISPID_PICTUREPRESSED, address);
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTUREPRESSED), address);
    // Checked straight after the setter and without settle(), while the download is still pending,
    // so neither a picture nor an error may be there yet.
    EXPECT_EQ(ctrl->GetPicturePressedImage(), nullptr);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(VorloTest, SoundsTakeWaveFilesOnly) {
    create();
    MediaFiles files;
    const QString wave = files.bytes("klick.wav", "RIFF\x04\0\0\0WAVE");
    ctrl->SetProperty(vorlo::DISPID_SOUNDDOWN, wave);
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_SOUNDDOWN), wave);
    EXPECT_TRUE(ctrl->Sound(0).HasData());

    // The extension decides first: an mp3 that exists is refused for its name, while the missing
    // wav below gets as far as being opened.
    ctrl->SetProperty(vorlo::DISPID_SOUNDUP, files.bytes("klick.mp3", "ID3"));
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_SOUNDUP), QString());
    ctrl->SetProperty(vorlo::DISPID_SOUNDMOUSEOUT, files.path("fehlt.wav"));
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_SOUNDMOUSEOUT), QString());
    // The whole list is compared, so it also shows that the valid wave file brought up no box and
    // that the messages came in the order of the calls.
    EXPECT_EQ(messages(), (std::vector<QString>{kExtension.arg("mp3"), kError.arg(files.path("fehlt.wav"))}));

    ctrl->SetProperty(vorlo::DISPID_SOUNDDOWN, QString());
    EXPECT_FALSE(ctrl->Sound(0).HasData());
}

// An animated cursor is refused by name; any other cursor that does not load is a file that
// could not be opened. Either way the cursor name is cleared.
TEST_F(VorloTest, AnAnimatedCursorIsRefusedByName) {
    create();
    MediaFiles files;
    // The .ani bytes are given with their length, 4 + 4 + 4 = 12, because they contain zeros. The
    // literal is split before ACON since the A and C would otherwise be read as further hex digits
    // of the last \x00.
    const struct {
        QString file;
        QString message;
    } cases[] = {
        {files.bytes("laeuft.ani", QByteArray("RIFF\x04\x00\x00\x00"
                                              "ACON",
                                              12)),
         QStringLiteral("Animierte Mauszeiger (.ani) werden nicht unterstützt.")},
        {files.bytes("kaputt.cur", "no cursor"), kError.arg(files.path("kaputt.cur"))},
        {files.path("fehlt.cur"), kError.arg(files.path("fehlt.cur"))},
    };
    for (const auto& c : cases) {
        boxes.shown.clear();
        ctrl->SetProperty(vorlo::DISPID_CURSOR, c.file);
        // Exactly one message per file, so the refusal of an animated cursor must not be followed
        // by the general error as well.
        EXPECT_EQ(messages(), std::vector<QString>{c.message}) << c.file.toStdString();
        EXPECT_EQ(text(*ctrl, vorlo::DISPID_CURSOR), QString()) << c.file.toStdString();
    }
}

TEST_F(VorloTest, AFailedCustomShapeFallsBackToTheDefaultShape) {
    create();
    ctrl->SetProperty(vorlo::DISPID_SHAPE, SHAPE_CUSTOM);
    // With no custom picture set, the shape falls back to a default of 64 x 32 and the window
    // takes that size at its old position.
    EXPECT_EQ(ctrl->window()->size(), QSize(64, 32));
    ASSERT_EQ(count(vorlo::EVENT_CHANGEDSIZE), 1);
    // The count asserted above guarantees a match, so the iterator can be dereferenced.
    const auto changed =
        std::find_if(events.begin(), events.end(), [](auto& e) { return e.first == vorlo::EVENT_CHANGEDSIZE; });
    EXPECT_EQ(changed->second, (com::Args{std::int32_t(64), std::int32_t(32)}));
    EXPECT_EQ(site.moves, (std::vector<QRect>{QRect(10, 10, 64, 32)})) << "the container hears of the new extent";

    MediaFiles files;
    ctrl->SetProperty(vorlo::DISPID_PICTURECUSTOM, files.path("fehlt.bmp"));
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTURECUSTOM), QString());
    EXPECT_EQ(messages(), (std::vector<QString>{kError.arg(files.path("fehlt.bmp"))}));
    EXPECT_EQ(ctrl->Renderer().CustomPicture().Width(), 64);
    // The second event comes although the extent is 64 x 32 again: the failed picture goes through
    // the fallback once more.
    EXPECT_EQ(count(vorlo::EVENT_CHANGEDSIZE), 2);
}

TEST_F(VorloTest, ADeepCustomShapeBecomesAMaskWithoutItsLastColumnAndRow) {
    create();
    CDIB picture;
    // The top-left pixel (the last stored row) gives the key; one more pixel of that colour.
    picture.CreateEmpty(5, 4, 24, RGB(255, 0, 0));
    // Rows are stored from the bottom up, so y = 3 of 4 is the top row of the picture.
    picture.SetPixel(0, 3, RGB(255, 255, 255));
    picture.SetPixel(2, 1, RGB(255, 255, 255));
    ctrl->SetPictureFromData(picture);
    const CDIB& mask = ctrl->Renderer().CustomPicture();
    ASSERT_EQ(mask.BitCount(), 1);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            // A pixel is inside if it differs from the key colour and lies in neither the last
            // column nor the last stored row. (3, 2) is red and gives 1, (4, 0) is red too but
            // gives 0 for its column, and (2, 1) gives 0 for its colour. That leaves 4 * 3 - 1 =
            // 11 set pixels.
            const bool inside = x < 4 && y < 3 && !(x == 2 && y == 1);
            EXPECT_EQ(mask.GetPixel(x, y), inside ? 1 : 0) << x << "," << y;
        }
}

// Every setter of media from memory, on every slot it takes: bytes that make no medium of the
// slot's kind are refused and leave the slot's medium, its name and what a save writes as they were.
TEST_F(VorloTest, MediaFromMemoryThatDoNotLoadLeaveEverySlotAsItWas) {
    using namespace vorlo;
    create();
    // The first save notes the screen's resolution in the set; the saves compared come after it.
    QByteArray first;
    ASSERT_EQ(ctrl->saveStream(first), com::S_OK);
    CDIB dib;
    ASSERT_TRUE(dib.CreateEmpty(8, 8, 24, RGB(0, 0, 255)));
    const QByteArray picture = dib.Packed();
    const QByteArray anim = medien::aviOfFrames(3);
    // The length is passed because the zeros would otherwise end the data early; the same holds
    // for the junk below.
    const QByteArray wave("RIFF\x04\0\0\0WAVEfmt ", 16);
    // A method is called by its dispatch id with the slot as first argument; name is the property
    // that shows the slot's file name.
    struct Fall {
        com::DispId method;
        std::int16_t slot;
        com::DispId name;
    };
    const Fall faelle[] = {
        {55, 0, DISPID_PICTURE},       {55, 1, DISPID_PICTUREPRESSED}, {55, 2, DISPID_PICTUREMOUSEOVER},
        {55, 3, DISPID_PICTURECUSTOM}, {55, 4, DISPID_TEXTURE},        {55, 5, DISPID_PICTUREDISABLED},
        {56, 0, DISPID_PICTURE},       {56, 1, DISPID_PICTUREPRESSED}, {56, 2, DISPID_PICTUREMOUSEOVER},
        {58, 0, DISPID_SOUNDDOWN},     {58, 1, DISPID_SOUNDUP},        {58, 2, DISPID_SOUNDMOUSEOVER},
        {58, 3, DISPID_SOUNDMOUSEOUT},
    };
    // Bytes that begin as a file of each kind would and then hold nothing of it.
    const QByteArray junk[] = {QByteArray("junk bytes, no medium"), QByteArray("GIF89a\x10\0\x10\0\x80\0\0", 13),
                               QByteArray("RIFF\x04\0\0\0AVI junk", 16), QByteArray("BM\x06\0\0\0junk", 10)};
    for (const Fall& f : faelle) {
        // Method 55 takes pictures, 56 animations and 58 sounds, so each slot first receives a
        // medium of its own kind.
        const QByteArray& good = f.method == 55 ? picture : f.method == 56 ? anim : wave;
        com::Args given{f.slot, good, std::int32_t(good.size())};
        com::Variant done;
        ASSERT_EQ(ctrl->invoke(f.method, com::Invoke::Method, given, &done), com::S_OK);
        // The call itself returns S_OK even for refused bytes; only the result tells them apart,
        // with 1 for loaded and 0 for refused.
        ASSERT_EQ(done.toI4(), 1) << f.method << " slot " << f.slot;
        const QString name = text(*ctrl, f.name);
        QByteArray before;
        // Taken once the good medium is in. Slots filled in earlier rounds are part of the saved
        // state too, so junk that damaged a different slot would also show in the comparison.
        ASSERT_EQ(ctrl->saveStream(before), com::S_OK);
        for (const QByteArray& bytes : junk) {
            com::Args bad{f.slot, bytes, std::int32_t(bytes.size())};
            ASSERT_EQ(ctrl->invoke(f.method, com::Invoke::Method, bad, &done), com::S_OK);
            EXPECT_EQ(done.toI4(), 0) << f.method << " slot " << f.slot;
            EXPECT_EQ(text(*ctrl, f.name), name) << f.method << " slot " << f.slot;
            QByteArray after;
            ASSERT_EQ(ctrl->saveStream(after), com::S_OK);
            EXPECT_EQ(after, before) << f.method << " slot " << f.slot;
        }
        // Equal saves do not show that the loaded animation still works, so its frame count is
        // asked as well: 3, as built by aviOfFrames(3).
        if (f.method == 56 && f.slot == 0) {
            com::Args none;
            ASSERT_EQ(ctrl->invoke(134, com::Invoke::Method, none, &done), com::S_OK);
            EXPECT_EQ(done.toI2(), 3) << "the normal animation still has its frames";
        }
    }
}

} // namespace
