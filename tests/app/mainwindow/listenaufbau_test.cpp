/*
 * Exercises the static list helpers against the global song tables, which the fixture resets
 * before and after each test so that nothing carries over. It sets four categories, the bound that
 * scheme and start category numbers are checked against. The last test goes through the list model
 * instead, because the song count is applied there.
 */
#include "app/mainwindow/listenaufbau.h"

#include "app/mainwindow/listenmodell.h"

#include <gtest/gtest.h>

namespace {

class Listenaufbau_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbank::reset();
        Datenbank::Anzahl_Kategorien = 4;
    }
    void TearDown() override { Datenbank::reset(); }
};

} // namespace

TEST_F(Listenaufbau_Test, ArrowMoves) {
    struct Fall {
        int zeile, anzahl;
        bool hoch;
        int neu;
    };
    // With no row chosen (-1), down gives row 0 and up the last row. Down from row 2 of 3 wraps to
    // 0, but up from row 0 gives -1.
    const Fall faelle[] = {{-1, 3, false, 0}, {0, 3, false, 1}, {2, 3, false, 0}, {0, 3, true, -1},
                           {-1, 3, true, 2},  {2, 3, true, 1},  {-1, 0, true, -1}};
    for (const Fall& f : faelle)
        EXPECT_EQ(Listenaufbau::Zeile_nach_Pfeil(f.zeile, f.anzahl, f.hoch), f.neu) << f.zeile << " " << f.hoch;
}

TEST_F(Listenaufbau_Test, SchemesSkipCategoriesWithoutABox) {
    Datenbank::Schema_Anzahl[1] = 4;
    // Only 1 to 4 exist here, so 0 and 21 drop out and {2, 4} remains.
    const std::uint8_t kats[] = {0, 2, 4, 21};
    for (int j = 0; j < 4; ++j) Datenbank::Schema_Kategorie[static_cast<std::size_t>(j + 1)][1] = kats[j];
    EXPECT_EQ(Listenaufbau::Schema_Kategorien(1), (std::vector<int>{2, 4}));
    EXPECT_TRUE(Listenaufbau::Schema_Kategorien(0).empty());

    Listenaufbau::Auswahl auswahl{};
    auswahl[2] = auswahl[3] = true;
    auswahl[7] = true; // beyond the categories: not stored
    Listenaufbau::speichere_Schema(3, auswahl);
    EXPECT_EQ(Datenbank::Schema_Anzahl[3], 2);
    EXPECT_EQ(Listenaufbau::Schema_Kategorien(3), (std::vector<int>{2, 3}));
    EXPECT_EQ(Listenaufbau::Startkategorien(0x7FFFFFFF), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Listenaufbau::Startkategorien(-1), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(Listenaufbau_Test, SongsBeyondTheTableAreNeverRead) {
    Datenbank::Anzahl_Lieder = Datenbank::Max_Lieder + 7;
    Listenaufbau::Auswahl alle{};
    alle[1] = true;
    Listenmodell m;
    m.fuelle_Lieder(alle, {});
    EXPECT_EQ(m.Nummern().size(), static_cast<std::size_t>(Datenbank::Max_Lieder));
}
