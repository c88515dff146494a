/*
 * Drives the main window's intake menu entries end to end: songs from a playlist, songs from a
 * folder, and a new database built from a request file. Each test queues its answers in the
 * scripted dialogs first, triggers the menu action, and then reads the candidates in the intake
 * window, the message boxes shown and the global database state. The answers have to be queued
 * beforehand because the action asks for them while it runs. Database and settings are globals, so
 * the fixture sets them up and clears its own changes for every test.
 */
#include "app/core/dateiformat.h"
#include "app/core/einstellungen.h"
#include "app/core/lied_eintrag.h"
#include "app/maintenance/aufnahme_quellen.h"
#include "app/programm.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/doubles/scriptedfiledialogs.h"
#include "tests/support/doubles/scriptedfolderdialogs.h"
#include "tests/support/doubles/scriptedinputboxes.h"
#include "tests/support/fensterantwort.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

using fensterantwort::Fensterantwort;
using fensterantwort::Stand;
namespace ES = Einstellungen;

// Builds on the main window fixture and adds the whole program around it, so that a triggered
// action reaches the real intake window. File, folder and text prompts are answered by scripted
// doubles that also record what was asked.
class Aufnahme_Menues_Test : public spielen::Spielfenster_Test {
protected:
    // Songs are numbered from 1, so the loop runs from 1 to 5. All of them start in category 3,
    // which lets a test move a single song elsewhere and recognise it by its category afterwards.
    void SetUp() override {
        Spielfenster_Test::SetUp();
        Datenbank::setze_Standard_Kategorien(false);
        lege_Lieder_an(5);
        for (int nr = 1; nr <= 5; ++nr) Datenbank::Lieder[static_cast<std::size_t>(nr)].Kategorie = 3;
    }
    // The recent folders live in global settings and would otherwise leak into the next test,
    // whose expected count and order start from an empty list.
    void TearDown() override {
        ES::Verzeichnis_hinzufuegen_Anzahl = 0;
        ES::Verzeichnisse_hinzufuegen = {};
        Spielfenster_Test::TearDown();
    }

    QString Quelldatei(const QString& name) {
        const QString pfad = quelle.datei(name);
        testhilfen::schreibe_Bytes(pfad, testhilfen::stille_Rahmen(3));
        return pfad;
    }
    // Returns the rows in display order, so comparing with a list checks the sequence as well as
    // the content.
    QStringList Kandidaten() {
        QStringList texte;
        for (int i = 0; i < w().gefundene_Lieder->count(); ++i) texte << w().gefundene_Lieder->item(i)->text();
        return texte;
    }
    neue_Lieder_Liste& w() { return programm.Neue_Lieder(); }
    // Nothing of an intake is open, and the main window is free again.
    void nichts_offen() {
        EXPECT_FALSE(w().isVisible());
        EXPECT_TRUE(f.isEnabled());
        EXPECT_EQ(testhilfen::Fenster_namens(QStringLiteral("Verzeichnis_add")), nullptr);
    }

    testhilfen::Temp_Ordner quelle;
    forms::ScriptedFileDialogs dateien;
    forms::ScriptedFolderDialogs ordnerwahl;
    forms::ScriptedInputBoxes eingaben;
    Programmfenster programm{f};
};

} // namespace

