/*
 * Forwards file requests to the installed dialog service, and translates filter strings into the
 * toolkit's form.
 */
#include "platform/forms/filedialog.h"

#include "platform/forms/shutdown.h"

#include <QRegularExpression>

namespace forms {

std::optional<QString> FileDialog(const FileDialogRequest& request) {
    FileDialogService* service = Installed<FileDialogService>::get();
    if (!service) return std::nullopt;
    return askUnlessShuttingDown([&] { return service->chooseFile(request); });
}

void setFileDialogService(FileDialogService* service) { Installed<FileDialogService>::set(service); }

QStringList nameFilters(const QString& filter) {
    static const QRegularExpression patternsInDescription(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken in pairs, so a last part without a partner is dropped, such as the empty one
    // after a closing '|'.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString p = pattern.trimmed();
            if (!p.isEmpty()) patterns.append(p == QLatin1String("*.*") ? QStringLiteral("*") : p);
        }
        // A description without patterns gives no filter.
        if (patterns.isEmpty()) continue;
        // The toolkit reads the patterns from the parentheses at the end of the description.
        QString description = parts[i].trimmed();
        // Without this the old patterns would stay in the text: "Alle Dateien (*.*)" with "*.*"
        // would become "Alle Dateien (*.*) (*)" instead of "Alle Dateien (*)".
        description.remove(patternsInDescription);
        filters.append(description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return filters;
}

} // namespace forms
