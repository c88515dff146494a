/*
 * Checks the rules for the category boxes and scheme buttons without a window. Most of them are
 * static functions that return a sequence of box changes, and the schemes they use come from the
 * global tables in Datenbank. The helper Boxen plays the window and carries such a sequence out,
 * including the changes that each change sets off. The object itself holds what the next scheme
 * click will do and whether clicks currently count.
 */
#include "app/mainwindow/kategorien_zustand.h"

#include "app/core/datenbank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace {

using KZ = Kategorien_Zustand;
using Modus = KZ::Schema_Modus;

// Indexed by box number from 1, so entry 0 stays unused.
KZ::Auswahl Auswahl_von(std::initializer_list<int> k) {
    KZ::Auswahl a{};
    for (const int i : k) a[static_cast<std::size_t>(i)] = true;
    return a;
}

// The boxes as the window keeps them: a box that changes runs its handler, which applies the
// "Alle" rule to the other boxes in turn.
struct Boxen {
    KZ::Auswahl a{};

    void setze(const KZ::Haken_Folge& folge) {
        for (const KZ::Haken& h : folge) {
            bool& box = a[static_cast<std::size_t>(h.Box)];
            // Skipping a box that already has the wanted state is what ends the recursion: the
            // changes set off below reach boxes that mostly need none.
            if (box == h.an) continue;
            // Set before the handler's changes run, since they have to see the new state.
            box = h.an;
            // Ticking 3 while 1 ("Alle") is ticked clears 1 in here, before the next entry of
            // folge is looked at. The order of a sequence therefore decides the result.
            setze(KZ::nach_Klick(h.Box, h.an));
        }
    }
    std::vector<int> angehakt() const {
        std::vector<int> k;
        // Runs past the six categories of these tests, so a tick on a box beyond them would show
        // up in the comparison.
        for (int i = 1; i <= Datenbank::Max_Kategorien; ++i)
            if (a[static_cast<std::size_t>(i)]) k.push_back(i);
        return k;
    }
};

class Kategorien_Zustand_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbank::reset();
        // The same six that the tests pass as the last argument of the KZ calls.
        Datenbank::Anzahl_Kategorien = 6;
    }
    void TearDown() override { Datenbank::reset(); }
    // Stores a scheme as the tables hold it: the count by scheme, and the categories by place
    // (from 1) and then scheme. The order given is kept, because it matters where "Alle" stands.
    static void Schema(int s, std::initializer_list<std::uint8_t> kategorien) {
        Datenbank::Schema_Anzahl[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(kategorien.size());
        int j = 0;
        for (const std::uint8_t k : kategorien)
            Datenbank::Schema_Kategorie[static_cast<std::size_t>(++j)][static_cast<std::size_t>(s)] = k;
    }
};

} // namespace

TEST_F(Kategorien_Zustand_Test, ASchemeClickDoesWhatTheMenuChoseLastAndThenAppliesAgain) {
    using Menuepunkt = void (KZ::*)();
    // Pointers to members let the table below list menu choices as data, in the order they are
    // made.
    const Menuepunkt zuweisen = &KZ::Schema_zuweisen;
    const Menuepunkt beschreiben = &KZ::Schema_beschreiben;
    struct Fall {
        const char* fall;
        std::vector<Menuepunkt> Menue;
        int s;
        std::optional<Modus> Klick;
        Modus danach;
    };
    // Scheme buttons go from 1 to 9. A click on one uses up the chosen mode and falls back to
    // anwenden; 0 and 10 return nothing and leave the pending mode in place.
    const Fall faelle[] = {
        {"no menu item", {}, 1, Modus::anwenden, Modus::anwenden},
        {"store", {zuweisen}, 9, Modus::speichern, Modus::anwenden},
        {"describe", {beschreiben}, 2, Modus::beschreiben, Modus::anwenden},
        {"the later item counts", {zuweisen, beschreiben}, 3, Modus::beschreiben, Modus::anwenden},
        {"no scheme button below", {zuweisen}, 0, std::nullopt, Modus::speichern},
        {"no scheme button above", {beschreiben}, 10, std::nullopt, Modus::beschreiben},
    };
    for (const Fall& f : faelle) {
        KZ z;
        for (const Menuepunkt m : f.Menue) (z.*m)();
        EXPECT_EQ(z.Schema_Klick(f.s), f.Klick) << f.fall;
        EXPECT_EQ(z.Schema_Klick_Modus(), f.danach) << f.fall;
    }

    // Choosing the number of scheme buttons keeps it in the database, within 0..9, and ends a
    // pending store or describe.
    const struct { int gewaehlt, gehalten; } anzahlen[] = {{3, 3}, {0, 0}, {9, 9}, {12, 9}, {-1, 0}};
    for (const auto& a : anzahlen) {
        KZ z;
        // Makes a store pending first; otherwise the check for anwenden below would hold without
        // the call doing anything.
        z.Schema_zuweisen();
        EXPECT_EQ(z.setze_Schemas_Anzahl(a.gewaehlt), a.gehalten) << a.gewaehlt;
        EXPECT_EQ(Datenbank::Schemas_Anzahl, a.gehalten) << a.gewaehlt;
        EXPECT_EQ(z.Schema_Klick_Modus(), Modus::anwenden) << a.gewaehlt;
    }
}

