#include "app/dj/wunschliste_zustand.h"

#include "app/core/datenbank.h"
#include "app/dj/dj_liste_zustand.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Nummern = std::vector<std::int32_t>;

// What the window is told and how it measures: the list is 3000 twips wide and each character
// 60 twips, so that 50 characters fill it.
class Aufzeichnung final : public Wunschliste_Zustand::Anzeige {
public:
    void Liste_zeigen(const QStringList& z, int a) override {
        zeilen = z;
        auswahl = a;
        ++gezeigt;
    }
    std::int32_t Listenbreite() const override { return breite; }
    std::int32_t Textbreite(const QString& text) const override {
        return static_cast<std::int32_t>(text.size()) * zeichenbreite;
    }

    QStringList zeilen;
    int auswahl = -1;
    int gezeigt = 0;
    std::int32_t breite = 3000;
    std::int32_t zeichenbreite = 60;
};

class Wunschliste_Zustand_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbank::reset();
        Datenbank::Anzahl_Kategorien = 3;
        Datenbank::Kategorie_Name[1] = QStringLiteral("Rock");
        Datenbank::Kategorie_Name[2] = QStringLiteral("Pop");
        Datenbank::Kategorie_Name[3] = QStringLiteral("Jazz");
        // Song n is "An - Tn"; songs 1..3 are of categories 1..3, song 4 of 2, song 5 of 3,
        // song 6 of a category beyond the table, the others of 1.
        Datenbank::Anzahl_Lieder = 12;
        const int kategorie[] = {1, 2, 3, 2, 3, 9, 1, 1, 1, 1, 1, 1};
        for (int n = 1; n <= 12; ++n) {
            Datenbank::Lied& lied = Datenbank::Lieder[std::size_t(n)];
            lied.Artist = QStringLiteral("A%1").arg(n);
            lied.Titel = QStringLiteral("T%1").arg(n);
            lied.Kategorie = static_cast<std::uint8_t>(kategorie[n - 1]);
        }
        w.laden();
    }
    void TearDown() override { Datenbank::reset(); }

    void wünsche(const Nummern& nummern) {
        for (const std::int32_t n : nummern) w.ablegen(DJ_Liste_Zustand::Tag, n);
    }
    // The shown lines, a separator as "-c" (its category), a song as its number.
    QStringList kurz() const {
        QStringList r;
        for (int z = 0; z < w.Zeilen().size(); ++z) {
            if (w.Nr_Liste2()[z] == Wunschliste_Zustand::Trennlinie) {
                for (int c = 1; c <= Datenbank::Max_Kategorien; ++c)
                    if (w.Zeilen()[z] == w.Kategorie_Zeile(c)) {
                        r << QStringLiteral("-%1").arg(c);
                        break;
                    }
                EXPECT_EQ(w.Nr(z), 0);
            } else {
                const std::int32_t n = w.Nr(z);
                EXPECT_EQ(w.Zeilen()[z], QStringLiteral("A%1 - T%1").arg(n));
                r << QString::number(n);
            }
        }
        EXPECT_EQ(anzeige.zeilen, w.Zeilen());
        return r;
    }

    Aufzeichnung anzeige;
    Wunschliste_Zustand w{anzeige};
};

TEST_F(Wunschliste_Zustand_Test, LoadPadsTheSeparatorsToTheListWidthAndStartsEmpty) {
    EXPECT_EQ(w.Kategorie_Zeile(1), QStringLiteral("Rock") + QString(44, QLatin1Char('-')));
    EXPECT_EQ(w.Kategorie_Zeile(2), QStringLiteral("Pop") + QString(45, QLatin1Char('-')));
    EXPECT_EQ(w.Kategorie_Zeile(20), QString(48, QLatin1Char('-')));
    EXPECT_TRUE(w.Nr_Liste().empty());
    EXPECT_TRUE(w.Zeilen().isEmpty());
    EXPECT_EQ(anzeige.gezeigt, 1);
    EXPECT_TRUE(w.Kategorie_Linie());
    EXPECT_EQ(w.Position(), 2);

    // A name that fills the list gets no dash; a load forgets the wishes.
    Datenbank::Kategorie_Name[1] = QString(60, QLatin1Char('R'));
    wünsche({1});
    w.laden();
    EXPECT_EQ(w.Kategorie_Zeile(1), Datenbank::Kategorie_Name[1]);
    EXPECT_TRUE(w.Nr_Liste().empty());

    // A font whose dash has no width ends too.
    anzeige.zeichenbreite = 0;
    w.laden();
    EXPECT_TRUE(w.Kategorie_Zeile(2).startsWith(QStringLiteral("Pop-")));
}

TEST_F(Wunschliste_Zustand_Test, OnlySongsOfTheSongListAreWishedAndTheSameSongMayStandTwice) {
    wünsche({2, 1, 2});
    w.ablegen(Wunschliste_Zustand::Tag, 3);
    w.ablegen(QStringLiteral("fremd"), 3);
    wünsche({0, 13, -1});
    EXPECT_EQ(w.Nr_Liste(), Nummern({2, 1, 2}));
    EXPECT_EQ(kurz(), QStringList({"-2", "2", "-1", "1", "-2", "2"}));
    EXPECT_EQ(w.Nr_Liste2(), QStringList({"KL", "0002", "KL", "0001", "KL", "0002"}));
    wünsche({12});
    EXPECT_EQ(w.Nr_Liste2().last(), QStringLiteral("0012"));
}

