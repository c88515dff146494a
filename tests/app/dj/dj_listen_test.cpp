/*
 * Exercises the three lists of the DJ window without a real window: a recording double takes the
 * rows, boxes and mode that the lists send out, and scripted doubles answer for chance, message
 * boxes and file dialogs. Songs go from the static database tables through the load into list 1,
 * the pool, which the search and the category boxes filter. From there song numbers move to list
 * 2, the queue, and list 3, which groups by category. The tests compare the numbers held with the
 * rows shown, because separators and the random row take up rows without being songs. The tables
 * are shared global state, so they must be filled before the load and reset around a test.
 */
#include "app/dj/dj_listen.h"

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/fensterflags.h"
#include "app/dj/quicksort.h"
#include "tests/app/dj/lieder.h"
#include "tests/app/dj/listenaufzeichnung.h"
#include "tests/support/doubles/scriptedfiledialogs.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/doubles/scriptedrandom.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QDir>

#include <vector>

namespace {

using dj_test::Lieder;

using Nummern = std::vector<std::int32_t>;
// Serves twice: as the caption of the save message, and as the start of a drag tag, which is this
// title followed by " Liste " and the list's digit.
const QString Titel = QStringLiteral("Soravel - DJ-Modus");

// Fixture with one set of lists on fresh tables. The tests fill the song table first and only then
// load, since the pool is built from what the tables hold at that moment.
class DJ_Listen_Test : public ::testing::Test {
protected:
    // The tables are static and outlive a test, so they are cleared before three named categories
    // are entered. The database folder is a temporary one, and song paths are formed by appending
    // the file name directly to that text.
    void SetUp() override {
        Datenbank::reset();
        Albendaten::reset();
        Fensterflags::reset();
        rt::setRandomSource(&zufall);
        Datenbank::DB_Verzeichnis = ordner.pfad();
        Datenbank::Anzahl_Kategorien = 3;
        Datenbank::Kategorie_Name[1] = QStringLiteral("Rock");
        Datenbank::Kategorie_Name[2] = QStringLiteral("Pop");
        Datenbank::Kategorie_Name[3] = QStringLiteral("Jazz");
    }
    // The random source is taken back first: it points at a member of this fixture, which is
    // destroyed after the test while the global pointer would remain.
    void TearDown() override {
        rt::setRandomSource(nullptr);
        Datenbank::reset();
        Albendaten::reset();
        Fensterflags::reset();
    }

    // The songs as artist, title and category; numbered from 1 in that order.
    // Five songs, their pool order 4, 2, 1, 5, 3 ("B" before "a").
    void fünf_Lieder() {
        // Category 25 of song 5 lies outside the three named categories and the twenty boxes, so
        // this song appears in the pool only while box 1 stands for all.
        Lieder({{"abba", "Waterloo", 1},
                {"Beat", "Ab", 2},
                {"zappa", "Peaches", 3},
                {"Abba", "Mamma Mia", 2},
                {"beatles", "Help", 25}});
        l.laden();
    }
    QString Zeile(const QString& pfad_im_Ordner) const { return ordner.pfad() + pfad_im_Ordner; }

