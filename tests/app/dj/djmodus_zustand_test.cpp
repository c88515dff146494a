/*
 * Runs the DJ console's state object through loading, volumes, clock ticks, fades, song loads and
 * closing, with a fake player and a clock that the tests move by hand. What the console does shows
 * up in two places: starts and window messages in fake, and display calls in anzeige. Time passes
 * through Takt(), which advances the clock and then calls Timer_Timer(); that tick sends pending
 * jumps, moves running fades and starts automatic ones. Most tests call geladen() first, so that
 * the traffic of the load itself is out of the record.
 */
#include "app/dj/djmodus_zustand.h"

#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/lied_dienste.h"
#include "app/core/mp3_tag.h"
#include "app/core/winamp_steuerung.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/clock.h"
#include "tests/app/dj/listenaufzeichnung.h"
#include "tests/app/dj/spieler_test.h"
#include "tests/support/doubles/fakeplayer.h"
#include "tests/support/doubles/scriptedrandom.h"
#include "tests/support/mp3_dateien.h"
#include "tests/support/spielernachrichten.h"
#include "tests/support/testhilfen.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <utility>

namespace {

using Regler = DJModus_Zustand::Regler;
using player::WindowHandle;

QString Name(Regler r) {
    // Without a default case, a compiler that warns about unhandled enumerators can point out a
    // new slider that still lacks a name.
    switch (r) {
    case Regler::Lautstärke: return QStringLiteral("Lautstärke");
    case Regler::Position: return QStringLiteral("Position");
    case Regler::Crossfade: return QStringLiteral("Crossfade");
    case Regler::Crossfade_OU: return QStringLiteral("Crossfade_OU");
    case Regler::Fadezeit_Scroll: return QStringLiteral("Fadezeit_Scroll");
    case Regler::Autozeit_Scroll: return QStringLiteral("Autozeit_Scroll");
    }
    return {};
}

// What the window is told: the last state of each display, and every call in order.
class Aufzeichnung final : public dj_test::Listenaufzeichnung<DJModus_Zustand::Anzeige> {
public:
    // The map answers what a slider shows now, the log in which order things were shown.
    void Regler_zeigen(Regler r, int index, std::int32_t wert) override {
        regler[{r, index}] = wert;
        log << QStringLiteral("Regler %1 %2 %3").arg(Name(r)).arg(index).arg(wert);
    }
    void spielt_zeigen(int i, bool s) override {
        spielt[i] = s;
        log << QStringLiteral("spielt %1 %2").arg(i).arg(s ? 1 : 0);
    }
    void Lied_zeigen(int i, const QString& a, const QString& t) override {
        lied[i] = a + QStringLiteral(" / ") + t;
        log << QStringLiteral("Lied %1 %2").arg(i).arg(lied[i]);
    }
    // Just the last shade is kept. Shade, times, sign and the two time texts add nothing to log,
    // so expected logs need not list them.
    void Balkenfarbe_zeigen(int i, std::uint32_t f) override { farbe[i] = f; }
    void Zeit_zeigen(int i, std::int32_t m, std::int32_t s) override {
        // Both parts are padded to two digits, so 1 minute and 2 seconds become "01:02".
        zeit[i] = QStringLiteral("%1:%2").arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
        // Runs in the middle of a tick, which lets a test call back into the console from there.
        if (bei_Zeit) bei_Zeit();
    }
    void Auto_zeigen(int i, bool einmal, bool immer) override {
        log << QStringLiteral("Auto %1 %2 %3").arg(i).arg(einmal ? 1 : 0).arg(immer ? 1 : 0);
    }
    void Minus_zeigen(int i, const QString& z) override { minus[i] = z; }
    void Fadezeit_zeigen(const QString& t) override { fadezeit = t; }
    void Autozeit_zeigen(const QString& t) override { autozeit = t; }

    // The log entries that begin with one of the prefixes.
    QStringList nur(const QStringList& anfänge) const {
        // A prefix also matches longer names: "Regler Crossfade" picks the entries of Crossfade_OU
        // as well.
        QStringList r;
        for (const QString& e : log)
            for (const QString& a : anfänge)
                if (e.startsWith(a)) {
                    r << e;
                    // An entry that matches two prefixes is still taken once.
                    break;
                }
        return r;
    }

    // The value shown last of a slider, -1 when none was shown.
    std::int32_t wert(Regler r, int index) const {
        // Looking up with find() adds no entry, so an empty map still means that no slider was
        // ever shown.
        const auto it = regler.find({r, index});
        return it == regler.end() ? -1 : it->second;
    }

    std::map<std::pair<Regler, int>, std::int32_t> regler;
    // Indexing these maps with [] adds a default for a player not shown so far: false here, an
    // empty text in lied.
    std::map<int, bool> spielt;
    std::map<int, QString> lied;
    std::map<int, std::uint32_t> farbe;
    std::map<int, QString> zeit;
    std::map<int, QString> minus;
    QString fadezeit;
    QString autozeit;
    QStringList log;
    std::function<void()> bei_Zeit;
};

// The fake player, with something that happens while a start waits for its instance.
class Start_mit_Ereignis final : public player::Player {
public:
    // Puts itself in front of the fake as the current player and remembers the one before, which
    // the destructor puts back. The fake is not owned and must outlive this object.
    explicit Start_mit_Ereignis(player::FakePlayer& fake) : fake_(fake), previous_(player::setPlayer(this)) {}
    ~Start_mit_Ereignis() override { player::setPlayer(previous_); }
    bool start(const QString& program, const QString& arguments) override {
        // The fake's start is an argument and so runs first: the new instance already exists when
        // the event happens.
        return nach_Ereignis(fake_.start(program, arguments));
    }
    bool startInBackground(const QString& program, const QString& arguments) override {
        return nach_Ereignis(fake_.startInBackground(program, arguments));
    }
    WindowHandle findWindow(const QString& c) override { return fake_.findWindow(c); }
    std::int64_t sendMessage(WindowHandle w, std::uint32_t m, std::int64_t wp, std::int64_t lp) override {
        return fake_.sendMessage(w, m, wp, lp);
    }
    bool isWindow(WindowHandle w) override { return fake_.isWindow(w); }
    bool isStarting(WindowHandle w) override { return fake_.isStarting(w); }
    QStringList takeFailedStarts() override { return fake_.takeFailedStarts(); }
    void beginQueries() override { fake_.beginQueries(); }
    void endQueries() override { fake_.endQueries(); }
    std::function<void()> ereignis;

private:
    bool nach_Ereignis(bool ok) {
        // The event is taken out before it is called, so it happens once, even if it starts
        // another player itself.
        if (ereignis) std::exchange(ereignis, nullptr)();
        return ok;
    }

