/*
 * Builds small GIF and AVI files in memory and checks what DecodeGif and CAnim make of them:
 * pixels, frame counts, delays and the limits on decoded size. The GIF inputs come from one chain:
 * pattern supplies palette indices, gifOf writes them through WriteGif, and animatedGif cuts such
 * single-image files at kDescriptor and joins the pieces. Tests then patch bytes at fixed offsets,
 * so helpers and tests share the layout WriteGif produces with kPalette. The AVI inputs come from
 * the medien helpers, and the tests that load from disk watch the message boxes too.
 */
#include "buttonctl/render/anim.h"
#include "buttonctl/render/gifreader.h"
#include "buttonctl/render/gifwriter.h"

#include "tests/platform/media/medien_dateien.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/testhilfen.h"

#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

// Four entries, because kDescriptor counts on a table of 3 * 4 bytes; another size would shift
// every offset derived from it. The values 0 to 3 of pattern index it directly.
const std::vector<COLORREF> kPalette = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};

// Runs of three equal pixels shift by one index per row and per seed, so frames with consecutive
// seeds differ at every pixel. pattern(4, 3, 1) gives the rows 1 1 1 2, 2 2 2 3 and 3 3 3 0.
std::vector<std::uint8_t> pattern(int w, int h, int seed) {
    std::vector<std::uint8_t> out(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out[static_cast<size_t>(y * w + x)] = static_cast<std::uint8_t>((x / 3 + y + seed) % 4);
    return out;
}

// A failed write is recorded as a test failure, but the function still returns whatever bytes were
// written.
QByteArray gifOf(int w, int h, const std::vector<std::uint8_t>& indices) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteGif(buffer, w, h, indices, kPalette));
    return bytes;
}

// The offset of the image descriptor in a file of WriteGif with the four-colour table.
constexpr int kDescriptor = 13 + 3 * 4;

struct Frame {
    int left, top, w, h, seed;
};

// A GIF of several images, each with a graphic control block (delay 2/100 s) and its offset.
QByteArray animatedGif(int w, int h, const std::vector<Frame>& frames) {
    // The header, screen size and colour table come from a throwaway image of w x h; the images
    // appended below bring no table and use this one.
    QByteArray out = gifOf(w, h, pattern(w, h, 0)).left(kDescriptor);
    for (const Frame& f : frames) {
        // The length 8 must be given, since the block contains zero bytes at which a plain C
        // string would end. Bytes 4 and 5 hold the delay, low byte first.
        out += QByteArray("!\xF9\x04\x00\x02\x00\x00\x00", 8);
        // From kDescriptor on, a single-image file holds its descriptor and compressed pixels.
        // Left and top follow the descriptor's one-byte separator, hence the writes at 1 and 3
        // below.
        QByteArray image = gifOf(f.w, f.h, pattern(f.w, f.h, f.seed)).mid(kDescriptor);
        image.chop(1); // the trailer
        qToLittleEndian<quint16>(static_cast<quint16>(f.left), image.data() + 1);
        qToLittleEndian<quint16>(static_cast<quint16>(f.top), image.data() + 3);
        out += image;
    }
    // One trailer closes the joined file; a trailer left between two images would end it early.
    return out + ';';
}

TEST(Animation, GifFramesEqualWhatTheImageReaderReads) {
    const QByteArray gif = animatedGif(30, 20, {{0, 0, 30, 20, 0}, {0, 0, 30, 20, 1}, {0, 0, 30, 20, 2}});
    CAnim anim;
    ASSERT_TRUE(anim.LoadFromBuffer(gif));
    EXPECT_EQ(anim.Kind(), CAnim::KIND_GIF);
    ASSERT_EQ(anim.FrameCount(), 3);
    EXPECT_EQ(anim.FrameDelay(), 66); // the file says 20 ms
    QBuffer buffer(const_cast<QByteArray*>(&gif));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    for (int i = 0; i < 3; ++i) {
        // Each read() moves on to the next image, so the loop must run in file order. Both sides
        // are converted to one format, because images of different formats do not compare equal.
        const QImage expected = reader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(anim.GetFrameBitmap(i).convertToFormat(QImage::Format_RGB32), expected) << i;
    }
}

