/*
 * Exercises the operations on one album of set 0: total time, deleting and moving titles, linking
 * titles to songs by a scan, taking over song times and appending songs. The tests build albums
 * and songs directly in the global tables through the fixture, call the free functions and read
 * the tables back. Albums, titles and songs are numbered from 1, and 0 stands for none, so many
 * tests also pass 0 or a number just beyond the count.
 */
#include "app/albums/album_bearbeitung.h"

#include "tests/app/albums/alben_umgebung.h"

using namespace Album_Bearbeitung;
using Albendaten::Alben;
using Albendaten::Alben_Titel;
using rt::DateTime;

namespace {

using Album_Bearbeitung_Test = Alben_Test;

// Collects the titles of an album in their present order, so that one comparison shows both order
// and count after a move or a deletion.
QStringList Titel(std::int32_t album) {
    QStringList titel;
    for (int t = 1; t <= Alben(0, album).Titelzahl; ++t) titel << Alben_Titel(0, album, t).Titel;
    return titel;
}

} // namespace

// 4:50 and 3:20 add up to 7 minutes and 70 seconds, and the 70 seconds carry one minute: 8:10.
TEST_F(Album_Bearbeitung_Test, TheTotalTimeAddsMinutesAndSecondsAndLeavesOutHours) {
    const std::int32_t a = Album("A", "Zwei", {{"A", "x", 0, 4, 50}, {"A", "y", 0, 3, 20}});
    EXPECT_EQ(Albumzeit(a).Text(), QStringLiteral("8:10"));

    const std::int32_t b = Album("B", "Lang", {{"B", "x"}});
    // The hour of 1:02:03 is dropped and not turned into 60 minutes, which leaves 2:03.
    Alben_Titel(0, b, 1).Dauer = DateTime::TimeSerial(1, 2, 3);
    EXPECT_EQ(Albumzeit(b).Text(), QStringLiteral("2:03"));

    // 200 titles of 59:59 carry by division.
    const std::int32_t c = Album("C", "Voll");
    for (int t = 1; t <= 200; ++t) {
        Albendaten::neuer_Album_Titel(c);
        Alben_Titel(0, c, t).Dauer = DateTime::TimeSerial(0, 59, 59);
    }
    // 200 x 59 = 11800 seconds are 196 minutes and 40 seconds; with the 11800 full minutes that
    // makes 11996:40.
    EXPECT_EQ(Albumzeit(c).Minuten, 200 * 59 + 200 * 59 / 60);
    EXPECT_EQ(Albumzeit(c).Text(), QStringLiteral("11996:40"));

    EXPECT_EQ(Albumzeit(Album("D", "Leer")).Text(), QStringLiteral("0:00"));
    EXPECT_EQ(Albumzeit(0).Text(), QStringLiteral("0:00"));
}

TEST_F(Album_Bearbeitung_Test, DeletingAnAlbumMovesTheFollowingOnesDown) {
    Album("Nena", "Eins", {{"Nena", "a", 7}});
    Album("Falco", "Zwei", {{"Falco", "b"}});
    Album("Tric", "Drei", {{"Tric", "c"}, {"Tric", "d"}});
    EXPECT_EQ(Album_Loeschfrage(2),
              QString::fromUtf8("Wollen sie das Album \"Zwei\" von \"Falco\" wirklisch löschen?"));
    // Cleared after the albums are made, so that the check below shows the deletion itself setting
    // it.
    Albendaten::Alben_geändert = false;
    loesche_Album(2);
    EXPECT_EQ(Albendaten::Anzahl_Alben[0], 2);
    EXPECT_EQ(Alben(0, 2).Titel, QStringLiteral("Drei"));
    // The titles have to move along with their album: number 2 held one title before and now holds
    // the two of "Drei".
    EXPECT_EQ(Titel(2), (QStringList{QStringLiteral("c"), QStringLiteral("d")}));
    EXPECT_EQ(Alben_Titel(0, 1, 1).Lied_Nr, 7);
    EXPECT_TRUE(Albendaten::Alben_geändert);

    loesche_Album(3); // beyond the count
    loesche_Album(0);
    EXPECT_EQ(Albendaten::Anzahl_Alben[0], 2);
    loesche_Album(2);
    loesche_Album(1);
    EXPECT_EQ(Albendaten::Anzahl_Alben[0], 0);
}

