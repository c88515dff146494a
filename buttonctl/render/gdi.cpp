/*
 * Rectangle, arc and round-rectangle arithmetic, plus pixel work on 32-bit images. Shapes reach
 * pixels in two ways: as hard outlines, by rows of columns or a region, or as coverage held in the
 * alpha of a mask. CoverageMask makes such a mask, IntersectMasks narrows it by another, and
 * BlendThroughMask uses it to mix a picture into its target. The functions share no state, but the
 * mask steps read raw rows as QRgb and so depend on 32-bit formats.
 */
#include "buttonctl/render/gdi.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace gdi {

// Because right and bottom are exclusive, swapping the edges is enough: left 10 and right 4 become
// 4 and 10, and the width goes from -6 to 6.
void Rect::Normalize() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
}

// An empty path is first moved to the start of the arc, as arcTo would otherwise draw a line to it
// from the origin. Both angles change sign, so start 0 with sweep 90 runs from the right end of
// the ellipse to its bottom.
void AddArc(QPainterPath& path, const QRectF& rect, double startAngle, double sweepAngle) {
    // Qt counts angles counter-clockwise.
    if (path.elementCount() == 0) path.arcMoveTo(rect, -startAngle);
    path.arcTo(rect, -startAngle, -sweepAngle);
}

// The radii are half the diameters after cutting these to the rectangle: a 12-wide ellipse in an
// 8-wide rectangle gives 4. They stay fractional for odd diameters, and a negative size counts as
// 0.
RoundRect::RoundRect(const Rect& rect, int ellipseWidth, int ellipseHeight)
    : l_(rect.left), t_(rect.top), r_(rect.right), b_(rect.bottom),
      rx_(std::min(ellipseWidth, std::max(rect.Width(), 0)) / 2.0),
      ry_(std::min(ellipseHeight, std::max(rect.Height(), 0)) / 2.0) {}

void RoundRect::Span(int y, int width, int& first, int& end) const {
    first = end = 0;
    // Rows and columns are tested at pixel centres, hence the halves here and in the rounding
    // below.
    const double py = y + 0.5;
    if (IsEmpty() || py < t_ || py > b_) return;
    double left = l_, right = r_, dy = 0;
    // dy is the distance into a corner band as a fraction of the radius, 0 in the straight middle
    // part. The radius is at most half the height, so the two bands cannot overlap.
    if (ry_ > 0 && py < t_ + ry_) dy = (t_ + ry_ - py) / ry_;
    if (ry_ > 0 && py > b_ - ry_) dy = (py - (b_ - ry_)) / ry_;
    if (dy > 0) {
        // The ellipse equation gives the half-width left at this height. For a 10 x 10 rectangle
        // with ellipse 4 x 4, row 0 has dy 0.75 and dx about 1.32, so the edges are 0.68 and 9.32
        // and the columns 1 up to 9.
        const double dx = rx_ * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        left = l_ + rx_ - dx;
        right = r_ - rx_ + dx;
    }
    first = std::max(0, static_cast<int>(std::ceil(left - 0.5)));
    end = std::min(width, static_cast<int>(std::floor(right - 0.5)) + 1);
}

QRegion PathToRegion(const QPainterPath& path) {
    if (path.isEmpty()) return {};
    const QRect bounds = path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    if (bounds.isEmpty()) return {};
    QImage mask(bounds.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    {
        // The inner block ends the painter before the mask's pixels are read.
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(-bounds.topLeft());
        p.fillPath(path, Qt::white);
    }
    // Runs of set pixels, row by row; rows with the same runs are merged into one band.
    QList<QRect> rects;
    QList<QPair<int, int>> previous;
    int bandStart = 0;
    // Emits the runs of the band that ends before row y; an empty run list, as at the start, adds
    // nothing.
    auto closeBand = [&](int y) {
        for (const auto& run : previous)
            rects.append(
                QRect(bounds.left() + run.first, bounds.top() + bandStart, run.second - run.first, y - bandStart));
    };
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        QList<QPair<int, int>> runs;
        for (int x = 0; x < mask.width();) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < mask.width() && row[x]) ++x;
            runs.append({start, x});
        }
        // Rows without runs count too, so a gap closes the band above it. The rectangles come out
        // top to bottom and left to right, with equal top and height within a band, as setRects
        // requires.
        if (runs != previous) {
            closeBand(y);
            previous = runs;
            bandStart = y;
        }
    }
    // The last band has no differing row after it to close it.
    closeBand(mask.height());
    QRegion region;
    region.setRects(rects.constData(), static_cast<int>(rects.size()));
    return region;
}

