/*
 * Drives the album manager window together with the main window and checks what the user sees,
 * what the album table holds and what reaches the album file. Most tests write an album file, open
 * the manager through the main window's menu action, act on its widgets and read back texts,
 * tables and message boxes. The windows share the global album and song tables, and the flag
 * Alben_Verwaltung_geladen tells whether the manager is open. To prove that something was saved, a
 * test resets the albums in memory and reads the file again.
 */
#include "app/albums/fenster/alben_verwaltung.h"

#include "app/albums/fenster/album_importieren.h"
#include "app/albums/fenster/album_waehlen.h"
#include "app/core/alben.h"
#include "app/core/fensterflags.h"
#include "app/core/lied_ziehen.h"
#include "app/mainwindow/fenster/datenbank_wechsel.h"
#include "app/mainwindow/fenster/kontextmenues.h"
#include "tests/app/mainwindow/fenster/fenster_aufzeichnung.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/ablegen.h"
#include "tests/support/fensterantwort.h"
#include "tests/support/modaler_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

// Owns the manager under test and a playlist window that records its calls. Members are built in
// the order of declaration, so log has to stand before playlist, which is built on it.
class Alben_Verwaltung_Test : public spielen::Spielfenster_Test {
protected:
    void SetUp() override {
        Spielfenster_Test::SetUp();
        // The flag and the setting are global and outlive a test, so each test puts them into a
        // known state.
        Fensterflags::Alben_Verwaltung_geladen = false;
        Einstellungen::Einstellung_Playlist_Status = false;
        // The recording playlist takes the place of the real one, so that tests can read from log
        // what was sent to it.
        f.Playlist_Fenster = &playlist;
    }
    void TearDown() override {
        // The manager is closed first, while the main window and the recording playlist are still
        // in place; the pointer to the playlist is cleared after that, before the base class takes
        // down the rest.
        v.schliessen(true);
        f.Playlist_Fenster = nullptr;
        Fensterflags::Alben_Verwaltung_geladen = false;
        Spielfenster_Test::TearDown();
    }

    // The album file of the open database with the albums as given: artist, title and the
    // titles' times in seconds, each linked to no song.
    struct Album {
        const char* Interpret;
        const char* Titel;
        QList<int> Sekunden;
    };
    // The albums stay in memory after the file is written, so a test can still change them before
    // oeffne() and see the change in the manager. Titles get no name here and appear as "Lied Nr.
    // 1" and so on.
    void Albumdatei(const QList<Album>& alben) {
        Albendaten::neue_Datenbank();
        for (const Album& a : alben) {
            const std::int32_t nr = Albendaten::neues_Album();
            Albendaten::Alben(0, nr).Interpret = QString::fromUtf8(a.Interpret);
            Albendaten::Alben(0, nr).Titel = QString::fromUtf8(a.Titel);
            for (const int s : a.Sekunden) {
                const std::int32_t t = Albendaten::neuer_Album_Titel(nr);
                Albendaten::Alben_Titel(0, nr, t).Dauer = rt::DateTime::TimeSerial(0, 0, s);
            }
        }
        ASSERT_TRUE(Albendaten::schreibe_Alben_Datei());
    }
    // Opens the manager on the album file there is.
    void oeffne() {
        // Uses the menu action instead of showing the window directly, so that loading, the
        // question about a missing file and the flag are part of each test. Any answer to that
        // question must be queued beforehand.
        f.zeige_Alben_Verwaltung->trigger();
        ASSERT_TRUE(Fensterflags::Alben_Verwaltung_geladen);
        ASSERT_TRUE(v.isVisible());
    }
    static void tippe(QLineEdit* feld, const QString& text) {
        // Everything is selected first, so that the typing replaces the old text. An empty text
        // would send no key at all, therefore Delete clears the field in that case.
        feld->selectAll();
        if (text.isEmpty())
            QTest::keyClick(feld, Qt::Key_Delete);
        else
            QTest::keyClicks(feld, text);
    }
    // The popup menus belong to a window of their own, so their actions are looked up there by
    // object name.
    QAction* Popup(const char* name) const {
        return f.Kontextmenü_Fenster->findChild<QAction*>(QString::fromUtf8(name));
    }
    // Joins the number, artist, title and time of a grid row, counted from 1, into one text, so a
    // row without a title reads "|||".
    QString Zeile(int z) const {
        const auto i = static_cast<std::size_t>(z);
        return QStringList{v.Lied_Nr[i]->text(), v.Lied_Artist[i]->text(), v.Lied_Titel[i]->text(),
                           v.Lied_Zeit[i]->text()}
            .join(QLatin1Char('|'));
    }
    QString Albumdatei_Pfad() const { return ordner.datei(QStringLiteral("MP3_Info.ALB")); }

