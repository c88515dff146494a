/*
 * Checks the CDIB picture class by exact bytes and pixels: the packed header, table and rows, the
 * loading and saving of picture files, the filters and geometric changes, palettes, and the stored
 * block. Helpers build the input: put16() and put32() assemble BMP and icon bytes, rgbPicture()
 * makes 24-bit pictures from a function, and noise() makes repeatable random ones. Rows need care,
 * because rgbPicture() and colorsOf() count them from the top, while GetPixel() and SetPixel()
 * count from the bottom. Several tests also require that a refused load leaves the previous
 * picture in place.
 */
#include "buttonctl/render/dib.h"

#include "tests/buttonctl/render/map_exchange.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/testhilfen.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

void put16(QByteArray& b, int v) {
    const auto le = qToLittleEndian(static_cast<std::uint16_t>(v));
    b.append(reinterpret_cast<const char*>(&le), 2);
}
// Takes 64 bits so that negative heights, byte counts and unsigned masks all fit. The cast keeps
// the low 32 bits, so -2 is written as FE FF FF FF.
void put32(QByteArray& b, std::int64_t v) {
    const auto le = qToLittleEndian(static_cast<std::uint32_t>(v));
    b.append(reinterpret_cast<const char*>(&le), 4);
}

// A bitmap file as other programs write it. rows are given top row first, each already padded;
// the file stores them bottom-up unless topDown.
struct BmpSpec {
    int width = 3, height = 2, bitCount = 8;
    bool core = false, topDown = false;
    // Zero in sizeImage and clrUsed is a legal value for uncompressed pictures: the reader then
    // works the figure out from the dimensions and the bit count.
    std::uint32_t compression = 0, sizeImage = 0, clrUsed = 0;
    std::int32_t pelsPerMeter = 0;
    std::vector<COLORREF> table;
    std::vector<QByteArray> rows;
    QByteArray masks;
};

QByteArray bmpFile(const BmpSpec& s) {
    QByteArray info;
    if (s.core) {
        // The core header has no way to announce top-down rows, so core and topDown must not be
        // combined: the rows would be written top first with nothing to say so.
        put32(info, 12);
        put16(info, s.width);
        put16(info, s.height);
        put16(info, 1);
        put16(info, s.bitCount);
    } else {
        put32(info, 40);
        put32(info, s.width);
        // A negative height tells the reader that rows are stored top first. The loop that appends
        // the rows has to agree with this sign.
        put32(info, s.topDown ? -s.height : s.height);
        put16(info, 1);
        put16(info, s.bitCount);
        put32(info, s.compression);
        put32(info, s.sizeImage);
        put32(info, s.pelsPerMeter);
        put32(info, s.pelsPerMeter);
        put32(info, s.clrUsed);
        put32(info, 0);
    }
    info += s.masks;
    for (COLORREF c : s.table) {
        info.append(static_cast<char>(GetBValue(c)));
        info.append(static_cast<char>(GetGValue(c)));
        info.append(static_cast<char>(GetRValue(c)));
        if (!s.core) info.append('\0');
    }
    QByteArray bits;
    for (size_t i = 0; i < s.rows.size(); ++i) bits += s.rows[s.topDown ? i : s.rows.size() - 1 - i];
    QByteArray file("BM");
    put32(file, 14 + info.size() + bits.size());
    put32(file, 0);
    // Offset of the pixel bytes from the start of the file: 14 + 40 + 2 x 4 = 62 for a two-colour
    // picture with the long header.
    put32(file, 14 + info.size());
    return file + info + bits;
}

// QBuffer needs a modifiable array that outlives it, so the bytes come in by value. This also lets
// callers pass the temporary returned by bmpFile().
bool readBmp(CDIB& dib, QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return dib.ReadBmp(buffer);
}

// colorAt gets y counted from the top, as in QImage, so its colour for y = h - 1 is the one
// GetPixel(x, 0) returns.
CDIB rgbPicture(int w, int h, const std::function<COLORREF(int, int)>& colorAt) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const COLORREF c = colorAt(x, y);
            img.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    CDIB dib;
    dib.CreateFromBitmap(img, 24, nullptr);
    return dib;
}

// Draws the pool of colours first, then picks one for each pixel. The seed makes the picture
// repeatable, and the pool size is an upper limit for the distinct colours.
CDIB noise(int w, int h, int colors, quint32 seed) {
    QRandomGenerator gen(seed);
    std::vector<COLORREF> pool;
    for (int i = 0; i < colors; ++i) pool.push_back(gen.generate() & 0xFFFFFFu);
    return rgbPicture(w, h, [&](int, int) { return pool[gen.bounded(colors)]; });
}

