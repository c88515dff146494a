// The animations of the normal, pressed and mouse-over pictures: which one runs, and the frame
// step of each on its timer.
#include "buttonctl/control/vorloctrl.h"

#include "buttonctl/control/vorlofenster.h"

#include <QTimer>

namespace {

// A frame delay of 0 would step on every turn of the event loop; such files mean "as fast as
// sensible".
int periodOf(int ms) { return ms > 0 ? ms : 100; }

} // namespace

void CVorloCtrl::StartAnimationTimer(int slot, int ms) {
    if (m_window) m_window->AnimationTimer(slot).start(periodOf(ms));
}

void CVorloCtrl::StopAnimationTimer(int slot) {
    if (m_window) m_window->AnimationTimer(slot).stop();
}

void CVorloCtrl::StartNormalAnimation() {
    if (m_animState == 1 || !m_enabled || !userMode()) return;
    const CAnim& a = m_anims[SLOT_NORMAL];
    if (!a.IsLoaded() || a.FrameCount() == 0) {
        m_animState = 0;
        return;
    }
    StopAnimationTimer(SLOT_MOUSEOVER);
    StopAnimationTimer(SLOT_PRESSED);
    m_frameCounters[SLOT_NORMAL] = 0;
    StartAnimationTimer(SLOT_NORMAL, m_frameRateOverride != -1 ? m_frameRateOverride : a.FrameDelay());
    m_animState = 1;
}

void CVorloCtrl::StartPressedAnimation() { StartStateAnimation(SLOT_PRESSED, 3); }

void CVorloCtrl::StartMouseOverAnimation() { StartStateAnimation(SLOT_MOUSEOVER, 2); }

void CVorloCtrl::StartStateAnimation(int slot, int state) {
    if (!m_enabled || !userMode()) return;
    const CAnim& a = m_anims[static_cast<size_t>(slot)];
    if (!a.IsLoaded() || a.FrameCount() == 0) {
        // Without a mouse-over animation, a running normal animation goes on.
        if (slot == SLOT_PRESSED || m_animState != 1) m_animState = 0;
        return;
    }
    for (int other : {SLOT_NORMAL, SLOT_PRESSED, SLOT_MOUSEOVER})
        if (other != slot) StopAnimationTimer(other);
    m_frameCounters[static_cast<size_t>(slot)] = 0;
    StartAnimationTimer(slot, a.FrameDelay());
    m_animState = state;
}

void CVorloCtrl::StopAnimations() {
    for (int slot : {SLOT_NORMAL, SLOT_PRESSED, SLOT_MOUSEOVER}) StopAnimationTimer(slot);
    m_animState = 0;
}

void CVorloCtrl::OnAnimationTimer(int slot) {
    if (slot == SLOT_NORMAL && m_animPaused) return;
    const int frames = m_anims[static_cast<size_t>(slot)].FrameCount();
    if (frames == 0) return;
    int& n = m_frameCounters[static_cast<size_t>(slot)];
    const bool reverse = slot == SLOT_NORMAL && m_animReverse;
    if (!reverse && n >= frames) n = 0;
    if (reverse && n < 0) n = frames - 1;
    RedrawButton(false);
    n = reverse ? (n == 0 ? frames - 1 : n - 1) : (n + 1 >= frames ? 0 : n + 1);
}