QBrush LinearGradientBrush(const QRectF& rect, const QColor& from, const QColor& to, double angle) {
    // The gradient is laid out in a unit square and stretched onto the rectangle, which is what
    // makes its angle scale with the rectangle's proportions.
    const double a = angle * M_PI / 180.0;
    // Each corner of the unit square is projected onto the direction d. The lowest one starts the
    // gradient and the spread of the projections is its length: 45 degrees runs from (0,0) to
    // (1,1), 180 degrees from (1,0) to (0,0).
    const QPointF d(std::cos(a), std::sin(a));
    const QPointF corners[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    QPointF low = corners[0];
    double lo = 1e9, hi = -1e9;
    for (const QPointF& c : corners) {
        const double v = c.x() * d.x() + c.y() * d.y();
        if (v < lo) lo = v, low = c;
        hi = std::max(hi, v);
    }
    QLinearGradient gradient(low, low + d * (hi - lo));
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    QBrush brush(gradient);
    QTransform t;
    t.translate(rect.x(), rect.y());
    // The scale applies to the unit square before the translation, though it is called second. The
    // tiny minimum keeps the transform invertible for a rectangle without width or height.
    t.scale(std::max(rect.width(), 1e-6), std::max(rect.height(), 1e-6));
    brush.setTransform(t);
    return brush;
}

// White premultiplied by its coverage has the same value in all four channels, the form
// IntersectMasks writes back.
QImage CoverageMask(const QSize& size, const QPainterPath& path, bool antialias) {
    // Solid fills into 32-bit premultiplied images take the platform's fast path; the 8-bit
    // formats do not.
    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, antialias);
    p.fillPath(path, Qt::white);
    return mask;
}

QImage IntersectMasks(const QImage& a, const QImage& b) {
    // The copy shares its pixels until scanLine detaches it, so a stays unchanged. Pixels beyond
    // the size of b keep the coverage of a.
    QImage out = a;
    for (int y = 0; y < out.height() && y < b.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        const QRgb* other = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < out.width() && x < b.width(); ++x) {
            // Coverages multiply as fractions of 255, rounded down: 128 and 128 give 64, while 255
            // leaves the other value as it is.
            const int alpha = qAlpha(row[x]) * qAlpha(other[x]) / 255;
            row[x] = qRgba(alpha, alpha, alpha, alpha);
        }
    }
    return out;
}

void BlendThroughMask(QImage& target, const QImage& source, const QPoint& at, const QImage& mask) {
    // Only source and target are clipped here; the mask must cover this area in target
    // coordinates.
    const QRect area = QRect(at, source.size()).intersected(target.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* dst = reinterpret_cast<QRgb*>(target.scanLine(y));
        // Shifting the row by at.x() lets the target column x index source, target and mask alike.
        const QRgb* src = reinterpret_cast<const QRgb*>(source.constScanLine(y - at.y())) - at.x();
        const QRgb* cover = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const int a = qAlpha(cover[x]);
            // Full coverage copies the pixel and forces its alpha byte to opaque; zero coverage
            // leaves the target alone. Between them the channels are mixed: source 200 over target
            // 100 at coverage 128 gives 150.
            if (a == 255) {
                dst[x] = src[x] | 0xFF000000u;
            } else if (a) {
                const QRgb s = src[x], d = dst[x];
                dst[x] = qRgb((qRed(s) * a + qRed(d) * (255 - a)) / 255, (qGreen(s) * a + qGreen(d) * (255 - a)) / 255,
                              (qBlue(s) * a + qBlue(d) * (255 - a)) / 255);
            }
        }
    }
}

void FillPath(QImage& target, const QPainterPath& path, const QBrush& brush, bool antialias) {
    QPainter p(&target);
    p.setRenderHint(QPainter::Antialiasing, antialias);
    p.fillPath(path, brush);
}

// The key is removed before the painter scales the part to the target, so the comparison sees
// unscaled pixels.
void KeyColorBlit(QPainter& painter, const QRect& target, const QImage& source, const QRect& sourceRect, QRgb key) {
    if (target.isEmpty() || sourceRect.isEmpty() || source.isNull()) return;
    painter.drawImage(target, WithoutKeyColor(source, sourceRect, key));
}

// The alpha byte is ignored in the comparison, so a key given with or without alpha matches the
// same pixels.
QImage WithoutKeyColor(const QImage& source, const QRect& sourceRect, QRgb key) {
    // Every pixel is opaque or wholly transparent: premultiplied, it is the same colour, and it is
    // drawn faster.
    QImage part = source.copy(sourceRect).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < part.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x)
            if ((row[x] & 0xFFFFFFu) == (key & 0xFFFFFFu)) row[x] = 0;
    }
    return part;
}

} // namespace gdi
