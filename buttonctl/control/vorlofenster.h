#pragma once

#include "platform/com/handles.h"

#include <QWidget>

#include <array>
#include <vector>

class CVorloCtrl;
class QShortcut;
class QTimer;

// The window of a button control inside its container's window: paints the face and hands the
// mouse, the keys, the hover, focus, enabling and size to the control; its three animation timers
// step the pictures of the normal, pressed and mouse-over states, the hover timer asks where the
// pointer went.
class VorloFenster : public QWidget {
    Q_OBJECT
public:
    VorloFenster(CVorloCtrl& ctrl, QWidget* parent);
    ~VorloFenster() override;

    CVorloCtrl& Control() const { return m_ctrl; }
    // The window's handle, for callers that ask for it by number; valid while the window lives.
    com::Handle Handle() const { return m_handle; }
    // The control window of a handle, or null for a handle that names none (any more).
    static VorloFenster* FromHandle(com::Handle handle);

    // The timer of an animation slot (0 normal, 1 pressed, 2 mouse over).
    QTimer& AnimationTimer(int slot) { return *m_timers[static_cast<size_t>(slot)]; }
    QTimer& HoverTimer() { return *m_hoverTimer; }

    // A window whose control has the group flag (OptionGroupDelimiter) starts a group of radio
    // buttons among its siblings.
    bool GroupStart() const;
    // The other control windows of this window's group: its siblings from the nearest one before
    // it (or itself) that starts a group up to the next one that does, round the parent's children.
    // Without any group start all siblings are one group.
    std::vector<VorloFenster*> GroupMembers() const;

    // Alt with the key (both cases of a letter) clicks the control; a null key removes it.
    void SetAccelerator(QChar key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CVorloCtrl& m_ctrl;
    std::array<QTimer*, 3> m_timers{};
    QTimer* m_hoverTimer = nullptr;
    std::vector<QShortcut*> m_accelerators;
    com::Handle m_handle;
};