TEST(Animation, InterlacedEqualsNonInterlaced) {
    const int w = 7, h = 19;
    const std::vector<std::uint8_t> rows = pattern(w, h, 3);
    // The same rows in the order of the four passes, with the interlace flag.
    std::vector<std::uint8_t> passes;
    // For 19 rows the passes take 0 8 16, then 4 12, then 2 6 10 14 18, then the nine odd rows.
    // The height is no multiple of 8, so the passes also end at uneven places.
    static constexpr int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
    for (int p = 0; p < 4; ++p)
        for (int y = starts[p]; y < h; y += steps[p])
            passes.insert(passes.end(), rows.begin() + y * w, rows.begin() + (y + 1) * w);
    QByteArray interlaced = gifOf(w, h, passes);
    // Byte 9 of the descriptor holds the flags, and 0x40 marks the rows as interlaced.
    interlaced[kDescriptor + 9] = '\x40';
    GifFrames plain, laced;
    ASSERT_TRUE(DecodeGif(gifOf(w, h, rows), 100, CAnim::kMaxDecodedBytes, plain));
    ASSERT_TRUE(DecodeGif(interlaced, 100, CAnim::kMaxDecodedBytes, laced));
    EXPECT_EQ(laced.frames[0], plain.frames[0]);
    // The descriptor directly follows the colour table here, so no graphic control block gives a
    // delay and it stays 0.
    EXPECT_EQ(plain.delay, 0);
}

TEST(Animation, ASmallerFrameIsDrawnAtItsOffset) {
    GifFrames gif;
    ASSERT_TRUE(
        DecodeGif(animatedGif(20, 20, {{0, 0, 20, 20, 0}, {5, 7, 4, 3, 1}}), 100, CAnim::kMaxDecodedBytes, gif));
    ASSERT_EQ(gif.frames.size(), 2u);
    const QImage& first = gif.frames[0];
    const QImage& second = gif.frames[1];
    // COLORREF keeps red in its lowest byte and QRgb keeps blue there, so the channels are moved
    // one by one.
    const auto colour = [](std::uint8_t i) {
        const COLORREF c = kPalette[i];
        return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
    };
    const std::vector<std::uint8_t> small = pattern(4, 3, 1);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // The second image covers x 5 to 8 and y 7 to 9. Pixel (8, 7) maps to small[3], index
            // 2, green; outside the rectangle the first frame must show through.
            const bool inside = x >= 5 && x < 9 && y >= 7 && y < 10;
            const QRgb expected = inside ? colour(small[static_cast<size_t>((y - 7) * 4 + x - 5)]) : first.pixel(x, y);
            ASSERT_EQ(second.pixel(x, y), expected) << x << "," << y;
        }
}

TEST(Animation, TheFramesOfAGifAreCountedAgainstTheBudget) {
    // 20 x 20 at four bytes a pixel.
    constexpr qint64 frame = 20 * 20 * 4;
    // The third image has 4 x 3 pixels but costs a full frame of 1600 bytes, so three frames need
    // 4800 and 4799 is refused. With maxFrames 2 the third is not charged: 3200 is enough. A
    // refusal leaves no partial list of frames.
    const QByteArray gif = animatedGif(20, 20, {{0, 0, 20, 20, 0}, {0, 0, 20, 20, 1}, {5, 7, 4, 3, 2}});
    struct Case {
        int maxFrames;
        qint64 maxBytes;
        size_t frames; // 0: refused
    };
    const Case cases[] = {
        {100, 3 * frame, 3}, {100, 3 * frame - 1, 0}, {2, 2 * frame, 2}, {2, 2 * frame - 1, 0}, {100, 0, 0},
    };
    for (const Case& c : cases) {
        GifFrames out;
        EXPECT_EQ(DecodeGif(gif, c.maxFrames, c.maxBytes, out), c.frames > 0) << c.maxFrames << " " << c.maxBytes;
        EXPECT_EQ(out.frames.size(), c.frames) << c.maxFrames << " " << c.maxBytes;
    }
}

