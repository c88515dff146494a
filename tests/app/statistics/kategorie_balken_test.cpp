#include "app/statistics/kategorie_balken.h"

#include <gtest/gtest.h>

namespace {

Datenbank::Tabellen Tabellen(int kategorien, std::initializer_list<std::uint8_t> kategorie_je_Lied) {
    Datenbank::Tabellen t;
    t.Anzahl_Kategorien = static_cast<std::uint8_t>(kategorien);
    for (int k = 1; k <= kategorien; ++k) t.Kategorie_Name[static_cast<std::size_t>(k)] = QStringLiteral("K%1").arg(k);
    for (const std::uint8_t k : kategorie_je_Lied) t.Lieder[static_cast<std::size_t>(++t.Anzahl_Lieder)].Kategorie = k;
    return t;
}

std::vector<std::pair<std::int32_t, int>> Werte(const std::vector<Kategorie_Balken::Zeile>& zeilen) {
    std::vector<std::pair<std::int32_t, int>> w;
    for (const auto& z : zeilen) w.emplace_back(z.Anzahl, z.Breite);
    return w;
}

using W = std::vector<std::pair<std::int32_t, int>>;

} // namespace

TEST(KategorieBalkenTest, BarsAreMeasuredAgainstTheLargestCategory) {
    const auto zeilen = Kategorie_Balken::berechne(Tabellen(3, {2, 2, 3, 2, 1}), 300);
    EXPECT_EQ(Werte(zeilen), (W{{5, 0}, {3, 300}, {1, 100}}));
    EXPECT_EQ(zeilen[1].Name, QStringLiteral("K2"));
}

TEST(KategorieBalkenTest, OneCategoryIsMeasuredAgainstAllSongsAndAnEmptyMaximumGivesNoBars) {
    EXPECT_EQ(Werte(Kategorie_Balken::berechne(Tabellen(1, {1, 1, 1}), 300)), (W{{3, 0}}));
    // Every song in category 1: the largest of the others is 0.
    EXPECT_EQ(Werte(Kategorie_Balken::berechne(Tabellen(3, {1, 1}), 300)), (W{{2, 0}, {0, 0}, {0, 0}}));
    EXPECT_TRUE(Kategorie_Balken::berechne(Tabellen(0, {}), 300).empty());
}
