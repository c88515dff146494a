/*
 * Checks copying albums from another database folder into the open one, driven through the real
 * windows and message boxes. The fixture writes two album files, one per folder, through the same
 * global album tables, and leaves the open database's albums loaded. A test then starts the import
 * from the manager, picks albums in the import window and confirms or leaves it. Results are read
 * back from the global tables, the manager's list and the recorded message boxes, so answers to
 * boxes have to be queued before the click that raises them.
 */
#include "app/albums/fenster/album_importieren.h"

#include "app/albums/fenster/alben_verwaltung.h"
#include "app/core/alben.h"
#include "app/core/fensterflags.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/fensterantwort.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

// The manager v is built on the base fixture's main window f, which already exists when the
// members are constructed. The folder andere holds the source database, the base's ordner the open
// one.
class Album_Importieren_Test : public spielen::Spielfenster_Test {
protected:
    void SetUp() override {
        Spielfenster_Test::SetUp();
        // This flag is global and outlives a test, so it is cleared both here and in TearDown.
        Fensterflags::Alben_Verwaltung_geladen = false;
        // The other database's albums: one the open database has already, one that differs
        // from it only in case, one without titles; the first with a title of another artist.
        Datenbank::DB_Verzeichnis = andere.pfad();
        // DB_Verzeichnis is switched first, so that the albums built next are written to the other
        // folder.
        Albendaten::neue_Datenbank();
        lege_an(QStringLiteral("Abba"), QStringLiteral("Gold"), {QStringLiteral("Abba"), QStringLiteral("Gast")});
        lege_an(QStringLiteral("Abba"), QStringLiteral("gold"), {QStringLiteral("Abba")});
        lege_an(QStringLiteral("Leer"), QStringLiteral("Nichts"), {});
        Albendaten::Alben_Titel(0, 1, 1).Titel = Datenbank::Lieder[2].Titel;
        Albendaten::Alben_Titel(0, 1, 1).Interpret = Datenbank::Lieder[2].Artist;
        Albendaten::Alben_Titel(0, 1, 1).verknuepft = true;
        // The link carries song number 77 while title and artist are those of song 2, so the texts
        // expected in the title list below are the stored ones, not those of a song 77.
        Albendaten::Alben_Titel(0, 1, 1).Lied_Nr = 77;
        EXPECT_TRUE(Albendaten::schreibe_Alben_Datei());
        // The open database's albums.
        Albendaten::reset();
        Datenbank::DB_Verzeichnis = ordner.pfad();
        Albendaten::neue_Datenbank();
        lege_an(QStringLiteral("Abba"), QStringLiteral("Gold"), {});
        EXPECT_TRUE(Albendaten::schreibe_Alben_Datei());
        f.zeige_Alben_Verwaltung->trigger();
        EXPECT_TRUE(v.isVisible());
    }
    void TearDown() override {
        v.schliessen(true);
        Fensterflags::Alben_Verwaltung_geladen = false;
        Spielfenster_Test::TearDown();
    }
    // Appends an album to whichever database is current. Each entry of artists makes one title and
    // sets only its artist, so an empty list gives an album without titles.
    static void lege_an(const QString& interpret, const QString& titel, const QStringList& artists) {
        const std::int32_t a = Albendaten::neues_Album();
        Albendaten::Alben(0, a).Interpret = interpret;
        Albendaten::Alben(0, a).Titel = titel;
        for (const QString& artist : artists)
            Albendaten::Alben_Titel(0, a, Albendaten::neuer_Album_Titel(a)).Interpret = artist;
    }
    // Starts the import from the manager's menu, choosing the folder in the database chooser.
    void starte(const QString& pfad) {
        // The chooser's reply and the box answer are both prepared before the menu entry is
        // triggered, because the windows open during that call.
        fensterantwort::Fensterantwort wahl("Datenbank_öffnen", [pfad](QWidget* w) {
            w->findChild<QLineEdit*>(QStringLiteral("Pfad"))->setText(pfad);
            w->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        });
        boxen.answer(vbOK);
        v.Album_importieren_Eintrag->trigger();
    }
    Album_importieren& imp() { return v.Import(); }

    testhilfen::Temp_Ordner andere;
    Alben_Verwaltung v{f};
};

} // namespace

