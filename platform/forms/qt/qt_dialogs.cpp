#include "platform/forms/qt/qt_dialogs.h"

#include "platform/forms/shutdown.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace forms {
namespace {

QString buttonText(int answer) {
    switch (answer) {
    case vbOK: return QStringLiteral("OK");
    case vbCancel: return QStringLiteral("Abbrechen");
    case vbAbort: return QStringLiteral("Abbrechen");
    case vbRetry: return QStringLiteral("&Wiederholen");
    case vbIgnore: return QStringLiteral("&Ignorieren");
    case vbYes: return QStringLiteral("&Ja");
    case vbNo: return QStringLiteral("&Nein");
    }
    return {};
}

QMessageBox::Icon iconFor(int icon) {
    switch (icon) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

QString captionOr(const QString& caption) { return caption.isEmpty() ? QCoreApplication::applicationName() : caption; }

QWidget* ownerOr(QWidget* owner) { return owner ? owner : QApplication::activeWindow(); }

// Every dialog runs modally through here, so that the end of the session closes it.
int execModal(QDialog& dialog) {
    const ShutdownGuard ende([&dialog] { dialog.reject(); });
    return dialog.exec();
}

// The toolkit's own file dialog: the same on every desktop, and German by the installed
// translation.
std::optional<QString> firstChosen(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (execModal(dialog) != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
    return files.first();
}

} // namespace

QString displayText(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

int QtMessageBoxes::show(const QString& text, int style, const QString& caption) {
    QMessageBox box(iconFor(iconOf(style)), captionOr(caption), displayText(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MsgBox"));
    const QList<int> answers = answersOf(buttonsOf(style));
    const int defaultAnswer = defaultAnswerOf(style);
    QList<QPair<QAbstractButton*, int>> buttons;
    for (const int answer : answers) {
        QPushButton* button =
            box.addButton(buttonText(answer),
                          answer == vbCancel || answer == vbAbort ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        buttons.append({button, answer});
        if (answer == defaultAnswer) box.setDefaultButton(button);
        // Escape answers Cancel where there is one; a lone OK button closes the box too.
        if (answer == vbCancel || answers.size() == 1) box.setEscapeButton(button);
    }
    execModal(box);
    for (const auto& [button, answer] : buttons)
        if (box.clickedButton() == button) return answer;
    return answers.contains(vbCancel) ? vbCancel : defaultAnswer;
}

QString QtInputBoxes::ask(const QString& prompt, const QString& title, const QString& preset) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(captionOr(title));
    dialog.setLabelText(displayText(prompt));
    dialog.setTextValue(preset);
    return execModal(dialog) == QDialog::Accepted ? dialog.textValue() : QString();
}

std::optional<QString> QtFolderDialogs::chooseFolder(QWidget* owner, const QString& title) {
    QFileDialog dialog(ownerOr(owner), title);
    dialog.setObjectName(QStringLiteral("FolderDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return firstChosen(dialog);
}

std::optional<QString> QtFileDialogs::chooseFile(const FileDialogRequest& request) {
    QString title = request.title;
    if (title.isEmpty()) title = request.save ? QStringLiteral("Speichern unter") : QStringLiteral("Öffnen");
    QFileDialog dialog(ownerOr(request.owner), title);
    dialog.setObjectName(QStringLiteral("FileDialog"));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(!request.save && (request.flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                                            : QFileDialog::AnyFile);
    if (request.save && !(request.flags & OFN_OVERWRITEPROMPT)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.fileName.isEmpty()) {
        const QFileInfo preset(request.fileName);
        if (request.fileName.contains(QLatin1Char('/'))) dialog.setDirectory(preset.absolutePath());
        dialog.selectFile(preset.fileName());
    }
    return firstChosen(dialog);
}

std::optional<std::int32_t> QtColorDialogs::chooseColor(QWidget* owner, std::int32_t initial) {
    QColorDialog dialog(colorOf(initial), ownerOr(owner));
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    if (execModal(dialog) != QDialog::Accepted) return std::nullopt;
    return colorValue(dialog.selectedColor());
}

QColor colorOf(std::int32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

std::int32_t colorValue(const QColor& color) {
    const QColor rgb = color.toRgb();
    return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}

} // namespace forms
