/*
 * Reads the album file of another database into set 1 and copies chosen albums from there into set
 * 0, the albums of the open database. The tests follow that path: write a foreign file, read it
 * with lies(), collect a choice, run importiere() and compare both sets, the change flag and the
 * message boxes. lies() has to succeed first, since the choice, the title rows and the import all
 * work on set 1.
 */
#include "app/albums/album_import.h"

#include "app/core/dateiformat.h"
#include "tests/app/albums/alben_umgebung.h"

#include <QFile>

#include <functional>

using namespace Album_Import;
using Albendaten::Alben;
using Albendaten::Alben_Titel;
using Albendaten::Anzahl_Alben;

namespace {

// Adds a second folder to the album fixture, which plays the part of the other database.
class Album_Import_Test : public Alben_Test {
protected:
    // Writes "MP3_Info.ALB" into the other database's folder as that database would: with the
    // albums that lege_an makes there. The open database's albums are empty afterwards.
    void fremde_Alben(const std::function<void()>& lege_an) {
        // The album file is written to the folder in DB_Verzeichnis, so the folder is switched for
        // the writing and put back afterwards. The reset in between removes the foreign albums
        // from memory; otherwise they would count as albums of the open database.
        Datenbank::DB_Verzeichnis = andere.pfad();
        Albendaten::neue_Datenbank();
        lege_an();
        ASSERT_TRUE(Albendaten::schreibe_Alben_Datei());
        Albendaten::reset();
        Albendaten::Alben_geladen = true;
        Datenbank::DB_Verzeichnis = ordner.pfad();
    }
    // Four albums: one the open database will hold as well, one differing from it only in the
    // case of a letter, one without titles, one with two titles (one by a guest, one linked).
    void vier_fremde_Alben() {
        fremde_Alben([] {
            Album("Nena", "Best", {{"Nena", "a"}});
            Album("Nena", "best", {{"Nena", "b"}});
            Album("Falco", "Leer");
            const std::int32_t a = Album("Tric", "Zwei", {{"Tric", "c", 17, 3, 25}, {"Gast", "d"}});
            Alben(0, a).Jahr = 1987;
            Alben(0, a).Kennzeichen = true;
        });
    }

    testhilfen::Temp_Ordner andere;
};

} // namespace

TEST_F(Album_Import_Test, TheStartRefusesTheOpenDatabaseAMissingFileAndAFileWithoutAlbums) {
    Album("Nena", "Eigen");
    // The open database is recognised by its folder before a file is looked for: no album file has
    // been written here, yet the answer is not keine_Datei.
    EXPECT_EQ(lies(ordner.pfad()), Start::gleiche_Datenbank);
    EXPECT_EQ(Meldung(Start::gleiche_Datenbank),
              QString::fromUtf8("Sie können nicht von der aktuellen Datenbank Alben importieren!"));
    // Compared as it stands: the folder in capitals names another (here: none) folder.
    EXPECT_EQ(lies(ordner.pfad().toUpper()), Start::keine_Datei);

    EXPECT_EQ(lies(andere.pfad()), Start::keine_Datei);
    EXPECT_EQ(lies(QString()), Start::keine_Datei);
    EXPECT_EQ(Meldung(Start::keine_Datei),
              QString::fromUtf8("In der gewählten Datenbank existiert keine Alben-Verwaltung!"));

    // A valid file with no albums in it is told apart from a missing file.
    fremde_Alben([] {});
    Album("Nena", "Eigen");
    EXPECT_EQ(lies(andere.pfad()), Start::keine_Alben);
    EXPECT_EQ(Meldung(Start::keine_Alben), QStringLiteral("Es sind keine Alben in der anderen Datenbank vorhanden!"));
    EXPECT_EQ(Meldung(Start::bereit), QString());
    // There is no text for a failed read because the reader has already shown its own message box.
    EXPECT_EQ(Meldung(Start::nicht_gelesen), QString());
    EXPECT_TRUE(boxen.shown.isEmpty());
    EXPECT_EQ(Anzahl_Alben[0], 1);
}

TEST_F(Album_Import_Test, TheOtherFileIsFoundRegardlessOfCaseAndLeavesTheOpenAlbumsAndTheirFlagsAlone) {
    vier_fremde_Alben();
    // On a file system that tells case apart, this name is found only by a search that ignores
    // case.
    ASSERT_TRUE(
        QFile::rename(andere.datei(QStringLiteral("MP3_Info.ALB")), andere.datei(QStringLiteral("mp3_INFO.alb"))));
    Album("Eigen", "Album");
    // Both flags belong to the open database. They are set to false here so that a read that
    // wrongly set either of them would show.
    Albendaten::Alben_geladen = false;
    Albendaten::Alben_geändert = false;

    EXPECT_EQ(lies(andere.pfad()), Start::bereit);
    EXPECT_EQ(Albumzeilen(1), (QStringList{QStringLiteral("Nena - Best"), QStringLiteral("Nena - best"),
                                           QStringLiteral("Falco - Leer"), QStringLiteral("Tric - Zwei")}));
    EXPECT_EQ(Albumzeilen(0), QStringList{QStringLiteral("Eigen - Album")});
    EXPECT_FALSE(Albendaten::Alben_geladen);
    EXPECT_FALSE(Albendaten::Alben_geändert);
    EXPECT_TRUE(boxen.shown.isEmpty());
}

