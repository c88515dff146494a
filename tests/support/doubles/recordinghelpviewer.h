/*
 * Keeps the file and context of each help request in call order and displays nothing, so a test
 * reads shown afterwards; the private base swaps the service in and out.
 */
#pragma once

#include "platform/shell/help.h"
#include "tests/support/doubles/installedwhilealive.h"

#include <QList>
#include <QString>

namespace shell {

// Records every request. Installs itself while it lives.
class RecordingHelpViewer final : public HelpViewer, private forms::InstalledWhileAlive<HelpViewer> {
public:
    struct Shown {
        QString file;
        unsigned context;
    };

    RecordingHelpViewer() : InstalledWhileAlive(this) {}
    void showHelp(const QString& file, unsigned context) override { shown.append({file, context}); }

    QList<Shown> shown;
};

} // namespace shell