// Colours of a picture, top row first.
std::vector<COLORREF> colorsOf(const QImage& image) {
    std::vector<COLORREF> out;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = rgb.pixel(x, y);
            out.push_back(RGB(qRed(p), qGreen(p), qBlue(p)));
        }
    return out;
}

} // namespace

TEST(Dib, CreateEmptyLayoutAndFill) {
    CDIB dib;
    ASSERT_TRUE(dib.CreateEmpty(3, 2, 4, RGB(250, 5, 5))); // nearest of the 16 standard colours: red, index 9
    const QByteArray& p = dib.Packed();
    // Header, 16 table entries of 4 bytes and 2 rows: three 4-bit pixels need 12 bits, padded to
    // the 4-byte row boundary.
    EXPECT_EQ(p.size(), 40 + 16 * 4 + 4 * 2);
    EXPECT_EQ(qFromLittleEndian<std::uint32_t>(p.constData()), 40u);
    EXPECT_EQ(qFromLittleEndian<std::uint16_t>(p.constData() + 12), 1);   // planes
    EXPECT_EQ(qFromLittleEndian<std::uint32_t>(p.constData() + 20), 8u);  // image size
    EXPECT_EQ(qFromLittleEndian<std::uint32_t>(p.constData() + 32), 16u); // colours used
    EXPECT_EQ(dib.RowBytes(), 4);
    // Two pixels share a byte, so index 9 fills both halves. At this depth GetPixel() returns the
    // index rather than the colour, and -1 outside the picture.
    EXPECT_EQ(static_cast<std::uint8_t>(dib.Bits()[0]), 0x99);
    EXPECT_EQ(dib.GetPixel(2, 1), 9);
    EXPECT_EQ(dib.GetPixel(3, 0), -1);

    struct Fill {
        int depth;
        COLORREF fill;
        std::uint8_t first, second;
    };
    // At 16 bits (255, 0, 8) becomes 31 << 10 | 1 = 0x7C01, stored low byte first. At 8 and 24
    // bits white still leaves zero bytes, so the fill colour has no effect there.
    const Fill fills[] = {{1, RGB(255, 255, 255), 0xFF, 0xFF},
                          {1, RGB(20, 20, 20), 0, 0},
                          {16, RGB(255, 0, 8), 0x01, 0x7C}, // 5-5-5: red in bits 10..14, blue in 0..4
                          {24, RGB(255, 255, 255), 0, 0},
                          {8, RGB(255, 255, 255), 0, 0}};
    for (const Fill& f : fills) {
        CDIB d;
        ASSERT_TRUE(d.CreateEmpty(2, 2, f.depth, f.fill));
        EXPECT_EQ(d.Bits()[0], f.first) << f.depth;
        EXPECT_EQ(d.Bits()[1], f.second) << f.depth;
    }
    EXPECT_FALSE(dib.CreateEmpty(0, 2, 24, 0));
    EXPECT_FALSE(dib.CreateEmpty(2, 2, 7, 0));
    EXPECT_FALSE(dib.CreateEmpty(30000, 30000, 32, 0)); // more pixel bytes than the cap
}

TEST(Dib, PixelsCountFromTheBottomRow) {
    CDIB dib = rgbPicture(2, 2, [](int x, int y) { return RGB(10 * x, 100 * y, 7); });
    EXPECT_EQ(dib.GetPixel(1, 0), RGB(10, 100, 7)); // bottom row of the picture
    EXPECT_EQ(dib.GetPixel(0, 1), RGB(0, 0, 7));
    dib.SetPixel(0, 0, RGB(1, 2, 3));
    EXPECT_EQ(dib.CreateBitmap().pixel(0, 1), qRgb(1, 2, 3));

    CDIB indexed;
    indexed.CreateEmpty(2, 1, 8, 0);
    // At 8 bits GetPixel() returns the table colour, unlike the 1-bit and 4-bit pictures in these
    // tests, where it returns the index.
    indexed.SetPixel(1, 0, RGB(32, 64, 64)); // an entry of the fixed table
    EXPECT_EQ(indexed.GetPixel(1, 0), RGB(32, 64, 64));
    // RGB(1, 2, 3) is 0x030201, and its low byte, 1, is what lands in the pixel.
    indexed.SetPixel(0, 0, RGB(1, 2, 3)); // no entry: the value itself becomes the index
    EXPECT_EQ(indexed.Bits()[0], 1);
}

