/*
 * Fills one list model from the global song and album tables and checks the row numbers, texts,
 * totals and selection that it derives from them. The fixture writes four songs into those tables
 * before each test and clears them afterwards; albums are added only by the tests that call for
 * them. The model keeps a list of numbers, and texts and song data are looked up through these
 * numbers. A change in the tables or in the sort mode therefore reaches the order of the rows only
 * when the list is filled again.
 */
#include "app/mainwindow/listenmodell.h"

#include "app/core/alben.h"
#include "app/core/datenbank.h"

#include <QCollator>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class Listenmodell_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbank::reset();
        Albendaten::reset();
        Datenbank::Anzahl_Kategorien = 3;
        // Song nr: title, artist, category, kB, seconds.
        const struct {
            const char* titel;
            const char* artist;
            int kategorie, kB, sekunden;
        } lieder[] = {{"Zebra", "Abba", 1, 1000, 61},
                      {"Acht", "Moby", 2, 2048, 125},
                      {"Blau", "Abba", 2, 512, 3600},
                      {"Acht", "Moby", 3, 10, 1}};
        Datenbank::Anzahl_Lieder = 4;
        // Songs are numbered from 1 and the literal table from 0, hence the i - 1 below.
        for (int i = 1; i <= 4; ++i) {
            Datenbank::Lied& l = Datenbank::Lieder[static_cast<std::size_t>(i)];
            const auto& d = lieder[i - 1];
            l.Titel = QString::fromUtf8(d.titel);
            l.Artist = QString::fromUtf8(d.artist);
            l.Kategorie = static_cast<std::uint8_t>(d.kategorie);
            l.Dateigröße = d.kB;
            // The seconds may exceed 59 and must carry over: 3600 becomes one hour, which the
            // total of 3661 seconds further down relies on.
            l.Dauer = rt::DateTime::TimeSerial(0, 0, d.sekunden);
        }
    }
    void TearDown() override {
        Datenbank::reset();
        Albendaten::reset();
    }
    // Album 1 "Gold" with three titles: linked to song 3, unlinked, linked to song 1; album 2
    // without titles.
    static void Alben() {
        Albendaten::Alben_geladen = true;
        Albendaten::Anzahl_Alben[0] = 2;
        Albendaten::Alben(0, 1) = {QStringLiteral("Abba"), QStringLiteral("Gold"), 0, false, 3};
        Albendaten::Alben(0, 2) = {QStringLiteral("Moby"), QStringLiteral("Leer"), 0, false, 0};
        // The fourth value is the linked song's number and counts only when the flag before it is
        // true. The unlinked title holds 4 on purpose: a lookup that ignored the flag would return
        // song 4 instead of 0.
        Albendaten::Alben_Titel(0, 1, 1) = {QStringLiteral("Abba"), QStringLiteral("Blau"), true, 3, {}};
        Albendaten::Alben_Titel(0, 1, 2) = {QStringLiteral("Abba"), QStringLiteral("Fehlt"), false, 4, {}};
        Albendaten::Alben_Titel(0, 1, 3) = {QStringLiteral("Abba"), QStringLiteral("Zebra"), true, 1, {}};
    }
    Listenmodell m;
};

} // namespace

TEST_F(Listenmodell_Test, RowsAndNumbersLookUpEachOther) {
    m.setze({7, 3, 9, 3});
    const struct {
        int zeile;
        std::int32_t nummer;
    } zeilen[] = {{0, 7}, {1, 3}, {3, 3}, {-1, 0}, {4, 0}, {1000, 0}};
    // Rows outside the list give 0, which can't be mistaken for a song because songs count from 1.
    for (const auto& z : zeilen) EXPECT_EQ(m.Nummer(z.zeile), z.nummer) << z.zeile;
    // The first row of a number that stands twice; -1 for one that is not listed.
    const struct {
        std::int32_t nummer;
        int zeile;
    } nummern[] = {{7, 0}, {3, 1}, {9, 2}, {4, -1}, {0, -1}};
    for (const auto& n : nummern) EXPECT_EQ(m.Zeile(n.nummer), n.zeile) << n.nummer;

    m.leeren();
    EXPECT_EQ(m.Anzahl(), 0);
    EXPECT_EQ(m.Nummer(0), 0);
    EXPECT_EQ(m.Zeile(7), -1);
    EXPECT_EQ(m.gewaehltes_Lied(0, 0, -1), 0);
}

