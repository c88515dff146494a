#include "app/core/winamp_steuerung.h"

#include "app/core/einstellungen.h"
#include "app/core/windows_tools.h"
#include "tests/support/doubles/fakeplayer.h"
#include "tests/support/doubles/manualclock.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/echter_player.h"
#include "tests/support/kindprozesse.h"
#include "tests/support/mp3_dateien.h"
#include "tests/support/ohne_hauptfenster.h"
#include "tests/support/programmzustand.h"
#include "tests/support/testhilfen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonValue>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

using namespace WinAmp_Steuerung;
using forms::ScriptedMessageBoxes;
using player::FakePlayer;

namespace {

// What the main window does when a player start calls it: the poll step looks for the window.
class Hauptfenster final : public Hooks {
public:
    void Timer_Timer() override {
        Aufrufe.append(QStringLiteral("Timer_Timer"));
        WinAmp_hWnd = suche_Fenster(QStringLiteral("Soravel"));
        WinAmp_vorhanden_Flag = WinAmp_hWnd != 0;
    }
    void WinAmp_Vol_Change() override { Aufrufe.append(QStringLiteral("WinAmp_Vol_Change")); }
    void Schnellsuche_fokussieren() override { Aufrufe.append(QStringLiteral("Schnellsuche")); }
    QStringList Aufrufe;
};

class WinAmp_Test : public ::testing::Test {
    // First, so that it ends last: the settings and tables go back as the test found them.
    testhilfen::Programmzustand_zurueck zustand_;

protected:
    void SetUp() override {
        testhilfen::leere_Playerzustand();
        rt::setClock(&uhr);
        setze_Hooks(&fenster);
        testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("mpv")), "");
        Einstellungen::WinAmp_Verzeichnis = ordner.pfad();
        Einstellungen::Einstellung_WinAmp_Fernsteuerung_Lautstaerke = false;
        Einstellungen::Einstellung_WinAmp_verstecken = false;
        lied = ordner.datei(QStringLiteral("Lied \"eins\" von  mir.MP3"));
        testhilfen::schreibe_Bytes(lied, testhilfen::stille_Rahmen(10));
    }
    void TearDown() override {
        setze_Hooks(nullptr);
        rt::setClock(nullptr);
        Einstellungen::WinAmp_Verzeichnis.clear();
        testhilfen::leere_Playerzustand();
    }

    testhilfen::Temp_Ordner ordner;
    rt::ManualClock uhr;
    FakePlayer fake;
    ScriptedMessageBoxes boxen;
    Hauptfenster fenster;
    QString lied;
};

// Answers the state query from a list, for the answers no player gives.
class Antwortender_Player final : public player::Player {
public:
    bool start(const QString&, const QString&) override { return true; }
    bool startInBackground(const QString&, const QString&) override { return true; }
    player::WindowHandle findWindow(const QString&) override { return 1; }
    std::int64_t sendMessage(player::WindowHandle, std::uint32_t, std::int64_t, std::int64_t) override {
        return Antworten.takeFirst();
    }
    bool isWindow(player::WindowHandle) override { return true; }
    bool isStarting(player::WindowHandle) override { return false; }
    QStringList takeFailedStarts() override { return {}; }
    void beginQueries() override {}
    void endQueries() override {}
    QList<std::int64_t> Antworten;
};

} // namespace

TEST_F(WinAmp_Test, ASongStartsWithTheProgramsClassAndTheWholeFileName) {
    Einstellungen::Einstellung_WinAmp_Fernsteuerung_Lautstaerke = true;
    Einstellungen::Einstellung_WinAmp_verstecken = true;
    WinAmp_versteckt = true;
    ASSERT_TRUE(starte_WinAmp_mit_Datei(lied));
    ASSERT_EQ(fake.starts.size(), 1);
    EXPECT_EQ(fake.starts[0].program, ordner.datei(QStringLiteral("mpv")));
    EXPECT_EQ(fake.starts[0].arguments, QStringLiteral("/CLASS=\"Soravel\" \"") + lied + QLatin1Char('"'));
    EXPECT_EQ(fenster.Aufrufe, (QStringList{QStringLiteral("Timer_Timer"), QStringLiteral("WinAmp_Vol_Change")}));
    EXPECT_TRUE(WinAmp_versteckt);
    ASSERT_NE(WinAmp_hWnd, 0);
    EXPECT_EQ(fake.file(WinAmp_hWnd), lied);
    EXPECT_EQ(Winamp_Status(WinAmp_hWnd), 1);
    EXPECT_TRUE(boxen.shown.isEmpty());
    EXPECT_TRUE(Meldung.isEmpty());
}

