/*
 * Operates the playlist window as a user would, through its buttons, menus and a dragged song, and
 * compares the list data, the visible rows, the files written and the boxes shown. Message boxes
 * and file, folder and input dialogs are scripted: an answer is queued before the action that
 * needs it and used up in order, while the request is recorded for the checks. Settings, songs and
 * albums are global state shared with the main window, so the fixture sets its values before the
 * playlist window is loaded. Much of the behaviour hangs on whether the list counts as saved,
 * since that decides which questions come up and how many answers a test must queue.
 */
#include "app/playlist/fenster/playlist.h"

#include "app/collections/fenster/dbadd_kategorien.h"
#include "app/core/alben.h"
#include "app/core/lied_dienste.h"
#include "app/core/lied_eintrag.h"
#include "app/core/lied_ziehen.h"
#include "app/maintenance/fenster/neue_lieder_liste.h"
#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/programm.h"
#include "platform/forms/shutdown.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/ablegen.h"
#include "tests/support/doubles/scriptedfiledialogs.h"
#include "tests/support/doubles/scriptedfolderdialogs.h"
#include "tests/support/doubles/scriptedinputboxes.h"
#include "tests/support/eigener_prozess.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>

namespace {

namespace ES = Einstellungen;
using forms::CR;

class Playlist_Test : public spielen::Spielfenster_Test {
protected:
    void SetUp() override {
        Spielfenster_Test::SetUp();
        ES::Einstellung_Playlist_Status = false;
        ES::Einstellung_Playlist_Position_merken = true;
        ES::Einstellung_Playlist_Minimieren = true;
        ES::Einstellung_Playlist_Always_on_top = false;
        ES::Einstellung_Playlist_autoshow = 3;
        // Positions and sizes are kept in units of 1/15 pixel: 1500 places the window at 100, and
        // 6000 by 4500 makes it 400 by 300 pixels.
        ES::Einstellung_Playlist_PositionX = 1500;
        ES::Einstellung_Playlist_PositionY = 1500;
        ES::Einstellung_Playlist_Breite = 6000;
        ES::Einstellung_Playlist_Hoehe = 4500;
    }
    void TearDown() override {
        if (p.geladen()) {
            // Let an unsaved list go.
            forms::ScriptedMessageBoxes nein;
            nein.answer(forms::vbNo);
            p.close();
        }
        // Showing the window sets this global flag, so it is cleared again whether or not the
        // window was still loaded.
        ES::Einstellung_Playlist_Status = false;
        Spielfenster_Test::TearDown();
    }

    // The playlist window shown, holding the songs given.
    void mit_Liedern(std::initializer_list<int> lieder) {
        // The window is loaded first, because loading starts with an empty list. Passing false
        // adds songs without the question about duplicates, so no answers are needed here.
        p.zeigen();
        for (const int nr : lieder) p.add_Lied(nr, false);
    }
    // Reads the numbers kept in the list data, while Zeilen reads the texts of the widget. Tests
    // that compare both make sure that the two stay in step.
    QList<int> Nummern() const { return {p.Eintraege().Nummern().begin(), p.Eintraege().Nummern().end()}; }
    QStringList Zeilen() const {
        QStringList z;
        for (int i = 0; i < p.Liste->count(); ++i) z << p.Liste->item(i)->text();
        return z;
    }
    QString Text(int nr) const {
        return Datenbank::Lieder[nr].Artist + QStringLiteral(" - ") + Datenbank::Lieder[nr].Titel;
    }
    // The bytes of a playlist file of songs of the database folder.
    QByteArray Datei(std::initializer_list<int> lieder) const {
        // The expected format has one full path per line, with no header, and CR LF after the last
        // line too.
        QByteArray b;
        for (const int nr : lieder) b += Pfad(nr).toUtf8() + "\r\n";
        return b;
    }
    QAction* Popup(const char* name) const {
        // The popup entries belong to the main window's context menu window and are found by
        // object name; an unknown name gives a null pointer.
        return f.Kontextmenü_Fenster->findChild<QAction*>(QString::fromUtf8(name));
    }

