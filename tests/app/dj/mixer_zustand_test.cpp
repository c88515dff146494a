/*
 * Drives a Mixer_Zustand against a fake player, a scripted random source and a clock moved by
 * hand, so volumes, fades, loads and commands can be checked to the message. The fixture builds
 * the mixer with a real DJ list, wish list and title states, and recording or silent displays
 * stand in for the windows. A case usually loads the mixer, puts songs into the players, presses
 * keys, and then lets time pass with Takt, which moves the clock and runs one timer tick. What the
 * mixer knows of a player's state partly comes from such a tick, so many checks need one first.
 * Results are read from three places: the mixer's own getters, the recorded display calls, and the
 * messages the fake received.
 */
#include "app/dj/mixer_zustand.h"

#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/lied_dienste.h"
#include "app/core/winamp_steuerung.h"
#include "app/dj/dj_liste_zustand.h"
#include "app/dj/dj_modus_player.h"
#include "app/dj/dj_titel_zustand.h"
#include "app/dj/wunschliste_zustand.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/sortedlist.h"
#include "platform/runtime/clock.h"
#include "tests/app/dj/spieler_test.h"
#include "tests/support/doubles/fakeplayer.h"
#include "tests/support/doubles/scriptedrandom.h"
#include "tests/support/mp3_dateien.h"
#include "tests/support/spielernachrichten.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

using player::WindowHandle;

// What the mixer tells the frame's windows.
class Aufzeichnung final : public Mixer_Zustand::Anzeige {
public:
    // The zeros differ from what the mixer reports for an empty player, whose maximum is 1, so a
    // position that was not reported does not pass for an empty one.
    struct Position {
        std::int32_t maximum = 0;
        std::int32_t wert = 0;
    };
    void Mixer_zeigen() override { ++gezeigt; }
    // Keeps the latest caption per player, so after a failed load the map still shows the song
    // before it; two cases rely on that.
    void Titel_zeigen(int i, const QString& artist, const QString& t) override {
        titel[i] = artist + QStringLiteral(" / ") + t;
    }
    // The calls are counted beside the values, because an update that repeats the same value could
    // not be told from one that was skipped.
    void Position_zeigen(int i, std::int32_t maximum, std::int32_t wert) override {
        position[i] = {maximum, wert};
        ++positionen[i];
    }
    // A plain field that a case may change in mid-test; the stripe cases set it to 400 to get a
    // crossfader too narrow for both stripes.
    std::int32_t Crossfade_Breite() const override { return breite; }

    int gezeigt = 0;
    std::map<int, QString> titel;
    std::map<int, Position> position;
    std::map<int, int> positionen;
    std::int32_t breite = 3000;
};

// The DJ list needs a display to be built with, but what it draws plays no part here, so both
// calls are dropped.
class Listenanzeige final : public DJ_Liste_Zustand::Anzeige {
public:
    void Liste_zeigen(const QStringList&) override {}
    void Kategorie_zeigen(int, bool) override {}
};

// Text is measured at a fixed 60 per character against a width of 3000, so the wish list's rows do
// not depend on the fonts of the machine.
class Wunschanzeige final : public Wunschliste_Zustand::Anzeige {
public:
    void Liste_zeigen(const QStringList&, int) override {}
    std::int32_t Listenbreite() const override { return 3000; }
    std::int32_t Textbreite(const QString& text) const override { return static_cast<std::int32_t>(text.size()) * 60; }
};

// The members are declared in the order in which they depend on one another, since C++ initialises
// them in that order: lists and title states need their display or the player, and the mixer needs
// them all.
class Mixer_Zustand_Test : public dj_test::Spieler_Test {
protected:
    void SetUp() override {
        Spieler_Test::SetUp();
        // The source is installed by address, so what a case later pushes into zufall is what the
        // program draws.
        rt::setRandomSource(&zufall);
        // One shared category for the three songs, set before the lists load, so the DJ list holds
        // songs 1 to 3. The random cases count on that: 0.5 of three songs gives song 2.
        for (int nr = 1; nr <= 3; ++nr) Datenbank::Lieder[static_cast<std::size_t>(nr)].Kategorie = 1;
        Datenbank::Anzahl_Kategorien = 1;
        Datenbank::Kategorie_Name[1] = QStringLiteral("Alle");
        // The frame starts both players empty and loads its windows.
        player.starte_WinAmp(1, QString());
        player.starte_WinAmp(2, QString());
        liste.laden();
        wuensche.laden();
    }

    // A loaded mixer with a fresh record of the player's messages.
    void geladen() {
        // The load itself sends volumes, so the record is emptied after it and counts begin at
        // zero. Table cases call this again for each row to get the starting values back.
        mixer.laden();
        vergessen();
    }
    // Empties the record of messages and starts, not the players: each fake player keeps its song,
    // which is why fake.file can still be checked afterwards.
    void vergessen() {
        fake.messages.clear();
        fake.starts.clear();
    }
    // Song nr of that length into player i, left paused.
    void lade(int i, int nr, int sekunden = 180) {
        // The length is given to the fake by path before the load, so it is in place when the new
        // player is asked for it.
        fake.setLength(Pfad(nr), sekunden);
        mixer.Starte_Lied_Nr(i, nr);
    }
    // Song nr into player i, playing, seen by a tick.
    void spielt(int i, int nr, int sekunden = 180) {
        // A load leaves the song paused, so a single press of the play key starts it. The tick
        // comes without moving the clock: the mixer sees the player playing while the song is
        // still at its beginning.
        lade(i, nr, sekunden);
        mixer.Play_Pause_Click(i);
        mixer.Timer_Timer();
    }
    // Moves the clock by the whole amount and then ticks once. Takt(16000) is therefore one tick
    // that finds 16 s gone, not a series of ticks; cases that need the steps in between call it in
    // a loop.
    void Takt(std::int64_t ms = Mixer_Zustand::Takt_ms) {
        uhr.advanceMs(ms);
        mixer.Timer_Timer();
    }
    // Asked afresh on each call because a load replaces the player and with it the window. A case
    // that must look at the player before the load keeps the old handle itself.
    WindowHandle Fenster(int i) const { return player.hWnd_WinAmp(i); }
    // Counts for the window player i has now. A stop sent before a reload went to the old window
    // and has to be counted with the kept handle.
    int Kommandos(int i, std::int64_t kommando) const { return testhilfen::Kommandos(fake, kommando, Fenster(i)); }
    std::int64_t Lautstärke(int i) const { return testhilfen::letzte_Lautstaerke(fake, Fenster(i)); }
    // The commands sent to player i, in order.
    std::vector<std::int64_t> Befehle(int i) const {
        // Volumes travel as WM_USER and so do not appear here; what remains is the order of key
        // commands such as pause and play.
        std::vector<std::int64_t> r;
        for (const auto& m : fake.messages)
            if (m.window == Fenster(i) && m.message == player::WM_COMMAND) r.push_back(m.wParam);
        return r;
    }

