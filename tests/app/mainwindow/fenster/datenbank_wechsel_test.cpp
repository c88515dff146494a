/*
 * Tests how the main window moves from one database folder to another: by path, through the recent
 * list, by creating a new one, and how it saves on request. The tests work on real files in a
 * temporary folder, while message boxes, input boxes and folder choosers are scripted, with their
 * answers queued before the call that asks for them. The state of the open database is global, so
 * the fixture resets it around each test, and a helper writes further databases to disk without
 * opening them. The results are read from that global state, the recent list and the files, above
 * all the lock file MP3_Info.DBG.
 */
#include "app/mainwindow/fenster/datenbank_wechsel.h"

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/ignorieren.h"
#include "app/mainwindow/fenster/soravel.h"
#include "tests/app/mainwindow/fenster/fenster_aufzeichnung.h"
#include "tests/support/doubles/scriptedfolderdialogs.h"
#include "tests/support/doubles/scriptedinputboxes.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/programmzustand.h"
#include "tests/support/testhilfen.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace ES = Einstellungen;
using namespace Datenbank_Wechsel;
using forms::ScriptedMessageBoxes;

namespace {

class Datenbank_Wechsel_Test : public ::testing::Test {
    // First, so that it ends last: the settings and tables go back as the test found them.
    testhilfen::Programmzustand_zurueck zustand_;

protected:
    // The window and the doubles are already built when this runs; the tables are cleared before
    // the start database is set up in them.
    void SetUp() override {
        Datenbank::reset();
        Albendaten::reset();
        Ignorieren::reset();
        ES::lese_Einstellungen({});
        // As after the first load: a database is open and is saved before another one opens.
        Datenbank::DB_Verzeichnis = ordner.pfad() + QStringLiteral("start/");
        // The first switch of a test saves the start database into this folder, so it has to exist
        // on disk.
        QDir().mkpath(Datenbank::DB_Verzeichnis);
        Datenbank::setze_Standard_Kategorien(true);
        Datenbank::Datenbank_speichern = true;
    }
    // Runs before the members are destroyed, so the tables are emptied first and zustand_ puts the
    // earlier state back afterwards.
    void TearDown() override {
        Datenbank::reset();
        Albendaten::reset();
        Ignorieren::reset();
    }
    // A folder with a saved database of one category name.
    QString Datenbank_in(const QString& name, const QString& kategorie = QStringLiteral("Alle")) {
        // The path ends in '/' because file names are appended to it directly, as in a +
        // "MP3_Info.DBG".
        const QString pfad = ordner.pfad() + name + QLatin1Char('/');
        QDir().mkpath(pfad);
        // Saving goes to the global directory, so that is pointed at the new folder for the moment
        // and put back below.
        const QString alt = Datenbank::DB_Verzeichnis;
        Datenbank::DB_Verzeichnis = pfad;
        Datenbank::setze_Standard_Kategorien(true);
        Datenbank::Kategorie_Name[1] = kategorie;
        EXPECT_TRUE(Datenbank::speichere_Datenbank(false));
        // The database that is open again, as it was.
        Datenbank::DB_Verzeichnis = alt;
        // Brings back the default category names, not those of a database that was opened earlier.
        // The tests therefore call this helper before they open the database they look at.
        Datenbank::setze_Standard_Kategorien(true);
        return pfad;
    }
    // The stored list counts from 1, with the database opened last at 1. The result counts from 0,
    // so Liste().first() is the open one.
    QStringList Liste() const {
        QStringList l;
        for (int i = 1; i <= ES::geoeffnete_Datenbanken_Anzahl; ++i) l << ES::geoeffnete_Datenbanken[i];
        return l;
    }

    testhilfen::Eigene_Registry registry_;
    testhilfen::Temp_Ordner ordner;
    ScriptedMessageBoxes boxen;
    forms::ScriptedInputBoxes eingaben;
    forms::ScriptedFolderDialogs ordnerwahl;
    Soravel fenster;
};

} // namespace

