/*
 * Drives the state object of the check boxes without a window. beginne sets how many boxes are
 * shown and starts with box 1, Klick and nur change the choice, and uebernehmen writes it into the
 * global Kat_Wahl_Hinzufuegen. The second test empties that table before and after itself.
 */
#include "app/maintenance/db_add_start_zustand.h"

#include "app/maintenance/db_hinzufuegen.h"
#include "tests/support/programmzustand.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The checked boxes 1..20.
std::vector<int> Haken(const DB_add_start_Zustand& z) {
    // The boxes are read upwards, so one comparison shows both which boxes are on and that no
    // other is.
    std::vector<int> an;
    for (int i = 1; i <= DB_add_start_Zustand::Max_Boxen; ++i)
        if (z.an(i)) an.push_back(i);
    return an;
}

} // namespace

TEST(DB_add_start_Zustand, TheBoxRulesKeepBoxOneApartFromTheOthers) {
    DB_add_start_Zustand z;
    z.Klick(4, true); // left over from an earlier choice
    z.beginne(6);
    EXPECT_EQ(Haken(z), std::vector<int>{1});
    EXPECT_TRUE(z.sichtbar(6));
    EXPECT_FALSE(z.sichtbar(7));

    z.Klick(3, true);
    EXPECT_EQ(Haken(z), std::vector<int>{3}) << "another box clears box 1";
    z.Klick(5, true);
    EXPECT_EQ(Haken(z), (std::vector<int>{3, 5}));
    z.Klick(3, false);
    EXPECT_EQ(Haken(z), std::vector<int>{5}) << "clearing a box changes no other";
    z.Klick(1, true);
    EXPECT_EQ(Haken(z), std::vector<int>{1}) << "box 1 clears every other box";

    z.Klick(2, true);
    z.Klick(6, true);
    z.nur(5);
    EXPECT_EQ(Haken(z), std::vector<int>{5}) << "the right button leaves only its box";
    z.nur(1);
    EXPECT_EQ(Haken(z), std::vector<int>{1});
    z.nur(7); // not shown
    EXPECT_EQ(Haken(z), std::vector<int>{1});
}

TEST(DB_add_start_Zustand, OkStoresTheShownBoxesAndKeepsTheEntriesAbove) {
    testhilfen::leere_Aufnahmelisten();
    DB_Hinzufuegen::Kat_Wahl_Hinzufuegen[1] = true;
    // Entry 7 lies above the six shown boxes and must survive, while the shown entry 1 is
    // overwritten: 1 and 7 before become 2, 5 and 7.
    DB_Hinzufuegen::Kat_Wahl_Hinzufuegen[7] = true;
    DB_add_start_Zustand z;
    z.beginne(6);
    z.Klick(2, true);
    z.Klick(5, true);
    z.uebernehmen();
    std::vector<int> gewaehlt;
    for (int i = 1; i <= 20; ++i)
        if (DB_Hinzufuegen::Kat_Wahl_Hinzufuegen[static_cast<std::size_t>(i)]) gewaehlt.push_back(i);
    EXPECT_EQ(gewaehlt, (std::vector<int>{2, 5, 7}));
    testhilfen::leere_Aufnahmelisten();
}
