/*
 * Checks how the control saves its settings to template files and loads them again. A second
 * writer, Template::bytes, builds the same layout from plain fields; the save test compares the
 * control's files with it byte by byte, and most load tests feed its output back through a real
 * file and read the control's properties. makeDistinct changes a control and a Template in step,
 * so both sides stay comparable. Two forms occur: a plain template, and an extended one that adds
 * media names and a rectangle. Every test calls create() before it uses ctrl.
 */
#include "vorlo_dateien.h"
#include "vorlo_umgebung.h"

#include "platform/com/qt/gdiobjects.h"

#include "tests/platform/media/medien_dateien.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <array>
#include <vector>

namespace {

// --- an independent writer of the template layout ---

struct Font {
    // bytes() streams these fields as they are declared, so each width here is the width in the
    // file. A default font takes 2 + 14 + 2 + 12 = 30 bytes, the 14 being a prefix and count of 4
    // bytes and five UTF-16 units for the name.
    std::int16_t size = 8;
    QString name = QStringLiteral("Arial");
    std::int16_t weight = 400;
    std::int32_t italic = 0, strikeOut = 0, underline = 0;
};

// The name serves set() alone and is not written; bytes is 2 or 4 and picks the width in the file.
struct Setting {
    const char* name;
    int bytes;
    std::int32_t value;
};

// The lines group the fields by the format that brings them: the first two belong to every format,
// pressed and text start with format 1, opacity to border with 2, and the last line with 5.
struct Text {
    std::int32_t normal = 0, mouseOver = -1;
    std::int16_t offsetX = 0, offsetY = 0, effect = 0, factor = 2, angle = 0;
    std::int32_t pressed = -1;
    QString text;
    std::int16_t opacity = 255;
    std::int32_t flags = 4, solidBack = 0, solidBackColour = 0xC0C0C0, borderColour = 0, visible = 1, border = 0;
    std::int32_t solidBackShadow = 0, highlight = -1, shadow = -1, halo = 0xFFFFFF;
};

// Tests fill this by position, as in {1, 0x336699, 6, 0, 0} for set, colour, factor, render and
// gradient, so the order of the fields must stay.
struct Surface {
    std::int32_t set = 0, colour = -1;
    std::int16_t factor = 4, render = 1, gradient = 0;
};

// What a template of a new control holds; the tests change what they need.
struct Template {
    std::int16_t format = 5;
    std::array<Font, 9> fonts;
    // The order of this list is the order in the file, with nothing between the values: 20 of two
    // bytes and 11 of four make 84 bytes.
    std::vector<Setting> settings = {
        {"Shape", 2, 0},
        {"CornerFactor", 2, 60},
        {"Slant", 2, 4},
        {"Surface", 2, 0},
        {"PictureTranspColor", 4, 0x808000},
        {"PictureXOffset", 2, 0},
        {"PictureYOffset", 2, 0},
        {"PicturePosition", 2, 0},
        {"PictureTranspMode", 2, 1},
        {"ButtonCustomRaised", 4, 1},
        {"BackColorContainer", 4, -1},
        {"MovePictureOnPress", 4, 1},
        {"ButtonRaiseFactor", 2, 1},
        {"HighlightColor", 4, -1},
        {"ShadowColor", 4, -1},
        {"ButtonCustomFitPicture", 4, 0},
        {"SmoothEdges", 2, 0},
        {"PictureKeepRatio", 4, 1},
        {"FocusMode", 2, 0},
        {"SpecialEffect", 2, 0},
        {"SpecialEffectFactor", 2, 0},
        {"CaptionWordWrapPerc", 2, 90},
        {"Clickable", 4, 1},
        {"TextureMode", 2, 1},
        {"TextureLightIntensity", 2, 40},
        {"TextureColorMix", 4, -1},
        {"TextureColorMixPerc", 2, 50},
        {"TextureBevelFactor", 2, 4},
        {"ForeColorDisabled", 4, 0x808080},
        {"FlatPillowFactor", 2, 4},
        {"ShadowMode", 2, 0},
    };
    std::array<Text, 9> texts;
    // normal, interior, mouse over, focus, disabled, pressed
    std::array<Surface, 6> surfaces = {Surface{1, 0xC0C0C0}, Surface{}, Surface{}, Surface{}, Surface{}, Surface{}};
    std::int16_t style = 0, orientation = 0, frameEffect = 0;
    std::array<QString, 10> media;
    std::array<std::int32_t, 4> rect = {0, 0, 0, 0};

