/*
 * Calls ExportBtnImage on a run-mode button and reads the results back through Qt to compare
 * pixels, sizes and formats. Most tests write into a temporary folder through exportTo; those that
 * need an empty or odd path, the clipboard or a missing window call the control directly. The PNG
 * of a face is the lossless reference: the BMP, the clipboard picture and the expected JPEG bytes
 * are all measured against it. Refused exports are judged by what the folder holds afterwards, and
 * the control's own state is compared around each call.
 */
#include "vorlo_umgebung.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// The values 0 to 4 go straight into the face argument, so the -1 and 5 of the refusal test are
// the nearest numbers outside the range.
enum Face : std::int16_t { NORMAL, MOUSEOVER, PRESSED, FOCUSED, DISABLED };
constexpr std::int16_t kFaces[] = {NORMAL, MOUSEOVER, PRESSED, FOCUSED, DISABLED};
constexpr com::DispId kExportBtnImage = 85;
// The low word 2 selects JPEG and the high word holds the quality: jpeg(75) is 75 * 65536 + 2 =
// 4915202.
constexpr std::int32_t jpeg(int quality) { return 2 | (quality << 16); }

// A run-mode button of 120 x 40 whose every face has a colour of its own, and a folder for the
// files it writes.
struct VorloExport : VorloTest {
    // GoogleTest builds a new fixture for each test and the folder goes with it, so files() starts
    // out empty every time.
    QTemporaryDir dir;

    void SetUp() override {
        VorloTest::SetUp();
        create(true, {10, 10, 120, 40});
        ctrl->SetProperty(vorlo::DISPID_BACKCOLORMOUSEOVER, com::Variant(std::uint32_t(RGB(200, 40, 40))));
        ctrl->SetProperty(vorlo::DISPID_BACKCOLORFOCUS, com::Variant(std::uint32_t(RGB(40, 160, 40))));
        ctrl->SetProperty(vorlo::DISPID_FOCUSMODE, 2);
        ctrl->SetProperty(vorlo::DISPID_BACKCOLORDISABLED, com::Variant(std::uint32_t(RGB(90, 90, 90))));
        ctrl->SetProperty(vorlo::DISPID_CAPTION, QStringLiteral("Start"));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // An empty name cannot be passed this way, because path() would turn it into the folder
    // itself.
    bool exportTo(const QString& name, std::int16_t face, std::int32_t format) {
        return ctrl->ExportBtnImage(face, path(name), format);
    }
    // The picture of a file as a reader finds it, with the format the reader names.
    QImage read(const QString& name, QByteArray* format = nullptr) const {
        QImageReader reader(path(name));
        // The format is asked before the picture is read, since afterwards the reader may find
        // nothing left in the file to recognise.
        if (format) *format = reader.format();
        // One common pixel layout makes == compare colours and not palettes or depths. A file that
        // cannot be read gives a null image, which fails the size checks.
        return reader.read().convertToFormat(QImage::Format_RGB32);
    }
    // Folders are listed too, so a folder created by a failed export would show up as well.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }
};

TEST_F(VorloExport, EveryFaceIsWrittenInEveryFormatAtTheClientSize) {
    struct Format {
        std::int32_t code;
        const char* extension;
        QByteArray readAs;
        bool lossless;
    };
    // The code picks the encoder and the extension only names the file. Format 3 is not in the
    // table because it takes no file; the clipboard test covers it.
    const Format formats[] = {
        {0, "bmp", "bmp", true}, {1, "png", "png", true}, {jpeg(75), "jpg", "jpeg", false}, {4, "gif", "gif", false}};
    // PNG faces are kept under 0 to 4 and BMP faces under 10 to 14, so the two sets never share a
    // key.
    std::map<int, QImage> faces;
    for (const Format& f : formats) {
        for (const std::int16_t face : kFaces) {
            SCOPED_TRACE(QStringLiteral("%1 face %2").arg(f.extension).arg(face).toStdString());
            const QString name = QStringLiteral("face%1.%2").arg(face).arg(f.extension);
            ASSERT_TRUE(exportTo(name, face, f.code));
            QByteArray format;
            const QImage image = read(name, &format);
            EXPECT_EQ(format, f.readAs);
            EXPECT_EQ(image.size(), QSize(120, 40));
            if (f.code == 1) faces[face] = image;
            // BMP and PNG keep the same pixels.
            if (f.code == 0) faces[10 + face] = image;
        }
    }
    // This waits until all files are written, because the BMP row comes before the PNG row it is
    // compared with.
    for (const std::int16_t face : kFaces) {
        EXPECT_EQ(faces[10 + face], faces[face]) << "bmp and png of face " << face;
        if (face != NORMAL) {
            EXPECT_NE(faces[face], faces[NORMAL]) << "face " << face;
        }
    }
    // The pressed face is the mouse-over one pressed.
    EXPECT_NE(faces[PRESSED], faces[MOUSEOVER]);
}

TEST_F(VorloExport, TheFaceIsWhatTheWindowShowsInThatState) {
    ASSERT_TRUE(exportTo("normal.png", NORMAL, 1));
    EXPECT_EQ(read("normal.png"), grab());
    // Brings about the hover without a mouse event; the assertion after it makes sure that the
    // grab below does not show the normal face.
    ctrl->OnSetCursor();
    ASSERT_TRUE(ctrl->IsMouseOver());
    ASSERT_TRUE(exportTo("over.png", MOUSEOVER, 1));
    EXPECT_EQ(read("over.png"), grab());
}

TEST_F(VorloExport, AJpegHasTheQualityOfTheHighWord) {
    ASSERT_TRUE(exportTo("face.png", PRESSED, 1));
    const QImage face = read("face.png");
    // Encodes the lossless PNG pixels with Qt's own JPEG writer. The bytes match an export only if
    // it used the same pixels and the same quality.
    const auto encoded = [&](int quality) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(quality);
        EXPECT_TRUE(writer.write(face));
        return bytes;
    };
    for (const int quality : {75, 20}) {
        const QString name = QStringLiteral("q%1.jpg").arg(quality);
        ASSERT_TRUE(exportTo(name, PRESSED, jpeg(quality)));
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), encoded(quality)) << quality;
    }
    // If both qualities gave the same bytes, the loop above would prove nothing about the high
    // word.
    EXPECT_NE(encoded(75), encoded(20));
}