TEST(Dib, BitmapFilesLoad) {
    const std::vector<COLORREF> table = {RGB(255, 0, 0), RGB(0, 0, 255)};
    // 1-bit, 3 x 2: top row 1 0 1, bottom row 0 1 1.
    BmpSpec info;
    info.width = 3, info.height = 2, info.bitCount = 1, info.table = table;
    // The top three bits hold the pixels: 0xA0 starts with 101, 0x60 with 011. Each row is padded
    // to 4 bytes.
    info.rows = {QByteArray("\xA0\0\0\0", 4), QByteArray("\x60\0\0\0", 4)};
    CDIB reference;
    ASSERT_TRUE(readBmp(reference, bmpFile(info)));
    EXPECT_EQ(reference.Width(), 3);
    EXPECT_EQ(reference.ImageSize(), 8u); // image size 0 in the header: computed
    EXPECT_EQ(qFromLittleEndian<std::uint32_t>(reference.Packed().constData() + 20), 8u);
    EXPECT_EQ(reference.GetPixel(0, 1), 1);
    EXPECT_EQ(reference.GetPixel(0, 0), 0);
    EXPECT_EQ(colorsOf(reference.CreateBitmap()),
              (std::vector<COLORREF>{RGB(0, 0, 255), RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 0, 0), RGB(0, 0, 255),
                                     RGB(0, 0, 255)}));

    BmpSpec core = info;
    core.core = true; // 12-byte header, 3-byte colour entries
    BmpSpec topDown = info;
    topDown.topDown = true;
    BmpSpec sized = info;
    sized.sizeImage = 8;
    // Three other ways to write the same picture must give identical packed bytes: the short
    // header is widened, top-down rows are turned round, and a stated image size equals the
    // computed one.
    for (const BmpSpec* s : {&core, &topDown, &sized}) {
        CDIB dib;
        ASSERT_TRUE(readBmp(dib, bmpFile(*s)));
        EXPECT_EQ(dib.Packed(), reference.Packed());
    }

    BmpSpec res;
    res.width = 1, res.height = 1, res.bitCount = 24, res.pelsPerMeter = 3780;
    res.rows = {QByteArray("\x01\x02\x03\0", 4)};
    CDIB dib;
    ASSERT_TRUE(readBmp(dib, bmpFile(res)));
    // 3780 pixels per metre x 0.0254 is 96.01 dots per inch.
    EXPECT_EQ(dib.XResolution(), 96);
    EXPECT_EQ(dib.GetPixel(0, 0), RGB(3, 2, 1));
}

TEST(Dib, DamagedBitmapFilesAreRefused) {
    BmpSpec good;
    good.width = 2, good.height = 2, good.bitCount = 24;
    good.rows = {QByteArray(8, 'a'), QByteArray(8, 'b')};
    const QByteArray file = bmpFile(good);

    // Positions count from the start of the file: 10 holds the offset of the pixel bytes, 18 the
    // width, 22 the height, 28 the bit count, 30 the compression and 46 the number of colours
    // used. Each call patches a fresh copy, so the cases stay independent.
    auto patched = [&](int at, std::int64_t v) {
        QByteArray b = file;
        const auto le = qToLittleEndian(static_cast<std::uint32_t>(v));
        b.replace(at, 4, QByteArray(reinterpret_cast<const char*>(&le), 4));
        return b;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"no BM", QByteArray("XX") + file.mid(2)},
        {"negative width", patched(18, -2)},
        {"zero height", patched(22, 0)},
        {"overflowing size", patched(18, 0x7FFFFFFF)},
        {"too large for the cap",
         [&] {
             QByteArray b = patched(18, 30000);
             // 0x7530 is 30000. At 32 bits this asks for 3.6 billion bytes, which still fits an
             // unsigned 32-bit number, so an overflow check alone would not catch it.
             b.replace(22, 4, QByteArray("\x30\x75\0\0", 4));
             b[28] = 32;
             return b;
         }()},
        {"bit count 7",
         [&] {
             QByteArray b = file;
             b[28] = 7;
             return b;
         }()},
        {"run-length compression", patched(30, 1)},
        {"too many colours", patched(46, 300)},
        {"bits offset beyond the end", patched(10, 5000)},
        {"bits offset inside the file header", patched(10, 4)},
        {"short rows", file.left(file.size() - 1)},
        {"short header", file.left(30)},
    };
    for (const Case& c : cases) {
        // Each case starts from a valid picture, so the pixel check after the refused read shows
        // that the old content survives.
        CDIB dib = rgbPicture(1, 1, [](int, int) { return RGB(9, 9, 9); });
        EXPECT_FALSE(readBmp(dib, c.bytes)) << c.name;
        EXPECT_EQ(dib.GetPixel(0, 0), RGB(9, 9, 9)) << c.name;
    }
}