    void set(const char* name, std::int32_t value) {
        for (Setting& s : settings)
            if (qstrcmp(s.name, name) == 0) s.value = value;
    }

    // The layout carries no names or offsets, so a field is found by its position alone and the
    // order of the statements is the format. The extended form wraps the plain one: a tag of four
    // bytes in front, ten media names and the rectangle behind.
    QByteArray bytes(bool extended) const {
        QByteArray out;
        QDataStream s(&out, QIODevice::WriteOnly);
        // QDataStream writes big endian unless told otherwise, which would swap the bytes of every
        // number.
        s.setByteOrder(QDataStream::LittleEndian);
        // Writes FF FE FF, the count of units in one byte, then the UTF-16 units: "Los" becomes FF
        // FE FF 03 4C 00 6F 00 73 00.
        auto string = [&s](const QString& t) {
            s << quint8(0xFF) << quint16(0xFFFE) << quint8(t.size());
            for (QChar c : t) s << quint16(c.unicode());
        };
        // Raw, because the stream operator for a C string would put a length in front.
        if (extended) s.writeRawData("VRLT", 4);
        s << qint16(7) << qint16(12) << format;
        for (const Font& f : fonts) {
            s << f.size;
            string(f.name);
            s << f.weight << f.italic << f.strikeOut << f.underline;
        }
        // The cast sets the width: -7 in a two-byte setting goes out as F9 FF, in a four-byte one
        // as F9 FF FF FF.
        for (const Setting& v : settings)
            if (v.bytes == 2)
                s << qint16(v.value);
            else
                s << qint32(v.value);
        for (const Text& t : texts) {
            s << t.normal << t.mouseOver << t.offsetX << t.offsetY << t.effect << t.factor << t.angle;
            // With an empty string a text takes 18 bytes in format 0, 26 in format 1, 52 in
            // formats 2 to 4 and 68 in format 5.
            if (format >= 1) {
                s << t.pressed;
                string(t.text);
            }
            if (format >= 2)
                s << t.opacity << t.flags << t.solidBack << t.solidBackColour << t.borderColour << t.visible
                  << t.border;
            if (format >= 5) s << t.solidBackShadow << t.highlight << t.shadow << t.halo;
        }
        for (const Surface& c : surfaces) {
            s << c.set << c.colour << c.factor << c.render;
            if (format >= 2) s << c.gradient;
        }
        // Style comes with format 1, orientation with 2 and frame effect with 3, so formats 3 and
        // 4 are written alike apart from the number in the head.
        if (format != 0) s << style;
        if (format > 1) s << orientation;
        if (format > 2) s << frameEffect;
        if (extended) {
            for (const QString& m : media) string(m);
            for (std::int32_t v : rect) s << v;
        }
        return out;
    }
};

// Names of the media in their stored order.
enum {
    // Used as indexes into Template::media, so the first must stay 0 and TEXTURE, the last of ten,
    // is 9.
    SOUND_DOWN,
    SOUND_UP,
    SOUND_MOUSEOVER,
    SOUND_MOUSEOUT,
    CURSOR,
    PICTURE,
    PICTURE_PRESSED,
    PICTURE_MOUSEOVER,
    PICTURE_CUSTOM,
    TEXTURE
};

struct TemplateTest : VorloTest {
    MediaFiles files;