TEST_F(Kategorien_Zustand_Test, TheBoxesEndAsTheRuleSaysWithTheAlleBoxRuleAppliedToEveryChange) {
    Schema(1, {1, 3, 5, 9}); // 9 is a deleted category
    Schema(2, {4, 1});       // "Alle" last clears the box before it
    Schema(3, {});
    struct Fall {
        const char* fall;
        std::initializer_list<int> vorher;
        KZ::Haken_Folge folge;
        std::vector<int> nachher;
    };
    // The sequences are computed while this table is built, so the schemes above must be stored
    // first. Scheme 1 ticks 1, then 3, which clears 1, then 5, and leaves out 9, giving {3, 5}.
    // Scheme 2 ticks 4, then 1, which clears 4, giving {1}. A kept selection is applied in rising
    // order, so in {1, 4} the 4 wins over "Alle". The second argument of nur_Kategorie tells
    // whether the box is ticked: if so, all others are chosen instead.
    const Fall faelle[] = {
        {"scheme with Alle first", {2, 6}, KZ::Schema_Haken(1, 6), {3, 5}},
        {"scheme with Alle last", {2}, KZ::Schema_Haken(2, 6), {1}},
        {"empty scheme", {1}, KZ::Schema_Haken(3, 6), {}},
        {"no scheme", {2}, KZ::Schema_Haken(0, 6), {}},
        {"only this category", {1}, KZ::nur_Kategorie(3, false, 6), {3}},
        {"all but this ticked one", {2, 3}, KZ::nur_Kategorie(3, true, 6), {2, 4, 5, 6}},
        {"all but Alle", {1}, KZ::nur_Kategorie(1, true, 6), {2, 3, 4, 5, 6}},
        {"Alle ticked by the user", {1, 2, 5}, KZ::nach_Klick(1, true), {1}},
        {"a box ticked by the user", {1, 4}, KZ::nach_Klick(4, true), {4}},
        {"a box cleared by the user", {1}, KZ::nach_Klick(4, false), {1}},
        {"a kept selection", {1}, KZ::Haken_von(Auswahl_von({2, 4}), 6), {2, 4}},
        {"a kept selection with Alle", {3}, KZ::Haken_von(Auswahl_von({1, 4}), 6), {4}},
    };
    for (const Fall& f : faelle) {
        Boxen b;
        b.a = Auswahl_von(f.vorher);
        b.setze(f.folge);
        EXPECT_EQ(b.angehakt(), f.nachher) << f.fall;
    }
    // Only boxes of the database's categories are set, apart from "Alle" clearing every box.
    for (const KZ::Haken& h : KZ::nur_Kategorie(2, true, 6)) EXPECT_LE(h.Box, 6);
    EXPECT_EQ(KZ::nach_Klick(1, true).back(), (KZ::Haken{Datenbank::Max_Kategorien, false}));
}