    player::FakePlayer& fake_;
    player::Player* previous_;
};

class DJModus_Zustand_Test : public dj_test::Spieler_Test {
protected:
    // A loaded console with a fresh record of the player's messages.
    void geladen() {
        dj.laden();
        // Just the fake's record is cleared. What the load showed stays in anzeige, and a test
        // that compares the log must clear it itself.
        fake.messages.clear();
        fake.starts.clear();
    }
    // Song nr into player i, playing, its pending jump to 0 done.
    void spielt(int i, int nr, int sekunden = 180) {
        fake.setLength(Pfad(nr), sekunden);
        dj.Lied_laden(i, nr);
        dj.Player_Play_Pause(i, true);
        // This tick does not move the clock, so the song stands at its beginning and a later
        // Takt() counts as played time.
        dj.Timer_Timer();
    }
    void Takt(std::int64_t ms = DJModus_Zustand::Takt_ms) {
        // The clock moves before the tick, and a long span is still a single tick: Takt(14000)
        // lets 14 s pass but moves a fade by one step at most.
        uhr.advanceMs(ms);
        dj.Timer_Timer();
    }
    int Kommandos(WindowHandle w, std::int64_t kommando) const { return testhilfen::Kommandos(fake, kommando, w); }
    int Kommandos(std::int64_t kommando) const { return testhilfen::Kommandos(fake, kommando); }
    std::int64_t Lautstärke(WindowHandle w) const { return testhilfen::letzte_Lautstaerke(fake, w); }
    bool kein_Player_offen() {
        // Asks by window class instead of by the console's handles, so an instance the console no
        // longer knows of is found too.
        for (int i = 1; i <= DJModus_Zustand::Player_Anzahl; ++i)
            if (fake.findWindow(DJ_Modus_Player::Klasse(i)) != 0) return false;
        return true;
    }

    // Must be declared before dj, which is built with it; members are destroyed in reverse order,
    // so it also outlives dj.
    Aufzeichnung anzeige;
    DJModus_Zustand dj{anzeige};
};

} // namespace

// --- Load and close ---

TEST_F(DJModus_Zustand_Test, LoadStartsFourHiddenEmptyPlayersAndSetsTheStartingValues) {
    dj.laden();

    ASSERT_EQ(fake.starts.size(), 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(fake.starts[i - 1].arguments,
                  QStringLiteral("/CLASS=\"Soravel\" /NEW /CLASS=\"SoravelWA%1\"").arg(i));
        const WindowHandle w = dj.Player_Fenster(i);
        EXPECT_EQ(w, fake.findWindow(QStringLiteral("SoravelWA%1").arg(i)));
        EXPECT_NE(w, 0);
        // 75 percent at full gain.
        EXPECT_EQ(Lautstärke(w), 188);
        EXPECT_EQ(dj.Lautstärke_lesen(i), 75);
        // The slider runs against the volume: it stands at 100 minus the percentage, so 75 percent
        // shows as 25.
        EXPECT_EQ(anzeige.wert(Regler::Lautstärke, i), 25);
        EXPECT_EQ(anzeige.farbe[i], 0u);
        EXPECT_FALSE(anzeige.spielt[i]);
        EXPECT_EQ(anzeige.minus[i], QStringLiteral("-"));
        EXPECT_TRUE(dj.Player_Auto_Immer(i));
        EXPECT_FALSE(dj.Player_Auto_1x(i));
        // -1 means that no jump is pending; 0 would be a jump to the beginning of the song.
        EXPECT_EQ(dj.Sprung_Position(i), -1);
        EXPECT_EQ(dj.Player_Lied(i), 0);
    }
    EXPECT_EQ(anzeige.wert(Regler::Crossfade, 1), 100);
    EXPECT_EQ(anzeige.wert(Regler::Crossfade, 2), 100);
    EXPECT_EQ(anzeige.wert(Regler::Crossfade_OU, 1), 100);
    // The fade time is 30 minus the slider, 30 - 25 = 5 s, and the automatic time 60 minus its
    // slider, 60 - 44 = 16 s.
    EXPECT_EQ(anzeige.wert(Regler::Fadezeit_Scroll, 1), 25);
    EXPECT_EQ(anzeige.wert(Regler::Autozeit_Scroll, 1), 44);
    EXPECT_EQ(dj.Fadezeit(), QStringLiteral("5"));
    EXPECT_EQ(anzeige.fadezeit, QStringLiteral("5"));
    EXPECT_EQ(dj.Autozeit(), QStringLiteral("16"));
    EXPECT_EQ(anzeige.autozeit, QStringLiteral("16"));
    for (int g = 1; g <= 3; ++g) EXPECT_FALSE(dj.Fade_aktiv(g));
}

TEST_F(DJModus_Zustand_Test, CloseEndsEveryPlayerAndAfterItTicksKeysAndDropsDoNothing) {
    geladen();
    dj.schliessen();
    EXPECT_TRUE(dj.geschlossen());
    EXPECT_TRUE(kein_Player_offen());
    // The close sends messages of its own, which must not count against the calls that follow.
    fake.messages.clear();

    dj.Timer_Timer();
    dj.Start_Fade_Click(1);
    dj.Lied_ablegen(1, QStringLiteral("Soravel - DJ-Modus Liste 1"), 1);
    dj.Dateien_ablegen(2, {Pfad(2)});
    dj.Taste_nach_Click(1, 2);
    dj.Player_Play_Pause(3, true);
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_TRUE(fake.starts.isEmpty());
    EXPECT_FALSE(dj.Fade_aktiv(1));
}

TEST_F(DJModus_Zustand_Test, ACloseWhileALoadRunsLeavesNoPlayerOpen) {
    geladen();
    // The console closes while the new instance of player 2 starts: the load closes that
    // instance itself and sends nothing more.
    Start_mit_Ereignis start(fake);
    // Fires inside the start, after the new instance has come up but before the load has gone on
    // with it.
    start.ereignis = [this] { dj.schliessen(); };
    dj.Titel_laden(2, Pfad(1));
    EXPECT_TRUE(kein_Player_offen());
    EXPECT_EQ(Kommandos(player::CommandPause), 0);
    // The interrupted load does not record its file for the player.
    EXPECT_EQ(dj.Player_Datei(2), QString());
}

// Without the player program the open says so once, not once per player, and the console opens
// without players.
TEST_F(DJModus_Zustand_Test, WithoutThePlayerProgramTheLoadSaysSoOnce) {
    // An empty folder as the player's directory, so the program cannot be found in it. The folder
    // has to exist until the load is over.
    const testhilfen::Temp_Ordner leer;
    Einstellungen::WinAmp_Verzeichnis = leer.pfad();
    dj.laden();
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_TRUE(boxen.shown[0].text.startsWith(QStringLiteral("WinAmp wurde nicht gefunden!")));
    EXPECT_TRUE(fake.starts.isEmpty());
    for (int i = 1; i <= DJModus_Zustand::Player_Anzahl; ++i) {
        // The console has no windows to talk to, yet it sets its sliders to the starting values as
        // usual.
        EXPECT_EQ(dj.Player_Fenster(i), 0);
        EXPECT_EQ(dj.Lautstärke_lesen(i), 75);
    }
    EXPECT_FALSE(dj.geschlossen());
}

TEST_F(DJModus_Zustand_Test, ACloseFromTheMessageOfAFailedStartStopsTheLoad) {
    fake.startFails = true;
    boxen.whileShown = [this] {
        // Later starts would succeed from here on, so the single start counted below shows that
        // the close ended the load, not further failures.
        fake.startFails = false;
        dj.schliessen();
    };
    dj.laden();
    EXPECT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(fake.starts.size(), 1);
    EXPECT_TRUE(kein_Player_offen());
    // The load gave up before it set its starting values, so no slider was shown.
    EXPECT_TRUE(anzeige.regler.empty());
}

// --- Players ---