    // Calls a template method by its member number, as a container does.
    com::HRESULT call(com::DispId id, const QString& file, com::Variant* result = nullptr) {
        com::Args args{com::Variant(file)};
        com::Variant ignored;
        return ctrl->invoke(id, com::Invoke::Method, args, result ? result : &ignored);
    }
    // Loads bytes through a file and LoadTemplate (89) or LoadTemplateEx (91); the I2 result.
    std::int16_t load(const QByteArray& bytes, com::DispId method = 89) {
        // Expects the call itself to succeed; tests of failing calls use call() instead. -1 stands
        // for a result that is no I2, apart from the 0 and 1 that the methods answer.
        const QString file = files.bytes(QStringLiteral("geladen.vlt"), bytes);
        com::Variant result;
        EXPECT_EQ(call(method, file, &result), com::S_OK);
        return result.toI2().value_or(-1);
    }
};

constexpr com::DispId LOAD = 89, SAVE = 90, LOAD_EX = 91, SAVE_EX = 92;

// A control with a value other than the default in every group of the template.
void makeDistinct(CVorloCtrl& c, Template& t) {
    // Every change reaches the control and is noted in t as well; one side alone would make the
    // saved bytes differ from t.bytes(). The fonts changed are the first and the last of nine, so
    // a shifted slot shows at either end.
    QFont caption(QStringLiteral("Courier New"));
    caption.setPointSize(12);
    caption.setWeight(QFont::Bold);
    caption.setItalic(true);
    c.SetFont(0, caption);
    t.fonts[0] = {12, QStringLiteral("Courier New"), 700, 1, 0, 0};
    QFont rb(QStringLiteral("Times"));
    rb.setPointSize(20);
    rb.setUnderline(true);
    rb.setStrikeOut(true);
    c.SetFont(8, rb);
    t.fonts[8] = {20, QStringLiteral("Times"), 400, 0, 1, 1};

    c.SetProperty(vorlo::DISPID_SHAPE, std::int16_t(1));
    t.set("Shape", 1);
    c.SetProperty(vorlo::DISPID_CORNERFACTOR, std::int16_t(33));
    t.set("CornerFactor", 33);
    c.SetProperty(vorlo::DISPID_PICTUREXOFFSET, std::int16_t(-7));
    t.set("PictureXOffset", -7);
    c.SetProperty(vorlo::DISPID_HIGHLIGHTCOLOR, std::uint32_t(0x123456));
    t.set("HighlightColor", 0x123456);
    c.SetProperty(vorlo::DISPID_PICTUREKEEPRATIO, false);
    t.set("PictureKeepRatio", 0);
    c.SetProperty(vorlo::DISPID_TEXTURECOLORMIX, std::uint32_t(0x00FF00));
    t.set("TextureColorMix", 0x00FF00);
    c.SetProperty(vorlo::DISPID_SHADOWMODE, std::int16_t(2));
    t.set("ShadowMode", 2);

    c.SetProperty(vorlo::DISPID_CAPTION, QStringLiteral("Los"));
    t.texts[0].text = QStringLiteral("Los");
    c.SetAuxText(4, QStringLiteral("Übermorgen"), 0x0000FF, 0x00FF00, 3, -2, 4, 3);
    Text& lm = t.texts[4];
    lm.text = QStringLiteral("Übermorgen");
    lm.normal = 0x0000FF, lm.mouseOver = 0x00FF00, lm.offsetX = 3, lm.offsetY = -2, lm.effect = 4, lm.factor = 3;
    c.SetSurfaceColor(1, 0x336699, 6, 0);
    // Index 1 of the setter is slot 2 of the file, the mouse-over surface; the leading 1 marks the
    // colour as set.
    t.surfaces[2] = {1, 0x336699, 6, 0, 0};
    c.Renderer().Params().colorPressed.SetGradientType(2);
    t.surfaces[5].gradient = 2;

    // The frame style takes the buttons out of the click (Clickable 0); only a frame has an effect.
    c.SetProperty(vorlo::DISPID_STYLE, std::int16_t(3));
    t.style = 3;
    t.set("Clickable", 0);
    c.SetProperty(vorlo::DISPID_ORIENTATION, std::int16_t(6));
    t.orientation = 6;
    c.SetProperty(vorlo::DISPID_FRAMEEFFECT, std::int16_t(2));
    t.frameEffect = 2;
}

TEST_F(TemplateTest, SavedFilesFollowTheLayout) {
    create(true, {10, 20, 100, 40});
    Template t;
    t.rect = {10, 20, 100, 40};
    ASSERT_EQ(ctrl->SaveTemplate(files.path("neu.vlt")), 1);
    ASSERT_EQ(ctrl->SaveTemplateEx(files.path("neu_ex.vlt")), 1);
    EXPECT_EQ(files.read("neu.vlt"), t.bytes(false));
    EXPECT_EQ(files.read("neu_ex.vlt"), t.bytes(true));
    // 6 for the head, 270 for the fonts, 84 for the settings, 612 for the texts (9 x 68), 84 for
    // the surfaces and 6 for style, orientation and frame effect.
    EXPECT_EQ(files.read("neu.vlt").size(), 1062);
    // 60 more: the tag 4, ten empty names 40, the rectangle 16.
    EXPECT_EQ(files.read("neu_ex.vlt").size(), 1122);

    makeDistinct(*ctrl, t);
    // The length is given because the literal holds null bytes; without it the array would end
    // after the fifth character.
    const QString wave = files.bytes(QStringLiteral("klick.wav"), QByteArray("RIFF\x04\0\0\0WAVE", 12));
    ctrl->SetProperty(vorlo::DISPID_SOUNDUP, wave);
    t.media[SOUND_UP] = wave;
    // Through the member table, as a container saves.
    com::Variant result;
    ASSERT_EQ(call(SAVE, files.path("anders.vlt"), &result), com::S_OK);
    EXPECT_EQ(result.toI2(), 1);
    ASSERT_EQ(call(SAVE_EX, files.path("anders_ex.vlt"), &result), com::S_OK);
    EXPECT_EQ(result.toI2(), 1);
    EXPECT_EQ(files.read("anders.vlt"), t.bytes(false));
    EXPECT_EQ(files.read("anders_ex.vlt"), t.bytes(true));

    // A file that cannot be written answers 0 and leaves what was there.
    EXPECT_EQ(ctrl->SaveTemplate(files.path("fehlt/neu.vlt")), 0);
    EXPECT_FALSE(QFile::exists(files.path("fehlt/neu.vlt")));
}

TEST_F(TemplateTest, EitherKindLoadsThroughEitherMethod) {
    create(false);
    Template distinct;
    makeDistinct(*ctrl, distinct);
    const QByteArray plain = ctrl->TemplateBytes(false);
    const QByteArray extended = ctrl->TemplateBytes(true);
    for (com::DispId method : {LOAD, LOAD_EX})
        for (bool ex : {false, true}) {
            ctrl->ResetProperties();
            // Proves that the reset took the distinct values away, so equality after the load can
            // come from the load alone. The modified flag is cleared after the reset for the same
            // reason.
            ASSERT_NE(ctrl->TemplateBytes(false), plain);
            ctrl->setModifiedFlag(false);
            EXPECT_EQ(load(ex ? extended : plain, method), 1) << method << ex;
            EXPECT_EQ(ctrl->TemplateBytes(false), plain) << method << ex;
            EXPECT_TRUE(ctrl->isModified());
            EXPECT_EQ(text(*ctrl, vorlo::DISPID_CAPTION), QStringLiteral("Los"));
            EXPECT_EQ(ctrl->TextFont(0).family(), QStringLiteral("Courier New"));
        }
}

TEST_F(TemplateTest, OlderFormatsReadWhatTheyHold) {
    struct Case {
        std::int16_t format;
        // True where the format holds the field, and for migrated where black is turned into the
        // automatic colour.
        bool style, orientation, frameEffect, migrated, gradient;
    };
    const Case cases[] = {
        {0, false, false, false, false, false}, {1, true, false, false, true, false},
        {2, true, true, false, true, true},     {4, true, true, true, true, true},
        {5, true, true, true, false, true},
    };
    create(false);
    for (const Case& c : cases) {
        // The control starts with values other than the template's, such as style 3 against 2, so
        // a style, orientation or frame effect that the format lacks is seen to keep its old
        // value.
        ctrl->ResetProperties();
        ctrl->SetProperty(vorlo::DISPID_STYLE, std::int16_t(3));
        ctrl->SetProperty(vorlo::DISPID_ORIENTATION, std::int16_t(2));
        ctrl->SetProperty(vorlo::DISPID_FRAMEEFFECT, std::int16_t(1));
        ctrl->Renderer().Params().colorMO.SetGradientType(3);
        Template t;
        t.format = c.format;
        t.set("Shape", 3);
        t.set("ShadowColor", 0);
        t.texts[2].mouseOver = 0;
        t.surfaces[2] = {1, 0, 4, 1, 1};
        t.style = 2, t.orientation = 4, t.frameEffect = 2;
        ASSERT_EQ(load(t.bytes(false)), 1) << c.format;
        EXPECT_EQ(i2(*ctrl, vorlo::DISPID_SHAPE), 3) << c.format;
        EXPECT_EQ(i2(*ctrl, vorlo::DISPID_STYLE), c.style ? 2 : 3) << c.format;
        EXPECT_EQ(i2(*ctrl, vorlo::DISPID_ORIENTATION), c.orientation ? 4 : 2) << c.format;
        EXPECT_EQ(ctrl->Renderer().Params().FrameEffect, c.frameEffect ? 2 : 1) << c.format;
        // Black stood for "automatic" in formats 1..4.
        const COLORREF black = c.migrated ? kNoColor : 0;
        EXPECT_EQ(ctrl->Renderer().Params().ShadowColor, black) << c.format;
        std::optional<QByteArray> record;
        ctrl->GetTextSettingOnPos(2, record);
        ASSERT_TRUE(record);
        EXPECT_EQ(qFromLittleEndian<quint32>(record->constData() + 4), black) << c.format;
        EXPECT_EQ(ctrl->Renderer().Params().colorMO.GetColor(), black) << c.format;
        // Unlike the style, a missing gradient does not keep the control's 3 but reads as 0.
        EXPECT_EQ(ctrl->Renderer().Params().colorMO.GetGradientType(), c.gradient ? 1 : 0) << c.format;
    }
}

TEST_F(TemplateTest, NumbersOutsideTheirRangeTakeTheirDefault) {
    create(false);
    Template t;
    t.set("Shape", 99);
    t.set("SpecialEffect", -4);
    t.set("CaptionWordWrapPerc", 300);
    t.set("PictureXOffset", -40);
    t.style = 12;
    // The load succeeds all the same. A bad number is replaced, not clamped: 300 becomes the
    // default 90. The offset of -40 is within its range and passes through.
    EXPECT_EQ(load(t.bytes(false)), 1);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_SHAPE), 0);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_SPECIALEFFECT), 0);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_CAPTIONWORDWRAPPERC), 90);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_PICTUREXOFFSET), -40);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_STYLE), 0);
}