    forms::ScriptedFileDialogs dateien;
    Programmfenster programm{f};
    // Refers into programm and must therefore be declared after it.
    Playlist& p = programm.Playlistfenster();
};

} // namespace

TEST_F(Playlist_Test, ASongThatStandsTwiceAsksOnceForEachEntryAndTheLastAnswerCounts) {
    mit_Liedern({3});
    boxen.answer(forms::vbYes);
    p.add_Lied(3, true);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Dieses Lied befindet sich bereits in der Playlist.") + CR + CR +
                                       QStringLiteral("Wollen sie es trotzdem nochmal hinzufügen?"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Lied hinzufügen"));
    EXPECT_EQ(boxen.shown[0].buttons, forms::vbYesNo);
    EXPECT_EQ(boxen.shown[0].icon, forms::vbQuestion);
    // Twice in the list: two questions, and No at the second keeps it out.
    boxen.answer(forms::vbYes);
    boxen.answer(forms::vbNo);
    p.add_Lied(3, true);
    EXPECT_EQ(boxen.shown.size(), 3);
    EXPECT_EQ(Nummern(), (QList<int>{3, 3}));
    // Without asking it goes in; a number that is no song of the database does not.
    p.add_Lied(3, false);
    // Neither 6 nor 0 adds a row, and neither raises a box: the two entries from before plus the
    // unasked one make the three rows expected below.
    p.add_Lied(6, false);
    p.add_Lied(0, false);
    EXPECT_EQ(boxen.shown.size(), 3);
    EXPECT_EQ(Zeilen(), (QStringList{Text(3), Text(3), Text(3)}));
    EXPECT_EQ(p.Liste_Anzahl->text(), QStringLiteral("3"));
}

TEST_F(Playlist_Test, ASavedPlaylistOpensAgainInOrderWithItsDuplicatesAndCountsAsSaved) {
    mit_Liedern({2, 5, 2});
    const QString datei = ordner.datei(QStringLiteral("meine.m3u"));
    dateien.answer(datei);
    p.speichern->trigger();
    ASSERT_EQ(dateien.asked.size(), 1);
    EXPECT_TRUE(dateien.asked[0].save);
    EXPECT_EQ(dateien.asked[0].filter, QStringLiteral("WinAmp-Playlist (*.M3U)|*.M3U| Alle Dateien (*.*) |*.*"));
    // A new file may be named; an existing one is replaced only after the dialog's question.
    EXPECT_EQ(dateien.asked[0].flags, forms::OFN_OVERWRITEPROMPT);
    // Song 2 is written twice, at its places in the list, which is what lets the duplicate come
    // back when the file is opened.
    EXPECT_EQ(testhilfen::lies_Bytes(datei), Datei({2, 5, 2}));
    EXPECT_TRUE(p.Eintraege().gespeichert());

    // Saved: a new list asks only before it clears the three songs.
    boxen.answer(forms::vbYes);
    EXPECT_TRUE(p.Neu_Click());
    EXPECT_EQ(boxen.shown.size(), 1);
    EXPECT_TRUE(p.Eintraege().leer());

    dateien.answer(datei);
    p.öffnen->trigger();
    EXPECT_EQ(dateien.asked[1].flags, forms::OFN_FILEMUSTEXIST);
    EXPECT_FALSE(dateien.asked[1].save);
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_EQ(boxen.shown[1].text, QStringLiteral("Es wurden 3 Lieder aus dieser Datenbank in der Playlist gefunden."));
    EXPECT_EQ(boxen.shown[1].caption, QStringLiteral("Playlist öffnen"));
    // Both entries of song 2 are restored, and the message counts them separately, hence 3 songs
    // and not 2.
    EXPECT_EQ(Nummern(), (QList<int>{2, 5, 2}));
    EXPECT_EQ(Zeilen(), (QStringList{Text(2), Text(5), Text(2)}));
    EXPECT_EQ(p.Liste_Anzahl->text(), QStringLiteral("3"));
    EXPECT_TRUE(p.Eintraege().gespeichert());

    // The same songs with a header and information lines: taken, but not what was saved.
    testhilfen::schreibe_Bytes(datei, "#EXTM3U\r\n#EXTINF:180,Artist 04 - Titel 4\r\n" + Pfad(4).toUtf8() + "\r\n");
    dateien.answer(datei);
    p.öffnen->trigger();
    EXPECT_EQ(boxen.shown.last().text,
              QStringLiteral("Es wurde 1 Lied aus dieser Datenbank in der Playlist gefunden."));
    EXPECT_EQ(Nummern(), QList<int>{4});
    EXPECT_FALSE(p.Eintraege().gespeichert());
}

TEST_F(Playlist_Test, AFileOfAnotherFolderTakesNothingAndLeavesTheListAsItWas) {
    mit_Liedern({1});
    const QString datei = ordner.datei(QStringLiteral("fremd.m3u"));
    testhilfen::schreibe_Bytes(datei, "/anderswo/00000001.MP3\r\n/anderswo/00000002.MP3\r\n");
    dateien.answer(datei);
    p.öffnen->trigger();
    // The list is unsaved, yet the result message is the only box: opening doesn't ask first
    // whether to save.
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Es wurden 0 Lieder aus dieser Datenbank in der Playlist gefunden."));
    EXPECT_EQ(Nummern(), QList<int>{1});
    // Still unsaved: a foreign file never marks the list saved.
    EXPECT_FALSE(p.Eintraege().gespeichert());

    // A cancelled dialog and a file that is gone do nothing.
    dateien.answer(std::nullopt);
    p.öffnen->trigger();
    dateien.answer(ordner.datei(QStringLiteral("weg.m3u")));
    p.öffnen->trigger();
    EXPECT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(Nummern(), QList<int>{1});
}

TEST_F(Playlist_Test, TheTotalSizeIsShownInKilobytesGroupedByThreeAndInMegabytes) {
    p.zeigen();
    // Asked once while the list is empty, which gives the box with 0 kB checked first below.
    p.Dateigröße->trigger();
    // 1,000,000 + 2 * 117,283 = 1,234,566 kB; divided by 1024 this is 1205.6, shown rounded as
    // 1206 MB.
    Datenbank::Lieder[1].Dateigröße = 1000000;
    Datenbank::Lieder[2].Dateigröße = 117283;
    // Song 2 twice: it counts twice.
    p.add_Lied(1, false);
    p.add_Lied(2, false);
    p.add_Lied(2, false);
    p.Dateigröße->trigger();
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Die Lieder in der Liste benötigen 0 kB (0 MB) Speicherplatz."));
    EXPECT_EQ(boxen.shown[1].text,
              QStringLiteral("Die Lieder in der Liste benötigen 1.234.566 kB (1206 MB) Speicherplatz."));
    EXPECT_EQ(boxen.shown[1].caption, QStringLiteral("Dateigröße der Playlist"));
    EXPECT_EQ(boxen.shown[1].icon, forms::vbInformation);
}

TEST_F(Playlist_Test, TheMoveControlSwapsWithTheNeighbourAndDoesNothingAtTheEdges) {
    mit_Liedern({1, 2, 3});
    const QString datei = ordner.datei(QStringLiteral("l.m3u"));
    dateien.answer(datei);
    // Saving first makes the saved flag a witness: it may stay set only as long as no move changes
    // the list.
    ASSERT_TRUE(p.speichern_Click());

    p.Liste->setCurrentRow(0);
    // The control rests at 2; setting 1 moves the current song up and 3 moves it down, after which
    // it returns to 2 for the next step. Up on the first row and down on the last have no
    // neighbour to swap with.
    p.Reihenfolge->setValue(1);
    p.Liste->setCurrentRow(2);
    p.Reihenfolge->setValue(3);
    EXPECT_EQ(Nummern(), (QList<int>{1, 2, 3}));
    EXPECT_TRUE(p.Eintraege().gespeichert());
    EXPECT_EQ(p.Reihenfolge->value(), 2);

    // Row 2 is still current, so song 3 changes places with song 2. The selection goes with the
    // song to row 1, which lets the next step move the same song back.
    p.Reihenfolge->setValue(1);
    EXPECT_EQ(Nummern(), (QList<int>{1, 3, 2}));
    EXPECT_EQ(Zeilen(), (QStringList{Text(1), Text(3), Text(2)}));
    EXPECT_EQ(p.Liste->currentRow(), 1);
    EXPECT_EQ(p.Reihenfolge->value(), 2);
    EXPECT_FALSE(p.Eintraege().gespeichert());
    p.Reihenfolge->setValue(3);
    EXPECT_EQ(Nummern(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(p.Liste->currentRow(), 2);
}

TEST_F(Playlist_Test, SortingOrdersByTextAndEqualTextsBySongNumber) {
    // Songs 4 and 2 get texts that are equal apart from case, and song 4 is added before song 2. A
    // sort that merely kept equal entries in their old order would leave 4 in front; the number
    // must decide.
    Datenbank::Lieder[4].Artist = QStringLiteral("artist 02");
    Datenbank::Lieder[4].Titel = QStringLiteral("Titel 2");
    Datenbank::Lieder[2].Artist = QStringLiteral("Artist 02");
    mit_Liedern({5, 4, 1, 2});
    p.Playlist_sortieren->trigger();
    // "artist 02 - Titel 2" of song 4 and "Artist 02 - Titel 2" of song 2 differ in case only.
    EXPECT_EQ(Nummern(), (QList<int>{1, 2, 4, 5}));
    EXPECT_EQ(Zeilen().first(), Text(1));
    EXPECT_FALSE(p.Eintraege().gespeichert());
}

TEST_F(Playlist_Test, DeletingAsksForAllOnlyAboveOneSong) {
    mit_Liedern({1, 2, 3});
    // Deleting row 1 of {1, 2, 3} leaves the index at 1, now song 3. Deleting again leaves only
    // song 1, so index 1 is gone and the selection falls back to row 0.
    p.Liste->setCurrentRow(1);
    p.löschen->click();
    EXPECT_EQ(Nummern(), (QList<int>{1, 3}));
    EXPECT_EQ(p.Liste->currentRow(), 1);
    p.löschen->click();
    EXPECT_EQ(p.Liste->currentRow(), 0) << "the last one when the index is gone";

    // Back to two songs, so that clearing the list has to ask; No keeps both.
    p.add_Lied(2, false);
    boxen.answer(forms::vbNo);
    p.alle_löschen->click();
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Wollen sie wirklich alle 2 Lieder aus der Playliste löschen?"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Lieder löschen"));
    EXPECT_EQ(Nummern(), (QList<int>{1, 2}));
    // The popup entry works on the current row: with row 0 chosen, song 1 goes and song 2 stays.
    p.Liste->setCurrentRow(0);
    Popup("Palöschen")->trigger();
    EXPECT_EQ(Nummern(), QList<int>{2});
    // One song goes without a question.
    Popup("Pllöschen")->trigger();
    EXPECT_EQ(boxen.shown.size(), 1);
    EXPECT_TRUE(Zeilen().isEmpty());
    EXPECT_EQ(p.Liste_Anzahl->text(), QStringLiteral("0"));
}

TEST_F(Playlist_Test, NewAndClosingGoOnOnlyWhenTheListWasSavedOrLetGo) {
    mit_Liedern({1, 2});
    // Cancel, a cancelled save and a failed save keep the list.
    boxen.answer(forms::vbCancel);
    // Neu_Click returns true only when the list was really given up, so callers can stop on false.
    EXPECT_FALSE(p.Neu_Click());
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Wollen sie die aktuelle Playlist noch speichern?"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("neue Playlist"));
    EXPECT_EQ(boxen.shown[0].buttons, forms::vbYesNoCancel);
    EXPECT_EQ(boxen.shown[0].icon, forms::vbQuestion);
    // Yes leads on to the save dialog. If that is cancelled, the save has failed and the list must
    // not be cleared.
    boxen.answer(forms::vbYes);
    dateien.answer(std::nullopt);
    EXPECT_FALSE(p.Neu_Click());
    // The folder "fehlt" doesn't exist, so the file can't be created. The error box appears, and
    // the list stays as it was and unsaved.
    const QString nirgends = ordner.datei(QStringLiteral("fehlt/l.m3u"));
    boxen.answer(forms::vbYes);
    dateien.answer(nirgends);
    EXPECT_FALSE(p.Neu_Click());
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("Es ist ein Fehler beim schreiben der Playlist ") + nirgends +
                                           QStringLiteral(" aufgetreten!"));
    EXPECT_EQ(boxen.shown.last().caption, QStringLiteral("Playlist schreiben"));
    EXPECT_EQ(Nummern(), (QList<int>{1, 2}));
    EXPECT_FALSE(p.Eintraege().gespeichert());
    // Keeping the songs at the question to clear them keeps the list unsaved.
    boxen.answer(forms::vbNo);
    boxen.answer(forms::vbNo);
    EXPECT_FALSE(p.Neu_Click());
    EXPECT_FALSE(p.Eintraege().gespeichert());

    // Closing: Cancel and a cancelled save keep the window; No lets it go.
    boxen.shown.clear();
    boxen.answer(forms::vbCancel);
    p.close();
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Die aktuelle Playlist ist noch nicht gespeichert!") + CR + CR +
                                       QStringLiteral("Wollen sie diese noch vor dem beenden speichern?"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Playlist beenden"));
    boxen.answer(forms::vbYes);
    dateien.answer(std::nullopt);
    // The menu entry goes through the same question as closing the window, so a cancelled save
    // holds the window here too.
    p.beenden->trigger();
    EXPECT_TRUE(p.isVisible());
    boxen.answer(forms::vbNo);
    p.close();
    EXPECT_FALSE(p.isVisible());
    // Closing the playlist window by itself clears the flag; when the main window ends, it stays
    // set, as the next test checks.
    EXPECT_FALSE(ES::Einstellung_Playlist_Status);
    // Loaded again, it starts empty.
    p.zeigen();
    EXPECT_TRUE(Zeilen().isEmpty());
    EXPECT_TRUE(p.Eintraege().gespeichert());
}

TEST_F(Playlist_Test, TheMainWindowsCloseAsksForTheListAndLeavesTheStatusForTheNextStart) {
    // This test begins the shutdown and ends the main window, so it runs in a process of its own
    // to keep that away from the other tests.
    testhilfen::in_eigenem_Prozess([&] {
        Datenbank::Datenbank_speichern = false;
        ES::Einstellungen_speichern = false;
        mit_Liedern({1});
        EXPECT_TRUE(ES::Einstellung_Playlist_Status);
        // One Cancel at the playlist's question stops the whole close: the main window isn't ended
        // and the playlist stays open.
        boxen.answer(forms::vbCancel);
        f.close();
        EXPECT_FALSE(f.beendet());
        EXPECT_TRUE(p.isVisible());

        // The session's end asks nothing.
        p.move(30, 40);
        // The shutdown has to begin before the forced close. The list is still unsaved and no
        // answer is queued, so the box count of 1 at the end proves that the question was left
        // out.
        forms::beginShutdown();
        f.erzwungen_schliessen();
        EXPECT_TRUE(f.beendet());
        EXPECT_FALSE(p.geladen());
        // The flag outlives the window here, which lets the next start open the playlist again.
        // The position is stored in the same step: 30 pixels become 450.
        EXPECT_TRUE(ES::Einstellung_Playlist_Status);
        EXPECT_EQ(ES::Einstellung_Playlist_PositionX, 30 * 15);
        EXPECT_EQ(boxen.shown.size(), 1);
    });
}

TEST_F(Playlist_Test, LoadingTakesTheSettingsAndTheMenuChangesThem) {
    // Both values are the opposite of what SetUp chose and are set before the window is loaded, so
    // the checks below can tell that loading reads them.
    ES::Einstellung_Playlist_Always_on_top = true;
    ES::Einstellung_Playlist_Minimieren = false;
    p.zeigen();
    EXPECT_TRUE(ES::Einstellung_Playlist_Status);
    EXPECT_EQ(p.pos(), QPoint(100, 100));
    EXPECT_EQ(p.size(), QSize(400, 300));
    EXPECT_TRUE(p.AOT->isChecked());
    EXPECT_TRUE(p.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(p.minimieren->isChecked());
    EXPECT_TRUE(p.Position_merken->isChecked());
    EXPECT_EQ(p.Liste_Anzahl->text(), QStringLiteral("0"));
    EXPECT_TRUE(p.autoshow[3]->isChecked());

    // The autoshow entries exclude each other: choosing 1 sets the setting and takes the check
    // mark from 3.
    p.autoshow[1]->trigger();
    EXPECT_EQ(ES::Einstellung_Playlist_autoshow, 1);
    EXPECT_TRUE(p.autoshow[1]->isChecked());
    EXPECT_FALSE(p.autoshow[3]->isChecked());
    p.AOT->trigger();
    EXPECT_FALSE(ES::Einstellung_Playlist_Always_on_top);
    EXPECT_FALSE(p.windowFlags() & Qt::WindowStaysOnTopHint);
    p.minimieren->trigger();
    EXPECT_TRUE(ES::Einstellung_Playlist_Minimieren);

    // It follows the main window's state.
    p.Fensterzustand(Qt::WindowMinimized);
    EXPECT_TRUE(p.windowState() & Qt::WindowMinimized);
    p.Fensterzustand(Qt::WindowNoState);
    EXPECT_FALSE(p.windowState() & Qt::WindowMinimized);

    // Its place is remembered; centring takes half the main window's size.
    p.resize(500, 320);
    EXPECT_EQ(ES::Einstellung_Playlist_Breite, 500 * 15);
    f.resize(800, 600);
    p.zentrieren->trigger();
    EXPECT_EQ(p.width(), f.frameGeometry().width() / 2);
    p.beenden->trigger();
    EXPECT_FALSE(ES::Einstellung_Playlist_Status);
}

TEST_F(Playlist_Test, TheMainWindowsCommandsAndADraggedSongReachTheList) {
    // The main list is sorted, so the row of song 4 is looked up and not assumed. The playlist
    // window was never shown in this test; adding the song has to open it.
    f.Liste->setCurrentRow(f.Listendaten.Zeile(4));
    f.add_to_Playlist->click();
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(Nummern(), QList<int>{4});

    // A song dragged from the main list; data of another source is refused.
    const auto ablegen = [this](QMimeData* daten) {
        return testhilfen::ablegen(p.Liste->viewport(), std::unique_ptr<QMimeData>(daten));
    };
    // The main list starts the drag of its selected song when the mouse moves with the button down
    // (offscreen the drag ends at once; on a screen it would wait for the drop, and is cancelled).
    QTimer::singleShot(100, [] { QDrag::cancel(); });
    const QPoint zeile = f.Liste->visualItemRect(f.Liste->item(f.Listendaten.Zeile(2))).center();
    QTest::mousePress(f.Liste->viewport(), Qt::LeftButton, {}, zeile);
    // Moves 30 pixels, beyond Qt's default drag distance of 10. For a move, Qt expects no button
    // as the cause and the held button in the state after it.
    QMouseEvent bewegt(QEvent::MouseMove, QPointF(zeile + QPoint(0, 30)),
                       QPointF(f.Liste->viewport()->mapToGlobal(zeile + QPoint(0, 30))), Qt::NoButton, Qt::LeftButton,
                       {});
    QApplication::sendEvent(f.Liste->viewport(), &bewegt);
    auto* ziehen = f.Liste->findChild<QDrag*>();
    ASSERT_NE(ziehen, nullptr);
    // The drag owns its data and the drop helper takes ownership of what it gets, so the formats
    // are copied into a new object.
    auto* gezogen = new QMimeData;
    for (const QString& format : ziehen->mimeData()->formats())
        gezogen->setData(format, ziehen->mimeData()->data(format));
    EXPECT_TRUE(ablegen(gezogen));
    // Song 3 exists, so the refusal can only come from the name of the source.
    EXPECT_FALSE(ablegen(Lied_Ziehen::Daten(QStringLiteral("SoravelDJWL"), 3)));
    EXPECT_EQ(Nummern(), (QList<int>{4, 2}));

    // The random playlist starts a new one: not saved, then both songs go.
    boxen.answer(forms::vbNo);
    boxen.answer(forms::vbYes);
    EXPECT_TRUE(p.Neu());
    EXPECT_TRUE(Zeilen().isEmpty());

    // A name edited in the main window shows in the playlist too.
    p.add_Lied(1, false);
    Datenbank::Lieder[1].Titel = QStringLiteral("Neuer Titel");
    // The rows hold texts built earlier; the changed title shows up only after this call has read
    // the database again.
    p.aktualisieren();
    EXPECT_EQ(Zeilen(), QStringList{QStringLiteral("Artist 01 - Neuer Titel")});
}

TEST_F(Playlist_Test, StartingWritesTheFixedPlaylistAndHandsItToThePlayer) {
    mit_Liedern({3, 1});
    p.starten->click();
    const QString datei = Lied_Dienste::Playlist_Datei();
    EXPECT_EQ(testhilfen::lies_Bytes(datei), Datei({3, 1}));
    ASSERT_EQ(fake.starts.size(), 1);
    EXPECT_TRUE(fake.starts[0].arguments.contains(datei));
    // The fixed file is no save of the user's list.
    EXPECT_FALSE(p.Eintraege().gespeichert());
    // Nothing for an empty list.
    boxen.answer(forms::vbNo);
    boxen.answer(forms::vbYes);
    ASSERT_TRUE(p.Neu());
    Popup("Playlist_starten")->trigger();
    // Still the one start from before: an empty list doesn't reach the player.
    EXPECT_EQ(fake.starts.size(), 1);
}

TEST_F(Playlist_Test, CopyingToTheMainListShowsExactlyTheseSongs) {
    // Starts on the other tab, so the check below shows that the command itself switches back to
    // the song list.
    f.Datenbank_Modus->setCurrentIndex(1);
    mit_Liedern({5, 2, 5});
    p.erstelle_DB_Liste->trigger();
    EXPECT_EQ(f.Datenbank_Modus->currentIndex(), 0);
    ASSERT_EQ(f.Liste->count(), 3);
    // The main list takes the playlist's order and both entries of song 5; here it is neither
    // sorted nor freed of duplicates.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Liederliste::Lied_Nr(f, i), Nummern()[i]);
}

// Every file under a folder with its bytes.
QMap<QString, QByteArray> Inhalt(const QString& ordner) {
    // Keyed by full path, so two snapshots of a folder can be compared directly. Hidden files are
    // included, so a leftover of that kind would show up too.
    QMap<QString, QByteArray> inhalt;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        inhalt[pfad] = testhilfen::lies_Bytes(pfad);
    }
    return inhalt;
}

TEST_F(Playlist_Test, ANewDatabaseFromThePlaylistHoldsItsSongsWithTheirCategoriesAndTheOldOneStaysAsItWas) {
    // The open database, saved in its folder, with an album of its own.
    Datenbank::setze_Standard_Kategorien(false);
    lege_Lieder_an(5);
    // Songs 3 and 5 get categories of their own, so that the categories in the new database show
    // whether each one followed its song.
    Datenbank::Lieder[3].Kategorie = 3;
    Datenbank::Lieder[5].Kategorie = 4;
    // Each song gets a real file with silent frames and its own tag. The tags make the files
    // differ, which later allows a copy to be traced to its source by its bytes.
    for (int nr = 1; nr <= 5; ++nr) {
        testhilfen::ID3v1 tag;
        tag.Titel = "Titel " + QByteArray::number(nr);
        tag.Artist = "Artist 0" + QByteArray::number(nr);
        testhilfen::schreibe_Bytes(Pfad(nr), testhilfen::stille_Rahmen(4) + testhilfen::ID3v1_Tag(tag));
    }
    ASSERT_TRUE(Datenbank::speichere_Datenbank(false));
    Albendaten::neue_Datenbank();
    ASSERT_EQ(Albendaten::neues_Album(), 1);
    ASSERT_TRUE(Albendaten::schreibe_Alben_Datei());
    const QString alt = Datenbank::DB_Verzeichnis;
    QMap<QString, QByteArray> vorher = Inhalt(alt);
    // The old database is left for the new one: it keeps no lock.
    ASSERT_EQ(vorher.remove(alt + QStringLiteral("MP3_Info.DBG")), 1);
    testhilfen::Temp_Ordner oben;

    mit_Liedern({3, 5, 1});
    // Not while the main window waits for a dialog.
    f.setEnabled(false);
    p.erstelle_Datenbank->trigger();
    EXPECT_TRUE(p.geladen());
    f.setEnabled(true);
    forms::ScriptedFolderDialogs ordnerwahl;
    forms::ScriptedInputBoxes eingaben;
    // The path ends with a slash, which is cut off to give the plain folder name. The new database
    // then lies in a subfolder named by the input box.
    ordnerwahl.answer(oben.pfad().chopped(1));
    eingaben.answer(QStringLiteral("aus Playlist"));
    p.erstelle_Datenbank->trigger();

    // The window is gone; the intake offers the three songs for the new database.
    EXPECT_FALSE(p.geladen());
    EXPECT_FALSE(ES::Einstellung_Playlist_Status);
    const QString neu = oben.pfad() + QStringLiteral("aus Playlist/");
    EXPECT_EQ(Datenbank::DB_Verzeichnis, neu);
    // The switch to the new database is complete but no song is in it yet: the four categories are
    // there, albums are not, and the songs come in only when the intake is confirmed.
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 0);
    EXPECT_EQ(Datenbank::Anzahl_Kategorien, 4);
    EXPECT_EQ(Albendaten::Anzahl_Alben[0], 0);
    neue_Lieder_Liste& aufnahme = programm.Neue_Lieder();
    ASSERT_TRUE(aufnahme.isVisible());
    ASSERT_EQ(aufnahme.Lieder_hinzufügen->count(), 3);
    EXPECT_EQ(aufnahme.Lieder_hinzufügen->item(0)->text(), QStringLiteral("Artist 03 - Titel 3"));
    EXPECT_FALSE(aufnahme.add_Option[2]->isEnabled()) << "songs of a database are copied, never moved";

    // Takes two confirmations: the first accepts the songs and opens the category assignment, the
    // second carries out the intake. Only then is the main window enabled again.
    aufnahme.Ok->click();
    DBadd_Kategorien& zuordnung = programm.Kategorien_Zuordnung();
    ASSERT_TRUE(zuordnung.isVisible());
    zuordnung.Ok->click();
    EXPECT_FALSE(Lied_Eintrag::Aufnahme_laeuft());
    EXPECT_TRUE(f.isEnabled());

    ASSERT_EQ(Datenbank::Anzahl_Lieder, 3);
    // New numbers follow the playlist's order: old songs 3, 5 and 1 become 1, 2 and 3 and bring
    // categories 3, 4 and 2 with them.
    const int kategorien[] = {3, 4, 2};
    for (int nr = 1; nr <= 3; ++nr) {
        EXPECT_EQ(Datenbank::Lieder[nr].Kategorie, kategorien[nr - 1]) << nr;
        EXPECT_TRUE(QFile::exists(neu + Lied_Dienste::Lied_Dateiname(nr))) << nr;
    }
    EXPECT_EQ(Datenbank::Lieder[1].Titel, QStringLiteral("Titel 3"));
    // New song 2 is old song 5, so its file must equal the bytes in the snapshot taken before the
    // intake.
    EXPECT_EQ(testhilfen::lies_Bytes(neu + Lied_Dienste::Lied_Dateiname(2)), vorher[Pfad(5)]);
    ASSERT_TRUE(Datenbank::speichere_Datenbank(false));
    // Marks the albums as changed although none was touched, so that an album file is written
    // whose content can be compared with the old one.
    Albendaten::Alben_geändert = true;
    ASSERT_TRUE(Albendaten::schreibe_Alben_Datei());
    // Nothing of the old database went into the new folder, and the old folder is as it was.
    EXPECT_NE(testhilfen::lies_Bytes(neu + QStringLiteral("MP3_Info.ALB")),
              vorher[alt + QStringLiteral("MP3_Info.ALB")]);
    // Names first, then contents: a file added or lost, such as a lock left behind, shows in the
    // shorter comparison.
    EXPECT_EQ(Inhalt(alt).keys(), vorher.keys());
    EXPECT_EQ(Inhalt(alt), vorher);
}