TEST_F(WinAmp_Test, WithoutTheMainWindowsHooksAPlayerStartStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setze_Hooks(nullptr);
    EXPECT_DEATH(starte_WinAmp_mit_Datei(lied), "Hauptfenster ist nicht angebunden");
}

TEST_F(WinAmp_Test, WithoutPlayerWindowNothingIsPushedToIt) {
    Einstellungen::Einstellung_WinAmp_Fernsteuerung_Lautstaerke = true;
    Einstellungen::Einstellung_WinAmp_verstecken = true;
    ASSERT_TRUE(starte_WinAmp(QStringLiteral("/NEW /CLASS=\"SoravelWA1\"")));
    // The poll step finds no window of the class "Soravel".
    EXPECT_EQ(fenster.Aufrufe, QStringList{QStringLiteral("Timer_Timer")});
    EXPECT_FALSE(WinAmp_vorhanden_Flag);
    EXPECT_FALSE(WinAmp_versteckt);
}

TEST_F(WinAmp_Test, DjPlayersHaveTheirOwnClassesAndInstances) {
    ASSERT_TRUE(starte_WinAmp(QStringLiteral("/NEW /CLASS=\"SoravelWA1\" \"") + lied + QLatin1Char('"')));
    EXPECT_EQ(fake.starts.back().arguments,
              QStringLiteral("/CLASS=\"Soravel\" /NEW /CLASS=\"SoravelWA1\" \"") + lied + QLatin1Char('"'));
    const auto dj1 = suche_Fenster(QStringLiteral("SoravelWA1"));
    EXPECT_NE(dj1, 0);
    EXPECT_EQ(suche_Fenster(QStringLiteral("Soravel")), 0);

    ASSERT_TRUE(starte_WinAmp_mit_Datei(lied));
    const auto haupt = suche_Fenster(QStringLiteral("Soravel"));
    EXPECT_NE(haupt, 0);
    EXPECT_NE(haupt, dj1);
    ASSERT_TRUE(starte_WinAmp(QStringLiteral("/NEW /CLASS=\"SoravelWA2\"")));
    const auto dj2 = suche_Fenster(QStringLiteral("SoravelWA2"));
    EXPECT_EQ(suche_Fenster(QStringLiteral("SoravelWA1")), dj1);
    EXPECT_EQ(Winamp_Status(dj2), 3);
    EXPECT_EQ(Winamp_Position(dj2), -1);
    EXPECT_EQ(fake.launches, 3);
    // A user's own player is never one of these.
    EXPECT_EQ(finde_Winamp(), 0);
    Winamp_Befehl(40047);
    EXPECT_EQ(Winamp_Status(haupt), 1);
}

