/*
 * Paints a ready-made curve over a grid and passes pointer moves to a callback; the segments stay
 * stored because each repaint draws them afresh.
 */
#include "app/statistics/fenster/monatsgrafik.h"

#include <QMouseEvent>
#include <QPainter>

Monatsgrafik::Monatsgrafik(QWidget* eltern) : QWidget(eltern) {
    setMouseTracking(true);
    // Qt does not erase the background before painting, so paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Monatsgrafik::setze(std::vector<Einsortiert::Strecke> strecken, int Spaltenbreite) {
    strecken_ = std::move(strecken);
    spaltenbreite_ = Spaltenbreite;
    update();
}

void Monatsgrafik::leeren() {
    strecken_.clear();
    update();
}

void Monatsgrafik::paintEvent(QPaintEvent* /*ereignis*/) {
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    // The grid: a line at each tenth of the songs and at each month's end.
    maler.setPen(QColor(225, 225, 225));
    for (int i = 1; i < 10; ++i) {
        const int y = height() - height() * i / 10;
        maler.drawLine(0, y, width(), y);
    }
    // A column width of 0, as before the first setze, would keep x from advancing and the loop
    // from ending.
    if (spaltenbreite_ > 0)
        for (int x = spaltenbreite_; x < width(); x += spaltenbreite_) maler.drawLine(x, 0, x, height());
    maler.setPen(QColor(160, 160, 160));
    maler.drawRect(rect().adjusted(0, 0, -1, -1));

    maler.setPen(QPen(QColor(0, 0, 128), 1));
    for (const Einsortiert::Strecke& s : strecken_) maler.drawLine(s.von.x, s.von.y, s.bis.x, s.bis.y);
}

void Monatsgrafik::mouseMoveEvent(QMouseEvent* ereignis) {
    const QPoint punkt = ereignis->position().toPoint();
    if (bewegt) bewegt(punkt.x(), punkt.y());
    // Accepting keeps the move from going on to the parent widget, whose handler clears the axis
    // marks.
    ereignis->accept();
}
