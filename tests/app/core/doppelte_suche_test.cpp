/*
 * Fills the global song tables with a few songs and checks the duplicate search and the search by
 * file date against exact lists of song numbers. Two tests work in memory alone, with file dates
 * handed in where they matter; the last one writes files into a temporary folder, because there
 * the dates are read from disk. The tables outlive a test and no fixture clears them, so each test
 * ends with a reset of its own.
 */
#include "app/core/doppelte_suche.h"

#include "app/core/datenbank.h"
#include "app/core/lied_dienste.h"
#include "tests/support/testhilfen.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Doppelte_Suche;

namespace {

struct Lied {
    const char* Artist;
    const char* Titel;
    std::int32_t Groesse = 4000;
    std::uint8_t Kategorie = 1;
};

// Songs are numbered from 1 in the order given, so a song's place in the list is the number the
// searches answer.
void lege_an(std::initializer_list<Lied> lieder) {
    Datenbank::reset();
    Datenbank::setze_Standard_Kategorien(true);
    std::int32_t n = 0;
    for (const Lied& l : lieder) {
        Datenbank::Lied& d = Datenbank::Lieder[++n];
        d.Artist = QString::fromUtf8(l.Artist);
        d.Titel = QString::fromUtf8(l.Titel);
        d.Dateigröße = l.Groesse;
        d.Kategorie = l.Kategorie;
    }
    Datenbank::Anzahl_Lieder = n;
}

rt::DateTime Zeit(int tag, int stunde, int sekunde) {
    rt::DateTime d;
    rt::DateTime::DateSerial(2026, 12, tag, d);
    return d + rt::DateTime::TimeSerial(stunde, 0, sekunde);
}

} // namespace

TEST(Doppelte_Suche, EqualSongsStandAsBlocksOrderedByTheirFirstSong) {
    lege_an({{"a", "x"},
             {"b", "y"},
             {"Nena", "99"},
             {"c", "z"},
             {"d", "Lied"},
             {"e", "f"},
             {"Nena", "99"},
             {"g", "h"},
             {"i", "Lied"},
             {"j", "k"},
             {"l", "m"},
             {"Nena", "99"}});
    EXPECT_EQ(suche_doppelte(Artist_und_Titel), (std::vector<std::int32_t>{3, 7, 12}));
    // The block with the title "99" (3, 7, 12) stands before "Lied" (5, 9) because its first song
    // has the smaller number; the blocks are not merged into one rising list.
    EXPECT_EQ(suche_doppelte(Titel), (std::vector<std::int32_t>{3, 7, 12, 5, 9}));

    // Texts compare exactly; artist and title are joined without a gap.
    lege_an({{"ab", "c"}, {"a", "bc"}, {"AB", "c"}, {"", ""}, {"", ""}});
    // "ab" + "c" and "a" + "bc" both join to "abc", so 1 and 2 match; song 3 differs in case, and
    // the two empty songs match each other.
    EXPECT_EQ(suche_doppelte(Artist_und_Titel), (std::vector<std::int32_t>{1, 2, 4, 5}));
    EXPECT_EQ(suche_doppelte(Artisten), (std::vector<std::int32_t>{4, 5}));
    EXPECT_TRUE(suche_doppelte(7).empty());
    Datenbank::reset();
}

TEST(Doppelte_Suche, SizeAndDateNeedTheSameSecondAndAFile) {
    lege_an({{"a", "a", 100}, {"b", "b", 100}, {"c", "c", 100}, {"d", "d", 100}, {"e", "e", 200}, {"f", "f", 100}});
    // Index 0 is a filler, because the songs count from 1.
    const Datei_Daten daten{std::nullopt, Zeit(1, 10, 0), Zeit(1, 10, 0), Zeit(1, 10, 1),
                            std::nullopt, Zeit(1, 10, 0), std::nullopt};
    // 1 and 2 share size and date; 3 is a second later; 4 has no file; 5 differs in size; 6 no file.
    EXPECT_EQ(suche_doppelte(Datum_und_Groesse, daten), (std::vector<std::int32_t>{1, 2}));
    Datenbank::reset();
}

TEST(Doppelte_Suche, SongsSinceADayByTheirFilesDates) {
    testhilfen::Temp_Ordner ordner;
    lege_an({{"a", "a", 1, 1}, {"b", "b", 1, 2}, {"c", "c", 1, 1}, {"d", "d", 1, 1}, {"e", "e", 1, 1}});
    Datenbank::DB_Verzeichnis = ordner.pfad();
    const rt::DateTime heute = Zeit(12, 9, 0);
    const rt::DateTime daten[] = {Zeit(12, 8, 0), Zeit(11, 23, 0), Zeit(11, 0, 0), Zeit(10, 23, 0)};
    for (int n = 1; n <= 4; ++n) {
        const QString pfad = ordner.datei(Lied_Dienste::Lied_Dateiname(n));
        testhilfen::schreibe_Bytes(pfad, "mp3");
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The time can be set only on an open file, and only after the writing, which would stamp
        // the file with the present time.
        ASSERT_TRUE(f.setFileTime(daten[n - 1].toQDateTime(), QFileDevice::FileModificationTime));
    }
    // Song 5 has no file.
    const auto alle = [](std::uint8_t) { return true; };
    // The first day counts from midnight: song 3, at exactly 0:00 on the 11th, is in, and song 4,
    // an hour earlier, is out.
    EXPECT_EQ(Lieder_ab_Datum(Zeit(11, 0, 0), heute, alle), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_TRUE(Lieder_ab_Datum(Zeit(12, 0, 0), heute, alle).empty()) << "today or later does nothing";
    // Song 2 has category 2 and drops out, though its date fits.
    EXPECT_EQ(Lieder_ab_Datum(Zeit(11, 0, 0), heute, [](std::uint8_t k) { return k == 1; }),
              (std::vector<std::int32_t>{1, 3}));
    const Datei_Daten gelesen = lese_Datei_Daten(Datenbank::Anzahl_Lieder, QStringLiteral("Daten lesen"));
    // Five songs and the unused entry 0.
    ASSERT_EQ(gelesen.size(), 6u);
    EXPECT_EQ(gelesen[2], daten[1]);
    EXPECT_FALSE(gelesen[5]);
    Datenbank::reset();
}
