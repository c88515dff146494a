#pragma once

#include "platform/forms/installed.h"

#include <QList>
#include <QString>
#include <QUrl>

namespace shell {

// Opens a document or an address with the program the desktop has for it.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // True when the desktop took it.
    virtual bool open(const QUrl& url) = 0;
};

// A path (absolute, or relative to the working folder) or an address with its scheme
// ("https://…", "mailto:…", "file:…"). False without an installed opener.
bool openDocument(const QString& pathOrAddress);

// The address that openDocument hands on.
QUrl documentUrl(const QString& pathOrAddress);

void setDocumentOpener(DocumentOpener* opener);

// Records what it is asked to open and answers `answer`. Installs itself while it lives.
class RecordingDocumentOpener final : public DocumentOpener, private forms::InstalledWhileAlive<DocumentOpener> {
public:
    RecordingDocumentOpener() : InstalledWhileAlive(this) {}
    bool open(const QUrl& url) override;

    QList<QUrl> opened;
    bool answer = true;
};

} // namespace shell
