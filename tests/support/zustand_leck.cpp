// Tests that leave the process changed, each in one way, for the test of the check after each
// test (zustandswaechter_test.cpp); a clean test after each shows that the check put the process
// back. Run in this order, never by ctest.

#include "tests/support/programmzustand.h"

#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/shutdown.h"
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

TEST(Leak, MessageBoxesLeftInstalled) {
    static forms::ScriptedMessageBoxes* boxen = new forms::ScriptedMessageBoxes;
    EXPECT_EQ(forms::messageBoxService(), boxen);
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

TEST(Leak, NothingIsLeftForTheNextTest) {
    EXPECT_EQ(forms::messageBoxService(), nullptr);
    EXPECT_EQ(Einstellungen::Anzahl_Zeit, 0);
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 0);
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
