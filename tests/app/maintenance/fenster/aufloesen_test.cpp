/*
 * Operates the window auflösen through its own controls, opened by the main window's menu entry,
 * and checks the files produced, the song table in Datenbank and the main window's list. Scripted
 * message boxes and folder dialogs answer for the user, so each answer must be queued before the
 * click that asks for it. Copying leaves the database alone. Moving takes the moved songs out of
 * the table, while their files leave the database folder only when the database is saved.
 */
#include "app/maintenance/fenster/aufloesen.h"

#include "app/mainwindow/fenster/abgleichfenster.h"
#include "app/mainwindow/fenster/albenfenster.h"
#include "app/programm.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/doubles/scriptedfolderdialogs.h"
#include "tests/support/fremde_datenbank.h"
#include "tests/support/modaler_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Windows of the database that record their unloading.
struct Alben_Attrappe final : Albenfenster {
    void alle_aus_Datenbank_hinzufügen() override {}
    // Keeps the argument of each call, so the test can check both that there was exactly one call
    // and that it passed false.
    void schliessen(bool mit_Hauptfenster) override { geschlossen << mit_Hauptfenster; }
    QList<bool> geschlossen;
};
struct Vergleich_Attrappe final : Vergleichsfenster {
    void schliessen() override { ++geschlossen; }
    int geschlossen = 0;
};
struct Abgleich_Attrappe final : Live_Abgleichfenster {
    void schliessen() override { ++geschlossen; }
    int geschlossen = 0;
};

class Aufloesen_Test : public spielen::Spielfenster_Test {
protected:
    void TearDown() override {
        // The windows put in here are local objects of a test body and no longer exist at this
        // point. The pointers are cleared before the base class takes the main window down, so
        // that nothing reaches them through f.
        f.Alben_Fenster = nullptr;
        f.Vergleich_Fenster = nullptr;
        f.Abgleich_Fenster = nullptr;
        Spielfenster_Test::TearDown();
    }
    // The window, opened through the menu entry after its question.
    auflösen& oeffne() {
        // The question appears during trigger, so its answer is queued first. The menu entry
        // returns no window, which is why it is then looked up by name.
        boxen.answer(forms::vbYes);
        f.Datenbank_auflösen->trigger();
        auto* w = dynamic_cast<auflösen*>(testhilfen::Fenster_namens(QStringLiteral("auflösen")));
        EXPECT_NE(w, nullptr);
        return *w;
    }
    template <class T> static T* Steuerelement(QWidget& w, const QString& name) {
        T* s = w.findChild<T*>(name);
        EXPECT_NE(s, nullptr) << name.toStdString();
        return s;
    }
    static QComboBox* Liste(QWidget& w, const char* name, int k) {
        return Steuerelement<QComboBox>(w, Soravel::Feldname(name, k));
    }
    // The user picks item i of the list.
    static void waehle(QComboBox* liste, int i) {
        // Setting the index from code does not emit activated, which Qt sends only for a choice by
        // the user. The signal is therefore sent by hand, or the rules of the lists would not run.
        liste->setCurrentIndex(i);
        Q_EMIT liste->activated(i);
    }
    static QList<int> Wahl(QWidget& w, const char* name) {
        return {Liste(w, name, 1)->currentIndex(), Liste(w, name, 2)->currentIndex(),
                Liste(w, name, 3)->currentIndex()};
    }
    static QStringList Dateien(const QString& ordner) {
        // Paths are cut down to the part below ordner, which must end in '/' for the results to
        // start without one. QDirIterator promises no order, so the list is sorted before it is
        // compared.
        QStringList d;
        QDirIterator it(ordner, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) d << it.next().mid(ordner.size());
        d.sort();
        return d;
    }
    void Ok(QWidget& w, const QString& ordner) {
        // Both answers are queued before the click: a no for a message box and the target for the
        // folder dialog.
        boxen.answer(forms::vbNo);
        ordnerwahl.answer(ordner);
        Steuerelement<QPushButton>(w, QStringLiteral("Ok"))->click();
    }
    // The songs of the window's table as an open leaves them: read from the folder and to be saved
    // into it.
    static void wie_geoeffnet() {
        // The count is saved and put back around setze_Standard_Kategorien, so the fixture's songs
        // still count afterwards. Datenbank_speichern decides whether a move ends in a save: the
        // test that leaves this helper out finds the old database file unchanged.
        const std::int32_t n = Datenbank::Anzahl_Lieder;
        Datenbank::setze_Standard_Kategorien(false);
        Datenbank::Anzahl_Lieder = n;
        Datenbank::Datenbank_speichern = true;
    }