TEST_F(Album_Importieren_Test, ChosenAlbumsAreCopiedOnceAndScanned) {
    starte(andere.pfad());
    ASSERT_TRUE(imp().isVisible());
    EXPECT_FALSE(v.isEnabled());
    // Reading the other file left the open database's albums and flags alone.
    EXPECT_EQ(Albendaten::Anzahl_Alben[0], 1);
    EXPECT_TRUE(Albendaten::Alben_geladen);
    ASSERT_EQ(imp().Liste->count(), 3);
    // Row 1 is album 2: list rows count from 0, album numbers from 1.
    EXPECT_EQ(imp().Liste->item(1)->text(), QStringLiteral("Abba - gold"));

    // An album is chosen once.
    imp().Liste->setCurrentRow(0);
    imp().hinzufügen->click();
    imp().hinzufügen->click();
    EXPECT_EQ(imp().Liste2->count(), 1);
    // Album 1 is already chosen, so adding all brings the count to 3, not 4.
    imp().alle_hinzufügen->click();
    EXPECT_EQ(imp().Liste2->count(), 3);
    // Album 3 is taken out and put back, which leaves the numbers 1, 2, 3 without a gap or a
    // duplicate.
    imp().Liste2->setCurrentRow(2);
    imp().nicht_hinzufügen->click();
    imp().Liste->setCurrentRow(2);
    imp().hinzufügen->click();
    EXPECT_EQ(imp().Gewaehlt().Nummern(), (std::vector<std::int32_t>{1, 2, 3}));

    // The titles of the first: the guest's title names its artist.
    imp().Liste->setCurrentRow(0);
    imp().Titel_anzeigen->click();
    QWidget* titel = testhilfen::Fenster_namens(QStringLiteral("Album_Titel_Liste"));
    ASSERT_NE(titel, nullptr);
    EXPECT_FALSE(imp().isEnabled());
    auto* zeilen = titel->findChild<QListWidget*>(QStringLiteral("Liste"));
    ASSERT_EQ(zeilen->count(), 2);
    EXPECT_EQ(zeilen->item(0)->text(),
              Datenbank::Lieder[2].Artist + QStringLiteral(" - ") + Datenbank::Lieder[2].Titel);
    // lege_an gave this title an artist but no name, so the list shows the numbered name "Lied Nr.
    // 2".
    EXPECT_EQ(zeilen->item(1)->text(), QStringLiteral("Gast - Lied Nr. 2"));
    EXPECT_EQ(titel->findChild<QLabel*>(QStringLiteral("Titel"))->text(), QStringLiteral("Gold"));
    testhilfen::schliesse_durch_Rahmen(titel);
    EXPECT_TRUE(imp().isEnabled());

    // "Abba - Gold" is there already; the other two are added, and scanned.
    boxen.answer(vbYes);
    boxen.answer(vbYes);
    imp().Ok->click();
    // The question counts the 3 chosen albums, the report after it only the 2 really added. They
    // are the last two boxes, hence size() - 2.
    EXPECT_EQ(boxen.shown[boxen.shown.size() - 2].text, QStringLiteral("Wollen sie 3 Alben importieren?"));
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("Es wurden 2 Alben hinzugefügt.\r\r"
                                                      "Soll bei diesen gleich die Datenbank nach Titeln gescannt "
                                                      "werden?"));
    EXPECT_FALSE(imp().isVisible());
    EXPECT_TRUE(v.isEnabled());
    // One album was there and two came in: 1 + 2 = 3. The comparison is case-sensitive, so "gold"
    // becomes album 2 beside "Gold", and the album without titles becomes album 3.
    EXPECT_EQ(Albendaten::Anzahl_Alben[0], 3);
    EXPECT_EQ(v.Liste->count(), 3);
    EXPECT_EQ(Albendaten::Alben(0, 2).Titel, QStringLiteral("gold"));
    EXPECT_EQ(Albendaten::Alben(0, 3).Titelzahl, 0);

    // Again: nothing new.
    starte(andere.pfad());
    imp().alle_hinzufügen->click();
    boxen.answer(vbYes);
    // All three albums exist by now, so the second box is a plain notice answered with OK instead
    // of the scan question.
    boxen.answer(vbOK);
    imp().Ok->click();
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("Es wurde kein Album hinzugefügt."));
    EXPECT_EQ(Albendaten::Anzahl_Alben[0], 3);
}

TEST_F(Album_Importieren_Test, TheImportIsRefusedFromTheOpenDatabaseAndEndsOnCancel) {
    // ordner is the folder of the open database itself, so the import window never appears and the
    // manager stays usable.
    starte(ordner.pfad());
    EXPECT_EQ(boxen.shown.last().text,
              QStringLiteral("Sie können nicht von der aktuellen Datenbank Alben importieren!"));
    EXPECT_FALSE(imp().isVisible());
    EXPECT_TRUE(v.isEnabled());

    // A fresh folder without an album file is refused with a message of its own.
    testhilfen::Temp_Ordner ohne;
    starte(ohne.pfad());
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("In der gewählten Datenbank existiert keine Alben-Verwaltung!"));

    // Cancel, as the frame, copies nothing and gives the manager back.
    starte(andere.pfad());
    // All three albums are chosen when the window is closed, so a count still at 1 shows that
    // choosing alone copies nothing.
    imp().alle_hinzufügen->click();
    testhilfen::schliesse_durch_Rahmen(&imp());
    EXPECT_TRUE(v.isEnabled());
    EXPECT_EQ(Albendaten::Anzahl_Alben[0], 1);
    starte(andere.pfad());
    imp().Abbruch->click();
    EXPECT_FALSE(imp().isVisible());
    EXPECT_TRUE(v.isEnabled());
    EXPECT_EQ(Albendaten::Anzahl_Alben[0], 1);
}
