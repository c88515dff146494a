#include "platform/forms/qt/aussensteuerelemente.h"

#include "platform/forms/qt/qt_dialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace forms {
namespace {

// Red in the low byte, blue in the third; the high byte is not a colour.
QColor farbe(std::uint32_t rgb) { return colorOf(static_cast<std::int32_t>(rgb)); }

// Keeps a colour of a control; the control is painted again only when the colour changed.
void setze_Farbe(QWidget& control, std::uint32_t& farbe_von, std::uint32_t rgb) {
    if (farbe_von == rgb) return;
    farbe_von = rgb;
    control.update();
}

// A member number's value as a whole number of the control: beyond the 32 bits it stops at the end.
std::int32_t alsZahl(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The parts of a slider along its axis (x when lying, y when upright) and across it. The value
// runs from spanStart (Min) to spanEnd (Max): the thumb's centre, so that the thumb stays inside
// the widget at both ends.
struct SliderMasse {
    double length = 0; // along the axis
    double cross = 0;  // across it
    double thumb = 0;  // the thumb's length along the axis
    double thumbAcross = 0;
    double groove = 0; // the groove's thickness
    double spanStart = 0;
    double spanEnd = 0;
};

SliderMasse masse(const QSize& size, bool upright) {
    SliderMasse m;
    m.length = upright ? size.height() : size.width();
    m.cross = upright ? size.width() : size.height();
    // Sized for the small sliders of the DJ console (16 to 36 pixels across): the thumb wide enough
    // to grip, the groove thick enough to show its colours.
    m.thumb = std::clamp(std::round(m.cross * 0.55), 7.0, 14.0);
    m.thumb = std::max(3.0, std::min(m.thumb, std::floor(m.length / 3)));
    m.thumbAcross = std::max(3.0, std::min(m.cross - 2, 3 * m.thumb));
    m.groove = std::clamp(std::round(m.cross * 0.35), 3.0, 8.0);
    m.groove = std::min(m.groove, std::max(1.0, m.cross - 4));
    m.spanStart = m.thumb / 2;
    m.spanEnd = std::max(m.spanStart, m.length - m.thumb / 2);
    return m;
}

// A rectangle given along and across the axis, turned for an upright slider.
QRectF gedreht(bool upright, double along, double across, double alongLength, double acrossLength) {
    return upright ? QRectF(across, along, acrossLength, alongLength)
                   : QRectF(along, across, alongLength, acrossLength);
}

// One segment of a seven-segment digit: a bar with pointed ends from one point to the other, which
// lie on one horizontal or vertical line.
QPolygonF segmentBalken(QPointF von, QPointF bis, double halb) {
    if (von.y() == bis.y()) {
        return QPolygonF({von,
                          {von.x() + halb, von.y() - halb},
                          {bis.x() - halb, bis.y() - halb},
                          bis,
                          {bis.x() - halb, bis.y() + halb},
                          {von.x() + halb, von.y() + halb}});
    }
    return QPolygonF({von,
                      {von.x() + halb, von.y() + halb},
                      {bis.x() + halb, bis.y() - halb},
                      bis,
                      {bis.x() - halb, bis.y() - halb},
                      {von.x() - halb, von.y() + halb}});
}

// The seven segments a..g of a digit in the cell, with a stroke of the given thickness.
std::array<QPolygonF, 7> segmentFlaechen(const QRectF& zelle, double dicke) {
    const double halb = dicke / 2;
    const double luecke = std::max(0.5, dicke * 0.15);
    const double links = zelle.left() + halb, rechts = zelle.right() - halb;
    const double oben = zelle.top() + halb, mitte = zelle.center().y(), unten = zelle.bottom() - halb;
    const auto waagrecht = [&](double y) { return segmentBalken({links + luecke, y}, {rechts - luecke, y}, halb); };
    const auto senkrecht = [&](double x, double y1, double y2) {
        return segmentBalken({x, y1 + luecke}, {x, y2 - luecke}, halb);
    };
    return {waagrecht(oben),                 // a
            senkrecht(rechts, oben, mitte),  // b
            senkrecht(rechts, mitte, unten), // c
            waagrecht(unten),                // d
            senkrecht(links, mitte, unten),  // e
            senkrecht(links, oben, mitte),   // f
            waagrecht(mitte)};               // g
}

} // namespace

// ---------------------------------------------------------------------------------------------
// GSlider

GSlider::GSlider(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GSlider::setValue(std::int32_t value) {
    const std::int32_t neu = std::clamp(value, min_, max_);
    if (neu == value_) return;
    value_ = neu;
    update();
    Q_EMIT Change();
}

void GSlider::setMinimum(std::int32_t min) {
    min_ = min;
    max_ = std::max(max_, min_);
    update();
    setValue(value_);
}

void GSlider::setMaximum(std::int32_t max) {
    max_ = max;
    min_ = std::min(min_, max_);
    update();
    setValue(value_);
}

void GSlider::setBarColor(std::uint32_t rgb) { setze_Farbe(*this, bar_, rgb); }

void GSlider::setBarColorRight(std::uint32_t rgb) { setze_Farbe(*this, barRight_, rgb); }

void GSlider::setBackColor(std::uint32_t rgb) { setze_Farbe(*this, back_, rgb); }

bool GSlider::putProperty(int dispid, std::int64_t value) {
    switch (dispid) {
    case DISPID_Value: setValue(alsZahl(value)); return true;
    case DISPID_Max: setMaximum(alsZahl(value)); return true;
    case DISPID_Min: setMinimum(alsZahl(value)); return true;
    case DISPID_BarColor: setBarColor(static_cast<std::uint32_t>(value)); return true;
    case DISPID_BarColorRight: setBarColorRight(static_cast<std::uint32_t>(value)); return true;
    case DISPID_BackColor: setBackColor(static_cast<std::uint32_t>(value)); return true;
    }
    return false;
}

std::optional<std::int64_t> GSlider::getProperty(int dispid) const {
    switch (dispid) {
    case DISPID_Value: return value_;
    case DISPID_Max: return max_;
    case DISPID_Min: return min_;
    case DISPID_BarColor: return bar_;
    case DISPID_BarColorRight: return barRight_;
    case DISPID_BackColor: return back_;
    }
    return std::nullopt;
}

double GSlider::thumbCentre() const {
    const SliderMasse m = masse(size(), upright());
    const double range = static_cast<double>(max_) - min_;
    if (range <= 0) return m.spanStart;
    return m.spanStart + (static_cast<double>(value_) - min_) / range * (m.spanEnd - m.spanStart);
}

std::int32_t GSlider::valueAt(const QPoint& point) const {
    const SliderMasse m = masse(size(), upright());
    const double along = (upright() ? point.y() : point.x()) - grip_;
    if (m.spanEnd <= m.spanStart) return min_;
    const double anteil = std::clamp((along - m.spanStart) / (m.spanEnd - m.spanStart), 0.0, 1.0);
    const double range = static_cast<double>(max_) - min_;
    return alsZahl(min_ + static_cast<std::int64_t>(std::llround(anteil * range)));
}

void GSlider::paintEvent(QPaintEvent*) {
    const bool hoch = upright();
    const SliderMasse m = masse(size(), hoch);
    QPainter p(this);
    p.fillRect(rect(), farbe(back_));
    p.setRenderHint(QPainter::Antialiasing);

    // The groove, filled with the bar: Min up to the value in the one colour, the rest in the other.
    // Its edges lie on whole pixels, so that its inside shows the colours exactly.
    const double rille0 = std::floor(m.spanStart - m.groove / 2);
    const double rilleLaenge = std::ceil(m.spanEnd + m.groove / 2) - rille0;
    const double rilleQuer = std::floor((m.cross - m.groove) / 2);
    const QRectF rille = gedreht(hoch, rille0, rilleQuer, rilleLaenge, m.groove);
    const double mitte = std::round(thumbCentre());
    const double radius = std::min(2.0, m.groove / 2);
    QPainterPath rillenForm;
    rillenForm.addRoundedRect(rille, radius, radius);
    p.save();
    p.setClipPath(rillenForm);
    p.fillRect(gedreht(hoch, rille0, rilleQuer, mitte - rille0, m.groove), farbe(bar_));
    p.fillRect(gedreht(hoch, mitte, rilleQuer, rille0 + rilleLaenge - mitte, m.groove), farbe(barRight_));
    p.restore();
    // A thin dark rim reads as a groove on light and on dark backgrounds alike.
    p.setPen(QPen(QColor(0, 0, 0, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(rille.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    // The thumb: light with a dark outline and a grip line at the value, visible on the console's
    // dark blue as on a light grey.
    const double quer = std::floor((m.cross - m.thumbAcross) / 2);
    const double anfang = mitte - std::floor(m.thumb / 2);
    const QRectF griff = gedreht(hoch, anfang, quer, m.thumb, m.thumbAcross).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient verlauf(griff.topLeft(), hoch ? griff.topRight() : griff.bottomLeft());
    const bool aktiv = isEnabled();
    verlauf.setColorAt(0, aktiv ? QColor(250, 250, 252) : QColor(200, 200, 200));
    verlauf.setColorAt(1, aktiv ? QColor(184, 186, 200) : QColor(150, 150, 150));
    p.setBrush(verlauf);
    p.setPen(QPen(hasFocus() ? palette().color(QPalette::Highlight) : QColor(20, 20, 28), 1));
    p.drawRoundedRect(griff, 2, 2);
    p.setPen(QPen(QColor(70, 70, 90), 1));
    const double kerbe = std::max(1.0, m.thumbAcross / 4);
    if (hoch) {
        p.drawLine(QPointF(griff.left() + kerbe, mitte + 0.5), QPointF(griff.right() - kerbe, mitte + 0.5));
    } else {
        p.drawLine(QPointF(mitte + 0.5, griff.top() + kerbe), QPointF(mitte + 0.5, griff.bottom() - kerbe));
    }
}

void GSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press on the thumb takes it where it is gripped; a press beside it moves its centre there.
    const double along = upright() ? event->position().y() : event->position().x();
    const double neben = along - thumbCentre();
    const SliderMasse m = masse(size(), upright());
    grip_ = std::abs(neben) <= m.thumb / 2 ? neben : 0;
    dragging_ = true;
    setValue(valueAt(event->position().toPoint()));
    event->accept();
}

void GSlider::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    setValue(valueAt(event->position().toPoint()));
    event->accept();
}

void GSlider::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    setValue(valueAt(event->position().toPoint()));
    dragging_ = false;
    grip_ = 0;
    event->accept();
}

std::int32_t GSlider::stepped(std::int64_t steps) const {
    return alsZahl(std::clamp<std::int64_t>(static_cast<std::int64_t>(value_) + steps, min_, max_));
}

void GSlider::wheelEvent(QWheelEvent* event) {
    // As the arrow keys: a turn away from the user moves the thumb towards Min (up when upright).
    const QPoint delta = event->angleDelta();
    wheel_ += delta.y() != 0 ? delta.y() : delta.x();
    const int rasten = wheel_ / QWheelEvent::DefaultDeltasPerStep;
    wheel_ -= rasten * QWheelEvent::DefaultDeltasPerStep;
    if (rasten != 0) setValue(stepped(-static_cast<std::int64_t>(rasten) * QApplication::wheelScrollLines()));
    event->accept();
}

void GSlider::keyPressEvent(QKeyEvent* event) {
    // Left and Up move towards Min, Right and Down towards Max, whatever the slider's orientation.
    const std::int64_t seite = std::max<std::int64_t>(1, std::llround((static_cast<double>(max_) - min_) / 10));
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: setValue(stepped(-1)); break;
    case Qt::Key_Right:
    case Qt::Key_Down: setValue(stepped(1)); break;
    case Qt::Key_PageUp: setValue(stepped(-seite)); break;
    case Qt::Key_PageDown: setValue(stepped(seite)); break;
    case Qt::Key_Home: setValue(min_); break;
    case Qt::Key_End: setValue(max_); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// Rsz_7Seg

Rsz_7Seg::Rsz_7Seg(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void Rsz_7Seg::setValue(std::int32_t value) {
    if (value == value_) return;
    value_ = value;
    update();
}

void Rsz_7Seg::setDigitColor(std::uint32_t rgb) { setze_Farbe(*this, digit_, rgb); }

void Rsz_7Seg::setOffColor(std::uint32_t rgb) { setze_Farbe(*this, off_, rgb); }

void Rsz_7Seg::setBackColor(std::uint32_t rgb) { setze_Farbe(*this, back_, rgb); }

std::uint8_t Rsz_7Seg::segments(int digit) {
    // Bits a..g: a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle.
    static constexpr std::uint8_t tabelle[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    return digit >= 0 && digit <= 9 ? tabelle[digit] : 0;
}

bool Rsz_7Seg::putProperty(int dispid, std::int64_t value) {
    switch (dispid) {
    case DISPID_Value: setValue(alsZahl(value)); return true;
    case DISPID_BackColor: setBackColor(static_cast<std::uint32_t>(value)); return true;
    case DISPID_OffColor: setOffColor(static_cast<std::uint32_t>(value)); return true;
    case DISPID_DigitColor: setDigitColor(static_cast<std::uint32_t>(value)); return true;
    }
    return false;
}

std::optional<std::int64_t> Rsz_7Seg::getProperty(int dispid) const {
    switch (dispid) {
    case DISPID_Value: return value_;
    case DISPID_BackColor: return back_;
    case DISPID_OffColor: return off_;
    case DISPID_DigitColor: return digit_;
    }
    return std::nullopt;
}

void Rsz_7Seg::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), farbe(back_));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // Two digit cells side by side with a margin around and between them; a wide display keeps
    // the digits' shape and centres them.
    const double rand = std::max(1.0, std::round(std::min(width(), height()) * 0.06));
    const double hoehe = height() - 2 * rand;
    const double breite = std::min((width() - 3 * rand) / 2, hoehe * 0.6);
    if (hoehe <= 0 || breite <= 0) return;
    const double links = (width() - 2 * breite - rand) / 2;
    const double dicke = std::max(1.5, std::min(breite * 0.22, hoehe * 0.12));

    const std::int64_t zahl = std::abs(static_cast<std::int64_t>(value_)) % 100;
    const int ziffern[2] = {static_cast<int>(zahl / 10), static_cast<int>(zahl % 10)};
    for (int stelle = 0; stelle < 2; ++stelle) {
        const QRectF zelle(links + stelle * (breite + rand), rand, breite, hoehe);
        const std::uint8_t an = segments(ziffern[stelle]);
        const auto flaechen = segmentFlaechen(zelle, dicke);
        for (int s = 0; s < 7; ++s) {
            p.setBrush(farbe((an >> s) & 1 ? digit_ : off_));
            p.drawPolygon(flaechen[s]);
        }
    }
}

} // namespace forms