    testhilfen::Temp_Ordner ordner;
    rt::ScriptedRandom zufall;
    // Must be declared before the lists: they are constructed with this object and report to it,
    // so it has to exist first and be destroyed last.
    dj_test::Listenaufzeichnung<DJ_Listen::Anzeige> anzeige;
    DJ_Listen l{anzeige, Titel};
};

// Checks the sort on its own, without database or window.
TEST(Quicksort_Test, SortsByCodeUnitsAndKeepsEachTextWithItsNumber) {
    const std::vector<QString> texte{QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("ä"), QStringLiteral("a"),
                                     QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("Z")};
    Quicksort::Sortierfeld feld;
    Quicksort::Sortierfeld_anlegen(feld, static_cast<std::int32_t>(texte.size()));
    for (std::size_t k = 0; k < texte.size(); ++k) {
        // Entries of the field count from 1 while the vector counts from 0, hence k + 1 on the
        // left. The companion stores the text's original position, also from 1.
        feld.Schlüssel[k + 1] = texte[k];
        feld.Begleiter[k + 1] = static_cast<std::int32_t>(k + 1);
    }
    Quicksort::Sortieren(feld);
    QStringList sortiert;
    for (std::int32_t k = 1; k <= feld.Anzahl; ++k) {
        sortiert << feld.Schlüssel[std::size_t(k)];
        // The companion has to travel with its key. It leads back to the original text after
        // subtracting 1; with "b" present twice, either original position passes, as the texts are
        // equal.
        EXPECT_EQ(texte[std::size_t(feld.Begleiter[std::size_t(k)] - 1)], feld.Schlüssel[std::size_t(k)]);
    }
    // Order by code unit, not by language: A 65, B 66, Z 90, a 97, b 98, ä 228. Both "b" entries
    // survive.
    EXPECT_EQ(sortiert, QStringList({"A", "B", "Z", "a", "b", "b", "ä"}));

    // An empty field and one in descending order of many entries.
    Quicksort::Sortierfeld_anlegen(feld, 0);
    Quicksort::Sortieren(feld);
    Quicksort::Sortierfeld_anlegen(feld, 3000);
    // The keys run from 9999 down to 7000. All have four digits, so their order as text is the
    // same as their order as numbers.
    for (std::int32_t k = 1; k <= 3000; ++k) feld.Schlüssel[std::size_t(k)] = QString::number(10000 - k);
    Quicksort::Sortieren(feld);
    // Slot 0 is not an entry and is skipped. The check runs to the end of the storage, so it also
    // requires that setting up the field again left no slots behind entry 3000.
    EXPECT_TRUE(std::is_sorted(feld.Schlüssel.begin() + 1, feld.Schlüssel.end()));
}

TEST_F(DJ_Listen_Test, ThePoolIsSortedByArtistAndTitleAndTheSearchSpansTheirBoundary) {
    fünf_Lieder();
    // "B" (66) sorts before "a" (97), so "Beat" stands between "Abba" and "abba".
    EXPECT_EQ(anzeige.zeilen[1],
              QStringList({"Abba - Mamma Mia", "Beat - Ab", "abba - Waterloo", "beatles - Help", "zappa - Peaches"}));
    EXPECT_EQ(l.Nummern(1), Nummern({4, 2, 1, 5, 3}));

    // The text is looked for in artist and title joined without a separator: "aWat" is found in
    // "abbaWaterloo", although the row shown reads "abba - Waterloo".
    const struct {
        const char* suche;
        Nummern pool;
    } fälle[] = {
        {"  mamma ", {4}}, // blanks around the text do not count
        {"BEATAB", {2}},   // artist and title written together
        {"aWat", {1}},     // across the boundary, any case
        {"be", {2, 5}},    // "Beat" and "beatles"
        {"nichts", {}},    // no song: an empty pool
        {"", {4, 2, 1, 5, 3}},
    };
    for (const auto& f : fälle) {
        // Each search starts from all songs again and does not narrow the previous result;
        // otherwise the empty text after "nichts" could not bring back five songs.
        l.Schnellsuche_Change(QString::fromUtf8(f.suche));
        EXPECT_EQ(l.Nummern(1), f.pool) << f.suche;
        // The pool has exactly one row per song, and no row at all when nothing is found, unlike
        // lists 2 and 3, which show a row even when empty.
        EXPECT_EQ(anzeige.zeilen[1].size(), static_cast<qsizetype>(f.pool.size()));
    }
}

TEST_F(DJ_Listen_Test, EscEmptiesTheSearchOrBuildsThePoolAgain) {
    fünf_Lieder();
    l.Schnellsuche_Change(QStringLiteral("abba"));
    ASSERT_EQ(l.Nummern(1), Nummern({4, 1}));
    const int vorher = anzeige.gezeichnet[1];
    l.Schnellsuche_Esc();
    EXPECT_EQ(anzeige.suche, QString());
    EXPECT_EQ(l.Nummern(1).size(), 5u);
    // Emptying the box and refilling the pool must cost one drawing, not one for the text and
    // another for the list.
    EXPECT_EQ(anzeige.gezeichnet[1], vorher + 1);

    // In an empty box: the pool is built anew, with a song added meanwhile.
    Lieder({{"abba", "Waterloo", 1},
            {"Beat", "Ab", 2},
            {"zappa", "Peaches", 3},
            {"Abba", "Mamma Mia", 2},
            {"beatles", "Help", 25},
            {"Cher", "Believe", 1}});
    // A marker put into the recorder only. The lists still hold an empty search from the Esc
    // before, so they must rebuild without writing to the window's box; a write would replace the
    // marker.
    anzeige.suche = QStringLiteral("unverändert");
    l.Schnellsuche_Esc();
    EXPECT_EQ(anzeige.suche, QStringLiteral("unverändert"));
    EXPECT_EQ(l.Nummern(1).size(), 6u);
}

TEST_F(DJ_Listen_Test, BoxOneStandsForAllCategoriesAndAnyOtherBoxClearsIt) {
    fünf_Lieder();
    // The load ticks box 1 only: every song, also one of a category outside the table.
    EXPECT_TRUE(anzeige.box[1]);
    EXPECT_FALSE(anzeige.box[2]);
    EXPECT_EQ(l.Nummern(1).size(), 5u);

    // Clearing box 1 ticks all others. Box 1 is also category 1's box: its song goes with the
    // one of category 25.
    l.Kategorie_Click(1, false);
    // All boxes from 2 to 20 are ticked, although the table names only three categories.
    for (int c = 2; c <= 20; ++c) EXPECT_TRUE(anzeige.box[std::size_t(c)]) << c;
    EXPECT_FALSE(anzeige.box[1]);
    // Songs 4 and 2 are of category 2 and song 3 of category 3. Song 1 (category 1) and song 5
    // (category 25) have no ticked box left.
    EXPECT_EQ(l.Nummern(1), Nummern({4, 2, 3}));

    l.Kategorie_Click(1, true);
    for (int c = 2; c <= 20; ++c) EXPECT_FALSE(anzeige.box[std::size_t(c)]) << c;
    l.Kategorie_Click(2, true);
    EXPECT_FALSE(anzeige.box[1]);
    EXPECT_TRUE(anzeige.box[2]);
    EXPECT_EQ(l.Nummern(1), Nummern({4, 2}));
    l.Kategorie_Click(3, true);
    EXPECT_EQ(l.Nummern(1), Nummern({4, 2, 3}));
    l.Kategorie_Click(2, false);
    l.Kategorie_Click(3, false);
    // Clearing the last box does not fall back to all songs: with nothing ticked the pool is
    // empty.
    EXPECT_TRUE(l.Nummern(1).empty());
}

TEST_F(DJ_Listen_Test, ASchemeTicksExactlyItsCategories) {
    fünf_Lieder();
    l.Kategorie_Schema_Click();
    EXPECT_TRUE(anzeige.schemas.isEmpty()) << "no scheme, no list";

    Datenbank::Schemas_Anzahl = 2;
    Datenbank::Schema_Name[1] = QStringLiteral("Party");
    Datenbank::Schema_Name[2] = QStringLiteral("Ruhig");
    Datenbank::Schema_Anzahl[2] = 2;
    // The first index is the place within the scheme, the second the scheme itself. Scheme 2
    // therefore holds categories 3 and 1.
    Datenbank::Schema_Kategorie[1][2] = 3;
    Datenbank::Schema_Kategorie[2][2] = 1;
    l.Kategorie_Schema_Click();
    EXPECT_EQ(anzeige.schemas, QStringList({"Party", "Ruhig"}));

    const int vorher = anzeige.gezeichnet[1];
    // The row counts from 0 and the schemes from 1, so row 1 picks scheme 2. The choice also takes
    // the scheme list away.
    l.Kat_Schemas_Click(1);
    EXPECT_TRUE(anzeige.schemas.isEmpty());
    for (int c = 1; c <= 20; ++c) EXPECT_EQ(anzeige.box[std::size_t(c)], c == 1 || c == 3) << c;
    // Several boxes change, yet the pool is drawn once, after the last of them.
    EXPECT_EQ(anzeige.gezeichnet[1], vorher + 1);
    // Box 1 of the scheme stands for all categories again.
    EXPECT_EQ(l.Nummern(1).size(), 5u);

    // Nothing selected: the list goes, the boxes stay.
    l.Kategorie_Schema_Click();
    l.Kat_Schemas_Click(-1);
    EXPECT_TRUE(anzeige.schemas.isEmpty());
    EXPECT_TRUE(anzeige.box[3]);
    EXPECT_EQ(anzeige.gezeichnet[1], vorher + 1);
}

TEST_F(DJ_Listen_Test, TheQueueEndsWithTheRandomRowAndListThreeGroupsByCategory) {
    fünf_Lieder();
    // 2880 twips for the text: 33 dashes fit before the 14 characters, half of 33 is 16.
    const QString striche(16, QLatin1Char('-'));
    // The figures agree with 60 twips per character and a row that must stay below 2880, which
    // leaves 47 characters: 33 dashes and 14 of text here, 43 and "Rock" or 44 and "Pop" in list
    // 3. The odd dash is dropped when halving. In this test the name zufall means this row and
    // hides the fixture's random source.
    const QString zufall = striche + QStringLiteral(">>> Random <<<") + striche;
    EXPECT_EQ(anzeige.zeilen[2], QStringList({zufall}));
    // An empty list 3 shows category 1's separator: 43 dashes and "Rock" fit.
    EXPECT_EQ(anzeige.zeilen[3], QStringList({QString(43, QLatin1Char('-')) + QStringLiteral("Rock")}));
    EXPECT_EQ(l.Listeneintrag_Liste3(0), 0);

    // A drop names the target list, the tag of the source and the song. Songs queue up in the
    // order dropped, and the random row stays behind them.
    for (const std::int32_t nr : {2, 1, 4}) l.Listen_Mode_ablegen(2, QStringLiteral("Soravel - DJ-Modus Liste 1"), nr);
    EXPECT_EQ(anzeige.zeilen[2], QStringList({"Beat - Ab", "abba - Waterloo", "Abba - Mamma Mia", zufall}));

    // A song whose title begins with dashes is no separator.
    Datenbank::Lieder[3].Artist = QStringLiteral("----------Intro");
    // Dropped as 2, 3, 1, 4 but shown by category, and within Pop by artist: "Abba" (4) before
    // "Beat" (2).
    for (const std::int32_t nr : {2, 3, 1, 4})
        l.Listen_Mode_ablegen(3, QStringLiteral("Soravel - DJ-Modus Liste 2"), nr);
    const QStringList erwartet{QString(43, QLatin1Char('-')) + QStringLiteral("Rock"),
                               QStringLiteral("abba - Waterloo"),
                               QString(44, QLatin1Char('-')) + QStringLiteral("Pop"),
                               QStringLiteral("Abba - Mamma Mia"),
                               QStringLiteral("Beat - Ab"),
                               QString(43, QLatin1Char('-')) + QStringLiteral("Jazz"),
                               QStringLiteral("----------Intro - Peaches")};
    EXPECT_EQ(anzeige.zeilen[3], erwartet);
    // The list takes the order it shows.
    EXPECT_EQ(l.Nummern(3), Nummern({1, 4, 2, 3}));
    // Maps a row to the song's place in the list, counted from 1. Rows 0, 2 and 5 are separators
    // and row 7 is past the end; they give 0, so callers can tell them from songs.
    const int eintrag[] = {0, 1, 0, 2, 3, 0, 4, 0};
    for (int r = 0; r < 8; ++r) EXPECT_EQ(l.Listeneintrag_Liste3(r), eintrag[r]) << r;
}

TEST_F(DJ_Listen_Test, DashesFitIntoANarrowListAndAFontWithoutWidthEnds) {
    fünf_Lieder();
    EXPECT_EQ(l.Striche_passend(2, 100, QStringLiteral(">>> Random <<<")), 0);
    // The 14 characters alone take 840 twips, leaving nothing for a dash. At 901 one dash fits,
    // since 15 characters take 900 and the total must stay below the width.
    EXPECT_EQ(l.Striche_passend(2, 840, QStringLiteral(">>> Random <<<")), 0);
    EXPECT_EQ(l.Striche_passend(2, 901, QStringLiteral(">>> Random <<<")), 1);
    EXPECT_EQ(l.Striche_passend(2, -120, QString()), 0);

    struct Ohne_Breite final : dj_test::Listenaufzeichnung<DJ_Listen::Anzeige> {
        std::int32_t Textbreite(int, const QString&) const override { return 0; }
    } leer;
    DJ_Listen schmal(leer, Titel);
    // With a text width of 0 the limit would never be reached by measuring, so the number of
    // dashes must end the search itself: 499, one below the width of 500.
    EXPECT_EQ(schmal.Striche_passend(2, 500, QStringLiteral("x")), 499);
}

TEST_F(DJ_Listen_Test, DragKeysAndTheSongsOfTheirRows) {
    fünf_Lieder();
    l.anhängen(2, 3);
    l.Liste2_anzeigen();
    l.anhängen(3, 5);
    l.Liste3_anzeigen();
    // 0.5 of five songs is 2.5, cut to index 2: the third song of the pool order 4, 2, 1, 5, 3.
    // The value is used up by the case of the random row.
    zufall.push(0.5); // the third of five pool songs: 1

    const QString liste = QStringLiteral("Soravel - DJ-Modus Liste ");
    const struct {
        QString tag;
        int zeile;
        std::int32_t lied;
    } fälle[] = {
        {liste + "1", 0, 4},
        {liste + "1", 4, 3},
        {liste + "1", 5, 0},  // no such row
        {liste + "1", -1, 0}, // no row selected
        {liste + "2", 0, 3},
        {liste + "2", 1, 1}, // the random row
        {liste + "3", 0, 0}, // the separator
        {liste + "3", 1, 5},
        {liste + "4", 0, 0},
        {liste + "12", 0, 0},
        {QStringLiteral("Soravel - DJ-Modus Liste_1"), 0, 0},
        {QStringLiteral("Soravel"), 0, 0},
    };
    // A tag counts only if it is the title, " Liste " and a single digit from 1 to 3; "12" must
    // not be read as list 1. Anything else, like a row without a song, gives 0.
    for (const auto& f : fälle)
        EXPECT_EQ(l.Lied_aus_Ziehquelle(f.tag, f.zeile), f.lied) << f.tag.toStdString() << f.zeile;

    // The random row onto the key of list 3 appends a pool song there; a drop on the pool's key
    // or from another list does nothing.
    zufall.push(0.0);
    // The drawn value 0.0 picks the pool's first song, 4. It ends up before song 5 because list 3
    // orders by category, 2 before 25.
    l.Listen_Mode_ablegen(3, liste + "2", l.Lied_aus_Ziehquelle(liste + "2", 1));
    EXPECT_EQ(l.Nummern(3), Nummern({4, 5}));
    l.Listen_Mode_ablegen(1, liste + "2", 2);
    l.Listen_Mode_ablegen(2, QStringLiteral("Soravel"), 2);
    // Song 6 does not exist among the five loaded, so the drop is refused even though tag and
    // target are valid.
    l.Listen_Mode_ablegen(2, liste + "1", 6);
    EXPECT_EQ(l.Nummern(1).size(), 5u);
    EXPECT_EQ(l.Nummern(2), Nummern({3}));
}

TEST_F(DJ_Listen_Test, APlayedSongLeavesTheQueueAndListThreeWhereverItStands) {
    fünf_Lieder();
    // Song 2 stands at the head, in the middle and twice in a row. The adjacent pair matters: a
    // removal that steps on after deleting would skip the second one.
    for (const std::int32_t nr : {2, 4, 2, 2, 1}) l.anhängen(2, nr);
    l.anhängen(3, 2);
    const int gezeichnet3 = anzeige.gezeichnet[3];
    l.Lied_gespielt(2);
    EXPECT_EQ(l.Nummern(2), Nummern({4, 1}));
    EXPECT_TRUE(l.Nummern(3).empty());
    // Two songs are left, plus the random row.
    EXPECT_EQ(anzeige.zeilen[2].size(), 3);
    EXPECT_EQ(anzeige.gezeichnet[3], gezeichnet3 + 1);

    // An empty list is not drawn again; no song (0) changes nothing.
    l.Lied_gespielt(4);
    EXPECT_EQ(anzeige.gezeichnet[3], gezeichnet3 + 1);
    l.Lied_gespielt(0);
    EXPECT_EQ(l.Nummern(2), Nummern({1}));
}

TEST_F(DJ_Listen_Test, TheNextSongIsTheHeadOfTheQueueElseARandomPoolSongElseNone) {
    fünf_Lieder();
    // 0.99 of five is 4.95, cut to index 4, the last song. Only one value is supplied, as a filled
    // queue answers without chance and an empty pool has nothing to draw from.
    zufall.push(0.99);
    EXPECT_EQ(l.nächstes_Lied(), 3) << "the last of the pool";
    l.anhängen(2, 5);
    EXPECT_EQ(l.nächstes_Lied(), 5);
    EXPECT_EQ(l.Nummern(2), Nummern({5})) << "the head stays until it plays";
    l.Lied_gespielt(5);
    l.Schnellsuche_Change(QStringLiteral("nichts"));
    // The queue is empty after song 5 has played and the search leaves no pool, so 0 stands for no
    // song.
    EXPECT_EQ(l.nächstes_Lied(), 0);
    EXPECT_EQ(l.Zufallslied(), 0);
}

TEST_F(DJ_Listen_Test, ModesShowTheirKeysAndTheKeysEditTheListShown) {
    fünf_Lieder();
    EXPECT_EQ(anzeige.modus, 1);
    EXPECT_EQ(DJ_Listen::Tasten_sichtbar(1), (std::array<bool, 5>{}));
    EXPECT_EQ(DJ_Listen::Tasten_sichtbar(2), (std::array<bool, 5>{true, true, true, true, true}));
    // The places belong to keys 1 to 5. Keys 2 and 3 move a song up and down and are hidden for
    // list 3, whose order follows from category and name.
    EXPECT_EQ(DJ_Listen::Tasten_sichtbar(3), (std::array<bool, 5>{true, false, false, true, true}));
    EXPECT_TRUE(DJ_Listen::Suche_sichtbar(1));
    EXPECT_FALSE(DJ_Listen::Suche_sichtbar(2));

    for (const std::int32_t nr : {1, 2, 3}) l.anhängen(2, nr);
    // The keys do nothing for the pool.
    EXPECT_EQ(l.Listen_Taste_Click(1, 0), std::nullopt);
    EXPECT_EQ(l.Nummern(2).size(), 3u);

    l.Listen_Mode_Click(2);
    EXPECT_EQ(anzeige.modus, 2);
    // The cases build on each other: each starts from the list the one before it left. The result
    // is the row to select next, or none. In the second case song 3 moves from row 2 to row 1,
    // giving 1, 3, 2.
    const struct {
        int taste, zeile;
        std::optional<int> auswahl;
        Nummern danach;
    } fälle[] = {
        {2, 0, std::nullopt, {1, 2, 3}}, // up from the top
        {2, 2, 1, {1, 3, 2}},
        {3, 2, std::nullopt, {1, 3, 2}}, // down from the bottom
        {3, 3, std::nullopt, {1, 3, 2}}, // the random row
        {3, 0, 1, {3, 1, 2}},
        {1, 3, std::nullopt, {3, 1, 2}}, // the random row is no song
        {1, -1, std::nullopt, {3, 1, 2}},
        {1, 1, std::nullopt, {3, 2}},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(l.Listen_Taste_Click(f.taste, f.zeile), f.auswahl) << f.taste << " " << f.zeile;
        EXPECT_EQ(l.Nummern(2), f.danach) << f.taste << " " << f.zeile;
    }

    // In list 3 a separator row removes nothing, a song row its song; up and down do nothing.
    for (const std::int32_t nr : {1, 2}) l.anhängen(3, nr);
    l.Listen_Mode_Click(3);
    l.Liste3_anzeigen();
    // The rows are Rock, song 1, Pop, song 2. Row 3 is thus a song, and it still does not move up.
    l.Listen_Taste_Click(2, 3);
    EXPECT_EQ(l.Nummern(3), Nummern({1, 2}));
    l.Listen_Taste_Click(1, 2);
    EXPECT_EQ(l.Nummern(3), Nummern({1, 2}));
    // Row 3 is the list's second song, so the row must be translated to a place before removing;
    // used directly, it would point past the two songs.
    l.Listen_Taste_Click(1, 3);
    EXPECT_EQ(l.Nummern(3), Nummern({1}));
}

TEST_F(DJ_Listen_Test, SavingWritesThePathsOfTheSongFilesAndAsksBeforeReplacing) {
    fünf_Lieder();
    forms::ScriptedMessageBoxes boxen;
    forms::ScriptedFileDialogs dialoge;
    l.Listen_Mode_Click(2);

    // Nothing to save: a message, no dialog.
    l.Listen_Taste_Click(4, -1);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Keine Lieder zum speichern da!"));
    EXPECT_EQ(boxen.shown[0].caption, Titel);
    EXPECT_TRUE(dialoge.asked.isEmpty());

    // The numbers show the padding to eight digits and that a song queued twice is written twice.
    // Number 12 is not among the five songs; the path is formed from the number alone.
    for (const std::int32_t nr : {12, 3, 3}) l.anhängen(2, nr);
    const QString datei = ordner.datei(QStringLiteral("Liste.m3u"));
    dialoge.answer(datei);
    l.Listen_Taste_Click(4, -1);
    ASSERT_EQ(dialoge.asked.size(), 1);
    EXPECT_TRUE(dialoge.asked[0].save);
    EXPECT_EQ(dialoge.asked[0].flags, 0) << "a new file may be named; the list asks before it replaces";
    EXPECT_EQ(dialoge.asked[0].filter, QStringLiteral("WinAmp-Playlist (*.M3U)|*.M3U| Alle Dateien (*.*) |*.*"));
    const QByteArray o = ordner.pfad().toUtf8();
    // One full path per song in list order, every line closed with CR LF, the last one included.
    const QByteArray erwartet = o + "00000012.MP3\r\n" + o + "00000003.MP3\r\n" + o + "00000003.MP3\r\n";
    EXPECT_EQ(testhilfen::lies_Bytes(datei), erwartet);
    EXPECT_EQ(boxen.shown.size(), 1) << "a new file is written without a question";

    // Replacing: "Nein" keeps the file, "Ja" writes it.
    l.Listen_Taste_Click(1, 0);
    boxen.answer(forms::vbNo);
    EXPECT_FALSE(l.Liste_speichern(2, datei));
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_EQ(boxen.shown[1].text, QStringLiteral("Die Datei \"") + datei +
                                       QStringLiteral("\" existiert bereits. Soll sie überschrieben werden?"));
    // The second button, "Nein", is preset, so confirming by reflex keeps the file.
    EXPECT_EQ(boxen.shown[1].defaultButton, 2);
    EXPECT_EQ(testhilfen::lies_Bytes(datei), erwartet);
    boxen.answer(forms::vbYes);
    EXPECT_TRUE(l.Liste_speichern(2, datei));
    EXPECT_EQ(testhilfen::lies_Bytes(datei), o + "00000003.MP3\r\n" + o + "00000003.MP3\r\n");
    // Hidden files are listed too, to show that writing leaves no auxiliary file next to the list.
    EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::Files | QDir::Hidden), QStringList({"Liste.m3u"}));

    // A folder that is not there: the message, nothing written.
    EXPECT_FALSE(l.Liste_speichern(2, ordner.datei(QStringLiteral("fehlt/Liste.m3u"))));
    EXPECT_EQ(boxen.shown.back().text, QStringLiteral("Es ist ein Fehler beim schreiben der Liste aufgetreten!"));
}