// Every frame is a copy of the whole screen: two pictures of one pixel on a large screen cost two
// screens, which only a file with some picture data pays for (16 KB of frames for each byte of
// compressed picture data, 16 MB for any file); comments pay for nothing.
TEST(Animation, TheScreenCopiesOfAGifArePaidForByItsPictureData) {
    auto dots = [](int screen, int padding) {
        QByteArray gif = animatedGif(1, 1, {{0, 0, 1, 1, 0}, {0, 0, 1, 1, 1}});
        qToLittleEndian<quint16>(static_cast<quint16>(screen), gif.data() + 6);
        qToLittleEndian<quint16>(static_cast<quint16>(screen), gif.data() + 8);
        // A comment before the trailer makes the file larger and nothing else.
        gif.chop(1);
        // Each round adds a full comment block of 259 bytes. A padding of 17000 takes 67 rounds,
        // about 17 KB, which would pay for far more than 32 MB if comments counted.
        for (; padding > 0; padding -= 255) gif += "!\xFE\xFF" + QByteArray(255, 'x') + QByteArray(1, '\0');
        return gif + ';';
    };
    // Pictures of random colours hardly compress: 96 x 96 at two bits take over 2 KB of data,
    // which pay for two screens of 2048 x 2048 (32 MB) but not of 4096 x 4096 (128 MB).
    auto noisy = [](int screen) {
        std::vector<std::uint8_t> indices(96 * 96);
        std::uint32_t seed = 7;
        for (std::uint8_t& i : indices) {
            // The low bits of such a generator repeat after a few steps, so the index is taken
            // from bit 16 upwards to keep the data hard to compress.
            seed = seed * 1103515245u + 12345u;
            i = static_cast<std::uint8_t>((seed >> 16) % 4);
        }
        QByteArray gif = gifOf(96, 96, indices);
        gif.chop(1);
        // The appended part starts with a graphic control block and brings its own trailer,
        // replacing the one chopped off above.
        gif += animatedGif(1, 1, {{0, 0, 1, 1, 0}}).mid(kDescriptor);
        qToLittleEndian<quint16>(static_cast<quint16>(screen), gif.data() + 6);
        qToLittleEndian<quint16>(static_cast<quint16>(screen), gif.data() + 8);
        // The budget cases rest on this size: 2200 bytes at 16 KB each give about 34 MB, just over
        // the 32 MB of two 2048 x 2048 screens.
        EXPECT_GT(gif.size(), 2200);
        return gif;
    };
    struct Case {
        const char* what;
        QByteArray gif;
        bool loads;
    };
    const Case cases[] = {
        {"4096 x 4096, two dots", dots(4096, 0), false},
        {"1024 x 1024, two dots: 8 MB", dots(1024, 0), true},
        {"2048 x 2048, two dots: 32 MB", dots(2048, 0), false},
        {"2048 x 2048, two dots and a comment of 17 KB", dots(2048, 17000), false},
        {"2048 x 2048, a noisy picture of 96 x 96 and a dot", noisy(2048), true},
        {"4096 x 4096, a noisy picture of 96 x 96 and a dot", noisy(4096), false},
    };
    for (const Case& c : cases) {
        GifFrames out;
        EXPECT_EQ(DecodeGif(c.gif, 100, CAnim::kMaxDecodedBytes, out), c.loads) << c.what << ", " << c.gif.size();
        EXPECT_EQ(out.frames.size(), c.loads ? 2u : 0u) << c.what;
    }
    ASSERT_LT(cases[0].gif.size(), 200);
    CAnim anim;
    EXPECT_FALSE(anim.LoadFromBuffer(cases[0].gif));
}