TEST_F(Wunschliste_Zustand_Test, DeletingALineRemovesTheFirstWishOfItsSong) {
    const struct {
        int zeile; // in -2, 2, -1, 1, -2, 2
        Nummern danach;
    } fälle[] = {
        {1, {1, 2}},     // the first wish of song 2
        {5, {1, 2}},     // the second wish: still the first goes
        {3, {2, 2}},     //
        {0, {2, 1, 2}},  // a separator: nothing
        {-1, {2, 1, 2}}, // no line selected
        {6, {2, 1, 2}},  // beyond the list
    };
    for (const auto& f : fälle) {
        w.alle_löschen_Click();
        wünsche({2, 1, 2});
        w.löschen_Click(f.zeile);
        EXPECT_EQ(w.Nr_Liste(), f.danach) << f.zeile;
        EXPECT_EQ(anzeige.zeilen, w.Zeilen()) << f.zeile;
    }

    // The mixer removes a song it loaded; one not wished leaves the list as it is.
    w.Position_löschen(2);
    w.Position_löschen(7);
    EXPECT_EQ(w.Nr_Liste(), Nummern({1, 2}));
    w.alle_löschen_Click();
    EXPECT_TRUE(w.Zeilen().isEmpty());
    const int gezeigt = anzeige.gezeigt;
    w.Position_löschen(1);
    EXPECT_EQ(anzeige.gezeigt, gezeigt);
}

TEST_F(Wunschliste_Zustand_Test, ASeparatorStandsBeforeEachRunOfOneCategory) {
    wünsche({2, 3, 4});
    EXPECT_EQ(kurz(), QStringList({"-2", "2", "-3", "3", "-2", "4"}));
    w.alle_löschen_Click();
    wünsche({2, 4, 3, 7, 1});
    EXPECT_EQ(kurz(), QStringList({"-2", "2", "4", "-3", "3", "-1", "7", "1"}));

    w.Kategorie_Linie_Click(false);
    EXPECT_EQ(kurz(), QStringList({"2", "4", "3", "7", "1"}));
    EXPECT_EQ(w.Nr_Liste2(), QStringList({"0002", "0004", "0003", "0007", "0001"}));
    w.Kategorie_Linie_Click(true);
    EXPECT_EQ(kurz(), QStringList({"-2", "2", "4", "-3", "3", "-1", "7", "1"}));
}

TEST_F(Wunschliste_Zustand_Test, SortingByCategoryKeepsTheWishOrderWithinOne) {
    // Categories 3, 1, 3, 2, beyond the table, 1.
    wünsche({5, 1, 3, 2, 6, 7});
    w.sortieren_Click();
    EXPECT_EQ(w.Nr_Liste(), Nummern({1, 7, 2, 5, 3, 6}));
    EXPECT_EQ(anzeige.zeilen, w.Zeilen());

    w.alle_löschen_Click();
    const int gezeigt = anzeige.gezeigt;
    w.sortieren_Click();
    EXPECT_EQ(anzeige.gezeigt, gezeigt);
}

TEST_F(Wunschliste_Zustand_Test, MovingSwapsTheFirstWishOfTheSongWithItsNeighbour) {
    const struct {
        Nummern wünsche;
        int zeile; // a separator before each song: songs stand on lines 1, 3, 5
        int wert;
        Nummern danach;
        int auswahl; // the line selected afterwards; -2 when the list is not shown again
    } fälle[] = {
        {{1, 2, 3}, 1, 1, {1, 2, 3}, -2}, // the first song up
        {{1, 2, 3}, 5, 3, {1, 2, 3}, -2}, // the last song down
        {{1, 2, 3}, 1, 3, {2, 1, 3}, 3},  //
        {{1, 2, 3}, 5, 1, {1, 3, 2}, 3},  //
        {{1, 2, 3}, 0, 3, {1, 2, 3}, -2}, // a separator moves nothing
        {{1, 2, 3}, 3, 2, {1, 2, 3}, -2}, // the resting value
        {{1, 2, 1}, 5, 3, {2, 1, 1}, 3},  // the second wish of song 1: its first moves
    };
    for (const auto& f : fälle) {
        w.alle_löschen_Click();
        wünsche(f.wünsche);
        const int gezeigt = anzeige.gezeigt;
        w.Position_Change(f.wert, f.zeile);
        EXPECT_EQ(w.Nr_Liste(), f.danach) << f.zeile << " " << f.wert;
        if (f.auswahl == -2) {
            EXPECT_EQ(anzeige.gezeigt, gezeigt) << f.zeile << " " << f.wert;
        } else {
            EXPECT_EQ(anzeige.auswahl, f.auswahl) << f.zeile << " " << f.wert;
            EXPECT_EQ(anzeige.zeilen, w.Zeilen());
        }
        EXPECT_EQ(w.Position(), 2);
    }
}

} // namespace