    rt::ScriptedRandom zufall;
    DJ_Modus_Player player;
    Listenanzeige listenanzeige;
    forms::SortedList sortierliste;
    DJ_Liste_Zustand liste{listenanzeige, sortierliste};
    Wunschanzeige wunschanzeige;
    Wunschliste_Zustand wuensche{wunschanzeige};
    DJ_Titel_Zustand titel1{player, 1};
    DJ_Titel_Zustand titel2{player, 2};
    Aufzeichnung anzeige;
    // Declared last, since it is built from the members above; for the same reason it is destroyed
    // first.
    Mixer_Zustand mixer{anzeige, player, liste, wuensche, titel1, titel2};
};

} // namespace

// --- Load and the crossfader law ---

TEST_F(Mixer_Zustand_Test, LoadSetsTheStartingValuesAndSendsBothPlayersTheirLevel) {
    mixer.laden();
    for (int i = 1; i <= 2; ++i) {
        // The slider runs against the level: 64 stands for 255 - 64 = 191, which the next check
        // finds in the message to the player. With the crossfader at 100 neither side is lowered.
        EXPECT_EQ(mixer.Lautstaerke(i), 64);
        EXPECT_EQ(Lautstärke(i), 191) << i;
        // 100 - 100 * 64 / 255 = 74.9, cut off to 74 and not rounded.
        EXPECT_EQ(mixer.Anzeige_Lautstaerke(i), QStringLiteral("74%"));
        EXPECT_EQ(mixer.Autofade_Scroll(i), 13);
        EXPECT_EQ(mixer.Autofade_Zeit(i), QStringLiteral("-00:13"));
    }
    EXPECT_EQ(mixer.Crossfade(), 100);
    EXPECT_EQ(mixer.Mitte_Farbe(), Mixer_Zustand::Gruen);
    EXPECT_EQ(mixer.Mitte_Text(), QStringLiteral("Center"));
    EXPECT_EQ(mixer.Autofade_speed_Label(), QStringLiteral("7s"));
    EXPECT_EQ(mixer.POF_Punkt(), 30);
    EXPECT_EQ(mixer.Blink_Zaehler(), 1);
    EXPECT_FALSE(mixer.Autofade_aktiv());
    // At least one redraw is asked for; how many the load makes is left open.
    EXPECT_GE(anzeige.gezeigt, 1);
}

TEST_F(Mixer_Zustand_Test, TheCrossfaderLowersOnlyTheFarSideAndColoursTheCentre) {
    struct Fall {
        int crossfade;
        int regler1; // slider value; the level is 255 minus it
        // The levels the two players must receive, after the crossfader and the rounding.
        std::int64_t lautstärke1, lautstärke2;
        std::uint32_t farbe;
    };
    // Slider 2 stays at 64 throughout, so its full level is 191. Above 100 the crossfader lowers
    // player 1 by (200 - c) / 100, below 100 it lowers player 2 by c / 100: at 89 player 2 gets
    // 1.91 * 89 = 169.99, sent as 170. Five steps off the centre still give the middle colour on
    // both sides, eleven steps give red.
    const Fall faelle[] = {
        {100, 64, 191, 191, Mixer_Zustand::Gruen},
        // Level 200: 200 / 100 * 50.
        {150, 55, 100, 191, Mixer_Zustand::Rot},
        // 191 / 100 * 95 = 181.45.
        {95, 64, 191, 181, Mixer_Zustand::Oliv},
        {105, 64, 181, 191, Mixer_Zustand::Oliv},
        {89, 64, 191, 170, Mixer_Zustand::Rot},
        {0, 64, 191, 0, Mixer_Zustand::Rot},
        {200, 64, 0, 191, Mixer_Zustand::Rot},
        // Level 5: 5 / 100 * 10 = 0.5 goes to the even 0.
        {190, 250, 0, 191, Mixer_Zustand::Rot},
    };
    geladen();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.crossfade);
        // Both controls are set in every row, so a row does not depend on the one before it.
        mixer.Lautstaerke_Scroll(1, f.regler1);
        mixer.Crossfade_Change(f.crossfade);
        EXPECT_EQ(Lautstärke(1), f.lautstärke1);
        EXPECT_EQ(Lautstärke(2), f.lautstärke2);
        EXPECT_EQ(mixer.Mitte_Farbe(), f.farbe);
    }
    // The percentage leaves the crossfader out: 100 - 100 * 250 / 255 = 1.96.
    EXPECT_EQ(mixer.Anzeige_Lautstaerke(1), QStringLiteral("1%"));
    // The last row left the crossfader at 190, so this key has a real way to go back to 100.
    mixer.Crossfade_Mitte_Click();
    EXPECT_EQ(mixer.Crossfade(), 100);
    EXPECT_EQ(mixer.Mitte_Farbe(), Mixer_Zustand::Gruen);
}