TEST(Animation, TinyFilesOfHugeFramesAreRefused) {
    // A hundred images of one pixel on a screen of 4096 x 4096: 64 MiB per frame.
    std::vector<Frame> dots;
    for (int i = 0; i < 100; ++i) dots.push_back({i % 20, 0, 1, 1, i});
    QByteArray gif = animatedGif(20, 1, dots);
    GifFrames onItsOwnScreen;
    // Decoding on the 20 x 1 screen first proves the file valid, so the later refusal comes from
    // the enlarged screen alone.
    ASSERT_TRUE(DecodeGif(gif, 100, CAnim::kMaxDecodedBytes, onItsOwnScreen));
    ASSERT_EQ(onItsOwnScreen.frames.size(), 100u);
    qToLittleEndian<quint16>(4096, gif.data() + 6);
    qToLittleEndian<quint16>(4096, gif.data() + 8);
    ASSERT_LT(gif.size(), 4096);
    // A hundred empty chunks repeat a picture of 4096 x 4096 at 8 bits.
    medien::Avi avi;
    avi.width = avi.height = 4096;
    avi.palette = {0x000000};
    avi.frames.resize(100);
    const QByteArray aviBytes = medien::aviBytes(avi);
    ASSERT_LT(aviBytes.size(), 4096);

    CAnim anim;
    EXPECT_FALSE(anim.LoadFromBuffer(gif));
    EXPECT_FALSE(anim.LoadFromBuffer(aviBytes));
    EXPECT_FALSE(anim.IsLoaded());
    EXPECT_EQ(anim.FrameCount(), 0);

    // Chosen as a file, the AVI is refused with the message for memory.
    testhilfen::Temp_Ordner dir;
    const QString path = dir.datei(QStringLiteral("huge.avi"));
    testhilfen::schreibe_Bytes(path, aviBytes);
    forms::ScriptedMessageBoxes boxes;
    EXPECT_FALSE(anim.LoadFromFile(path));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Insufficient memory"));
}

TEST(Animation, AnAviOf250FramesKeepsTheFirst100) {
    CAnim anim;
    ASSERT_TRUE(anim.LoadFromBuffer(medien::aviOfFrames(250, 4, 2, 25, 1)));
    EXPECT_EQ(anim.Kind(), CAnim::KIND_AVI);
    EXPECT_EQ(anim.FrameCount(), 100);
    EXPECT_EQ(anim.FrameDelay(), 40);
    // Frame 5 is filled with index 1, red.
    EXPECT_EQ(anim.GetFrameDib(5)->GetPixel(0, 0), RGB(255, 0, 0));
    // Indices run from 0 to 99; one past the end gives a null pointer.
    EXPECT_EQ(anim.GetFrameDib(100), nullptr);
}

TEST(Animation, FilesByExtensionAndTheMessageForABrokenAvi) {
    testhilfen::Temp_Ordner dir;
    const QString good = dir.datei(QStringLiteral("clip.AVI"));
    const QString broken = dir.datei(QStringLiteral("broken.avi"));
    const QString other = dir.datei(QStringLiteral("clip.bmp"));
    testhilfen::schreibe_Bytes(good, medien::aviOfFrames(3));
    // The literal is split because "A" is a hex digit and would otherwise become part of the last
    // \x00 escape. The explicit length keeps the zero bytes.
    testhilfen::schreibe_Bytes(broken, QByteArray("RIFF\x10\x00\x00\x00"
                                                  "AVI junk",
                                                  16));
    testhilfen::schreibe_Bytes(other, medien::aviOfFrames(3));
    forms::ScriptedMessageBoxes boxes;
    CAnim anim;
    EXPECT_TRUE(anim.LoadFromFile(good));
    EXPECT_EQ(anim.FrameCount(), 3);
    EXPECT_FALSE(anim.LoadFromFile(other));
    EXPECT_FALSE(anim.LoadFromFile(broken));
    // The .bmp holds valid AVI bytes but is refused by its extension without a message, so the
    // single box belongs to the broken file.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Invalid AVI file"));
    // The three frames loaded earlier are gone after the failed load.
    EXPECT_FALSE(anim.IsLoaded());
}

TEST(Animation, BlobRoundTripAndUnknownBytes) {
    CAnim anim;
    ASSERT_TRUE(anim.LoadFromBuffer(medien::aviOfFrames(4)));
    const auto block = anim.BuildHandle();
    ASSERT_TRUE(block);
    CAnim copy;
    // A separate copy is needed because block is const, while the handle is passed on as a
    // modifiable optional.
    std::optional<QByteArray> handle = block;
    ASSERT_TRUE(copy.RestoreFromHandle(handle));
    EXPECT_EQ(copy.Data(), anim.Data());
    EXPECT_EQ(copy.FrameCount(), 4);
    CAnim none;
    EXPECT_FALSE(none.LoadFromBuffer(QByteArray("XIF89a")));
    EXPECT_FALSE(none.IsLoaded());
}

} // namespace
