#include "platform/media/avireader.h"

#include "tests/platform/media/medien_dateien.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr qint64 kBudget = 256LL * 1024 * 1024;

TEST(AviReader, ReadsUncompressedFramesUpToTheLimit) {
    media::AviVideo v;
    ASSERT_EQ(media::readAvi(medien::aviOfFrames(7, 5, 3), 5, kBudget, v), media::AVI_OK);
    EXPECT_EQ(v.width, 5);
    EXPECT_EQ(v.height, 3);
    EXPECT_EQ(v.bitCount, 8);
    EXPECT_EQ(v.length, 7u);
    ASSERT_EQ(v.frames.size(), 5u);
    EXPECT_EQ(v.frames[2].size(), 8 * 3); // rows padded to 4 bytes
    EXPECT_EQ(v.frames[2][0], 2);
    EXPECT_EQ(v.format.size(), 40 + 4 * 4);
    EXPECT_EQ(v.frameDelay(), 100);
}

TEST(AviReader, RunLengthFramesBuildOnThePreviousPicture) {
    medien::Avi a;
    a.width = 4;
    a.height = 2;
    a.compression = 1;
    a.palette = {0, 0xFFFFFF, 0xFF0000};
    // Frame 0: bottom row 1 1 1 1, top row 2 2 (absolute run of 2) then 0 0. Frame 1: delta to
    // (1, 1), then one pixel of index 0.
    a.frames.push_back(QByteArray("\x04\x01\x00\x00\x00\x03\x02\x02\x00\x00\x02\x00\x00\x01", 14));
    a.frames.push_back(QByteArray("\x00\x02\x01\x01\x01\x00\x00\x01", 8));
    media::AviVideo v;
    ASSERT_EQ(media::readAvi(medien::aviBytes(a), 100, kBudget, v), media::AVI_OK);
    ASSERT_EQ(v.frames.size(), 2u);
    EXPECT_EQ(v.frames[0], QByteArray("\x01\x01\x01\x01\x02\x02\x00\x00", 8));
    EXPECT_EQ(v.frames[1], QByteArray("\x01\x01\x01\x01\x02\x00\x00\x00", 8));
}

TEST(AviReader, TheFramesToBeReadAreCountedAgainstTheBudget) {
    // Seven frames of 5 x 3 at four bytes a pixel; only the frames that are read count.
    constexpr qint64 frame = 5 * 3 * 4;
    const QByteArray seven = medien::aviOfFrames(7, 5, 3);
    // A hundred empty chunks of 4096 x 4096 in a file of about one kilobyte.
    medien::Avi empty;
    empty.width = empty.height = 4096;
    empty.palette = {0};
    empty.frames.resize(100);
    struct Case {
        QByteArray bytes;
        int maxFrames;
        qint64 maxBytes;
        std::uint32_t result;
    };
    const Case cases[] = {
        {seven, 5, 5 * frame, media::AVI_OK},
        {seven, 5, 5 * frame - 1, media::AVIERR_MEMORY},
        {seven, 100, 7 * frame, media::AVI_OK},
        {seven, 100, 7 * frame - 1, media::AVIERR_MEMORY},
        {medien::aviBytes(empty), 100, kBudget, media::AVIERR_MEMORY},
        {medien::aviBytes(empty), 4, kBudget, media::AVIERR_MEMORY}, // 256 MB that no data pays for
    };
    for (const Case& c : cases) {
        media::AviVideo v;
        EXPECT_EQ(media::readAvi(c.bytes, c.maxFrames, c.maxBytes, v), c.result) << c.maxFrames << " " << c.maxBytes;
        EXPECT_EQ(v.frames.size(), c.result == media::AVI_OK ? std::min<size_t>(c.maxFrames, 7) : 0u);
    }
}

