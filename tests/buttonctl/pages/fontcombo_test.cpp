/*
 * Checks how font files are classified, how a face name finds its file and how the font list built
 * on both behaves. Small sfnt files are put together in memory and written to a temporary folder,
 * and FontFileType() reads them from there. Catalogues pair a name such as "Arial (TrueType)" with
 * a path; FindFontFile() and ListedFonts() search them, and CFontCombo is checked against the same
 * data. Tests that need fonts of the system are skipped when it has too few.
 */
#include "buttonctl/pages/fontcombo.h"
#include "buttonctl/pages/fontfiles.h"

#include "tests/support/schriften.h"
#include "tests/support/testhilfen.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>

namespace {

// An sfnt font file of that version whose table directory lists the tags (each record 16 bytes);
// claimed, when given, is the number of tables the file says it has.
QByteArray Sfnt(std::uint32_t version, const QList<QByteArray>& tags, int claimed = -1) {
    QByteArray b;
    // Numbers in an sfnt file are stored with the high byte first, whatever the machine uses; u32
    // is built from two such halves, so 0x00010000 becomes 00 01 00 00.
    auto u16 = [&b](int v) {
        b.append(char((v >> 8) & 0xFF));
        b.append(char(v & 0xFF));
    };
    auto u32 = [&](std::uint32_t v) {
        u16(int(v >> 16));
        u16(int(v & 0xFFFF));
    };
    u32(version);
    // claimed changes only the count in the header, never the records that follow. With two tags
    // and a claim of 3, the directory reaches past the end of the file.
    u16(claimed < 0 ? int(tags.size()) : claimed);
    // These three fields complete the header: 4 bytes of version, 2 for the count and 6 here make
    // the 12 bytes after which the records start.
    u16(16);
    u16(0);
    u16(0);
    for (const QByteArray& tag : tags) {
        // A tag must have exactly four characters, or all later records are shifted; that is why
        // "CFF " is written with its blank.
        b.append(tag);
        u32(0);
        // Every table is said to begin right behind the directory, for three tags at 12 + 16 * 3 =
        // 60. That is also the end of the file, as no table data is written: the tests need the
        // directory alone.
        u32(std::uint32_t(12 + 16 * tags.size()));
        u32(4);
    }
    return b;
}

constexpr std::uint32_t kTrueType = 0x00010000;
// The bytes spell "OTTO", the mark of a font with PostScript outlines.
constexpr std::uint32_t kOtto = 0x4F54544F;
// The bytes spell "ttcf", the mark of a collection, whose header differs from that of a single
// font.
constexpr std::uint32_t kCollection = 0x74746366;

struct FontFiles : ::testing::Test {
    testhilfen::Temp_Ordner dir;
    // Returns the full path for use in a catalogue. Writing to a name again replaces the file,
    // which the test of the drawn items relies on.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.datei(name);
        testhilfen::schreibe_Bytes(path, bytes);
        return path;
    }
};

} // namespace