TEST_F(DJModus_Zustand_Test, ALoadReplacesTheInstanceAndSendsItsMessagesInOrderWithoutSleeping) {
    geladen();
    // Quotes inside the file name go into the command text unchanged, between the outer pair.
    const QString datei = ordner.datei(QStringLiteral("Er sagte \"Hallo\" 1.MP3"));
    testhilfen::schreibe_Bytes(datei, testhilfen::stille_Rahmen(4));
    const WindowHandle alt = dj.Player_Fenster(2);
    const std::int64_t vorher = uhr.monotonicMs();

    dj.Titel_laden(2, datei);

    const WindowHandle neu = dj.Player_Fenster(2);
    ASSERT_NE(neu, alt);
    EXPECT_EQ(neu, fake.findWindow(QStringLiteral("SoravelWA2")));
    ASSERT_EQ(fake.starts.size(), 1);
    EXPECT_EQ(fake.starts[0].arguments,
              QStringLiteral("/CLASS=\"Soravel\" /NEW /CLASS=\"SoravelWA2\" \"") + datei + QLatin1Char('"'));
    EXPECT_EQ(fake.file(neu), datei);

    // The old instance is muted and closed before the new one gets its pause. The slider's volume
    // comes last, 75 * 2.5 = 187.5 rounded to the even 188.
    testhilfen::Nachrichten_sind(fake, {{alt, player::WM_USER, 0, player::UserVolume},
                                        {alt, player::WM_CLOSE, 0, 0},
                                        {neu, player::WM_COMMAND, player::CommandPause, 0},
                                        {neu, player::WM_USER, 188, player::UserVolume}});
    // The load just records the jump to the beginning; the next tick sends it.
    EXPECT_EQ(dj.Sprung_Position(2), 0);
    EXPECT_EQ(dj.Player_Datei(2), datei);
    // The clock stands where it was, so nothing in the load slept on it.
    EXPECT_EQ(uhr.monotonicMs(), vorher);
}

TEST_F(DJModus_Zustand_Test, AFailedStartKeepsTheWindowAndASecondLoadOfThePlayerMeanwhileIsIgnored) {
    geladen();
    const WindowHandle alt = dj.Player_Fenster(1);
    fake.startFails = true;
    // The message box's event loop brings another load of the same player.
    boxen.whileShown = [this] {
        // The inner load could start its player now, so the one start counted shows that the load
        // in progress turned it away.
        fake.startFails = false;
        dj.Titel_laden(1, Pfad(2));
    };
    dj.Titel_laden(1, Pfad(1));
    EXPECT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(fake.starts.size(), 1);
    EXPECT_EQ(dj.Player_Fenster(1), alt);

    // Once the load has ended, the player loads again.
    dj.Titel_laden(1, Pfad(2));
    EXPECT_EQ(fake.starts.size(), 2);
    EXPECT_EQ(fake.file(dj.Player_Fenster(1)), Pfad(2));
}

TEST_F(DJModus_Zustand_Test, PlayAndPauseSendTheirCommandOnlyWhenTheStateNeedsIt) {
    struct Fall {
        const char* name;
        bool mit_Datei; // without a file the player reports state 3
        bool spielt_vorher;
        bool play;
        int play_Kommandos;
        int pause_Kommandos;
    };
    const Fall faelle[] = {
        {"play on paused", true, false, true, 1, 0},
        {"play on an empty player", false, false, true, 1, 0},
        {"pause on playing", true, true, false, 0, 1},
        {"pause on paused", true, false, false, 0, 0},
    };
    geladen();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case loads player 1 anew, so what the case before it left behind does not matter.
        if (f.mit_Datei)
            dj.Lied_laden(1, 1);
        else
            dj.Titel_laden(1, QString());
        if (f.spielt_vorher) dj.Player_Play_Pause(1, true);
        // The load has sent a pause, and the preparation perhaps a play; both would spoil the
        // counts.
        fake.messages.clear();
        dj.Player_Play_Pause(1, f.play);
        EXPECT_EQ(Kommandos(player::CommandPlay), f.play_Kommandos);
        EXPECT_EQ(Kommandos(player::CommandPause), f.pause_Kommandos);
        // The console's state follows what was asked for, so an empty player counts as playing
        // after a play.
        EXPECT_EQ(dj.Player_spielt(1), f.play);
        EXPECT_EQ(anzeige.spielt[1], f.play);
        // Full gain: light grey while playing, black while paused.
        EXPECT_EQ(anzeige.farbe[1], f.play ? 0xFAFAFAu : 0u);
    }
}

TEST_F(DJModus_Zustand_Test, TheBarShadeFollowsTheGainOfAPlayingPlayer) {
    geladen();
    spielt(1, 1);
    // Crossfade(1) at 151: player 1's gain 49, 49 * 2.5 = 122.5 goes to the even 122.
    dj.Regler_geändert(Regler::Crossfade, 1, 151);
    // The gain times 2.5 fills each of the three colour bytes: 122 is 0x7A, and full gain gives
    // 250, or 0xFA.
    EXPECT_EQ(anzeige.farbe[1], 0x7A7A7Au);
    // Player 2 has full gain at this fader position, but it is not playing and so stays black.
    EXPECT_EQ(anzeige.farbe[2], 0u);
}

// --- Volumes and faders ---

TEST_F(DJModus_Zustand_Test, TheVolumeOfEachPlayerComesFromItsSliderAndTheThreeFaders) {
    struct Fall {
        const char* name;
        int prozent;
        // Positions from 0 to 200 with the centre at 100. Crossfade(1) stands between players 1
        // and 2, Crossfade(2) between 3 and 4, and ou between the pair 1, 2 and the pair 3, 4.
        int cf1, cf2, ou;
        // Percentage times gain, on a scale where 100 percent is 250. The gain is rounded before
        // it is scaled: 48.5 becomes 48, and 48 * 2.5 = 120, whereas the unrounded gain would give
        // 121.25.
        std::array<std::int64_t, 4> lautstärke;
    };
    const Fall faelle[] = {
        {"full, centred", 100, 100, 100, 100, {250, 250, 250, 250}},
        {"75 percent", 75, 100, 100, 100, {188, 188, 188, 188}},
        {"Crossfade(1) at 0", 100, 0, 100, 100, {250, 0, 250, 250}},
        {"pair faders at Max", 100, 200, 200, 100, {0, 250, 0, 250}},
        {"upper and lower at Max", 100, 100, 100, 200, {0, 0, 250, 250}},
        // Player 1: 50 * 97 / 100 = 48.5 -> 48; player 2: 97 * 2.5 = 242.5 -> 242.
        {"halves go to even", 100, 150, 100, 103, {120, 242, 250, 250}},
    };
    geladen();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (int i = 1; i <= 4; ++i) dj.Lautstärke_Regler_setzen(i, f.prozent);
        dj.Regler_geändert(Regler::Crossfade, 1, f.cf1);
        dj.Regler_geändert(Regler::Crossfade, 2, f.cf2);
        dj.Regler_geändert(Regler::Crossfade_OU, 1, f.ou);
        // This reads the last volume sent to each window, so the steps in between, while sliders
        // and faders are set one after another, do not matter.
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(Lautstärke(dj.Player_Fenster(i)), f.lautstärke[i - 1]) << i;
    }
}

