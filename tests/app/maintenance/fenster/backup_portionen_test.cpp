/*
 * Exercises the backup planning window and the path from its portion files to a finished backup
 * database. The window estimates the number of portions from the total size while the user types;
 * Ok then writes the files and can continue straight into a new database and the song intake.
 * Tests open the window through the menu, queue the prompt answers in the order they will be
 * asked, and check the files written, the boxes shown and which window holds the main window
 * disabled.
 */
#include "app/maintenance/fenster/backup_portionen.h"

#include "app/maintenance/portionsdatei.h"
#include "app/mainwindow/fenster/soravel.h"
#include "app/programm.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/doubles/scriptedfiledialogs.h"
#include "tests/support/doubles/scriptedfolderdialogs.h"
#include "tests/support/doubles/scriptedinputboxes.h"
#include "tests/support/modaler_dialog.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

class Backup_Portionen_Test : public spielen::Spielfenster_Test {
protected:
    // Sizes are kept in kB: 200000 / 1024 = 195.3 MB for a song. The number of songs comes from
    // the base fixture.
    void SetUp() override {
        Spielfenster_Test::SetUp();
        // Five songs of 195.3 MB: 977 MB, at least 196 MB a portion.
        for (int nr = 1; nr <= 5; ++nr) Datenbank::Lieder[static_cast<std::size_t>(nr)].Dateigröße = 200000;
    }
    // The window, opened through its menu entry.
    Backup_Portionen& oeffne() {
        // The action returns with the window still open, so the caller can go on operating it.
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns a reference.
        f.Menü_Backup_Portionen->trigger();
        auto* w = dynamic_cast<Backup_Portionen*>(testhilfen::Fenster_namens(QStringLiteral("Backup_Portionen")));
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Looks a control up by object name and type. Names are converted from UTF-8 because several
    // contain umlauts, and a failed lookup reports the name.
    template <class T> static T* Steuerelement(QWidget& w, const char* name) {
        T* s = w.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(s, nullptr) << name;
        return s;
    }
    static QString Text(QWidget& w, const char* name) { return Steuerelement<QLabel>(w, name)->text(); }

    Programmfenster programm{f};
    testhilfen::Temp_Ordner ziel;
    forms::ScriptedInputBoxes eingaben;
    forms::ScriptedFolderDialogs ordnerwahl;
};

// Covers the estimate, the writing of the files and all ways to close the window. With the default
// of 650 MB, 977 MB need two portions.
TEST_F(Backup_Portionen_Test, TheWindowCountsAsTheUserTypesAndOkWritesThePortionFiles) {
    Backup_Portionen& w = oeffne();
    ASSERT_TRUE(w.isVisible());
    EXPECT_FALSE(f.isEnabled());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Backup planen"));
    EXPECT_EQ(Steuerelement<QGroupBox>(w, "Frame1")->title(), QStringLiteral("Backup-Informationen:"));
    const QList<std::pair<const char*, const char*>> beschriftungen{
        {"Label1", "Anzahl der Lieder:"}, {"Label2", "Gesamtgröße:"}, {"Label3", "MB"},
        {"Label4", "Größe pro Portion:"}, {"Label5", "MB"},           {"Label6", "Anzahl Portionen:"}};
    for (const auto& [name, text] : beschriftungen) EXPECT_EQ(Text(w, name), QString::fromUtf8(text)) << name;
    EXPECT_EQ(Steuerelement<QPushButton>(w, "Backup_berücksichtigen")->text(),
              QStringLiteral("&andere Backup-Datenbank berücksichtigen"));
    EXPECT_EQ(Steuerelement<QPushButton>(w, "Ok")->toolTip(),
              QStringLiteral("Hiermit werden die Portionsdateien für dieses Backup erstellt."));
    EXPECT_EQ(Text(w, "Backup_Anzahl_Lieder"), QStringLiteral("5"));
    EXPECT_EQ(Text(w, "Backup_Gesamtgröße"), QStringLiteral("977"));
    QLineEdit* groesse = Steuerelement<QLineEdit>(w, "Backup_Portionsgröße");
    EXPECT_EQ(groesse->text(), QStringLiteral("650"));
    EXPECT_EQ(Text(w, "Backup_Anzahl_Portionen"), QStringLiteral("2"));

    // The selection makes the first keystroke replace "650". The text then reads 19, too small for
    // a single song of 195.3 MB, so the minimum appears instead of a count. One more digit makes
    // it 196, and 977 / 196 = 4.98 gives five portions.
    groesse->selectAll();
    QTest::keyClicks(groesse, QStringLiteral("19"));
    EXPECT_EQ(Text(w, "Backup_Anzahl_Portionen"), QStringLiteral("min. 196 MB"));
    QTest::keyClicks(groesse, QStringLiteral("6"));
    EXPECT_EQ(Text(w, "Backup_Anzahl_Portionen"), QStringLiteral("5"));

    // 196 MB hold one song each: five files.
    ordnerwahl.answer(ziel.pfad());
    eingaben.answer(QStringLiteral("Sicherung"));
    // Declines the offer to build a backup database at once, so the run ends with the reminder and
    // the main window is free again. The next test accepts the same offer.
    boxen.answer(forms::vbNo);
    Steuerelement<QPushButton>(w, "Ok")->click();

    EXPECT_EQ(QDir(ziel.pfad()).entryList(QDir::Files).size(), 5);
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_TRUE(boxen.shown[0].text.startsWith(QStringLiteral("Es wurden 5 Portionsdateien erstellt.")));
    EXPECT_EQ(boxen.shown[1].text, QStringLiteral("Vergesen sie nicht Ihre Backup-Warnungs-Grenze für das nächste "
                                                  "Backup hochzusetzen (Optionen/Backup-Warnung)!"));
    EXPECT_EQ(boxen.shown[1].caption, QStringLiteral("Backup-Warnung"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(f.isEnabled());

    // Opened again, Abbruch and the close box close it the same way.
    for (const bool Abbruch : {true, false}) {
        Backup_Portionen& v = oeffne();
        // The 196 typed earlier is not kept; each opening starts from the default again.
        EXPECT_EQ(Steuerelement<QLineEdit>(v, "Backup_Portionsgröße")->text(), QStringLiteral("650"));
        EXPECT_FALSE(f.isEnabled());
        // Both branches of the conditional must be void, because click() returns nothing while
        // close() returns a bool.
        Abbruch ? Steuerelement<QPushButton>(v, "Abbruch")->click() : static_cast<void>(v.close());
        EXPECT_FALSE(v.isVisible());
        EXPECT_TRUE(f.isEnabled());
    }
}

// The estimate works on the total: 1500 kB are 1.46 MB, shown as one portion. Writing places whole
// songs: three make 900 kB of the 1024, a fourth would make 1200, so a second file is needed.
TEST_F(Backup_Portionen_Test, APortionFileMadeHereBecomesABackupDatabaseThroughTheIntake) {
    // Songs 1..5 of 300 kB in category 2 ("Rock"), song 5 in category 1. Portions of 1 MB take
    // three songs: the estimate says one portion, the files are two.
    Datenbank::setze_Standard_Kategorien(false);
    lege_Lieder_an(5);
    for (int nr = 1; nr <= 5; ++nr) {
        Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
        lied.Dateigröße = 300;
        testhilfen::schreibe_MP3(Pfad(nr), testhilfen::stille_Rahmen(2), 4096,
                                 testhilfen::ID3v1_Tag({lied.Titel.toLatin1(), lied.Artist.toLatin1(), {}, {}, {}, 0}));
    }
    // Moves the last song to the front, since portions are filled by category first. Portion 1
    // then holds songs 5, 1 and 2, portion 2 the songs 3 and 4.
    Datenbank::Lieder[5].Kategorie = 1;
    Datenbank::Backup_Warnung_MB = 1;
    Datenbank::Datenbank_speichern = true;
    // Remembered now because the global path points to the new database after Ok, and the copied
    // bytes are compared with the old folder at the end.
    const QString alt = Datenbank::DB_Verzeichnis;
    testhilfen::Temp_Ordner oben;

    Backup_Portionen& w = oeffne();
    Steuerelement<QLineEdit>(w, "Backup_Portionsgröße")->setText(QStringLiteral("1"));
    EXPECT_EQ(Text(w, "Backup_Anzahl_Portionen"), QStringLiteral("1"));
    // The portion files, then at once the backup database of the first.
    ordnerwahl.answer(ziel.pfad());
    eingaben.answer(QStringLiteral("Sicherung"));
    boxen.answer(forms::vbYes);
    // The second folder and the second name belong to the database, not to the portion files.
    // Swapping the two pairs would send each to the wrong place.
    ordnerwahl.answer(oben.pfad());
    eingaben.answer(QStringLiteral("CD 1"));
    Steuerelement<QPushButton>(w, "Ok")->click();

    EXPECT_EQ(QDir(ziel.pfad()).entryList(QDir::Files),
              (QStringList{QStringLiteral("Sicherung - Portion 1.MBP"), QStringLiteral("Sicherung - Portion 2.MBP")}));
    const QString neu = oben.pfad() + QStringLiteral("CD 1/");
    ASSERT_EQ(Datenbank::DB_Verzeichnis, neu);
    // The planning window is gone, but unlike after a No the main window stays locked, because the
    // intake has taken over.
    EXPECT_FALSE(w.isVisible());
    neue_Lieder_Liste& aufnahme = programm.Neue_Lieder();
    ASSERT_TRUE(aufnahme.isVisible());
    EXPECT_FALSE(f.isEnabled()) << "the intake keeps the main window disabled";
    // Category 1 first (song 5), then the others by artist.
    ASSERT_EQ(aufnahme.gefundene_Lieder->count(), 3);
    EXPECT_EQ(aufnahme.gefundene_Lieder->item(0)->text(), QStringLiteral("Artist 05 - Titel 5"));
    EXPECT_EQ(aufnahme.gefundene_Lieder->item(2)->text(), QStringLiteral("Artist 02 - Titel 2"));
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("Vergesen sie nicht Ihre Backup-Warnungs-Grenze für das "
                                                      "nächste Backup hochzusetzen (Optionen/Backup-Warnung)!"));

    // Ok does not finish the intake yet; the category assignment opens first, and the songs are in
    // the database only after its own Ok.
    aufnahme.Ok->click();
    QWidget* zuordnung = testhilfen::Fenster_namens(QStringLiteral("DBadd_Kategorien"));
    ASSERT_NE(zuordnung, nullptr);
    Steuerelement<QPushButton>(*zuordnung, "Ok")->click();
    EXPECT_TRUE(f.isEnabled());
    ASSERT_EQ(Datenbank::Anzahl_Lieder, 3);
    EXPECT_EQ(Datenbank::Lieder[1].Titel, QStringLiteral("Titel 5"));
    EXPECT_EQ(Datenbank::Lieder[1].Kategorie, 1);
    EXPECT_EQ(Datenbank::Lieder[3].Titel, QStringLiteral("Titel 2"));
    EXPECT_EQ(Datenbank::Lieder[3].Kategorie, 2);
    EXPECT_EQ(Datenbank::Backup_Warnung_MB, 0);
    // Old song 2 was third in the portion, so its copy carries number 3.
    EXPECT_EQ(testhilfen::lies_Bytes(neu + QStringLiteral("00000003.MP3")),
              testhilfen::lies_Bytes(alt + QStringLiteral("00000002.MP3")));
}

// Song 6 does not exist among the five, so the portion file is refused as a whole although song 2
// would be valid. The refusal comes before the folder question, and the open database stays the
// same.
TEST_F(Backup_Portionen_Test, ABadPortionFileCreatesNothing) {
    // Local to this test, the only one here in which a portion file is picked through a file
    // dialog.
    forms::ScriptedFileDialogs dateien;
    const QString datei = ziel.datei(QStringLiteral("x.MBP"));
    testhilfen::schreibe_Bytes(datei, Portionsdatei::Inhalt({2, 6}));
    const QString alt = Datenbank::DB_Verzeichnis;
    dateien.answer(datei);
    f.Menü_Backup_anlegen->trigger();
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Bitte geben sie an, wo sich die Backup-Portionsdatei befindet."));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Backup-Datenbank erstellen"));
    EXPECT_EQ(dateien.asked[0].filter, QStringLiteral("Backup-Portionsdatei (*.MBP)|*.MBP| Alle Dateien (*.*) |*.*"));
    EXPECT_EQ(boxen.shown[1].text,
              QStringLiteral("Es ist ein Fehler beim lesen der Backup-Portionsdatei aufgetreten!\r\r\"") + datei + '"');
    EXPECT_TRUE(ordnerwahl.asked.isEmpty());
    EXPECT_EQ(Datenbank::DB_Verzeichnis, alt);
    EXPECT_FALSE(programm.Neue_Lieder().isVisible());

    // Cancelled: nothing at all.
    dateien.answer(std::nullopt);
    f.Menü_Backup_anlegen->trigger();
    // Only the prompt is added to the two earlier boxes; cancelling the file dialog produces no
    // error.
    EXPECT_EQ(boxen.shown.size(), 3);
}

} // namespace
