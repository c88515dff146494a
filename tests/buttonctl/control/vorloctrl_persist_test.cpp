/*
 * Tests how the button control stores its state and reads it back, as a binary stream and as a
 * property bag. Most tests fill one control, save it, load the result into a second one and
 * compare the two, either by property number or by the bytes of a further save. Media, fonts and
 * texts by position lie outside the numbered comparison and are checked one by one. Streams with
 * older version numbers are put together field by field, so that a load can be checked for the
 * items such a version does not hold. A first save can still change the button, so tests that
 * compare bytes use the second.
 */
#include "vorlo_dateien.h"
#include "vorlo_umgebung.h"

#include "buttonctl/control/vorlo_persist.h"
#include "buttonctl/render/archive.h"
#include "buttonctl/render/gifwriter.h"

#include "tests/platform/media/medien_dateien.h"

#include <QTemporaryDir>

#include <map>
#include <set>

namespace {

namespace persist = vorlo::persist;

// Every property the control reads back by number, with its value.
std::map<com::DispId, com::Variant> properties(CVorloCtrl& c) {
    std::map<com::DispId, com::Variant> out;
    for (const VorloRow& row : CVorloCtrl::Members()) {
        // Methods have no value and write-only rows cannot be read, so both stay out of the map.
        // Two controls with the same design thus give equal maps.
        if (row.kind == com::MemberKind::Method || row.type == com::VType::Object || !row.get) continue;
        // The window handle belongs to one control and says nothing about its design, so it must
        // not take part in a comparison of two controls.
        if (row.id == vorlo::DISPID_HWND) continue;
        // Fonts are objects; they are compared by their fonts.
        com::Variant v = c.GetProperty(row.id);
        // The row's declared type was checked above; this goes by the value itself, so a row
        // declared as something else that still returns an object is left out too.
        if (v.type() != com::Variant::Type::Object) out[row.id] = v;
    }
    return out;
}

QByteArray saved(CVorloCtrl& c) {
    // EXPECT and not ASSERT: the ASSERT macros return without a value and do not compile in a
    // function that returns one. After a failed save the caller gets whatever bytes were written.
    QByteArray bytes;
    EXPECT_EQ(c.saveStream(bytes), com::S_OK);
    return bytes;
}

// A button with a value other than the default in every item of the set, and every medium.
void designEverything(CVorloCtrl& c, const MediaFiles& f) {
    using namespace vorlo;
    // A vector keeps the order written here, so a setter that depends on another property meets
    // those listed before it. Style, for example, is set after Shape and Surface and before the
    // pictures.
    const std::vector<std::pair<com::DispId, com::Variant>> values = {
        {DISPID_SHAPE, std::int16_t(3)},
        {DISPID_CORNERFACTOR, std::int16_t(30)},
        {DISPID_SLANT, std::int16_t(2)},
        {DISPID_SURFACE, std::int16_t(3)},
        {DISPID_PICTURETRANSPCOLOR, std::int32_t(0x102030)},
        {DISPID_PICTUREXOFFSET, std::int16_t(-7)},
        {DISPID_PICTUREYOFFSET, std::int16_t(9)},
        {DISPID_PICTUREPOSITION, std::int16_t(5)},
        {DISPID_PICTURETRANSPMODE, std::int16_t(0)},
        {DISPID_BUTTONCUSTOMRAISED, false},
        {DISPID_BACKCOLORCONTAINER, std::int32_t(0x00FF00)},
        {DISPID_MOVEPICTUREONPRESS, false},
        {DISPID_BUTTONRAISEFACTOR, std::int16_t(3)},
        {DISPID_HIGHLIGHTCOLOR, std::int32_t(0xEEEEEE)},
        {DISPID_SHADOWCOLOR, std::int32_t(0x111111)},
        {DISPID_BUTTONCUSTOMFITPICTURE, true},
        {DISPID_HYPERLINK, QStringLiteral("mailto:ä@example.org")},
        {DISPID_ENABLEINTERNETLOADATDT, true},
        {DISPID_SMOOTHEDGES, std::int16_t(2)},
        {DISPID_TAGEX, QStringLiteral("Kennung \u20AC")},
        {DISPID_PICTUREKEEPRATIO, false},
        {DISPID_FOCUSMODE, std::int16_t(1)},
        {DISPID_SPECIALEFFECT, std::int16_t(2)},
        {DISPID_CAPTIONWORDWRAPPERC, std::int16_t(70)},
        {DISPID_OPTIMIZATION, std::int16_t(1)},
        {DISPID_CLICKABLE, false},
        {DISPID_IGNORESPACEBAR, true},
        {DISPID_SPECIALEFFECTFACTOR, std::int16_t(3)},
        {DISPID_TEXTUREMODE, std::int16_t(2)},
        {DISPID_TEXTURELIGHTINTENSITY, std::int16_t(77)},
        {DISPID_TEXTURECOLORMIX, std::int32_t(0x334455)},
        {DISPID_TEXTURECOLORMIXPERC, std::int16_t(20)},
        {DISPID_TEXTUREBEVELFACTOR, std::int16_t(2)},
        {DISPID_FORECOLORDISABLED, std::int32_t(0x0000AA)},
        {DISPID_FLATPILLOWFACTOR, std::int16_t(2)},
        {DISPID_SHADOWMODE, std::int16_t(1)},
        {DISPID_STYLE, std::int16_t(2)},
        {DISPID_ORIENTATION, std::int16_t(3)},
        {DISPID_FRAMEEFFECT, std::int16_t(1)},
        {DISPID_OPTIONGROUPDELIMITER, true},
        {DISPID_PICTUREVISIBLE, false},
        {DISPID_TEXTCAPTIONALIGNMENT, std::int16_t(2)},
        {DISPID_SPOTLIGHTOFFSETX, std::int16_t(4)},
        {DISPID_SPOTLIGHTOFFSETY, std::int16_t(-3)},
        {DISPID_SPOTLIGHTRESIZEWIDTH, std::int16_t(6)},
        {DISPID_SPOTLIGHTRESIZEHEIGHT, std::int16_t(-2)},
        {DISPID_USEANTIALIAS, false},
        {DISPID_BACKCOLOR, std::int32_t(0x406080)},
        {DISPID_BACKCOLORMOUSEOVER, std::int32_t(0x123456)},
        {DISPID_BACKCOLORPRESSED, std::int32_t(0x654321)},
        {DISPID_FORECOLOR, std::int32_t(0x0000FF)},
        {DISPID_FORECOLORMOUSEOVER, std::int32_t(0x00FFFF)},
        {DISPID_CAPTION, QStringLiteral("Übernehmen")},
        {DISPID_ENABLED, false},
        // Media: files, an animation, a sound, a cursor, the custom shape, the texture.
        {DISPID_PICTURE, f.image("normal.bmp", "bmp", qRgb(200, 10, 10))},
        {DISPID_PICTUREPRESSED, f.image("gedrueckt.jpg", "jpeg", qRgb(10, 200, 10))},
        {DISPID_PICTUREMOUSEOVER, f.gif("ueber.gif")},
        {DISPID_PICTUREDISABLED, f.image("aus.png", "png", qRgb(90, 90, 90))},
        {DISPID_PICTURECUSTOM, f.image("form.bmp", "bmp", qRgb(0, 0, 0))},
        {DISPID_TEXTURE, f.image("struktur.png", "png", qRgb(120, 60, 30))},
        {DISPID_SOUNDDOWN, f.bytes("ab.wav", "RIFF\x04\0\0\0WAVE")},
        {DISPID_SOUNDMOUSEOUT, f.bytes("raus.wav", "RIFF\x04\0\0\0WAVEdata")},
        {DISPID_CURSOR, f.bytes("zeiger.cur", medien::curBytes(QImage(32, 32, QImage::Format_ARGB32), 3, 4))},
    };
    // A failed ASSERT leaves this function only; the calling test runs on with a half designed
    // button. The number printed with the failure tells which property refused its value.
    for (const auto& [id, value] : values) ASSERT_EQ(c.SetProperty(id, value), com::S_OK) << id;
    // Texts by position and fonts are set through methods of their own. properties() does not show
    // them, so a test that cares has to compare them separately.
    c.SetAuxTextString(3, QStringLiteral("rechts oben"));
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSize(13);
    font.setBold(true);
    font.setItalic(true);
    c.SetFont(0, font);
    font.setUnderline(true);
    // Font 7 differs from font 0 by the underline alone, so a load that mixed up the two places
    // would be noticed.
    c.SetFont(7, font);
}

// Adds a second control to the fixture's ctrl, with a site of its own, as the target for loading.
// It gets no window here.
struct PersistTest : VorloTest {
    MediaFiles files;
    com::Ptr<CVorloCtrl> other = com::make<CVorloCtrl>();
    FakeSite otherSite;