TEST_F(TemplateTest, MediaComeFromTheDirectoryOfTheirKind) {
    create(false);
    const QString picture = files.image(QStringLiteral("alt/knopf.png"), "png");
    const QString texture = files.image(QStringLiteral("alt/stoff.png"), "png");
    files.image(QStringLiteral("neu/knopf.png"), "png");
    files.image(QStringLiteral("neu/stoff.png"), "png");
    const QString neu = files.path(QStringLiteral("neu"));
    struct Case {
        const char* what;
        QString pictureDir, textureDir;
        QString picture, texture;
        QString loadedPicture, loadedTexture;
    };
    // With a directory set, the stored name is cut after its last slash or backslash and the rest
    // is looked up there: C:/a\b/knopf.png gives neu/knopf.png, where a cut at the backslash would
    // give neu/b/knopf.png. Without one, the stored path is used as it is, for each kind by
    // itself.
    const Case cases[] = {
        {"no directories", {}, {}, picture, texture, picture, texture},
        {"a directory without its separator", neu, neu, QStringLiteral("C:\\Vorlagen\\knopf.png"),
         QStringLiteral("/irgendwo/stoff.png"), neu + "/knopf.png", neu + "/stoff.png"},
        {"the last of either separator",
         neu + "/",
         {},
         QStringLiteral("C:/a\\b/knopf.png"),
         texture,
         neu + "/knopf.png",
         texture},
    };
    for (const Case& c : cases) {
        ctrl->ResetProperties();
        ctrl->SetTemplateBinDir(0, c.pictureDir);
        ctrl->SetTemplateBinDir(1, c.textureDir);
        Template t;
        t.media[PICTURE] = c.picture;
        t.media[TEXTURE] = c.texture;
        ASSERT_EQ(load(t.bytes(true)), 1) << c.what;
        EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTURE), c.loadedPicture) << c.what;
        EXPECT_NE(ctrl->GetPictureImage(), nullptr) << c.what;
        EXPECT_EQ(text(*ctrl, vorlo::DISPID_TEXTURE), c.loadedTexture) << c.what;
        EXPECT_NE(ctrl->Texture(), nullptr) << c.what;
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TemplateTest, MediaHandedOverInMemoryStay) {
    create(false);
    const QByteArray wave("RIFF\x04\0\0\0WAVE", 12);
    ASSERT_EQ(ctrl->SetSoundFromMemory(0, wave, std::int32_t(wave.size())), 1);
    const QByteArray avi = medien::aviOfFrames(2);
    ASSERT_EQ(ctrl->SetAnimFromMemory(1, avi, std::int32_t(avi.size())), 1);
    Template t;
    // The control already holds data for the first two slots, so these names keep it. It was
    // handed no picture and no texture, so the last two end up empty, without a message box.
    t.media[SOUND_DOWN] = QStringLiteral("Wav");
    t.media[PICTURE_PRESSED] = QStringLiteral("Avi");
    t.media[PICTURE] = QStringLiteral("INT_CB_UNCHECKED");
    t.media[TEXTURE] = QStringLiteral("Bmp");
    ASSERT_EQ(load(t.bytes(true)), 1);
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_SOUNDDOWN), QStringLiteral("Wav"));
    EXPECT_TRUE(ctrl->Sound(0).HasData());
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTUREPRESSED), QStringLiteral("Avi"));
    EXPECT_TRUE(ctrl->Animation(1).IsLoaded());
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTURE), QString());
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_TEXTURE), QString());
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.value(0).text.toStdString();
}

