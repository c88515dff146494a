#include "app/statistics/fenster/statistik.h"

#include "app/statistics/fenster/monatsgrafik.h"
#include "tests/app/mainwindow/fenster/fenster_aufzeichnung.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class StatistikTest : public spielen::Spielfenster_Test {
protected:
    void SetUp() override {
        Spielfenster_Test::SetUp();
        lege_Lieder_an(5, {2, 9, 0, 9, 1});
        f.Playlist_Fenster = &playlist;
    }
    void TearDown() override {
        statistik.close();
        f.Playlist_Fenster = nullptr;
        Spielfenster_Test::TearDown();
    }
    template <class T> T* finde(const QString& name) {
        T* w = statistik.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QStringList Zeilen(const char* name) {
        QStringList t;
        const auto* liste = finde<QListWidget>(QString::fromUtf8(name));
        for (int i = 0; i < liste->count(); ++i) t << liste->item(i)->text();
        return t;
    }
    void oeffnen() { f.Statistik_anzeigen->trigger(); }

    QStringList log;
    aufgezeichnet::Playlist playlist{log};
    Statistik statistik{f};
};

} // namespace

TEST_F(StatistikTest, OpeningDisablesTheMainWindowAndShowsTheMostPlayedFirstClosingGivesItBack) {
    oeffnen();
    EXPECT_TRUE(statistik.isVisible());
    EXPECT_EQ(statistik.windowTitle(), QStringLiteral("Statistik"));
    EXPECT_FALSE(f.isEnabled());
    EXPECT_TRUE(finde<QRadioButton>(QStringLiteral("Option(1)"))->isChecked());
    EXPECT_TRUE(finde<QRadioButton>(QStringLiteral("AOption(1)"))->isChecked());
    EXPECT_FALSE(finde<QLineEdit>(QStringLiteral("Anzahl_gespielt"))->isEnabled());
    EXPECT_EQ(Zeilen("Liste"),
              (QStringList{QStringLiteral("   9x Artist 02 - Titel 2"), QStringLiteral("   9x Artist 04 - Titel 4"),
                           QStringLiteral("   2x Artist 01 - Titel 1"), QStringLiteral("   1x Artist 05 - Titel 5"),
                           QStringLiteral("   0x Artist 03 - Titel 3")}));
    EXPECT_EQ(finde<QLabel>(QStringLiteral("Liste_Anzahl"))->text(), QStringLiteral("5"));
    EXPECT_EQ(finde<QLabel>(QStringLiteral("Liste_Durchschnitt"))->text(), QStringLiteral("4"));
    EXPECT_EQ(finde<QLabel>(QStringLiteral("Insgesamt_gehört"))->text(), QStringLiteral("21"));

    // Option 3 follows its text field.
    finde<QRadioButton>(QStringLiteral("Option(3)"))->click();
    EXPECT_TRUE(finde<QLineEdit>(QStringLiteral("Anzahl_gespielt"))->isEnabled());
    EXPECT_EQ(Zeilen("Liste"), QStringList{QStringLiteral("Artist 03 - Titel 3")});
    finde<QLineEdit>(QStringLiteral("Anzahl_gespielt"))->setText(QStringLiteral("9"));
    EXPECT_EQ(Zeilen("Liste"),
              (QStringList{QStringLiteral("Artist 02 - Titel 2"), QStringLiteral("Artist 04 - Titel 4")}));
    EXPECT_EQ(finde<QLabel>(QStringLiteral("Liste_Durchschnitt"))->text(), QStringLiteral("9"));

    finde<QPushButton>(QStringLiteral("Ok"))->click();
    EXPECT_FALSE(statistik.isVisible());
    EXPECT_TRUE(f.isEnabled());

    // The next opening starts over with option 1.
    oeffnen();
    EXPECT_TRUE(finde<QRadioButton>(QStringLiteral("Option(1)"))->isChecked());
    EXPECT_EQ(Zeilen("Liste").size(), 5);
    statistik.close();
    EXPECT_TRUE(f.isEnabled());
}