TEST_F(Mixer_Zustand_Test, LinkedVolumeSlidersMoveEachOtherAndValuesStayInTheirRanges) {
    geladen();
    mixer.Lautstaerke_Scroll(2, 100);
    // Without the link, moving slider 2 leaves slider 1 at its starting 64.
    EXPECT_EQ(mixer.Lautstaerke(1), 64);
    // Ticking the link brings slider 2 to slider 1's value.
    mixer.Lautstaerke_Link_Click(true);
    EXPECT_EQ(mixer.Lautstaerke(2), 64);
    EXPECT_EQ(Lautstärke(2), 191);
    // The link works in both directions: here slider 2 leads, and player 1 gets 255 - 10 = 245.
    mixer.Lautstaerke_Scroll(2, 10);
    EXPECT_EQ(mixer.Lautstaerke(1), 10);
    EXPECT_EQ(Lautstärke(1), 245);
    // 300 is cut to 255, which is level 0, and the linked slider takes the cut value rather than
    // the raw one.
    mixer.Lautstaerke_Scroll(1, 300);
    EXPECT_EQ(mixer.Lautstaerke(1), 255);
    EXPECT_EQ(mixer.Lautstaerke(2), 255);
    EXPECT_EQ(Lautstärke(2), 0);
    mixer.Lautstaerke_Link_Click(false);
    mixer.Lautstaerke_Scroll(1, 0);
    // With the link off again, slider 2 keeps the 255 it had.
    EXPECT_EQ(mixer.Lautstaerke(2), 255);

    // From here each setter gets a value outside its range and must take the nearest limit: 0 for
    // the crossfader, 100 s for the fade, 10 for the play-on-fade point, 32767 for the fade time.
    mixer.Crossfade_Change(-4);
    EXPECT_EQ(mixer.Crossfade(), 0);
    mixer.Autofade_speed_Change(250);
    EXPECT_EQ(mixer.Autofade_speed_Label(), QStringLiteral("100s"));
    mixer.POF_Punkt_Change(3);
    EXPECT_EQ(mixer.POF_Punkt(), 10);
    mixer.Autofade_Scroll_Change(1, 75);
    EXPECT_EQ(mixer.Autofade_Zeit(1), QStringLiteral("-01:15"));
    mixer.Autofade_Scroll_Change(1, 40000);
    EXPECT_EQ(mixer.Autofade_Scroll(1), 32767);
}

// --- Cross-fades ---

TEST_F(Mixer_Zustand_Test, AFadeOfSevenSecondsMovesFourteenTicksAndStopsThePlayerItLeftOnTheNext) {
    geladen();
    // At 0 only player 1 is heard, so this fade covers the full way of 200.
    mixer.Crossfade_Change(0);
    lade(2, 2);
    spielt(1, 1);
    // The key's caption and place follow the player that is playing, so it points from 1 to 2.
    EXPECT_EQ(mixer.Fade_Text(), QStringLiteral("Fade -->"));
    EXPECT_EQ(mixer.Fade_Links(), Mixer_Zustand::Fade_Links_zu_2);
    EXPECT_TRUE(mixer.Fade_sichtbar());
    vergessen();

    mixer.Fade_anderes_Lied_Click();
    // The idle player starts.
    EXPECT_EQ(Befehle(2), std::vector<std::int64_t>{player::CommandPause});
    EXPECT_TRUE(mixer.Autofade_aktiv());
    // Seven seconds are 14 steps, two per second, and 200 / 14 = 14.3 becomes a step of 14. The
    // fade thus ends at 14 * 14 = 196 and not at 200.
    EXPECT_EQ(mixer.Autofade_Schritte(), 14);
    EXPECT_EQ(mixer.Autofade_Schrittweite(), 14);
    for (int t = 1; t <= 14; ++t) {
        Takt();
        EXPECT_EQ(mixer.Crossfade(), 14 * t);
        EXPECT_EQ(mixer.Mitte_Text(), QStringLiteral("Auto"));
        EXPECT_EQ(mixer.Mitte_Farbe(), Mixer_Zustand::Gelb);
    }
    // Player 1 at 191 / 100 * 4 = 7.64.
    EXPECT_EQ(Lautstärke(1), 8);
    // The last step has been made, but the stop belongs to the tick after it.
    EXPECT_EQ(Kommandos(1, player::CommandStop), 0);
    // Both play now: the fade key is hidden.
    EXPECT_FALSE(mixer.Fade_sichtbar());

    // The fifteenth tick moves nothing; it ends the fade and stops player 1, while the crossfader
    // stays at 196.
    Takt();
    EXPECT_EQ(Kommandos(1, player::CommandStop), 1);
    EXPECT_EQ(Kommandos(2, player::CommandStop), 0);
    EXPECT_FALSE(mixer.Autofade_aktiv());
    EXPECT_EQ(mixer.Crossfade(), 196);
    // Caption and direction change one tick later, when player 1 is seen as stopped. The stop must
    // not be sent a second time.
    Takt();
    EXPECT_EQ(mixer.Mitte_Text(), QStringLiteral("Center"));
    EXPECT_EQ(mixer.Fade_Text(), QStringLiteral("<-- Fade"));
    EXPECT_EQ(mixer.Fade_Links(), Mixer_Zustand::Fade_Links_zu_1);
    EXPECT_EQ(Kommandos(1, player::CommandStop), 1);
}

// A player that is still coming up cannot be heard: a fade into it waits, and the player it
// leaves plays on at its volume until the other answers.
TEST_F(Mixer_Zustand_Test, AFadeIntoAPlayerThatIsStillComingUpWaitsForIt) {
    geladen();
    mixer.Crossfade_Change(0);
    spielt(1, 1);
    // Set after player 1 has started, so only player 2 comes up slowly.
    fake.startDelayMs = 10000;
    const std::int64_t start = uhr.monotonicMs();
    lade(2, 2);
    mixer.Fade_anderes_Lied_Click();
    // Read after the fade key, so the comparison further down shows that the waiting ticks leave
    // player 1's volume alone.
    const std::int64_t lautstärke = Lautstärke(1);
    // Every tick that ends before it answers.
    while (uhr.monotonicMs() + Mixer_Zustand::Takt_ms - start < 10000) {
        // The loop leaves out the tick that would end at 10000 ms: that one already finds the
        // player answering and makes the first of the 14 steps below.
        Takt();
        EXPECT_EQ(mixer.Crossfade(), 0);
        EXPECT_EQ(Kommandos(1, player::CommandStop), 0);
    }
    EXPECT_EQ(Lautstärke(1), lautstärke);
    EXPECT_TRUE(mixer.Autofade_aktiv());
    for (int t = 1; t <= 14; ++t) Takt();
    // As in a fade without waiting, the stop comes on the tick after the fourteenth step; the time
    // spent waiting uses up no steps.
    EXPECT_EQ(Kommandos(1, player::CommandStop), 0);
    Takt();
    EXPECT_EQ(Kommandos(1, player::CommandStop), 1);
    EXPECT_FALSE(mixer.Autofade_aktiv());
}