TEST_F(FontFiles, TheFileTellsTrueTypeAndSignature) {
    // This font has 60 bytes, 12 of header and three records of 16, with DSIG last. The rows below
    // cut it to 59, which spoils just that record, and to 11, which is less than a header.
    const QByteArray signedFont = Sfnt(kTrueType, {"cmap", "glyf", "DSIG"});
    struct Case {
        const char* what;
        QByteArray bytes;
        bool signature, trueType;
    };
    // The version at the start decides about TrueType, so a cut file keeps that flag as long as
    // its version is there. A signature needs more: the plain TrueType version and a directory
    // that is complete in the file. A DSIG in a collection or in a PostScript font does not count.
    const Case cases[] = {
        {"signed", signedFont, true, true},
        {"tag in lower case", Sfnt(kTrueType, {"dsig"}), true, true},
        {"plain", Sfnt(kTrueType, {"cmap", "glyf", "head"}), false, true},
        {"PostScript outlines", Sfnt(kOtto, {"CFF ", "DSIG"}), false, false},
        {"collection", Sfnt(kCollection, {"DSIG"}), false, true},
        {"a directory longer than the file", Sfnt(kTrueType, {"cmap", "DSIG"}, 3), false, true},
        {"the last record cut", signedFont.left(signedFont.size() - 1), false, true},
        {"as many tables as can be", Sfnt(kTrueType, {}, 0xFFFF), false, true},
        {"shorter than the offset table", signedFont.left(11), false, true},
        {"a few bytes", QByteArray("\0\1", 2), false, false},
        {"empty", QByteArray(), false, false},
        {"text", QByteArray("DSIG DSIG DSIG DSIG DSIG DSIG"), false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets a file of its own, so none reads what another one wrote.
        const QString path = write(QStringLiteral("font%1.ttf").arg(++n), c.bytes);
        EXPECT_EQ((FontFileType(path) & kFontTypeSigned) != 0, c.signature) << c.what;
        EXPECT_EQ((FontFileType(path) & kFontTypeTrueType) != 0, c.trueType) << c.what;
    }
    EXPECT_FALSE(FontFileType(dir.datei(QStringLiteral("missing.ttf"))) & kFontTypeSigned);
    EXPECT_FALSE(FontFileType(dir.pfad()) & kFontTypeSigned) << "a folder";
    // A missing file gives no flags at all, the same value as a file that is neither signed nor
    // TrueType.
    EXPECT_EQ(FontFileType(dir.datei(QStringLiteral("missing.ttf"))), 0);
}

TEST(FontCatalogue, FindFontFileMatchesTheWholeFace) {
    // Arial Black stands before Arial, so a search that compared only the beginning of a name
    // would return the wrong file for "Arial". Symbol is listed twice to show that the first entry
    // wins unless the kind in brackets is part of the question.
    const FontCatalogue catalogue = {
        {"Arial Black (TrueType)", "/f/ariblk.ttf"}, {"Arial (TrueType)", "/f/arial.ttf"},   {"Courier", "/f/cour.pcf"},
        {"Symbol (Type 1)", "/f/symbol.pfb"},        {"Symbol (TrueType)", "/f/symbol.ttf"},
    };
    const struct {
        const char* face;
        const char* file; // null: not found
    } cases[] = {
        {"Arial", "/f/arial.ttf"},
        {"ARIAL", "/f/arial.ttf"},
        {"arial black", "/f/ariblk.ttf"},
        {"Courier", "/f/cour.pcf"},
        {"Cour", nullptr},
        {"Arial B", nullptr},
        {"Symbol", "/f/symbol.pfb"}, // the first of its entries
        {"symbol (truetype)", "/f/symbol.ttf"},
        {"", nullptr},
        {"Symbol (Type 1) extra", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<FontCatalogueEntry> found = FindFontFile(QString::fromUtf8(c.face), catalogue);
        // A null file marks a face that must not be found; the loop goes on before the empty
        // result could be read.
        if (!c.file) {
            EXPECT_FALSE(found) << c.face;
            continue;
        }
        ASSERT_TRUE(found) << c.face;
        EXPECT_EQ(found->file, QString::fromUtf8(c.file)) << c.face;
    }
    EXPECT_FALSE(FindFontFile(QStringLiteral("Arial"), {}));
}

TEST_F(FontFiles, TheListLeavesOutUnknownFacesAndFonFiles) {
    const QString plain = write(QStringLiteral("plain.ttf"), Sfnt(kTrueType, {"glyf"}));
    const QString signedFont = write(QStringLiteral("signed.ttf"), Sfnt(kTrueType, {"glyf", "DSIG"}));
    // A ".fon" file is left out whatever it holds.
    const QString bitmap = write(QStringLiteral("old.FON"), Sfnt(kTrueType, {"DSIG"}));
    const QString postscript = write(QStringLiteral("kursiv.otf"), Sfnt(kOtto, {"CFF "}));
    const FontCatalogue catalogue = {
        {"Arial (TrueType)", plain},
        {"Arial Black (TrueType)", signedFont},
        {"Old Bitmap", bitmap},
        {"Kursiv (CFF)", postscript},
    };
    // The result follows the order of the faces passed in, not that of the catalogue, where Arial
    // comes first. "Gone" drops out because it has no entry, and "Old Bitmap" because of its
    // file's ending, which counts in capitals too.
    const std::vector<ListedFont> listed =
        ListedFonts({QStringLiteral("Arial Black"), QStringLiteral("Gone"), QStringLiteral("Old Bitmap"),
                     QStringLiteral("Arial"), QStringLiteral("Kursiv")},
                    catalogue);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].face, QStringLiteral("Arial Black"));
    EXPECT_EQ(listed[0].file, signedFont);
    EXPECT_EQ(listed[1].face, QStringLiteral("Arial"));
    EXPECT_EQ(listed[1].file, plain);
    EXPECT_EQ(listed[2].face, QStringLiteral("Kursiv"));
    EXPECT_EQ(listed[2].file, postscript);
}