    Programmfenster programm{f};
    testhilfen::Temp_Ordner ziel;
    forms::ScriptedFolderDialogs ordnerwahl;
};

TEST_F(Aufloesen_Test, TheMenuEntryAsksClosesTheDatabasesWindowsAndShowsTheWindow) {
    Alben_Attrappe alben;
    Vergleich_Attrappe vergleich;
    Abgleich_Attrappe abgleich;
    f.Alben_Fenster = &alben;
    f.Vergleich_Fenster = &vergleich;
    f.Abgleich_Fenster = &abgleich;

    boxen.answer(forms::vbNo);
    f.Datenbank_auflösen->trigger();
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Wollen sie diese Datenbank mit 5 Liedern wirklich auflösen?"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Datenbank auflösen"));
    EXPECT_EQ(testhilfen::Fenster_namens(QStringLiteral("auflösen")), nullptr);
    // After a no the database's windows must still be open; they are closed only once the question
    // is answered with yes.
    EXPECT_TRUE(alben.geschlossen.isEmpty());

    auflösen& w = oeffne();
    ASSERT_TRUE(w.isVisible());
    // The main window is locked while this window is open. Cancel, close and a finished run each
    // have to enable it again.
    EXPECT_FALSE(f.isEnabled());
    EXPECT_EQ(alben.geschlossen, QList<bool>{false});
    EXPECT_EQ(vergleich.geschlossen, 1);
    EXPECT_EQ(abgleich.geschlossen, 1);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Datenbank auflösen"));
    EXPECT_EQ(Steuerelement<QGroupBox>(w, QStringLiteral("Frame1"))->title(), QStringLiteral("Anordnung der MP3's:"));
    EXPECT_EQ(Steuerelement<QGroupBox>(w, QStringLiteral("Frame2"))->title(), QStringLiteral("Aktion:"));
    EXPECT_EQ(Steuerelement<QGroupBox>(w, QStringLiteral("Frame3"))->title(), QStringLiteral("Dateiname:"));
    QStringList labels;
    for (QLabel* l : w.findChildren<QLabel*>()) labels << l->text();
    for (const char* text :
         {"1. Verzeichnisebene:", "2. Verzeichnisebene:", "3. Verzeichnisebene:", "1. Teil:", "2. Teil:", "3. Teil:"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    // The two groups of lists spell this entry differently, without and with a blank after the
    // first dashes, and both spellings are held here.
    EXPECT_EQ(Liste(w, "Ebene", 1)->itemText(3), QStringLiteral("---keine ---"));
    EXPECT_EQ(Liste(w, "DName", 1)->itemText(3), QStringLiteral("--- keine ---"));
    EXPECT_EQ(Liste(w, "Ebene", 2)->itemText(1), QStringLiteral("Artist"));
    // Item 3 stands for none. The defaults therefore give two folder levels and a file name of one
    // part, which leads to paths such as Rock/Artist 01/Titel 1.mp3.
    EXPECT_EQ(Wahl(w, "Ebene"), (QList<int>{0, 1, 3}));
    EXPECT_EQ(Wahl(w, "DName"), (QList<int>{2, 3, 3}));
    EXPECT_EQ(Steuerelement<QRadioButton>(w, Soravel::Feldname("Aktion", 1))->text(), QStringLiteral("kopieren"));
    EXPECT_EQ(Steuerelement<QRadioButton>(w, Soravel::Feldname("Aktion", 2))->text(), QStringLiteral("bewegen"));
    EXPECT_TRUE(Steuerelement<QRadioButton>(w, Soravel::Feldname("Aktion", 1))->isChecked());
    EXPECT_EQ(Steuerelement<QPushButton>(w, QStringLiteral("Ok"))->text(), QStringLiteral("Ok"));

    Steuerelement<QPushButton>(w, QStringLiteral("Abbruch"))->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 5);
}