TEST_F(Datenbank_Wechsel_Test, TheRecentListKeepsTenWithTheLatestOnTop) {
    QStringList pfade;
    // All are written before the first is opened, as writing alone does not enter a database in
    // the recent list. pfade counts from 0 and the names from 1: pfade[0] is db1 and pfade[10] is
    // db11.
    for (int i = 1; i <= 11; ++i) pfade << Datenbank_in(QStringLiteral("db%1").arg(i));
    for (const QString& p : pfade) öffne_Datenbank_Dialog(fenster, p);
    QStringList erwartet;
    // Eleven databases were opened for ten places, so pfade[10] down to pfade[1] remain and
    // pfade[0] drops out.
    for (int i = 10; i >= 1; --i) erwartet << pfade[i];
    EXPECT_EQ(Liste(), erwartet) << "the oldest is gone";
    EXPECT_EQ(fenster.Datenbank->count(), 10);
    EXPECT_EQ(fenster.Datenbank->currentText(), pfade[10]);

    // Opening the fourth again moves it to the top; the others keep their order.
    öffne_Datenbank_Dialog(fenster, pfade[7].chopped(1)); // without its '/'
    // The expected order runs 10, 9, 8, 7, so index 3 holds pfade[7]. The path without '/' must
    // count as the same entry, or the list would hold that database twice.
    erwartet.move(3, 0);
    EXPECT_EQ(Liste(), erwartet);
    EXPECT_EQ(Datenbank::DB_Verzeichnis, pfade[7]);
    EXPECT_TRUE(fenster.isEnabled());
}

TEST_F(Datenbank_Wechsel_Test, ChoosingInTheRecentList) {
    const QString a = Datenbank_in(QStringLiteral("a"));
    const QString b = Datenbank_in(QStringLiteral("b"), QStringLiteral("Bee"));
    öffne_Datenbank_Dialog(fenster, a);
    öffne_Datenbank_Dialog(fenster, b);
    Datenbank_Click(fenster, 0); // the current one: nothing happens
    EXPECT_EQ(Datenbank::DB_Verzeichnis, b);
    // The list now reads b, a, so row 1 is a. Opening it moves it to row 0 and pushes b down to
    // row 1.
    Datenbank_Click(fenster, 1);
    EXPECT_EQ(Datenbank::DB_Verzeichnis, a);
    // The name in b is "Bee", so "Alle" shows that the categories were read anew from a.
    EXPECT_EQ(Datenbank::Kategorie_Name[1], QStringLiteral("Alle"));
    EXPECT_EQ(fenster.Datenbank->currentIndex(), 0);

    QDir(b).removeRecursively();
    // Row 1 is b, whose folder is gone. The choice must end in a message, with a still open.
    Datenbank_Click(fenster, 1);
    EXPECT_EQ(Datenbank::DB_Verzeichnis, a);
    // Stops the test here if no box was shown, because last() needs a non-empty list.
    ASSERT_FALSE(boxen.shown.isEmpty());
    EXPECT_EQ(boxen.shown.last().text,
              QStringLiteral("Die gewählte Datenbank existiert nicht mehr, oder ist momentan nicht verfügbar."));
    // The missing database keeps its place in the list; a failed choice neither removes nor
    // reorders entries.
    EXPECT_EQ(Liste(), (QStringList{a, b}));
}

TEST_F(Datenbank_Wechsel_Test, AnotherDatabaseStartsWithoutTheAlbumsOfTheFirst) {
    const QString a = Datenbank_in(QStringLiteral("a"));
    const QString b = Datenbank_in(QStringLiteral("b"));
    öffne_Datenbank_Dialog(fenster, a);
    Albendaten::neue_Datenbank();
    Albendaten::neues_Album();
    // Marked as changed, so that the save before the switch writes the albums, and so that a flag
    // left standing afterwards would be noticed.
    Albendaten::Alben_geändert = true;
    Ignorieren::Ignorieren_geladen = true;
    Ignorieren::Ignorieren_Anzahl = 1;
    Ignorieren::Ignorieren_geändert = true;
    öffne_Datenbank_Dialog(fenster, b);
    EXPECT_EQ(Albendaten::Anzahl_Alben[0], 0);
    // For a database that is opened, the albums count as not yet read; a newly created one starts
    // with them counted as read.
    EXPECT_FALSE(Albendaten::Alben_geladen);
    EXPECT_FALSE(Albendaten::Alben_geändert);
    EXPECT_EQ(Ignorieren::Ignorieren_Anzahl, 0);
    EXPECT_FALSE(Ignorieren::Ignorieren_geändert);
    // The albums of a were written into a's folder when it was saved before the switch.
    EXPECT_TRUE(QFile::exists(a + QStringLiteral("MP3_Info.ALB")));
    // Saving b right after the switch would write an album file there if the albums of a or their
    // changed flag had been carried over.
    Datenbank::speichere_Datenbank(false);
    EXPECT_FALSE(QFile::exists(b + QStringLiteral("MP3_Info.ALB")));
}

