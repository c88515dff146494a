#pragma once

#include "platform/forms/installed.h"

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

} // namespace shell
