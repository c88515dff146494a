#include "app/statistics/anzahl_gehoert.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Songs 1..n with these play counts, named after their numbers.
std::vector<Datenbank::Lied> Lieder(std::initializer_list<std::int32_t> zaehler) {
    std::vector<Datenbank::Lied> lieder(Datenbank::Max_Lieder + 1);
    int nr = 0;
    for (const std::int32_t z : zaehler) {
        ++nr;
        lieder[static_cast<std::size_t>(nr)].Anzahl = z;
        lieder[static_cast<std::size_t>(nr)].Artist = QStringLiteral("A%1").arg(nr);
        lieder[static_cast<std::size_t>(nr)].Titel = QStringLiteral("T%1").arg(nr);
    }
    return lieder;
}

std::vector<std::int32_t> Nummern(const Anzahl_gehoert::Ansicht& ansicht) {
    std::vector<std::int32_t> n;
    for (const auto& z : ansicht.Zeilen) n.push_back(z.nr);
    return n;
}

} // namespace

TEST(AnzahlGehoertTest, TheOptionsOrderByCountThenByNumber) {
    const auto lieder = Lieder({3, 7, 3, 0, 12000, 7});
    const Anzahl_gehoert::Ansicht meist = Anzahl_gehoert::baue(1, 0, lieder, 6);
    // A count above 9999 keeps its place at the top.
    EXPECT_EQ(Nummern(meist), (std::vector<std::int32_t>{5, 2, 6, 1, 3, 4}));
    EXPECT_EQ(meist.Zeilen[0].Text, QStringLiteral("12000x A5 - T5"));
    EXPECT_EQ(meist.Zeilen[1].Text, QStringLiteral("   7x A2 - T2"));
    EXPECT_EQ(meist.Summe, 12020);
    EXPECT_EQ(meist.Durchschnitt, 2003); // 12020 / 6, whole part

    const Anzahl_gehoert::Ansicht wenigst = Anzahl_gehoert::baue(2, 0, lieder, 6);
    EXPECT_EQ(Nummern(wenigst), (std::vector<std::int32_t>{4, 1, 3, 2, 6, 5}));
    EXPECT_EQ(wenigst.Zeilen[0].Text, QStringLiteral("   0x A4 - T4"));
}

TEST(AnzahlGehoertTest, OnlyXTimesListsThoseSongsByNumberWithoutCounts) {
    const auto lieder = Lieder({2, 0, 5, 0, 2, 0});
    const Anzahl_gehoert::Ansicht nie = Anzahl_gehoert::baue(3, 0, lieder, 6);
    EXPECT_EQ(Nummern(nie), (std::vector<std::int32_t>{2, 4, 6}));
    EXPECT_EQ(nie.Zeilen[0].Text, QStringLiteral("A2 - T2"));
    EXPECT_EQ(nie.Summe, 0);
    EXPECT_EQ(nie.Durchschnitt, 0);

    const Anzahl_gehoert::Ansicht zweimal = Anzahl_gehoert::baue(3, 2, lieder, 6);
    EXPECT_EQ(Nummern(zweimal), (std::vector<std::int32_t>{1, 5}));
    EXPECT_EQ(zweimal.Summe, 4);
    EXPECT_EQ(zweimal.Durchschnitt, 2);

    const Anzahl_gehoert::Ansicht keins = Anzahl_gehoert::baue(3, 9, lieder, 6);
    EXPECT_TRUE(keins.Zeilen.empty());
    EXPECT_EQ(keins.Durchschnitt, 0);
}
