/*
 * Checks the way from the text items of an abort file to the sorted lines shown for it. Items such
 * as "  12: 95" are added to Summen, which holds seconds and aborts per song number; lese_Bytes()
 * and lese() do this for a whole file and a folder. Ansicht() then filters and orders songs by
 * their average seconds per abort. The tests of the views fill Summen by hand, so they do not
 * depend on the reading.
 */
#include "app/statistics/abbruch_statistik.h"

#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using Abbruch_Statistik::Eintrag;
using Abbruch_Statistik::Ergebnis;

namespace {

// The table has its full size whatever the number of songs, and the index is the song number, so
// slot 0 stays empty. Songs above anzahl keep empty names.
std::vector<Datenbank::Lied> Lieder(int anzahl) {
    std::vector<Datenbank::Lied> lieder(Datenbank::Max_Lieder + 1);
    for (int nr = 1; nr <= anzahl; ++nr) {
        lieder[static_cast<std::size_t>(nr)].Artist = QStringLiteral("A%1").arg(nr);
        lieder[static_cast<std::size_t>(nr)].Titel = QStringLiteral("T%1").arg(nr);
    }
    return lieder;
}

QStringList Texte(const std::vector<Abbruch_Statistik::Zeile>& zeilen) {
    QStringList t;
    for (const auto& z : zeilen) t << z.Text;
    return t;
}

} // namespace

TEST(AbbruchStatistikTest, EachItemCountsOrIsPassedOver) {
    struct Fall {
        const char* eintrag;
        Eintrag ergebnis;
        std::int64_t sekunden; // of song 12 afterwards
        std::int32_t abbrueche;
    };
    // The number takes the first four characters, blanks included, with the colon after it: "12:
    // 95" has just six characters and is passed over, while "1 2 : 30" counts for song 12. Number
    // 0 is passed over, but one that is too high is an error.
    const Fall faelle[] = {
        {"  12: 95", Eintrag::gezaehlt, 95, 1},
        {"  12: 0", Eintrag::gezaehlt, 0, 1},       // an abort right at the start
        {"  12: voll", Eintrag::uebergangen, 0, 0}, // played to its end
        {"  12: VoLL", Eintrag::uebergangen, 0, 0},
        {"  12: abc", Eintrag::uebergangen, 0, 0}, // no number
        {"  12: -4", Eintrag::uebergangen, 0, 0},
        {"  12: 0.4", Eintrag::uebergangen, 0, 0}, // rounds to 0 but is not "0"
        {"  12: 7.5", Eintrag::gezaehlt, 8, 1},    // halves to even
        {"  12:", Eintrag::uebergangen, 0, 0},     // shorter than 7 characters
        {"12: 95", Eintrag::uebergangen, 0, 0},    // ditto: the blanks of the number count
        {"   0: 95", Eintrag::uebergangen, 0, 0},
        {"1 2 : 30", Eintrag::gezaehlt, 30, 1}, // blanks inside the number are skipped
        {"5001: 30", Eintrag::Fehler, 0, 0},
    };
    // Each case gets new sums. Song 12 is checked even where the item names another song, since
    // its sums must then stay 0.
    for (const Fall& fall : faelle) {
        Abbruch_Statistik::Summen summen;
        EXPECT_EQ(Abbruch_Statistik::nimm_Eintrag(QString::fromUtf8(fall.eintrag), summen), fall.ergebnis)
            << fall.eintrag;
        EXPECT_EQ(summen.Sekunden[12], fall.sekunden) << fall.eintrag;
        EXPECT_EQ(summen.Abbrueche[12], fall.abbrueche) << fall.eintrag;
    }
}

TEST(AbbruchStatistikTest, TheFileIsReadItemByItemAndASongAbove5000IsAnError) {
    // Items are separated by commas as well as by line ends, and the empty line adds nothing. Song
    // 12 gets 10 + 15 = 25 seconds from two aborts; song 3 has one abort, because "voll" does not
    // count.
    const Abbruch_Statistik::Lesung lesung = Abbruch_Statistik::lese_Bytes(
        testhilfen::als_Datei({QStringLiteral("  12: 10,  12: 15"), QStringLiteral("   3: voll"),
                               QStringLiteral("   3: 40"), QString(), QStringLiteral("4711: 0")}));
    ASSERT_EQ(lesung.ergebnis, Ergebnis::gelesen);
    EXPECT_EQ(lesung.summen.Sekunden[12], 25);
    EXPECT_EQ(lesung.summen.Abbrueche[12], 2);
    EXPECT_EQ(lesung.summen.Abbrueche[3], 1);
    EXPECT_EQ(lesung.summen.Abbrueche[4711], 1);

    // One number that is too high makes the whole result an error, even though the item before it
    // was valid.
    const Abbruch_Statistik::Lesung fehler =
        Abbruch_Statistik::lese_Bytes(testhilfen::als_Datei({QStringLiteral("  12: 10"), QStringLiteral("5001: 3")}));
    EXPECT_EQ(fehler.ergebnis, Ergebnis::Fehler);
}