TEST_F(StatistikTest, StartAndPlaylistActOnTheSelectedLineOnly) {
    oeffnen();
    auto* liste = finde<QListWidget>(QStringLiteral("Liste"));
    finde<QPushButton>(QStringLiteral("Lied_starten"))->click();
    finde<QPushButton>(QStringLiteral("in_Playlist"))->click();
    EXPECT_TRUE(gestartet().isEmpty());
    EXPECT_TRUE(log.isEmpty());

    liste->setCurrentRow(1); // song 4
    finde<QPushButton>(QStringLiteral("Lied_starten"))->click();
    EXPECT_EQ(gestartet(), QList<int>{4});
    Einstellungen::Einstellung_Playlist_Status = false;
    finde<QPushButton>(QStringLiteral("in_Playlist"))->click();
    EXPECT_EQ(log, (QStringList{QStringLiteral("zeige_Playlistfenster"), QStringLiteral("Playlist_add_Lied(4)")}));
    EXPECT_EQ(playlist.Nachfragen, QList<bool>{true});
    Einstellungen::Einstellung_Playlist_Status = true;
    finde<QPushButton>(QStringLiteral("in_Playlist"))->click();
    EXPECT_EQ(log.size(), 3);
    Einstellungen::Einstellung_Playlist_Status = false;
}

TEST_F(StatistikTest, TheAbortedViewWithoutAFileSaysSoAndReturnsToTheFirstTab) {
    oeffnen();
    auto* ansicht = finde<QTabWidget>(QStringLiteral("Ansicht"));
    ASSERT_EQ(ansicht->count(), 4);
    EXPECT_EQ(ansicht->tabText(3), QStringLiteral("Abbgebrochene"));
    ansicht->setCurrentIndex(3);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text,
              QStringLiteral("In dieser Datenbank existiert keine Statistik über abbgebrochen angehörte Lieder."));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Statistik abbgebrochen gehörte Lieder"));
    EXPECT_EQ(ansicht->currentIndex(), 0);

    // The next visit tries again.
    testhilfen::schreibe_Bytes(
        ordner.datei(QStringLiteral("MP3_Info.ABR")),
        testhilfen::als_Datei({QStringLiteral("   3: 10,   3: 15"), QStringLiteral("   5: 100")}));
    ansicht->setCurrentIndex(3);
    EXPECT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(Zeilen("AListe"), (QStringList{QStringLiteral("00:12: Artist 03 - Titel 3"),
                                             QStringLiteral("01:40: Artist 05 - Titel 5")}));
    finde<QLineEdit>(QStringLiteral("ASekunden"))->setText(QStringLiteral("13"));
    finde<QRadioButton>(QStringLiteral("AOption(3)"))->click();
    EXPECT_EQ(Zeilen("AListe"), QStringList{QStringLiteral("01:40: Artist 05 - Titel 5")});
    finde<QListWidget>(QStringLiteral("AListe"))->setCurrentRow(0);
    finde<QPushButton>(QStringLiteral("ALied_starten"))->click();
    EXPECT_EQ(gestartet(), QList<int>{5});
}