TEST_F(DJModus_Zustand_Test, TheSidesOfAFaderLoseGainOnlyAwayFromTheCentre) {
    struct Fall {
        int wert;
        int seite1, seite2;
    };
    // Side 1 keeps 100 up to the centre and then gets 200 minus the value, side 2 gets the value
    // up to the centre and then keeps 100. At 150 this gives 50 and 100.
    const Fall faelle[] = {{0, 100, 0}, {100, 100, 100}, {150, 50, 100}, {200, 0, 100}};
    for (const Fall& f : faelle) {
        dj.Regler_geändert(Regler::Crossfade, 2, f.wert);
        dj.Regler_geändert(Regler::Crossfade_OU, 1, f.wert);
        EXPECT_EQ(dj.Crossfade_Faktor(2, 1), f.seite1) << f.wert;
        EXPECT_EQ(dj.Crossfade_Faktor(2, 2), f.seite2) << f.wert;
        EXPECT_EQ(dj.Crossfade_OU_Faktor(1), f.seite1) << f.wert;
        EXPECT_EQ(dj.Crossfade_OU_Faktor(2), f.seite2) << f.wert;
        // A fader has two sides and the console four players; a number beyond them yields gain 0.
        EXPECT_EQ(dj.Crossfade_Faktor(2, 3), 0);
    }
    EXPECT_EQ(dj.Player_Faktor(5), 0);
}

TEST_F(DJModus_Zustand_Test, SlidersKeepTheirValuesWithinTheirRanges) {
    // The slider stops at 0, which is full volume because it runs against the percentage.
    dj.Regler_geändert(Regler::Lautstärke, 1, -5);
    EXPECT_EQ(dj.Wert(Regler::Lautstärke, 1), 0);
    EXPECT_EQ(dj.Lautstärke_lesen(1), 100);
    // -20 percent would put the slider at 100 + 20 = 120; it stops at 100, which is silence.
    dj.Lautstärke_Regler_setzen(2, -20);
    EXPECT_EQ(dj.Wert(Regler::Lautstärke, 2), 100);
    EXPECT_EQ(anzeige.wert(Regler::Lautstärke, 2), 100);
    dj.Regler_geändert(Regler::Position, 3, 5000);
    EXPECT_EQ(dj.Wert(Regler::Position, 3), 1000);
}

// --- Position and clock ---

TEST_F(DJModus_Zustand_Test, AUserMoveOfThePositionRecordsAJumpThatTheNextTickSends) {
    geladen();
    spielt(1, 1, 3000);
    // The slider counts thousandths of the song: 500 of 1000 in a song of 3000 s is 1500 s, or
    // 1500000 ms.
    dj.Regler_geändert(Regler::Position, 1, 500);
    EXPECT_EQ(dj.Sprung_Position(1), 1500000);
    fake.messages.clear();
    Takt();
    ASSERT_FALSE(fake.messages.isEmpty());
    // The jump is the first message of the tick, ahead of whatever else the tick sends.
    EXPECT_EQ(fake.messages[0].lParam, player::UserJump);
    EXPECT_EQ(fake.messages[0].wParam, 1500000);
    // The tick moves the slider itself; that records no jump.
    EXPECT_EQ(dj.Sprung_Position(1), -1);
    EXPECT_EQ(anzeige.wert(Regler::Position, 1), 500);
}

TEST_F(DJModus_Zustand_Test, TheClockShowsTheTimesAndMovesThePositionSlider) {
    struct Fall {
        const char* name;
        // Times come from whole seconds, the slider from thousandths: 200 - 62 = 138 s remain,
        // shown as 02:18. Minutes wrap at the hour, so 3661 s, or 61:01, shows as 01:01. A song
        // past its end shows no time left and a slider at 1000.
        int länge_s;
        std::int64_t gespielt_ms;
        bool restzeit;
        QString zeit;
        std::int32_t regler;
    };
    const Fall faelle[] = {
        // 61.5 s round to the even 62; the slider at 307.5 goes to 308.
        {"elapsed", 200, 61500, false, QStringLiteral("01:02"), 308},
        {"remaining", 200, 61500, true, QStringLiteral("02:18"), 308},
        // Beyond 2^31 as a product of seconds and milliseconds.
        {"long song", 3000, 2900000, true, QStringLiteral("01:40"), 967},
        {"over an hour", 3700, 3661000, false, QStringLiteral("01:01"), 989},
        {"at the end", 200, 250000, true, QStringLiteral("00:00"), 1000},
    };
    geladen();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // With "Auto" on, a song this close to its end would start a fade.
        dj.Player_Auto_Immer_Click(1, false);
        spielt(1, 1, f.länge_s);
        // The key toggles, and the state carries over between the cases. An empty sign means
        // elapsed time, so the key is pressed just when sign and wanted display disagree.
        if (dj.Player_Minus(1).isEmpty() == f.restzeit) dj.Player_Minus_Click(1);
        Takt(f.gespielt_ms);
        EXPECT_EQ(anzeige.zeit[1], f.zeit);
        EXPECT_EQ(anzeige.wert(Regler::Position, 1), f.regler);
    }
}

TEST_F(DJModus_Zustand_Test, APlayerWithoutPositionShowsItsPlaceholderTimes) {
    geladen();
    dj.Timer_Timer();
    // After the load the displays show the remaining time.
    EXPECT_EQ(anzeige.zeit[1], QStringLiteral("00:00"));
    // Switches from remaining to elapsed time, which has a placeholder of its own.
    dj.Player_Minus_Click(1);
    EXPECT_EQ(anzeige.minus[1], QString());
    dj.Timer_Timer();
    EXPECT_EQ(anzeige.zeit[1], QStringLiteral("40:39"));
    EXPECT_EQ(anzeige.wert(Regler::Position, 1), 0);
}

TEST_F(DJModus_Zustand_Test, TheClockNeverRunsInsideItself) {
    geladen();
    int Anzeigen = 0;
    anzeige.bei_Zeit = [&] {
        // Calls the clock from inside its first time display. A tick that let itself be entered
        // again would show more times than the four counted below, one for each player.
        if (++Anzeigen == 1) dj.Timer_Timer();
    };
    dj.Timer_Timer();
    EXPECT_EQ(Anzeigen, 4);
}

TEST_F(DJModus_Zustand_Test, ASongThatEndsByItselfLeavesItsPlayerPausedWithoutACommand) {
    geladen();
    // Nothing to load next: the search matches no song.
    dj.Listen().Schnellsuche_Change(QStringLiteral("keines"));
    dj.Player_Auto_Immer_Click(2, false);
    spielt(2, 2, 10);
    fake.messages.clear();
    // Five of the ten seconds have passed; the next tick comes at eleven, when the fake has
    // stopped by itself.
    Takt(5000);
    EXPECT_TRUE(dj.Player_spielt(2));
    Takt(6000);
    EXPECT_FALSE(dj.Player_spielt(2));
    EXPECT_FALSE(anzeige.spielt[2]);
    // The player has already stopped, so the console takes over the state without sending
    // anything.
    EXPECT_EQ(Kommandos(player::CommandPause), 0);
    EXPECT_EQ(Kommandos(player::CommandPlay), 0);
    // Nothing was found to load next, so the finished song stays in its player.
    EXPECT_EQ(dj.Player_Lied(2), 2);
}

