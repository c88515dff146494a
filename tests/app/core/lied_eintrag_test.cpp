/*
 * Checks what taking in a new song does to the song table, the album titles, the database folder
 * and the playlist of new songs, and when the size warning appears. The tables are shared program
 * state, so the fixture clears them before and after a test and points the database at a temporary
 * folder. Message boxes go to a double that records them instead of waiting for a user.
 */
#include "app/core/lied_eintrag.h"

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/lied_dienste.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/mp3_dateien.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using forms::CR;

class Lied_Eintrag_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbank::reset();
        Albendaten::reset();
        Datenbank::DB_Verzeichnis = ordner.pfad();
    }
    void TearDown() override {
        Datenbank::reset();
        Albendaten::reset();
    }

    testhilfen::Temp_Ordner ordner;
    forms::ScriptedMessageBoxes boxen;
};

} // namespace

TEST_F(Lied_Eintrag_Test, ASongIsAppendedFromItsFileAndLinkedIntoItsAlbumTitle) {
    // The new number is the count plus one: with 2 songs counted, the file has to lie under number
    // 3 before the append, which takes size and tag from it.
    Datenbank::Anzahl_Lieder = 2;
    testhilfen::schreibe_MP3(ordner.datei(Lied_Dienste::Lied_Dateiname(3)), testhilfen::stille_Rahmen(2), 30 * 1024,
                             testhilfen::ID3v1_Tag({"Titel", "Artist", {}, {}, {}, 0}));
    Albendaten::Anzahl_Alben[0] = 1;
    Albendaten::initialisiere_Album(1);
    // With a single title, position 1 can be linked and position 2 lies outside the album.
    Albendaten::Alben(0, 1).Titelzahl = 1;

    ASSERT_EQ(Lied_Eintrag::haenge_an(4), 3);
    Lied_Eintrag::verknuepfe_Album_Titel(1, 1, 3);
    Lied_Eintrag::verknuepfe_Album_Titel(1, 2, 3); // beyond the album's titles: nothing

    const Datenbank::Lied& lied = Datenbank::Lieder[3];
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 3);
    EXPECT_EQ(lied.Artist, QStringLiteral("Artist"));
    EXPECT_EQ(lied.Titel, QStringLiteral("Titel"));
    // Sizes are kept in KB, so 30 * 1024 bytes come out as 30.
    EXPECT_EQ(lied.Dateigröße, 30);
    EXPECT_EQ(lied.Kategorie, 4);
    EXPECT_EQ(lied.Anzahl, 0);
    const Albendaten::Album_Titel& titel = Albendaten::Alben_Titel(0, 1, 1);
    EXPECT_TRUE(titel.verknuepft);
    EXPECT_EQ(titel.Lied_Nr, 3);
    EXPECT_EQ(titel.Titel, QStringLiteral("Titel"));
    EXPECT_FALSE(Albendaten::Alben_Titel(0, 1, 2).verknuepft);
    EXPECT_TRUE(Albendaten::Alben_geändert);

    // A full table takes nothing.
    Datenbank::Anzahl_Lieder = Datenbank::Max_Lieder;
    // Song numbers start at 1, which leaves 0 free to mean that nothing was appended.
    EXPECT_EQ(Lied_Eintrag::haenge_an(1), 0);
    EXPECT_EQ(Datenbank::Anzahl_Lieder, Datenbank::Max_Lieder);
}

