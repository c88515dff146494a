/*
 * Turns the Qt events of a button's window into calls on its control, which keeps the state and
 * does the drawing. Mouse and key events are first translated into the mask bits and virtual key
 * codes that the control takes; timer ticks and accelerator keys reach it through connected
 * lambdas. Each window enters itself in a shared handle table when built and leaves it when
 * destroyed. The window also works out which sibling buttons share its option group, from the
 * order of the parent's children.
 */
#include "buttonctl/control/vorlofenster.h"

#include "buttonctl/control/vorloctrl.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

#include <optional>

namespace {

std::int16_t shiftOf(Qt::KeyboardModifiers m) {
    std::int16_t s = 0;
    if (m & Qt::ShiftModifier) s |= vorlo::SHIFT_MASK;
    if (m & Qt::ControlModifier) s |= vorlo::CTRL_MASK;
    if (m & Qt::AltModifier) s |= vorlo::ALT_MASK;
    return s;
}

// Takes one button or a set of them; a button without a mask, such as a side button, gives 0.
std::int16_t buttonOf(Qt::MouseButtons b) {
    std::int16_t s = 0;
    if (b & Qt::LeftButton) s |= vorlo::LEFT_BUTTON;
    if (b & Qt::RightButton) s |= vorlo::RIGHT_BUTTON;
    if (b & Qt::MiddleButton) s |= vorlo::MIDDLE_BUTTON;
    return s;
}

// The virtual key code of a key, as KeyDown and KeyUp report it; 0 for keys without one.
std::int16_t virtualKeyOf(int key) {
    // Qt numbers these keys by their upper-case ASCII codes, which are the virtual key codes too:
    // A is 0x41 with or without Shift.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Space)
        return static_cast<std::int16_t>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<std::int16_t>(0x70 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return 0x08;
    // Qt reports Shift+Tab as a key of its own, Backtab; both are the one Tab key here.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt: return 0x12;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    default: return 0;
    }
}

// The control windows of the library by their handles.
com::HandleTable<VorloFenster>& windows() {
    // Built on first use, so it exists before the first window adds itself.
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
    // Moves over the window reach the control also without a button held: they are MouseMove
    // events of the container, and they start the hover again after its poll ended it.
    setMouseTracking(true);
    // The timers are only created and connected here, not started; as children they go with the
    // window.
    for (int slot = 0; slot < 3; ++slot) {
        m_timers[static_cast<size_t>(slot)] = new QTimer(this);
        connect(m_timers[static_cast<size_t>(slot)], &QTimer::timeout, this,
                [this, slot] { m_ctrl.OnAnimationTimer(slot); });
    }
    m_hoverTimer = new QTimer(this);
    connect(m_hoverTimer, &QTimer::timeout, this, [this] {
        // Asked from the system because no move events arrive once the pointer is outside; the
        // point may then be negative or beyond the window's size.
        const QPoint p = mapFromGlobal(QCursor::pos());
        m_ctrl.OnHoverPoll(p.x(), p.y());
    });
    SetAccelerator(ctrl.AcceleratorKey());
}

bool VorloFenster::GroupStart() const { return m_ctrl.GetOptionGroupDelimiter(); }

// The other buttons of this one's group, from the group's start onwards. With siblings A, B, C, D
// where A and C start groups, D searches back to C, then collects until A ends the walk: the
// result is C alone.
std::vector<VorloFenster*> VorloFenster::GroupMembers() const {
    std::vector<VorloFenster*> members;
    QWidget* parent = parentWidget();
    if (!parent) return members;
    std::vector<QWidget*> siblings;
    // Timers and other children that are no widgets are left out; widgets of other kinds stay, but
    // neither start a group nor join the result.
    for (QObject* child : parent->children())
        if (child->isWidgetType()) siblings.push_back(static_cast<QWidget*>(child));
    const auto n = static_cast<int>(siblings.size());
    int self = 0;
    while (self < n && siblings[static_cast<size_t>(self)] != this) ++self;
    // Past this point n is at least 1, which the modulo below relies on.
    if (self == n) return members;
    // Wraps negative indexes as well, since % keeps the sign: with n = 3, i = -2 gives -2, then 1.
    auto at = [&](int i) { return siblings[static_cast<size_t>((i % n + n) % n)]; };
    auto startsGroup = [&](int i) {
        const auto* w = qobject_cast<const VorloFenster*>(at(i));
        return w && w->GroupStart();
    };
    // The group starts at the nearest window with the group flag at or before this one, counted
    // round the end of the parent's list.
    std::optional<int> start;
    for (int k = 0; k < n && !start; ++k)
        if (startsGroup(self - k)) start = self - k;
    // No window starts a group: the parent's children are one.
    const int first = start.value_or(self);
    for (int i = first; i < first + n; ++i) {
        // The first window's own flag must not end the group it starts.
        if (i != first && start && startsGroup(i)) break;
        auto* w = qobject_cast<VorloFenster*>(at(i));
        if (w && w != this) members.push_back(w);
    }
    return members;
}

// Replaces the earlier shortcuts; a null or blank key leaves none.
void VorloFenster::SetAccelerator(QChar key) {
    for (QShortcut* s : m_accelerators) delete s;
    m_accelerators.clear();
    if (key.isNull() || key.isSpace()) return;
    const QChar upper = key.toUpper();
    std::vector<QKeySequence> keys{QKeySequence(Qt::ALT | Qt::Key(upper.unicode()))};
    // Shift makes a different key sequence, so a letter needs both: "s" gives Alt+S and
    // Alt+Shift+S, "5" only Alt+5.
    if (upper.isLetter()) keys.emplace_back(Qt::ALT | Qt::SHIFT | Qt::Key(upper.unicode()));
    for (const QKeySequence& sequence : keys) {
        // Works while the top-level window is active, without this button having the focus.
        auto* s = new QShortcut(
            sequence, this, [this] { m_ctrl.OnMnemonic(); }, Qt::WindowShortcut);
        m_accelerators.push_back(s);
    }
}

void VorloFenster::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The face covers the whole window; where none is drawn, the container shows.
    if (!m_ctrl.DrawButton(painter, m_ctrl.DrawFlags())) {
        // Qt erases nothing beforehand for an opaque window, so this fill must cover it all.
        const COLORREF back = m_ctrl.GetContainerBackColor();
        painter.fillRect(rect(), QColor(GetRValue(back), GetGValue(back), GetBValue(back)));
    }
}