TEST_F(VorloExport, TheStampedFormatsDrawTheStampOverTheFace) {
    // The small picture's face colour; the button has none of it.
    const QRgb markBlue = qRgb(60, 110, 200);
    const auto countOf = [](const QImage& image, auto&& test) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += test(image.pixel(x, y)) ? 1 : 0;
        return n;
    };
    const auto red = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80; };
    for (const std::int32_t base : {0, 1, 4}) {
        SCOPED_TRACE(base);
        ASSERT_TRUE(exportTo(QStringLiteral("plain%1").arg(base), NORMAL, base));
        // Adding 100 to a plain code asks for its stamped variant: 100, 101 and 104. The names
        // carry no extension, so the reader has to recognise the files by their content.
        ASSERT_TRUE(exportTo(QStringLiteral("stamped%1").arg(base), NORMAL, 100 + base));
        const QImage plain = read(QStringLiteral("plain%1").arg(base));
        const QImage stamped = read(QStringLiteral("stamped%1").arg(base));
        // The loops below read both pictures at the same coordinates, so a difference in size has
        // to end the test here.
        ASSERT_EQ(stamped.size(), plain.size());
        EXPECT_EQ(countOf(plain, red), 0);
        EXPECT_GT(countOf(stamped, red), 20);
        EXPECT_EQ(countOf(plain, [&](QRgb p) { return p == markBlue; }), 0);
        // Unlike the red, this colour is matched exactly, so it has to survive the GIF palette
        // too.
        EXPECT_GT(countOf(stamped, [&](QRgb p) { return p == markBlue; }), 0);
        // Below the text and the picture the face is untouched. A GIF's 256 colours are chosen for
        // the whole picture: the stamp's text (in whatever face the system gives its font) may move
        // the colours below it by the little that the reduction rounds them.
        const int tolerance = base == 4 ? 8 : 0;
        // The largest difference of a single channel in rows 26 to 39. A pixel of 205 against 200
        // gives 5, which passes for GIF and fails for BMP and PNG.
        int worst = 0;
        for (int y = 26; y < 40; ++y)
            for (int x = 0; x < 120; ++x) {
                const QRgb s = stamped.pixel(x, y), p = plain.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(s) - qRed(p)), std::abs(qGreen(s) - qGreen(p)),
                                  std::abs(qBlue(s) - qBlue(p))});
            }
        EXPECT_LE(worst, tolerance);
    }
}

