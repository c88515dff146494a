#pragma once

// The few behaviours of the old drawing interfaces that the face renderer relies on, built on
// QPainter: rectangles with exclusive right and bottom edges, arcs with clockwise angles, round
// rectangles given by the diameters of their corner ellipses, path to region, linear gradients
// whose angle scales with the rectangle, and blits that leave out a key colour.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QRegion>

class QPainter;

namespace gdi {

// A rectangle as the renderer computes with it: right and bottom are the first coordinates
// outside. Width and height may become negative while a rectangle is deflated.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    void Inflate(int dx, int dy) { left -= dx, top -= dy, right += dx, bottom += dy; }
    void Deflate(int dx, int dy) { Inflate(-dx, -dy); }
    void Offset(int dx, int dy) { left += dx, top += dy, right += dx, bottom += dy; }
    void Normalize();
    QRect ToQRect() const { return {left, top, right - left, bottom - top}; }
    QRectF ToQRectF() const { return {double(left), double(top), double(right - left), double(bottom - top)}; }
    static Rect FromQRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
    bool operator==(const Rect&) const = default;
};

// Adds an arc of the ellipse in rect, angles in degrees clockwise from the x axis (y grows
// downwards). The first arc of a figure starts it; later ones are joined by a straight line.
void AddArc(QPainterPath& path, const QRectF& rect, double startAngle, double sweepAngle);

// A rounded rectangle whose corner ellipse is given by its diameters, as the old drawing call took
// it (an ellipse larger than the rectangle is cut to it).
class RoundRect {
public:
    RoundRect(const Rect& rect, int ellipseWidth, int ellipseHeight);
    bool IsEmpty() const { return r_ <= l_ || b_ <= t_; }
    // The columns of row y whose pixel centres it holds: first up to end (exclusive), clipped to
    // 0..width; empty when first >= end.
    void Span(int y, int width, int& first, int& end) const;

private:
    double l_, t_, r_, b_, rx_, ry_;
};

// The pixels whose centres lie inside the path (odd-even rule), as a region. An empty path gives
// an empty region.
QRegion PathToRegion(const QPainterPath& path);

// A linear gradient brush over rect from `from` to `to`, at angle degrees clockwise from the x
// axis, the angle taken in the rectangle's own proportions (a 45-degree gradient runs from corner
// to corner of any rectangle).
QBrush LinearGradientBrush(const QRectF& rect, const QColor& from, const QColor& to, double angle);

// The coverage of path over an image of the given size, in the alpha channel of a premultiplied
// white image (smoothed edges when antialias).
QImage CoverageMask(const QSize& size, const QPainterPath& path, bool antialias);

// The coverage of both masks (their product).
QImage IntersectMasks(const QImage& a, const QImage& b);

// Mixes source (placed with its top-left at `at`) into target by the coverage of mask, which has
// the target's size. Both images are 32-bit RGB.
void BlendThroughMask(QImage& target, const QImage& source, const QPoint& at, const QImage& mask);

// Fills path on a 32-bit image with a colour or brush.
void FillPath(QImage& target, const QPainterPath& path, const QBrush& brush, bool antialias);

// Draws source onto the painter, leaving out the pixels of the key colour. An empty source or
// target rectangle draws nothing.
void KeyColorBlit(QPainter& painter, const QRect& target, const QImage& source, const QRect& sourceRect, QRgb key);
// The part of source with the pixels of the key colour transparent, as KeyColorBlit draws it.
QImage WithoutKeyColor(const QImage& source, const QRect& sourceRect, QRgb key);

} // namespace gdi