TEST_F(WinAmp_Test, MissingPlayerOrFileShowsWhyAndStartsNothing) {
    const QString Spieler_fehlt = QStringLiteral("WinAmp wurde nicht gefunden!\r\rDas Verzeichnis muß unter "
                                                 "Optionen/WinAmp-Verzeichnis eingestellt werden!");
    struct Fall {
        QString Verzeichnis;
        QString Datei;
        QString Meldung;
    };
    const QString fehlt = ordner.datei(QStringLiteral("fehlt.MP3"));
    const Fall faelle[] = {
        {QString(), lied, Spieler_fehlt},
        {ordner.pfad() + QStringLiteral("leer/"), lied, Spieler_fehlt},
        {ordner.pfad(), fehlt,
         QStringLiteral("Die Datei ") + fehlt +
             QStringLiteral(" wurde nicht gefunden.\r\rWinAmp wird nicht gestartet.")},
    };
    for (const Fall& f : faelle) {
        Einstellungen::WinAmp_Verzeichnis = f.Verzeichnis;
        boxen.shown.clear();
        EXPECT_FALSE(starte_WinAmp_mit_Datei(f.Datei));
        ASSERT_EQ(boxen.shown.size(), 1);
        EXPECT_EQ(boxen.shown[0].text, f.Meldung);
        EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Fehler"));
        EXPECT_EQ(boxen.shown[0].icon, forms::vbInformation);
        EXPECT_EQ(Meldung, f.Meldung);
    }
    EXPECT_TRUE(fake.starts.isEmpty());
    EXPECT_TRUE(fenster.Aufrufe.isEmpty());

    // A player program that cannot be run has started nothing either.
    Einstellungen::WinAmp_Verzeichnis = ordner.pfad();
    fake.startFails = true;
    boxen.shown.clear();
    EXPECT_FALSE(starte_WinAmp_mit_Datei(lied));
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, Spieler_fehlt);
}

TEST_F(WinAmp_Test, APlaylistStartMovesTheFocusWhateverHappened) {
    starte_Playlist_Datei(ordner.datei(QStringLiteral("fehlt.M3U")));
    EXPECT_EQ(fenster.Aufrufe, QStringList{QStringLiteral("Schnellsuche")});
}

TEST_F(WinAmp_Test, StateMapping) {
    Antwortender_Player antworten;
    player::Player* vorher = player::setPlayer(&antworten);
    antworten.Antworten = {1, 3, 0, 2, -1};
    for (const int erwartet : {1, 2, 3, 3, 3}) EXPECT_EQ(Winamp_Status(1), erwartet);
    player::setPlayer(vorher);
}

TEST_F(WinAmp_Test, VolumeIsClampedInTheCallersVariable) {
    ASSERT_TRUE(starte_WinAmp_mit_Datei(lied));
    const std::pair<std::int32_t, std::int32_t> faelle[] = {{-5, 0}, {300, 255}, {128, 128}};
    for (auto [wert, erwartet] : faelle) {
        Winamp_Lautstaerke(WinAmp_hWnd, wert);
        EXPECT_EQ(wert, erwartet);
        const FakePlayer::Message& m = fake.messages.back();
        EXPECT_EQ(m.message, player::WM_USER);
        EXPECT_EQ(m.wParam, erwartet);
        EXPECT_EQ(m.lParam, 122);
    }
    EXPECT_EQ(fake.volume(WinAmp_hWnd), 50);
}

TEST_F(WinAmp_Test, PlayPauseStopJump) {
    fake.setLength(lied, 200);
    ASSERT_TRUE(starte_WinAmp_mit_Datei(lied));
    const auto h = WinAmp_hWnd;
    uhr.advanceMs(20000);
    EXPECT_EQ(Winamp_Position(h), 20000);
    EXPECT_EQ(Winamp_Laenge(h), 200);
    Winamp_springe_zu(h, 90000);
    EXPECT_EQ(Winamp_Position(h), 90000);
    Winamp_Kommando(40046, h);
    EXPECT_EQ(Winamp_Status(h), 2);
    Winamp_Kommando(40046, h);
    Winamp_Kommando(40148, h);
    EXPECT_EQ(Winamp_Position(h), 95000);
    Winamp_Kommando(40047, h);
    EXPECT_EQ(Winamp_Status(h), 3);
    uhr.advanceMs(3000);
    EXPECT_EQ(Winamp_Position(h), 0);
    Winamp_Kommando(40045, h);
    EXPECT_EQ(Winamp_Status(h), 1);
    uhr.advanceMs(1500);
    EXPECT_EQ(Winamp_Position(h), 1500);
    const FakePlayer::Message& m = fake.messages.back();
    EXPECT_EQ(m.message, player::WM_USER);
    EXPECT_EQ(m.lParam, 105);
    EXPECT_EQ(m.answer, 1500);
}

