#pragma once

#include "platform/forms/installed.h"

#include <QString>

namespace shell {

// The help of a program: its help file, opened at the page of a context number.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void showHelp(const QString& file, unsigned context) = 0;
};

// Asks the installed viewer; false without one.
bool showHelp(const QString& file, unsigned context);

void setHelpViewer(HelpViewer* viewer);

} // namespace shell