TEST_F(DJ_Listen_Test, LoadingKeepsOnlyTheSongFilesOfTheOpenFolder) {
    // A folder with an "ß", which stays one character in capitals.
    const QString db = ordner.pfad() + QStringLiteral("Straße/");
    ASSERT_TRUE(QDir().mkpath(db));
    Datenbank::DB_Verzeichnis = db;
    fünf_Lieder();
    const QString datei = ordner.datei(QStringLiteral("liste.m3u"));
    const QStringList zeilen{
        db + "00000002.MP3",
        "  " + db.toLower() + "00000005.mp3  ", // any case, blanks around
        db + "00000006.MP3",                    // beyond the songs
        db + "00000000.MP3",
        db + "0000001x.MP3",
        db + "000000002.MP3",           // too long
        db + "sub/0001.MP3",            // another folder of the same length
        ordner.pfad() + "00000003.MP3", // another folder
        "#EXTM3U",
        "",
        db + "00000004.MP3",
    };
    testhilfen::schreibe_Bytes(datei, zeilen.join(QStringLiteral("\r\n")).toUtf8());
    l.anhängen(2, 1);
    // With false the songs are added behind song 1, in file order; with true the list is replaced.
    EXPECT_TRUE(l.Liste_laden(2, false, datei));
    EXPECT_EQ(l.Nummern(2), Nummern({1, 2, 5, 4}));
    EXPECT_EQ(anzeige.zeilen[2].size(), 5);
    EXPECT_TRUE(l.Liste_laden(3, true, datei));
    EXPECT_EQ(l.Nummern(3), Nummern({4, 2, 5})) << "list 3 takes its sorted order";

    // The same file after the database folder changed: replacing leaves an empty list.
    Datenbank::DB_Verzeichnis = ordner.pfad() + QStringLiteral("Neu/");
    // Success means that the file could be read, not that a song was found in it.
    EXPECT_TRUE(l.Liste_laden(2, true, datei));
    EXPECT_TRUE(l.Nummern(2).empty());

    // A file that cannot be read changes nothing.
    forms::ScriptedMessageBoxes boxen;
    l.anhängen(3, 1);
    EXPECT_FALSE(l.Liste_laden(3, true, ordner.datei(QStringLiteral("fehlt.m3u"))));
    // A folder instead of a file also counts as unreadable and gives its own message.
    EXPECT_FALSE(l.Liste_laden(3, true, ordner.pfad()));
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Es ist ein Fehler beim laden der Liste aufgetreten!\r\r\"") +
                                       ordner.datei(QStringLiteral("fehlt.m3u")) + '"');
    // Song 1 is still last although its category 1 sorts first: appending does not sort, and the
    // failed loads neither emptied nor redrew the list.
    EXPECT_EQ(l.Nummern(3), Nummern({4, 2, 5, 1}));
}