// A player that a busy machine holds up answers a tick late or not at all: the clock takes it to
// be as it last answered, and the automatic show goes on once it answers again.
TEST_F(DJModus_Zustand_Test, APlayerThatAnswersLateIsNotTakenForASongThatEnded) {
    geladen();
    for (const std::int32_t nr : {2, 1}) dj.Listen().anhängen(2, nr);
    fake.setLength(Pfad(2), 60);
    dj.Start_Automatik_Click();
    Takt();
    const WindowHandle eins = dj.Player_Fenster(1);
    // Counted after the automatic start, so that a later difference can just come from a song
    // loaded by mistake.
    const qsizetype starts = fake.starts.size();
    for (const int antworten : {1, -1}) {
        SCOPED_TRACE(antworten);
        // First one answer is held back, then answers stay away until the silence is lifted with
        // 0.
        fake.silence(eins, antworten);
        for (int takt = 0; takt < 4; ++takt) Takt();
        EXPECT_TRUE(dj.Player_spielt(1));
        EXPECT_EQ(dj.Player_Lied(1), 2);
        EXPECT_EQ(dj.Player_Fenster(1), eins);
        // A song taken for ended would show up as a new start for the song after it.
        EXPECT_EQ(fake.starts.size(), starts);
        EXPECT_FALSE(dj.Fade_aktiv(1));
        fake.silence(eins, 0);
    }
    // 16 s before its end the song fades into player 2.
    Takt(40000);
    // The eight ticks of the loop take 4 s, so 40 s more bring the 60 s song to about 16 s before
    // its end, the automatic time.
    EXPECT_TRUE(dj.Fade_aktiv(1));
    EXPECT_TRUE(dj.Player_spielt(2));
}

// --- Players that take seconds to come up ---

// The console shows at once: its load, a song's load and its close never wait for a player, which
// catches up in the background with what it was told.
TEST_F(DJModus_Zustand_Test, LoadsAndTheCloseNeverWaitForAPlayer) {
    // Set before the load, so that all four players come up late.
    fake.startDelayMs = 5000;
    const std::int64_t start = uhr.monotonicMs();
    dj.laden();
    dj.Lied_laden(1, 1);
    dj.Player_Play_Pause(1, true);
    // None of the three calls moved the clock, so the play was given to a player that was still
    // starting.
    EXPECT_EQ(uhr.monotonicMs(), start);
    const WindowHandle eins = dj.Player_Fenster(1);
    EXPECT_TRUE(WinAmp_Steuerung::Winamp_startet(eins));
    uhr.advanceMs(5000);
    dj.Timer_Timer();
    EXPECT_FALSE(WinAmp_Steuerung::Winamp_startet(eins));
    EXPECT_FALSE(fake.paused(eins));
    // The fake reports percent of the player's own scale up to 255: 188 / 255 is 73.7, hence 74.
    EXPECT_EQ(fake.volume(eins), 74);
    const std::int64_t vor_dem_Schliessen = uhr.monotonicMs();
    dj.schliessen();
    EXPECT_EQ(uhr.monotonicMs(), vor_dem_Schliessen);
    EXPECT_TRUE(kein_Player_offen());
}

// However many players of the console never come up before the user is told, and however they
// are found out, the user is told once.
TEST_F(DJModus_Zustand_Test, PlayersThatNeverComeUpAreToldOnce) {
    fake.startDelayMs = -1;
    dj.laden();
    // The new load of player 1 begins a second after the others, so its time runs out a second
    // later and the two ticks below find failures at different moments.
    uhr.advanceMs(1000);
    dj.Lied_laden(1, 1);
    uhr.advanceMs(player::StartTimeoutMs - 1000);
    dj.Timer_Timer();
    uhr.advanceMs(1000);
    dj.Timer_Timer();
    // The ticks just arrange for the message; it appears when the event loop runs, not inside the
    // clock.
    EXPECT_TRUE(boxen.shown.isEmpty());
    QCoreApplication::processEvents();
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_TRUE(boxen.shown[0].text.startsWith(QStringLiteral("WinAmp antwortet nicht!")));
    EXPECT_TRUE(kein_Player_offen());
}

class DJModus_spaeter_Player : public DJModus_Zustand_Test, public ::testing::WithParamInterface<int> {
protected:
    // Ticks until the players started last have answered; nothing is loaded again meanwhile.
    void Takte_bis_sie_antworten(std::int64_t seit) {
        // A late player must not be mistaken for a failed or finished one, which would show as
        // another start.
        const qsizetype starts = fake.starts.size();
        while (uhr.monotonicMs() - seit < GetParam()) {
            Takt(250);
            EXPECT_EQ(fake.starts.size(), starts);
        }
        // One more tick after the delay has passed, so that the console has seen the answer.
        Takt(250);
        EXPECT_EQ(fake.starts.size(), starts);
    }
};

INSTANTIATE_TEST_SUITE_P(Verzoegerung, DJModus_spaeter_Player, ::testing::Values(1500, 5000));

// The console's load starts its four players empty: each takes its slider's volume once it answers.
TEST_P(DJModus_spaeter_Player, TheEmptyPlayersOfTheLoadTakeTheirVolumesWhenTheyAnswer) {
    fake.startDelayMs = GetParam();
    const std::int64_t start = uhr.monotonicMs();
    dj.laden();
    Takte_bis_sie_antworten(start);
    for (int i = 1; i <= DJModus_Zustand::Player_Anzahl; ++i) EXPECT_EQ(fake.volume(dj.Player_Fenster(i)), 74) << i;
}

// The random key of a panel whose "Auto" is off: the panel shows paused, and the player, once it
// answers, stands paused at its beginning at the slider's volume; the fade key plays it so.
TEST_P(DJModus_spaeter_Player, ARandomSongWaitsPausedAtTheSlidersVolumeUntilTheFadeKeyPlaysIt) {
    // The draw 0.0 picks the first song of the pool, song 1.
    rt::ScriptedRandom zufall({0.0});
    rt::setRandomSource(&zufall);
    geladen();
    dj.Player_Auto_Immer_Click(1, false);
    // Set after the load, so just the instance started by the random key is late.
    fake.startDelayMs = GetParam();
    const std::int64_t start = uhr.monotonicMs();

    dj.Taste_Random_Click(1);
    const WindowHandle w = dj.Player_Fenster(1);
    EXPECT_FALSE(anzeige.spielt[1]);
    EXPECT_FALSE(dj.Player_spielt(1));
    // The jump to the beginning stays pending while the player cannot take it.
    EXPECT_EQ(dj.Sprung_Position(1), 0);
    // Still coming up: it reads as paused, and holds its song silent at the beginning.
    EXPECT_EQ(WinAmp_Steuerung::Winamp_Status(w), 2);
    EXPECT_TRUE(fake.paused(w));

    Takte_bis_sie_antworten(start);
    EXPECT_EQ(dj.Player_Lied(1), 1);
    EXPECT_FALSE(anzeige.spielt[1]);
    EXPECT_TRUE(fake.paused(w));
    EXPECT_EQ(fake.volume(w), 74);
    EXPECT_EQ(WinAmp_Steuerung::Winamp_Position(w), 0);

    // Button 2 fades towards player 1, whose gain is already full at the centre, so it is heard at
    // the slider's volume at once.
    dj.Start_Fade_Click(2);
    EXPECT_TRUE(anzeige.spielt[1]);
    EXPECT_FALSE(fake.paused(w));
    EXPECT_EQ(fake.volume(w), 74);
    uhr.advanceMs(1000);
    // Position and clock agree, so the song began at 0 with the key and not when its instance came
    // up.
    EXPECT_EQ(WinAmp_Steuerung::Winamp_Position(w), 1000);
}