TEST_F(Lied_Eintrag_Test, OnePassClearsTheTemporaryNamesAndTheNumbersABatchMayGiveAndNothingElse) {
    Datenbank::Anzahl_Lieder = 2;
    // With 2 songs and a limit of 5, only numbers 3 to 5 may go. 1 and 2 belong to songs, 6 is
    // beyond the limit, 00000004.mp3 differs in case and 0000003.MP3 has only seven digits.
    const QStringList bleiben{QStringLiteral("00000001.MP3"),  QStringLiteral("00000002.MP3"),
                              QStringLiteral("00000004.mp3"),  QStringLiteral("00000006.MP3"),
                              QStringLiteral("0000003.MP3"),   QStringLiteral("MP3_Info.MDB"),
                              QStringLiteral(".00000001.MP3"), QStringLiteral(".00000001.MP3.alt")};
    // Dot names ending in .neu or .weg go whatever their number, as 9 shows, and here upper and
    // lower case count alike.
    const QStringList gehen{QStringLiteral("00000003.MP3"), QStringLiteral("00000005.MP3"),
                            QStringLiteral(".00000001.MP3.neu"), QStringLiteral(".00000009.mp3.NEU"),
                            QStringLiteral(".00000002.MP3.weg")};
    for (const QString& name : bleiben + gehen) testhilfen::schreibe_Bytes(ordner.datei(name), "x");
    // A folder at a number stays, and so does what it holds.
    ASSERT_TRUE(QDir(ordner.pfad()).mkpath(QStringLiteral("00000004.MP3/innen")));

    Lied_Eintrag::raeume_Zwischendateien(5);

    QStringList erwartet = bleiben;
    erwartet << QStringLiteral("00000004.MP3");
    erwartet.sort();
    // Without QDir::Hidden the dot names would not be listed, and a leftover among them would go
    // unseen.
    EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              erwartet);
    EXPECT_TRUE(QFileInfo::exists(ordner.datei(QStringLiteral("00000004.MP3/innen"))));
}

TEST_F(Lied_Eintrag_Test, TheBackupWarningComesFromTheThresholdOnInItsWords) {
    Datenbank::Anzahl_Lieder = 2;
    Datenbank::Lieder[1].Dateigröße = 1024 * 300;
    Datenbank::Lieder[2].Dateigröße = 1024 * 200 - 513; // 499.499 MB together: 499
    // A limit of 0 switches the warning off. 500 is not reached by 499 MB, while 499 is met
    // exactly and already warns.
    const struct {
        std::int32_t grenze;
        bool gewarnt;
    } faelle[] = {{0, false}, {500, false}, {499, true}, {10, true}};
    for (const auto& fall : faelle) {
        // Emptied for each case, so that shown[0] is the box of this case.
        boxen.shown.clear();
        Datenbank::Backup_Warnung_MB = fall.grenze;
        Lied_Eintrag::Backup_Warnung();
        ASSERT_EQ(boxen.shown.size(), fall.gewarnt ? 1 : 0) << fall.grenze;
        if (!fall.gewarnt) continue;
        EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Backup-Warnung"));
        EXPECT_EQ(boxen.shown[0].text,
                  QStringLiteral("Achtung!") + CR + CR +
                      QStringLiteral("Die Größe der Datenbank hat die Backup-Warnungs-Grenze überschritten!") + CR +
                      CR + QStringLiteral("aktuelle Größe der Datenbank: 499 MB") + CR +
                      QStringLiteral("Backup-Warnungs-Grenze: %1 MB").arg(fall.grenze));
    }
}

TEST_F(Lied_Eintrag_Test, ThePlaylistOfNewSongsIsWrittenWholeWhenItIsClosed) {
    const QString pfad = ordner.datei(QStringLiteral("neu.m3u"));
    testhilfen::schreibe_Bytes(pfad, "alt\r\n");
    Lied_Eintrag::Neue_Playlist liste(pfad);
    liste.Zeile(6);
    // Until it is closed, the file the user named stays as it was.
    EXPECT_EQ(testhilfen::lies_Bytes(pfad), QByteArray("alt\r\n"));
    liste.beenden();
    // Lines after beenden() are dropped, so song 7 must not turn up in the file.
    liste.Zeile(7);
    ASSERT_TRUE(liste.schliessen());
    EXPECT_EQ(testhilfen::lies_Bytes(pfad), (ordner.pfad() + QStringLiteral("00000006.MP3\r\n")).toUtf8());
    EXPECT_TRUE(Lied_Eintrag::Neue_Playlist::anlegbar(ordner.datei(QStringLiteral("andere.m3u"))));
    // The folder "fehlt" does not exist, so no file can be created in it.
    EXPECT_FALSE(Lied_Eintrag::Neue_Playlist::anlegbar(ordner.datei(QStringLiteral("fehlt/andere.m3u"))));
}
