#pragma once

#include <QList>
#include <QString>

namespace forms {

// Buttons, icon and default button of a message box, combined by addition as in the original.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

inline int buttonsOf(int style) { return style & 0x0F; }
inline int iconOf(int style) { return style & 0xF0; }
// 1, 2 or 3.
inline int defaultButtonOf(int style) { return ((style & 0xF00) >> 8) + 1; }
// The answers a button set offers, in order; and the answer of its default button.
QList<int> answersOf(int buttons);
int defaultAnswerOf(int style);

// The line separator of message texts.
inline constexpr char16_t CR = u'\r';

// Message text as the callers build it: lines separated by a lone CR, paragraphs by two.
// Only the display turns the CRs into line feeds.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual int show(const QString& text, int style, const QString& caption) = 0;
};

// Shows a message box through the installed service. Without a service (a program without a
// user interface) it answers the default button; once the session ends (forms::beginShutdown),
// the safe choice.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& caption = {});

// Installs the service; nullptr removes it. The caller keeps ownership.
void setMessageBoxService(MessageBoxService* service);
MessageBoxService* messageBoxService();

} // namespace forms
