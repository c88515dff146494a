#pragma once

#include "platform/forms/colordialog.h"
#include "platform/forms/filedialog.h"
#include "platform/forms/folderdialog.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/msgbox.h"

#include <QColor>

namespace forms {

// Message boxes on QMessageBox, with German button texts.
class QtMessageBoxes final : public MessageBoxService {
public:
    int show(const QString& text, int style, const QString& caption) override;
};

// Input boxes on QInputDialog.
class QtInputBoxes final : public InputBoxService {
public:
    QString ask(const QString& prompt, const QString& title, const QString& preset) override;
};

// Folder choice on QFileDialog.
class QtFolderDialogs final : public FolderDialogService {
public:
    std::optional<QString> chooseFolder(QWidget* owner, const QString& title) override;
};

// Open and save dialogs on QFileDialog; the filter's patterns match regardless of case.
class QtFileDialogs final : public FileDialogService {
public:
    std::optional<QString> chooseFile(const FileDialogRequest& request) override;
};

// The standard colour chooser, preset to the current colour.
class QtColorDialogs final : public ColorDialogService {
public:
    std::optional<std::int32_t> chooseColor(QWidget* owner, std::int32_t initial) override;
};

// Between the program's colour values (0x00BBGGRR) and the toolkit's colours. Only the three
// colour bytes count.
QColor colorOf(std::int32_t value);
std::int32_t colorValue(const QColor& color);

// Turns the CR-separated lines of a message text into line feeds for display.
QString displayText(const QString& text);

} // namespace forms