TEST_F(Aufloesen_Test, WithoutSongsTheEntryDoesNothing) {
    // With no songs the entry ends before its question, so no answer is queued.
    lege_Lieder_an(0);
    f.Datenbank_auflösen->trigger();
    EXPECT_TRUE(boxen.shown.isEmpty());
    EXPECT_EQ(testhilfen::Fenster_namens(QStringLiteral("auflösen")), nullptr);
}

TEST_F(Aufloesen_Test, TheListsFollowTheirRulesAndMovingAsksFirst) {
    auflösen& w = oeffne();
    // Choosing none for the first level clears the levels below it too, so 0, 1, 3 becomes 3, 3,
    // 3.
    waehle(Liste(w, "Ebene", 1), 3);
    EXPECT_EQ(Wahl(w, "Ebene"), (QList<int>{3, 3, 3}));
    // A level cannot follow an empty one: the choice made in list 3 moves up to list 1, the first
    // free place.
    waehle(Liste(w, "Ebene", 3), 1);
    EXPECT_EQ(Wahl(w, "Ebene"), (QList<int>{1, 3, 3}));
    // A file name needs at least one part. With the other two lists on none, the first one goes
    // back to its earlier item 2.
    waehle(Liste(w, "DName", 1), 3);
    EXPECT_EQ(Wahl(w, "DName"), (QList<int>{2, 3, 3}));
    // Here the first list is taken, so the choice from list 3 moves up only as far as list 2.
    waehle(Liste(w, "DName", 3), 1);
    EXPECT_EQ(Wahl(w, "DName"), (QList<int>{2, 1, 3}));

    QRadioButton* bewegen = Steuerelement<QRadioButton>(w, Soravel::Feldname("Aktion", 2));
    // Moving is confirmed when the button is chosen, not at Ok. A no puts the selection back on
    // copying.
    boxen.answer(forms::vbNo);
    bewegen->click();
    EXPECT_EQ(
        boxen.shown.last().text,
        QStringLiteral("Wenn sie die Lieder bewegen, wird die Datenbank endgültig aufgelöst!\r\rSind sie sicher?"));
    EXPECT_TRUE(Steuerelement<QRadioButton>(w, Soravel::Feldname("Aktion", 1))->isChecked());
    boxen.answer(forms::vbYes);
    bewegen->click();
    EXPECT_TRUE(bewegen->isChecked());
    w.close();
    EXPECT_TRUE(f.isEnabled());
}

TEST_F(Aufloesen_Test, CopyingMakesTheTreeAndLeavesTheDatabase) {
    auflösen& w = oeffne();
    Ok(w, ziel.pfad());
    // The folders are category and artist, and the title gives the file name. The ending is
    // written small here, while the files in the database folder end in .MP3.
    EXPECT_EQ(Dateien(ziel.pfad()),
              (QStringList{QStringLiteral("Rock/Artist 01/Titel 1.mp3"), QStringLiteral("Rock/Artist 02/Titel 2.mp3"),
                           QStringLiteral("Rock/Artist 03/Titel 3.mp3"), QStringLiteral("Rock/Artist 04/Titel 4.mp3"),
                           QStringLiteral("Rock/Artist 05/Titel 5.mp3")}));
    // Comparing with the song's own file shows that the content is the same and that the original
    // is still there.
    EXPECT_EQ(testhilfen::lies_Bytes(ziel.datei(QStringLiteral("Rock/Artist 03/Titel 3.mp3"))),
              testhilfen::lies_Bytes(Pfad(3)));
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 5);
    EXPECT_EQ(f.Liste->count(), 5);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(f.isEnabled());
}

