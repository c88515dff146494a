#include "platform/forms/qt/outsidecontrols.h"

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
QColor qcolor(std::uint32_t rgb) { return colorOf(static_cast<std::int32_t>(rgb)); }

// Keeps a colour of a control; the control is painted again only when the colour changed.
void setColor(QWidget& control, std::uint32_t& field, std::uint32_t rgb) {
    if (field == rgb) return;
    field = rgb;
    control.update();
}

// A member number's value as a whole number of the control: beyond the 32 bits it stops at the end.
std::int32_t toInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The parts of a slider along its axis (x when lying, y when upright) and across it. The value
// runs from spanStart (Min) to spanEnd (Max): the thumb's centre, so that the thumb stays inside
// the widget at both ends.
struct SliderMetrics {
    double length = 0; // along the axis
    double cross = 0;  // across it
    double thumb = 0;  // the thumb's length along the axis
    double thumbAcross = 0;
    double groove = 0; // the groove's thickness
    double spanStart = 0;
    double spanEnd = 0;
};

SliderMetrics metrics(const QSize& size, bool upright) {
    SliderMetrics m;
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
QRectF turned(bool upright, double along, double across, double alongLength, double acrossLength) {
    return upright ? QRectF(across, along, acrossLength, alongLength)
                   : QRectF(along, across, alongLength, acrossLength);
}

// One segment of a seven-segment digit: a bar with pointed ends from one point to the other, which
// lie on one horizontal or vertical line.
QPolygonF segmentBar(QPointF from, QPointF to, double half) {
    if (from.y() == to.y()) {
        return QPolygonF({from,
                          {from.x() + half, from.y() - half},
                          {to.x() - half, to.y() - half},
                          to,
                          {to.x() - half, to.y() + half},
                          {from.x() + half, from.y() + half}});
    }
    return QPolygonF({from,
                      {from.x() + half, from.y() + half},
                      {to.x() + half, to.y() - half},
                      to,
                      {to.x() - half, to.y() - half},
                      {from.x() - half, from.y() + half}});
}

// The seven segments a..g of a digit in the cell, with a stroke of the given thickness.
std::array<QPolygonF, 7> segmentShapes(const QRectF& cell, double thickness) {
    const double half = thickness / 2;
    const double gap = std::max(0.5, thickness * 0.15);
    const double leftX = cell.left() + half, rightX = cell.right() - half;
    const double topY = cell.top() + half, middle = cell.center().y(), bottomY = cell.bottom() - half;
    const auto horizontal = [&](double y) { return segmentBar({leftX + gap, y}, {rightX - gap, y}, half); };
    const auto vertical = [&](double x, double y1, double y2) {
        return segmentBar({x, y1 + gap}, {x, y2 - gap}, half);
    };
    return {horizontal(topY),                  // a
            vertical(rightX, topY, middle),    // b
            vertical(rightX, middle, bottomY), // c
            horizontal(bottomY),               // d
            vertical(leftX, middle, bottomY),  // e
            vertical(leftX, topY, middle),     // f
            horizontal(middle)};               // g
}

} // namespace

// ---------------------------------------------------------------------------------------------
// GSlider