TEST_F(Aufnahme_Menues_Test, APlaylistOffersItsExistingFilesAndCancellingLeavesNothingOpen) {
    Quelldatei(QStringLiteral("a.mp3"));
    Quelldatei(QStringLiteral("b.mp3"));
    const QString liste = quelle.datei(QStringLiteral("liste.m3u"));
    // The entries are bare names resolved beside the playlist. "weg.mp3" is never created, so it
    // must drop out, and b stands before a to show that the playlist's order is kept and not
    // sorted.
    testhilfen::schreibe_Bytes(liste, "#EXTINF:1,a - b\r\nb.mp3\r\nweg.mp3\r\na.mp3\r\n");

    dateien.answer(std::nullopt);
    f.Lieder_hinzufügen_Playlist->trigger();
    nichts_offen();
    EXPECT_TRUE(boxen.shown.isEmpty());
    ASSERT_EQ(dateien.asked.size(), 1);
    EXPECT_EQ(dateien.asked[0].filter, QStringLiteral("WinAmp-Playlist (*.M3U)|*.M3U| Alle Dateien (*.*) |*.*"));
    EXPECT_EQ(dateien.asked[0].flags, forms::OFN_FILEMUSTEXIST);
    EXPECT_FALSE(dateien.asked[0].save);

    // The second run uses the same playlist path, and this time the intake opens and locks the
    // main window until Abbruch releases it.
    dateien.answer(liste);
    f.Lieder_hinzufügen_Playlist->trigger();
    ASSERT_TRUE(w().isVisible());
    EXPECT_FALSE(f.isEnabled());
    EXPECT_EQ(Kandidaten(), (QStringList{QStringLiteral("b.mp3"), QStringLiteral("a.mp3")}));
    EXPECT_TRUE(w().add_Option[2]->isEnabled()) << "files may be moved";
    w().Abbruch->click();
    nichts_offen();

    // A playlist without existing files offers nothing.
    testhilfen::schreibe_Bytes(liste, "#EXTM3U\r\n");
    dateien.answer(liste);
    f.Lieder_hinzufügen_Playlist->trigger();
    // The box list is never cleared during a test, so a size of 1 also proves that the successful
    // run before it showed no message.
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Es wurden keine Lieder zum hinzufügen gefunden!"));
    nichts_offen();
}

// Files are created as z before a and with different extension case, yet the candidates come out
// as a.MP3, z.mp3: the folder is read in sorted order and the extension matches in either case.
TEST_F(Aufnahme_Menues_Test, TheFolderWindowOffersTheRecentFoldersAndItsFolderBecomesTheFirst) {
    Quelldatei(QStringLiteral("z.mp3"));
    Quelldatei(QStringLiteral("a.MP3"));
    ES::Verzeichnis_hinzufuegen_Anzahl = 3;
    ES::Verzeichnisse_hinzufuegen[1] = QStringLiteral("/eins/");
    ES::Verzeichnisse_hinzufuegen[2] = QStringLiteral("/zwei/");
    ES::Verzeichnisse_hinzufuegen[3] = quelle.pfad();

    QStringList gezeigt;
    QString titel;
    // The callback answers the folder window when it appears, so it must exist before the action
    // is triggered. It only collects title and rows; they are compared after the trigger returns.
    Fensterantwort antwort("Verzeichnis_add", [&](QWidget* fenster) {
        auto* liste = fenster->findChild<QListWidget*>(QStringLiteral("Liste"));
        titel = fenster->windowTitle();
        for (int i = 0; i < liste->count(); ++i) gezeigt << liste->item(i)->text();
        // Rows count from 0 and the stored folders from 1, so row 2 is entry 3, the only one of
        // the three that the test fills with songs.
        liste->setCurrentRow(2); // the list fills the path
        fenster->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    });
    f.Lieder_hinzufügen_Verzeichnis->trigger();
    EXPECT_EQ(titel, QStringLiteral("Verzeichnis hinzufügen"));
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("/eins/"), QStringLiteral("/zwei/"), quelle.pfad()}));
    ASSERT_TRUE(w().isVisible());
    EXPECT_EQ(Kandidaten(), (QStringList{QStringLiteral("a.MP3"), QStringLiteral("z.mp3")}));
    // The chosen folder changes places with the first one instead of pushing the others down:
    // entry 3 moves to 1 and "/eins/" lands in 3. A shift would have left "/zwei/" there.
    EXPECT_EQ(ES::Verzeichnisse_hinzufuegen[1], quelle.pfad());
    EXPECT_EQ(ES::Verzeichnisse_hinzufuegen[3], QStringLiteral("/eins/"));
    w().Abbruch->click();
    nichts_offen();
}