TEST_F(DJ_Listen_Test, LoadingAListFileAsksWhetherToAddOrReplace) {
    fünf_Lieder();
    const QString datei = ordner.datei(QStringLiteral("liste.m3u"));
    testhilfen::schreibe_Bytes(datei, (ordner.pfad() + QStringLiteral("00000003.MP3\r\n")).toUtf8());
    forms::ScriptedMessageBoxes boxen;
    forms::ScriptedFileDialogs dialoge;

    // The pool takes no file.
    l.Liste_laden_Playlist();
    EXPECT_TRUE(dialoge.asked.isEmpty());

    // An empty list: no question.
    l.Listen_Mode_Click(2);
    dialoge.answer(datei);
    l.Liste_laden_Playlist();
    EXPECT_TRUE(boxen.shown.isEmpty());
    ASSERT_EQ(dialoge.asked.size(), 1);
    EXPECT_FALSE(dialoge.asked[0].save);
    EXPECT_EQ(dialoge.asked[0].flags, forms::OFN_FILEMUSTEXIST);
    EXPECT_EQ(l.Nummern(2), Nummern({3}));

    // "Ja" adds the file's song to the two in the list, "Nein" replaces them.
    const struct {
        int antwort;
        Nummern danach;
    } fälle[] = {{forms::vbYes, {3, 3, 3}}, {forms::vbNo, {3}}};
    // "Ja" starts with 3, 3 and adds one song, giving three. "Nein" starts with four and ends with
    // the single song of the file.
    for (const auto& f : fälle) {
        l.anhängen(2, 3);
        l.Liste2_anzeigen();
        boxen.answer(f.antwort);
        dialoge.answer(datei);
        l.Liste_laden_Playlist();
        EXPECT_EQ(boxen.shown.back().text,
                  QStringLiteral("Achtung!\r\rEs befinden sich noch Lieder in der Liste. Sollen die Lieder der zu "
                                 "ladenden Liste dazugefügt (Ja) werden, oder sollen die Liste gelöscht werden und "
                                 "dann geladen werden (Nein)?"));
        EXPECT_EQ(l.Nummern(2), f.danach);
    }

    // Cancel in the dialog after "Nein": the list stays.
    boxen.answer(forms::vbNo);
    // No file name is prepared, which the dialog double treats as cancelled. The list may
    // therefore be emptied only once a file is chosen, not as soon as "Nein" is answered.
    l.Liste_laden_Playlist();
    EXPECT_EQ(l.Nummern(2), Nummern({3}));
}