GSlider::GSlider(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GSlider::setValue(std::int32_t value) {
    const std::int32_t clamped = std::clamp(value, min_, max_);
    if (clamped == value_) return;
    value_ = clamped;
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

void GSlider::setBarColor(std::uint32_t rgb) { setColor(*this, bar_, rgb); }

void GSlider::setBarColorRight(std::uint32_t rgb) { setColor(*this, barRight_, rgb); }

void GSlider::setBackColor(std::uint32_t rgb) { setColor(*this, back_, rgb); }

bool GSlider::putProperty(int dispid, std::int64_t value) {
    switch (dispid) {
    case DISPID_Value: setValue(toInt32(value)); return true;
    case DISPID_Max: setMaximum(toInt32(value)); return true;
    case DISPID_Min: setMinimum(toInt32(value)); return true;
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
    const SliderMetrics m = metrics(size(), upright());
    const double range = static_cast<double>(max_) - min_;
    if (range <= 0) return m.spanStart;
    return m.spanStart + (static_cast<double>(value_) - min_) / range * (m.spanEnd - m.spanStart);
}

std::int32_t GSlider::valueAt(const QPoint& point) const {
    const SliderMetrics m = metrics(size(), upright());
    const double along = (upright() ? point.y() : point.x()) - grip_;
    if (m.spanEnd <= m.spanStart) return min_;
    const double fraction = std::clamp((along - m.spanStart) / (m.spanEnd - m.spanStart), 0.0, 1.0);
    const double range = static_cast<double>(max_) - min_;
    return toInt32(min_ + static_cast<std::int64_t>(std::llround(fraction * range)));
}

void GSlider::paintEvent(QPaintEvent*) {
    const bool tall = upright();
    const SliderMetrics m = metrics(size(), tall);
    QPainter p(this);
    p.fillRect(rect(), qcolor(back_));
    p.setRenderHint(QPainter::Antialiasing);

    // The groove, filled with the bar: Min up to the value in the one colour, the rest in the other.
    // Its edges lie on whole pixels, so that its inside shows the colours exactly.
    const double grooveStart = std::floor(m.spanStart - m.groove / 2);
    const double grooveLength = std::ceil(m.spanEnd + m.groove / 2) - grooveStart;
    const double grooveAcross = std::floor((m.cross - m.groove) / 2);
    const QRectF grooveRect = turned(tall, grooveStart, grooveAcross, grooveLength, m.groove);
    const double middle = std::round(thumbCentre());
    const double radius = std::min(2.0, m.groove / 2);
    QPainterPath grooveShape;
    grooveShape.addRoundedRect(grooveRect, radius, radius);
    p.save();
    p.setClipPath(grooveShape);
    p.fillRect(turned(tall, grooveStart, grooveAcross, middle - grooveStart, m.groove), qcolor(bar_));
    p.fillRect(turned(tall, middle, grooveAcross, grooveStart + grooveLength - middle, m.groove), qcolor(barRight_));
    p.restore();
    // A thin dark rim reads as a groove on light and on dark backgrounds alike.
    p.setPen(QPen(QColor(0, 0, 0, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(grooveRect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    // The thumb: light with a dark outline and a grip line at the value, visible on the console's
    // dark blue as on a light grey.
    const double across = std::floor((m.cross - m.thumbAcross) / 2);
    const double thumbStart = middle - std::floor(m.thumb / 2);
    const QRectF thumbRect = turned(tall, thumbStart, across, m.thumb, m.thumbAcross).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient gradient(thumbRect.topLeft(), tall ? thumbRect.topRight() : thumbRect.bottomLeft());
    const bool enabled = isEnabled();
    gradient.setColorAt(0, enabled ? QColor(250, 250, 252) : QColor(200, 200, 200));
    gradient.setColorAt(1, enabled ? QColor(184, 186, 200) : QColor(150, 150, 150));
    p.setBrush(gradient);
    p.setPen(QPen(hasFocus() ? palette().color(QPalette::Highlight) : QColor(20, 20, 28), 1));
    p.drawRoundedRect(thumbRect, 2, 2);
    p.setPen(QPen(QColor(70, 70, 90), 1));
    const double notch = std::max(1.0, m.thumbAcross / 4);
    if (tall) {
        p.drawLine(QPointF(thumbRect.left() + notch, middle + 0.5), QPointF(thumbRect.right() - notch, middle + 0.5));
    } else {
        p.drawLine(QPointF(middle + 0.5, thumbRect.top() + notch), QPointF(middle + 0.5, thumbRect.bottom() - notch));
    }
}

void GSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press on the thumb takes it where it is gripped; a press beside it moves its centre there.
    const double along = upright() ? event->position().y() : event->position().x();
    const double offset = along - thumbCentre();
    const SliderMetrics m = metrics(size(), upright());
    grip_ = std::abs(offset) <= m.thumb / 2 ? offset : 0;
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
    return toInt32(std::clamp<std::int64_t>(static_cast<std::int64_t>(value_) + steps, min_, max_));
}

void GSlider::wheelEvent(QWheelEvent* event) {
    // As the arrow keys: a turn away from the user moves the thumb towards Min (up when upright).
    const QPoint delta = event->angleDelta();
    wheel_ += delta.y() != 0 ? delta.y() : delta.x();
    const int notches = wheel_ / QWheelEvent::DefaultDeltasPerStep;
    wheel_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0) setValue(stepped(-static_cast<std::int64_t>(notches) * QApplication::wheelScrollLines()));
    event->accept();
}

void GSlider::keyPressEvent(QKeyEvent* event) {
    // Left and Up move towards Min, Right and Down towards Max, whatever the slider's orientation.
    const std::int64_t page = std::max<std::int64_t>(1, std::llround((static_cast<double>(max_) - min_) / 10));
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: setValue(stepped(-1)); break;
    case Qt::Key_Right:
    case Qt::Key_Down: setValue(stepped(1)); break;
    case Qt::Key_PageUp: setValue(stepped(-page)); break;
    case Qt::Key_PageDown: setValue(stepped(page)); break;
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

void Rsz_7Seg::setDigitColor(std::uint32_t rgb) { setColor(*this, digit_, rgb); }

void Rsz_7Seg::setOffColor(std::uint32_t rgb) { setColor(*this, off_, rgb); }

void Rsz_7Seg::setBackColor(std::uint32_t rgb) { setColor(*this, back_, rgb); }

std::uint8_t Rsz_7Seg::segments(int digit) {
    // Bits a..g: a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle.
    static constexpr std::uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    return digit >= 0 && digit <= 9 ? kSegments[digit] : 0;
}

bool Rsz_7Seg::putProperty(int dispid, std::int64_t value) {
    switch (dispid) {
    case DISPID_Value: setValue(toInt32(value)); return true;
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
    p.fillRect(rect(), qcolor(back_));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // Two digit cells side by side with a margin around and between them; a wide display keeps
    // the digits' shape and centres them.
    const double margin = std::max(1.0, std::round(std::min(width(), height()) * 0.06));
    const double cellHeight = height() - 2 * margin;
    const double cellWidth = std::min((width() - 3 * margin) / 2, cellHeight * 0.6);
    if (cellHeight <= 0 || cellWidth <= 0) return;
    const double leftX = (width() - 2 * cellWidth - margin) / 2;
    const double thickness = std::max(1.5, std::min(cellWidth * 0.22, cellHeight * 0.12));

    const std::int64_t number = std::abs(static_cast<std::int64_t>(value_)) % 100;
    const int digits[2] = {static_cast<int>(number / 10), static_cast<int>(number % 10)};
    for (int place = 0; place < 2; ++place) {
        const QRectF cell(leftX + place * (cellWidth + margin), margin, cellWidth, cellHeight);
        const std::uint8_t lit = segments(digits[place]);
        const auto shapes = segmentShapes(cell, thickness);
        for (int s = 0; s < 7; ++s) {
            p.setBrush(qcolor((lit >> s) & 1 ? digit_ : off_));
            p.drawPolygon(shapes[s]);
        }
    }
}

} // namespace forms
