#pragma once

#include "platform/forms/installed.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace forms {

// The flags of the common file dialog that the program uses.
enum FileDialogFlag : int {
    OFN_OVERWRITEPROMPT = 0x2, // a save dialog asks before it names an existing file
    OFN_HIDEREADONLY = 0x4,
    OFN_PATHMUSTEXIST = 0x800,
    OFN_FILEMUSTEXIST = 0x1000, // an open dialog accepts existing files only
};

struct FileDialogRequest {
    bool save = false; // the save dialog; else the open dialog
    QWidget* owner = nullptr;
    QString title;
    QString fileName; // preset: a name or a full path
    // Pairs of description and patterns, each part ended by '|':
    // "MP3-Datei (*.MP3)|*.MP3| Alle Dateien (*.*) |*.*"; patterns are separated by ';'.
    QString filter;
    int flags = 0;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen file's full path, or std::nullopt when the user cancels.
    virtual std::optional<QString> chooseFile(const FileDialogRequest& request) = 0;
};

// Asks through the installed service; without one it answers std::nullopt.
std::optional<QString> FileDialog(const FileDialogRequest& request);

void setFileDialogService(FileDialogService* service);

// The filter as name filters of the toolkit: "MP3-Datei (*.MP3)", "Alle Dateien (*)". "*.*"
// means every file, also one without an extension.
QStringList nameFilters(const QString& filter);

} // namespace forms