// A player that has not answered yet keeps every command it is given, answers as it will be once
// it has come up, and never reads as a song that stopped or ended.
TEST_F(WinAmp_Test, AStartingPlayerKeepsWhatItIsAskedUntilItAnswers) {
    struct Fall {
        int verzoegerung;
        std::int32_t lautstaerke; // sent, 0..255
        int prozent;              // what reaches the player
        int vorher;               // the volume it starts with: the class's last one
    };
    for (const Fall& f : {Fall{1500, 51, 20, 100}, Fall{5000, 128, 50, 20}}) {
        const int verzoegerung = f.verzoegerung;
        SCOPED_TRACE(verzoegerung);
        fake.setLength(lied, 200);
        fake.startDelayMs = verzoegerung;
        ASSERT_TRUE(starte_WinAmp(QStringLiteral("/NEW \"") + lied + QLatin1Char('"')));
        const auto h = WinAmp_hWnd;
        ASSERT_NE(h, 0);
        // The first message waited a second for it; it is still starting.
        EXPECT_EQ(Winamp_Status(h), 1);
        EXPECT_EQ(Winamp_Laenge(h), 0);
        Winamp_Kommando(player::CommandPause, h);
        std::int32_t lautstaerke = f.lautstaerke;
        Winamp_Lautstaerke(h, lautstaerke);
        Winamp_springe_zu(h, 30000);
        Winamp_Kommando(player::CommandForward5s, h);
        EXPECT_EQ(Winamp_Status(h), 2);
        EXPECT_EQ(Winamp_Position(h), 35000);
        // Nothing of it has reached the player yet: it holds its song at the beginning.
        EXPECT_EQ(fake.volume(h), f.vorher);
        EXPECT_TRUE(fake.paused(h));

        // Once it answers, it is where it was sent, paused, at the volume asked.
        uhr.advanceMs(verzoegerung);
        EXPECT_EQ(Winamp_Laenge(h), 200);
        EXPECT_EQ(Winamp_Status(h), 2);
        EXPECT_EQ(Winamp_Position(h), 35000);
        EXPECT_EQ(fake.volume(h), f.prozent);
        uhr.advanceMs(2000);
        EXPECT_EQ(Winamp_Position(h), 35000);
        Winamp_Kommando(player::CommandPlay, h);
        uhr.advanceMs(2000);
        EXPECT_EQ(Winamp_Position(h), 37000);
        EXPECT_TRUE(boxen.shown.isEmpty());
        Windows_Tools::sende_Nachricht(h);
    }
}

TEST_F(WinAmp_Test, APlayerThatNeverAnswersIsReportedOnceAndItsWindowIsGone) {
    fake.startDelayMs = -1;
    ASSERT_TRUE(starte_WinAmp_mit_Datei(lied));
    const auto h = WinAmp_hWnd;
    ASSERT_NE(h, 0);
    EXPECT_EQ(Winamp_Status(h), 1);
    uhr.advanceMs(10000);
    EXPECT_EQ(Winamp_Status(h), 1);
    uhr.advanceMs(player::StartTimeoutMs);
    EXPECT_EQ(Winamp_Status(h), 3);
    EXPECT_EQ(suche_Fenster(QStringLiteral("Soravel")), 0);
    // The message comes after the handler that met the failure.
    EXPECT_TRUE(boxen.shown.isEmpty());
    QCoreApplication::processEvents();
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("WinAmp antwortet nicht!\r\rDer gestartete Player hat sich nicht "
                                                  "gemeldet und wurde beendet."));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Fehler"));
    EXPECT_EQ(Winamp_Status(h), 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxen.shown.size(), 1);
}