TEST_F(Listenmodell_Test, SongRowsFollowTheFilterAndCarryTextsAndTotals) {
    Listenaufbau::Auswahl auswahl{};
    auswahl[2] = auswahl[3] = true;
    // Artist first; equal keys by ascending number; category 1 is filtered out.
    m.fuelle_Lieder(auswahl, {});
    EXPECT_EQ(m.Nummern(), (std::vector<std::int32_t>{3, 2, 4}));
    EXPECT_EQ(m.Zeile(1), -1);
    // "Moby" and "Acht" meet as "mobyacht", so neither case nor a separator between artist and
    // title may get in the way of the search.
    m.fuelle_Lieder(auswahl, QStringLiteral("yac")); // spans artist and title
    EXPECT_EQ(m.Nummern(), (std::vector<std::int32_t>{2, 4}));

    // A number outside the song table makes an empty row that counts but adds no size or time.
    m.setze({3, Datenbank::Max_Lieder + 1, 1, 0});
    m.setze_Sortiermodus(1);
    const Listenmodell::Zeilen z = m.Liederzeilen();
    EXPECT_EQ(z.Texte, (QStringList{QStringLiteral("Blau (Abba)"), {}, QStringLiteral("Zebra (Abba)"), {}}));
    EXPECT_EQ(z.Summen.Anzahl, 4);
    // Only songs 3 and 1 contribute: 512 + 1000 = 1512 kB and 3600 + 61 = 3661 seconds. The two
    // rows without a song are still part of the count of 4.
    EXPECT_EQ(z.Summen.kB, 1512);
    EXPECT_EQ(z.Summen.Sekunden, 3661);
    // The mode changes the row texts at the next call of Liederzeilen without a refill; the order
    // stays, so song 3 is still first.
    m.setze_Sortiermodus(2);
    EXPECT_EQ(m.Liederzeilen().Texte.first(), QStringLiteral("Abba - Blau"));
    m.leeren();
    EXPECT_EQ(m.Liederzeilen().Summen.Anzahl, 0);
}

TEST_F(Listenmodell_Test, TheSortModeOrdersTheSongsAndTheWorkListKeepsTheirEntries) {
    Listenaufbau::Auswahl auswahl{};
    auswahl[2] = auswahl[3] = true;
    EXPECT_EQ(m.Sortiermodus(), 2);
    m.fuelle_Lieder(auswahl, {});
    EXPECT_EQ(m.Nummern(), (std::vector<std::int32_t>{3, 2, 4}));
    // The order depends on the mode at the time of filling, so the list is filled again. By title,
    // both "Acht" songs, 2 and 4, now come before "Blau", song 3.
    m.setze_Sortiermodus(1);
    m.fuelle_Lieder(auswahl, {});
    EXPECT_EQ(m.Nummern(), (std::vector<std::int32_t>{2, 4, 3}));
    EXPECT_EQ(m.Liederzeilen().Texte.first(), QStringLiteral("Acht (Moby)"));
    EXPECT_EQ(m.Sortier_Liste().count(), 3);
    // Refilling starts the work list afresh.
    m.fuelle_Alben();
    EXPECT_EQ(m.Sortier_Liste().count(), 0);
}

