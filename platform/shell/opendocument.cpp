#include "platform/shell/opendocument.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace shell {

QUrl documentUrl(const QString& pathOrAddress) {
    // A scheme has two letters at least, so that a drive letter is never taken for one.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(pathOrAddress).hasMatch()) return QUrl(pathOrAddress, QUrl::TolerantMode);
    return QUrl::fromLocalFile(QFileInfo(pathOrAddress).absoluteFilePath());
}

bool openDocument(const QString& pathOrAddress) {
    DocumentOpener* opener = forms::Installed<DocumentOpener>::get();
    if (!opener || pathOrAddress.isEmpty()) return false;
    return opener->open(documentUrl(pathOrAddress));
}

void setDocumentOpener(DocumentOpener* opener) { forms::Installed<DocumentOpener>::set(opener); }

} // namespace shell