// The automatic start with players that have not answered yet: player 1 is to play and reads as
// playing, so no tick takes it for a song that ended; once it answers it plays from its beginning
// at full gain, and player 2 waits paused and silent.
TEST_P(DJModus_spaeter_Player, TheAutomaticStartWithLatePlayersPlaysPlayerOneFromItsBeginning) {
    geladen();
    for (const std::int32_t nr : {2, 1}) dj.Listen().anhängen(2, nr);
    fake.startDelayMs = GetParam();
    const std::int64_t start = uhr.monotonicMs();

    dj.Start_Automatik_Click();
    // One start for player 1 with the head of the queue and one for player 2 with the song after
    // it.
    ASSERT_EQ(fake.starts.size(), 2);
    const WindowHandle eins = dj.Player_Fenster(1);
    const WindowHandle zwei = dj.Player_Fenster(2);
    EXPECT_TRUE(dj.Player_spielt(1));
    EXPECT_EQ(WinAmp_Steuerung::Winamp_Status(eins), 1);

    Takte_bis_sie_antworten(start);
    EXPECT_TRUE(dj.Player_spielt(1));
    EXPECT_EQ(dj.Player_Lied(1), 2);
    EXPECT_EQ(dj.Player_Lied(2), 1);
    EXPECT_FALSE(fake.paused(eins));
    EXPECT_EQ(fake.volume(eins), 74);
    // Counted from the start of the program, the position would be 1500 ms or more by now; it
    // counts from the answer instead.
    EXPECT_LE(WinAmp_Steuerung::Winamp_Position(eins), 1000);
    EXPECT_TRUE(fake.paused(zwei));
    // The automatic start puts Crossfade(1) at 0, where player 2 has no gain.
    EXPECT_EQ(fake.volume(zwei), 0);
    EXPECT_EQ(WinAmp_Steuerung::Winamp_Position(zwei), 0);
}

// --- Fades ---

TEST_F(DJModus_Zustand_Test, AFadeFromTheCentreEndsOneTickAfterTheFaderReachesItsEnd) {
    geladen();
    // With "Auto" off for both players, the key alone decides when a fade starts.
    dj.Player_Auto_Immer_Click(1, false);
    dj.Player_Auto_Immer_Click(2, false);
    spielt(1, 1);
    dj.Lied_laden(2, 2);
    dj.Timer_Timer();
    fake.messages.clear();

    dj.Start_Fade_Click(1);
    EXPECT_TRUE(dj.Fade_aktiv(1));
    // A fade time of 5 s is ten ticks for the whole way of 200, so 20 for each tick. From the
    // centre half the way is left, five ticks.
    EXPECT_EQ(dj.Fade_Schritt(1), 20);
    EXPECT_EQ(Kommandos(dj.Player_Fenster(2), player::CommandPlay), 1);
    EXPECT_TRUE(dj.Player_spielt(2));

    for (int takt = 1; takt <= 5; ++takt) {
        Takt();
        EXPECT_EQ(dj.Wert(Regler::Crossfade, 1), 100 + 20 * takt);
    }
    // The fader is at its end, but the fade still runs and player 1 still plays, already silent.
    // The tick after this one pauses it.
    EXPECT_TRUE(dj.Fade_aktiv(1));
    EXPECT_TRUE(dj.Player_spielt(1));
    EXPECT_EQ(Lautstärke(dj.Player_Fenster(1)), 0);

    Takt();
    EXPECT_FALSE(dj.Fade_aktiv(1));
    EXPECT_EQ(dj.Wert(Regler::Crossfade, 1), 200);
    EXPECT_FALSE(dj.Player_spielt(1));
    EXPECT_EQ(Kommandos(dj.Player_Fenster(1), player::CommandPause), 1);
    EXPECT_TRUE(dj.Player_spielt(2));
    EXPECT_EQ(Lautstärke(dj.Player_Fenster(2)), 188);
}

// A player that is still coming up cannot be heard: a fade into it, by the key or by the clock,
// waits with the fader where it is, and the player it leaves plays on until the other answers.
TEST_F(DJModus_Zustand_Test, AFadeIntoAPlayerThatIsStillComingUpWaitsForIt) {
    for (const bool automatisch : {false, true}) {
        SCOPED_TRACE(automatisch);
        geladen();
        dj.Player_Auto_Immer_Click(2, false);
        dj.Player_Auto_Immer_Click(1, automatisch);
        spielt(1, 1, 30);
        fake.startDelayMs = 10000;
        const std::int64_t start = uhr.monotonicMs();
        dj.Lied_laden(2, 2);
        // Just player 2 comes up late; the delay was in force for its load alone.
        fake.startDelayMs = 0;
        fake.messages.clear();
        if (automatisch)
            Takt(14000); // 16 s left
        else
            dj.Start_Fade_Click(1);
        ASSERT_TRUE(dj.Fade_aktiv(1));
        // Remembered so that the wait can be shown to leave the volume of player 1 alone.
        const std::int64_t lautstärke = Lautstärke(dj.Player_Fenster(1));
        // Every tick that ends before it answers.
        while (uhr.monotonicMs() + DJModus_Zustand::Takt_ms - start < 10000) {
            // Stops short of the answer at 10 s, so each of these ticks meets a player 2 that is
            // not yet there.
            Takt();
            EXPECT_EQ(dj.Wert(Regler::Crossfade, 1), 100);
            EXPECT_TRUE(dj.Player_spielt(1));
        }
        EXPECT_EQ(Lautstärke(dj.Player_Fenster(1)), lautstärke);
        EXPECT_EQ(Kommandos(dj.Player_Fenster(1), player::CommandPause), 0);
        EXPECT_FALSE(fake.paused(dj.Player_Fenster(1)));
        // Once it answers, the fade runs its whole time.
        for (int takt = 1; takt <= 6; ++takt) Takt();
        EXPECT_FALSE(dj.Fade_aktiv(1));
        EXPECT_EQ(dj.Wert(Regler::Crossfade, 1), 200);
        EXPECT_FALSE(dj.Player_spielt(1));
        EXPECT_TRUE(dj.Player_spielt(2));
        // The fade left Crossfade(1) at 200; the second pass expects it at the centre.
        dj.Start_Center_Click(1);
    }
}