TEST_F(DJ_Listen_Test, AnAlbumBringsItsSongsOfTheDatabase) {
    fünf_Lieder();
    forms::ScriptedMessageBoxes boxen;
    l.Listen_Mode_Click(3);
    // No album file: the message, and nothing to pick.
    EXPECT_FALSE(l.Alben_bereit());
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Für diese Datenbank existiert noch keine Alben-Verwaltung.\r\r"
                                                  "Gehen sie zum Menüpunkt Bearbeiten/Alben-Verwaltung um eine "
                                                  "anzulegen."));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Alben"));
    // While the album manager is open nothing happens at all.
    Fensterflags::Alben_Verwaltung_geladen = true;
    // The open album manager is checked before the message about the absent albums, so the count
    // of boxes stays at 1.
    EXPECT_FALSE(l.Alben_bereit());
    EXPECT_EQ(boxen.shown.size(), 1);

    Albendaten::Anzahl_Alben[0] = 1;
    Albendaten::Alben(0, 1) = {QStringLiteral("Abba"), QStringLiteral("Gold"), 0, false, 4};
    // Four titles for the ways a title can fare: the first and the last are marked as present and
    // have valid numbers. The second has the valid number 2 but is not marked, and the third is
    // marked but its number 9 exceeds the five songs; both are left out.
    Albendaten::Alben_Titel(0, 1, 1) = {QStringLiteral("Abba"), QStringLiteral("Mamma Mia"), true, 4, {}};
    Albendaten::Alben_Titel(0, 1, 2) = {QStringLiteral("Abba"), QStringLiteral("Fehlt"), false, 2, {}};
    Albendaten::Alben_Titel(0, 1, 3) = {QStringLiteral("Abba"), QStringLiteral("Weg"), true, 9, {}};
    Albendaten::Alben_Titel(0, 1, 4) = {QStringLiteral("Abba"), QStringLiteral("Waterloo"), true, 1, {}};
    l.anhängen(2, 3);
    l.Album_in_Liste(2, false, 1);
    // The album's songs follow song 3 in album order, 4 then 1.
    EXPECT_EQ(l.Nummern(2), Nummern({3, 4, 1}));
    l.Album_in_Liste(2, true, 1);
    EXPECT_EQ(l.Nummern(2), Nummern({4, 1}));
    EXPECT_EQ(anzeige.zeilen[2].size(), 3);
    // Album 0 means none chosen. Even with replacing asked for, the list must not be emptied.
    l.Album_in_Liste(2, true, 0);
    EXPECT_EQ(l.Nummern(2), Nummern({4, 1}));
}

} // namespace