TEST(Dib, SavedBandsAreBitmapFiles) {
    testhilfen::Temp_Ordner ordner;
    CDIB dib = rgbPicture(3, 4, [](int x, int y) { return RGB(x, y, 50); });
    ASSERT_TRUE(dib.SaveToFile(ordner.datei(QStringLiteral("ganz.bmp"))));
    CDIB back;
    ASSERT_TRUE(back.LoadFromFile(ordner.datei(QStringLiteral("ganz.bmp"))));
    EXPECT_TRUE(back.IsEqual(dib));

    // The end row is exclusive. Two rows of 9 bytes, padded to 12, give a file of 54 + 24 = 78
    // bytes, and the header must state the size of the band, not of the whole picture.
    ASSERT_TRUE(dib.SaveToFile(ordner.datei(QStringLiteral("band.bmp")), 1, 3)); // rows 1 and 2 from the top
    const QByteArray band = testhilfen::lies_Bytes(ordner.datei(QStringLiteral("band.bmp")));
    EXPECT_EQ(qFromLittleEndian<std::uint32_t>(band.constData() + 2), static_cast<std::uint32_t>(band.size()));
    EXPECT_EQ(qFromLittleEndian<std::uint32_t>(band.constData() + 10), 54u);
    ASSERT_TRUE(back.LoadFromFile(ordner.datei(QStringLiteral("band.bmp"))));
    EXPECT_EQ(colorsOf(back.CreateBitmap()), (std::vector<COLORREF>{RGB(0, 1, 50), RGB(1, 1, 50), RGB(2, 1, 50),
                                                                    RGB(0, 2, 50), RGB(1, 2, 50), RGB(2, 2, 50)}));
    // Row 9 lies beyond the height of 4: such a range is refused, not shortened.
    EXPECT_FALSE(dib.SaveToFile(ordner.datei(QStringLiteral("x.bmp")), 2, 9));
}

TEST(Dib, SmoothAveragesDiagonalNeighboursInPlace) {
    auto row = [](int a, int b, int c) {
        return rgbPicture(3, 1, [=](int x, int) {
            return x == 0 ? RGB(a, a, a) : x == 1 ? RGB(b, b, b) : RGB(c, c, c);
        });
    };
    // The four diagonal neighbours are averaged, with coordinates held at the edge. In a one-row
    // picture they become the left and right pixels of the same row, each taken twice.
    CDIB plain = row(0, 100, 200);
    ASSERT_TRUE(plain.Smooth(1, nullptr));
    // Later pixels see earlier results: (0+100+0+100)/4, then (50+200+50+200)/4, then (125+200)*2/4.
    EXPECT_EQ(plain.GetPixel(0, 0), RGB(50, 50, 50));
    EXPECT_EQ(plain.GetPixel(1, 0), RGB(125, 125, 125));
    EXPECT_EQ(plain.GetPixel(2, 0), RGB(162, 162, 162));

    CDIB masked = row(0, 40, 200);
    CDIB mask;
    mask.CreateEmpty(3, 1, 1, RGB(0, 0, 0));
    // A set mask bit lets the pixel change. Pixel 1 becomes (0 + 200) x 2 / 4 = 100, its own 40
    // not counting, while the pixels with clear bits stay.
    mask.SetPixel(1, 0, 1);
    ASSERT_TRUE(masked.Smooth(1, &mask));
    EXPECT_EQ(masked.GetPixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(masked.GetPixel(1, 0), RGB(100, 100, 100));
    EXPECT_EQ(masked.GetPixel(2, 0), RGB(200, 200, 200));

    CDIB indexed;
    indexed.CreateEmpty(3, 1, 8, 0);
    EXPECT_FALSE(indexed.Smooth(1, nullptr));
}

TEST(Dib, SoftenWeighsThePixelAgainstItsEightNeighbours) {
    CDIB dib = rgbPicture(3, 3, [](int x, int y) {
        if (x == 1 && y == 1) return RGB(90, 90, 90);
        return x == 0 && y == 0 ? RGB(180, 0, 0) : RGB(0, 0, 0);
    });
    ASSERT_TRUE(dib.Soften(2));
    // The divisor is the weight plus 8. Red is (180 + 180) / 10 = 36; in green and blue only the
    // pixel itself adds something, 180 / 10 = 18.
    EXPECT_EQ(dib.GetPixel(1, 1), RGB((2 * 90 + 180) / 10, 18, 18));
    EXPECT_EQ(dib.GetPixel(0, 2), RGB(180, 0, 0)); // the border stays
}

TEST(Dib, InsetAndGrowOneBitPictures) {
    CDIB full;
    full.CreateEmpty(5, 5, 1, RGB(255, 255, 255));
    CDIB once = full;
    ASSERT_TRUE(once.Inset(1)); // pixels outside count as clear: the border goes
    CDIB twice = full;
    // Each pass peels off one layer: 5 x 5 becomes 3 x 3, then a single pixel.
    ASSERT_TRUE(twice.Inset(2));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(once.GetPixel(x, y), (x >= 1 && x <= 3 && y >= 1 && y <= 3) ? 1 : 0);
            EXPECT_EQ(twice.GetPixel(x, y), (x == 2 && y == 2) ? 1 : 0);
        }
    // The single pixel must grow back to the full 3 x 3 square, corners included, so diagonal
    // neighbours are set too.
    ASSERT_TRUE(twice.Grow(1));
    EXPECT_TRUE(twice.IsEqual(once));
    CDIB colour = rgbPicture(2, 2, [](int, int) { return 0; });
    EXPECT_FALSE(colour.Inset(1));
}

