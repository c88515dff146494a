#pragma once

#include "platform/shell/opendocument.h"
#include "tests/support/doubles/installedwhilealive.h"

#include <QList>
#include <QUrl>

namespace shell {

// Records what it is asked to open and answers `answer`. Installs itself while it lives.
class RecordingDocumentOpener final : public DocumentOpener, private forms::InstalledWhileAlive<DocumentOpener> {
public:
    RecordingDocumentOpener() : InstalledWhileAlive(this) {}
    bool open(const QUrl& url) override;

    QList<QUrl> opened;
    bool answer = true;
};

} // namespace shell
