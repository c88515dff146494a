#include "app/dj/dj_liste_zustand.h"

#include "app/core/datenbank.h"
#include "platform/forms/sortedlist.h"

#include "tests/app/dj/lieder.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

namespace {

using dj_test::Lieder;

using Nummern = std::vector<std::int32_t>;

// What the two windows are told: the list shown last, how often it was shown, the boxes.
class Aufzeichnung final : public DJ_Liste_Zustand::Anzeige {
public:
    void Liste_zeigen(const QStringList& z) override {
        zeilen = z;
        ++gezeigt;
    }
    void Kategorie_zeigen(int c, bool an) override { box[static_cast<std::size_t>(c)] = an; }

    QStringList zeilen;
    int gezeigt = 0;
    std::array<bool, 21> box{};
};

class DJ_Liste_Zustand_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbank::reset();
        Datenbank::Anzahl_Kategorien = 5;
        const char* namen[] = {"Alle", "Pop", "Rock", "Jazz", "Schlager"};
        for (int c = 1; c <= 5; ++c) Datenbank::Kategorie_Name[std::size_t(c)] = QString::fromUtf8(namen[c - 1]);
    }
    void TearDown() override { Datenbank::reset(); }

    // One song of each category 2..5 and one of a category without a box.
    void je_Kategorie_ein_Lied() {
        Lieder({{"Pop", "Eins", 2}, {"Rock", "Zwei", 3}, {"Jazz", "Drei", 4}, {"Schlager", "Vier", 5}, {"X", "Y", 25}});
        l.laden();
    }
    // The user clicks box c to the state given: the window's box changes, then its handler runs.
    void klick(int c, bool an) {
        anzeige.box[std::size_t(c)] = an;
        l.Kat_Click(c, an);
    }
    // The boxes ticked, by the browser and as the window shows them.
    std::vector<int> angekreuzt() const {
        std::vector<int> r;
        for (int c = 1; c <= DJ_Liste_Zustand::Kategorien_Anzahl; ++c) {
            EXPECT_EQ(l.Kategorie(c), anzeige.box[std::size_t(c)]) << "box " << c;
            if (l.Kategorie(c)) r.push_back(c);
        }
        return r;
    }

    Aufzeichnung anzeige;
    forms::SortedList sortier_liste;
    DJ_Liste_Zustand l{anzeige, sortier_liste};
};

TEST_F(DJ_Liste_Zustand_Test, LoadTicksBoxOneAndListsEverySongByArtistAndTitleEqualOnesByNumber) {
    Lieder({{"beatles", "Help", 2},
            {"Abba", "Waterloo", 1},
            {"ZZ Top", "Legs", 4},
            {"abba", "waterloo", 3},
            {"Äffchen", "Lied", 25}, // a category without a box: box 1 means all
            {"Abba", "Waterloo", 2}});
    l.laden();
    EXPECT_EQ(angekreuzt(), std::vector<int>({1}));
    EXPECT_EQ(anzeige.gezeigt, 1);
    EXPECT_EQ(l.Nummern(), Nummern({2, 4, 6, 5, 1, 3}));
    const QStringList zeilen{"Abba - Waterloo", "abba - waterloo", "Abba - Waterloo",
                             "Äffchen - Lied",  "beatles - Help",  "ZZ Top - Legs"};
    EXPECT_EQ(l.Zeilen(), zeilen);
    EXPECT_EQ(anzeige.zeilen, zeilen);
    EXPECT_EQ(l.Nr(0), 2);
    EXPECT_EQ(l.Nr(5), 3);
    EXPECT_EQ(l.Nr(6), 0);
    EXPECT_EQ(l.Nr(-1), 0);
    EXPECT_EQ(DJ_Liste_Zustand::Kategorie_Namen(), QStringList({"Alle", "Pop", "Rock", "Jazz", "Schlager"}));

    // Without any category in the table box 1 still stands for every song.
    Datenbank::Anzahl_Kategorien = 0;
    Datenbank::Lieder[7].Artist = QStringLiteral("Ohne");
    Datenbank::Anzahl_Lieder = 7;
    anzeige.gezeigt = 0;
    l.laden();
    EXPECT_EQ(angekreuzt(), std::vector<int>({1}));
    EXPECT_EQ(l.Anzahl(), 7);
    EXPECT_EQ(anzeige.gezeigt, 1);
    EXPECT_TRUE(DJ_Liste_Zustand::Kategorie_Namen().isEmpty());
}

