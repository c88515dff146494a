// The input of the control's window: the left button (press, moves while held, release, double
// click) and the click that follows it, the other buttons' stock events, the hover with its poll,
// the keys and the caption's Alt key, the check state of radio groups, and the focus requests.
#include "buttonctl/control/vorloctrl.h"

#include "buttonctl/control/vorlofenster.h"
#include "buttonctl/control/vorlomodule.h"

#include <QMetaObject>
#include <QTimer>

namespace {

constexpr std::int16_t VK_RETURN = 0x0D;
constexpr std::int16_t VK_SPACE = 0x20;

// How often the hover asks where the pointer is, for the leave notice that does not come.
constexpr int kHoverPollMs = 50;

com::Args mouseArgs(std::int16_t button, std::int16_t shift, int x, int y) {
    return {button, shift, std::int32_t(x), std::int32_t(y)};
}

bool isCheckBox(int style) { return style == 1 || style == 5; }
bool isRadio(int style) { return style == 2 || style == 6; }

// A mail address without a scheme gets one; everything else opens as it is.
QString hyperlinkTarget(const QString& link) {
    if (link.contains(u':') || !link.contains(u'@')) return link;
    return QStringLiteral("mailto:") + link;
}

} // namespace

void CVorloCtrl::Post(std::function<void()> call) {
    if (m_window) QMetaObject::invokeMethod(m_window.data(), std::move(call), Qt::QueuedConnection);
}

// --- the mouse ---

void CVorloCtrl::OnOtherButton(bool down, std::int16_t button, std::int16_t shift, int x, int y) {
    fireEvent(down ? vorlo::EVENT_MOUSEDOWN : vorlo::EVENT_MOUSEUP, mouseArgs(button, shift, x, y));
}

void CVorloCtrl::OnLButtonDown(int x, int y, std::int16_t shift) {
    fireEvent(vorlo::EVENT_MOUSEDOWN, mouseArgs(vorlo::LEFT_BUTTON, shift, x, y));
    m_mouseDown = true;
    m_pointerInside = true;
    m_clickArmed = true;
    Post([this] { OnSetState(true); });
    Repaint();
    if (m_anims[SLOT_PRESSED].IsLoaded()) {
        StartPressedAnimation();
    } else if (m_pictures[SLOT_PRESSED].IsValid()) {
        StopAnimationTimer(SLOT_NORMAL);
        m_animState = 0;
    }
}

void CVorloCtrl::OnMouseMove(int x, int y, std::int16_t button, std::int16_t shift) {
    if (m_mouseCapture || !m_mouseDown) {
        fireEvent(vorlo::EVENT_MOUSEMOVE, mouseArgs(button, shift, x, y));
        return;
    }
    const bool inside = m_renderer.HitTest(x, y);
    if (inside != m_pointerInside || !inside) {
        m_pointerInside = inside;
        Repaint();
    }
}

void CVorloCtrl::OnLButtonUp(int x, int y, std::int16_t shift) {
    // Where the button goes up counts, also when no move reported the way there.
    if (m_mouseDown) m_pointerInside = m_renderer.HitTest(x, y);
    const bool inside = m_pointerInside;
    switch (m_style) {
    case 0:
    case 3: m_mouseDown = false; break;
    case 1:
    case 5:
        if (inside) m_checked = !m_checked;
        m_mouseDown = m_checked;
        break;
    case 2:
    case 6:
        if (inside) m_checked = true;
        m_mouseDown = m_checked;
        PostSetCheck(m_checked);
        break;
    default:
        // The picture and label styles keep the held flag as the press set it: a pressed
        // animation keeps running, and moves are not reported while it stays set.
        break;
    }
    // The pushed state is released wherever the button goes up, so that the next press of any
    // button plays its down sound again; a release outside the shape swallows the click.
    Post([this] { OnSetState(false); });
    if (!inside) m_clickArmed = false;
    if (!(m_mouseDown && m_animState == 3)) {
        StopAnimationTimer(SLOT_PRESSED);
        StartMouseOverAnimation();
    }
    Repaint();
    fireEvent(vorlo::EVENT_MOUSEUP, mouseArgs(vorlo::LEFT_BUTTON, shift, x, y));
    if (m_clientRect.contains(x, y)) OnClick();
}

void CVorloCtrl::OnLButtonDblClk(int x, int y, std::int16_t shift) {
    // The window sees no second press of a double click, only this; the press follows the event
    // at once, so that the release that comes next finds the button held.
    fireEvent(vorlo::EVENT_DBLCLICK);
    OnLButtonDown(x, y, shift);
}

void CVorloCtrl::OnClick() {
    if (!userMode()) return;
    if (!m_clickArmed) {
        m_clickArmed = true;
        return;
    }
    if (!m_hyperlink.isEmpty())
        CVorloModule::OpenDocument(m_window ? m_window->parentWidget() : nullptr, hyperlinkTarget(m_hyperlink));
    fireEvent(vorlo::EVENT_CLICK);
}