TEST_F(Mixer_Zustand_Test, AFadeOfSpeedZeroJumpsAndStopsTheOtherPlayerAtOnce) {
    struct Fall {
        int von; // the player that plays
        int crossfade;
    };
    // Both directions, each from the end where the playing player is the one heard.
    for (const Fall f : {Fall{1, 0}, Fall{2, 200}}) {
        SCOPED_TRACE(f.von);
        geladen();
        mixer.Autofade_speed_Change(0);
        mixer.Crossfade_Change(f.crossfade);
        // 3 minus the player's number gives the other one: 1 becomes 2 and 2 becomes 1.
        const int ziel = 3 - f.von;
        lade(ziel, 2);
        spielt(f.von, 1);
        vergessen();
        mixer.Fade_anderes_Lied_Click();
        // The crossfader jumps to the opposite end, 0 to 200 or 200 to 0, and the stop is sent
        // within the same call, before any tick.
        EXPECT_EQ(mixer.Crossfade(), 200 - f.crossfade);
        EXPECT_EQ(Kommandos(f.von, player::CommandStop), 1);
        EXPECT_EQ(Kommandos(ziel, player::CommandStop), 0);
        EXPECT_TRUE(mixer.spielt(ziel));
        EXPECT_FALSE(mixer.Autofade_aktiv());
        Takt();
        EXPECT_FALSE(mixer.spielt(f.von));
        EXPECT_TRUE(mixer.spielt(ziel));
        // Pauses the player the fade went to, so that the next direction starts with both silent.
        mixer.Play_Pause_Click(ziel);
    }
}

TEST_F(Mixer_Zustand_Test, TheEndOfAFadeStopsThePlayerItLeavesEvenWhenTheCrossfaderWasPulledBack) {
    geladen();
    mixer.Autofade_speed_Change(2);
    lade(2, 2);
    spielt(1, 1);
    mixer.Fade_anderes_Lied_Click();
    // Two seconds are four steps, and from the centre 100 is left to go: 100 / 4 = 25.
    EXPECT_EQ(mixer.Autofade_Schrittweite(), 25);
    Takt();
    // The user's move stays in effect; the fade goes on from there.
    mixer.Crossfade_Change(0);
    for (int t = 0; t < 3; ++t) Takt();
    // The pull back to 0 did not end the fade: three further steps of 25 give 75.
    EXPECT_EQ(mixer.Crossfade(), 75);
    vergessen();
    Takt();
    // The fade counts its steps, not the place of the crossfader. After four steps it is over and
    // stops player 1, although at 75 the crossfader is still on player 1's side.
    EXPECT_EQ(Kommandos(1, player::CommandStop), 1);
    EXPECT_EQ(Kommandos(2, player::CommandStop), 0);
}

TEST_F(Mixer_Zustand_Test, AFadeFromNearItsEndStillMovesOneStepPerTick) {
    geladen();
    // 100 seconds are 200 steps for the 5 that are left from 195 to 200.
    mixer.Autofade_speed_Change(100);
    mixer.Crossfade_Change(195);
    lade(2, 2);
    spielt(1, 1);
    mixer.Fade_anderes_Lied_Click();
    // 5 / 200 would round to 0.
    EXPECT_EQ(mixer.Autofade_Schrittweite(), 1);
    Takt();
    EXPECT_EQ(mixer.Crossfade(), 196);
}

TEST_F(Mixer_Zustand_Test, TheAutomaticFadeFiresAtOrBelowItsTimeOncePerSong) {
    struct Fall {
        const char* name;
        // The length of the tick that has to start the fade; one lands on the limit of 13 s, the
        // other jumps over it to 12 s.
        std::int64_t schritt_ms; // from 14 s remaining
    };
    for (const Fall f : {Fall{"at 13 s exactly", 1000}, Fall{"a tick that skips from 14 to 12 s", 2000}}) {
        SCOPED_TRACE(f.name);
        geladen();
        mixer.Crossfade_Change(0);
        // Armed for player 1 alone, so player 2 cannot start a fade of its own.
        mixer.Autofade_Click(1, true);
        lade(2, 2);
        spielt(1, 1, 30);
        Takt(16000);
        // 30 s less 16 s is 14 s, still one above the limit, so nothing may have fired yet.
        EXPECT_EQ(mixer.Restzeit(1), 14);
        EXPECT_EQ(mixer.Zeit(1), QStringLiteral("-00:14"));
        EXPECT_FALSE(mixer.Autofade_aktiv());
        Takt(f.schritt_ms);
        EXPECT_TRUE(mixer.Autofade_aktiv());
        EXPECT_TRUE(mixer.spielt(2));
        EXPECT_EQ(Kommandos(2, player::CommandPause), 2); // the pause of the load, then the play key
        // Ended at once, so that the next case starts still.
        mixer.Autofade_speed_Change(0);
        mixer.Fade_anderes_Lied_Click();
        mixer.Play_Pause_Click(2);
        Takt();
    }
}