TEST(Dib, ApplyTextureTakesHueFromTheMixAndLightnessFromBoth) {
    CDIB picture = rgbPicture(1, 1, [](int, int) { return RGB(200, 100, 50); });
    CDIB light = rgbPicture(1, 1, [](int, int) { return RGB(255, 255, 255); });
    // Light intensity 40: reference lightness of grey 153 is 60. Mixed with black at 50 %:
    // (100, 50, 25) has hue 20 and saturation 60; lightness 49 x 100 / 60 = 81.
    ASSERT_TRUE(picture.ApplyTexture(light, 40, RGB(0, 0, 0), 50));
    // The 49 is the lightness of the original (200, 100, 50). The mix itself has only 24, which
    // would give 40 instead of 81, so the two sources must not be swapped.
    EXPECT_EQ(picture.GetPixel(0, 0), HslToRgb(20, 60, 81));
}

TEST(Dib, CropInvertAndRotate) {
    CDIB dib = rgbPicture(3, 2, [](int x, int y) { return RGB(x, y, 0); });
    CDIB cropped = dib;
    ASSERT_TRUE(cropped.Crop(1, 0, 3, 1)); // picture coordinates: the top row, right two pixels
    EXPECT_EQ(colorsOf(cropped.CreateBitmap()), (std::vector<COLORREF>{RGB(1, 0, 0), RGB(2, 0, 0)}));
    EXPECT_FALSE(cropped.Crop(5, 5, 9, 9));

    CDIB inverted = dib;
    inverted.Invert();
    EXPECT_EQ(inverted.GetPixel(0, 0), RGB(255, 254, 255));

    CDIB pair = rgbPicture(2, 1, [](int x, int) { return x ? RGB(0, 0, 255) : RGB(255, 0, 0); });
    // The right pixel ends up on top, so a positive angle turns counter-clockwise. A quarter turn
    // leaves no uncovered area, and the green filler does not appear.
    ASSERT_TRUE(pair.Rotate(90, RGB(0, 255, 0)));
    EXPECT_EQ(pair.Width(), 1);
    EXPECT_EQ(pair.Height(), 2);
    EXPECT_EQ(colorsOf(pair.CreateBitmap()), (std::vector<COLORREF>{RGB(0, 0, 255), RGB(255, 0, 0)}));
    CDIB turned = rgbPicture(2, 2, [](int, int) { return RGB(1, 1, 1); });
    ASSERT_TRUE(turned.Rotate(45, RGB(0, 255, 0)));
    // The diagonal of a 2 x 2 square is 2.83, which needs 3 pixels.
    EXPECT_EQ(turned.Width(), 3);
    EXPECT_EQ(turned.GetPixel(0, 0), RGB(0, 255, 0)); // a corner outside the turned picture
}

TEST(Dib, ReduceTo256ColorsCollectsInOrder) {
    CDIB few = rgbPicture(3, 1, [](int x, int) {
        return x == 0 ? RGB(10, 10, 10) : x == 1 ? RGB(11, 10, 10) : RGB(90, 0, 0);
    });
    // The first of two close colours wins: pixel 1 loses its own (11, 10, 10) and shares the entry
    // of pixel 0, so the scan order affects the result.
    ASSERT_TRUE(few.ReduceTo256Colors());
    EXPECT_EQ(few.BitCount(), 8);
    EXPECT_EQ(few.NumColors(), 3); // two collected (the second is covered by the first) and black
    EXPECT_EQ(few.GetPixel(1, 0), RGB(10, 10, 10));
    EXPECT_EQ(few.GetPixel(2, 0), RGB(90, 0, 0));

    CDIB many = noise(40, 40, 600, 3);
    ASSERT_TRUE(many.ReduceTo256Colors());
    EXPECT_LE(many.NumColors(), 256);
}