void CVorloCtrl::OnEnable(bool enabled) {
    if (enabled)
        StartNormalAnimation();
    else
        StopAnimations();
}

// --- the hover ---

void CVorloCtrl::StartHoverTimer() {
    if (m_window) m_window->HoverTimer().start(kHoverPollMs);
}

void CVorloCtrl::StopHoverTimer() {
    if (m_window) m_window->HoverTimer().stop();
}

void CVorloCtrl::OnSetCursor() {
    if (!userMode() || m_hover) return;
    m_hover = true;
    fireEvent(vorlo::EVENT_MOUSEIN);
    StopHoverTimer();
    if (!(m_mouseDown && m_animState == 3)) StartMouseOverAnimation();
    StartHoverTimer();
    RedrawButton(false);
    PlayButtonSound(4);
}

void CVorloCtrl::OnMouseLeave() {
    if (m_hover) EndHover();
}

void CVorloCtrl::OnHoverPoll(int x, int y) {
    if (m_hover && !m_renderer.HitTest(x, y)) EndHover();
}

void CVorloCtrl::EndHover() {
    m_hover = false;
    StopHoverTimer();
    fireEvent(vorlo::EVENT_MOUSEOUT);
    if (m_animState == 2) {
        StopAnimationTimer(SLOT_MOUSEOVER);
        m_animState = 0;
    }
    if (!(m_mouseDown && m_animState == 3)) {
        StopAnimationTimer(SLOT_PRESSED);
        StartNormalAnimation();
    }
    RedrawButton(false);
    PlayButtonSound(5);
}

// --- keys ---

void CVorloCtrl::OnKeyDown(std::int16_t key, std::int16_t shift) {
    // A release outside the window disarmed the click for a click that never came; a key is a new
    // start, as a press is.
    m_clickArmed = true;
    if (key == VK_RETURN) Post([this] { DoClick(); });
    if (key == VK_SPACE) {
        if (isCheckBox(m_style))
            PostSetCheck(!m_checked);
        else if (isRadio(m_style))
            PostSetCheck(true);
    }
    fireEvent(vorlo::EVENT_KEYDOWN, {key, shift});
}

void CVorloCtrl::OnKeyUp(std::int16_t key, std::int16_t shift) {
    if (key == VK_SPACE && !m_ignoreSpaceBar) Post([this] { DoClick(); });
    fireEvent(vorlo::EVENT_KEYUP, {key, shift});
}

void CVorloCtrl::OnMnemonic() {
    m_clickArmed = true;
    DoClick();
}

QChar CVorloCtrl::AcceleratorKey() const {
    if (!m_acceleratorEnabled) return {};
    const QString caption = GetCaption();
    const qsizetype amp = caption.indexOf(u'&');
    return amp >= 0 && amp + 1 < caption.size() ? caption.at(amp + 1) : QChar();
}

void CVorloCtrl::BuildAccelerator() {
    if (m_window) m_window->SetAccelerator(AcceleratorKey());
}

void CVorloCtrl::EnableAcceleratorForVB() {
    m_acceleratorEnabled = true;
    OnCaptionChanged();
}

void CVorloCtrl::OnCaptionChanged() {
    if (!m_acceleratorEnabled) return;
    BuildAccelerator();
    if (userMode())
        if (com::ContainerSite* site = clientSite()) site->onControlInfoChanged();
}

// --- radio groups ---

void CVorloCtrl::PostSetCheck(bool checked) {
    Post([this, checked] { OnSetCheck(checked); });
}

void CVorloCtrl::OnSetCheck(bool checked) {
    if (isRadio(m_style) && checked && m_window) {
        for (VorloFenster* other : m_window->GroupMembers()) {
            CVorloCtrl* ctrl = &other->Control();
            ctrl->Post([ctrl] { ctrl->OnGroupUncheck(); });
        }
    }
    // The held flag follows, as for `Value`: a check box unchecked by its key draws released.
    if (isCheckBox(m_style) || isRadio(m_style)) m_checked = m_mouseDown = checked;
    if (checked) {
        StartPressedAnimation();
    } else {
        StopAnimationTimer(SLOT_PRESSED);
        StartMouseOverAnimation();
    }
    RedrawButton(false);
}

void CVorloCtrl::OnGroupUncheck() {
    if (!isRadio(m_style) || !m_checked) return;
    m_checked = m_mouseDown = false;
    StopAnimationTimer(SLOT_PRESSED);
    if (m_hover)
        StartMouseOverAnimation();
    else
        StartNormalAnimation();
    RedrawButton(false);
}

// --- focus ---

void CVorloCtrl::OnFocusRequest(com::Handle window) {
    if (VorloFenster* target = VorloFenster::FromHandle(window)) target->setFocus(Qt::OtherFocusReason);
}
