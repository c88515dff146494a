// The left button: press, moves while held, release, and the click that follows it; the stock
// mouse events of the other buttons.
#include "buttonctl/control/vorloctrl.h"

namespace {

com::Args mouseArgs(std::int16_t button, std::int16_t shift, int x, int y) {
    return {button, shift, std::int32_t(x), std::int32_t(y)};
}

} // namespace

void CVorloCtrl::OnOtherButton(bool down, std::int16_t button, std::int16_t shift, int x, int y) {
    fireEvent(down ? vorlo::EVENT_MOUSEDOWN : vorlo::EVENT_MOUSEUP, mouseArgs(button, shift, x, y));
}

void CVorloCtrl::OnLButtonDown(int x, int y, std::int16_t shift) {
    fireEvent(vorlo::EVENT_MOUSEDOWN, mouseArgs(vorlo::LEFT_BUTTON, shift, x, y));
    m_mouseDown = true;
    m_pointerInside = true;
    m_clickArmed = true;
    // (The down sound joins with the button sounds.)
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
        // (Unchecking the other radio buttons of the group joins with the radio groups.)
        if (inside) m_checked = true;
        m_mouseDown = m_checked;
        break;
    default:
        // The picture and label styles keep the held flag as the press set it: a pressed
        // animation keeps running, and moves are not reported while it stays set.
        break;
    }
    // A release outside the shape swallows the click that follows. (The up sound joins with
    // the button sounds.)
    if (!inside) m_clickArmed = false;
    if (!(m_mouseDown && m_animState == 3)) {
        StopAnimationTimer(SLOT_PRESSED);
        StartMouseOverAnimation();
    }
    Repaint();
    fireEvent(vorlo::EVENT_MOUSEUP, mouseArgs(vorlo::LEFT_BUTTON, shift, x, y));
    if (m_clientRect.contains(x, y)) OnClick();
}

void CVorloCtrl::OnClick() {
    if (!userMode()) return;
    if (!m_clickArmed) {
        m_clickArmed = true;
        return;
    }
    // (Opening `Hyperlink` joins with the rest of the click handling.)
    fireEvent(vorlo::EVENT_CLICK);
}