TEST(Dib, GifWrittenByUsReadsBackIdentical) {
    testhilfen::Temp_Ordner ordner;
    // Sizes that fill the code table several times, a picture of two colours and one of one.
    const CDIB pictures[] = {noise(128, 96, 200, 1), noise(37, 5, 2, 2), noise(1, 1, 1, 3), noise(300, 7, 255, 4)};
    for (const CDIB& dib : pictures) {
        const QString path = ordner.datei(QStringLiteral("bild.gif"));
        ASSERT_TRUE(dib.SaveWithGdiplus(path, 3, 0));
        QImageReader reader(path);
        const QImage back = reader.read();
        ASSERT_FALSE(back.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(colorsOf(back), colorsOf(dib.CreateBitmap())) << dib.Width();
    }
}

TEST(Dib, PlatformFormatsLoadAsTwentyFourBits) {
    testhilfen::Temp_Ordner ordner;
    QImage image(4, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) image.setPixel(x, y, qRgba(60 * x, 80 * y, 200, 255));
    // The hidden colour is white, so a black result can't come from copying the stored channels
    // and ignoring alpha.
    image.setPixel(0, 0, qRgba(255, 255, 255, 0)); // transparent: comes out black
    // The platform has no GIF encoder; GIF reading is shown with our own writer.
    for (const char* format : {"png", "bmp", "tiff", "ico", "jpeg"}) {
        const QString path = ordner.datei(QStringLiteral("bild.") + QLatin1String(format));
        ASSERT_TRUE(QImageWriter(path, format).write(image)) << format;
        CDIB dib;
        ASSERT_TRUE(dib.LoadWithGdiplus(path)) << format;
        EXPECT_EQ(dib.BitCount(), 24);
        EXPECT_EQ(dib.Width(), 4);
        // JPEG is lossy, so exact pixels are not compared.
        if (QByteArray(format) == "jpeg") continue;
        const COLORREF corner = static_cast<COLORREF>(dib.GetPixel(0, 2));
        if (QByteArray(format) == "png" || QByteArray(format) == "tiff" || QByteArray(format) == "ico") {
            EXPECT_EQ(corner, RGB(0, 0, 0)) << format;
        }
        // The bottom right pixel has x = 3 and y = 2 from the top: 60 x 3 and 80 x 2.
        EXPECT_EQ(dib.GetPixel(3, 0), RGB(180, 160, 200)) << format;
    }
    CDIB dib;
    EXPECT_FALSE(dib.LoadWithGdiplus(ordner.datei(QStringLiteral("fehlt.png"))));
}

TEST(Dib, IconsPickTheWidestAndMakeMaskedPixelsTransparent) {
    // Two images: 1 x 1 at 4 bits and 2 x 2 at 8 bits; the second is taken.
    QByteArray small;
    // The height in an icon image counts colour rows and mask rows together: 2 for a picture one
    // pixel high, and 4 for the larger one below.
    put32(small, 40), put32(small, 1), put32(small, 2), put16(small, 1), put16(small, 4);
    for (int i = 0; i < 6; ++i) put32(small, 0);
    small += QByteArray(16 * 4, '\0') + QByteArray(4, '\0') + QByteArray(4, '\0');

    QByteArray large;
    put32(large, 40), put32(large, 2), put32(large, 4), put16(large, 1), put16(large, 8);
    for (int i = 0; i < 6; ++i) put32(large, 0);
    // Entries are stored as blue, green, red, zero, so 0x00FF0000 is red and 0x000000FF is blue.
    for (int i = 0; i < 256; ++i) put32(large, i == 0 ? 0x00FF0000 : i == 1 ? 0x000000FF : 0x00101010 * (i % 16));
    large += QByteArray("\x00\x01\0\0", 4) + QByteArray("\x01\x01\0\0", 4); // bottom row 0 1, top row 1 1
    large += QByteArray("\x40\0\0\0", 4) + QByteArray("\0\0\0\0", 4);       // mask: bottom row, right pixel

    QByteArray ico;
    put16(ico, 0), put16(ico, 1), put16(ico, 2);
    // The 6-byte directory header and two entries of 16 bytes precede the first image.
    const int first = 6 + 32;
    auto entry = [&](int w, int h, int bits, const QByteArray& image, int offset) {
        ico.append(static_cast<char>(w)), ico.append(static_cast<char>(h)), ico.append('\0'), ico.append('\0');
        put16(ico, 1), put16(ico, bits), put32(ico, image.size()), put32(ico, offset);
    };
    entry(1, 1, 4, small, first);
    entry(2, 2, 8, large, first + static_cast<int>(small.size()));
    ico += small + large;

    testhilfen::Temp_Ordner ordner;
    const QString path = ordner.datei(QStringLiteral("bild.ico"));
    testhilfen::schreibe_Bytes(path, ico);
    CDIB dib;
    ASSERT_TRUE(dib.LoadIcon(path));
    EXPECT_EQ(dib.Width(), 2);
    EXPECT_EQ(dib.Height(), 2);
    EXPECT_EQ(dib.GetPixel(0, 0), RGB(255, 0, 0));
    // Bits() starts with the bottom row, so byte 1 is the masked pixel. It held index 1; indices 0
    // and 1 are in use, which makes 2 the first free one.
    EXPECT_EQ(dib.Bits()[1], 2); // masked: the first entry no pixel uses
    EXPECT_EQ(dib.GetPixel(0, 1), RGB(0, 0, 255));

    // Byte 2 is the low byte of the file type, 1 for icons and 2 for cursors.
    ico[2] = 2; // a cursor file
    testhilfen::schreibe_Bytes(path, ico);
    EXPECT_FALSE(dib.LoadIcon(path));
    // 30 bytes end inside the second directory entry, which runs from 22 to 38.
    testhilfen::schreibe_Bytes(path, ico.left(30));
    EXPECT_FALSE(dib.LoadIcon(path));
}

TEST(Dib, BlobRoundTripIsPixelIdentical) {
    const CDIB source = noise(50, 30, 100000, 9); // noise barely compresses
    CDIB out(source);
    MapExchange px;
    ASSERT_TRUE(out.ExchangeBlobWithPath(px, QStringLiteral("dibPicture"), QString()));
    const QByteArray& block = px.bag[QStringLiteral("dibPicture")];
    // Count, the four attributes (borrowed, two settings, resolution), then the payload.
    ASSERT_GE(block.size(), 28);
    // In order: borrowed 0, the settings 0 and -1, and the resolution 0x96 = 150.
    EXPECT_EQ(block.mid(4, 16), QByteArray("\0\0\0\0\0\0\0\0\xFF\xFF\xFF\xFF\x96\0\0\0", 16));
    // The compressed and the uncompressed size of the payload.
    QDataStream groessen(block.mid(20, 8));
    // QDataStream reads big-endian by default, but the block is little-endian.
    groessen.setByteOrder(QDataStream::LittleEndian);
    std::uint32_t c = 0, u = 0;
    groessen >> c >> u;
    EXPECT_EQ(block.size(), 28 + static_cast<qsizetype>(c));
    // The payload unpacks to a complete bitmap file, file header included, and u is its exact
    // size.
    EXPECT_EQ(DecompressBytes(block.mid(28), u), source.BmpFileBytes());

    px.loading = true;
    CDIB back;
    ASSERT_TRUE(back.ExchangeBlobWithPath(px, QStringLiteral("dibPicture"), QString()));
    EXPECT_TRUE(back.IsEqual(source));
    EXPECT_EQ(back.SecondSetting(), -1);

    CDIB empty;
    px.loading = false;
    ASSERT_TRUE(empty.ExchangeBlob(px, QStringLiteral("dibPicture")));
    // A CDIB without a picture is stored as a count of 0 and nothing else.
    EXPECT_EQ(px.bag[QStringLiteral("dibPicture")], QByteArray(4, '\0'));
}

TEST(Dib, BlobWithASourcePathStoresTheFileBytes) {
    testhilfen::Temp_Ordner ordner;
    const QString path = ordner.datei(QStringLiteral("bild.png"));
    const CDIB source = noise(6, 4, 5, 11);
    ASSERT_TRUE(source.SaveWithGdiplus(path, 1, 0));
    const QByteArray file = testhilfen::lies_Bytes(path);

    MapExchange px;
    CDIB out(source);
    ASSERT_TRUE(out.ExchangeBlobWithPath(px, QStringLiteral("dibPicture"), path));
    QByteArray expected;
    put32(expected, file.size());
    // With a source path the file goes in unchanged after a single 4-byte size, so the payload
    // starts at 24 and not, as with compressed bytes, at 28.
    EXPECT_EQ(px.bag[QStringLiteral("dibPicture")].mid(20, 4 + file.size()), expected + file);
    px.loading = true;
    CDIB back;
    ASSERT_TRUE(back.ExchangeBlobWithPath(px, QStringLiteral("dibPicture"), path));
    EXPECT_TRUE(back.IsEqual(source));

    // The file is gone: the picture is stored as JPEG instead.
    px.loading = false;
    ASSERT_TRUE(out.ExchangeBlobWithPath(px, QStringLiteral("dibPicture"), ordner.datei(QStringLiteral("weg.png"))));
    // FF D8 opens a JPEG stream. The check after it makes sure that no intermediate file stays
    // behind in the temporary folder.
    EXPECT_TRUE(px.bag[QStringLiteral("dibPicture")].mid(24).startsWith("\xFF\xD8"));
    EXPECT_FALSE(QFile::exists(QDir::tempPath() + QStringLiteral("/bevelio_temp.jpg")));
}

TEST(Dib, PaletteOfBitFieldPicturesOnAPaletteScreen) {
    auto sixteen = [](std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
        QByteArray packed;
        // Compression 3 means that three channel masks follow the header. The five zeros are the
        // image size, both resolutions and the two colour counts.
        put32(packed, 40), put32(packed, 2), put32(packed, 1), put16(packed, 1), put16(packed, 16), put32(packed, 3);
        for (int i = 0; i < 5; ++i) put32(packed, 0);
        put32(packed, red), put32(packed, green), put32(packed, blue);
        packed += QByteArray("\x00\xF8\x1F\x00", 4); // pure red twice... red, then blue in 5-6-5
        CDIB dib;
        dib.CreateFromPackedDib(packed);
        return dib;
    };
    forms::ScriptedMessageBoxes boxes;
    const CDIB good = sixteen(0xF800, 0x7E0, 0x1F);
    ASSERT_TRUE(good.IsValid());
    const std::vector<COLORREF> palette = good.CreateDIBPalette(true);
    ASSERT_EQ(palette.size(), 256u);
    // Both colours occur once, so either may come first. Five bits per channel give 31 << 3 = 248,
    // not 255.
    EXPECT_TRUE(palette[0] == RGB(248, 0, 0) || palette[0] == RGB(0, 0, 248));
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(good.CreateDIBPalette(false), CDIB::FallbackPalette());

    // 0xF001 has a gap between its bits and 0x1E lacks the lowest bit, so these masks do not
    // describe 5-6-5 pixels.
    const CDIB strange = sixteen(0xF001, 0x7E0, 0x1E);
    EXPECT_EQ(strange.CreateDIBPalette(true), CDIB::FallbackPalette());
    // One box in total also shows that the earlier call with false raised none.
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("These DWORD masks look strange!\n\nI'm going to substitute a halftone palette."));
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Problem?"));
    EXPECT_EQ(boxes.shown[0].icon, forms::vbInformation);

    // Both entries fit a grid of 8 x 8 x 4 colours, with steps of 32 in red and green and 64 in
    // blue: 9 is 1 + 1 x 8, and 255 is 7 + 7 x 8 + 3 x 64.
    EXPECT_EQ(CDIB::FallbackPalette()[9], RGB(32, 32, 0));
    EXPECT_EQ(CDIB::FallbackPalette()[255], RGB(224, 224, 192));
}