TEST_F(DJModus_Zustand_Test, AFadeKeyOfTheRunningGroupStopsItsFade) {
    geladen();
    dj.Start_Fade_Click(1);
    Takt();
    Takt();
    fake.messages.clear();
    // Button 2 belongs to the same group: it stops the fade, starts no player and keeps the step.
    dj.Start_Fade_Click(2);
    EXPECT_FALSE(dj.Fade_aktiv(1));
    EXPECT_EQ(dj.Fade_Schritt(1), 20);
    EXPECT_EQ(Kommandos(player::CommandPlay), 0);
    EXPECT_FALSE(dj.Player_spielt(1));
    Takt();
    // Two ticks of 20 had moved the fader from 100 to 140, and the tick after the stop leaves it
    // there.
    EXPECT_EQ(dj.Wert(Regler::Crossfade, 1), 140);

    // The third press starts afresh with the step of the fade time now set (10 s: 20 ticks).
    dj.Regler_geändert(Regler::Fadezeit_Scroll, 1, 20);
    dj.Start_Fade_Click(1);
    // 200 in 20 ticks is 10 for each tick. The step is worked out when a fade starts, not when the
    // fade time changes.
    EXPECT_EQ(dj.Fade_Schritt(1), 10);
    dj.Start_Fade_Click(6);
    // Button 6 belongs to the upper/lower fader and moves it towards 0, hence the minus.
    EXPECT_EQ(dj.Fade_Schritt(3), -10);
    // A centre key leaves a running fade alone.
    dj.Start_Center_Click(1);
    EXPECT_EQ(dj.Wert(Regler::Crossfade, 1), 100);
    EXPECT_TRUE(dj.Fade_aktiv(1));
}

TEST_F(DJModus_Zustand_Test, AutoOnceStartsTheFadeOfItsPlayerOnceWhenTheSongNearsItsEnd) {
    geladen();
    dj.Regler_geändert(Regler::Autozeit_Scroll, 1, 48);
    ASSERT_EQ(dj.Autozeit(), QStringLiteral("12"));
    dj.Player_Auto_Immer_Click(4, false);
    dj.Player_Auto_1x_Click(3, true);
    // Ticking "once" clears "always"; the two boxes exclude each other.
    EXPECT_FALSE(dj.Player_Auto_Immer(3));
    dj.Lied_laden(4, 1);
    spielt(3, 3, 30);

    // One second before the automatic time of 12 s, so nothing happens yet.
    Takt(17000); // 13 s left
    EXPECT_FALSE(dj.Fade_aktiv(2));
    Takt(3000); // 10 s left
    EXPECT_TRUE(dj.Fade_aktiv(2));
    EXPECT_EQ(dj.Fade_Schritt(2), 20);
    EXPECT_TRUE(dj.Player_spielt(4));
    EXPECT_FALSE(dj.Player_Auto_1x(3));
    // The box is cleared on the display too, not just in the state.
    EXPECT_EQ(anzeige.nur({QStringLiteral("Auto 3")}).last(), QStringLiteral("Auto 3 0 0"));

    // The box is clear: after the fade no second one starts.
    for (int takt = 0; takt < 6; ++takt) Takt();
    EXPECT_FALSE(dj.Fade_aktiv(2));
    // The song is still within its last 12 s, so a box left ticked would start another fade here.
    dj.Player_Play_Pause(3, true);
    Takt();
    EXPECT_FALSE(dj.Fade_aktiv(2));
}

TEST_F(DJModus_Zustand_Test, TheAutomaticStartPausesAllSetsTheFadersAndPlaysPlayerOne) {
    geladen();
    // A playing player and a ticked "once" box give the automatic start something to undo.
    spielt(3, 3);
    dj.Player_Auto_1x_Click(1, true);
    for (const std::int32_t nr : {2, 1}) dj.Listen().anhängen(2, nr);
    // The log still holds the load and the preparation, and the comparison below covers the whole
    // log.
    anzeige.log.clear();
    dj.Start_Automatik_Click();
    const QStringList erwartet{
        QStringLiteral("spielt 1 0"),
        QStringLiteral("spielt 2 0"),
        QStringLiteral("spielt 3 0"),
        QStringLiteral("spielt 4 0"),
        QStringLiteral("Regler Crossfade 1 0"),
        QStringLiteral("Regler Crossfade 2 0"),
        QStringLiteral("Regler Crossfade_OU 1 0"),
        QStringLiteral("Auto 1 0 1"),
        QStringLiteral("Auto 2 0 1"),
        // The head of the queue into player 1, which plays it: it leaves the queue, and the next
        // head goes to player 2.
        QStringLiteral("spielt 1 0"),
        QStringLiteral("Lied 1 Artist 2 / Titel 2"),
        QStringLiteral("spielt 1 1"),
        QStringLiteral("spielt 2 0"),
        QStringLiteral("Lied 2 Artist 1 / Titel 1"),
    };
    EXPECT_EQ(anzeige.nur({QStringLiteral("spielt"), QStringLiteral("Regler Crossfade"), QStringLiteral("Auto"),
                           QStringLiteral("Lied")}),
              erwartet);
    // Song 2 has left the queue because it plays. Song 1 is loaded into player 2 but stays in the
    // queue until it plays.
    EXPECT_EQ(dj.Listen().Nummern(2), std::vector<std::int32_t>{1});
    // Crossfade(1) at 0 leaves player 1 at full gain and player 2 at none.
    EXPECT_EQ(Lautstärke(dj.Player_Fenster(1)), 188);
    EXPECT_EQ(Lautstärke(dj.Player_Fenster(2)), 0);
}

TEST_F(DJModus_Zustand_Test, TheFadeTimeAlwaysStaysBelowTheAutomaticTime) {
    struct Fall {
        const char* name;
        Regler regler;
        std::int32_t wert;
        QString fadezeit, autozeit;
        // The slider that the console moves to keep the order. An automatic time of 5 s pulls the
        // fade time from 5 down to 4, so its slider goes to 30 - 4 = 26.
        std::int32_t anderer_Regler;
    };
    const Fall faelle[] = {
        {"fade time up to 16", Regler::Fadezeit_Scroll, 14, QStringLiteral("16"), QStringLiteral("20"), 40},
        {"automatic time down to 5", Regler::Autozeit_Scroll, 55, QStringLiteral("4"), QStringLiteral("5"), 26},
        {"smallest automatic time", Regler::Autozeit_Scroll, 57, QStringLiteral("2"), QStringLiteral("3"), 28},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Loading again brings both times back to 5 and 16 s, from which each case starts.
        geladen();
        dj.Regler_geändert(f.regler, 1, f.wert);
        EXPECT_EQ(dj.Fadezeit(), f.fadezeit);
        EXPECT_EQ(dj.Autozeit(), f.autozeit);
        EXPECT_EQ(anzeige.fadezeit, f.fadezeit);
        EXPECT_EQ(anzeige.autozeit, f.autozeit);
        const Regler anderer = f.regler == Regler::Fadezeit_Scroll ? Regler::Autozeit_Scroll : Regler::Fadezeit_Scroll;
        EXPECT_EQ(anzeige.wert(anderer, 1), f.anderer_Regler);
    }
}

// --- Panels ---

TEST_F(DJModus_Zustand_Test, OnlyASongDraggedFromAListOfTheConsoleLoads) {
    // The tag must name one of the lists 1 to 3: a bare name, list 4 or another window's list
    // loads nothing. Neither do the song numbers 0 and 4.
    struct Fall {
        QString tag;
        std::int32_t nr;
        bool lädt;
    };
    const QString liste = QStringLiteral("Soravel - DJ-Modus Liste");
    const Fall faelle[] = {
        {liste + QStringLiteral(" 1"), 2, true},   {liste + QStringLiteral(" 3"), 3, true},
        {liste + QStringLiteral(" 4"), 2, false},  {liste, 2, false},
        {liste + QStringLiteral(" 2"), 0, false},  {liste + QStringLiteral(" 2"), 4, false},
        {QStringLiteral("Liederliste"), 1, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tag.toStdString() + " " + std::to_string(f.nr));
        geladen();
        dj.Lied_ablegen(3, f.tag, f.nr);
        EXPECT_EQ(fake.starts.size(), f.lädt ? 1 : 0);
        if (!f.lädt) continue;
        EXPECT_EQ(fake.file(dj.Player_Fenster(3)), Pfad(f.nr));
        EXPECT_EQ(dj.Player_Lied(3), f.nr);
        EXPECT_EQ(anzeige.lied[3], QStringLiteral("Artist %1 / Titel %1").arg(f.nr));
        // A drop loads the song but leaves the player paused.
        EXPECT_FALSE(dj.Player_spielt(3));
    }
}