TEST_F(Datenbank_Wechsel_Test, TheWindowsOfTheOpenDatabaseCloseBeforeAnotherOrANewOneTakesItsPlace) {
    const QString a = Datenbank_in(QStringLiteral("a"));
    // A local of the test, so it is destroyed before the fixture's window and takes its pointers
    // out while that window still exists.
    aufgezeichnet::Alle_Fenster fenster_darueber(fenster);
    // The logs are compared whole, so the order counts as well. The playlist window is recorded
    // too, and having no line here means that it is left alone.
    const QStringList geschlossen = {QStringLiteral("Alben_schliessen(0)"),
                                     QStringLiteral("Vergleichsergebnis_schliessen"),
                                     QStringLiteral("Live_abgleich_schliessen")};
    öffne_Datenbank_Dialog(fenster, a);
    EXPECT_EQ(fenster_darueber.log, geschlossen);

    // A cancelled choice or a folder that cannot be made closes nothing.
    fenster_darueber.log.clear();
    öffne_Datenbank_Dialog(fenster, QString());
    QDir().mkpath(ordner.pfad() + QStringLiteral("da"));
    // The scripted chooser answers with a folder without the closing '/', so joining it with the
    // name is left to the code under test.
    ordnerwahl.answer(ordner.pfad().chopped(1));
    eingaben.answer(QStringLiteral("da"));
    EXPECT_FALSE(Datenbank_erstellen(fenster, false, true));
    EXPECT_TRUE(fenster_darueber.log.isEmpty());

    ordnerwahl.answer(ordner.pfad().chopped(1));
    eingaben.answer(QStringLiteral("neu"));
    EXPECT_TRUE(Datenbank_erstellen(fenster, false, true));
    EXPECT_EQ(fenster_darueber.log, geschlossen);
}

TEST_F(Datenbank_Wechsel_Test, AFailedSwitchKeepsTheOldDatabaseOpenAndLocked) {
    const QString a = Datenbank_in(QStringLiteral("a"));
    öffne_Datenbank_Dialog(fenster, a);
    // Makes sure that the lock was there before the failed switch; otherwise the check at the end
    // would say nothing about its return.
    ASSERT_TRUE(QFile::exists(a + QStringLiteral("MP3_Info.DBG")));
    const QString kaputt = ordner.pfad() + QStringLiteral("kaputt/");
    QDir().mkpath(kaputt);
    // The folder and the file exist, but the content is foreign, so the switch fails on what the
    // file holds and not on a missing path.
    testhilfen::schreibe_Bytes(kaputt + QStringLiteral("MP3_Info.MDB"), "Anderes Programm\r\n");
    öffne_Datenbank_Dialog(fenster, kaputt);
    EXPECT_EQ(Datenbank::DB_Verzeichnis, a);
    // If this stayed false, a later request to save would be refused, although a is still open.
    EXPECT_TRUE(Datenbank::Datenbank_speichern);
    EXPECT_TRUE(QFile::exists(a + QStringLiteral("MP3_Info.DBG"))) << "the lock of the open database is back";
    EXPECT_EQ(Liste(), QStringList{a});
}

