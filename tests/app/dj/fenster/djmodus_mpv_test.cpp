// The console with the real player, silent, started at once and by a machine that takes seconds to
// start it: two players load and cross-fade, a random song waits paused at its slider's volume, and
// no player is left once the console is closed.

#include "tests/app/dj/fenster/konsole.h"

#include "tests/app/dj/fenster/mpv.h"
#include "tests/support/kindprozesse.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QThread>

#include <csignal>
#include <optional>

namespace {

namespace WA = WinAmp_Steuerung;

class DJModus_mit_mpv : public konsole::Konsole_Test, public ::testing::WithParamInterface<int> {
protected:
    // Real time for the real player; songs of about half a minute; an open console whose clock
    // ticks only when the test says.
    void SetUp() override {
        Konsole_Test::SetUp();
        mpv.emplace(GetParam());
        if (!mpv->da()) GTEST_SKIP() << "mpv is not installed";
        rt::setClock(nullptr);
        for (int nr = 1; nr <= 5; ++nr) testhilfen::schreibe_Bytes(Pfad(nr), testhilfen::stille_Rahmen(1200));
        ASSERT_TRUE(oeffne());
        dj->Timer->stop();
    }
    void TearDown() override {
        Konsole_Test::TearDown();
        mpv.reset();
    }

    std::optional<dj_test::Mpv> mpv;
};

INSTANTIATE_TEST_SUITE_P(Verzoegerung, DJModus_mit_mpv, ::testing::Values(0, 2000));

class ConsoleWithABrokenPlayer : public konsole::Konsole_Test {};

// A player program that is there but cannot be run: the console opens at once all the same, its
// clock finds the four players gone and the user is told once.
TEST_F(ConsoleWithABrokenPlayer, ItOpensAndSaysSoOnce) {
    testhilfen::Temp_Ordner programm;
    testhilfen::schreibe_Bytes(programm.datei(QStringLiteral("mpv")), "kein Programm");
    Einstellungen::WinAmp_Verzeichnis = programm.pfad();
    player::MpvPlayer mpv;
    const auto zurueck = qScopeGuard([vorher = player::setPlayer(&mpv)] { player::setPlayer(vorher); });
    ASSERT_TRUE(oeffne());
    EXPECT_TRUE(boxen.shown.isEmpty());
    std::vector<player::WindowHandle> fenster;
    for (int i = 1; i <= 4; ++i) fenster.push_back(dj->Zustand().Player_Fenster(i));
    for (const player::WindowHandle w : fenster) EXPECT_NE(w, 0);
    EXPECT_TRUE(testhilfen::warte_bis([&] {
        takt();
        return !boxen.shown.isEmpty();
    }));
    for (const player::WindowHandle w : fenster) EXPECT_FALSE(player::player().isWindow(w));
    takt();
    QCoreApplication::processEvents();
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_TRUE(boxen.shown[0].text.startsWith(QStringLiteral("WinAmp antwortet nicht!")));
    dj->close();
    dj.reset();
    EXPECT_TRUE(testhilfen::Kindprozesse("mpv").empty());
}

using dj_test::ist_da;
using dj_test::wartet_auf;

TEST_P(DJModus_mit_mpv, TwoPlayersCrossFadeAndNoPlayerOutlivesTheConsole) {
    {
        // The four players come up in the background.
        EXPECT_TRUE(testhilfen::warte_bis([] { return testhilfen::Kindprozesse("mpv").size() == 4u; }));
        DJModus_Zustand& z = dj->Zustand();
        z.Lied_laden(1, 1);
        z.Lied_laden(2, 2);
        ASSERT_TRUE(ist_da(z.Player_Fenster(1)));
        ASSERT_TRUE(ist_da(z.Player_Fenster(2)));
        // Player 1 alone at full gain, the shortest fade (2 s, four ticks).
        z.Start_Center_Click(1);
        z.Regler_geändert(DJModus_Zustand::Regler::Crossfade, 1, 0);
        z.Regler_geändert(DJModus_Zustand::Regler::Fadezeit_Scroll, 1, 28);
        EXPECT_EQ(z.Fadezeit(), QStringLiteral("2"));
        z.Player_Play_Pause(1, true);
        ASSERT_TRUE(wartet_auf(z.Player_Fenster(1), 1));
        EXPECT_EQ(WA::Winamp_Status(z.Player_Fenster(2)), 2);

        z.Start_Fade_Click(1);
        ASSERT_TRUE(wartet_auf(z.Player_Fenster(2), 1));
        // The fade waits for a player that is still coming up.
        ASSERT_TRUE(testhilfen::warte_bis([&] { return !WA::Winamp_startet(z.Player_Fenster(2)); }));
        for (int tick = 0; tick < 6 && z.Fade_aktiv(1); ++tick) z.Timer_Timer();
        EXPECT_FALSE(z.Fade_aktiv(1));
        EXPECT_EQ(dj->Crossfade[0]->value(), 200);
        // Player 1 faded out and paused, player 2 plays on at full gain.
        EXPECT_TRUE(wartet_auf(z.Player_Fenster(1), 2));
        EXPECT_EQ(WA::Winamp_Status(z.Player_Fenster(2)), 1);
        EXPECT_EQ(z.Player_Faktor(1), 0);
        EXPECT_EQ(z.Player_Faktor(2), 100);
        EXPECT_TRUE(testhilfen::warte_bis([&] { return WA::Winamp_Position(z.Player_Fenster(2)) > 0; }));

        dj->close();
        EXPECT_TRUE(dj_test::keine_Player_mehr());
        EXPECT_TRUE(boxen.shown.isEmpty());
    }
}

// The random key of a panel whose "Auto" is off: the panel shows paused, and the new player, asked
// on its own socket once it has come up, stands paused at the slider's volume; the fade key then
// plays it at that volume.
TEST_P(DJModus_mit_mpv, ARandomSongWaitsPausedAtTheSlidersVolumeUntilTheFadeKeyPlaysIt) {
    {
        DJModus_Zustand& z = dj->Zustand();
        panel(1).Player_Auto_Immer->click();
        ASSERT_FALSE(z.Player_Auto_Immer(1));

        klicke(QStringLiteral("Player_Taste_Random(1)"));
        const player::WindowHandle w = z.Player_Fenster(1);
        EXPECT_FALSE(z.Player_spielt(1));
        EXPECT_EQ(WA::Winamp_Status(w), 2);
        ASSERT_TRUE(ist_da(w));
        takt();
        const QString socket = testhilfen::Socket_von_mpv(DJ_Modus_Player::Klasse(1));
        ASSERT_FALSE(socket.isEmpty());
        EXPECT_EQ(testhilfen::frage_mpv(socket, QStringLiteral("pause")), QJsonValue(true));
        EXPECT_EQ(testhilfen::frage_mpv(socket, QStringLiteral("volume")), QJsonValue(74));
        EXPECT_FALSE(z.Player_spielt(1));
        EXPECT_EQ(WA::Winamp_Status(w), 2);

        klicke(QStringLiteral("Start_Fade(2)"));
        EXPECT_TRUE(z.Player_spielt(1));
        EXPECT_EQ(testhilfen::frage_mpv(socket, QStringLiteral("pause")), QJsonValue(false));
        EXPECT_EQ(testhilfen::frage_mpv(socket, QStringLiteral("volume")), QJsonValue(74));
        EXPECT_TRUE(testhilfen::warte_bis([&] { return WA::Winamp_Position(w) > 300; }));

        dj->close();
        EXPECT_TRUE(dj_test::keine_Player_mehr());
        EXPECT_TRUE(boxen.shown.isEmpty());
    }
}

// The process of the real player of a class, read from its command line; 0 when there is none.
pid_t mpv_der_Klasse(const QString& klasse) {
    for (const pid_t kind : testhilfen::Kindprozesse("mpv")) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(kind));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains((klasse + QLatin1Char('-')).toUtf8()))
            return kind;
    }
    return 0;
}

