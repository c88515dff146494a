/*
 * Checks the decisions of autoplay without a window or a player. Autoplay_Zustand is given plain
 * values such as the tab, the row and the number of rows and answers what is to happen next. Tick
 * turns the state of the player into a Schritt and carries its counts of ended songs and failed
 * attempts from call to call, so the ticks within a test must keep their order. The category
 * methods edit a kept selection and draw from it with a scripted random number.
 */
#include "app/mainwindow/autoplay_zustand.h"

#include "tests/support/doubles/scriptedrandom.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using Weiter = Autoplay_Zustand::Weiter;
using Schritt = Autoplay_Zustand::Schritt;

// Sets the boxes with the given numbers and leaves the others off. Box 1 is "Alle", the categories
// begin at 2.
Autoplay_Zustand::Auswahl Boxen(std::initializer_list<int> k) {
    Autoplay_Zustand::Auswahl a{};
    for (const int i : k) a[static_cast<std::size_t>(i)] = true;
    return a;
}

// On, with a start waiting for the first tick. The second argument of schalte is false, so the
// automatic change of category does not begin.
Autoplay_Zustand eingeschaltet(bool zufaellig = false) {
    Autoplay_Zustand z;
    z.setze_zufaellig(zufaellig);
    z.schalte(true, false);
    return z;
}

} // namespace

TEST(Autoplay_Zustand_Test, WhatFollowsASongsEndAndTheButton) {
    struct Fall {
        bool an, zufaellig;
        int tab, zeilen;
        Weiter Liedende, Knopf;
    };
    // An empty list switches off after a song's end but not by the button, which is not told the
    // number of rows. On tab 2 a song's end leads to nothing even in random mode, while the button
    // still draws a song.
    const Fall faelle[] = {
        {true, false, 0, 5, Weiter::naechste_Zeile, Weiter::naechste_Zeile},
        {true, false, 0, 0, Weiter::ausschalten, Weiter::naechste_Zeile},
        {true, false, 1, 0, Weiter::naechster_Albumtitel, Weiter::naechster_Albumtitel},
        {true, true, 0, 0, Weiter::Zufallslied, Weiter::Zufallslied},
        {true, true, 1, 5, Weiter::Zufallslied, Weiter::Zufallslied},
        {true, false, 2, 5, Weiter::nichts, Weiter::nichts},
        {true, true, 2, 5, Weiter::nichts, Weiter::Zufallslied},
        // With autoplay off the button always draws a random song.
        {false, false, 0, 5, Weiter::naechste_Zeile, Weiter::Zufallslied},
    };
    for (const Fall& f : faelle) {
        Autoplay_Zustand z;
        z.setze_zufaellig(f.zufaellig);
        z.schalte(f.an, false);
        EXPECT_EQ(z.nach_Liedende(f.tab, f.zeilen), f.Liedende) << f.an << f.zufaellig << f.tab << f.zeilen;
        EXPECT_EQ(z.per_Knopf(f.tab), f.Knopf) << f.an << f.zufaellig << f.tab;
    }
}

TEST(Autoplay_Zustand_Test, RowsWrapTheButtonStopsAtTheLastRowAndAlbumsSkipUnlinkedTitles) {
    // Row -1 means that none is selected; the next one is then row 0.
    EXPECT_EQ(Autoplay_Zustand::naechste_Zeile(-1, 3), 0);
    EXPECT_EQ(Autoplay_Zustand::naechste_Zeile(1, 3), 2);
    EXPECT_EQ(Autoplay_Zustand::naechste_Zeile(2, 3), 0);
    EXPECT_EQ(Autoplay_Zustand::Knopf_Zeile(-1, 3), (Autoplay_Zustand::Zeilenschritt{0, true}));
    EXPECT_EQ(Autoplay_Zustand::Knopf_Zeile(1, 3), (Autoplay_Zustand::Zeilenschritt{2, true}));
    // The second value says whether the row is to be started. Past the last row the button goes
    // back to row 0 without a start, unlike the end of a song.
    EXPECT_EQ(Autoplay_Zustand::Knopf_Zeile(2, 3), (Autoplay_Zustand::Zeilenschritt{0, false}));

    // Rows 0 and 2 are linked. From row 2 the search passes over row 3 and wraps to 0, and a row
    // beyond the list, such as 7, also leads to 0.
    const std::vector<bool> titel{true, false, true, false};
    struct Fall {
        int zeile, neu;
    };
    for (const Fall f : {Fall{-1, 0}, Fall{0, 2}, Fall{1, 2}, Fall{2, 0}, Fall{3, 0}, Fall{7, 0}})
        EXPECT_EQ(Autoplay_Zustand::naechster_Titel(f.zeile, titel), f.neu) << f.zeile;
    // The only linked title comes again; none linked and no titles at all answer -1.
    EXPECT_EQ(Autoplay_Zustand::naechster_Titel(1, {false, true, false}), 1);
    EXPECT_EQ(Autoplay_Zustand::naechster_Titel(0, {false, false}), -1);
    EXPECT_EQ(Autoplay_Zustand::naechster_Titel(-1, {}), -1);
}

