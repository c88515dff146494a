#pragma once

#include "platform/com/handles.h"

#include <QWidget>

#include <array>

class CVorloCtrl;
class QTimer;

// The window of a button control inside its container's window: paints the face and hands the
// mouse, focus and size to the control; its three timers step the animations of the normal,
// pressed and mouse-over pictures.
class VorloFenster : public QWidget {
    Q_OBJECT
public:
    VorloFenster(CVorloCtrl& ctrl, QWidget* parent);
    ~VorloFenster() override;

    // The window's handle, for callers that ask for it by number; valid while the window lives.
    com::Handle Handle() const { return m_handle; }
    // The control window of a handle, or null for a handle that names none (any more).
    static VorloFenster* FromHandle(com::Handle handle);

    // The timer of an animation slot (0 normal, 1 pressed, 2 mouse over).
    QTimer& AnimationTimer(int slot) { return *m_timers[static_cast<size_t>(slot)]; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CVorloCtrl& m_ctrl;
    std::array<QTimer*, 3> m_timers{};
    com::Handle m_handle;
};
