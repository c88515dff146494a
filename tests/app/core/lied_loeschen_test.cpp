#include "app/core/lied_loeschen.h"

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/lied_dienste.h"
#include "app/core/winamp_steuerung.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/clock.h"
#include "platform/shell/fileopdialogs.h"
#include "tests/support/testhilfen.h"
#include "tests/support/umgebung.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Lied_loeschen;
using testhilfen::als_Datei;
using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;
namespace ES = Einstellungen;

namespace {

class Lied_loeschen_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbank::reset();
        Albendaten::reset();
        WinAmp_Steuerung::reset();
        Datenbank::DB_Verzeichnis = db.pfad();
        Datenbank::setze_Standard_Kategorien(true);
        rt::setClock(&uhr);
    }
    void TearDown() override {
        rt::setClock(nullptr);
        Datenbank::reset();
        Albendaten::reset();
    }
    // The pauses for the player pass on this clock.
    rt::ManualClock uhr;
    // Songs 1..anzahl, each with its file holding its number.
    void lege_Lieder_an(int anzahl) {
        for (int n = 1; n <= anzahl; ++n) {
            Datenbank::Lieder[n].Titel = QStringLiteral("Titel %1").arg(n);
            Datenbank::Lieder[n].Artist = QStringLiteral("Artist %1").arg(n);
            schreibe_Bytes(Datei(n), QByteArray::number(n));
        }
        Datenbank::Anzahl_Lieder = anzahl;
    }
    QString Datei(int n) const { return db.datei(Lied_Dienste::Lied_Dateiname(n)); }

    testhilfen::Temp_Ordner db;
    testhilfen::Temp_Ordner daten;
    testhilfen::Temp_Ordner heim;
    testhilfen::Umgebung xdg{"XDG_DATA_HOME", daten.pfad()};
    testhilfen::Umgebung home{"HOME", heim.pfad()};
    forms::ScriptedMessageBoxes boxen;
    shell::ScriptedFileOperationDialogs dialoge;
};

} // namespace

TEST_F(Lied_loeschen_Test, TheLastSongMovesIntoTheFreedNumberWithItsAlbumsAndRecords) {
    for (const bool Papierkorb : {false, true}) {
        SCOPED_TRACE(Papierkorb);
        ES::Einstellung_loeschen_in_den_Papierkorb = Papierkorb;
        lege_Lieder_an(10);
        Albendaten::Alben_geladen = true;
        Albendaten::Anzahl_Alben[0] = 1;
        for (const int nr : {3, 10}) {
            const int t = Albendaten::neuer_Album_Titel(1);
            Albendaten::Alben_Titel(0, 1, t).verknuepft = true;
            Albendaten::Alben_Titel(0, 1, t).Lied_Nr = nr;
        }
        schreibe_Bytes(db.datei(QStringLiteral("MP3_Info.ABR")),
                       als_Datei({QStringLiteral("   3: 40"), QStringLiteral("  10: voll")}));
        ASSERT_TRUE(schliesse_Lücke(3));
        EXPECT_EQ(Datenbank::Anzahl_Lieder, 9);
        EXPECT_EQ(Datenbank::Lieder[3].Titel, QStringLiteral("Titel 10"));
        EXPECT_EQ(lies_Bytes(Datei(3)), "10");
        EXPECT_FALSE(QFile::exists(Datei(10)));
        EXPECT_FALSE(Albendaten::Alben_Titel(0, 1, 1).verknuepft);
        EXPECT_EQ(Albendaten::Alben_Titel(0, 1, 2).Lied_Nr, 3);
        EXPECT_EQ(lies_Bytes(db.datei(QStringLiteral("MP3_Info.ABR"))), als_Datei({QStringLiteral("   3: voll")}));
        // In the trash the song lies under its readable name.
        EXPECT_EQ(QFile::exists(daten.datei(QStringLiteral("Trash/files/Artist 3 - Titel 3.MP3"))), Papierkorb);
        Albendaten::reset();
        QDir(daten.pfad()).removeRecursively();
        QDir().mkpath(daten.pfad());
    }
}

TEST_F(Lied_loeschen_Test, DeletingTheOnlySongLeavesAnEmptyTable) {
    ES::Einstellung_loeschen_in_den_Papierkorb = false;
    lege_Lieder_an(1);
    ASSERT_TRUE(schliesse_Lücke(1));
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 0);
    EXPECT_TRUE(QDir(db.pfad()).entryList(QDir::Files).isEmpty());
}