    QStringList log;
    aufgezeichnet::Playlist playlist{log};
    Alben_Verwaltung v{f};
};

} // namespace

TEST_F(Alben_Verwaltung_Test, WithoutAnAlbumFileTheManagerOffersToStartOneAndWritesItOnClose) {
    // Answers are queued before the action that asks, because the question comes up while
    // trigger() is still running.
    boxen.answer(vbNo);
    f.zeige_Alben_Verwaltung->trigger();
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Für diese Datenbank existiert noch keine Alben-Verwaltung.\r\r"
                                                  "Soll jetzt eine angelegt werden?"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Alben-Verwaltung"));
    EXPECT_FALSE(v.isVisible());
    EXPECT_FALSE(Fensterflags::Alben_Verwaltung_geladen);

    // Yes starts with no albums: an empty list and grid.
    boxen.answer(vbYes);
    oeffne();
    EXPECT_EQ(Albendaten::Anzahl_Alben[0], 0);
    EXPECT_TRUE(Albendaten::Alben_geändert);
    EXPECT_EQ(v.Liste->count(), 0);
    EXPECT_EQ(v.Liste_Anzahl->text(), QStringLiteral("0"));
    // With no album selected the field reads "00:00", while an album without titles gives "0:00",
    // as the deletion test expects.
    EXPECT_EQ(v.Album_Zeit->text(), QStringLiteral("00:00"));
    EXPECT_EQ(Zeile(1), QStringLiteral("|||"));
    // The scroll bar numbers titles from 1 and keeps the range 1 to 1 when there are none, so its
    // value alone does not prove that a title exists.
    EXPECT_EQ(v.Lieder_Scroll->maximum(), 1);
    EXPECT_EQ(v.Lieder_Scroll->value(), 1);
    // Commands that need an album do nothing.
    for (QAction* a : {v.Neuer_Titel, v.Titel_löschen, v.Album_löschen, v.alle_auf_0, v.Scanne_Datenbank,
                       v.Zeit_übernehmen, v.Album_starten, v.Album_zur_Playlist})
        a->trigger();
    // Without an album there is nowhere to store the text, so the field is emptied again.
    tippe(v.Interpret, QStringLiteral("X"));
    EXPECT_EQ(v.Interpret->text(), QString());
    // The two boxes are the question answered with No and the one answered with Yes; none of the
    // commands added another.
    EXPECT_EQ(boxen.shown.size(), 2);
    EXPECT_TRUE(log.isEmpty());

    // Loaded, it only comes to the front; centred, it takes the middle of the screen.
    v.move(0, 0);
    f.zeige_Alben_Verwaltung->trigger();
    f.Alben_Verwaltung_zentrieren->trigger();
    EXPECT_EQ(boxen.shown.size(), 2);
    EXPECT_NE(v.pos(), QPoint(0, 0));

    // Closing writes the album file and keeps the place.
    v.Neues_Album->trigger();
    v.move(30, 45);
    testhilfen::schliesse_durch_Rahmen(&v);
    EXPECT_FALSE(v.isVisible());
    EXPECT_FALSE(Fensterflags::Alben_Verwaltung_geladen);
    // The position is kept in units of 15 to the pixel, so 30 pixels are stored as 450.
    EXPECT_EQ(Einstellungen::Einstellung_Alben_Verwaltung_PositionX, 30 * 15);
    // Forgets the albums in memory, so that the count below can only come from the file.
    Albendaten::reset();
    ASSERT_TRUE(Albendaten::lese_Alben_Datei(QString()));
    EXPECT_EQ(Albendaten::Anzahl_Alben[0], 1);
    EXPECT_EQ(Albendaten::Alben(0, 1).Titel, QStringLiteral("Album Nr. 1"));
}