namespace {

// True when the picture has a pixel of that colour: the icons' colours show which icon is drawn.
bool Shows(const QImage& picture, QRgb colour) {
    // The alpha byte is masked off on both sides, so 0xFF0070C0 matches any pixel with the colour
    // 0x0070C0. The search ends at the first hit.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    return false;
}

constexpr QRgb kSignedRing = 0xFF0070C0;   // the ring of the signed icon
constexpr QRgb kTrueTypeBlue = 0xFF0000A0; // the front letter of the TrueType icon

} // namespace

// Filling the list opens no font file: the files are made only after it. An item's file is read
// when the item is drawn, once.
TEST_F(FontFiles, AnItemsFileIsReadWhenTheItemIsDrawn) {
    // The faces must be ones that the system has, because the list leaves out catalogue entries
    // without an installed face.
    const QStringList families = QFontDatabase::families();
    if (families.size() < 3) GTEST_SKIP() << "the system has fewer than three font families";
    const FontCatalogue catalogue = {
        {families[0] + QStringLiteral(" (TrueType)"), dir.datei(QStringLiteral("first.ttf"))},
        {families[1] + QStringLiteral(" (TrueType)"), dir.datei(QStringLiteral("second.ttf"))},
        {families[2] + QStringLiteral(" (CFF)"), dir.datei(QStringLiteral("third.otf"))},
    };
    const testhilfen::Anwendungsschrift schrift(testhilfen::Schriftsatz::DejaVu);
    CFontCombo combo;
    combo.resize(240, 24);
    combo.Init(catalogue);
    // All three items are listed although none of their files exists yet.
    ASSERT_EQ(combo.count(), 3);
    write(QStringLiteral("first.ttf"), Sfnt(kTrueType, {"glyf", "DSIG"}));
    write(QStringLiteral("second.ttf"), Sfnt(kTrueType, {"glyf"}));
    write(QStringLiteral("third.otf"), Sfnt(kOtto, {"CFF "}));

    // The first file is both signed and TrueType, but only the signed icon is expected for it; the
    // PostScript file shows neither icon.
    const struct { bool signedIcon, trueTypeIcon; } shown[] = {{true, false}, {false, true}, {false, false}};
    for (int i = 0; i < 3; ++i) {
        // The closed box draws its current item, so choosing an item and grabbing the box is what
        // makes its file be read.
        combo.setCurrentIndex(i);
        const QImage closed = combo.grab().toImage();
        EXPECT_EQ(Shows(closed, kSignedRing), shown[i].signedIcon) << i;
        EXPECT_EQ(Shows(closed, kTrueTypeBlue), shown[i].trueTypeIcon) << i;
    }
    // What a file holds after it was read no longer changes its item.
    write(QStringLiteral("first.ttf"), Sfnt(kOtto, {"CFF "}));
    // Read afresh, the file would now give neither flag; the old ones show that the first reading
    // was kept.
    EXPECT_EQ(combo.FontType(0), kFontTypeTrueType | kFontTypeSigned);
}