TEST_F(Mixer_Zustand_Test, AnAutomaticFadeThatIsTurnedBackDoesNotFireAgainForTheSameSong) {
    geladen();
    mixer.Autofade_Click(1, true);
    mixer.Autofade_Click(2, true);
    // One second is two steps, here of 50 from the centre.
    mixer.Autofade_speed_Change(1);
    spielt(1, 1, 30);
    spielt(2, 2, 30);
    // Both reach 13 s in one tick: the fade to player 1 comes second and wins.
    Takt(17000);
    EXPECT_TRUE(mixer.Autofade_aktiv());
    // A negative step leads towards 0, the side of player 1.
    EXPECT_LT(mixer.Autofade_Schrittweite(), 0);
    // Two steps bring the crossfader from 100 to 0; the tick after them stops player 2.
    Takt();
    Takt();
    vergessen();
    Takt();
    EXPECT_EQ(Kommandos(2, player::CommandStop), 1);
    EXPECT_FALSE(mixer.Autofade_aktiv());
    // Player 1 plays on below its time: no second fade.
    for (int t = 0; t < 6; ++t) {
        // Player 1 stays at or below its 13 s through these ticks, so a check of the time alone
        // would start a fade on the first of them.
        Takt();
        EXPECT_FALSE(mixer.Autofade_aktiv());
    }
    EXPECT_TRUE(mixer.spielt(1));
    EXPECT_LE(mixer.Restzeit(1), 13);
    EXPECT_EQ(Kommandos(1, player::CommandStop), 0);

    // A jump back arms it again.
    WinAmp_Steuerung::Winamp_springe_zu(Fenster(1), 0);
    // This tick has to see the song back above its fade time; it is what arms the fade again
    // before the next long tick.
    Takt();
    EXPECT_FALSE(mixer.Autofade_aktiv());
    Takt(17000);
    EXPECT_TRUE(mixer.Autofade_aktiv());
    // Now player 1 is the one that runs out, so the fade goes the other way, towards 200.
    EXPECT_GT(mixer.Autofade_Schrittweite(), 0);
}

TEST_F(Mixer_Zustand_Test, NewSongsStartARandomMixThatReloadsTheFadedOutPlayer) {
    geladen();
    // Speed 0 makes the fade below jump, so its stop and the reload happen within one key press.
    mixer.Autofade_speed_Change(0);
    // Song 2 into player 1, song 1 into player 2, then song 3 after the fade.
    for (const double r : {0.5, 0.0, 0.9}) zufall.push(r);
    mixer.Neue_Lieder_starten_Click();
    // Each draw picks from three songs: 0.5 * 3 = 1.5 falls on the second, 0.0 on the first, and
    // later 0.9 * 3 = 2.7 on the third.
    EXPECT_EQ(fake.file(Fenster(1)), Pfad(2));
    EXPECT_EQ(fake.file(Fenster(2)), Pfad(1));
    EXPECT_EQ(anzeige.titel[1], QStringLiteral("Artist 2 / Titel 2"));
    EXPECT_EQ(anzeige.titel[2], QStringLiteral("Artist 1 / Titel 1"));
    EXPECT_TRUE(mixer.Autofade(1));
    EXPECT_TRUE(mixer.Autofade(2));
    EXPECT_TRUE(mixer.Random_after_Autofade());
    // The mix begins wholly on player 1's side, which is why player 2 is sent level 0.
    EXPECT_EQ(mixer.Crossfade(), 0);
    EXPECT_TRUE(mixer.spielt(1));
    EXPECT_EQ(Lautstärke(2), 0);

    Takt();
    vergessen();
    // Kept because the reload after the fade gives player 1 a new window, while the stop goes to
    // this one.
    const WindowHandle alt = Fenster(1);
    mixer.Fade_anderes_Lied_Click();
    EXPECT_EQ(testhilfen::Kommandos(fake, player::CommandStop, alt), 1);
    // Exactly one start: the player that was faded out is reloaded, the one now playing is left
    // alone.
    ASSERT_EQ(fake.starts.size(), 1);
    EXPECT_EQ(fake.file(Fenster(1)), Pfad(3));
    EXPECT_EQ(anzeige.titel[1], QStringLiteral("Artist 3 / Titel 3"));
    EXPECT_TRUE(mixer.geladen(1));
}

// --- Play-on-fade ---

TEST_F(Mixer_Zustand_Test, PlayOnFadeIsArmedInAnEndZoneBesideAnIdlePlayer) {
    struct Fall {
        int crossfade;
        bool spielt1, spielt2;
        bool scharf;
    };
    // With the point at its starting 30, the zones are below 40 for a playing player 1 and above
    // 160 for a playing player 2; 40 and 160 themselves are outside. In the right zone with the
    // wrong player playing, as at 30 with player 2, it is not armed either.
    const Fall faelle[] = {
        {170, false, true, true},  {170, true, false, false}, {161, false, true, true},
        {160, false, true, false}, {30, true, false, true},   {39, true, false, true},
        {40, true, false, false},  {30, false, true, false},  {100, false, false, false},
    };
    geladen();
    lade(1, 1);
    lade(2, 2);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.crossfade);
        mixer.Crossfade_Change(f.crossfade);
        if (f.spielt1) mixer.Play_Pause_Click(1);
        if (f.spielt2) mixer.Play_Pause_Click(2);
        // Whether the box can be ticked is worked out from the state a tick sees, so the tick must
        // follow the play keys.
        Takt();
        EXPECT_EQ(mixer.Play_on_fade_aktiv(), f.scharf);
        mixer.Play_on_fade_Click(true);
        // Ticking the box while it is not armed has no effect, so box and armed state must agree.
        EXPECT_EQ(mixer.Play_on_fade(), f.scharf);
        EXPECT_EQ(mixer.POF_Punkt_aktiv(), f.scharf);
        mixer.Play_on_fade_Click(false);
        // The play keys are pressed a second time to pause the same players, so the next row
        // starts with both idle.
        if (f.spielt1) mixer.Play_Pause_Click(1);
        if (f.spielt2) mixer.Play_Pause_Click(2);
    }
}

