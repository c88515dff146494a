// Tests that leave the process changed, each in one way, for the test of the check after each
// test (zustandswaechter_test.cpp); a clean test after each shows that the check put the process
// back. Run in this order, never by ctest.

#include "tests/support/programmzustand.h"

#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/shutdown.h"
#include "platform/player/player.h"
#include "platform/runtime/clock.h"
#include "tests/support/doubles/manualclock.h"
#include "tests/support/doubles/scriptedmessageboxes.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Leak, ClockLeftInstalled) {
    static rt::ManualClock uhr;
    rt::setClock(&uhr);
}

forms::MessageBoxService* gelassene_Boxen = nullptr;

TEST(Leak, MessageBoxesLeftInstalled) {
    gelassene_Boxen = new forms::ScriptedMessageBoxes;
    EXPECT_EQ(forms::messageBoxService(), gelassene_Boxen);
}

TEST(Leak, SettingAndSongTableLeftChanged) {
    Einstellungen::Anzahl_Zeit = 99;
    Datenbank::Anzahl_Lieder = 3;
}

TEST(Leak, WindowLeftOpen) {
    auto* fenster = new QWidget;
    fenster->setObjectName(QStringLiteral("Liegengelassen"));
    fenster->show();
}

TEST(Leak, SongRecordLeftChanged) { Datenbank::Lieder[1].Anzahl = 99; }

// The two watches of the common main: a question nobody scripted, a player nobody installed.
TEST(Leak, UnscriptedQuestion) {
    EXPECT_EQ(forms::MsgBox(QStringLiteral("Wirklich?"), forms::vbYesNo, QStringLiteral("Frage")), forms::vbYes);
}

TEST(Leak, UnplannedPlayerStart) {
    EXPECT_FALSE(player::player().start(QStringLiteral("/opt/mpv"), QStringLiteral("lied.mp3")));
}

// A plain message with only its Ok button decides nothing: it passes the watch.
TEST(Leak, APlainMessagePasses) { EXPECT_EQ(forms::MsgBox(QStringLiteral("Fertig.")), forms::vbOK); }

TEST(Leak, NothingIsLeftForTheNextTest) {
    EXPECT_NE(forms::messageBoxService(), gelassene_Boxen);
    EXPECT_EQ(Einstellungen::Anzahl_Zeit, 0);
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 0);
    EXPECT_EQ(Datenbank::Lieder[1].Anzahl, 0);
    EXPECT_NE(dynamic_cast<rt::SystemClock*>(&rt::clock()), nullptr);
}

TEST(Leak, ASettingPutBackByItsFixturePasses) {
    testhilfen::Einstellungen_zurueck zurueck;
    Einstellungen::Anzahl_Zeit = 7;
}

// The end of the session cannot be taken back: it comes last, and fails only the test that began it.
TEST(Leak, QuitLeftPending) { forms::beginShutdown(); }

TEST(Leak, AQuitIsNamedOnlyOnce) { EXPECT_TRUE(forms::shuttingDown()); }

} // namespace