// The argument order differs between the control's handlers: the point comes first for the left
// button, last for the others.
void VorloFenster::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        m_ctrl.OnLButtonDown(p.x(), p.y(), shiftOf(event->modifiers()));
    else
        m_ctrl.OnOtherButton(true, buttonOf(event->button()), shiftOf(event->modifiers()), p.x(), p.y());
}

void VorloFenster::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    m_ctrl.OnSetCursor();
    // A move has no button of its own, so the set of those held is passed, 0 when none is.
    m_ctrl.OnMouseMove(p.x(), p.y(), buttonOf(event->buttons()), shiftOf(event->modifiers()));
}

void VorloFenster::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        m_ctrl.OnLButtonUp(p.x(), p.y(), shiftOf(event->modifiers()));
    else
        m_ctrl.OnOtherButton(false, buttonOf(event->button()), shiftOf(event->modifiers()), p.x(), p.y());
}

// Qt sends this in place of the second press, so for the other buttons it counts as a press;
// otherwise their next release would have none before it.
void VorloFenster::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        m_ctrl.OnLButtonDblClk(p.x(), p.y(), shiftOf(event->modifiers()));
    else
        m_ctrl.OnOtherButton(true, buttonOf(event->button()), shiftOf(event->modifiers()), p.x(), p.y());
}

void VorloFenster::keyPressEvent(QKeyEvent* event) {
    m_ctrl.OnKeyDown(virtualKeyOf(event->key()), shiftOf(event->modifiers()));
    // The container sees the key too, as its dialog keys need.
    QWidget::keyPressEvent(event);
}

void VorloFenster::keyReleaseEvent(QKeyEvent* event) {
    // A held key repeats its press, never its release.
    if (!event->isAutoRepeat()) m_ctrl.OnKeyUp(virtualKeyOf(event->key()), shiftOf(event->modifiers()));
    QWidget::keyReleaseEvent(event);
}

void VorloFenster::enterEvent(QEnterEvent*) { m_ctrl.OnSetCursor(); }

void VorloFenster::leaveEvent(QEvent*) { m_ctrl.OnMouseLeave(); }

// Also arrives when a parent is enabled or disabled, hence the effective state is passed on.
// PutEnabled gets here from within its setEnabled call, with m_enabled already stored.
void VorloFenster::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) m_ctrl.OnEnable(isEnabled());
    QWidget::changeEvent(event);
}

// The base handler, which would request a repaint, is not called; redrawing on a focus change is
// left to the control.
void VorloFenster::focusInEvent(QFocusEvent*) { m_ctrl.OnFocusChanged(true); }

void VorloFenster::focusOutEvent(QFocusEvent*) { m_ctrl.OnFocusChanged(false); }

void VorloFenster::resizeEvent(QResizeEvent* event) { m_ctrl.OnSize(event->size().width(), event->size().height()); }