TEST_F(VorloExport, TheClipboardTakesTheFace) {
    ASSERT_TRUE(exportTo("face.png", FOCUSED, 1));
    // Without this, a picture left from earlier could pass for the exported one.
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(ctrl->ExportBtnImage(FOCUSED, QString(), 3));
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), read("face.png"));
    EXPECT_TRUE(files() == QStringList{"face.png"});
}

TEST_F(VorloExport, UnknownFormatsAndFacesAndUnwritablePathsWriteNothing) {
    struct Case {
        const char* what;
        std::int16_t face;
        QString file;
        std::int32_t format;
    };
    ASSERT_TRUE(QDir(dir.path()).mkdir("ordner"));
    // 105 is the unknown code 5 plus the stamp's 100, so the offset must not make it valid. The
    // row with the folder's name uses 101, which takes the stamped way into a failing write.
    const Case cases[] = {
        {"format 5", NORMAL, path("a.img"), 5},
        {"format 99", NORMAL, path("a.img"), 99},
        {"format 105", NORMAL, path("a.img"), 105},
        {"format -1", NORMAL, path("a.img"), -1},
        {"face -1", -1, path("a.png"), 1},
        {"face 5", 5, path("a.png"), 1},
        {"missing folder", NORMAL, path("fehlt/a.png"), 1},
        {"a folder's name", PRESSED, path("ordner"), 101},
        {"empty name", NORMAL, QString(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ctrl->ExportBtnImage(c.face, c.file, c.format)) << c.what;
        EXPECT_EQ(files(), QStringList{"ordner"}) << c.what;
        EXPECT_TRUE(QDir(path("ordner")).isEmpty()) << c.what;
    }
}

TEST_F(VorloExport, TheControlsStateIsTheSameAfterwards) {
    for (const bool active : {false, true}) {
        if (active) {
            ctrl->OnSetCursor();
            ctrl->OnFocusChanged(true);
        }
        const QImage shown = grab();
        for (const std::int16_t face : kFaces) {
            // From the second face on ok.png already exists, so success includes overwriting. The
            // other path fails after valid arguments, and the state must hold then as well.
            for (const QString& file : {path("ok.png"), path("fehlt/no.png")}) {
                SCOPED_TRACE(QStringLiteral("%1 face %2 %3").arg(active).arg(face).arg(file).toStdString());
                EXPECT_EQ(ctrl->ExportBtnImage(face, file, 1), file == path("ok.png"));
                EXPECT_EQ(ctrl->IsMouseOver(), active);
                EXPECT_EQ(ctrl->IsFocused(), active);
                EXPECT_EQ(ctrl->DrawFlags(), active ? DRAW_FOCUSED : 0);
                EXPECT_EQ(grab(), shown);
            }
        }
    }
}

TEST_F(VorloExport, WithoutAWindowTheLastClientRectangleIsDrawn) {
    ctrl->destroyWindow();
    com::Args args{com::Variant(std::int16_t(PRESSED)), com::Variant(path("ohne.png")), com::Variant(std::int32_t(1))};
    com::Variant result;
    ASSERT_EQ(ctrl->invoke(kExportBtnImage, com::Invoke::Method, args, &result), com::S_OK);
    // A result that does not convert to a boolean counts as a failure.
    EXPECT_TRUE(result.toBool().value_or(false));
    EXPECT_EQ(read("ohne.png").size(), QSize(120, 40));

    // A control that never had a window has no client rectangle.
    com::Ptr<CVorloCtrl> fresh = com::make<CVorloCtrl>();
    fresh->initNew();
    EXPECT_FALSE(fresh->ExportBtnImage(NORMAL, path("nie.png"), 1));
    EXPECT_FALSE(QFile::exists(path("nie.png")));
}

} // namespace