TEST_F(Alben_Verwaltung_Test, AnAlbumMadeFromTheMainListIsSavedReloadedAndPlayed) {
    boxen.answer(vbYes);
    oeffne();
    v.Neues_Album->trigger();
    ASSERT_EQ(v.Liste->count(), 1);
    // The artist is still empty, which leaves the separator at the start of the row.
    EXPECT_EQ(v.Liste->item(0)->text(), QStringLiteral(" - Album Nr. 1"));
    tippe(v.Interpret, QStringLiteral("Abba"));
    tippe(v.Album_Titel, QStringLiteral("Gold"));
    // The year takes the leading number, so the "x" is dropped and 1992 is stored; the check after
    // the reload relies on it.
    tippe(v.Jahr, QStringLiteral("1992x"));
    EXPECT_EQ(v.Liste->item(0)->text(), QStringLiteral("Abba - Gold"));

    // The main window's list goes into the album, in its order.
    QList<int> reihenfolge;
    // The order is read from the list itself, so the test does not depend on how the main window
    // sorts its songs.
    for (int i = 0; i < f.Liste->count(); ++i) reihenfolge << Liederliste::Lied_Nr(f, i);
    ASSERT_EQ(reihenfolge.size(), 5);
    f.findChild<QAction*>(QStringLiteral("Lieder_add_to_Album"))->trigger();
    EXPECT_EQ(v.Anzahl_Titel->text(), QStringLiteral("5"));
    EXPECT_EQ(
        Zeile(1),
        QStringLiteral("1 |Artist %1|Titel %2|03:00").arg(reihenfolge[0], 2, 10, QLatin1Char('0')).arg(reihenfolge[0]));
    // Five songs of 3:00 each.
    EXPECT_EQ(v.Album_Zeit->text(), QStringLiteral("15:00"));
    v.beenden->trigger();
    EXPECT_FALSE(v.isVisible());

    // After a restart the album comes from its file, and "Album spielen" plays its titles in order.
    Albendaten::reset();
    // The pick window blocks trigger() until it is closed, so the code that answers it has to be
    // in place first.
    fensterantwort::Fensterantwort wahl("Album_wählen", [](QWidget* w) {
        auto* liste = w->findChild<QListWidget*>(QStringLiteral("Liste"));
        ASSERT_EQ(liste->count(), 1);
        EXPECT_EQ(liste->item(0)->text(), QStringLiteral("Abba - Gold"));
        liste->setCurrentRow(0);
        w->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    });
    f.Menü_starte_Album->trigger();
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(Albendaten::Alben(0, 1).Jahr, 1992);
    // No single song was started: the one start recorded below is that of the playlist file.
    EXPECT_EQ(gestartet(), QList<int>());
    ASSERT_EQ(fake.starts.size(), 1);
    QString soll;
    // The playlist file holds one path per line, each ended by CR and LF, in the order in which
    // the songs went into the album.
    for (const int nr : reihenfolge) soll += Pfad(nr) + QStringLiteral("\r\n");
    EXPECT_EQ(testhilfen::lies_Bytes(Lied_Dienste::Playlist_Datei()), soll.toUtf8());
}

namespace {

// One album of 20 titles: 4:50, 3:20 and 1:02:03, the others without a time.
class Alben_Raster_Test : public Alben_Verwaltung_Test {
protected:
    void SetUp() override {
        Alben_Verwaltung_Test::SetUp();
        // 3723 seconds are 1:02:03, a time with an hour in it, which shows how the grid and the
        // total treat hours.
        QList<int> zeiten{290, 200, 3723};
        for (int t = 4; t <= 20; ++t) zeiten << 0;
        Albumdatei({{"A", "Best", zeiten}});
        oeffne();
    }
};

} // namespace

