/*
 * Exercises DJ_Modus_Player against a fake player that records program starts and window messages.
 * The fixture writes a small silent MP3, and gestartet() brings up players 1 and 2 and then
 * empties the record, so later checks see just what the call under test sent. starte_WinAmp()
 * reports by its result whether an instance came up, starte() replaces a running instance, and
 * schliessen() ends both players and blocks later starts.
 */
#include "app/dj/dj_modus_player.h"

#include "app/core/einstellungen.h"
#include "app/core/winamp_steuerung.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/clock.h"
#include "tests/app/dj/spieler_test.h"
#include "tests/support/doubles/fakeplayer.h"
#include "tests/support/mp3_dateien.h"
#include "tests/support/spielernachrichten.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using player::WindowHandle;

class DJ_Modus_Player_Test : public dj_test::Spieler_Test {
protected:
    void SetUp() override {
        Spieler_Test::SetUp();
        datei = ordner.datei(QStringLiteral("Ein Lied.MP3"));
        testhilfen::schreibe_Bytes(datei, testhilfen::stille_Rahmen(4));
    }

    // Both players started empty, with a fresh record.
    void gestartet() {
        // A failed ASSERT leaves this helper alone, so the calling test would still run on.
        ASSERT_TRUE(player.starte_WinAmp(1, QString()));
        ASSERT_TRUE(player.starte_WinAmp(2, QString()));
        fake.messages.clear();
        fake.starts.clear();
    }

    QString datei;
    DJ_Modus_Player player;
};

} // namespace

TEST_F(DJ_Modus_Player_Test, TheCommandTextNamesTheClassAndQuotesTheFile) {
    EXPECT_EQ(DJ_Modus_Player::Klasse(2), QStringLiteral("SoravelWA2"));
    EXPECT_EQ(DJ_Modus_Player::Argumente(1, QString()), QStringLiteral("/NEW /CLASS=\"SoravelWA1\""));
    EXPECT_EQ(DJ_Modus_Player::Argumente(2, QStringLiteral("/a b/Ein Lied.MP3")),
              QStringLiteral("/NEW /CLASS=\"SoravelWA2\" \"/a b/Ein Lied.MP3\""));
}

TEST_F(DJ_Modus_Player_Test, EachPlayerIsAnInstanceOfItsOwnClassAndAFailedStartKeepsTheHandle) {
    gestartet();
    const WindowHandle eins = player.hWnd_WinAmp(1);
    EXPECT_NE(eins, 0);
    EXPECT_EQ(eins, fake.findWindow(QStringLiteral("SoravelWA1")));
    EXPECT_EQ(player.hWnd_WinAmp(2), fake.findWindow(QStringLiteral("SoravelWA2")));
    EXPECT_NE(player.hWnd_WinAmp(2), eins);

    fake.startFails = true;
    // The failed start shows one message box, and the handle of the running instance stays valid.
    EXPECT_FALSE(player.starte_WinAmp(1, datei));
    EXPECT_EQ(player.hWnd_WinAmp(1), eins);
    EXPECT_EQ(boxen.shown.size(), 1);
}

TEST_F(DJ_Modus_Player_Test, AReloadMutesAndClosesTheOldInstanceAndLeavesTheNewOnePaused) {
    gestartet();
    const WindowHandle alt = player.hWnd_WinAmp(1);
    player.starte(1, datei);
    const WindowHandle neu = player.hWnd_WinAmp(1);
    ASSERT_NE(neu, alt);
    ASSERT_EQ(fake.starts.size(), 1);
    // The start puts its own /CLASS="Soravel" ahead of the text that Argumente() builds.
    EXPECT_EQ(fake.starts[0].arguments,
              QStringLiteral("/CLASS=\"Soravel\" /NEW /CLASS=\"SoravelWA1\" \"") + datei + QLatin1Char('"'));
    // The order counts: the old instance is silent before it closes, and the new one is paused
    // last.
    testhilfen::Nachrichten_sind(fake, {{alt, player::WM_USER, 0, player::UserVolume},
                                        {alt, player::WM_CLOSE, 0, 0},
                                        {neu, player::WM_COMMAND, player::CommandPause, 0}});
    EXPECT_EQ(fake.file(neu), datei);
    EXPECT_EQ(WinAmp_Steuerung::Winamp_Status(neu), 2);
    // The new instance keeps the muted volume until the mixer sends its own.
    EXPECT_EQ(fake.volume(neu), 0);
}

TEST_F(DJ_Modus_Player_Test, ASecondReloadWhileOneRunsIsIgnored) {
    gestartet();
    fake.startFails = true;
    // Runs while the box of the failed outer start is open. Starts are allowed again here, so only
    // the reload still in progress can turn the inner call away.
    boxen.whileShown = [this] {
        fake.startFails = false;
        player.starte(1, datei);
    };
    player.starte(1, QString());
    EXPECT_EQ(boxen.shown.size(), 1);
    // The failed outer attempt is itself in the record, so 1 means that the inner call started
    // nothing.
    EXPECT_EQ(fake.starts.size(), 1);

    // The block ends with the outer call, so this reload goes through.
    player.starte(1, datei);
    EXPECT_EQ(fake.starts.size(), 2);
    EXPECT_EQ(fake.file(player.hWnd_WinAmp(1)), datei);
}

TEST_F(DJ_Modus_Player_Test, TheCloseEndsPlayerOneThenPlayerTwoAndNothingStartsAfterIt) {
    gestartet();
    const WindowHandle eins = player.hWnd_WinAmp(1);
    const WindowHandle zwei = player.hWnd_WinAmp(2);
    player.schliessen();
    EXPECT_TRUE(player.geschlossen());
    testhilfen::Nachrichten_sind(fake, {{eins, player::WM_CLOSE, 0, 0}, {zwei, player::WM_CLOSE, 0, 0}});
    EXPECT_EQ(fake.findWindow(QStringLiteral("SoravelWA1")), 0);
    EXPECT_EQ(fake.findWindow(QStringLiteral("SoravelWA2")), 0);

    // A second close sends nothing, and after a close both starte() and starte_WinAmp() refuse to
    // work.
    fake.messages.clear();
    player.schliessen();
    player.starte(1, datei);
    EXPECT_FALSE(player.starte_WinAmp(2, datei));
    EXPECT_TRUE(fake.starts.isEmpty());
    EXPECT_TRUE(fake.messages.isEmpty());
}