TEST_F(Listenmodell_Test, AlbumRowsNeedTheLoadedAlbumFile) {
    m.fuelle_Alben();
    EXPECT_EQ(m.Anzahl(), 0);
    Alben();
    m.fuelle_Alben();
    EXPECT_EQ(m.Nummern(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(m.Albenzeilen(), (QStringList{QStringLiteral("Abba - Gold"), QStringLiteral("Moby - Leer")}));
}

TEST_F(Listenmodell_Test, TheSelectedSongDependsOnTheTabAndTheSelectedRows) {
    Alben();
    // On tab 0 the row leads straight to a song number. On tab 1 it leads to an album and the
    // title row, counted from 0, to one of its titles: with {2, 1}, row 1 is album 1, title row 2
    // is its third title, and that is linked to song 1. Wherever a step finds nothing, the result
    // is 0.
    const struct {
        const char* fall;
        std::vector<std::int32_t> nummern;
        bool geladen;
        int tab, zeile, titelzeile;
        std::int32_t album, lied;
    } faelle[] = {
        {"song row", {4, 2}, true, 0, 1, 0, 0, 2},
        {"no song row", {4, 2}, true, 0, -1, 0, 0, 0},
        {"song row beyond the list", {4, 2}, true, 0, 2, 0, 0, 0},
        {"linked title", {2, 1}, true, 1, 1, 0, 1, 3},
        {"third title", {2, 1}, true, 1, 1, 2, 1, 1},
        {"unlinked title", {2, 1}, true, 1, 1, 1, 1, 0},
        {"no title row", {2, 1}, true, 1, 1, -1, 1, 0},
        {"album without titles", {2, 1}, true, 1, 0, 0, 2, 0},
        {"no album row", {2, 1}, true, 1, -1, 0, 0, 0},
        {"album file not loaded", {2, 1}, false, 1, 1, 0, 0, 0},
        {"empty album list", {}, true, 1, 0, 0, 0, 0},
        {"other tab", {2, 1}, true, 2, 1, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        m.setze(f.nummern);
        // Set anew for each case, since the case with the file not loaded would otherwise spoil
        // those after it.
        Albendaten::Alben_geladen = f.geladen;
        EXPECT_EQ(m.Album_Nr(f.tab, f.zeile), f.album) << f.fall;
        EXPECT_EQ(m.gewaehltes_Lied(f.tab, f.zeile, f.titelzeile), f.lied) << f.fall;
        if (f.tab == 1) {
            EXPECT_EQ(m.Album_Lied_Nr(f.tab, f.zeile, f.titelzeile), f.lied) << f.fall;
        }
    }
}

TEST_F(Listenmodell_Test, KeptEntriesFollowEveryChangeOfTheSongsTexts) {
    Listenaufbau::Auswahl alle{};
    // Choosing category 1 lets songs of other categories in as well: songs 2, 3 and 4 belong to
    // categories 2 and 3 and are expected below.
    alle[1] = true;
    m.fuelle_Lieder(alle, {});
    EXPECT_EQ(m.Nummern(), (std::vector<std::int32_t>{3, 1, 2, 4}));
    // A changed title moves the song and its row text; a new song joins; the others keep theirs.
    Datenbank::Lieder[1].Titel = QStringLiteral("Aal");
    Datenbank::Lieder[5].Artist = QStringLiteral("Adam");
    Datenbank::Lieder[5].Titel = QStringLiteral("Lied");
    Datenbank::Anzahl_Lieder = 5;
    m.fuelle_Lieder(alle, {});
    // "Aal" puts song 1 before "Blau" of the same artist, and "Adam" puts song 5 between "Abba"
    // and "Moby".
    EXPECT_EQ(m.Nummern(), (std::vector<std::int32_t>{1, 3, 5, 2, 4}));
    EXPECT_EQ(m.Liederzeilen().Texte.first(), QStringLiteral("Abba - Aal"));
    // Fewer songs: those beyond the count are gone.
    Datenbank::Anzahl_Lieder = 3;
    m.fuelle_Lieder(alle, {});
    EXPECT_EQ(m.Nummern(), (std::vector<std::int32_t>{1, 3, 2}));
    // The search looks in artist and title only, never in the number behind them.
    m.fuelle_Lieder(alle, QStringLiteral("0"));
    EXPECT_TRUE(m.Nummern().empty());
    // "Abba" and "Aal" join to "abbaaal", which contains "baaa"; "abbablau" of song 3 does not.
    m.fuelle_Lieder(alle, QStringLiteral("bAaA"));
    EXPECT_EQ(m.Nummern(), (std::vector<std::int32_t>{1}));
}

TEST_F(Listenmodell_Test, TypographicTextsSortAsTheFullGermanComparisonSortsThem) {
    const char* const titel[] = {"„Liebe“", "“Blue”", "L’amour", "Ärger – Nacht", "Straße", "5 € Tanz",
                                 "Strasse", "Ölfass", "Olé",     "don’t",         "Don't",  "«Süß»"};
    Datenbank::Anzahl_Lieder = 12;
    for (int i = 1; i <= 12; ++i) {
        // One artist for all twelve songs leaves the order to the titles, with their quotes,
        // dashes, umlauts and sharp s.
        Datenbank::Lieder[static_cast<std::size_t>(i)].Artist = QStringLiteral("A");
        Datenbank::Lieder[static_cast<std::size_t>(i)].Titel = QString::fromUtf8(titel[i - 1]);
    }
    Listenaufbau::Auswahl alle{};
    alle[1] = true;
    m.fuelle_Lieder(alle, {});
    // The expected order comes from a plain German collation of the whole key, ignoring case. The
    // number is appended with eight digits, so that texts that compare equal fall back to numeric
    // order, 2 before 10. The model may take a quicker way but must arrive at the same sequence.
    QCollator voll(QLocale(QLocale::German, QLocale::Germany));
    voll.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::int32_t> nummern{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    std::stable_sort(nummern.begin(), nummern.end(), [&](std::int32_t a, std::int32_t b) {
        return voll.compare(Listenaufbau::Schluessel(Datenbank::Lieder[static_cast<std::size_t>(a)], 2) +
                                QString::number(a).rightJustified(8, QLatin1Char('0')),
                            Listenaufbau::Schluessel(Datenbank::Lieder[static_cast<std::size_t>(b)], 2) +
                                QString::number(b).rightJustified(8, QLatin1Char('0'))) < 0;
    });
    EXPECT_EQ(m.Nummern(), nummern);
}