    void SetUp() override {
        VorloTest::SetUp();
        // The site is put in design mode before the control is attached, so the control never
        // meets this site in run mode.
        otherSite.user = false;
        other->setClientSite(&otherSite);
    }
    void TearDown() override {
        // Members are destroyed in reverse order, otherSite before other. Without this line the
        // control would outlive the site it still points to.
        other->setClientSite(nullptr);
        VorloTest::TearDown();
    }
};

TEST_F(PersistTest, EveryItemAndEveryMediumSurviveAStreamAndABag) {
    site.user = false;
    ctrl->initNew();
    designEverything(*ctrl, files);
    // The mouse-over picture is a GIF and is held as animation 2. Without this check the
    // comparison of frame counts below would also pass for two empty animations.
    ASSERT_TRUE(ctrl->Animation(2).IsLoaded());
    const auto before = properties(*ctrl);
    const QImage normal = ctrl->GetPictureImage()->CreateBitmap();
    // The first save notes the screen's resolution in the button; the second stores it.
    saved(*ctrl);
    const QByteArray stream = saved(*ctrl);
    com::PropertyBag bag;
    ASSERT_EQ(ctrl->saveBag(bag), com::S_OK);
    QTemporaryDir bagDir;
    // The bag goes through a file on disk, so writing and reading the bag's file format is tested
    // along with the control's own part.
    const QString bagFile = bagDir.filePath(QStringLiteral("knopf.bag"));
    ASSERT_TRUE(bag.saveFile(bagFile));
    // The media come back from the set, not from their files.
    files.dir.remove();

    for (const bool fromBag : {false, true}) {
        SCOPED_TRACE(fromBag ? "bag" : "stream");
        // Each way of loading starts with a fresh control, so nothing left by the stream can hide
        // an item that the bag lost.
        com::Ptr<CVorloCtrl> loaded = com::make<CVorloCtrl>();
        loaded->setClientSite(&otherSite);
        if (fromBag) {
            QString error;
            const auto read = com::PropertyBag::loadFile(bagFile, &error);
            ASSERT_TRUE(read) << error.toStdString();
            ASSERT_EQ(loaded->loadBag(*read), com::S_OK);
        } else {
            ASSERT_EQ(loaded->loadStream(stream), com::S_OK);
        }
        const auto after = properties(*loaded);
        // Goes through the values from before the save. at() throws for a number missing after the
        // load, so a lost property fails the test and is not skipped.
        for (const auto& [id, value] : before)
            EXPECT_EQ(after.at(id), value) << id << " " << value.display().toStdString();
        EXPECT_EQ(loaded->GetPictureImage()->CreateBitmap(), normal);
        EXPECT_TRUE(loaded->GetPicturePressedImage() && loaded->GetPicturePressedImage()->IsValid());
        EXPECT_EQ(loaded->Animation(2).FrameCount(), ctrl->Animation(2).FrameCount());
        EXPECT_TRUE(loaded->GetPictureDisabledImage());
        EXPECT_TRUE(loaded->Texture() && loaded->Texture()->IsValid());
        EXPECT_EQ(loaded->Renderer().CustomPicture().Width(), 6);
        // ctrl is still alive and serves as the reference for sounds, fonts and frame counts,
        // which have no entry in before.
        EXPECT_EQ(loaded->Sound(0).Data(), ctrl->Sound(0).Data());
        EXPECT_EQ(loaded->Sound(3).Data(), ctrl->Sound(3).Data());
        EXPECT_EQ(loaded->GetTextOnPos(3), QStringLiteral("rechts oben"));
        EXPECT_EQ(loaded->TextFont(0), ctrl->TextFont(0));
        EXPECT_EQ(loaded->TextFont(7), ctrl->TextFont(7));
        // Saving what was loaded gives the same stream.
        if (!fromBag) {
            // One save is enough here: the screen's resolution came in with the loaded stream, so
            // this first save already has it to write.
            const QByteArray again = saved(*loaded);
            EXPECT_EQ(again, stream);
        }
        // The site lives on after this round, the control does not; it is detached first, as
        // TearDown does with the other one.
        loaded->setClientSite(nullptr);
    }
}

// Loading must neither set nor clear the mark. Both starting values are needed: a load that always
// cleared it would pass the first half, one that always set it would pass the second.
TEST_F(PersistTest, LoadingKeepsTheModifiedMarkAsItWas) {
    create(false);
    ctrl->SetProperty(vorlo::DISPID_STYLE, std::int16_t(5));
    const QByteArray stream = saved(*ctrl);
    other->setModifiedFlag(false);
    ASSERT_EQ(other->loadStream(stream), com::S_OK);
    EXPECT_FALSE(other->isModified());
    EXPECT_TRUE(other->PropertiesLoaded());
    other->setModifiedFlag(true);
    ASSERT_EQ(other->loadStream(stream), com::S_OK);
    EXPECT_TRUE(other->isModified());
}

TEST_F(PersistTest, AnUnknownVersionGivesTheDefaults) {
    create(false);
    designEverything(*ctrl, files);
    ctrl->SetProperty(vorlo::DISPID_STYLE, std::int16_t(0));
    QByteArray stream = saved(*ctrl);
    // The defaults are read from a control that was only initialised, so the test need not repeat
    // them as numbers.
    other->initNew();
    const auto defaults = properties(*other);
    // The intact stream is loaded first so that the control holds designed values. If the second
    // load merely left its items alone, they would now differ from the defaults and the checks
    // below would fail.
    ASSERT_EQ(other->loadStream(stream), com::S_OK);
    // The version is the first field of the stream, four bytes with the lowest first. Only these
    // are overwritten; everything behind them stays as it was saved.
    qToLittleEndian<std::uint32_t>(0x70007, stream.data());
    ASSERT_EQ(other->loadStream(stream), com::S_OK);
    auto after = properties(*other);
    // The stock part is read before the version decides.
    EXPECT_EQ(after.at(vorlo::DISPID_CAPTION), com::Variant(QStringLiteral("Übernehmen")));
    EXPECT_EQ(after.at(vorlo::DISPID_ENABLED), com::Variant(false));
    for (com::DispId id : {vorlo::DISPID_SHAPE, vorlo::DISPID_PICTURE, vorlo::DISPID_SURFACE,
                           vorlo::DISPID_SPOTLIGHTOFFSETX, vorlo::DISPID_HYPERLINK, vorlo::DISPID_USEANTIALIAS})
        EXPECT_EQ(after.at(id), defaults.at(id)) << id;
}

// A load is all or nothing: whether a stream ends too early or a bag holds one bad item, the call
// reports an error and the control keeps what it had.
TEST_F(PersistTest, ADamagedStreamOrBagChangesNothing) {
    create(false);
    designEverything(*ctrl, files);
    const QByteArray stream = saved(*ctrl);
    other->initNew();
    other->SetProperty(vorlo::DISPID_CAPTION, QStringLiteral("bleibt"));
    other->SetProperty(vorlo::DISPID_SHAPE, std::int16_t(2));
    // This save is for its side effect, since the first one still notes the resolution in the
    // button. Without it, untouched would differ from the later saves although no load had changed
    // anything.
    saved(*other);
    const QByteArray untouched = saved(*other);
    // Every cut through the stream, some of them inside a blob.
    for (qsizetype cut = 0; cut < stream.size(); cut += cut < 400 ? 1 : 97) {
        ASSERT_EQ(other->loadStream(QByteArrayView(stream).first(cut)), com::STG_E_READFAULT) << cut;
        ASSERT_EQ(saved(*other), untouched) << cut;
    }
    com::PropertyBag bag;
    ctrl->saveBag(bag);
    // A word where a number belongs. The rest of the bag is as the control wrote it, so this one
    // item makes the whole load fail.
    bag.write(QStringLiteral("Shape"), com::Variant(QStringLiteral("rund")));
    EXPECT_EQ(other->loadBag(bag), com::E_INVALIDARG);
    // Shape gets a number again, so the second refusal comes from the font alone, whose two bytes
    // are too few.
    bag.write(QStringLiteral("Shape"), com::Variant(std::int16_t(1)));
    bag.write(QStringLiteral("FontCaption"), com::Variant(QByteArray("\x01\x02")));
    EXPECT_EQ(other->loadBag(bag), com::E_INVALIDARG);
    EXPECT_EQ(saved(*other), untouched);
}

TEST_F(PersistTest, StoredNumbersOutsideTheirRangeTakeTheDefault) {
    persist::PropertySet set;
    // The keys are item numbers of the stored set, not the numbers used with SetProperty. Filling
    // the set directly also gets past the setters, which would replace a Shape out of range before
    // it could be saved.
    set.numbers[10] = 99;  // Shape
    set.numbers[41] = -5;  // SpecialEffect
    set.numbers[42] = 300; // CaptionWordWrapPerc
    set.numbers[19] = -40; // PictureXOffset in range
    // Unlike a cut stream, a number out of range is no error: the load succeeds and only that item
    // falls back. Shape 99 gives 0 and the word wrap of 300 gives 90, while the offset of -40 is
    // kept.
    ASSERT_EQ(other->loadStream(persist::WriteStream(set)), com::S_OK);
    EXPECT_EQ(i2(*other, vorlo::DISPID_SHAPE), 0);
    EXPECT_EQ(i2(*other, vorlo::DISPID_SPECIALEFFECT), 0);
    EXPECT_EQ(i2(*other, vorlo::DISPID_CAPTIONWORDWRAPPERC), 90);
    EXPECT_EQ(i2(*other, vorlo::DISPID_PICTUREXOFFSET), -40);
}

// --- sets of the older versions, written here by hand in their layout ---

// A stream of an older version: the stock part, nine default fonts, then what the test adds.
struct OldStream {
    QByteArray bytes;
    // Writes straight into bytes, which the tests hand to loadStream after the last item without a
    // flush.
    CArchive ar{&bytes};

