/*
 * These tests match a song from elsewhere against the songs at hand and check the text that
 * carries a found pair. Bestand is built from a song table, a count and the file dates, all
 * numbered from 1; finde then returns the first song that shares either the names or both file
 * date and size, graded as gleich, geaendert or fehlt. Eintrag packs two numbers ahead of a text,
 * and Nummer and Anzeige take it apart again.
 */
#include "app/exchange/lied_abgleich.h"

#include <gtest/gtest.h>

namespace {

using Lied_Abgleich::Ergebnis;

rt::DateTime Tag(int d) {
    rt::DateTime t;
    rt::DateTime::DateSerial(2004, 3, d, t);
    return t + rt::DateTime::TimeSerial(12, 0, 0);
}

Datenbank::Lied Lied(const char* artist, const char* titel, std::int32_t kb) {
    Datenbank::Lied l;
    l.Artist = QString::fromUtf8(artist);
    l.Titel = QString::fromUtf8(titel);
    l.Dateigröße = kb;
    return l;
}

} // namespace

TEST(Lied_Abgleich, TheFirstSongThatSharesNamesOrFileIsTheMatchAndScoresAsTheDuplicateTest) {
    // Six slots for five songs, since slot 0 is unused; the dates below have the same layout.
    std::vector<Datenbank::Lied> lieder(6);
    lieder[1] = Lied("A", "Eins", 100);
    lieder[2] = Lied("B", "Zwei", 200); // same file as a song renamed elsewhere
    lieder[3] = Lied("A", "Eins", 101); // a later copy that would be identical
    lieder[4] = Lied("C", "Drei", 300); // its file is missing
    lieder[5] = Lied("D", "Vier", 400);
    Lied_Abgleich::Dateidaten daten(6);
    // Slot 4 is left without a date, which marks the file of song 4 as missing and rules out a
    // match by date and size.
    daten[1] = Tag(1);
    daten[2] = Tag(2);
    daten[3] = Tag(3);
    daten[5] = Tag(5);
    const Lied_Abgleich::Bestand bestand(lieder, 5, daten);

    struct Fall {
        const char* name;
        const char* artist;
        const char* titel;
        std::int32_t kb;
        std::optional<rt::DateTime> datum;
        Ergebnis ergebnis;
        std::int32_t nr;
    };
    // In the second case song 3 agrees in everything, but song 1 has the same names and comes
    // first. Its size is 100 and not 101, so the result is geaendert with number 1.
    const Fall faelle[] = {
        {"identical", "D", "Vier", 400, Tag(5), Ergebnis::gleich, 5},
        {"the first match wins over a later identical song", "A", "Eins", 101, Tag(3), Ergebnis::geaendert, 1},
        {"same names, another date", "D", "Vier", 400, Tag(6), Ergebnis::geaendert, 5},
        {"same names, another size", "D", "Vier", 401, Tag(5), Ergebnis::geaendert, 5},
        {"another title, same date and size", "B", "Anders", 200, Tag(2), Ergebnis::geaendert, 2},
        {"names compare case-sensitively", "d", "vier", 1, Tag(9), Ergebnis::fehlt, 0},
        {"a song whose file is missing here matches by names only", "C", "Drei", 300, Tag(4), Ergebnis::geaendert, 4},
        {"a source without a date matches by names only", "D", "Vier", 400, std::nullopt, Ergebnis::geaendert, 5},
        {"a source without a date and other names is missing", "X", "Y", 400, std::nullopt, Ergebnis::fehlt, 0},
        {"nothing shared", "X", "Y", 999, Tag(7), Ergebnis::fehlt, 0},
    };
    for (const Fall& f : faelle) {
        const Lied_Abgleich::Treffer t =
            bestand.finde(QString::fromUtf8(f.titel), QString::fromUtf8(f.artist), f.kb, f.datum);
        EXPECT_EQ(t.ergebnis, f.ergebnis) << f.name;
        EXPECT_EQ(t.nr, f.nr) << f.name;
    }
    // A file that only a later song has is found there.
    EXPECT_EQ(bestand.finde(QStringLiteral("Neu"), QStringLiteral("Neu"), 101, Tag(3)).nr, 3);
}

TEST(Lied_Abgleich, AnEmptyDatabaseHasNoMatches) {
    // Only the unused slot 0 exists, so the count of 0 has to keep finde from reading any song.
    const std::vector<Datenbank::Lied> lieder(1);
    const Lied_Abgleich::Dateidaten daten(1);
    const Lied_Abgleich::Bestand bestand(lieder, 0, daten);
    EXPECT_EQ(bestand.finde(QStringLiteral("T"), QStringLiteral("A"), 1, Tag(1)).ergebnis, Ergebnis::fehlt);
}

TEST(Lied_Abgleich, TheEntryTextCarriesBothNumbersAheadOfTheText) {
    // Both numbers take four digits, 7 as 0007 and 5001 as it is. The fixed width lets the text
    // contain commas and quotes without confusing the split.
    const QString e = Lied_Abgleich::Eintrag(7, 5001, QStringLiteral("Artist, \"x\""), QStringLiteral("Titel"));
    EXPECT_EQ(e, QStringLiteral("00075001Artist, \"x\" - Titel"));
    EXPECT_EQ(Lied_Abgleich::Nummer(e), 7);
    EXPECT_EQ(Lied_Abgleich::Anzeige(e), QStringLiteral("Artist, \"x\" - Titel"));
}