TEST_F(Album_Import_Test, ADamagedOrForeignFileIsRefusedAndLeavesTheImportSetAsItWas) {
    vier_fremde_Alben();
    // A good read fills set 1 first, so that each failed read in the loop has four albums it could
    // damage.
    ASSERT_EQ(lies(andere.pfad()), Start::bereit);
    const struct {
        const char* fall;
        QStringList zeilen;
    } faelle[] = {
        {"cut short",
         {Dateiformat::Programmtitel(), Dateiformat::Programmversion, QStringLiteral("Datenbank Alben-Verwaltung"),
          QStringLiteral(" 3 "), QStringLiteral(" 0 ")}},
        {"another kind of file",
         {Dateiformat::Programmtitel(), Dateiformat::Programmversion, QStringLiteral("Datenbank Ignorier-Liste")}},
        {"not a data file", {QStringLiteral("irgendwas")}},
    };
    testhilfen::Temp_Ordner kaputt;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        testhilfen::schreibe_Bytes(kaputt.datei(QStringLiteral("MP3_Info.ALB")), testhilfen::als_Datei(f.zeilen));
        // Emptied for each case, so that the count below belongs to this one read.
        boxen.shown.clear();
        EXPECT_EQ(lies(kaputt.pfad()), Start::nicht_gelesen);
        EXPECT_EQ(boxen.shown.size(), 1) << "the reader says why";
        EXPECT_EQ(Anzahl_Alben[1], 4);
        EXPECT_EQ(Alben(1, 4).Titel, QStringLiteral("Zwei"));
        EXPECT_EQ(Alben_Titel(1, 4, 2).Interpret, QStringLiteral("Gast"));
    }
}