TEST_F(Mixer_Zustand_Test, PlayOnFadeStartsTheIdlePlayerOnceWhenTheCrossfaderLeavesTheEndZone) {
    geladen();
    mixer.Crossfade_Change(0);
    lade(2, 2);
    spielt(1, 1);
    mixer.Play_on_fade_Click(true);
    ASSERT_TRUE(mixer.Play_on_fade());
    // A tick that finds player 2 playing unticks the box.
    mixer.Play_Pause_Click(2);
    Takt();
    EXPECT_FALSE(mixer.Play_on_fade());
    EXPECT_FALSE(mixer.Play_on_fade_aktiv());
    // Player 2 is paused again and a tick lets the mixer see it; otherwise the box could not be
    // ticked a second time.
    mixer.Play_Pause_Click(2);
    Takt();
    mixer.Play_on_fade_Click(true);
    ASSERT_TRUE(mixer.Play_on_fade());
    vergessen();
    // 40 no longer arms the box, but it does not start the player yet either; the start needs 41.
    mixer.Crossfade_Change(40);
    EXPECT_TRUE(Befehle(2).empty());
    mixer.Crossfade_Change(41);
    EXPECT_EQ(Befehle(2), std::vector<std::int64_t>{player::CommandPause});
    EXPECT_TRUE(Befehle(1).empty());
    EXPECT_TRUE(mixer.spielt(2));
    EXPECT_FALSE(mixer.Play_on_fade());
    // Out to the centre and back over 41: the box was unticked by the first start, so no second
    // command follows.
    mixer.Crossfade_Change(100);
    mixer.Crossfade_Change(41);
    EXPECT_EQ(Befehle(2).size(), 1u);
}

TEST_F(Mixer_Zustand_Test, PlayOnFadeAtPointFortyFiveCanBeArmedButNeverFires) {
    geladen();
    mixer.POF_Punkt_Change(45);
    lade(2, 2);
    spielt(1, 1);
    EXPECT_TRUE(mixer.Play_on_fade_aktiv());
    mixer.Play_on_fade_Click(true);
    vergessen();
    // Goes through every value of the crossfader without a tick, so a start could come from the
    // crossfader's own change alone.
    for (int c = 0; c <= 200; ++c) mixer.Crossfade_Change(c);
    EXPECT_TRUE(Befehle(2).empty());
    EXPECT_TRUE(mixer.Play_on_fade());
}

TEST_F(Mixer_Zustand_Test, TheZoneStripesMarkTheEndZoneOfTheCrossfader) {
    struct Fall {
        std::int32_t breite;
        int crossfade;
        bool spielt1; // else player 2 plays
        // Left edge and width of each stripe, in the same unit as the crossfader's width.
        Mixer_Zustand::Streifen rot, gruen;
    };
    // (3000 - 480) * 0.2 + 120 = 624.
    const Fall faelle[] = {
        {3000, 0, true, {240, 624}, {864, 1896}},
        {3000, 200, false, {2136, 624}, {240, 1896}},
        // Too narrow for both: (400 - 480) * 0.2 + 120 = 104, no green left.
        {400, 200, false, {56, 104}, {240, 0}},
    };
    // Both ends keep a margin of 240, so on 3000 the stripes lie between 240 and 2760. On the
    // left, red ends at 240 + 624 = 864 and green fills 2760 - 864 = 1896; on the right, red
    // begins at 2760 - 624 = 2136. On 400 the right edge is 160 and red begins at 160 - 104 = 56,
    // left of where green starts, so green's width is held at 0.
    geladen();
    lade(1, 1);
    lade(2, 2);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.crossfade);
        anzeige.breite = f.breite;
        mixer.Crossfade_Change(f.crossfade);
        const int i = f.spielt1 ? 1 : 2;
        mixer.Play_Pause_Click(i);
        Takt();
        // Being armed is not enough: the stripes appear only once the box is ticked.
        EXPECT_FALSE(mixer.Streifen_sichtbar());
        mixer.Play_on_fade_Click(true);
        Takt();
        EXPECT_TRUE(mixer.Streifen_sichtbar());
        EXPECT_EQ(mixer.Rot_Streifen().Links, f.rot.Links);
        EXPECT_EQ(mixer.Rot_Streifen().Breite, f.rot.Breite);
        EXPECT_EQ(mixer.Gruen_Streifen().Links, f.gruen.Links);
        EXPECT_EQ(mixer.Gruen_Streifen().Breite, f.gruen.Breite);
        mixer.Play_on_fade_Click(false);
        mixer.Play_Pause_Click(i);
    }
}

// --- Keys ---

TEST_F(Mixer_Zustand_Test, ThePlayKeyPlaysAStoppedSongAndPausesAPlayingOne) {
    geladen();
    spielt(1, 1);
    // The stop goes straight to the player, past the mixer, which therefore learns of it by the
    // tick that follows.
    WinAmp_Steuerung::Winamp_Kommando(static_cast<std::int32_t>(player::CommandStop), Fenster(1));
    Takt();
    ASSERT_FALSE(mixer.spielt(1));
    vergessen();
    // The pause key does nothing to a stopped song; play restarts it.
    mixer.Play_Pause_Click(1);
    // The pause command goes out first and play follows it. For a playing song, further down,
    // pause is sent alone.
    EXPECT_EQ(Befehle(1), (std::vector<std::int64_t>{player::CommandPause, player::CommandPlay}));
    Takt();
    EXPECT_TRUE(mixer.spielt(1));
    EXPECT_TRUE(mixer.geladen(1));
    EXPECT_FALSE(mixer.Random_sichtbar(1));

    vergessen();
    mixer.Play_Pause_Click(1);
    EXPECT_EQ(Befehle(1), std::vector<std::int64_t>{player::CommandPause});
    // A song that was played and then paused no longer counts as loaded, unlike one that was
    // paused by its load.
    EXPECT_FALSE(mixer.geladen(1));
    // Now idle and empty: its random key blinks, white while the counter is below 3.
    for (int t = 0; t < 4; ++t) {
        Takt();
        EXPECT_FALSE(mixer.spielt(1));
        EXPECT_TRUE(mixer.Random_sichtbar(1));
        // Compared with the mixer's own counter, so the case does not depend on where in its cycle
        // the counter stands.
        EXPECT_EQ(mixer.Random_weiss(1), mixer.Blink_Zaehler() < 3) << mixer.Blink_Zaehler();
    }
    // A loaded player's key does not blink.
    lade(2, 2);
    for (int t = 0; t < 4; ++t) {
        Takt();
        EXPECT_FALSE(mixer.Random_weiss(2));
    }
}

