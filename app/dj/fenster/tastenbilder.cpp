/*
 * Paints one key symbol per call into a new square image and hands the image back. The ground
 * colour fills it first, then the switch runs the case for the wanted picture over a shared
 * painter set to no outline and a solid brush. Cases that need strokes, text or another fill
 * change the painter themselves.
 */
#include "app/dj/fenster/tastenbilder.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>

QImage Tastenbild(Bild bild, const QColor& grund, const QColor& farbe) {
    constexpr int n = 24;
    QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
    image.fill(grund);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    // Uses whatever pen and brush the painter holds at the call, so a case must have its pen off
    // to get a plain filled triangle.
    const auto Dreieck = [&](QPointF a, QPointF b, QPointF c) { p.drawPolygon(QPolygonF{a, b, c}); };
    switch (bild) {
    case Bild::Play: Dreieck({7, 4}, {7, 20}, {19, 12}); break;
    case Bild::Pause:
        p.drawRect(6, 5, 4, 14);
        p.drawRect(14, 5, 4, 14);
        break;
    case Bild::Playlist:
        for (int z = 0; z < 3; ++z) p.drawRect(3, 5 + z * 5, 11, 2);
        Dreieck({15, 10}, {15, 20}, {21, 15});
        break;
    case Bild::Random: {
        // The frame is stroked with the brush off so the ground shows inside; pen and brush are
        // then swapped back for filled dots.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(farbe, 2));
        p.drawRoundedRect(4, 4, 16, 16, 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(farbe);
        for (const QPoint& punkt : {QPoint(8, 8), QPoint(16, 8), QPoint(12, 12), QPoint(8, 16), QPoint(16, 16)})
            p.drawEllipse(punkt, 2, 2);
        break;
    }
    case Bild::nach1:
    case Bild::nach2:
    case Bild::nach3:
    case Bild::nach4: {
        p.setPen(farbe);
        QFont font;
        font.setPixelSize(14);
        font.setBold(true);
        p.setFont(font);
        // Relies on nach1 to nach4 standing together in ascending order in the enum: nach3 is 6
        // and nach1 is 4, giving 6 - 4 + 1 = 3.
        const int ziel = static_cast<int>(bild) - static_cast<int>(Bild::nach1) + 1;
        p.drawText(QRect(9, 2, 14, 20), Qt::AlignCenter, QString::number(ziel));
        p.setPen(Qt::NoPen);
        p.drawRect(1, 11, 5, 2);
        Dreieck({6, 8}, {6, 16}, {10, 12});
        break;
    }
    case Bild::loeschen:
        p.setPen(QPen(farbe, 3));
        p.drawLine(6, 6, 18, 18);
        p.drawLine(18, 6, 6, 18);
        break;
    case Bild::hoch: Dreieck({12, 5}, {4, 18}, {20, 18}); break;
    case Bild::runter: Dreieck({4, 6}, {20, 6}, {12, 19}); break;
    case Bild::speichern:
        p.drawRect(4, 4, 16, 16);
        p.setBrush(QColor(90, 90, 131));
        p.drawRect(7, 5, 10, 6);
        p.drawRect(8, 14, 8, 5);
        break;
    case Bild::oeffnen:
        p.drawRect(3, 8, 18, 12);
        p.drawRect(3, 6, 7, 3);
        p.setBrush(QColor(90, 90, 131));
        p.drawRect(5, 11, 14, 7);
        break;
    }
    return image;
}
