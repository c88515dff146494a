#include "buttonctl/render/gdi.h"

#include <QPainter>

#include <gtest/gtest.h>

TEST(Gdi, RoundRectSpansByRow) {
    // 20 x 10 with a corner ellipse of 10 x 10: the half circle of radius 5 cuts the corners.
    const gdi::RoundRect r({0, 0, 20, 10}, 10, 10);
    int first = 0, end = 0;
    r.Span(5, 100, first, end); // the middle row: all of it
    EXPECT_EQ(first, 0);
    EXPECT_EQ(end, 20);
    r.Span(0, 100, first, end); // the top row: centre 0.5, dx = 5 sqrt(1 - 0.81) = 2.18
    EXPECT_EQ(first, 3);
    EXPECT_EQ(end, 17);
    r.Span(0, 10, first, end); // clipped to the width
    EXPECT_EQ(end, 10);
    r.Span(10, 100, first, end);
    EXPECT_GE(first, end);
    // An ellipse larger than the rectangle is cut to it: 4 x 4 becomes a circle.
    const gdi::RoundRect small({0, 0, 4, 4}, 50, 50);
    small.Span(0, 100, first, end);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(end, 3);
    EXPECT_TRUE(gdi::RoundRect({5, 5, 5, 9}, 2, 2).IsEmpty());
}

TEST(Gdi, ArcsRunClockwise) {
    // From 270 degrees (top) a quarter turn clockwise ends at 0 degrees (right).
    QPainterPath path;
    gdi::AddArc(path, QRectF(0, 0, 10, 10), 270, 90);
    EXPECT_NEAR(path.elementAt(0).x, 5, 1e-9);
    EXPECT_NEAR(path.elementAt(0).y, 0, 1e-9);
    EXPECT_NEAR(path.currentPosition().x(), 10, 1e-9);
    EXPECT_NEAR(path.currentPosition().y(), 5, 1e-9);
}

TEST(Gdi, GradientAngleScalesWithTheRectangle) {
    // 45 degrees runs corner to corner of a flat rectangle: both other corners are half-way.
    QImage image(200, 20, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), gdi::LinearGradientBrush(QRectF(0, 0, 200, 20), Qt::black, Qt::white, 45));
    p.end();
    EXPECT_LT(qRed(image.pixel(0, 0)), 5);
    EXPECT_GT(qRed(image.pixel(199, 19)), 250);
    EXPECT_NEAR(qRed(image.pixel(199, 0)), 128, 8);
    EXPECT_NEAR(qRed(image.pixel(0, 19)), 128, 8);
}

TEST(Gdi, KeyColourBlitLeavesTheKeyOut) {
    QImage source(2, 1, QImage::Format_RGB32);
    source.setPixel(0, 0, qRgb(255, 0, 255));
    source.setPixel(1, 0, qRgb(0, 200, 0));
    QImage target(2, 1, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter p(&target);
    gdi::KeyColorBlit(p, QRect(0, 0, 2, 1), source, QRect(0, 0, 2, 1), qRgb(255, 0, 255));
    gdi::KeyColorBlit(p, QRect(0, 0, 2, 1), source, QRect(0, 0, 0, 1), qRgb(255, 0, 255)); // empty: nothing
    p.end();
    EXPECT_EQ(target.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(1, 0), qRgb(0, 200, 0));
}

TEST(Gdi, PathToRegionTakesPixelCentres) {
    QPainterPath path;
    path.addRect(QRectF(0.6, 0, 2, 2)); // pixel centres 1.5 and 2.5 are inside, 0.5 is not
    EXPECT_EQ(gdi::PathToRegion(path), QRegion(1, 0, 2, 2));
    EXPECT_TRUE(gdi::PathToRegion(QPainterPath()).isEmpty());
}