// The frames are paid for by the data of their chunks: 16 MB of frames (at four bytes a pixel) for
// any file, 16 KB of frames for each byte of frame data beyond that, 256 MB at most here. A tiny
// file that declares huge frames is refused before anything is decoded.
TEST(AviReader, TheFramesArePaidForByTheirOwnData) {
    auto rle = [](int side, int bits, int frames, qsizetype frameBytes) {
        medien::Avi a;
        a.width = a.height = side;
        a.bits = bits;
        a.compression = bits == 8 ? 1 : 2;
        a.palette = {0, 0xFFFFFF};
        // Runs of one pixel, then the end of the picture: a frame of frameBytes bytes.
        QByteArray frame;
        while (frame.size() + 2 < frameBytes) frame += QByteArray("\x01\x01", 2);
        frame += QByteArray("\x00\x01", 2);
        a.frames.assign(static_cast<size_t>(frames), frame);
        return medien::aviBytes(a);
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        qsizetype atMost; // the file's size
        std::uint32_t result;
        size_t frames;
    };
    const Case cases[] = {
        {"4096 x 4096 in one frame of 2 bytes: 64 MB", rle(4096, 8, 1, 2), 250, media::AVIERR_MEMORY, 0},
        {"8191 x 8191 at 4 bits in 1.1 KB: 256 MB", rle(8191, 4, 1, 1100), 1400, media::AVIERR_MEMORY, 0},
        {"2048 x 2048 in 2 bytes: the 16 MB any file may make", rle(2048, 8, 1, 2), 250, media::AVI_OK, 1},
        {"2048 x 2048 twice, 1,000 bytes each: 32 MB", rle(2048, 8, 2, 1000), 2300, media::AVIERR_MEMORY, 0},
        {"2048 x 2048 twice, 1,024 bytes each: 32 MB", rle(2048, 8, 2, 1024), 2400, media::AVI_OK, 2},
        {"1024 x 1024, five uncompressed frames: 20 MB", medien::aviOfFrames(5, 1024, 1024), 6 << 20, media::AVI_OK, 5},
    };
    for (const Case& c : cases) {
        media::AviVideo v;
        EXPECT_LE(c.bytes.size(), c.atMost) << c.what;
        EXPECT_EQ(media::readAvi(c.bytes, 100, kBudget, v), c.result) << c.what;
        EXPECT_EQ(v.frames.size(), c.frames) << c.what;
    }
}

TEST(AviReader, FrameDelayNeverDividesByZero) {
    struct Case {
        std::uint32_t rate, scale;
        int delay;
    };
    const Case cases[] = {{15, 1, 66},  {30000, 1001, 34}, {1, 2, 2000},
                          {0, 1, 1000}, {10, 0, 100},      {1, 1000000, 60000}};
    for (const Case& c : cases) {
        media::AviVideo v;
        v.rate = c.rate;
        v.scale = c.scale;
        EXPECT_EQ(v.frameDelay(), c.delay) << c.rate << "/" << c.scale;
    }
}

TEST(AviReader, RefusesBrokenFiles) {
    const QByteArray good = medien::aviOfFrames(3);
    medien::Avi wrongSize;
    wrongSize.palette = {0};
    wrongSize.frames = {QByteArray(8, 0)};
    wrongSize.formatWidth = 8;
    medien::Avi lowestHeight = wrongSize;
    lowestHeight.formatWidth = -1;
    lowestHeight.formatHeight = std::numeric_limits<int>::min();
    struct Case {
        QByteArray bytes;
        std::uint32_t result;
    };
    const Case cases[] = {
        {QByteArray(), media::AVIERR_BADFORMAT},
        {QByteArray("RIFF\x04\x00\x00\x00WAVE", 12), media::AVIERR_BADFORMAT},
        {good.left(100), media::AVIERR_BADFORMAT}, // cut inside the headers: no movie list
        {QByteArray(good).replace("vids", "auds"), media::AVIERR_BADFORMAT},
        {medien::aviBytes(wrongSize), media::AVIERR_FRAMESIZE},
        {medien::aviBytes(lowestHeight), media::AVIERR_FRAMESIZE},
    };
    for (const Case& c : cases) {
        media::AviVideo v;
        EXPECT_EQ(media::readAvi(c.bytes, 100, kBudget, v), c.result);
        EXPECT_TRUE(v.frames.empty());
    }
    media::AviVideo v;
    EXPECT_EQ(media::readAviFile(QStringLiteral("/nonexistent/x.avi"), 100, kBudget, v), media::AVIERR_FILEOPEN);
}

} // namespace