TEST_F(Lied_loeschen_Test, ASongWhoseFileDoesNotGoToTheTrashKeepsIt) {
    ES::Einstellung_loeschen_in_den_Papierkorb = true;
    lege_Lieder_an(2);
    boxen.answer(forms::vbNo); // the shell's question before it deletes
    EXPECT_FALSE(schliesse_Lücke(1));
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 2);
    EXPECT_EQ(lies_Bytes(Datei(1)), "1") << "back under its number";
    EXPECT_FALSE(QFile::exists(db.datei(QStringLiteral("Artist 1 - Titel 1.MP3"))));
    ASSERT_FALSE(boxen.shown.isEmpty());
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("Beim Löschen ist ein Fehler aufgetreten!"));
}

TEST_F(Lied_loeschen_Test, ReplacingASongsFile) {
    ES::Einstellung_loeschen_in_den_Papierkorb = false;
    lege_Lieder_an(2);
    const QString neu = daten.datei(QStringLiteral("neu.mp3"));
    schreibe_Bytes(neu, QByteArray(3000, 'n')); // no tag
    int kopiert = 0;
    Lied_kopieren = [&] { ++kopiert; };

    // Cancel at the first question, No at the comparison: nothing changes.
    boxen.answer(forms::vbCancel);
    EXPECT_FALSE(Lied_austauschen(neu, 2));
    boxen.answer(forms::vbNo);
    boxen.answer(forms::vbNo);
    EXPECT_FALSE(Lied_austauschen(neu, 2));
    EXPECT_EQ(boxen.shown.last().caption, QStringLiteral("Lied austuaschen"));
    EXPECT_TRUE(boxen.shown.last().text.startsWith(QStringLiteral("Wollen sie folgendes Lied:\r\rTitel: Titel 2\r")));
    EXPECT_TRUE(boxen.shown.last().text.contains(QStringLiteral("\rdurch folgendes Lied:\r\rTitel: kein Tag/Datei "
                                                                "nicht gefunden\rArtist: ---\rDateiname: ") +
                                                 neu + QStringLiteral("\rDateigröße: 2 kBytes\r")));
    EXPECT_EQ(lies_Bytes(Datei(2)), "2");
    EXPECT_EQ(kopiert, 0);

    // Yes to the copy, then Yes: the song takes the new file and what its tag says.
    boxen.answer(forms::vbYes);
    boxen.answer(forms::vbYes);
    EXPECT_TRUE(Lied_austauschen(neu, 2));
    EXPECT_EQ(kopiert, 1);
    EXPECT_EQ(lies_Bytes(Datei(2)), QByteArray(3000, 'n'));
    EXPECT_EQ(Datenbank::Lieder[2].Titel, QStringLiteral("kein Tag/Datei nicht gefunden"));
    EXPECT_EQ(Datenbank::Lieder[2].Artist, QStringLiteral("---"));
    EXPECT_EQ(Datenbank::Lieder[2].Dateigröße, 3);
    EXPECT_EQ(QDir(db.pfad()).entryList(QDir::Files).size(), 2) << "nothing left beside the songs";
    Lied_kopieren = nullptr;
}

TEST_F(Lied_loeschen_Test, AReplacementWhoseOldFileStaysChangesNothing) {
    ES::Einstellung_loeschen_in_den_Papierkorb = true;
    lege_Lieder_an(1);
    const QString neu = daten.datei(QStringLiteral("neu.mp3"));
    schreibe_Bytes(neu, "neu");
    boxen.answer(forms::vbNo);  // no copy first
    boxen.answer(forms::vbYes); // replace
    boxen.answer(forms::vbNo);  // the shell's question before it deletes the old file
    EXPECT_FALSE(Lied_austauschen(neu, 1));
    EXPECT_EQ(lies_Bytes(Datei(1)), "1");
    EXPECT_EQ(Datenbank::Lieder[1].Titel, QStringLiteral("Titel 1"));
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("Beim austauschen ist ein Fehler aufgetreten!"));
    EXPECT_EQ(QDir(db.pfad()).entryList(QDir::Files), QStringList{Lied_Dienste::Lied_Dateiname(1)});
}
