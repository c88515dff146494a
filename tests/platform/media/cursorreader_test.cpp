/*
 * Feeds cursor files built in memory to readCursor and checks picture, hotspot and transparency,
 * then that animated or damaged data is refused with a message.
 */
#include "platform/media/cursorreader.h"

#include "tests/platform/media/medien_dateien.h"

#include <gtest/gtest.h>

namespace {

// Draws an opaque black diagonal from (0, 0) to (15, 15) on a transparent ground, so (5, 5) is
// opaque and (20, 5) is not.
QImage arrow() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int i = 0; i < 16; ++i) image.setPixel(i, i, qRgba(0, 0, 0, 255));
    return image;
}

TEST(CursorReader, ReadsThePictureAndTheHotspot) {
    media::CursorImage cursor;
    ASSERT_TRUE(media::readCursor(medien::curBytes(arrow(), 3, 7), cursor));
    EXPECT_EQ(cursor.hotspot, QPoint(3, 7));
    EXPECT_EQ(cursor.image.size(), QSize(32, 32));
    EXPECT_EQ(cursor.image.pixel(5, 5), qRgba(0, 0, 0, 255));
    EXPECT_EQ(qAlpha(cursor.image.pixel(20, 5)), 0);
}

TEST(CursorReader, RefusesAnimatedAndBrokenCursors) {
    QString error;
    media::CursorImage cursor;
    // The literal is split because "\x00" followed directly by "ACON" would read A and C as
    // further hex digits.
    EXPECT_FALSE(media::readCursor(QByteArray("RIFF\x04\x00\x00\x00"
                                              "ACONanih",
                                              16),
                                   cursor, &error));
    EXPECT_EQ(error, media::animatedCursorMessage());
    const QByteArray good = medien::curBytes(arrow(), 0, 0);
    // The header takes 6 + 16 = 22 bytes: the first cut ends one byte short of it, the second
    // inside the PNG. The last file has type 1 instead of 2.
    for (const QByteArray& bad : {good.left(21), good.left(40), QByteArray(good).replace(2, 1, "\x01")}) {
        error.clear();
        EXPECT_FALSE(media::readCursor(bad, cursor, &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

} // namespace