TEST_F(Aufnahme_Menues_Test, TheFolderChooserAcceptsTheFolderWindowAtOnce) {
    Quelldatei(QStringLiteral("a.mp3"));
    // Cancelled in the chooser with an empty path: nothing is added.
    ordnerwahl.answer(std::nullopt);
    // The same callback serves all three openings below and never clicks Ok. Whatever happens
    // after the chooser therefore comes from the chooser's result alone.
    Fensterantwort antwort("Verzeichnis_add", [](QWidget* fenster) {
        fenster->findChild<QPushButton*>(QStringLiteral("Pfad_wählen"))->click();
    });
    f.Lieder_hinzufügen_Verzeichnis->trigger();
    nichts_offen();
    EXPECT_TRUE(boxen.shown.isEmpty());
    ASSERT_EQ(ordnerwahl.asked.size(), 1);
    EXPECT_EQ(ordnerwahl.asked[0].title, QStringLiteral("Verzeichnis hinzufügen:"));

    // A folder that is gone.
    ordnerwahl.answer(quelle.pfad() + QStringLiteral("weg"));
    f.Lieder_hinzufügen_Verzeichnis->trigger();
    nichts_offen();
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Dieses Verzeichnis wurde nicht gefunden, oder es ist zur Zeit "
                                                  "kein Zugriff darauf möglich!"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Verzeichnis hinzufügen"));
    // A folder that could not be read is not remembered among the recent ones.
    EXPECT_EQ(ES::Verzeichnis_hinzufuegen_Anzahl, 0);

    ordnerwahl.answer(quelle.pfad());
    f.Lieder_hinzufügen_Verzeichnis->trigger();
    ASSERT_TRUE(w().isVisible());
    EXPECT_EQ(Kandidaten(), QStringList{QStringLiteral("a.mp3")});
    w().Abbruch->click();
}

// Follows a request for songs 4 and 2 through the whole chain: choose the file, create the new
// database, fill the intake, confirm the categories. The order 4, 2 survives at each stage, so old
// song 4 becomes new song 1. Its category 4 differs from song 2's category 3, which shows that
// each song brings its own along.
TEST_F(Aufnahme_Menues_Test, ARequestFileBecomesANewDatabaseOfTheRequestedSongs) {
    Datenbank::Lieder[4].Kategorie = 4;
    // The intake takes artist and title from the copied files' tags.
    for (const int nr : {2, 4})
        testhilfen::schreibe_MP3(Pfad(nr), testhilfen::stille_Rahmen(2), 4096,
                                 testhilfen::ID3v1_Tag({QStringLiteral("Titel %1").arg(nr).toLatin1(),
                                                        QStringLiteral("Artist 0%1").arg(nr).toLatin1(),
                                                        {},
                                                        {},
                                                        {},
                                                        0}));
    Datenbank::Backup_Warnung_MB = 1;
    Datenbank::Datenbank_speichern = true;
    const QString alt = Datenbank::DB_Verzeichnis;
    const QString mad = quelle.datei(QStringLiteral("wunsch.MAD"));
    testhilfen::schreibe_Bytes(mad, Anforderungsdatei::Inhalt({4, 2}));
    testhilfen::Temp_Ordner oben;

    dateien.answer(mad);
    // The folder answer is the parent, and the text answer names the folder created in it, so the
    // new database ends up in "Wunsch/" below it.
    ordnerwahl.answer(oben.pfad());
    eingaben.answer(QStringLiteral("Wunsch"));
    f.Anforderungs_Datenbank_erstellen->trigger();

    ASSERT_GE(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Bitte geben sie an, wo sich die Anforderungsdatei befindet."));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Anforderungs-Datenbank erstellen"));
    EXPECT_EQ(dateien.asked[0].filter,
              QStringLiteral("Datenbank-Anforderungsdatei (*.MAD)|*.MAD| Alle Dateien (*.*) |*.*"));
    const QString neu = oben.pfad() + QStringLiteral("Wunsch/");
    ASSERT_EQ(Datenbank::DB_Verzeichnis, neu);
    ASSERT_TRUE(w().isVisible());
    EXPECT_EQ(Kandidaten(),
              (QStringList{QStringLiteral("Artist 04 - Titel 4"), QStringLiteral("Artist 02 - Titel 2")}));
    EXPECT_FALSE(w().add_Option[2]->isEnabled()) << "the old database keeps its files";
    // Taken only now because creating the new database first saves the old one, which changes its
    // folder. From here on the intake must leave that folder untouched, and the comparison at the
    // end checks exactly this.
    const auto vorher = Stand(alt);

    // The categories are the old ones by name: the assignment only waits for its Ok.
    w().Ok->click();
    auto* zuordnung = testhilfen::Fenster_namens(QStringLiteral("DBadd_Kategorien"));
    ASSERT_NE(zuordnung, nullptr);
    zuordnung->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_TRUE(f.isEnabled());
    EXPECT_FALSE(Lied_Eintrag::Aufnahme_laeuft());
    ASSERT_EQ(Datenbank::Anzahl_Lieder, 2);
    EXPECT_EQ(Datenbank::Lieder[1].Titel, QStringLiteral("Titel 4"));
    EXPECT_EQ(Datenbank::Lieder[1].Kategorie, 4);
    EXPECT_EQ(Datenbank::Lieder[2].Titel, QStringLiteral("Titel 2"));
    EXPECT_EQ(Datenbank::Lieder[2].Kategorie, 3);
    // The limit of 1 MB set above belongs to the old database; the new one starts without it.
    EXPECT_EQ(Datenbank::Backup_Warnung_MB, 0);
    // Copied files are numbered by their place in the new database, so number 1 holds the bytes of
    // old song 4.
    EXPECT_EQ(testhilfen::lies_Bytes(neu + QStringLiteral("00000001.MP3")), testhilfen::lies_Bytes(Pfad(4)));
    EXPECT_EQ(Stand(alt), vorher);
}

