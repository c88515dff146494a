#include "buttonctl/control/vorlofenster.h"

#include "buttonctl/control/vorloctrl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

std::int16_t shiftOf(Qt::KeyboardModifiers m) {
    std::int16_t s = 0;
    if (m & Qt::ShiftModifier) s |= vorlo::SHIFT_MASK;
    if (m & Qt::ControlModifier) s |= vorlo::CTRL_MASK;
    if (m & Qt::AltModifier) s |= vorlo::ALT_MASK;
    return s;
}

std::int16_t buttonOf(Qt::MouseButtons b) {
    std::int16_t s = 0;
    if (b & Qt::LeftButton) s |= vorlo::LEFT_BUTTON;
    if (b & Qt::RightButton) s |= vorlo::RIGHT_BUTTON;
    if (b & Qt::MiddleButton) s |= vorlo::MIDDLE_BUTTON;
    return s;
}

// The control windows of the library by their handles.
com::HandleTable<VorloFenster>& windows() {
    static com::HandleTable<VorloFenster> table;
    return table;
}

} // namespace

VorloFenster::~VorloFenster() { windows().remove(m_handle); }

VorloFenster* VorloFenster::FromHandle(com::Handle handle) { return windows().find(handle); }

VorloFenster::VorloFenster(CVorloCtrl& ctrl, QWidget* parent)
    : QWidget(parent), m_ctrl(ctrl), m_handle(windows().add(this)) {
    // The face covers the whole window; what lies outside the shape is painted by the control.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    for (int slot = 0; slot < 3; ++slot) {
        m_timers[static_cast<size_t>(slot)] = new QTimer(this);
        connect(m_timers[static_cast<size_t>(slot)], &QTimer::timeout, this,
                [this, slot] { m_ctrl.OnAnimationTimer(slot); });
    }
}

void VorloFenster::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The face covers the whole window; where none is drawn, the container shows.
    if (!m_ctrl.DrawButton(painter, m_ctrl.DrawFlags())) {
        const COLORREF back = m_ctrl.GetContainerBackColor();
        painter.fillRect(rect(), QColor(GetRValue(back), GetGValue(back), GetBValue(back)));
    }
}

void VorloFenster::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        m_ctrl.OnLButtonDown(p.x(), p.y(), shiftOf(event->modifiers()));
    else
        m_ctrl.OnOtherButton(true, buttonOf(event->button()), shiftOf(event->modifiers()), p.x(), p.y());
}

void VorloFenster::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    m_ctrl.OnMouseMove(p.x(), p.y(), buttonOf(event->buttons()), shiftOf(event->modifiers()));
}

void VorloFenster::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        m_ctrl.OnLButtonUp(p.x(), p.y(), shiftOf(event->modifiers()));
    else
        m_ctrl.OnOtherButton(false, buttonOf(event->button()), shiftOf(event->modifiers()), p.x(), p.y());
}

void VorloFenster::focusInEvent(QFocusEvent*) { m_ctrl.OnFocusChanged(true); }

void VorloFenster::focusOutEvent(QFocusEvent*) { m_ctrl.OnFocusChanged(false); }

void VorloFenster::resizeEvent(QResizeEvent* event) { m_ctrl.OnSize(event->size().width(), event->size().height()); }