    explicit OldStream(std::uint32_t version) {
        // The layout has no tags, only an order and a width for each field. One field left out or
        // written in another width shifts everything behind it.
        ar.WriteUInt32(version);
        ar.WriteInt32(100);
        ar.WriteInt32(40);
        // This text comes back as the caption.
        WriteArchiveString(ar, QStringLiteral("Alt"));
        ar.WriteInt32(1);
        for (int i = 0; i < 9; ++i) {
            WriteArchiveString(ar, QStringLiteral("Arial"));
            ar.WriteInt32(80000);
            ar.WriteInt16(400);
            ar.WriteInt16(1);
            ar.WriteInt32(0), ar.WriteInt32(0), ar.WriteInt32(0);
        }
    }
    // Items from..to that the version holds, with their defaults unless given.
    void items(int from, int to, const std::map<int, QVariant>& given = {}, std::set<int> skip = {}) {
        // Both ends belong to the range, and the order of the table is the order in the stream. A
        // value given for a number outside the range, or for one in skip, is not written.
        for (const persist::Item& item : persist::Items()) {
            if (item.number < from || item.number > to || skip.count(item.number)) continue;
            const auto it = given.find(item.number);
            switch (item.kind) {
            case persist::Kind::String:
                // A string that is not given is written empty; the fallback of the table serves
                // the numeric kinds only.
                WriteArchiveString(ar, it == given.end() ? QString() : it->second.toString());
                break;
            case persist::Kind::Short:
                ar.WriteInt16(static_cast<std::int16_t>(it == given.end() ? item.fallback : it->second.toInt()));
                break;
            // Every kind other than String and Short takes four bytes. A new kind of another width
            // would need a case of its own here.
            default: ar.WriteInt32(it == given.end() ? item.fallback : it->second.toInt()); break;
            }
        }
    }
    void emptyBlobs(int n) {
        // An entry without content is a zero of four bytes with nothing behind it.
        for (int i = 0; i < n; ++i) ar.WriteUInt32(0);
    }
    // The blob must already hold something, because the result of BuildHandle is dereferenced as
    // it comes.
    void block(CBlob& blob) { ar.WriteBytes(*blob.BuildHandle()); }
};

TEST_F(PersistTest, Version70001HasNoSpotlightsAndDrawsSmoothly) {
    other->initNew();
    // These three start away from the values expected below. The version does not store them, so
    // only a load that resets absent items passes.
    other->SetProperty(vorlo::DISPID_USEANTIALIAS, false);
    other->SetProperty(vorlo::DISPID_SPOTLIGHTOFFSETX, std::int16_t(5));
    other->SetProperty(vorlo::DISPID_SPOTLIGHTRESIZEHEIGHT, std::int16_t(-4));
    OldStream s(0x70001);
    // Item 11 comes back as the corner factor of 25, and item 86 further down as the frame effect.
    // The order of these calls is the layout of the version: items, empty entries, then two more
    // groups of items that leave out 84.
    s.items(10, 56, {{11, 25}});
    s.emptyBlobs(9 + 6); // texts and colours
    s.items(82, 83);
    s.items(85, 89, {{86, 1}});
    ASSERT_EQ(other->loadStream(s.bytes), com::S_OK);
    EXPECT_TRUE(flag(*other, vorlo::DISPID_USEANTIALIAS));
    for (com::DispId id : {vorlo::DISPID_SPOTLIGHTOFFSETX, vorlo::DISPID_SPOTLIGHTOFFSETY,
                           vorlo::DISPID_SPOTLIGHTRESIZEWIDTH, vorlo::DISPID_SPOTLIGHTRESIZEHEIGHT})
        EXPECT_EQ(i2(*other, id), 0) << id;
    EXPECT_EQ(i2(*other, vorlo::DISPID_CORNERFACTOR), 25);
    EXPECT_EQ(i2(*other, vorlo::DISPID_FRAMEEFFECT), 1);
    EXPECT_EQ(text(*other, vorlo::DISPID_CAPTION), QStringLiteral("Alt"));
}

TEST_F(PersistTest, Version40005KeepsAJpgNormalPictureAsAnAnimation) {
    CAnim anim;
    ASSERT_TRUE(anim.LoadFromFile(files.gif("bewegt.gif")));
    CDIB pressed;
    pressed.CreateEmpty(3, 3, 24, RGB(1, 2, 3));
    OldStream s(0x40005);
    // This version ends at item 45, has two filled blocks and 13 empty entries. The two paths need
    // not exist: the media come from the blocks, while the names are kept and read back as text.
    s.items(10, 45, {{15, QStringLiteral("C:\\Bilder\\foto.jpg")}, {16, QStringLiteral("C:\\Bilder\\zu.gif")}});
    // The two names are chosen against their contents: foto.jpg goes with an animation and zu.gif
    // with a still picture. The order of the blocks has to follow that of the two items.
    s.block(anim);    // aviPicture: only bmp and png were still pictures then
    s.block(pressed); // dibPicturePressed: the pressed picture always was one
    s.emptyBlobs(9 + 4);
    other->initNew();
    // Not part of this version, so it has to fall back to 0 on loading, just as the texture
    // becomes empty and its mode 1.
    other->SetProperty(vorlo::DISPID_SPECIALEFFECTFACTOR, std::int16_t(3));
    ASSERT_EQ(other->loadStream(s.bytes), com::S_OK);
    EXPECT_EQ(text(*other, vorlo::DISPID_PICTURE), QStringLiteral("C:\\Bilder\\foto.jpg"));
    EXPECT_EQ(other->Animation(0).FrameCount(), anim.FrameCount());
    ASSERT_TRUE(other->GetPicturePressedImage());
    // 3 is the width given to CreateEmpty above, which shows that the second block was read as the
    // pressed picture.
    EXPECT_EQ(other->GetPicturePressedImage()->Width(), 3);
    EXPECT_EQ(i2(*other, vorlo::DISPID_SPECIALEFFECTFACTOR), 0);
    EXPECT_EQ(text(*other, vorlo::DISPID_TEXTURE), QString());
    EXPECT_EQ(i2(*other, vorlo::DISPID_TEXTUREMODE), 1);
}

// A stored 0 in these three colours is loaded as kNoColor, so black does not survive a save and a
// load there.
TEST_F(PersistTest, BlackIsReadBackAsAutomatic) {
    other->initNew();
    other->SetProperty(vorlo::DISPID_HIGHLIGHTCOLOR, std::int32_t(0));
    other->SetProperty(vorlo::DISPID_BACKCOLORMOUSEOVER, std::int32_t(0));
    other->SetProperty(vorlo::DISPID_FORECOLORMOUSEOVER, std::int32_t(0));
    other->SetProperty(vorlo::DISPID_BACKCOLOR, std::int32_t(0));
    // The control reads its own stream. The save is complete before the load begins to change
    // anything.
    ASSERT_EQ(other->loadStream(saved(*other)), com::S_OK);
    EXPECT_EQ(colour(*other, vorlo::DISPID_HIGHLIGHTCOLOR), kNoColor);
    EXPECT_EQ(colour(*other, vorlo::DISPID_BACKCOLORMOUSEOVER), kNoColor);
    EXPECT_EQ(colour(*other, vorlo::DISPID_FORECOLORMOUSEOVER), kNoColor);
    // The normal surface keeps its black.
    EXPECT_EQ(colour(*other, vorlo::DISPID_BACKCOLOR), 0u);
}

// SetSurfaceColor takes the render types as the surface's own member does: 2 and above become 1.
// The face shows the new colour at once and keeps it through a save and a load.
TEST_F(PersistTest, ASurfaceColourOfRenderType2KeepsItsFace) {
    create(false);
    const QImage before = grab();
    // 2 is the first type that is changed and 7 lies well above it; both have to be read back as
    // 1.
    for (const std::int16_t type : {std::int16_t(2), std::int16_t(7)}) {
        ctrl->SetSurfaceColor(0, RGB(200, 40, 40), 4, type);
        std::optional<std::int32_t> colour;
        std::optional<std::int16_t> factor, render;
        ctrl->GetSurfaceColor(0, colour, factor, render);
        EXPECT_EQ(render, std::optional<std::int16_t>(1)) << type;
        const QImage face = grab();
        EXPECT_NE(face, before) << type;
        ctrl->SetSurfaceColor(0, RGB(200, 40, 40), 4, 1);
        EXPECT_EQ(grab(), face) << type << ": the same as render type 1";
        // The step before stored a plain 1. The type is set again so that the save below starts
        // from the value under test.
        ctrl->SetSurfaceColor(0, RGB(200, 40, 40), 4, type);
        ASSERT_EQ(ctrl->loadStream(saved(*ctrl)), com::S_OK);
        EXPECT_EQ(grab(), face) << type << " after a save and a load";
    }
}

TEST_F(PersistTest, AStoredCheckBoxStyleBringsTheCheckBoxLook) {
    OldStream s(0x7000C);
    // The stored Shape of 3 has to give way to the check box's rectangle, while the offset of 3
    // and the picture position of 7 must stay. Choosing the style through SetProperty would
    // instead move the picture to offset 8 and position 4.
    s.items(10, 56, {{10, 3}, {13, 0}, {19, 3}, {26, 7}});
    s.emptyBlobs(9 + 6);
    // Item 82 is the style. It stands behind the look in the stream, so the look has been passed
    // by the time the style is known.
    s.items(82, 83, {{82, 5}});
    s.items(85, 94);
    other->initNew();
    ASSERT_EQ(other->loadStream(s.bytes), com::S_OK);
    EXPECT_EQ(i2(*other, vorlo::DISPID_STYLE), 5);
    EXPECT_EQ(i2(*other, vorlo::DISPID_SHAPE), 0);
    EXPECT_EQ(i2(*other, vorlo::DISPID_SURFACE), 2);
    EXPECT_EQ(i2(*other, vorlo::DISPID_BUTTONRAISEFACTOR), 0);
    EXPECT_EQ(text(*other, vorlo::DISPID_PICTURE), QStringLiteral("INT_CB_UNCHECKED"));
    // A check box keeps the picture place its designer gave it.
    EXPECT_EQ(i2(*other, vorlo::DISPID_PICTUREXOFFSET), 3);
    EXPECT_EQ(i2(*other, vorlo::DISPID_PICTUREPOSITION), 7);
}

TEST_F(PersistTest, MediaFromMemoryAreStoredAndInternetNamesAreNot) {
    create(false);
    // The length is given because the data contains zeros: 4 + 4 + 7 = 15 bytes. Without it the
    // array would end at the first zero, after 5 bytes.
    const QByteArray wave("RIFF\x04\0\0\0WAVEmem", 15);
    ctrl->SetSoundFromMemory(1, wave, static_cast<std::int32_t>(wave.size()));
    const QByteArray avi = medien::aviOfFrames(3);
    ctrl->SetAnimFromMemory(0, avi, static_cast<std::int32_t>(avi.size()));
    ctrl->SetProperty(vorlo::DISPID_PICTUREMOUSEOVER, QStringLiteral("http://127.0.0.1:9/bild.bmp"));
    // Media from memory have no file name; the property shows a fixed word for their kind instead.
    ASSERT_EQ(text(*ctrl, vorlo::DISPID_SOUNDUP), QStringLiteral("Wav"));
    ASSERT_EQ(text(*ctrl, vorlo::DISPID_PICTURE), QStringLiteral("Avi"));
    const QByteArray stream = saved(*ctrl);
    // The stream is taken apart here because the loaded control alone would not show whether a
    // medium was stored. For the Internet picture only its name may be there, without a blob.
    const auto set = persist::ReadStream(stream);
    ASSERT_TRUE(set);
    EXPECT_TRUE(set->blobs.contains(QStringLiteral("sndUp")));
    EXPECT_TRUE(set->blobs.contains(QStringLiteral("aviPicture")));
    EXPECT_FALSE(set->blobs.contains(QStringLiteral("dibPictureMouseOver")));
    ASSERT_EQ(other->loadStream(stream), com::S_OK);
    EXPECT_EQ(other->Sound(1).Data(), wave);
    EXPECT_EQ(other->Animation(0).FrameCount(), 3);
    EXPECT_EQ(text(*other, vorlo::DISPID_PICTUREMOUSEOVER), QStringLiteral("http://127.0.0.1:9/bild.bmp"));
}

} // namespace