TEST_F(TemplateTest, AnEmptyCursorNameRemovesTheCursor) {
    create(true);
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::black);
    const QString cursor = files.bytes(QStringLiteral("zeiger.cur"), medien::curBytes(image, 1, 1));
    ctrl->SetProperty(vorlo::DISPID_CURSOR, cursor);
    ASSERT_EQ(text(*ctrl, vorlo::DISPID_CURSOR), cursor);
    QWidget* window = ctrl->window();
    // Qt sets this attribute while a widget has a cursor of its own; seeing it here gives its
    // absence after the load a meaning.
    ASSERT_TRUE(window->testAttribute(Qt::WA_SetCursor));

    Template t;
    ASSERT_EQ(load(t.bytes(true)), 1);
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_CURSOR), QString());
    EXPECT_FALSE(window->testAttribute(Qt::WA_SetCursor));

    // One handed over by handle goes the same way.
    const com::Handle handle = com::gdi::CreateCursor(QCursor(Qt::CrossCursor));
    ASSERT_EQ(ctrl->SetCursorFromHandle(handle), 1);
    ASSERT_TRUE(window->testAttribute(Qt::WA_SetCursor));
    ASSERT_EQ(load(t.bytes(true)), 1);
    EXPECT_FALSE(window->testAttribute(Qt::WA_SetCursor));
    // The test made the handle and deletes it, once the load has removed the cursor from the
    // control.
    com::gdi::DeleteObject(handle);

    // A named cursor is loaded from its file.
    t.media[CURSOR] = cursor;
    ASSERT_EQ(load(t.bytes(true)), 1);
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_CURSOR), cursor);
    EXPECT_EQ(window->cursor().hotSpot(), QPoint(1, 1));
}