// With the real player, silent, started at once and by a machine that takes seconds to start it:
// a generated song is started, found, commanded and closed, and no player process is left behind.
class WinAmp_mit_mpv : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (!mpv.da()) GTEST_SKIP() << "mpv is not installed";
        testhilfen::leere_Playerzustand();
        Einstellungen::WinAmp_Verzeichnis = mpv.Ordner();
    }
    void TearDown() override {
        Einstellungen::WinAmp_Verzeichnis.clear();
        testhilfen::leere_Playerzustand();
    }

    testhilfen::Temp_Ordner ordner;
    const QString log = ordner.datei(QStringLiteral("mpv.log"));
    testhilfen::Echter_Player mpv{GetParam(), {QStringLiteral("--log-file=") + log}};
    ScriptedMessageBoxes boxen;
    testhilfen::Player_ohne_Hauptfenster ohne_Hauptfenster;
};

INSTANTIATE_TEST_SUITE_P(Verzoegerung, WinAmp_mit_mpv, ::testing::Values(0, 2000));

using testhilfen::warte_bis;

TEST_P(WinAmp_mit_mpv, ASongPlaysPausesStopsAndEnds) {
    // About twelve seconds of silence, under a name with quotes and blanks.
    const QString lied = ordner.datei(QStringLiteral("Lied \"eins\" von  mir.MP3"));
    testhilfen::schreibe_Bytes(lied, testhilfen::stille_Rahmen(460));

    ASSERT_TRUE(starte_WinAmp_mit_Datei(lied));
    const auto h = suche_Fenster(QStringLiteral("Soravel"));
    ASSERT_NE(h, 0);
    EXPECT_EQ(suche_Fenster(QStringLiteral("Sorave")), 0);
    EXPECT_EQ(Winamp_Status(h), 1);
    ASSERT_TRUE(warte_bis([&] { return Winamp_Laenge(h) > 0; }));
    EXPECT_GE(Winamp_Laenge(h), 11);
    EXPECT_LE(Winamp_Laenge(h), 12);
    const std::int32_t p1 = Winamp_Position(h);
    EXPECT_TRUE(warte_bis([&] { return Winamp_Position(h) >= p1 + 300; }));

    Winamp_Kommando(40046, h);
    EXPECT_EQ(Winamp_Status(h), 2);
    // The position the player reports may still move a little after the pause; once it has
    // stood for a while, it stands.
    std::int32_t angehalten = -1;
    QElapsedTimer steht;
    ASSERT_TRUE(warte_bis([&] {
        const std::int32_t jetzt = Winamp_Position(h);
        if (jetzt != angehalten) {
            angehalten = jetzt;
            steht.start();
        }
        return steht.elapsed() >= 100;
    }));
    QThread::msleep(300);
    EXPECT_NEAR(Winamp_Position(h), angehalten, 30);

    // The player lands on a frame near the target.
    Winamp_springe_zu(h, 8000);
    EXPECT_TRUE(warte_bis([&] { return std::abs(Winamp_Position(h) - 8000) < 500; }));

    Winamp_Kommando(40047, h);
    EXPECT_EQ(Winamp_Status(h), 3);
    EXPECT_TRUE(warte_bis([&] { return Winamp_Position(h) >= 0 && Winamp_Position(h) < 100; }));
    Winamp_Kommando(40045, h);
    EXPECT_EQ(Winamp_Status(h), 1);
    EXPECT_TRUE(warte_bis([&] { return Winamp_Position(h) >= 300 && Winamp_Position(h) < 5000; }));

    std::int32_t lautstaerke = 128;
    Winamp_Lautstaerke(h, lautstaerke);

    player::player().sendMessage(h, player::WM_CLOSE, 0, 0);
    EXPECT_EQ(suche_Fenster(QStringLiteral("Soravel")), 0);
    EXPECT_EQ(Winamp_Status(h), 3);
    EXPECT_TRUE(testhilfen::Kindprozesse("mpv").empty());
    EXPECT_TRUE(boxen.shown.isEmpty());

    // The volume reached the player, and the next instance of the class starts with it.
    EXPECT_TRUE(testhilfen::lies_Bytes(log).contains("Set property: volume=50"));
    ASSERT_TRUE(starte_WinAmp_mit_Datei(lied));
    const auto neu = suche_Fenster(QStringLiteral("Soravel"));
    EXPECT_EQ(Winamp_Status(neu), 1);
    EXPECT_TRUE(warte_bis([&] { return Winamp_Position(neu) >= 300; }));
    player::player().sendMessage(neu, player::WM_CLOSE, 0, 0);
    EXPECT_TRUE(testhilfen::Kindprozesse("mpv").empty());
    EXPECT_TRUE(testhilfen::lies_Bytes(log).contains("--volume=50"));
}

