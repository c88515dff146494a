/*
 * Checks that CMemDC collects drawing on a surface of its own and copies it to the target only
 * when it is destroyed. The inner blocks exist to end that lifetime at a known point, after which
 * the pixels of the target are compared.
 */
#include "buttonctl/render/memdc.h"

#include <gtest/gtest.h>

namespace {

TEST(MemDC, TheSurfaceReplacesItsRectangleOfTheTargetWhenItGoes) {
    QImage target(20, 10, QImage::Format_RGB32);
    target.fill(Qt::white);
    const QRect rect(5, 2, 6, 4);
    {
        // The painter is declared first so that it outlives the surface, whose destructor still
        // draws through it.
        QPainter painter(&target);
        CMemDC surface(painter, rect);
        EXPECT_EQ(surface.Rect(), rect);
        // Drawn in the target's coordinates; outside the rectangle nothing lands.
        surface.Painter().fillRect(QRect(0, 0, 20, 10), Qt::transparent);
        surface.Painter().fillRect(QRect(0, 0, 8, 10), Qt::red);
        surface.Painter().fillRect(QRect(5, 2, 1, 1), Qt::blue);
        // Nothing reaches the target while the surface lives.
        EXPECT_EQ(target.pixel(6, 3), qRgb(255, 255, 255));
    }
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            QRgb expected = qRgb(255, 255, 255);
            // The rectangle covers columns 5 to 10: 5 to 7 are red, 8 to 10 were left transparent
            // and come out black. White there would mean blending instead of replacing.
            if (rect.contains(x, y)) expected = x < 8 ? qRgb(255, 0, 0) : qRgb(0, 0, 0);
            if (x == 5 && y == 2) expected = qRgb(0, 0, 255);
            EXPECT_EQ(target.pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST(MemDC, AnEmptyRectangleOrAnIdleTargetCopiesNothing) {
    QImage target(4, 4, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter painter(&target);
        CMemDC surface(painter, QRect(1, 1, 0, 3));
        surface.Painter().fillRect(QRect(0, 0, 4, 4), Qt::red);
    }
    // This painter was never begun on a device.
    QPainter idle;
    {
        CMemDC surface(idle, QRect(0, 0, 4, 4));
        surface.Painter().fillRect(QRect(0, 0, 4, 4), Qt::red);
    }
    EXPECT_EQ(target.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(0, 0), qRgb(255, 255, 255));
}

} // namespace
