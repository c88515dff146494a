/*
 * Checks how a message box style is taken apart, and what MsgBox and InputBox return with a
 * scripted answer, with a used-up script and, for MsgBox, with no service at all. The fallback
 * differs: MsgBox answers with the default button of its style, InputBox with its preset text. The
 * doubles record each request, which shows what a service receives.
 */
#include "platform/forms/inputbox.h"
#include "platform/forms/msgbox.h"

#include "tests/support/doubles/scriptedinputboxes.h"
#include "tests/support/doubles/scriptedmessageboxes.h"

#include <gtest/gtest.h>

using namespace forms;

TEST(MsgBox, StyleSplitsIntoButtonsIconAndDefault) {
    const int style = vbYesNo | vbQuestion | vbDefaultButton2;
    EXPECT_EQ(buttonsOf(style), vbYesNo);
    EXPECT_EQ(iconOf(style), vbQuestion);
    EXPECT_EQ(defaultButtonOf(style), 2);
    // The second button of Yes/No is No.
    EXPECT_EQ(defaultAnswerOf(style), vbNo);
    EXPECT_EQ(defaultAnswerOf(vbYesNoCancel | vbDefaultButton3), vbCancel);
    // A box with one button has no third, so the answer falls back to OK.
    EXPECT_EQ(defaultAnswerOf(vbOKOnly | vbDefaultButton3), vbOK);
    EXPECT_EQ(answersOf(vbAbortRetryIgnore), (QList<int>{vbAbort, vbRetry, vbIgnore}));
}

TEST(MsgBox, ScriptedBoxesRecordAndAnswer) {
    {
        ScriptedMessageBoxes boxes;
        boxes.answer(vbNo);
        EXPECT_EQ(MsgBox(QStringLiteral("Zeile 1\rZeile 2\r\rAbsatz"), vbYesNo | vbQuestion, QStringLiteral("Titel")),
                  vbNo);
        // The script is used up: the default button answers.
        EXPECT_EQ(MsgBox(QStringLiteral("Noch eine?"), vbYesNo | vbQuestion | vbDefaultButton2), vbNo);
        ASSERT_EQ(boxes.shown.size(), 2);
        // The carriage returns reach the service unchanged.
        EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Zeile 1\rZeile 2\r\rAbsatz"));
        EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Titel"));
        EXPECT_EQ(boxes.shown[0].buttons, vbYesNo);
        EXPECT_EQ(boxes.shown[0].icon, vbQuestion);
        // No default flag was given, which means the first button.
        EXPECT_EQ(boxes.shown[0].defaultButton, 1);
        EXPECT_EQ(boxes.shown[1].defaultButton, 2);
    }
    // Without a service the default button answers (the tests' own watch leaves the slot meanwhile).
    MessageBoxService* wache = messageBoxService();
    setMessageBoxService(nullptr);
    EXPECT_EQ(MsgBox(QStringLiteral("x"), vbOKCancel | vbDefaultButton2), vbCancel);
    // The slot outlives this test, so the earlier service has to go back into it.
    setMessageBoxService(wache);
}

TEST(InputBox, ScriptedAnswersAndCancel) {
    ScriptedInputBoxes boxes;
    boxes.answer(QStringLiteral("42"));
    // An empty optional in the script plays Cancel, which InputBox returns as an empty string and
    // not as the preset.
    boxes.answer(std::nullopt);
    EXPECT_EQ(InputBox(QStringLiteral("Anzahl?"), QStringLiteral("Titel"), QStringLiteral("7")), QStringLiteral("42"));
    EXPECT_EQ(InputBox(QStringLiteral("Anzahl?"), QStringLiteral("Titel"), QStringLiteral("7")), QString());
    EXPECT_EQ(InputBox(QStringLiteral("Anzahl?"), QStringLiteral("Titel"), QStringLiteral("7")), QStringLiteral("7"));
    ASSERT_EQ(boxes.asked.size(), 3);
    EXPECT_EQ(boxes.asked[0].prompt, QStringLiteral("Anzahl?"));
    EXPECT_EQ(boxes.asked[0].preset, QStringLiteral("7"));
}