TEST(Autoplay_Zustand_Test, EveryThirdEndedSongChangesTheCategoryFirst) {
    Autoplay_Zustand z = eingeschaltet();
    EXPECT_TRUE(z.wartet());
    // The tick after switching on, without a player: a start, and the count begins again.
    EXPECT_EQ(z.Tick(false, false, true, 3), (Schritt{false, true, false}));
    EXPECT_FALSE(z.wartet());
    struct Fall {
        bool zu_Ende, Wechsel_Status;
        Schritt s;
        int seit;
    };
    // The values of Schritt are: change the category, start a song, switch off. With a threshold
    // of 3 the counted ends run 1, 2, 3; the third one changes and starts in the same step and
    // sets the count back to 0.
    const Fall faelle[] = {
        {true, true, {false, true, false}, 1},  {false, true, {}, 1}, // a playing song counts nothing
        {true, false, {false, true, false}, 1},                       // with the change switched off the count stands
        {true, true, {false, true, false}, 2},  {true, true, {true, true, false}, 0},
        {true, true, {false, true, false}, 1},
    };
    // All rows run on the same object, so each expected count builds on the rows before it.
    for (const Fall& f : faelle) {
        EXPECT_EQ(z.Tick(true, f.zu_Ende, f.Wechsel_Status, 3), f.s) << z.Lieder_seit_Wechsel();
        EXPECT_EQ(z.Lieder_seit_Wechsel(), f.seit);
    }
    // A threshold of one (or less) changes at every ended song.
    EXPECT_EQ(z.Tick(true, true, true, 1), (Schritt{true, true, false}));
    EXPECT_EQ(z.Tick(true, true, true, 0), (Schritt{true, true, false}));
}

TEST(Autoplay_Zustand_Test, WithoutAPlayerTheFourthFailedTickSwitchesOffUntilSwitchedOnAgain) {
    Autoplay_Zustand z = eingeschaltet();
    z.Tick(true, false, false, 5); // the player is there: the waiting start is used up
    // Three failures are counted and otherwise ignored; the fourth sets the third value of
    // Schritt.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(z.Tick(false, false, false, 5), Schritt{}) << i;
        EXPECT_EQ(z.Fehlversuche(), i);
    }
    EXPECT_EQ(z.Tick(false, false, false, 5), (Schritt{false, false, true}));

    // Switching on again waits for a start and forgives the failures; it begins the automatic
    // change exactly when its setting is on.
    EXPECT_FALSE(z.schalte(false, true));
    EXPECT_FALSE(z.an());
    EXPECT_TRUE(z.schalte(true, true));
    EXPECT_EQ(z.Fehlversuche(), 0);
    EXPECT_EQ(z.Tick(false, false, false, 5), (Schritt{false, true, false}));
    EXPECT_EQ(z.Tick(false, false, false, 5), Schritt{});
    // The result says whether the automatic change begins, which takes both arguments to be true.
    EXPECT_FALSE(z.schalte(true, false));
}

