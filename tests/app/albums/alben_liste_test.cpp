/*
 * Fills an album list from the album table for a search text and checks which albums it holds, in
 * what order and with what row text. Each test makes its albums in set 0 through the fixture,
 * where numbers count up from 1 in the order of creation, and then compares numbers and rows.
 */
#include "app/albums/alben_liste.h"

#include "tests/app/albums/alben_umgebung.h"

namespace {

using Alben_Liste_Test = Alben_Test;

} // namespace

TEST_F(Alben_Liste_Test, AnEmptyTableGivesAnEmptyList) {
    Alben_Liste liste;
    liste.fuelle(QString());
    EXPECT_EQ(liste.Anzahl(), 0);
    EXPECT_TRUE(liste.Zeilen().isEmpty());
    // Rows count from 0 and albums from 1, so "no album" is 0 while "no row" has to be -1.
    EXPECT_EQ(liste.Album(0), 0);
    EXPECT_EQ(liste.Zeile(1), -1);
}

TEST_F(Alben_Liste_Test, AlbumsAreOrderedByArtistTitleAndNumber) {
    Album("Nena", "99 Luftballons"); // 1
    Album("abba", "Gold");           // 2
    Album("Abba", "Arrival");        // 3
    Album("Ärzte", "13");            // 4
    Album("Abba", "Gold");           // 5
    Alben_Liste liste;
    liste.fuelle(QString());
    // Albums 2 and 5 differ only in case, so their numbers decide.
    EXPECT_EQ(liste.Nummern(), (std::vector<std::int32_t>{3, 2, 5, 4, 1}));
    EXPECT_EQ(liste.Zeilen(), (QStringList{QStringLiteral("Abba - Arrival"), QStringLiteral("abba - Gold"),
                                           QStringLiteral("Abba - Gold"), QStringLiteral("Ärzte - 13"),
                                           QStringLiteral("Nena - 99 Luftballons")}));
    EXPECT_EQ(liste.Album(2), 5);
    EXPECT_EQ(liste.Album(5), 0);
    EXPECT_EQ(liste.Album(-1), 0);
    EXPECT_EQ(liste.Zeile(4), 3);
    EXPECT_EQ(Albendaten::Anzeigetext(0, 0), QString());
}

TEST_F(Alben_Liste_Test, TheSearchSpansArtistAndTitleWithoutRegardToCase) {
    Album("A", "Best");       // 1
    Album("Abba", "Gold");    // 2
    Album("Die Ärzte", "13"); // 3
    Album("Straße", "x");     // 4
    Alben_Liste liste;
    // Album 2 precedes album 1 because artist and title are compared as one text: in "abbagold"
    // and "abest" the third letter decides.
    const struct {
        const char* suche;
        std::vector<std::int32_t> alben;
    } faelle[] = {
        {"ab", {2, 1}},                  // "AbbaGold" and "ABest"
        {"AB", {2, 1}},   {"agol", {2}}, // across the end of the artist
        {"ärzte1", {3}},                 // capitals beyond ASCII
        {"STRASSE", {4}},                // "ß" in capitals
        {"zz", {}},       {"", {2, 1, 3, 4}},
    };
    for (const auto& f : faelle) {
        liste.fuelle(QString::fromUtf8(f.suche));
        EXPECT_EQ(liste.Nummern(), f.alben) << f.suche;
    }
}