TEST_F(Album_Import_Test, EachAlbumIsChosenAtMostOnce) {
    vier_fremde_Alben();
    ASSERT_EQ(lies(andere.pfad()), Start::bereit);
    Auswahl wahl;
    // Answers whether the album was taken. A repeated number is refused, and so are 0 and 5, as
    // set 1 holds albums 1 to 4.
    EXPECT_TRUE(wahl.hinzufuegen(4));
    EXPECT_TRUE(wahl.hinzufuegen(2));
    EXPECT_FALSE(wahl.hinzufuegen(4));
    EXPECT_FALSE(wahl.hinzufuegen(0));
    EXPECT_FALSE(wahl.hinzufuegen(5));
    EXPECT_EQ(wahl.Nummern(), (std::vector<std::int32_t>{4, 2}));
    EXPECT_EQ(wahl.Zeilen(), (QStringList{QStringLiteral("Tric - Zwei"), QStringLiteral("Nena - best")}));

    // Takes a row counted from 0, not an album number: row 0 held album 4, so album 2 remains.
    // Rows 1 and -1 then do not exist and are ignored.
    wahl.entferne(0);
    wahl.entferne(1);
    wahl.entferne(-1);
    EXPECT_EQ(wahl.Nummern(), std::vector<std::int32_t>{2});
    // Replaces the choice by all albums in file order, so album 2 is not listed twice.
    wahl.alle();
    EXPECT_EQ(wahl.Nummern(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_FALSE(wahl.hinzufuegen(3));
    wahl.leeren();
    EXPECT_TRUE(wahl.Zeilen().isEmpty());

    EXPECT_EQ(Frage(1), QStringLiteral("Wollen sie 1 Album importieren?"));
    EXPECT_EQ(Frage(3), QStringLiteral("Wollen sie 3 Alben importieren?"));
}

TEST_F(Album_Import_Test, NewAlbumsAreCopiedWithTheirTitlesAndPresentOnesAreLeftOut) {
    vier_fremde_Alben();
    ASSERT_EQ(lies(andere.pfad()), Start::bereit);
    Album("Nena", "Best");
    Albendaten::Alben_geändert = false;

    // The fourth album twice: the copy made earlier in the run counts as present.
    const Ergebnis e = importiere({1, 2, 3, 4, 4});
    EXPECT_EQ(e.vorher, 1);
    EXPECT_EQ(e.hinzugefuegt, 3);
    EXPECT_TRUE(Albendaten::Alben_geändert);
    ASSERT_EQ(Anzahl_Alben[0], 4);
    EXPECT_EQ(Alben(0, 2).Titel, QStringLiteral("best")) << "a case-only difference is another album";
    EXPECT_EQ(Alben_Titel(0, 2, 1).Titel, QStringLiteral("b"));
    EXPECT_EQ(Alben(0, 3).Interpret, QStringLiteral("Falco"));
    EXPECT_EQ(Alben(0, 3).Titelzahl, 0);
    const Albendaten::Album& z = Alben(0, 4);
    EXPECT_EQ(z.Interpret, QStringLiteral("Tric"));
    EXPECT_EQ(z.Titel, QStringLiteral("Zwei"));
    EXPECT_EQ(z.Jahr, 1987);
    EXPECT_TRUE(z.Kennzeichen);
    EXPECT_EQ(z.Titelzahl, 2);
    const Albendaten::Album_Titel& c = Alben_Titel(0, 4, 1);
    EXPECT_EQ(c.Titel, QStringLiteral("c"));
    EXPECT_TRUE(c.verknuepft) << "links are kept until the titles are scanned";
    EXPECT_EQ(c.Lied_Nr, 17);
    EXPECT_EQ(c.Dauer, rt::DateTime::TimeSerial(0, 3, 25));
    EXPECT_EQ(Alben_Titel(0, 4, 2).Interpret, QStringLiteral("Gast"));
    // The other database's albums stay for another import.
    EXPECT_EQ(Anzahl_Alben[1], 4);
    EXPECT_TRUE(boxen.shown.isEmpty());

    EXPECT_EQ(Ergebnis_Meldung(1), QString::fromUtf8("Es wurde 1 Album hinzugefügt.\r\rSoll bei diesem gleich die "
                                                     "Datenbank nach Titeln gescannt werden?"));
    EXPECT_EQ(Ergebnis_Meldung(3), QString::fromUtf8("Es wurden 3 Alben hinzugefügt.\r\rSoll bei diesen gleich die "
                                                     "Datenbank nach Titeln gescannt werden?"));
}

TEST_F(Album_Import_Test, AnImportOfPresentAlbumsAddsNothing) {
    vier_fremde_Alben();
    ASSERT_EQ(lies(andere.pfad()), Start::bereit);
    Album("Nena", "Best");
    Albendaten::Alben_geändert = false;
    const Ergebnis e = importiere({1});
    EXPECT_EQ(e.hinzugefuegt, 0);
    EXPECT_EQ(Anzahl_Alben[0], 1);
    // The flag stays down when nothing was added, so an import without effect leaves the albums
    // unmarked.
    EXPECT_FALSE(Albendaten::Alben_geändert);
    EXPECT_EQ(Ergebnis_Meldung(e.hinzugefuegt), QString::fromUtf8("Es wurde kein Album hinzugefügt."));
    EXPECT_EQ(importiere({0, 5}).hinzugefuegt, 0) << "numbers beyond the other database's albums";
}

TEST_F(Album_Import_Test, AFullTableSkipsEachAlbumAfterItsMessage) {
    vier_fremde_Alben();
    ASSERT_EQ(lies(andere.pfad()), Start::bereit);
    // Setting the count directly leaves one free place without making 4999 albums. Album 2 takes
    // number 5000, and albums 3 and 4 each end in a message box, which makes two.
    Anzahl_Alben[0] = Albendaten::Max_Alben - 1;
    const Ergebnis e = importiere({2, 3, 4});
    EXPECT_EQ(e.hinzugefuegt, 1);
    EXPECT_EQ(Alben(0, Albendaten::Max_Alben).Titel, QStringLiteral("best"));
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_EQ(boxen.shown[1].text, QString::fromUtf8("Maximal 5000 Alben möglich!"));
}

TEST_F(Album_Import_Test, TheTitleListNamesTheArtistOnlyWhereItDiffersFromTheAlbums) {
    vier_fremde_Alben();
    ASSERT_EQ(lies(andere.pfad()), Start::bereit);
    // Album 4 is by Tric, so its own title appears bare, while the guest's title carries the
    // artist.
    EXPECT_EQ(Titelzeilen(4), (QStringList{QStringLiteral("c"), QStringLiteral("Gast - d")}));
    EXPECT_EQ(Titelzeilen(1), QStringList{QStringLiteral("a")});
    EXPECT_TRUE(Titelzeilen(3).isEmpty());
    EXPECT_TRUE(Titelzeilen(5).isEmpty());
}

TEST_F(Album_Import_Test, ThePickListsTheOpenAlbumsSortedWithTheirNumbers) {
    EXPECT_TRUE(Wahlzeilen().empty());
    Album("Nena", "Best");    // 1
    Album("abba", "Gold");    // 2
    Album("Abba", "Arrival"); // 3
    // Sorting separates row and album number, so each row carries its number: row 0 belongs to
    // album 3.
    const std::vector<Wahlzeile> zeilen = Wahlzeilen();
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0].Text, QStringLiteral("Abba - Arrival"));
    EXPECT_EQ(zeilen[0].Album, 3);
    EXPECT_EQ(zeilen[1].Text, QStringLiteral("abba - Gold"));
    EXPECT_EQ(zeilen[1].Album, 2);
    EXPECT_EQ(zeilen[2].Album, 1);
}