TEST_F(Kategorien_Zustand_Test, ChangesByTheProgramRebuildNothingUntilTheOutermostEnds) {
    KZ z;
    EXPECT_TRUE(z.Klick_aktiv());
    {
        const KZ::Ohne_Klick aussen(z);
        EXPECT_FALSE(z.Klick_aktiv());
        { const KZ::Ohne_Klick innen(z); }
        // The inner guard has ended, but it puts back the false it found, so clicks stay off until
        // the outer one ends.
        EXPECT_FALSE(z.Klick_aktiv());
    }
    EXPECT_TRUE(z.Klick_aktiv());
    // A guard restores the earlier value and does not simply switch clicks on: begun at false, it
    // ends at false.
    z.setze_Klick_aktiv(false);
    { const KZ::Ohne_Klick still(z); }
    EXPECT_FALSE(z.Klick_aktiv());
}

TEST_F(Kategorien_Zustand_Test, ThePopupMenuListsTheSchemeButtonsAndDescriptionsNeedText) {
    for (int s = 1; s <= Datenbank::Max_Schemas; ++s)
        Datenbank::Schema_Name[static_cast<std::size_t>(s)] = QStringLiteral("S%1").arg(s);
    struct Fall {
        int Anzahl;
        std::vector<std::pair<int, KZ::Menueeintrag>> eintraege; // the rest: hidden, text kept
    };
    // With no schemes the first entry stays visible and reads "---", so the menu is never empty.
    const Fall faelle[] = {
        {0, {{1, {true, QStringLiteral("---")}}}},
        {2, {{1, {true, QStringLiteral("S1")}}, {2, {true, QStringLiteral("S2")}}}},
        {9, {{1, {true, QStringLiteral("S1")}}, {9, {true, QStringLiteral("S9")}}}},
    };
    for (const Fall& f : faelle) {
        Datenbank::Schemas_Anzahl = static_cast<std::uint8_t>(f.Anzahl);
        const std::vector<KZ::Menueeintrag> menue = KZ::Schema_Menue();
        // The entries are indexed by scheme number, hence one more than there are schemes; ASSERT,
        // because the lines below index up to Max_Schemas.
        ASSERT_EQ(menue.size(), static_cast<std::size_t>(Datenbank::Max_Schemas) + 1);
        for (const auto& [s, e] : f.eintraege) EXPECT_EQ(menue[static_cast<std::size_t>(s)], e) << f.Anzahl << s;
        for (int s = 1; s <= Datenbank::Max_Schemas; ++s) {
            EXPECT_EQ(menue[static_cast<std::size_t>(s)].sichtbar, s <= std::max(f.Anzahl, 1)) << f.Anzahl << s;
            // The visible placeholder is no scheme: with a count of 0, entry 1 is shown but
            // Schema_vorhanden(1) is false.
            EXPECT_EQ(KZ::Schema_vorhanden(s), s <= f.Anzahl) << f.Anzahl << s;
        }
        EXPECT_FALSE(KZ::Schema_vorhanden(0));
    }

    EXPECT_TRUE(KZ::beschreibe_Schema(4, QStringLiteral("Neu")));
    EXPECT_EQ(Datenbank::Schema_Name[4], QStringLiteral("Neu"));
    EXPECT_FALSE(KZ::beschreibe_Schema(4, QString())) << "a cancelled input";
    EXPECT_EQ(Datenbank::Schema_Name[4], QStringLiteral("Neu"));
    // 0 and 10 lie just outside the schemes 1 to 9 and are refused.
    EXPECT_FALSE(KZ::beschreibe_Schema(0, QStringLiteral("X")));
    EXPECT_FALSE(KZ::beschreibe_Schema(10, QStringLiteral("X")));

    // A stored scheme is applied as it was ticked.
    KZ::speichere_Schema(5, Auswahl_von({2, 5, 7}));
    Boxen b;
    b.a = Auswahl_von({1});
    b.setze(KZ::Schema_Haken(5, 6));
    // 2, 5 and 7 were stored, but the database has six categories, so 7 is left out; box 1, ticked
    // before, is cleared.
    EXPECT_EQ(b.angehakt(), (std::vector<int>{2, 5}));
}