TEST_F(Mixer_Zustand_Test, TheRandomKeyLoadsASongOfTheDjListAndAnEmptyListLoadsNothing) {
    geladen();
    // 0.7 * 3 = 2.1 falls on the third song.
    zufall.push(0.7);
    mixer.Random_Click(2);
    EXPECT_EQ(fake.file(Fenster(2)), Pfad(3));
    EXPECT_TRUE(mixer.geladen(2));

    Datenbank::Anzahl_Lieder = 0;
    // Changing the number of songs does not rebuild the list; running the search again does, and
    // the check below makes sure it is empty.
    liste.Schnellsuche_Change(QString());
    ASSERT_EQ(liste.Anzahl(), 0);
    vergessen();
    mixer.Random_Click(1);
    EXPECT_TRUE(fake.starts.isEmpty());
    EXPECT_FALSE(mixer.geladen(1));
}

// --- Drops and loads ---

TEST_F(Mixer_Zustand_Test, ADropLoadsASongOfTheTwoListsAndTakesAWishOffTheWishList) {
    struct Fall {
        const char* name;
        QString tag;
        std::int32_t nr;
        bool lädt;
        // The wish list expected after the drop, in order.
        std::vector<std::int32_t> wünsche;
    };
    // The wish list starts as 2, 3, 2. Dropping wish 2 removes one entry and leaves the later 2 in
    // place: 3, 2. Song 3 from the DJ list loads too, but the wish for it stays. Number 0 and
    // number 4, with three songs in the database, load nothing, and a foreign tag is refused even
    // with a valid number.
    const Fall faelle[] = {
        {"DJ list", DJ_Liste_Zustand::Tag, 3, true, {2, 3, 2}},
        {"wish list", Wunschliste_Zustand::Tag, 2, true, {3, 2}},
        {"wish list separator", Wunschliste_Zustand::Tag, 0, false, {2, 3, 2}},
        {"beyond the songs", DJ_Liste_Zustand::Tag, 4, false, {2, 3, 2}},
        {"another list", QStringLiteral("Liste 1"), 1, false, {2, 3, 2}},
    };
    geladen();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        wuensche.alle_löschen_Click();
        for (const std::int32_t nr : {2, 3, 2}) wuensche.ablegen(DJ_Liste_Zustand::Tag, nr);
        mixer.Starte_Lied_Nr(1, 1);
        // Played and paused: no longer counted as loaded.
        mixer.Play_Pause_Click(1);
        // Second press: the song pauses and is no longer counted as loaded, so geladen afterwards
        // tells whether the drop itself loaded something.
        mixer.Play_Pause_Click(1);
        ASSERT_FALSE(mixer.geladen(1));
        vergessen();
        mixer.Lied_ablegen(1, f.tag, f.nr);
        EXPECT_EQ(fake.starts.size(), f.lädt ? 1 : 0);
        // A refused drop must leave song 1 in the player.
        EXPECT_EQ(fake.file(Fenster(1)), f.lädt ? Pfad(f.nr) : Pfad(1));
        EXPECT_EQ(mixer.geladen(1), f.lädt);
        EXPECT_EQ(wuensche.Nr_Liste(), f.wünsche);
        if (f.lädt) {
            EXPECT_EQ(anzeige.titel[1], QStringLiteral("Artist %1 / Titel %1").arg(f.nr));
        }
    }
}

TEST_F(Mixer_Zustand_Test, ALoadReplacesThePlayerAndThenSendsBothVolumes) {
    geladen();
    mixer.Crossfade_Change(150);
    vergessen();
    const WindowHandle alt = Fenster(1);
    mixer.Starte_Lied_Nr(1, 2);
    EXPECT_TRUE(mixer.geladen(1));
    const WindowHandle neu = Fenster(1);
    ASSERT_NE(neu, alt);
    // The full list fixes the order: the old player is silenced before it is closed, and the new
    // one is paused before the volumes go out. Player 1 gets 191 / 100 * 50 = 95.5, which goes to
    // the even 96; player 2 is sent its unchanged 191 as well.
    testhilfen::Nachrichten_sind(fake, {{alt, player::WM_USER, 0, player::UserVolume},
                                        {alt, player::WM_CLOSE, 0, 0},
                                        {neu, player::WM_COMMAND, player::CommandPause, 0},
                                        {neu, player::WM_USER, 96, player::UserVolume},
                                        {Fenster(2), player::WM_USER, 191, player::UserVolume}});
    ASSERT_EQ(fake.starts.size(), 1);
    EXPECT_EQ(fake.starts[0].arguments,
              QStringLiteral("/CLASS=\"Soravel\" /NEW /CLASS=\"SoravelWA1\" \"") + Pfad(2) + QLatin1Char('"'));
    // An artist with "&" is shown as it is.
    Datenbank::Lieder[3].Artist = QStringLiteral("A & B");
    mixer.Starte_Lied_Nr(2, 3);
    EXPECT_EQ(anzeige.titel[2], QStringLiteral("A & B / Titel 3"));

    // A start that fails leaves the player empty: its random key blinks again.
    fake.startFails = true;
    mixer.Starte_Lied_Nr(1, 3);
    // The caption stays with the song loaded before, since the failed start shows no new title.
    EXPECT_EQ(anzeige.titel[1], QStringLiteral("Artist 2 / Titel 2"));
    EXPECT_FALSE(mixer.geladen(1));
}

// --- The clock ---