TEST_F(DJ_Liste_Zustand_Test, TheSearchIgnoresCaseAndSpansTheBoundaryOfArtistAndTitle) {
    Lieder({{"BEAT", "Intro", 2}, {"Sonne", "beat", 3}, {"ab", "ex", 4}, {"Zebra", "Lied", 2}});
    l.laden();
    const struct {
        const char* suche;
        Nummern liste;
    } fälle[] = {
        {"be", {3, 1, 2}},  // ABEX, BEATINTRO, SONNEBEAT; not ZEBRALIED
        {"BE", {3, 1, 2}},  // the same in capitals
        {"tin", {1}},       // BEAT + INTRO
        {"a be", {}},       // the blank is a character of the text
        {"nichts", {}},     // nothing found: an empty list
        {"", {3, 1, 2, 4}}, // every song
    };
    for (const auto& f : fälle) {
        const int vorher = anzeige.gezeigt;
        l.Schnellsuche_Change(QString::fromUtf8(f.suche));
        EXPECT_EQ(l.Nummern(), f.liste) << f.suche;
        EXPECT_EQ(anzeige.zeilen.size(), l.Anzahl()) << f.suche;
        EXPECT_EQ(anzeige.gezeigt, vorher + 1) << f.suche;
        EXPECT_EQ(l.Schnellsuche(), QString::fromUtf8(f.suche));
    }

    // The search and the boxes together.
    l.Schnellsuche_Change(QStringLiteral("be"));
    klick(4, true);
    EXPECT_EQ(l.Nummern(), Nummern({3}));
}

TEST_F(DJ_Liste_Zustand_Test, BoxOneAndTheOtherBoxesExcludeEachOtherWithOneRebuildPerChangedBox) {
    je_Kategorie_ein_Lied();

    // Category 3 while box 1 is ticked: box 1 goes (its handler rebuilds too), only category 3 stays.
    anzeige.gezeigt = 0;
    klick(3, true);
    EXPECT_EQ(angekreuzt(), std::vector<int>({3}));
    EXPECT_EQ(l.Nummern(), Nummern({2}));
    EXPECT_EQ(anzeige.gezeigt, 2);

    klick(5, true);
    EXPECT_EQ(angekreuzt(), std::vector<int>({3, 5}));
    EXPECT_EQ(l.Nummern(), Nummern({2, 4}));

    // Box 1 unticks both, each with its own rebuild, then builds the whole list.
    anzeige.gezeigt = 0;
    klick(1, true);
    EXPECT_EQ(angekreuzt(), std::vector<int>({1}));
    EXPECT_EQ(l.Nummern(), Nummern({3, 1, 2, 4, 5}));
    EXPECT_EQ(anzeige.gezeigt, 3);

    // No box ticked: no song, not even one whose category has no box.
    klick(1, false);
    EXPECT_TRUE(angekreuzt().empty());
    EXPECT_EQ(l.Anzahl(), 0);

    // A box beyond the categories of the table stays unticked.
    l.Kat_Click(6, true);
    EXPECT_FALSE(l.Kategorie(6));
}

TEST_F(DJ_Liste_Zustand_Test, ASchemeTicksExactlyItsCategoriesAndRebuildsOnce) {
    Datenbank::Schemas_Anzahl = 2;
    Datenbank::Schema_Name[1] = QStringLiteral("Party");
    Datenbank::Schema_Name[2] = QStringLiteral("Ruhe");
    Datenbank::Schema_Anzahl[1] = 2;
    Datenbank::Schema_Kategorie[1][1] = 2;
    Datenbank::Schema_Kategorie[2][1] = 5;
    Datenbank::Schema_Anzahl[2] = 1;
    Datenbank::Schema_Kategorie[1][2] = 4;
    je_Kategorie_ein_Lied();
    EXPECT_EQ(DJ_Liste_Zustand::Schema_Namen(), QStringList({"Party", "Ruhe"}));

    // From box 1 and from other boxes ticked (3 and 4) alike.
    for (const std::vector<int>& vorher : {std::vector<int>{1}, std::vector<int>{3, 4}}) {
        klick(1, true);
        for (int c : vorher) klick(c, true);
        ASSERT_EQ(angekreuzt(), vorher);
        anzeige.gezeigt = 0;
        l.KatSchema_Click(0);
        EXPECT_EQ(angekreuzt(), std::vector<int>({2, 5}));
        EXPECT_EQ(l.Nummern(), Nummern({1, 4}));
        EXPECT_EQ(anzeige.gezeigt, 1);
    }

    // The browser answers clicks again afterwards.
    klick(3, true);
    EXPECT_EQ(l.Nummern(), Nummern({1, 2, 4}));

    // No line chosen, or a line that is no scheme: nothing happens.
    for (int zeile : {-1, 2}) {
        anzeige.gezeigt = 0;
        l.KatSchema_Click(zeile);
        EXPECT_EQ(angekreuzt(), std::vector<int>({2, 3, 5}));
        EXPECT_EQ(anzeige.gezeigt, 0);
    }
}

} // namespace
