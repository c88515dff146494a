#include "app/statistics/einsortiert.h"

#include "platform/forms/msgbox.h"

#include <gtest/gtest.h>

using Einsortiert::Datum;
using Einsortiert::Punkt;

namespace {

rt::DateTime Tag(int jahr, int monat, int tag) {
    rt::DateTime d;
    EXPECT_TRUE(rt::DateTime::DateSerial(jahr, monat, tag, d));
    return d;
}

// Month columns 31 pixels wide from x = 100: day d of month m lies at x = 31 (m - 1) + d.
Einsortiert::Spalten Spalten() {
    Einsortiert::Spalten s;
    for (int m = 1; m <= 12; ++m) s[static_cast<std::size_t>(m)] = {100 + (m - 1) * 31, 31};
    return s;
}

// Song 1 has no file (the zero date); the others are dated as given.
std::vector<Datum> Daten(std::initializer_list<Datum> tage) {
    std::vector<Datum> daten{Datum{}, Datum{}};
    daten.insert(daten.end(), tage);
    return daten;
}

} // namespace

TEST(EinsortiertTest, TheCurrentYearEndsToday) {
    const auto daten = Daten({{2025, 6, 1}, {2025, 7, 1}, {2026, 1, 10}, {2026, 3, 14}, {2026, 3, 15}});
    const Einsortiert::Grafik g = Einsortiert::berechne(daten, 6, 2026, 100, Spalten(), Tag(2026, 3, 15));
    EXPECT_EQ(g.Anzahl, 3);
    EXPECT_EQ(g.frueher, 3); // two of 2025 and the song without a file
    EXPECT_EQ(g.Monat_Summe[1], 1);
    EXPECT_EQ(g.Monat_Summe[3], 2);
    // The songs of earlier years set the start: 3 of 6 is half the height.
    ASSERT_EQ(g.Strecken.size(), 31u + 31u + 15u);
    EXPECT_EQ(g.Strecken.front().von, (Punkt{0, 50}));
    EXPECT_EQ(g.Strecken.front().bis, (Punkt{1, 50}));
    // 10 January: 4 of 6.
    EXPECT_EQ(g.Strecken[9].bis, (Punkt{10, 33}));
    // The last segment is today's, up to all songs.
    EXPECT_EQ(g.Strecken.back().von, (Punkt{31 + 31 + 14, 17}));
    EXPECT_EQ(g.Strecken.back().bis, (Punkt{31 + 31 + 15, 0}));
    // The months after today still have their sums.
    const Einsortiert::Grafik vorher = Einsortiert::berechne(daten, 6, 2026, 100, Spalten(), Tag(2026, 3, 14));
    EXPECT_EQ(vorher.Strecken.back().bis, (Punkt{31 + 31 + 14, 17}));
    EXPECT_EQ(vorher.Monat_Summe[3], 2);
}

TEST(EinsortiertTest, AnEarlierYearRunsToTheEndOfDecemberWithTheMissingDaysFlat) {
    const auto daten = Daten({{2025, 2, 28}, {2025, 6, 1}, {2025, 7, 1}, {2026, 1, 10}});
    const Einsortiert::Grafik g = Einsortiert::berechne(daten, 5, 2025, 100, Spalten(), Tag(2026, 3, 15));
    EXPECT_EQ(g.Anzahl, 3);
    EXPECT_EQ(g.frueher, 1);
    ASSERT_EQ(g.Strecken.size(), 12u * 31u);
    EXPECT_EQ(g.Strecken.front().von, (Punkt{0, 80}));
    // 28 February rises to 2 of 5; 29 to 31 February stay there.
    const auto Februar = [&](int tag) { return g.Strecken[static_cast<std::size_t>(31 + tag - 1)]; };
    EXPECT_EQ(Februar(28).von.y, 80);
    EXPECT_EQ(Februar(28).bis, (Punkt{31 + 28, 60}));
    for (int tag = 29; tag <= 31; ++tag) {
        EXPECT_EQ(Februar(tag).von.y, 60);
        EXPECT_EQ(Februar(tag).bis.y, 60);
    }
    EXPECT_EQ(g.Strecken.back().bis, (Punkt{12 * 31, 20})); // 4 of 5: the song of 2026 is later
    for (const auto& s : g.Strecken) EXPECT_LE(s.von.x, s.bis.x);
}

TEST(EinsortiertTest, DatesGiveTheYearsAndTheMissingFiles) {
    Doppelte_Suche::Datei_Daten daten(5);
    daten[1] = Tag(2024, 5, 6) + rt::DateTime::TimeSerial(23, 59, 59);
    daten[3] = Tag(2019, 1, 1);
    daten[4] = Tag(2024, 12, 31);
    const Einsortiert::Dateidaten d = Einsortiert::aus_Dateidaten(daten);
    EXPECT_EQ(d.fehlend, 1);
    EXPECT_EQ(d.Jahre, (std::vector<int>{2019, 2024}));
    EXPECT_EQ(d.Daten[1].Tag, 6);
    EXPECT_EQ(d.Daten[2].Jahr, 1899);

    using forms::CR;
    const QString Hinweis = QString(CR) + CR +
                            QStringLiteral("Benutzen sie die Funktion Lücken suchen/auffüllen unter "
                                           "Lieder/Wartung/Fehlersuche!");
    EXPECT_EQ(Einsortiert::fehlend_Meldung(1),
              QStringLiteral("Achtung: Es fehlt ein Lied in der Datenbank!") + Hinweis);
    EXPECT_EQ(Einsortiert::fehlend_Meldung(7),
              QStringLiteral("Achtung: Es fehlen 7 Lieder in der Datenbank!") + Hinweis);
    EXPECT_EQ(Einsortiert::fehlend_Titel(), QStringLiteral("Fehler beim einlesen der Daten"));
}

TEST(EinsortiertTest, ScaleAndPointer) {
    EXPECT_EQ(Einsortiert::Skala_Text(0, 1234), QStringLiteral("0"));
    EXPECT_EQ(Einsortiert::Skala_Text(3, 1234), QStringLiteral("369"));
    EXPECT_EQ(Einsortiert::Skala_Text(1, 25), QStringLiteral("2")); // 2.5, halves to even

    struct Fall {
        int x, y;
        std::optional<Einsortiert::Markierung> markierung;
    };
    // A chart of 12 columns of 36 and 10 tenths of 25 pixels.
    const Fall faelle[] = {
        {0, 0, Einsortiert::Markierung{1, 10}},
        {17, 12, Einsortiert::Markierung{1, 10}},
        {19, 13, Einsortiert::Markierung{2, 9}},
        {431, 250, Einsortiert::Markierung{0, 0}}, // past month 12
        {-1, 5, std::nullopt},
        {5, 251, std::nullopt},
        {432, 5, std::nullopt},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Einsortiert::markiere(f.x, f.y, 432, 251, 36, 25), f.markierung) << f.x << "," << f.y;
}
