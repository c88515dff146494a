/*
 * Answers a message box request with one button result, taken from the installed service or,
 * without one, worked out from the style bits alone.
 */
#include "platform/forms/msgbox.h"

#include "platform/forms/shutdown.h"

namespace forms {
namespace {

MessageBoxService* service = nullptr;

} // namespace

QList<int> answersOf(int buttons) {
    switch (buttons) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    // Also takes unknown button sets, so the list is never empty and defaultAnswerOf can rely on
    // first().
    default: return {vbOK};
    }
}

int defaultAnswerOf(int style) {
    const QList<int> answers = answersOf(buttonsOf(style));
    const int index = defaultButtonOf(style) - 1;
    // vbYesNo + vbDefaultButton2 is 260: index 1 gives vbNo. With vbDefaultButton3 index 2 is past
    // the two answers, so vbYes is returned.
    return index < answers.size() ? answers[index] : answers.first();
}

int MsgBox(const QString& text, int style, const QString& caption) {
    // When the session ends nobody answers: the safe choice, also for a box that was on screen.
    if (shuttingDown()) return safeAnswerOf(style);
    if (!service) return defaultAnswerOf(style);
    const int answer = service->show(text, style, caption);
    return shuttingDown() ? safeAnswerOf(style) : answer;
}

void setMessageBoxService(MessageBoxService* s) { service = s; }
MessageBoxService* messageBoxService() { return service; }

} // namespace forms