TEST(Autoplay_Zustand_Test, TheAutomaticChangeDrawsAFreeCategory) {
    struct Fall {
        const char* name;
        std::initializer_list<int> behalten, angezeigt;
        int Anzahl_Kategorien;
        double r;
        int neu;
    };
    // A result of 0 means no change. With nothing kept the draw covers 2 to 5 for five categories:
    // 0.999 * 4 gives 3, and 2 + 3 is 5. With 30 categories it ends at box 20. Of the kept 2, 3
    // and 4 with 3 shown, 2 and 4 are free, and 0.99 * 2 picks the second. In the last row 5 is
    // beyond the four categories, so 2 is the single kept one and is taken although it is shown.
    const Fall faelle[] = {
        {"one category only", {}, {1}, 1, 0.5, 0},
        {"nothing kept, lowest", {}, {}, 5, 0.0, 2},
        {"nothing kept, highest", {}, {}, 5, 0.999, 5},
        {"nothing kept, middle", {}, {3}, 5, 0.5, 4},
        {"beyond the boxes", {}, {}, 30, 0.999, 20},
        {"one kept, shown or not", {3}, {3}, 5, 0.9, 3},
        {"free ones, first", {2, 3, 4}, {3}, 5, 0.0, 2},
        {"free ones, last", {2, 3, 4}, {3}, 5, 0.99, 4},
        {"all kept ones shown", {2, 4}, {2, 4}, 5, 0.5, 0},
        {"kept beyond the categories do not count", {2, 5}, {2}, 4, 0.5, 2},
    };
    for (const Fall& f : faelle) {
        Autoplay_Zustand z;
        // The count of 20 covers every box, so the selection is kept exactly as the row gives it.
        z.merke_Auto_Kategorien(Boxen(f.behalten), 20);
        rt::ScriptedRandom zufall({f.r});
        EXPECT_EQ(z.waehle_Kategorie(Boxen(f.angezeigt), f.Anzahl_Kategorien, zufall), f.neu) << f.name;
    }
}

TEST(Autoplay_Zustand_Test, TheKeptSelectionIsEditedOnlyOutsideARunningChange) {
    Autoplay_Zustand z;
    // "Alle" shown keeps every category; box 1 itself and boxes beyond the count are untouched.
    z.merke_Auto_Kategorien(Boxen({1}), 6);
    EXPECT_EQ(z.Auto_Kategorien(), Boxen({2, 3, 4, 5, 6}));
    z.merke_Auto_Kategorien(Boxen({3, 6}), 4);
    // With a count of 4 the boxes 2 to 4 are taken over, leaving just 3 on; 5 and 6 keep their
    // state from the call before.
    EXPECT_EQ(z.Auto_Kategorien(), Boxen({3, 5, 6}));
    z.merke_Auto_Kategorien(Boxen({3}), 6);
    EXPECT_EQ(z.Auto_Kategorien(), Boxen({3}));

    // A click turns a box over: 2 comes in here, 3 goes out next. Numbers outside 1 to 4 are
    // refused.
    EXPECT_TRUE(z.bearbeite_Auto_Kategorien(2, 4));
    EXPECT_EQ(z.Auto_Kategorien(), Boxen({2, 3}));
    EXPECT_TRUE(z.bearbeite_Auto_Kategorien(3, 4));
    EXPECT_EQ(z.Auto_Kategorien(), Boxen({2}));
    EXPECT_FALSE(z.bearbeite_Auto_Kategorien(5, 4));
    EXPECT_FALSE(z.bearbeite_Auto_Kategorien(0, 4));
    {
        // Marks the change as running for as long as it lives, so the end of the block ends the
        // change.
        const Autoplay_Zustand::Wechsel laeuft(z);
        EXPECT_TRUE(z.Wechsel_laeuft());
        EXPECT_FALSE(z.bearbeite_Auto_Kategorien(4, 4));
    }
    EXPECT_FALSE(z.Wechsel_laeuft());
    EXPECT_EQ(z.Auto_Kategorien(), Boxen({2}));
    EXPECT_TRUE(z.bearbeite_Auto_Kategorien(1, 4));
    EXPECT_EQ(z.Auto_Kategorien(), Boxen({2, 3, 4}));

    // The user's click ends the change: the kept boxes come back with the click applied.
    EXPECT_EQ(z.Auswahl_nach_Klick(3, 4), Boxen({2, 4}));
    // Box 1 is added to the kept 2, 3 and 4.
    EXPECT_EQ(z.Auswahl_nach_Klick(1, 4), Boxen({1, 2, 3, 4}));
}
