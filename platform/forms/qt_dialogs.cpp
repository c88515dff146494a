/*
 * Shows message boxes and text prompts with Qt widgets and turns the outcome into an answer code
 * or a text. Both methods attach to the active window, fall back to the application name for an
 * empty caption and pass their text through displayText(). A message box keeps a list pairing each
 * button with its code, which is searched once the modal loop returns.
 */
#include "platform/forms/qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace forms {
namespace {

// Two answers share the text "Abbrechen", so labels cannot identify the button pressed.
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

} // namespace

QString displayText(const QString& text) {
    QString shown = text;
    // CRLF is replaced before a single CR, or one line break would turn into two.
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
    box.exec();
    // Buttons added by text are not standard buttons, so the answer comes from the button's
    // pointer, not from exec().
    for (const auto& [button, answer] : buttons)
        if (box.clickedButton() == button) return answer;
    // Reached when no button was clicked: Cancel if it was offered, otherwise the style's default.
    return answers.contains(vbCancel) ? vbCancel : defaultAnswer;
}

QString QtInputBoxes::ask(const QString& prompt, const QString& title, const QString& preset) {
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), captionOr(title), displayText(prompt),
                                               QLineEdit::Normal, preset, &ok);
    // A cancel and a confirmed empty input both reach the caller as an empty string.
    return ok ? text : QString();
}

} // namespace forms
