/*
 * Drives the Qt dialogs for file operations with real widgets but a clock set by hand, so that no
 * test has to wait. The progress tests follow one order: beginProgress creates the window,
 * progress updates it and reports whether to go on, and endProgress destroys it. The question test
 * answers modal boxes through handlers registered before the box opens.
 */
#include "platform/shell/qt/qt_shell.h"

#include "platform/shell/qt/qt_progresswindow.h"
#include "tests/support/doubles/manualclock.h"
#include "tests/support/modaler_dialog.h"
#include "tests/support/testhilfen.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace shell;

namespace {

// Swaps the program's clock for a manual one while it lives. The clock is a member, so it exists
// before the constructor's body installs it and is taken out again before it is destroyed.
class ManuelleUhr {
public:
    ManuelleUhr() { rt::setClock(&uhr); }
    ~ManuelleUhr() { rt::setClock(nullptr); }
    rt::ManualClock uhr;
};

TEST(QtFileOperationDialogs, TheProgressWindowAppearsAfterHalfASecondAndCancels) {
    // Declared before the dialogs, so that the manual clock outlives them.
    ManuelleUhr zeit;
    QtFileOperationDialogs dialoge;
    dialoge.beginProgress(nullptr, QStringLiteral("Lieder kopieren"), true);
    // A QPointer turns null when the window is destroyed, which the end of the test relies on.
    QPointer<ProgressWindow> fenster = dialoge.window();
    ASSERT_NE(fenster, nullptr);

    // A quick operation shows nothing.
    EXPECT_TRUE(dialoge.progress(QStringLiteral("/quelle/a.mp3"), QStringLiteral("/ziel/a.mp3"), 0, 4));
    EXPECT_FALSE(fenster->isVisible());

    // Exactly the delay is enough: the limit itself counts as reached.
    zeit.uhr.advanceMs(ProgressWindow::delayMs);
    EXPECT_TRUE(dialoge.progress(QStringLiteral("/quelle/b.mp3"), QStringLiteral("/ziel/b.mp3"), 1, 4));
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Lieder kopieren"));
    EXPECT_EQ(fenster->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(fenster->name->text(), QStringLiteral("b.mp3"));
    EXPECT_EQ(fenster->folders->text(), QStringLiteral("Von \"/quelle\" nach \"/ziel\""));
    // The bar counts in thousandths: 1 of 4 files is 1000 * 1 / 4 = 250.
    EXPECT_EQ(fenster->bar->value(), 250);

    fenster->cancel->click();
    // The click is reported as the return value of the next progress call, and the window stays
    // until endProgress.
    EXPECT_FALSE(dialoge.progress(QStringLiteral("/quelle/c.mp3"), QStringLiteral("/ziel/c.mp3"), 2, 4));
    dialoge.endProgress();
    EXPECT_TRUE(fenster.isNull());
    EXPECT_EQ(dialoge.window(), nullptr);
}

TEST(QtFileOperationDialogs, TheFrameCancelsAndASimpleWindowShowsNoNames) {
    ManuelleUhr zeit;
    QtFileOperationDialogs dialoge;
    dialoge.beginProgress(nullptr, QStringLiteral("Titel"), false);
    zeit.uhr.advanceMs(ProgressWindow::delayMs);
    EXPECT_TRUE(dialoge.progress(QStringLiteral("/a/b.mp3"), {}, 0, 1));
    ProgressWindow* fenster = dialoge.window();
    EXPECT_TRUE(fenster->name->isHidden());
    EXPECT_TRUE(fenster->folders->isHidden());
    fenster->close();
    EXPECT_TRUE(fenster->isVisible()); // the operation ends the window, not the frame
    // Closing the frame has the same effect as the cancel button, even for the last item.
    EXPECT_FALSE(dialoge.progress(QStringLiteral("/a/b.mp3"), {}, 1, 1));
    dialoge.endProgress();
}

TEST(QtFileOperationDialogs, QuestionsOfferYesToAllAndEscapeCancels) {
    testhilfen::Temp_Ordner ordner;
    const QString alt = ordner.datei(QStringLiteral("alt.mp3"));
    const QString neu = ordner.datei(QStringLiteral("neu.mp3"));
    // The sizes have four and seven digits, so that the text must show one and then two thousands
    // separators.
    testhilfen::schreibe_Bytes(alt, QByteArray(1234, 'a'));
    testhilfen::schreibe_Bytes(neu, QByteArray(1234567, 'n'));
    QtFileOperationDialogs dialoge;

    testhilfen::Gezeigte_Meldung box;
    // Registered before the call, because confirmReplace does not return until its box has been
    // answered.
    testhilfen::antworte_Meldung(QStringLiteral("Ja, &alle"), box);
    EXPECT_EQ(dialoge.confirmReplace(nullptr, alt, neu), Answer::YesToAll);
    EXPECT_EQ(box.knoepfe, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein"), QStringLiteral("Abbrechen"),
                                        QStringLiteral("Ja, &alle")}));
    EXPECT_EQ(box.vorgabe, QStringLiteral("&Ja"));
    EXPECT_EQ(box.titel, QStringLiteral("Ersetzen von Dateien bestätigen"));
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Die Datei \"alt.mp3\" ist im Zielordner bereits vorhanden.")));
    EXPECT_TRUE(box.text.contains(QStringLiteral("1.234 Bytes")));
    EXPECT_TRUE(box.text.contains(QStringLiteral("1.234.567 Bytes")));

    // QDialog turns the Escape key into reject(), so calling it stands for the key press.
    testhilfen::am_modalen_Dialog([](QWidget* w) { qobject_cast<QMessageBox*>(w)->reject(); });
    EXPECT_EQ(dialoge.confirmCreateFolder(nullptr, ordner.datei(QStringLiteral("neu"))), Answer::Cancel);
}

} // namespace