TEST_F(StatistikTest, TheAddedViewReportsMissingFilesAndDrawsTheCurrentYear) {
    QFile::remove(Pfad(2));
    QFile::remove(Pfad(3));
    // The files dated in the clock's year, the last one today.
    const QDateTime heute = rt::Now().toQDateTime();
    for (int nr : {1, 4, 5}) {
        QFile datei(Pfad(nr));
        ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
        ASSERT_TRUE(datei.setFileTime(heute.addDays(nr == 5 ? 0 : -1), QFileDevice::FileModificationTime));
    }
    oeffnen();
    finde<QTabWidget>(QStringLiteral("Ansicht"))->setCurrentIndex(1);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_TRUE(boxen.shown[0].text.startsWith(QStringLiteral("Achtung: Es fehlen 2 Lieder in der Datenbank!")));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Fehler beim einlesen der Daten"));
    auto* jahr = finde<QListWidget>(QStringLiteral("Einsortiert_Jahr"));
    ASSERT_NE(jahr->currentItem(), nullptr);
    EXPECT_EQ(jahr->currentItem()->text(), QString::number(rt::Now().Year()));
    EXPECT_EQ(finde<QLabel>(QStringLiteral("Einsortiert_Anzahl"))->text(), QStringLiteral("3"));
    const auto* grafik = finde<Monatsgrafik>(QStringLiteral("Einsortiert_Grafik"));
    ASSERT_FALSE(grafik->Strecken().empty());
    // The missing files count as earlier; the curve ends today at the top.
    EXPECT_EQ(grafik->Strecken().back().bis.y, 0);
    // The clock's today is no first of a month: yesterday lies in the same month.
    ASSERT_GT(rt::Now().Day(), 1);
    EXPECT_EQ(finde<QLabel>(QStringLiteral("Monat_Anzahl(%1)").arg(rt::Now().Month()))->text(), QStringLiteral("3"));
    EXPECT_EQ(finde<QLabel>(QStringLiteral("Einsortiert_Y(10)"))->text(),
              QStringLiteral("0")); // a tenth of 5 songs rounds to 0
}

TEST_F(StatistikTest, TheCategoryRowsAreMadeOnTheFirstVisit) {
    oeffnen();
    EXPECT_EQ(statistik.findChild<QLabel*>(QStringLiteral("Kategorie_Name(1)")), nullptr);
    finde<QTabWidget>(QStringLiteral("Ansicht"))->setCurrentIndex(2);
    EXPECT_EQ(finde<QLabel>(QStringLiteral("Kategorie_Name(2)"))->text(), QStringLiteral("Rock"));
    EXPECT_EQ(finde<QLabel>(QStringLiteral("Kategorie_Anzahl(1)"))->text(), QStringLiteral("5"));
    EXPECT_EQ(finde<QLabel>(QStringLiteral("Kategorie_Anzahl(2)"))->text(), QStringLiteral("5"));
    EXPECT_EQ(finde<QFrame>(QStringLiteral("Kategorie_Balken(1)"))->width(), 0);
    EXPECT_EQ(finde<QFrame>(QStringLiteral("Kategorie_Balken(2)"))->width(),
              finde<QFrame>(QStringLiteral("Kategorie_Balken(0)"))->width());
    EXPECT_FALSE(finde<QLabel>(QStringLiteral("Kategorie_Name(0)"))->isVisibleTo(&statistik));
    EXPECT_EQ(statistik.findChildren<QLabel*>(QStringLiteral("Kategorie_Name(4)")).size(), 1);
    statistik.close();
    oeffnen();
    finde<QTabWidget>(QStringLiteral("Ansicht"))->setCurrentIndex(2);
    EXPECT_EQ(statistik.findChildren<QLabel*>(QStringLiteral("Kategorie_Name(4)")).size(), 1);
}

TEST_F(StatistikTest, ThePlaysTheProgramNotesAreReadBackAsAbortedSongs) {
    // The songs as a database read from its folder.
    Datenbank::setze_Standard_Kategorien(true);
    lege_Lieder_an(5);
    spiele(3);
    Sekunden(25.8);
    spiele(5);
    Sekunden(40);
    Fernsteuerung_Panel::WinAmp_Stop_Click(f);
    spiele(1);
    Sekunden(181);
    f.Timer_Timer(); // song 1 played to its end: not an aborted one
    oeffnen();
    finde<QTabWidget>(QStringLiteral("Ansicht"))->setCurrentIndex(3);
    EXPECT_TRUE(boxen.shown.isEmpty());
    EXPECT_EQ(Zeilen("AListe"), (QStringList{QStringLiteral("00:25: Artist 03 - Titel 3"),
                                             QStringLiteral("00:40: Artist 05 - Titel 5")}));
}