TEST_F(Datenbank_Wechsel_Test, CreatingADatabase) {
    const QString a = Datenbank_in(QStringLiteral("a"), QStringLiteral("Eigene"));
    öffne_Datenbank_Dialog(fenster, a);
    // Gives the old database an album, so that the count of 0 after the creation shows a real
    // clearing.
    Albendaten::neues_Album();
    const QString Sperre = a + QStringLiteral("MP3_Info.DBG");

    // In a folder that exists already: the error, and the current database stays, saved, open and
    // locked.
    QDir().mkpath(ordner.pfad() + QStringLiteral("da"));
    ordnerwahl.answer(ordner.pfad().chopped(1));
    eingaben.answer(QStringLiteral("da"));
    boxen.shown.clear();
    EXPECT_FALSE(Datenbank_erstellen(fenster, true, true));
    // Two boxes are expected, the request for the parent folder and then the error; the checks
    // below index both.
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Geben sie bitte das Ober-Verzeichnis an, in dem die neue Datenbank "
                                                  "erstellt werden soll."));
    EXPECT_EQ(boxen.shown[1].text, QStringLiteral("Es ist ein Fehler beim anlegen der Datenbank aufgetreten!\r\r"
                                                  "Eventuell existiert das Verzeichnis\r") +
                                       ordner.pfad() + QStringLiteral("da\rbereits."));
    EXPECT_EQ(boxen.shown[1].caption, QStringLiteral("Soravel"));
    EXPECT_EQ(Datenbank::DB_Verzeichnis, a);
    EXPECT_TRUE(QFile::exists(Sperre));

    // An empty answer cancels silently, for the folder as for the name.
    ordnerwahl.answer(std::nullopt);
    boxen.shown.clear();
    EXPECT_FALSE(Datenbank_erstellen(fenster, true, true));
    // Only the request for the folder appeared; cancelling adds no error box.
    EXPECT_EQ(boxen.shown.size(), 1);
    EXPECT_TRUE(QFile::exists(Sperre));
    ordnerwahl.answer(ordner.pfad().chopped(1));
    eingaben.answer(QString());
    EXPECT_FALSE(Datenbank_erstellen(fenster, true, true));
    EXPECT_EQ(Datenbank::DB_Verzeichnis, a);
    EXPECT_TRUE(QFile::exists(Sperre));

    // Taking the categories over keeps them; nothing is written before the next save.
    ordnerwahl.answer(ordner.pfad().chopped(1));
    eingaben.answer(QStringLiteral("neu"));
    // The answers are used in this order: OK for the folder request, then Yes for taking over the
    // categories.
    boxen.answer(forms::vbOK);
    boxen.answer(forms::vbYes);
    EXPECT_TRUE(Datenbank_erstellen(fenster, true, false));
    const QString neu = ordner.pfad() + QStringLiteral("neu/");
    EXPECT_EQ(Datenbank::DB_Verzeichnis, neu);
    // "Eigene" was set in a, while a fresh set of categories would have "Alle" here.
    EXPECT_EQ(Datenbank::Kategorie_Name[1], QStringLiteral("Eigene"));
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 0);
    // The folder itself is made at once, but not even a lock file is in it yet.
    EXPECT_TRUE(QDir(neu).isEmpty());
    EXPECT_FALSE(QFile::exists(Sperre)) << "the old database was left";
    EXPECT_EQ(Liste().first(), neu);
    // It starts with empty albums and ignore list, both counted as read.
    EXPECT_EQ(Albendaten::Anzahl_Alben[0], 0);
    EXPECT_TRUE(Albendaten::Alben_geladen);
    EXPECT_TRUE(Ignorieren::Ignorieren_geladen);
    EXPECT_TRUE(Datenbank::Datenbank_speichern);

    // Without taking over: the six default categories.
    ordnerwahl.answer(ordner.pfad().chopped(1));
    eingaben.answer(QStringLiteral("neu2"));
    EXPECT_TRUE(Datenbank_erstellen(fenster, false, false));
    EXPECT_EQ(Datenbank::Anzahl_Kategorien, 6);
    // "Eigene" was still in memory from the creation before, so "Alle" shows that the names were
    // really reset.
    EXPECT_EQ(Datenbank::Kategorie_Name[1], QStringLiteral("Alle"));
}

TEST_F(Datenbank_Wechsel_Test, SavingOnRequest) {
    // Stands for the state without an open database; SetUp had switched saving on.
    Datenbank::Datenbank_speichern = false;
    Menü_schreibe_Datenbank_Click(fenster);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text,
              QStringLiteral(" Die Datenbank kann nicht gespeichert werden. Eventuell ist keine geöffnet?"));

    const QString a = Datenbank_in(QStringLiteral("a"));
    Datenbank::Datenbank_speichern = true;
    öffne_Datenbank_Dialog(fenster, a);
    // Drops the boxes shown so far, so that the count below covers the save alone.
    boxen.shown.clear();
    Menü_schreibe_Datenbank_Click(fenster);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Datenbank speichern"));
    EXPECT_TRUE(QFile::exists(a + QStringLiteral("MP3_Info.DBG"))) << "the lock file is written again";
}

TEST_F(Datenbank_Wechsel_Test, ACancelledSwitchKeepsTheLockOfTheDatabaseThatStaysOpen) {
    const QString a = Datenbank_in(QStringLiteral("a"));
    öffne_Datenbank_Dialog(fenster, a);
    ASSERT_TRUE(QFile::exists(a + QStringLiteral("MP3_Info.DBG")));
    boxen.shown.clear();
    // The chooser was cancelled: the database is saved, and stays open with its lock.
    öffne_Datenbank_Dialog(fenster, QString());
    EXPECT_TRUE(QFile::exists(a + QStringLiteral("MP3_Info.DBG")));
    // Cancelling is no error, so no box may appear.
    EXPECT_TRUE(boxen.shown.isEmpty());
    EXPECT_EQ(Datenbank::DB_Verzeichnis, a);
}