TEST_F(TemplateTest, AFileThatCannotBeOpenedAnswersZero) {
    create(false);
    const QByteArray before = ctrl->TemplateBytes(true);
    // A missing file and a directory: both answer 0 with S_OK, unlike a file that opens but is too
    // short, which fails the call.
    for (const QString& file : {files.path(QStringLiteral("fehlt.vlt")), files.dir.path()})
        for (com::DispId method : {LOAD, LOAD_EX}) {
            com::Variant result;
            EXPECT_EQ(call(method, file, &result), com::S_OK) << file.toStdString();
            EXPECT_EQ(result.toI2(), 0) << file.toStdString();
        }
    EXPECT_EQ(ctrl->TemplateBytes(true), before);
}

TEST_F(TemplateTest, AShortFileFailsTheCallAndChangesNothing) {
    create(true);
    Template distinct;
    makeDistinct(*ctrl, distinct);
    Template t;
    // Shape 4 against 1 and "Neu" against "Los": a load that applied part of the template before
    // it met the end would show in the control's bytes.
    t.set("Shape", 4);
    t.texts[0].text = QStringLiteral("Neu");
    t.media[CURSOR] = QStringLiteral("fehlt.cur");
    t.rect = {1, 2, 3, 4};
    const QByteArray before = ctrl->TemplateBytes(true);
    for (bool extended : {false, true}) {
        const QByteArray whole = t.bytes(extended);
        // Every cut through the reader the file path uses.
        std::vector<int> changed, accepted;
        // Runs from 0, an empty template, to one byte short of the whole; the full length is left
        // out because it would load. Cuts that go wrong are collected and reported once as a list.
        for (qsizetype cut = 0; cut < whole.size(); ++cut) {
            ctrl->setModifiedFlag(false);
            events.clear();
            site.moves.clear();
            if (ctrl->LoadTemplateBytes(whole.left(cut)) != CVorloCtrl::TEMPLATE_E_UNREADABLE)
                accepted.push_back(int(cut));
            // Looks for a trace of the refused load: changed bytes, the modified flag, an event or
            // a move. Flag, events and moves are cleared before each cut, so the list names the
            // very cut that left one.
            if (ctrl->TemplateBytes(true) != before || ctrl->isModified() || !events.empty() || !site.moves.empty())
                changed.push_back(int(cut));
        }
        EXPECT_THAT(accepted, ::testing::IsEmpty()) << extended;
        EXPECT_THAT(changed, ::testing::IsEmpty()) << extended;
        // From a file, the error reaches the caller of either method.
        const QString file = files.bytes(QStringLiteral("kurz.vlt"), whole.left(whole.size() - 1));
        for (com::DispId method : {LOAD, LOAD_EX}) {
            com::Variant result;
            EXPECT_EQ(call(method, file, &result), CVorloCtrl::TEMPLATE_E_UNREADABLE) << extended;
            EXPECT_TRUE(result.isEmpty());
        }
        EXPECT_EQ(ctrl->TemplateBytes(true), before);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TemplateTest, AnExtendedTemplateMovesTheControlInPlace) {
    create(true, {10, 10, 100, 40});
    Template t;
    t.rect = {5, 6, 70, 30};
    ASSERT_EQ(load(t.bytes(true)), 1);
    // Exactly one move, with the template's rectangle, and one size event that carries width and
    // height, 70 and 30.
    EXPECT_THAT(site.moves, ::testing::ElementsAre(QRect(5, 6, 70, 30)));
    ASSERT_EQ(count(vorlo::EVENT_CHANGEDSIZE), 1);
    const auto sized =
        std::find_if(events.begin(), events.end(), [](auto& e) { return e.first == vorlo::EVENT_CHANGEDSIZE; });
    EXPECT_EQ(sized->second.at(0).toI4(), 70);
    EXPECT_EQ(sized->second.at(1).toI4(), 30);

    // A plain template holds no place; a control without its window is not in place.
    site.moves.clear();
    events.clear();
    ASSERT_EQ(load(t.bytes(false)), 1);
    ctrl->destroyWindow();
    // The load still succeeds without a window. Moves and events are not cleared between the two
    // loads, so the checks below cover both.
    ASSERT_EQ(load(t.bytes(true)), 1);
    EXPECT_TRUE(site.moves.empty());
    EXPECT_EQ(count(vorlo::EVENT_CHANGEDSIZE), 0);
}

} // namespace
