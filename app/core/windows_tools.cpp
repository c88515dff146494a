#include "app/core/windows_tools.h"

#include <QWidget>

namespace Windows_Tools {

void immer_im_Vordergrund(QWidget* fenster, bool an) {
    if (!fenster || fenster->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == an) return;
    // Changing the flags of a shown window hides it.
    const bool sichtbar = fenster->isVisible();
    fenster->setWindowFlag(Qt::WindowStaysOnTopHint, an);
    if (sichtbar) fenster->show();
}

} // namespace Windows_Tools
