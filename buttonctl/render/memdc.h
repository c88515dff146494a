#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

// An off-screen surface over a target painter and a rectangle of it: drawing goes into an image of
// the rectangle's size, in the target's coordinates (the rectangle's corner is the image's origin).
// When the surface goes, the image replaces the rectangle of the target, pixel for pixel.
//
// An empty rectangle or an inactive target gives a surface that takes drawing and copies nothing.
class CMemDC {
public:
    CMemDC(QPainter& target, const QRect& rect);
    ~CMemDC();
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

    QPainter& Painter() { return m_painter; }
    const QRect& Rect() const { return m_rect; }

private:
    QPainter& m_target;
    QRect m_rect;
    QImage m_image;
    QPainter m_painter;
};