// A busy machine holds the playing player up for a second in the automatic show: the show takes
// it for playing where it was, and the next transition comes as it would.
TEST_P(DJModus_mit_mpv, APlayerHeldUpForASecondInTheAutomaticShowPlaysOn) {
    DJModus_Zustand& z = dj->Zustand();
    for (const std::int32_t nr : {1, 2}) z.Listen().anhängen(2, nr);
    // The shortest fade (2 s); the transition 28 s before the end of a song of about 31 s.
    z.Regler_geändert(DJModus_Zustand::Regler::Fadezeit_Scroll, 1, 28);
    z.Regler_geändert(DJModus_Zustand::Regler::Autozeit_Scroll, 1, 32);
    ASSERT_EQ(z.Autozeit(), QStringLiteral("28"));
    z.Start_Automatik_Click();
    const player::WindowHandle eins = z.Player_Fenster(1);
    ASSERT_TRUE(testhilfen::warte_bis([&] {
        z.Timer_Timer();
        return !WA::Winamp_startet(eins) && WA::Winamp_Position(eins) > 0;
    }));
    ASSERT_TRUE(z.Player_spielt(1));
    ASSERT_FALSE(z.Fade_aktiv(1));
    const pid_t prozess = mpv_der_Klasse(DJ_Modus_Player::Klasse(1));
    ASSERT_NE(prozess, 0);

    // The clock ticks on while the player is held up.
    ASSERT_EQ(::kill(prozess, SIGSTOP), 0);
    QElapsedTimer angehalten;
    angehalten.start();
    while (angehalten.elapsed() < 1000) {
        z.Timer_Timer();
        EXPECT_TRUE(z.Player_spielt(1));
        EXPECT_EQ(z.Player_Lied(1), 1);
        EXPECT_EQ(z.Player_Fenster(1), eins);
        QThread::msleep(50);
    }
    ::kill(prozess, SIGCONT);
    EXPECT_TRUE(z.Player_spielt(1));
    EXPECT_EQ(z.Player_Lied(1), 1);

    // The transition: player 2 fades in, and player 1 ends paused once player 2 is heard.
    ASSERT_TRUE(testhilfen::warte_bis([&] {
        z.Timer_Timer();
        return z.Fade_aktiv(1);
    }));
    EXPECT_TRUE(z.Player_spielt(2));
    EXPECT_EQ(z.Player_Lied(2), 2);
    ASSERT_TRUE(testhilfen::warte_bis([&] {
        z.Timer_Timer();
        return !z.Fade_aktiv(1);
    }));
    EXPECT_FALSE(z.Player_spielt(1));
    EXPECT_TRUE(z.Player_spielt(2));
    EXPECT_TRUE(wartet_auf(z.Player_Fenster(2), 1));
    EXPECT_TRUE(testhilfen::warte_bis([&] { return WA::Winamp_Position(z.Player_Fenster(2)) > 0; }));
    EXPECT_TRUE(boxen.shown.isEmpty());
}

} // namespace