TEST_F(Aufloesen_Test, MovingEmptiesTheDatabaseAndTheList) {
    wie_geoeffnet();
    auflösen& w = oeffne();
    boxen.answer(forms::vbYes);
    Steuerelement<QRadioButton>(w, Soravel::Feldname("Aktion", 2))->click();
    // None in the first level empties all three, so the songs go into the target folder without
    // subfolders.
    waehle(Liste(w, "Ebene", 1), 3);
    Ok(w, ziel.pfad());
    EXPECT_EQ(Dateien(ziel.pfad()).size(), 5);
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 0);
    EXPECT_EQ(f.Liste->count(), 0);
    EXPECT_EQ(f.Liste_Anzahl->text(), QStringLiteral("0"));
    // Saved without the songs, and the database stays open with its lock file.
    EXPECT_EQ(fremde_db::Liederzahl(ordner.pfad()), 0);
    EXPECT_TRUE(QFileInfo::exists(ordner.datei(QStringLiteral("MP3_Info.DBG"))));
    // The pattern accepts the ending in either case, so a song file left behind is found however
    // it is spelled.
    EXPECT_TRUE(QDir(ordner.pfad()).entryList({QStringLiteral("*.[mM][pP]3")}, QDir::Files).isEmpty());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(f.isEnabled());
}

TEST_F(Aufloesen_Test, MovedSongsStayInTheDatabaseFolderUntilASaveNoLongerNamesThem) {
    // A database that is not to be saved: its file on the disk goes on naming every song.
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("MP3_Info.MDB")), "alt");
    auflösen& w = oeffne();
    boxen.answer(forms::vbYes);
    Steuerelement<QRadioButton>(w, Soravel::Feldname("Aktion", 2))->click();
    waehle(Liste(w, "Ebene", 1), 3);
    Ok(w, ziel.pfad());
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 0);
    EXPECT_EQ(Dateien(ziel.pfad()).size(), 5);
    EXPECT_EQ(testhilfen::lies_Bytes(ordner.datei(QStringLiteral("MP3_Info.MDB"))), QByteArray("alt"));
    // The table is empty, yet all five files remain beside their copies in the target. The file on
    // the disk still names these songs, and without them it would point to files that no longer
    // exist.
    EXPECT_EQ(Dateien(ordner.pfad()).filter(QStringLiteral(".MP3")).size(), 5);
}

TEST_F(Aufloesen_Test, ASongThatCannotMoveStaysAsTheOnlyOne) {
    // Songs 1..4 go to "Pop"; the folder "Rock" of song 5 cannot be made.
    for (int nr = 1; nr <= 4; ++nr) Datenbank::Lieder[static_cast<std::size_t>(nr)].Kategorie = 3;
    // A file with the name of the folder blocks its creation, so only the song of that category
    // fails.
    testhilfen::schreibe_Bytes(ziel.datei(QStringLiteral("Rock")), "kein Ordner");
    // The bytes are read before the move, because the song is renumbered by it and is found under
    // number 1 afterwards.
    const QByteArray fuenf = testhilfen::lies_Bytes(Pfad(5));
    wie_geoeffnet();
    auflösen& w = oeffne();
    boxen.answer(forms::vbYes);
    Steuerelement<QRadioButton>(w, Soravel::Feldname("Aktion", 2))->click();
    // Without the second level only the category folder remains, so songs 1 to 4 share one folder.
    waehle(Liste(w, "Ebene", 2), 3);
    Ok(w, ziel.pfad());
    EXPECT_EQ(Dateien(ziel.pfad()).size(), 5) << "four songs and the file in the way";
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 1);
    // The remaining song closes the gap and moves from place 5 to place 1. Its file has to take
    // the new number as well, since the file name is made from the place in the table.
    EXPECT_EQ(Datenbank::Lieder[1].Titel, QStringLiteral("Titel 5"));
    EXPECT_EQ(f.Liste->count(), 1);
    EXPECT_EQ(boxen.shown.last().text,
              QStringLiteral("1 Lied konnte nicht bewegt werden und bleibt in der Datenbank."));
    EXPECT_EQ(Dateien(ordner.pfad()).filter(QStringLiteral(".MP3")), QStringList{Lied_Dienste::Lied_Dateiname(1)});
    EXPECT_EQ(testhilfen::lies_Bytes(Pfad(1)), fuenf);
    EXPECT_EQ(fremde_db::Liederzahl(ordner.pfad()), 1);
}

} // namespace