TEST_F(FontFiles, InitListsTheSystemsFacesThatTheCatalogueKnows) {
    const QStringList families = QFontDatabase::families();
    if (families.size() < 2) GTEST_SKIP() << "the system has fewer than two font families";
    const FontCatalogue catalogue = {
        {families[0] + QStringLiteral(" (TrueType)"),
         write(QStringLiteral("first.ttf"), Sfnt(kTrueType, {"glyf", "DSIG"}))},
        {families[1] + QStringLiteral(" (Windows FNT)"), write(QStringLiteral("second.fon"), QByteArray("MZ"))},
    };
    CFontCombo combo;
    combo.Init(catalogue);
    // The catalogue knows two of the system's faces, but the second points to a ".fon" file and is
    // left out.
    ASSERT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.itemText(0), families[0]);
    EXPECT_EQ(combo.FontType(0), kFontTypeTrueType | kFontTypeSigned);
    EXPECT_EQ(combo.currentIndex(), 0);

    // The system's own catalogue knows the system's fonts, and each item's flags are those of its
    // face's file.
    const FontCatalogue system = SystemFontCatalogue();
    combo.Init(system);
    ASSERT_GT(combo.count(), 0);
    int trueType = 0;
    for (int i = 0; i < combo.count(); ++i) {
        // The file is looked up a second time, independently of the box, so that the flags of an
        // item can be compared with those of the file its face belongs to.
        const std::optional<FontCatalogueEntry> entry = FindFontFile(combo.itemText(i), system);
        ASSERT_TRUE(entry) << combo.itemText(i).toStdString();
        EXPECT_EQ(combo.FontType(i), FontFileType(entry->file)) << combo.itemText(i).toStdString();
        if (combo.FontType(i) & kFontTypeTrueType) ++trueType;
    }
    EXPECT_GT(trueType, 0) << "the fonts set up for the tests are TrueType fonts";
}

TEST(FontCombo, DroppedWidthAndItemHeightFollowTheDisplayStyle) {
    CFontCombo combo;
    combo.Init();
    if (combo.count() == 0) GTEST_SKIP() << "no fonts";
    // The font a sample is measured in needs the pixel size that the box uses, or the widths and
    // heights compared below would not agree.
    auto faceFont = [](const QString& face) {
        QFont f(face);
        f.setPixelSize(CFontCombo::kSampleHeight);
        return f;
    };
    // The widest name in the list's font and the widest sample in the faces' own fonts.
    int name = 0, sample = 0;
    // The two maxima are kept apart, as the widest name and the widest sample may belong to
    // different faces.
    for (int i = 0; i < combo.count(); ++i) {
        name = std::max(name, QFontMetrics(combo.font()).horizontalAdvance(combo.itemText(i)));
        sample = std::max(sample, QFontMetrics(faceFont(combo.itemText(i))).horizontalAdvance(combo.SampleText()));
    }
    // What a style shows: the names, the samples, or both side by side.
    const struct {
        // The flags tell which texts a style shows and whether an item's height comes from the
        // face's own font or from the font of the list.
        int style;
        bool names, samples, ownHeight;
    } cases[] = {
        {1, true, false, false},
        {2, true, true, true},
        {3, true, true, true},
        {4, false, true, true},
    };
    const int last = combo.count() - 1;
    std::map<int, int> width;
    for (const auto& c : cases) {
        combo.SetDisplayStyle(c.style);
        width[c.style] = combo.DroppedWidth();
        // The list takes its width when it drops down.
        combo.showPopup();
        EXPECT_EQ(combo.view()->minimumWidth(), width[c.style]) << c.style;
        // Closed again before the next style is set, since the width is taken over only when the
        // list opens.
        combo.hidePopup();
        // The width has to be more than the bare text. For styles 2 and 3 that is the widest name
        // plus the widest sample, even if no single face has both.
        EXPECT_GT(width[c.style], (c.names ? name : 0) + (c.samples ? sample : 0)) << c.style;
        const QFont itemFont = c.ownHeight ? faceFont(combo.itemText(last)) : combo.font();
        EXPECT_EQ(combo.ItemHeight(last), QFontMetrics(itemFont).height()) << c.style;
    }
    // Names and samples side by side make the widest list.
    EXPECT_EQ(width[2], width[3]);
    // Style 2 shows both texts and must therefore be wider than style 1, with the names alone, and
    // style 4, with the samples alone.
    EXPECT_GT(width[2], width[1]);
    EXPECT_GT(width[2], width[4]);
    // A longer sample widens the list.
    const int before = combo.DroppedWidth();
    // The old text is kept and lengthened, so the samples grow while the names stay as they are.
    combo.SetSampleText(combo.SampleText() + QStringLiteral(" und noch mehr"));
    EXPECT_GT(combo.DroppedWidth(), before);
}