// The folder choice is cancelled after a valid request file has been read. Saving happens before
// that question, so the database files must exist although no new database came about, and all
// five songs stay loaded.
TEST_F(Aufnahme_Menues_Test, ARequestWhoseNewDatabaseIsCancelledLeavesTheOldOneSavedOpenAndLocked) {
    Datenbank::Datenbank_speichern = true;
    const QString alt = Datenbank::DB_Verzeichnis;
    const QString mad = quelle.datei(QStringLiteral("wunsch.MAD"));
    testhilfen::schreibe_Bytes(mad, Anforderungsdatei::Inhalt({4, 2}));
    dateien.answer(mad);
    ordnerwahl.answer(std::nullopt);
    f.Anforderungs_Datenbank_erstellen->trigger();

    EXPECT_EQ(Datenbank::DB_Verzeichnis, alt);
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 5);
    EXPECT_TRUE(QFile::exists(alt + QStringLiteral("MP3_Info.MDB"))) << "saved before the new folder was asked";
    EXPECT_TRUE(QFile::exists(alt + QStringLiteral("MP3_Info.DBG")));
    nichts_offen();
}

TEST_F(Aufnahme_Menues_Test, ABadRequestFileCreatesNothing) {
    const QString mad = quelle.datei(QStringLiteral("wunsch.MAD"));
    // Only songs 1 to 5 exist, so 9 is out of range. One bad number rejects the entire request,
    // although 4 would be valid.
    testhilfen::schreibe_Bytes(mad, Anforderungsdatei::Inhalt({4, 9}));
    const QString alt = Datenbank::DB_Verzeichnis;
    dateien.answer(mad);
    f.Anforderungs_Datenbank_erstellen->trigger();
    // The first box is the prompt to locate the file, the second the error. Neither folder nor
    // name has been asked by then, so the check comes before anything is created.
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_EQ(boxen.shown[1].text,
              QStringLiteral("Es ist ein Fehler beim lesen der Anforderungs-Datei aufgetreten!\r\r\"") + mad + '"');
    EXPECT_TRUE(ordnerwahl.asked.isEmpty());
    EXPECT_TRUE(eingaben.asked.isEmpty());
    EXPECT_EQ(Datenbank::DB_Verzeichnis, alt);
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 5);
    nichts_offen();

    // No file chosen: the end.
    dateien.answer(std::nullopt);
    f.Anforderungs_Datenbank_erstellen->trigger();
    // Cancelling adds just the prompt, 2 + 1 = 3, and no error.
    EXPECT_EQ(boxen.shown.size(), 3);
    nichts_offen();
}