TEST_F(Alben_Raster_Test, TheGridShowsTheTimesAndScrollsToTheSelectedTitle) {
    // 4:50 + 3:20, and 1:02:03 counts as 2:03.
    EXPECT_EQ(v.Album_Zeit->text(), QStringLiteral("10:13"));
    EXPECT_EQ(Zeile(3), QStringLiteral("3 |A|Lied Nr. 3|02:03"));

    // The scroll value is the selected title, not the first visible one. Title 14 does not fit
    // while the grid starts at 1, so the grid moves by one: row 13 shows title 2 + 13 - 1 = 14.
    v.Lieder_Scroll->setValue(14);
    EXPECT_EQ(v.Raster().Erster(), 2);
    EXPECT_EQ(v.Lied_Nr[1]->text(), QStringLiteral("2 "));
    EXPECT_EQ(v.Lied_Nr[13]->text(), QStringLiteral("14 "));
    // The selected row is marked by its colours; the row above is checked too, so that a mark on
    // every row would not pass.
    EXPECT_EQ(v.Lied_Titel[13]->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(v.Lied_Titel[13]->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_NE(v.Lied_Titel[12]->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(v.Titel->text(), QStringLiteral("Lied Nr. 14"));
    v.Lieder_Scroll->setValue(1);
    EXPECT_EQ(v.Raster().Erster(), 1);
}

// A click on a row selects its title; what is typed goes into it and into its row.
TEST_F(Alben_Raster_Test, WhatIsTypedGoesIntoTheClickedTitle) {
    // The grid starts at title 1 here, so row 3 is title 3.
    QTest::mouseClick(v.Lied_Artist[3], Qt::LeftButton);
    EXPECT_EQ(v.Lieder_Scroll->value(), 3);
    tippe(v.Zeit, QStringLiteral("4:75"));
    EXPECT_EQ(Albendaten::Alben_Titel(0, 1, 3).Dauer, rt::DateTime::TimeSerial(0, 5, 15));
    EXPECT_EQ(v.Lied_Zeit[3]->text(), QStringLiteral("05:15"));
    // 75 seconds carry into 5:15, and the total becomes 4:50 + 3:20 + 5:15 = 12 minutes and 85
    // seconds, which is 13:25.
    EXPECT_EQ(v.Album_Zeit->text(), QStringLiteral("13:25"));
    tippe(v.Titel, QStringLiteral("Neu"));
    EXPECT_EQ(v.Lied_Titel[3]->text(), QStringLiteral("Neu"));
    EXPECT_EQ(Albendaten::Alben_Titel(0, 1, 3).Titel, QStringLiteral("Neu"));
    tippe(v.Datenbank_Nr, QStringLiteral("abc"));
    EXPECT_EQ(Albendaten::Alben_Titel(0, 1, 3).Lied_Nr, 0);
    tippe(v.Jahr, QString());
    EXPECT_EQ(Albendaten::Alben(0, 1).Jahr, 0);
}

// Up by the position control, down by the popup menu; the selection goes with the title.
TEST_F(Alben_Raster_Test, ThePositionControlAndThePopupMoveTheSelectedTitle) {
    QTest::mouseClick(v.Lied_Artist[3], Qt::LeftButton);
    // A value below the middle moves the title up. The control then returns to 2, so that the next
    // step can go either way.
    v.Lied_Position->setValue(1);
    EXPECT_EQ(Albendaten::Alben_Titel(0, 1, 2).Titel, QStringLiteral("Lied Nr. 3"));
    EXPECT_EQ(Albendaten::Alben_Titel(0, 1, 3).Titel, QStringLiteral("Lied Nr. 2"));
    EXPECT_EQ(v.Lieder_Scroll->value(), 2);
    EXPECT_EQ(v.Lied_Position->value(), 2) << "the control rests in its middle";
    Popup("AV_unten")->trigger();
    EXPECT_EQ(Albendaten::Alben_Titel(0, 1, 3).Titel, QStringLiteral("Lied Nr. 3"));
    EXPECT_EQ(v.Lieder_Scroll->value(), 3);
}

// The right button selects the row and pops up the title menu of the popup-menu window.
TEST_F(Alben_Raster_Test, TheRightButtonSelectsTheRowAndShowsTheTitleMenu) {
    QString gezeigt;
    // The click does not return while the menu is open, so the handler is set up first; it notes
    // the menu's name and closes it.
    testhilfen::am_modalen_Dialog([&](QWidget* w) {
        gezeigt = w->objectName();
        w->close();
    });
    QTest::mouseClick(v.Lied_Titel[5], Qt::RightButton);
    EXPECT_EQ(v.Lieder_Scroll->value(), 5);
    EXPECT_EQ(gezeigt, QStringLiteral("OMP_Alben_Verwaltung"));
}

TEST_F(Alben_Verwaltung_Test, DeletingAsksWordForWord) {
    Albumdatei({{"Abba", "Gold", {180}}, {"Queen", "Hits", {}}});
    oeffne();
    v.Liste->setCurrentRow(0);
    ASSERT_EQ(v.gewähltes_Album(), 1);
    // Gives the title an artist other than the album's, so that the question below shows which of
    // the two it names.
    tippe(v.Artist, QStringLiteral("Agnetha"));

    boxen.answer(vbYes);
    v.Titel_löschen->trigger();
    EXPECT_EQ(boxen.shown.last().text,
              QStringLiteral("Wollen sie den Titel \"Lied Nr. 1\" von \"Agnetha\" wirklich löschen?"));
    EXPECT_EQ(boxen.shown.last().caption, QStringLiteral("Titel löschen"));
    EXPECT_EQ(v.Anzahl_Titel->text(), QStringLiteral("0"));
    // With its last title gone, the album shows the same empty grid and scroll range as a manager
    // without albums.
    EXPECT_EQ(v.Lieder_Scroll->maximum(), 1);
    EXPECT_EQ(v.Lieder_Scroll->value(), 1);
    EXPECT_EQ(v.Artist->text(), QString());
    EXPECT_EQ(Zeile(1), QStringLiteral("|||"));
    EXPECT_EQ(v.Album_Zeit->text(), QStringLiteral("0:00"));

    // No must leave the list as it is; the same command is then repeated with Yes.
    boxen.answer(vbNo);
    v.Album_löschen->trigger();
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("Wollen sie das Album \"Gold\" von \"Abba\" wirklisch löschen?"));
    EXPECT_EQ(boxen.shown.last().caption, QStringLiteral("Album löschen"));
    EXPECT_EQ(v.Liste->count(), 2);
    boxen.answer(vbYes);
    v.Album_löschen->trigger();
    ASSERT_EQ(v.Liste->count(), 1);
    // The following album moves down and is now number 1.
    EXPECT_EQ(v.Liste->item(0)->text(), QStringLiteral("Queen - Hits"));
    EXPECT_EQ(Albendaten::Anzahl_Alben[0], 1);
}

TEST_F(Alben_Verwaltung_Test, SearchScanAndSongsThatAreNotInTheDatabase) {
    Albumdatei({{"A", "Best", {0, 0}}, {"Zed", "Other", {}}});
    // Makes song 4 equal to song 2, so that the scan finds two matches for one title.
    Datenbank::Lieder[4].Artist = Datenbank::Lieder[2].Artist;
    Datenbank::Lieder[4].Titel = Datenbank::Lieder[2].Titel;
    Albendaten::Alben_Titel(0, 1, 1).Interpret = Datenbank::Lieder[2].Artist;
    Albendaten::Alben_Titel(0, 1, 1).Titel = Datenbank::Lieder[2].Titel;
    oeffne();
    // The search runs across artist and title: "ab" is found in "A" followed by "Best", but not in
    // "Zed" and "Other".
    QTest::keyClicks(v.Schnellsuche, QStringLiteral("ab"));
    ASSERT_EQ(v.Liste->count(), 1);
    v.Liste->setCurrentRow(0);
    EXPECT_EQ(v.Liste_Anzahl->text(), QStringLiteral("1"));

    // The scan links the title to the later of two equal songs and counts both.
    boxen.answer(vbOK);
    v.Scanne_Datenbank->trigger();
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("Es wurden 2 Lieder in der Datenbank gefunden."));
    EXPECT_EQ(boxen.shown.last().caption, QStringLiteral("Datenbank nach Titeln scannen"));
    EXPECT_EQ(v.Datenbank_Nr->text(), QStringLiteral("4"));
    EXPECT_TRUE(v.in_Datenbank->isChecked());
    boxen.answer(vbNo);
    v.Zeit_übernehmen->trigger();
    // Title 1 had a time of 0, so it takes the 3:00 of song 4 even though the question was
    // answered with No.
    EXPECT_EQ(v.Zeit->text(), QStringLiteral("03:00"));

    // Title 2 names a song number the table does not hold: it is neither played nor listed.
    v.Lieder_Scroll->setValue(2);
    tippe(v.Datenbank_Nr, QStringLiteral("4999"));
    // The click links the title, so what keeps it from being played is its number beyond the table
    // and not a missing link.
    v.in_Datenbank->click();
    ASSERT_TRUE(Albendaten::Alben_Titel(0, 1, 2).verknuepft);
    v.starte_aktuelles_Lied();
    EXPECT_TRUE(fake.starts.isEmpty());
    v.Album_zur_Playlist->trigger();
    // Title 1 alone reaches the playlist, as song 4.
    EXPECT_EQ(log, (QStringList{"zeige_Playlistfenster", "Playlist_add_Lied(4)"}));
    tippe(v.Datenbank_Nr, QStringLiteral("99999"));
    // A typed number is limited to 5000, the highest number a song can have.
    EXPECT_EQ(Albendaten::Alben_Titel(0, 1, 2).Lied_Nr, 5000);

    // The button takes the main window's selected song.
    f.Liste->setCurrentRow(2);
    v.aktuelles_Lied->click();
    EXPECT_EQ(Albendaten::Alben_Titel(0, 1, 2).Lied_Nr, Liederliste::Lied_Nr(f, 2));
    QTest::mouseDClick(v.Lied_Titel[2], Qt::LeftButton);
    EXPECT_EQ(gestartet(), QList<int>{Liederliste::Lied_Nr(f, 2)});
}

TEST_F(Alben_Verwaltung_Test, SongsOfTheMainWindowComeByTheMenuOrByDragging) {
    // 197 titles leave 3 places. The main list has more songs than that, so the command refuses
    // them all instead of adding the first three.
    Albumdatei({{"A", "Voll", QList<int>(197, 0)}});
    // Not loaded: the main window says so.
    f.findChild<QAction*>(QStringLiteral("Lieder_add_to_Album"))->trigger();
    EXPECT_EQ(boxen.shown.last().caption, QStringLiteral("zum Album hinzufügen"));
    oeffne();
    v.Liste->setCurrentRow(0);
    boxen.answer(vbOK);
    f.findChild<QAction*>(QStringLiteral("Lieder_add_to_Album"))->trigger();
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("Sie wollen zuviele Lieder hinzufügen. In das aktuelle Album "
                                                      "können nur noch maximal 3 Lieder hinzugefügt werden!"));
    EXPECT_EQ(Albendaten::Alben(0, 1).Titelzahl, 197);

    // A song dropped on the grid is appended and selected.
    f.Liste->setCurrentRow(0);
    // The dragged data carries song number 3, and that song is added whatever row is selected in
    // the main list. The drop on row 4 does not set the place: the title goes to the end as number
    // 198.
    EXPECT_TRUE(testhilfen::ablegen(v.Lied_Titel[4],
                                    std::unique_ptr<QMimeData>(Lied_Ziehen::Daten(Lied_Ziehen::Hauptliste(), 3))));
    EXPECT_EQ(Albendaten::Alben(0, 1).Titelzahl, 198);
    EXPECT_EQ(v.Lieder_Scroll->value(), 198);
    EXPECT_EQ(v.Titel->text(), Datenbank::Lieder[3].Titel);
    EXPECT_EQ(Albendaten::Lied_von(1, 198), 3);
}