TEST(Dib, StretchRefusesEmptyRectangles) {
    CDIB source = rgbPicture(2, 2, [](int x, int) { return x ? RGB(255, 0, 0) : RGB(0, 0, 255); });
    CDIB target = rgbPicture(4, 4, [](int, int) { return RGB(0, 0, 0); });
    EXPECT_FALSE(source.StretchTo(target, QRect(0, 0, 4, 4), QRect(0, 0, 0, 2), RasterOp::SrcCopy));
    ASSERT_TRUE(source.StretchTo(target, QRect(0, 0, 4, 4), QRect(0, 0, 2, 2), RasterOp::SrcCopy));
    EXPECT_EQ(target.GetPixel(3, 3), RGB(255, 0, 0));
    // Each source pixel covers 2 x 2 target pixels, so column 1 still belongs to the blue left
    // half.
    EXPECT_EQ(target.GetPixel(1, 0), RGB(0, 0, 255));
    ASSERT_TRUE(target.FillBlackOrWhite(0, 0, 1, 1, RasterOp::Whiteness));
    // The fill counts y from the top, so its pixel (0, 0) is GetPixel(0, 3) in a picture of four
    // rows.
    EXPECT_EQ(target.GetPixel(0, 3), RGB(255, 255, 255));
    EXPECT_FALSE(target.FillBlackOrWhite(0, 0, 1, 1, RasterOp::SrcCopy));
}

TEST(Dib, MemoryBitmapsAreCheckedWhenCompressed) {
    const CDIB source = noise(5, 5, 4, 5);
    const QByteArray bytes = source.BmpFileBytes();
    const auto stream = CompressBytes(bytes);
    CDIB dib;
    ASSERT_TRUE(dib.SetFromMemory(*stream, true, static_cast<std::uint32_t>(bytes.size())));
    EXPECT_TRUE(dib.IsEqual(source));
    // Half the stream can't deliver the stated number of bytes. The call must fail and leave the
    // picture set just before untouched.
    EXPECT_FALSE(dib.SetFromMemory(stream->left(stream->size() / 2), true, static_cast<std::uint32_t>(bytes.size())));
    EXPECT_TRUE(dib.IsEqual(source));
}
