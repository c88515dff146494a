#pragma once

#include <QWidget>

// Shows the window in front of the others, with the focus. It is enabled on its own first: a
// window owned by a disabled window (a dialog of the disabled main window) would be disabled too.
inline void zeige_vorne(QWidget* fenster) {
    fenster->setEnabled(true);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}