TEST_F(Alben_Verwaltung_Test, TheManagerGoesBeforeAnotherDatabaseAndWithTheMainWindow) {
    Albumdatei({{"A", "Best", {}}});
    oeffne();
    v.Neues_Album->trigger();
    // Another database: the manager closes first and writes the albums into their own folder.
    testhilfen::Temp_Ordner leer;
    boxen.answer(vbOK);
    boxen.answer(vbOK);
    Datenbank_Wechsel::öffne_Datenbank_Dialog(f, leer.pfad());
    EXPECT_FALSE(v.isVisible());
    EXPECT_FALSE(Fensterflags::Alben_Verwaltung_geladen);
    // An album file in the new folder would mean that the manager had written only after the
    // switch.
    EXPECT_FALSE(QFile::exists(leer.datei(QStringLiteral("MP3_Info.ALB"))));
    Albendaten::reset();
    ASSERT_TRUE(Albendaten::lese_Alben_Datei(QString()));
    // One album came from the prepared file, the other was made in the manager and saved when it
    // closed.
    EXPECT_EQ(Albendaten::Anzahl_Alben[0], 2);

    oeffne();
    v.Neues_Album->trigger();
    // Closing the main window must take the manager along and save the third album as well.
    f.close();
    EXPECT_FALSE(v.isVisible());
    EXPECT_FALSE(Fensterflags::Alben_Verwaltung_geladen);
    Albendaten::reset();
    ASSERT_TRUE(Albendaten::lese_Alben_Datei(QString()));
    EXPECT_EQ(Albendaten::Anzahl_Alben[0], 3);
}