// Within one run of queries, as the poll step makes one, the real player still shows every
// command at the next query.
TEST_P(WinAmp_mit_mpv, ACommandInARunOfQueriesIsSeenAtOnce) {
    const QString lied = ordner.datei(QStringLiteral("Lied.MP3"));
    testhilfen::schreibe_Bytes(lied, testhilfen::stille_Rahmen(460));
    ASSERT_TRUE(starte_WinAmp_mit_Datei(lied));
    const auto h = suche_Fenster(QStringLiteral("Soravel"));
    ASSERT_TRUE(warte_bis([&] { return Winamp_Laenge(h) > 0; }));
    {
        const player::QueryScope abfragen;
        EXPECT_EQ(Winamp_Status(h), 1);
        EXPECT_GE(Winamp_Laenge(h), 11);
        // The state only: a jump lands a moment after the reply, in a run or not.
        Winamp_Kommando(player::CommandPause, h);
        EXPECT_EQ(Winamp_Status(h), 2);
        Winamp_Kommando(player::CommandPause, h);
        EXPECT_EQ(Winamp_Status(h), 1);
        Winamp_Kommando(player::CommandStop, h);
        EXPECT_EQ(Winamp_Status(h), 3);
        Winamp_Kommando(player::CommandPlay, h);
        EXPECT_EQ(Winamp_Status(h), 1);
        player::player().sendMessage(h, player::WM_CLOSE, 0, 0);
        EXPECT_EQ(Winamp_Status(h), 3);
        EXPECT_EQ(Winamp_Position(h), 0);
    }
    EXPECT_TRUE(boxen.shown.isEmpty());
    EXPECT_TRUE(testhilfen::Kindprozesse("mpv").empty());
}

// What is asked of a player before it answers reaches it before it plays a sound: it comes up
// paused where it was sent, at the volume asked, as its own socket says.
TEST_P(WinAmp_mit_mpv, WhatAStartingPlayerIsAskedReachesItWhenItAnswers) {
    const QString lied = ordner.datei(QStringLiteral("Lied.MP3"));
    testhilfen::schreibe_Bytes(lied, testhilfen::stille_Rahmen(460));
    ASSERT_TRUE(starte_WinAmp(QStringLiteral("/NEW \"") + lied + QLatin1Char('"')));
    const auto h = suche_Fenster(QStringLiteral("Soravel"));
    Winamp_Kommando(player::CommandPause, h);
    std::int32_t lautstaerke = 51;
    Winamp_Lautstaerke(h, lautstaerke);
    Winamp_springe_zu(h, 6000);
    EXPECT_EQ(Winamp_Status(h), 2);

    ASSERT_TRUE(warte_bis([&] { return Winamp_Laenge(h) > 0; }));
    const QString socket = testhilfen::Socket_von_mpv(QStringLiteral("Soravel"));
    EXPECT_EQ(testhilfen::frage_mpv(socket, QStringLiteral("pause")), QJsonValue(true));
    EXPECT_EQ(testhilfen::frage_mpv(socket, QStringLiteral("volume")), QJsonValue(20));
    EXPECT_TRUE(warte_bis([&] { return std::abs(Winamp_Position(h) - 6000) < 500; }));
    EXPECT_EQ(Winamp_Status(h), 2);
    Winamp_Kommando(player::CommandPlay, h);
    EXPECT_EQ(testhilfen::frage_mpv(socket, QStringLiteral("pause")), QJsonValue(false));
    player::player().sendMessage(h, player::WM_CLOSE, 0, 0);
    EXPECT_TRUE(boxen.shown.isEmpty());
    EXPECT_TRUE(testhilfen::Kindprozesse("mpv").empty());
}