TEST_F(DJModus_Zustand_Test, ThePanelKeysLoadFromTheQueueOrThePoolAndAPlayedSongLeavesTheLists) {
    rt::ScriptedRandom zufall({0.0});
    rt::setRandomSource(&zufall);
    geladen();
    DJ_Listen& listen = dj.Listen();
    // Song 3 stands twice in the queue and once in list 3, so that playing it must clear more than
    // one entry.
    for (const std::int32_t nr : {3, 1, 3}) listen.anhängen(2, nr);
    listen.anhängen(3, 3);

    // The head of the queue stays there until it plays; the random key takes the pool's first.
    dj.Taste_Playlist_Click(1);
    EXPECT_EQ(dj.Player_Lied(1), 3);
    EXPECT_EQ(listen.Nummern(2), (std::vector<std::int32_t>{3, 1, 3}));
    dj.Taste_Random_Click(2);
    EXPECT_EQ(dj.Player_Lied(2), 1);

    // The random row of the queue dropped on a player loads a pool song.
    zufall.push(0.99);
    // Row 3 lies behind the three queued songs and is the random row. The draw 0.99 picks the
    // pool's last song, where 0.0 picked song 1.
    dj.Lied_ablegen(4, QStringLiteral("Soravel - DJ-Modus Liste 2"),
                    listen.Lied_aus_Ziehquelle(QStringLiteral("Soravel - DJ-Modus Liste 2"), 3));
    EXPECT_EQ(dj.Player_Lied(4), 3);

    dj.Player_Play_Pause(1, true);
    // Playing song 3 removes both of its entries from the queue, not just the head, and its entry
    // in list 3 as well.
    EXPECT_EQ(listen.Nummern(2), (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(listen.Nummern(3).empty());
}

TEST_F(DJModus_Zustand_Test, ADropOfFilesLoadsTheFirstExistingMp3File) {
    const auto datei = [&](const char* name, const QByteArray& inhalt) {
        const QString pfad = ordner.datei(QString::fromUtf8(name));
        // A null array means that the file is not written, so the path names a file that does not
        // exist.
        if (!inhalt.isNull()) testhilfen::schreibe_Bytes(pfad, inhalt);
        return pfad;
    };
    // The tag holds the title first and the artist second, while the panel shows the artist first:
    // "Leise / Klein".
    const QByteArray mit_Tag = testhilfen::stille_Rahmen(4) + testhilfen::ID3v1_Tag({"Klein", "Leise", {}, {}, {}, 0});
    const QString text = datei("liesmich.txt", "Text");
    const QString klein = datei("klein.mp3", mit_Tag);
    const QString gross = datei("gross.MP3", testhilfen::stille_Rahmen(4));
    const QString fehlt = datei("fehlt.MP3", QByteArray());

    struct Fall {
        const char* name;
        QStringList dateien;
        QString geladen; // empty: nothing loads
        QString lied;
    };
    // The extension counts in either case, and the first file that exists and is an MP3 wins, so
    // the text file ahead of it is passed over. Blanks around a name are dropped before the file
    // is looked for.
    const Fall faelle[] = {
        {"lower case first", {text, klein, gross}, klein, QStringLiteral("Leise / Klein")},
        {"missing files skipped", {fehlt, gross}, gross, QStringLiteral("--- / kein Tag/Datei nicht gefunden")},
        {"blanks around the name",
         {QStringLiteral("  ") + klein + QStringLiteral(" ")},
         klein,
         QStringLiteral("Leise / Klein")},
        {"only missing files", {fehlt, ordner.datei(QStringLiteral("auch_nicht.MP3"))}, QString(), QString()},
        {"no mp3", {text}, QString(), QString()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        geladen();
        // Gives player 3 a known song first, so that the checks can tell what the drop of files
        // changes.
        dj.Lied_ablegen(3, QStringLiteral("Soravel - DJ-Modus Liste 1"), 2);
        fake.starts.clear();
        anzeige.lied.clear();
        dj.Dateien_ablegen(3, f.dateien);
        EXPECT_EQ(fake.starts.size(), f.geladen.isEmpty() ? 0 : 1);
        // A dropped file changes the file and the shown text but leaves the song number at 2,
        // whether or not anything loaded.
        EXPECT_EQ(dj.Player_Lied(3), 2);
        if (f.geladen.isEmpty()) continue;
        EXPECT_EQ(fake.file(dj.Player_Fenster(3)), f.geladen);
        EXPECT_EQ(dj.Player_Datei(3), f.geladen);
        EXPECT_EQ(anzeige.lied[3], f.lied);
    }
}

TEST_F(DJModus_Zustand_Test, TheSendKeyPausesTheTargetAndGivesItTheSongOfThePanel) {
    geladen();
    dj.Lied_ablegen(1, QStringLiteral("Soravel - DJ-Modus Liste 2"), 2);
    spielt(4, 3);
    const WindowHandle quelle = dj.Player_Fenster(1);
    // Taken before the key is pressed, because the load replaces the instance of player 4 and its
    // handle.
    const WindowHandle alt = dj.Player_Fenster(4);
    fake.messages.clear();

    dj.Taste_nach_Click(1, 4);

    // The pause goes to the old instance before its volume and its close.
    ASSERT_GE(fake.messages.size(), 1);
    // Looks for the first command of any kind: it must be the pause to the old instance, not the
    // one that each new instance gets.
    const auto pause = std::find_if(fake.messages.begin(), fake.messages.end(),
                                    [](const auto& m) { return m.message == player::WM_COMMAND; });
    // Must hold before the iterator is read in the next lines.
    ASSERT_NE(pause, fake.messages.end());
    EXPECT_EQ(pause->window, alt);
    EXPECT_EQ(pause->wParam, player::CommandPause);
    EXPECT_FALSE(dj.Player_spielt(4));
    EXPECT_EQ(fake.file(dj.Player_Fenster(4)), Pfad(2));
    EXPECT_EQ(dj.Player_Lied(4), 2);
    EXPECT_EQ(dj.Player_Artist(4), QStringLiteral("Artist 2"));
    EXPECT_EQ(dj.Player_Titel(4), QStringLiteral("Titel 2"));
    EXPECT_EQ(anzeige.lied[4], QStringLiteral("Artist 2 / Titel 2"));
    // Player 1 is not touched.
    EXPECT_EQ(dj.Player_Fenster(1), quelle);
    EXPECT_EQ(fake.file(quelle), Pfad(2));
    // The source player gets no message at all, so its song goes on as it was.
    for (const auto& m : fake.messages) EXPECT_NE(m.window, quelle);
}