TEST(AbbruchStatistikTest, AFolderIsReadWithoutWritingAndWithoutAFileThereIsNone) {
    testhilfen::Temp_Ordner ordner;
    // A missing file has a result of its own, distinct from a file with an error.
    EXPECT_EQ(Abbruch_Statistik::lese(ordner.pfad()).ergebnis, Ergebnis::keine_Datei);

    // Another spelling of the name is found as the data files are.
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("mp3_info.abr")),
                               testhilfen::lies_Bytes(testhilfen::Fixture(QStringLiteral("golden/MP3_Info.ABR"))));
    const Abbruch_Statistik::Lesung lesung = Abbruch_Statistik::lese(ordner.pfad());
    ASSERT_EQ(lesung.ergebnis, Ergebnis::gelesen);
    EXPECT_EQ(lesung.summen.Sekunden[1], 95);
    EXPECT_EQ(lesung.summen.Abbrueche[12], 0); // "voll"
    EXPECT_EQ(lesung.summen.Abbrueche[4711], 1);
    EXPECT_EQ(lesung.summen.Sekunden[30], 17);
    // The folder still holds the one file under its old spelling, so reading has neither created
    // nor renamed a file.
    EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::Files), QStringList{QStringLiteral("mp3_info.abr")});
}

TEST(AbbruchStatistikTest, TheOptionsCompareTheUnroundedAverage) {
    // Song 12: 10 s and 15 s, average 12.5; song 2: 13 s; song 5: 12 s; song 7: no abort.
    Abbruch_Statistik::Summen summen;
    summen.Sekunden[12] = 25;
    summen.Abbrueche[12] = 2;
    summen.Sekunden[2] = 13;
    summen.Abbrueche[2] = 1;
    summen.Sekunden[5] = 12;
    summen.Abbrueche[5] = 1;
    const auto lieder = Lieder(12);
    // Returns just the song numbers in the order of the view, so that each check covers both
    // selection and order.
    const auto Ansicht = [&](int option, std::int32_t x) {
        std::vector<std::int32_t> n;
        for (const auto& z : Abbruch_Statistik::Ansicht(option, x, summen, lieder, 12)) n.push_back(z.nr);
        return n;
    };
    // Option 1 takes every song with an abort, ordered by rising average: 12, 12.5, 13. Song 7 has
    // none and is left out.
    EXPECT_EQ(Ansicht(1, 0), (std::vector<std::int32_t>{5, 12, 2}));
    // Option 4 wants exactly x. Song 12 would round to 12, but its average of 12.5 is not equal to
    // it.
    EXPECT_EQ(Ansicht(4, 12), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(Ansicht(2, 13), (std::vector<std::int32_t>{5, 12, 2}));
    // Option 2 means at most x. With a rounded average song 12 would wrongly be let in here.
    EXPECT_EQ(Ansicht(2, 12), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(Ansicht(3, 12), (std::vector<std::int32_t>{5, 12, 2}));
    // Option 3 means at least x, so 12.5 falls short of 13.
    EXPECT_EQ(Ansicht(3, 13), (std::vector<std::int32_t>{2}));
    // Songs beyond the database's count are not listed.
    EXPECT_TRUE(Abbruch_Statistik::Ansicht(1, 0, summen, lieder, 11).size() == 2);
}

TEST(AbbruchStatistikTest, LinesShowTheAverageInWholeSecondsHalvesToEven) {
    Abbruch_Statistik::Summen summen;
    const auto setze = [&](int nr, std::int64_t sekunden, std::int32_t abbrueche) {
        summen.Sekunden[static_cast<std::size_t>(nr)] = sekunden;
        summen.Abbrueche[static_cast<std::size_t>(nr)] = abbrueche;
    };
    setze(1, 25, 2);     // 12.5
    setze(2, 27, 2);     // 13.5
    setze(3, 3725, 1);   // an hour and more
    setze(4, 100000, 8); // 12500: beyond four digits
    setze(5, 37, 3);     // 12.333.. shown as 12.3, after 12.5 would be wrong: 12.3 < 12.5
    // Songs 5 and 1 both show 00:12, yet 12.33 comes before 12.5 because the order uses the
    // unrounded average. Minutes run on past the hour: 3725 s is 62 * 60 + 5, and 12500 s is 208 *
    // 60 + 20.
    EXPECT_EQ(Texte(Abbruch_Statistik::Ansicht(1, 0, summen, Lieder(5), 5)),
              (QStringList{QStringLiteral("00:12: A5 - T5"), QStringLiteral("00:12: A1 - T1"),
                           QStringLiteral("00:14: A2 - T2"), QStringLiteral("62:05: A3 - T3"),
                           QStringLiteral("208:20: A4 - T4")}));
    // Blanks around the value are ignored, and 12.5 goes to the even 12.
    EXPECT_EQ(Abbruch_Statistik::Sekunden_Wert(u" 12.5 "), 12);
    // Text that is no number also gives 0, so the value alone does not tell it from a real "0".
    EXPECT_EQ(Abbruch_Statistik::Sekunden_Wert(u"x"), 0);
}
