/*
 * Passes help requests to the viewer held by forms::Installed; true means only that a viewer was
 * asked.
 */
#include "platform/shell/help.h"

namespace shell {

bool showHelp(const QString& file, unsigned context) {
    HelpViewer* viewer = forms::Installed<HelpViewer>::get();
    if (!viewer) return false;
    viewer->showHelp(file, context);
    return true;
}

void setHelpViewer(HelpViewer* viewer) { forms::Installed<HelpViewer>::set(viewer); }

} // namespace shell