TEST_F(Album_Bearbeitung_Test, TitlesAreDeletedAndMovedWithinTheAlbum) {
    const std::int32_t a = Album("Nena", "Eins", {{"Nena", "a"}, {"Gast", "b"}, {"Nena", "c"}});
    EXPECT_EQ(Titel_Loeschfrage(a, 2), QString::fromUtf8("Wollen sie den Titel \"b\" von \"Gast\" wirklich löschen?"));

    // The answer is the title's position after the call. A move past either end changes nothing
    // and gives back the number that was passed in.
    EXPECT_EQ(verschiebe_Titel(a, 1, -1), 1);
    EXPECT_EQ(verschiebe_Titel(a, 3, +1), 3);
    EXPECT_EQ(verschiebe_Titel(a, 4, -1), 4) << "beyond the titles";
    EXPECT_EQ(Titel(a), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // From a, b, c the first move gives b, a, c; the second lifts c from 3 to 2 and gives b, c, a.
    EXPECT_EQ(verschiebe_Titel(a, 1, +1), 2);
    EXPECT_EQ(verschiebe_Titel(a, 3, -1), 2);
    EXPECT_EQ(Titel(a), (QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}));
    EXPECT_EQ(Alben_Titel(0, a, 1).Interpret, QStringLiteral("Gast")) << "a title moves with all its fields";

    loesche_Titel(a, 2);
    EXPECT_EQ(Titel(a), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
    loesche_Titel(a, 3);
    EXPECT_EQ(Alben(0, a).Titelzahl, 2);

    const std::int32_t einzig = Album("Falco", "Solo", {{"Falco", "x"}});
    loesche_Titel(einzig, 1);
    EXPECT_EQ(Alben(0, einzig).Titelzahl, 0);
    EXPECT_EQ(Albumzeit(einzig).Text(), QStringLiteral("0:00"));
    loesche_Titel(einzig, 1);
    EXPECT_EQ(Alben(0, einzig).Titelzahl, 0);
}

// Title 1 matches songs 2 and 4 and title 3 matches song 5, which makes 3 matches for two linked
// titles. Title 4 ends in a blank and matches nothing, as the texts are compared exactly.
TEST_F(Album_Bearbeitung_Test, TheScanLinksEqualSongsAndCountsEveryMatch) {
    Lied("Nena", "Irgendwie");      // 1
    Lied("Nena", "99 Luftballons"); // 2
    Lied("nena", "99 Luftballons"); // 3: case counts
    Lied("Nena", "99 Luftballons"); // 4
    Lied("Nena", "Nur geträumt");   // 5
    const std::int32_t a = Album(
        "Nena", "Best",
        {{"Nena", "99 Luftballons"}, {"Nena", "Fehlt", 5}, {"Nena", "Nur geträumt"}, {"Nena", "99 Luftballons "}});
    // Registers itself as the progress display when it is built, so it must exist before the scan
    // starts.
    Fortschritt_Aufzeichnung anzeige;
    EXPECT_EQ(scanne(a), 3);
    EXPECT_EQ(Alben_Titel(0, a, 1).Lied_Nr, 4) << "the last match wins";
    EXPECT_TRUE(Alben_Titel(0, a, 1).verknuepft);
    EXPECT_EQ(Alben_Titel(0, a, 2).Lied_Nr, 5) << "a title without a match keeps its link";
    EXPECT_TRUE(Alben_Titel(0, a, 2).verknuepft);
    EXPECT_EQ(Alben_Titel(0, a, 3).Lied_Nr, 5);
    EXPECT_FALSE(Alben_Titel(0, a, 4).verknuepft);
    EXPECT_EQ(anzeige.Beschreibungen, QStringList{QStringLiteral("Datenbank nach Titel scannen...")});
    // 4 titles x 5 songs = 20 steps of 5 %, each percentage reported once, ending at 100.
    ASSERT_FALSE(anzeige.Prozente.empty());
    EXPECT_EQ(anzeige.Prozente.front(), 5);
    EXPECT_EQ(anzeige.Prozente.back(), 100);
    EXPECT_TRUE(std::is_sorted(anzeige.Prozente.begin(), anzeige.Prozente.end()));
    // The search for equal neighbours leaves out the last entry, so a closing 100 after the 100 of
    // the last step is allowed.
    EXPECT_EQ(std::adjacent_find(anzeige.Prozente.begin(), anzeige.Prozente.end() - 1), anzeige.Prozente.end() - 1);

    EXPECT_EQ(Scan_Meldung(1), QStringLiteral("Es wurde 1 Lied in der Datenbank gefunden."));
    EXPECT_EQ(Scan_Meldung(3), QStringLiteral("Es wurden 3 Lieder in der Datenbank gefunden."));
    EXPECT_EQ(Scan_Meldung(0), QStringLiteral("Es wurden 0 Lieder in der Datenbank gefunden."));

    // Resets the link and the number together, also for title 2, whose link the scan had kept.
    alle_auf_null(a);
    for (int t = 1; t <= 4; ++t) {
        EXPECT_FALSE(Alben_Titel(0, a, t).verknuepft);
        EXPECT_EQ(Alben_Titel(0, a, t).Lied_Nr, 0);
    }
}

TEST_F(Album_Bearbeitung_Test, TwoEqualSongsStoreTheHigherNumberAndCountTwice) {
    Lied("Falco", "Jeanny");
    Lied("Falco", "Jeanny");
    const std::int32_t a = Album("Falco", "Best", {{"Falco", "Jeanny"}});
    EXPECT_EQ(scanne(a), 2);
    EXPECT_EQ(Alben_Titel(0, a, 1).Lied_Nr, 2);
}

TEST_F(Album_Bearbeitung_Test, AnAlbumWithoutTitlesIsNotScanned) {
    Lied("Falco", "Jeanny");
    Fortschritt_Aufzeichnung anzeige;
    EXPECT_EQ(scanne(Album("Falco", "Leer")), 0);
    EXPECT_EQ(scanne(0), 0);
    EXPECT_TRUE(anzeige.Beschreibungen.isEmpty());
    EXPECT_TRUE(anzeige.Prozente.empty());
}

TEST_F(Album_Bearbeitung_Test, OnlyTitlesThatStandForASongOfTheTableGoToThePlaylistOrTakeItsTime) {
    Lied("Nena", "a", 4, 1);
    Lied("Nena", "b", 2, 2);
    // Linked to 2; linked to a number beyond the table; unlinked with a number; linked to 1 with
    // a time of its own.
    const std::int32_t a =
        Album("Nena", "Eins", {{"Nena", "b", 2}, {"Nena", "x", 4999}, {"Nena", "y"}, {"Nena", "a", 1, 0, 9}});
    // The fixture links every title that is given a song number, so an unlinked title with a
    // number has to be made afterwards.
    Alben_Titel(0, a, 3).Lied_Nr = 1;
    // The songs come in title order, not by number. Titles 2 and 3 drop out: 4999 is beyond the
    // two songs of the table, and title 3 is not linked.
    EXPECT_EQ(Lieder(a), (std::vector<std::int32_t>{2, 1}));
    EXPECT_TRUE(Lieder(0).empty());

    // With true only titles without a time are filled; with false below, title 4 loses its 0:09 to
    // the 4:01 of song 1. Titles that stand for no song keep what they have either way.
    uebernimm_Zeiten(a, true);
    EXPECT_EQ(Alben_Titel(0, a, 1).Dauer, DateTime::TimeSerial(0, 2, 2));
    EXPECT_EQ(Alben_Titel(0, a, 2).Dauer, DateTime());
    EXPECT_EQ(Alben_Titel(0, a, 3).Dauer, DateTime());
    EXPECT_EQ(Alben_Titel(0, a, 4).Dauer, DateTime::TimeSerial(0, 0, 9)) << "has a time of its own";
    uebernimm_Zeiten(a, false);
    EXPECT_EQ(Alben_Titel(0, a, 4).Dauer, DateTime::TimeSerial(0, 4, 1));
    EXPECT_EQ(Alben_Titel(0, a, 2).Dauer, DateTime());
}

TEST_F(Album_Bearbeitung_Test, ListedSongsAreAddedOnlyWhenAllOfThemFit) {
    const std::int32_t a = Album("Nena", "Voll");
    // An album holds 200 titles, so 195 leave room for 5. Ten songs are refused with a text, and
    // exactly 5 pass, which is answered by an empty optional.
    for (int t = 1; t <= 195; ++t) Albendaten::neuer_Album_Titel(a);
    EXPECT_EQ(zuviele(a, 10),
              QString::fromUtf8("Sie wollen zuviele Lieder hinzufügen. In das aktuelle Album können nur noch maximal 5 "
                                "Lieder hinzugefügt werden!"));
    EXPECT_EQ(zuviele(a, 5), std::nullopt);
    // With 199 titles one place is left, which needs the singular wording.
    for (int t = 196; t <= 199; ++t) Albendaten::neuer_Album_Titel(a);
    EXPECT_EQ(zuviele(a, 10),
              QString::fromUtf8("Sie wollen zuviele Lieder hinzufügen. In das aktuelle Album kann nur noch maximal ein "
                                "Lied hinzugefügt werden!"));
    EXPECT_EQ(zuviele(a, 1), std::nullopt);

    const std::int32_t nr = Lied("Nena", "Leuchtturm", 3, 51);
    // Answers the number of the new title; 200 is the last one possible.
    EXPECT_EQ(fuege_Lied_hinzu(a, nr), 200);
    const Albendaten::Album_Titel& t = Alben_Titel(0, a, 200);
    EXPECT_EQ(t.Interpret, QStringLiteral("Nena"));
    EXPECT_EQ(t.Titel, QStringLiteral("Leuchtturm"));
    EXPECT_EQ(t.Dauer, DateTime::TimeSerial(0, 3, 51));
    EXPECT_TRUE(t.verknuepft);
    EXPECT_EQ(t.Lied_Nr, nr);
    EXPECT_TRUE(boxen.shown.isEmpty());

    // On a full album the answer is 0 and the user gets a message box.
    EXPECT_EQ(fuege_Lied_hinzu(a, nr), 0);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QString::fromUtf8("Maximal 200 pro Album möglich!"));

    const std::int32_t b = Album("Nena", "Leer");
    EXPECT_EQ(fuege_Lied_hinzu(b, nr + 1), 0) << "a song beyond the table";
    EXPECT_EQ(fuege_Lied_hinzu(b, 0), 0);
    EXPECT_EQ(Alben(0, b).Titelzahl, 0);
}
