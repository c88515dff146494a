/*
 * Puts the shell's dialogs, document opener and help viewer on screen with Qt. File operations
 * bracket their work with beginProgress() and endProgress(); these keep a stack of windows, and
 * progress() feeds the one on top. Both questions go through ask(), which maps the clicked button
 * to an Answer and gives Cancel when the session is ending.
 */
#include "platform/shell/qt/qt_shell.h"

#include "platform/forms/msgbox.h"
#include "platform/forms/shutdown.h"
#include "platform/shell/qt/qt_progresswindow.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace shell {
namespace {

Answer ask(QWidget* owner, const QString& objectName, const QString& caption, const QString& text) {
    // When the session ends, an operation that would ask is cancelled.
    if (forms::shuttingDown()) return Answer::Cancel;
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton,
                    owner ? owner : QApplication::activeWindow());
    box.setObjectName(objectName);
    // The buttons are custom ones, so the answer is found by comparing pointers with
    // clickedButton() and not from the result of exec().
    const QList<QPair<QPushButton*, Answer>> buttons = {
        {box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole), Answer::Yes},
        {box.addButton(QStringLiteral("Ja, &alle"), QMessageBox::YesRole), Answer::YesToAll},
        {box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole), Answer::No},
        {box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole), Answer::Cancel},
    };
    box.setDefaultButton(buttons.first().first);
    // Escape and the frame's close button then count as "Abbrechen".
    box.setEscapeButton(buttons.last().first);
    {
        // Lets a session end close the open question through reject(), so that exec() returns. The
        // lambda refers to box, so the guard is confined to this block and is gone before box is.
        const forms::ShutdownGuard guard([&box] { box.reject(); });
        box.exec();
    }
    // The session may have begun to end while the box was open; then even a clicked "Ja" counts as
    // Cancel.
    if (forms::shuttingDown()) return Answer::Cancel;
    for (const auto& [button, answer] : buttons)
        if (box.clickedButton() == button) return answer;
    return Answer::Cancel;
}

QString fileDescription(const QString& path) {
    const QFileInfo info(path);
    // Groups the digits the German way whatever the system's locale: 1234567 bytes reads
    // "1.234.567".
    const QLocale german(QLocale::German, QLocale::Germany);
    return QStringLiteral("%1 Bytes vom %2")
        .arg(german.toString(info.size()), info.lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
}

} // namespace

// Removes windows of operations that never reached endProgress(). A window deleted earlier along
// with its owner has left a null QPointer, and deleting null does nothing.
QtFileOperationDialogs::~QtFileOperationDialogs() {
    for (const QPointer<ProgressWindow>& window : windows_) delete window.data();
}

ProgressWindow* QtFileOperationDialogs::window() const { return windows_.isEmpty() ? nullptr : windows_.last().data(); }

void QtFileOperationDialogs::beginProgress(QWidget* owner, const QString& title, bool showNames) {
    windows_.append(new ProgressWindow(owner, title, showNames));
}

bool QtFileOperationDialogs::progress(const QString& from, const QString& to, qint64 done, qint64 total) {
    ProgressWindow* current = window();
    // Without a window there is nobody to cancel, so the operation goes on.
    return !current || current->update(from, to, done, total);
}

void QtFileOperationDialogs::endProgress() {
    // Takes the newest window, so nested operations must end in the reverse order of their start.
    if (!windows_.isEmpty()) delete windows_.takeLast().data();
}

QString replaceQuestion(const QString& target, const QString& source) {
    // One arg() call fills all three places at once, so a file name that itself contains "%2" is
    // left as it is.
    return QStringLiteral("Die Datei \"%1\" ist im Zielordner bereits vorhanden.\n\n"
                          "Soll die vorhandene Datei\n    %2\n"
                          "durch diese Datei ersetzt werden?\n    %3")
        .arg(QFileInfo(target).fileName(), fileDescription(target), fileDescription(source));
}

Answer QtFileOperationDialogs::confirmReplace(QWidget* owner, const QString& target, const QString& source) {
    return ask(owner, QStringLiteral("Ersetzen"), QStringLiteral("Ersetzen von Dateien bestätigen"),
               replaceQuestion(target, source));
}

Answer QtFileOperationDialogs::confirmCreateFolder(QWidget* owner, const QString& folder) {
    return ask(owner, QStringLiteral("Ordner_erstellen"), QStringLiteral("Erstellen von Ordnern bestätigen"),
               QStringLiteral("Der Ordner \"%1\" ist nicht vorhanden.\n\nSoll er erstellt werden?").arg(folder));
}

bool QtDocumentOpener::open(const QUrl& url) { return QDesktopServices::openUrl(url); }

void QtHelpViewer::showHelp(const QString& file, unsigned) {
    // A missing file skips the desktop call and goes straight to the message box.
    if (QFileInfo::exists(file) && QDesktopServices::openUrl(QUrl::fromLocalFile(file))) return;
    forms::MsgBox(QStringLiteral("The help file %1 could not be opened.").arg(file), forms::vbExclamation);
}

} // namespace shell