TEST_F(Mixer_Zustand_Test, ATickAsksEachPlayerOnceAndLeavesADraggedTitleSliderAlone) {
    geladen();
    spielt(1, 1, 200);
    // 9.6 s played.
    Takt(9600);
    EXPECT_EQ(anzeige.position[1].maximum, 200);
    // 9.6 s is shown as 10, and the time left is taken from the rounded value: 200 - 10 = 190, or
    // 3:10.
    EXPECT_EQ(anzeige.position[1].wert, 10);
    EXPECT_EQ(mixer.Restzeit(1), 190);
    EXPECT_EQ(mixer.Zeit(1), QStringLiteral("-03:10"));
    EXPECT_TRUE(mixer.Autofade_Scroll_aktiv(1));
    EXPECT_EQ(mixer.Autofade_Scroll_Max(1), 200);
    // The empty player: no length.
    EXPECT_EQ(anzeige.position[2].maximum, 1);
    EXPECT_FALSE(mixer.Autofade_Scroll_aktiv(2));

    // One plain tick: each player's state, position and length, then the two volumes.
    vergessen();
    Takt();
    ASSERT_EQ(fake.messages.size(), 8);
    for (int k = 0; k < 6; ++k) EXPECT_NE(fake.messages[k].lParam, player::UserVolume) << k;
    EXPECT_EQ(fake.messages[6].lParam, player::UserVolume);
    EXPECT_EQ(fake.messages[7].lParam, player::UserVolume);

    // While the title slider is held, the ticks must not move it under the user's hand.
    titel1.MouseDown();
    const int vorher = anzeige.positionen[1];
    Takt(2000);
    EXPECT_EQ(anzeige.positionen[1], vorher);
    EXPECT_EQ(anzeige.position[1].wert, 10);
    // Both players had the same number of updates until now, so one more for player 2 shows that
    // only the held slider was skipped.
    EXPECT_EQ(anzeige.positionen[2], vorher + 1);
}

TEST_F(Mixer_Zustand_Test, ATickDuringAStartsMessageIsIgnoredAndACloseThereEndsEverything) {
    geladen();
    // One second from the centre is two steps, so the two ticks below make the fade and the third
    // one ends it.
    mixer.Autofade_speed_Change(1);
    mixer.Random_after_Autofade_Click(true);
    lade(2, 2);
    spielt(1, 1);
    mixer.Fade_anderes_Lied_Click();
    Takt();
    Takt();

    // The fade's end stops player 1 and loads a random song into it, whose start fails with a
    // message; the clock ticks and the frame closes while it is shown.
    int gesendet = -1;
    // Runs in the middle of the outer tick, while the failed start's message is open, and so calls
    // the timer from within itself.
    boxen.whileShown = [&] {
        const qsizetype vorher = fake.messages.size();
        mixer.Timer_Timer();
        gesendet = static_cast<int>(fake.messages.size() - vorher);
        player.schliessen();
    };
    fake.startFails = true;
    zufall.push(0.5);
    Takt();
    EXPECT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(gesendet, 0);
    EXPECT_EQ(anzeige.titel[1], QStringLiteral("Artist 1 / Titel 1"));

    // Starts would succeed again from here, so the silence that follows comes from the closed
    // frame and not from a failing player.
    fake.startFails = false;
    vergessen();
    Takt();
    mixer.Crossfade_Change(100);
    mixer.Play_Pause_Click(2);
    mixer.Lied_ablegen(1, DJ_Liste_Zustand::Tag, 1);
    mixer.Neue_Lieder_starten_Click();
    mixer.Fade_anderes_Lied_Click();
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_TRUE(fake.starts.isEmpty());
}

// A player that takes seconds to come up reads as paused, never as stopped: play-on-fade stays
// armed beside it, fires once, and the player, once it answers, plays from its beginning at the
// volume the mixer sent it.
TEST_F(Mixer_Zustand_Test, PlayOnFadeStartsAPlayerThatHasNotAnsweredYet) {
    for (const int verzoegerung : {1500, 5000}) {
        SCOPED_TRACE(verzoegerung);
        geladen();
        mixer.Crossfade_Change(0);
        spielt(1, 1);
        fake.startDelayMs = verzoegerung;
        // Taken before the load, because the delay counts from the player's start.
        const std::int64_t start = uhr.monotonicMs();
        lade(2, 2);
        const qsizetype starts = fake.starts.size();
        const WindowHandle w = Fenster(2);
        mixer.Play_on_fade_Click(true);
        // A tick well before the answer: had the player read as stopped, the box would have been
        // unticked here.
        Takt(250);
        EXPECT_TRUE(mixer.Play_on_fade());
        EXPECT_FALSE(mixer.spielt(2));

        // First value past the zone: it fires although the player cannot yet carry out the
        // command.
        mixer.Crossfade_Change(41);
        EXPECT_TRUE(mixer.spielt(2));
        EXPECT_FALSE(mixer.Play_on_fade());
        // Until the answer, each tick must go on seeing the player as playing, or the mixer would
        // take it for stopped.
        while (uhr.monotonicMs() - start < verzoegerung) {
            Takt(250);
            EXPECT_TRUE(mixer.spielt(2));
        }
        Takt(250);
        EXPECT_TRUE(mixer.spielt(2));
        EXPECT_FALSE(fake.paused(w));
        // The fake keeps its volume in percent. At 41 the mixer sends 191 / 100 * 41 = 78, and 78
        // * 100 / 255 = 30.6 gives 31.
        EXPECT_EQ(fake.volume(w), static_cast<int>(std::nearbyint(Lautstärke(2) * 100.0 / 255.0)));
        // The song begins when the player answers; had the waiting time counted, the position
        // would be past 1000 ms.
        EXPECT_LE(WinAmp_Steuerung::Winamp_Position(w), 1000);
        EXPECT_EQ(fake.starts.size(), starts);
        // Put back before the next round, whose player 1 has to start at once.
        fake.startDelayMs = 0;
        mixer.Play_Pause_Click(1);
        mixer.Play_Pause_Click(2);
        mixer.Play_on_fade_Click(false);
    }
}
