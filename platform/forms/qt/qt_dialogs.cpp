/*
 * Asks the user through Qt dialogs for an answer code, a text, a folder, a file or a colour. Each
 * public method builds its dialog on the stack, sets it up and runs it through execModal(), whose
 * guard lets beginShutdown() reject it; the text, path and colour methods then return the same
 * empty result as for a cancel. Folder and file choice share SingleNameFileDialog: its accept()
 * decides whether a typed name may close the dialog, and run() hands out the path.
 */
#include "platform/forms/qt/qt_dialogs.h"

#include "platform/forms/shutdown.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace forms {
namespace {

// Cancel and Abort share one text, so a pressed button cannot be told by its label; show() keeps
// each button beside its answer code instead. An unlisted code gives an empty text.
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
    // The guard is destroyed before the caller's dialog, so its reference never dangles. reject()
    // makes exec() return, and callers need only their cancel path.
    const ShutdownGuard guard([&dialog] { dialog.reject(); });
    return dialog.exec();
}

// The toolkit's own file dialog: the same on every desktop, and German by the installed
// translation. The toolkit reads a typed text with double quotes as a list of quoted names and
// would answer the first of them, another file than the one the user named. The program chooses
// one file or folder at a time, so such a text is taken here as one name, checked as the toolkit
// checks a name without quotes.
class SingleNameFileDialog final : public QFileDialog {
public:
    SingleNameFileDialog(QWidget* owner, const QString& title) : QFileDialog(owner, title) {
        // Comes before nameEdit(): the child widgets looked up by name belong to the toolkit's own
        // dialog, and a native one would bypass the accept() below.
        setOption(QFileDialog::DontUseNativeDialog);
        // The toolkit judges the list it reads and may disable the button for it; the one name is
        // judged when it is accepted.
        if (auto* edit = nameEdit())
            connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
                if (!text.contains(QLatin1Char('"'))) return;
                if (auto* buttonBox = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
                    if (QPushButton* ok = buttonBox->button(
                            acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open))
                        ok->setEnabled(true);
            });
    }

    // The file or folder chosen, or std::nullopt when the dialog was cancelled.
    std::optional<QString> run() {
        chosen_.reset();
        if (execModal(*this) != QDialog::Accepted) return std::nullopt;
        // chosen_ is set only for a name with quotes; any other accepted name is read from
        // selectedFiles().
        if (chosen_) return chosen_;
        const QStringList files = selectedFiles();
        if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
        return files.first();
    }

    void accept() override {
        QLineEdit* edit = nameEdit();
        const QString typed = edit ? edit->text() : QString();
        if (!typed.contains(QLatin1Char('"'))) {
            QFileDialog::accept();
            return;
        }
        // A relative name is resolved against the folder on show: My "Live" Set.mp3 in /music
        // becomes /music/My "Live" Set.mp3, quotes kept.
        const QFileInfo info(directory().absoluteFilePath(typed));
        // The texts are looked up in the toolkit's own translation context, so they must match its
        // source strings exactly or they appear in English.
        const auto warn = [this](const char* text, const QString& name, QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton preset) {
            return QMessageBox::warning(this, windowTitle(), QCoreApplication::translate("QFileDialog", text).arg(name),
                                        buttons, preset);
        };
        if (fileMode() == QFileDialog::Directory) {
            if (!info.isDir()) {
                warn("%1\nDirectory not found.\nPlease verify the correct directory name was given.", info.fileName(),
                     QMessageBox::Ok, QMessageBox::Ok);
                return;
            }
        } else if (info.isDir()) {
            // A folder typed where a file is wanted is entered, not chosen. edit cannot be null
            // here, since typed holds a quote.
            setDirectory(info.absoluteFilePath());
            edit->clear();
            return;
        } else if (!info.exists()) {
            // A new name passes in AnyFile mode as long as its folder exists; ExistingFile mode
            // refuses it.
            if (fileMode() == QFileDialog::ExistingFile || !info.absoluteDir().exists()) {
                warn("%1\nFile not found.\nPlease verify the correct file name was given.", info.fileName(),
                     QMessageBox::Ok, QMessageBox::Ok);
                return;
            }
        } else if (acceptMode() == QFileDialog::AcceptSave && !testOption(QFileDialog::DontConfirmOverwrite) &&
                   warn("%1 already exists.\nDo you want to replace it?", info.fileName(),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
            return;
        }
        chosen_ = info.absoluteFilePath();
        // QFileDialog::accept() would split the quoted text again, so QDialog closes the dialog
        // directly.
        QDialog::accept();
    }

private:
    // Null if the toolkit has no child of that name; accept() then takes the text as unquoted and
    // leaves it to the toolkit.
    QLineEdit* nameEdit() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

    std::optional<QString> chosen_;
};

} // namespace

QString displayText(const QString& text) {
    QString shown = text;
    // Pairs go first; otherwise "a\r\nb" would end up with two line feeds.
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
    // The buttons are custom ones, so the result of exec() does not name an answer; the clicked
    // button is matched by pointer.
    for (const auto& [button, answer] : buttons)
        if (box.clickedButton() == button) return answer;
    // No button was clicked, for instance because the guard rejected the box: Cancel if it was
    // offered, otherwise the default.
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
    SingleNameFileDialog dialog(ownerOr(owner), title);
    dialog.setObjectName(QStringLiteral("FolderDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return dialog.run();
}

std::optional<QString> QtFileDialogs::chooseFile(const FileDialogRequest& request) {
    QString title = request.title;
    if (title.isEmpty()) title = request.save ? QStringLiteral("Speichern unter") : QStringLiteral("Öffnen");
    SingleNameFileDialog dialog(ownerOr(request.owner), title);
    dialog.setObjectName(QStringLiteral("FileDialog"));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Only opening with OFN_FILEMUSTEXIST demands an existing file; the flag has no effect when
    // saving.
    dialog.setFileMode(!request.save && (request.flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                                            : QFileDialog::AnyFile);
    // The toolkit asks before overwriting unless told not to, so a request without the flag has to
    // switch that off; accept() tests the same option.
    if (request.save && !(request.flags & OFN_OVERWRITEPROMPT)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.fileName.isEmpty()) {
        const QFileInfo preset(request.fileName);
        // For /music/a.m3u the dialog starts in /music with a.m3u filled in. For a bare name
        // absolutePath() would give the working directory, so the folder is left alone.
        if (request.fileName.contains(QLatin1Char('/'))) dialog.setDirectory(preset.absolutePath());
        dialog.selectFile(preset.fileName());
    }
    return dialog.run();
}

std::optional<std::int32_t> QtColorDialogs::chooseColor(QWidget* owner, std::int32_t initial) {
    QColorDialog dialog(colorOf(initial), ownerOr(owner));
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    // std::nullopt keeps a cancel apart from black, whose value is 0.
    if (execModal(dialog) != QDialog::Accepted) return std::nullopt;
    return colorValue(dialog.selectedColor());
}

// 0x00FF8000 gives red 0, green 0x80 and blue 0xFF; the masks drop the top byte, also of a
// negative value.
QColor colorOf(std::int32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

std::int32_t colorValue(const QColor& color) {
    const QColor rgb = color.toRgb();
    return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}

} // namespace forms