TEST_F(Alben_Verwaltung_Test, ASongThatMovesIntoAGapTakesItsTitlesAlong) {
    Albumdatei({{"A", "Best", {0}}});
    Albendaten::Alben_Titel(0, 1, 1).verknuepft = true;
    Albendaten::Alben_Titel(0, 1, 1).Lied_Nr = 5;
    oeffne();
    ASSERT_EQ(v.Datenbank_Nr->text(), QStringLiteral("5"));
    // Removing the file of song 2 makes the gap that the command is to fill. Song 5 moves to
    // number 2, so the linked title and the field shown in the open manager must change from 5 to
    // 2.
    QFile::remove(Pfad(2));
    boxen.answer(vbYes);
    boxen.answer(vbOK);
    f.Lücken_füllen->trigger();
    EXPECT_EQ(v.Datenbank_Nr->text(), QStringLiteral("2"));
}

TEST_F(Alben_Verwaltung_Test, ThePickAnswersNothingWhenCancelledOrEmpty) {
    // No album: no window, and 0 at once.
    Albendaten::neue_Datenbank();
    // The answer is 0 without a window, so no reply has to be prepared here.
    EXPECT_EQ(Album_wählen::wählen(&f), 0);
    EXPECT_TRUE(f.isEnabled());

    Albumdatei({{"b", "Zwei", {}}, {"A", "Eins", {}}});
    bool gesperrt = false;
    fensterantwort::Fensterantwort abbruch("Album_wählen", [&](QWidget* w) {
        // Noted while the pick window is open, because the main window is enabled again by the
        // time the call returns.
        gesperrt = !f.isEnabled();
        auto* liste = w->findChild<QListWidget*>(QStringLiteral("Liste"));
        // The pick list is sorted, so the album made second stands first.
        EXPECT_EQ(liste->item(0)->text(), QStringLiteral("A - Eins"));
        liste->setCurrentRow(0);
        // A row is selected, yet closing by the frame counts as cancelling and gives 0.
        testhilfen::schliesse_durch_Rahmen(w);
    });
    EXPECT_EQ(Album_wählen::wählen(&f), 0);
    EXPECT_TRUE(gesperrt);
    EXPECT_TRUE(f.isEnabled());
}

TEST_F(Alben_Verwaltung_Test, TheAlbumsOfANewDatabaseOpenWithoutTheQuestion) {
    // As after an intake made an album in a database that has no album file yet.
    Albendaten::neue_Datenbank();
    Albendaten::neues_Album();
    oeffne();
    EXPECT_TRUE(boxen.shown.isEmpty());
    EXPECT_EQ(v.Liste->count(), 1);
}
