/*
 * Drives the live comparison window from the main window's menu against a source database written
 * to disk, then checks the widgets and the global song table in Datenbank. A test writes its
 * source with Quelle and opens the window with starte, then clicks as a user would. Copied songs
 * are appended after the five the main window starts with, so the first one gets number 6. Dialogs
 * on the way are answered by helper objects, which have to exist before the click that opens the
 * dialog. The last two tests work on the ignore list, whose global state the fixture resets around
 * each test.
 */
#include "app/exchange/fenster/live_abgleich.h"

#include "app/core/dateiformat.h"
#include "app/core/ignorieren.h"
#include "app/core/lied_eintrag.h"
#include "app/exchange/fenster/la_ignorieren.h"
#include "app/programm.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/fensterantwort.h"
#include "tests/support/fremde_datenbank.h"
#include "tests/support/modaler_dialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using fensterantwort::Kategorie_Klicker;

// Keeps the order of the rows, so a comparison with the result checks the sorting as well as the
// contents.
QStringList Zeilen(const QListWidget* liste) {
    QStringList zeilen;
    for (int i = 0; i < liste->count(); ++i) zeilen << liste->item(i)->text();
    return zeilen;
}

// The main window with five songs (categories Alle, Rock, Pop, Dance), the program's windows, and
// a source database in a folder of its own.
class Live_Abgleich_Test : public spielen::Spielfenster_Test {
protected:
    void SetUp() override {
        Spielfenster_Test::SetUp();
        // The ignore list is global state that outlives a test; entries left by an earlier test
        // could otherwise change what this one sees.
        Ignorieren::reset();
    }
    void TearDown() override {
        Ignorieren::reset();
        Spielfenster_Test::TearDown();
    }

    // The source's songs in categories Alle, Rock, Jazz; a song whose kategorie is 0 has no file.
    struct Quelllied {
        const char* artist;
        const char* titel;
        // Counts from 1 in the source's own order: 2 is Rock, 3 is Jazz. The 0 is a mark for this
        // helper and is not written to the database.
        std::uint8_t kategorie;
    };
    void Quelle(const testhilfen::Temp_Ordner& ordner, const QList<Quelllied>& lieder) {
        QList<fremde_db::Lied> saetze;
        // Song numbers start at 1 while the list starts at 0. The same i numbers the record and
        // names the MP3 file, so both have to stay in step.
        for (int i = 1; i <= lieder.size(); ++i) {
            const Quelllied& l = lieder[i - 1];
            // A song marked 0 is stored with category 1, so its record is valid and just the file
            // is absent. The explicit template argument is needed because the field is a
            // std::uint8_t and the 1 an int.
            saetze.append({QString::fromUtf8(l.artist), QString::fromUtf8(l.titel), 40,
                           std::max<std::uint8_t>(l.kategorie, 1), 3});
            if (l.kategorie > 0)
                testhilfen::schreibe_MP3(ordner.datei(Lied_Dienste::Lied_Dateiname(i)), testhilfen::stille_Rahmen(2),
                                         40 * 1024, testhilfen::ID3v1_Tag({l.titel, l.artist, {}, {}, {}, 0}));
        }
        testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("MP3_Info.MDB")),
                                   fremde_db::Datenbankdatei(saetze, {QStringLiteral("Alle"), QStringLiteral("Rock"),
                                                                      QStringLiteral("Jazz")}));
    }
    // The menu entry, with the folder typed into the database chooser.
    void starte(const QString& pfad) {
        // Has to be set up before the trigger, because the chooser opens and is answered while
        // trigger() is still running.
        fensterantwort::Fensterantwort wahl("Datenbank_öffnen", [pfad](QWidget* w) {
            w->findChild<QLineEdit*>(QStringLiteral("Pfad"))->setText(pfad);
            w->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        });
        f.Menü_Live_abgleich->trigger();
    }

    Live_abgleich& w() { return programm.Live_Abgleich(); }
    // The background tells whether a source category still has no partner: reddish while Jazz is
    // to be asked for, the normal list colour once it is mapped.
    QColor KatListe_Farbe() { return w().KatListe->palette().color(QPalette::Base); }

    testhilfen::Temp_Ordner quelle;
    // Built on f from the base class, whose members are constructed before and destroyed after
    // those declared here.
    Programmfenster programm{f};
};

} // namespace

// The steps build on each other. Four new songs are listed; copying Jazz 1 leaves three, copying
// Rock 1 leaves Rock 2 and Rock 3, and deleting the second row leaves Rock 2. Inserting a step
// shifts the rows and song numbers of those after it.
TEST_F(Live_Abgleich_Test, TheMenuEntryListsTheSourceSongsAndTheButtonsActOnTheChosenOne) {
    Quelle(quelle, {
                       {"Artist 01", "Titel 1", 2}, // another file than song 1 here: changed
                       {"Q", "Rock 1", 2},
                       {"Q", "Jazz 1", 3},
                       {"Q", "Rock 2", 2},
                       {"Q", "Rock 3", 2},
                   });
    starte(quelle.pfad());

    ASSERT_TRUE(w().isVisible());
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Bitte geben sie das Verzeichnis der Quell-Datenbank an."));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Live ablgeich mit Datenbank"));
    EXPECT_TRUE(w().anzeigen[1]->isChecked());
    EXPECT_EQ(Zeilen(w().Liste), (QStringList{QStringLiteral("Q - Rock 1"), QStringLiteral("Q - Jazz 1"),
                                              QStringLiteral("Q - Rock 2"), QStringLiteral("Q - Rock 3")}));
    EXPECT_EQ(w().Liste_Anzahl->text(), QStringLiteral("4"));
    // Song 1 has the same artist and title in both databases but differs as a file, so it counts
    // as changed and not as equal.
    EXPECT_EQ(w().gleiche->text(), QStringLiteral("0"));
    EXPECT_EQ(Zeilen(w().KatListe), (QStringList{QStringLiteral("Alle --->Alle"), QStringLiteral("Rock --->Rock"),
                                                 QStringLiteral("Jazz --->bei jedem Lied fragen")}));
    EXPECT_EQ(KatListe_Farbe(), QColor(255, 220, 220));
    // The four categories of the main window plus the entry for asking at index 0. Category n
    // therefore sits at index n: Pop is category 3 and index 3.
    EXPECT_EQ(w().neue_Kategorie->count(), 5);
    w().anzeigen[2]->click();
    EXPECT_EQ(Zeilen(w().Liste), QStringList{QStringLiteral("Artist 01 - Titel 1")});
    EXPECT_EQ(w().Liste_Anzahl->text(), QStringLiteral("1"));
    w().anzeigen[1]->click();

    // Unmapped Jazz is asked for: Dance.
    w().Liste->setCurrentRow(1);
    {
        // The clicker counts the categories from 0, so 3 picks Dance, which the song then carries
        // as category 4.
        Kategorie_Klicker klicker(3);
        w().hinzufügen->click();
        EXPECT_EQ(klicker.gefragt, QStringList{QStringLiteral("Jazz 1")});
    }
    ASSERT_EQ(Datenbank::Anzahl_Lieder, 6);
    EXPECT_EQ(Datenbank::Lieder[6].Titel, QStringLiteral("Jazz 1"));
    EXPECT_EQ(Datenbank::Lieder[6].Kategorie, 4);
    EXPECT_EQ(w().Liste_Anzahl->text(), QStringLiteral("3"));
    EXPECT_TRUE(f.isEnabled());
    EXPECT_TRUE(w().isEnabled());

    // Jazz mapped by hand to Pop: nothing is asked any more.
    w().KatListe->setCurrentRow(2);
    EXPECT_EQ(w().neue_Kategorie->currentIndex(), 0);
    w().neue_Kategorie->setCurrentIndex(3);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user, so
    // the signal is sent by hand.
    Q_EMIT w().neue_Kategorie->activated(3);
    EXPECT_EQ(w().KatListe->item(2)->text(), QStringLiteral("Jazz --->Pop"));
    EXPECT_EQ(KatListe_Farbe(), w().Liste->palette().color(QPalette::Base));

    // Mapped Rock: no question.
    w().Liste->setCurrentRow(0);
    w().hinzufügen->click();
    ASSERT_EQ(Datenbank::Anzahl_Lieder, 7);
    EXPECT_EQ(Datenbank::Lieder[7].Titel, QStringLiteral("Rock 1"));
    EXPECT_EQ(Datenbank::Lieder[7].Kategorie, 2);

    // Nothing chosen in the main window to exchange.
    f.Liste->setCurrentRow(-1);
    // Qt keeps the current row and the selection apart, so both are cleared to be sure that no
    // song counts as chosen.
    f.Liste->clearSelection();
    w().Liste->setCurrentRow(0);
    w().austauschen->click();
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("In der Datenbank-Liste ist kein Lied zum austauschen gewählt!"));
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 7);

    // Deleting the last entry selects the new last.
    w().Liste->setCurrentRow(1);
    w().löschen->click();
    EXPECT_EQ(Zeilen(w().Liste), QStringList{QStringLiteral("Q - Rock 2")});
    EXPECT_EQ(w().Liste->currentRow(), 0);

    // The ignore list opened from here disables this window only, and closes when this window is
    // unloaded (as another database does).
    bool gesperrt = false;
    {
        fensterantwort::Fensterantwort antwort("LA_Ignorieren", [&](QWidget*) {
            // Once the state has been recorded, further calls do nothing, so the window is
            // unloaded a single time.
            if (gesperrt) return;
            gesperrt = !w().isEnabled() && f.isEnabled();
            ASSERT_NE(f.Abgleich_Fenster, nullptr);
            // No button of the ignore list is pressed. It has to disappear because the window that
            // opened it is unloaded.
            f.Abgleich_Fenster->schliessen();
        });
        w().zeige_ignorieren_Liste->click();
    }
    EXPECT_TRUE(gesperrt);
    EXPECT_FALSE(programm.Ignorieren_Liste().isVisible());
    EXPECT_TRUE(w().isEnabled());
    EXPECT_FALSE(w().isVisible());
    EXPECT_FALSE(w().isVisible());
    EXPECT_TRUE(f.isEnabled());
}

// The first run opens the window, so that the empty second source has something to unload. Both
// unsuccessful runs show two boxes: the request for the folder at index 0 and the result at index
// 1.
TEST_F(Live_Abgleich_Test, ARunThatListsNothingShowsItsMessageAndUnloadsTheWindow) {
    Quelle(quelle, {{"Q", "Neu", 2}});
    starte(quelle.pfad());
    ASSERT_TRUE(w().isVisible());

    testhilfen::Temp_Ordner leer;
    // A source without songs has nothing to offer. The five songs that exist just here do not
    // count as a difference, hence the message that both are identical.
    Quelle(leer, {});
    boxen.shown.clear();
    starte(leer.pfad());
    EXPECT_FALSE(w().isVisible());
    EXPECT_FALSE(w().isVisible());
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_EQ(boxen.shown[1].text, QStringLiteral("Die beiden Datenbanken scheinen identisch zu seien."));

    boxen.shown.clear();
    // ordner holds the database that is open in the main window, so the source and the target are
    // the same.
    starte(ordner.pfad());
    EXPECT_FALSE(w().isVisible());
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_EQ(boxen.shown[1].text, QStringLiteral("Sie können nicht die Datenbank mit sich selbst vergleichen!"));
}

TEST_F(Live_Abgleich_Test, AlleHinzufuegenKeepsTheSongThatFailedListedAndAsksTheCategoriesAfterwards) {
    Quelle(quelle, {{"Q", "Rock 1", 2}, {"Q", "Ohne Datei", 0}, {"Q", "Jazz 1", 3}});
    {
        // While another intake runs, nothing is copied from here.
        const Lied_Eintrag::Aufnahme andere;
        // The window may open while the other intake lives, but its copy button has to be
        // disabled. The intake ends with the block.
        starte(quelle.pfad());
        ASSERT_TRUE(w().isVisible());
        EXPECT_FALSE(w().alle_hinzufügen->isEnabled());
        // Called directly because click() does nothing on a disabled button; this way the handler
        // itself has to refuse the copy.
        w().alle_hinzufügen_Click();
        EXPECT_EQ(Datenbank::Anzahl_Lieder, 5);
    }
    // Sent by hand, so the test does not depend on the window system giving the window focus.
    // After it the button has to be usable again.
    QEvent aktiviert(QEvent::WindowActivate);
    QApplication::sendEvent(&w(), &aktiviert);
    ASSERT_TRUE(w().alle_hinzufügen->isEnabled());

    boxen.shown.clear();
    boxen.answer(forms::vbYes);
    Kategorie_Klicker klicker(2); // Pop
    w().alle_hinzufügen->click();

    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Wollen sie wirklich alle 3 Lieder hinzufügen?"));
    EXPECT_EQ(klicker.gefragt, QStringList{QStringLiteral("Jazz 1")});
    // Five songs plus the two that could be copied. Rock 1 is mapped and becomes number 6 without
    // a question; Jazz 1 follows as number 7 with the category clicked, Pop.
    ASSERT_EQ(Datenbank::Anzahl_Lieder, 7);
    EXPECT_EQ(Datenbank::Lieder[6].Kategorie, 2);
    EXPECT_EQ(Datenbank::Lieder[7].Titel, QStringLiteral("Jazz 1"));
    EXPECT_EQ(Datenbank::Lieder[7].Kategorie, 3);
    // The song that could not be copied stays in view.
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(Zeilen(w().Liste), QStringList{QStringLiteral("Q - Ohne Datei")});
    EXPECT_EQ(w().Liste_Anzahl->text(), QStringLiteral("1"));
    EXPECT_TRUE(f.isEnabled());
    // A failed song must not leave the intake marked as running, or later copies would be refused
    // as in the block above.
    EXPECT_FALSE(Lied_Eintrag::Aufnahme_laeuft());
}

TEST_F(Live_Abgleich_Test, TheCategoryEditorDisablesTheWindowAndItsCategoriesShowWhenItCloses) {
    Quelle(quelle, {{"Q", "Jazz 1", 3}});
    starte(quelle.pfad());
    ASSERT_TRUE(w().isVisible());

    w().Kategorie_Edit->click();
    QWidget* editor = testhilfen::Fenster_namens(QStringLiteral("Kategorie_bearbeiten"));
    ASSERT_NE(editor, nullptr);
    // Opened from here, the editor locks this window and the main window. Opened from the main
    // window, it leaves this one enabled, as the next test checks.
    EXPECT_FALSE(w().isEnabled());
    EXPECT_FALSE(f.isEnabled());
    editor->findChild<QPushButton*>(QStringLiteral("add_Kategorie"))->click();
    editor->findChild<QLineEdit*>(QStringLiteral("Kategorie_Name"))->setText(QStringLiteral("Jazz"));
    editor->findChild<QPushButton*>(QStringLiteral("Ok"))->click();

    EXPECT_TRUE(w().isEnabled());
    EXPECT_TRUE(f.isEnabled());
    // Five entries before, now one more: the new category is number 5 and so stands at index 5.
    EXPECT_EQ(w().neue_Kategorie->count(), 6);
    EXPECT_EQ(w().neue_Kategorie->itemText(5), QStringLiteral("Jazz"));
    // The mapping itself is not made again.
    EXPECT_EQ(w().KatListe->item(2)->text(), QStringLiteral("Jazz --->bei jedem Lied fragen"));
}

// Deleting a category renumbers those behind it. From Alle 1, Rock 2, Pop 3, Dance 4 it becomes
// Alle 1, Pop 2, Dance 3, so a mapping that kept the old number 3 for Jazz would point to Dance.
TEST_F(Live_Abgleich_Test, TheMappingFollowsTheEditorOfTheMainWindowAndACopyGetsWhatItShowed) {
    Quelle(quelle, {{"Q", "Rock 1", 2}, {"Q", "Jazz 1", 3}});
    starte(quelle.pfad());
    ASSERT_TRUE(w().isVisible());
    ASSERT_EQ(Zeilen(w().KatListe).value(1), QStringLiteral("Rock --->Rock"));
    // Jazz mapped by hand to Pop.
    w().KatListe->setCurrentRow(2);
    w().neue_Kategorie->setCurrentIndex(3);
    Q_EMIT w().neue_Kategorie->activated(3);

    // Opened from the main window, the editor deletes Rock; its own songs go to Alle.
    f.edit_Kategorien->click();
    QWidget* editor = testhilfen::Fenster_namens(QStringLiteral("Kategorie_bearbeiten"));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(w().isEnabled());
    editor->findChild<QListWidget*>(QStringLiteral("Liste"))->setCurrentRow(1);
    boxen.answer(forms::vbYes);
    {
        // Answers where the songs of the deleted category go: position 0 is Alle.
        Kategorie_Klicker klicker(0);
        editor->findChild<QPushButton*>(QStringLiteral("kill_Kategorie"))->click();
    }
    ASSERT_EQ(Datenbank::Anzahl_Kategorien, 3);
    // At once, with the editor still open: the drop-down holds the categories there are; Jazz
    // keeps Pop under its new number, and Rock, whose partner is gone, is asked for again.
    const QStringList nachher = {QStringLiteral("Alle --->Alle"), QStringLiteral("Rock --->bei jedem Lied fragen"),
                                 QStringLiteral("Jazz --->Pop")};
    EXPECT_EQ(Zeilen(w().KatListe), nachher);
    ASSERT_EQ(w().neue_Kategorie->count(), 4);
    EXPECT_EQ(w().neue_Kategorie->itemText(2), QStringLiteral("Pop"));
    // A rename shows as it is typed.
    editor->findChild<QListWidget*>(QStringLiteral("Liste"))->setCurrentRow(1);
    editor->findChild<QLineEdit*>(QStringLiteral("Kategorie_Name"))->setText(QStringLiteral("Pop & Rock"));
    EXPECT_EQ(w().KatListe->item(2)->text(), QStringLiteral("Jazz --->Pop & Rock"));
    editor->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(Zeilen(w().KatListe).value(2), QStringLiteral("Jazz --->Pop & Rock"));

    // The song of Jazz lands in the category its line showed; that of Rock is asked for (Dance).
    w().Liste->setCurrentRow(1);
    ASSERT_EQ(w().Liste->currentItem()->text(), QStringLiteral("Q - Jazz 1"));
    w().hinzufügen->click();
    ASSERT_EQ(Datenbank::Anzahl_Lieder, 6);
    EXPECT_EQ(Datenbank::Lieder[6].Titel, QStringLiteral("Jazz 1"));
    // Compared by name, because the number of Pop changed from 3 to 2 when Rock was deleted.
    EXPECT_EQ(Datenbank::Kategorie_Name[Datenbank::Lieder[6].Kategorie], QStringLiteral("Pop & Rock"));
    w().Liste->setCurrentRow(0);
    ASSERT_EQ(w().Liste->currentItem()->text(), QStringLiteral("Q - Rock 1"));
    {
        // Position 2 is Dance now that Rock is gone; before the deletion it was Pop.
        Kategorie_Klicker klicker(2);
        w().hinzufügen->click();
        EXPECT_EQ(klicker.gefragt, QStringList{QStringLiteral("Rock 1")});
    }
    ASSERT_EQ(Datenbank::Anzahl_Lieder, 7);
    EXPECT_EQ(Datenbank::Kategorie_Name[Datenbank::Lieder[7].Kategorie], QStringLiteral("Dance"));
}

TEST_F(Live_Abgleich_Test, TheIgnoreListDeletesOnlyTheChosenEntryAndKeepsTheOthersInOrder) {
    // Marks the list as loaded, so the window shows the entries set here. They are numbered from
    // 1.
    Ignorieren::Ignorieren_geladen = true;
    Ignorieren::Ignorieren_Anzahl = 3;
    for (int i = 1; i <= 3; ++i)
        Ignorieren::Ignorieren_Liste[i] = {QStringLiteral("T%1").arg(i), QStringLiteral("A%1").arg(i)};
    QStringList gezeigt;
    bool besitzer_gesperrt = false;
    fensterantwort::Fensterantwort antwort("LA_Ignorieren", [&](QWidget* fenster) {
        // The cast is unchecked and relies on the name given above belonging to a window of this
        // class.
        auto& liste = static_cast<LA_Ignorieren&>(*fenster);
        gezeigt = Zeilen(liste.Liste);
        besitzer_gesperrt = !f.isEnabled();
        liste.Liste->setCurrentRow(-1);
        liste.löschen->click(); // nothing chosen: nothing happens
        liste.Liste->setCurrentRow(1);
        liste.löschen->click();
        EXPECT_EQ(Zeilen(liste.Liste), (QStringList{QStringLiteral("A1 - T1"), QStringLiteral("A3 - T3")}));
        // After a deletion nothing is selected, unlike in the song list, so a second click on the
        // button would not remove another entry.
        EXPECT_EQ(liste.Liste->currentRow(), -1);
        liste.Ok->click();
    });
    f.zeige_Ignorieren_Liste->trigger();

    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("A1 - T1"), QStringLiteral("A2 - T2"), QStringLiteral("A3 - T3")}));
    EXPECT_TRUE(besitzer_gesperrt);
    EXPECT_TRUE(f.isEnabled());
    EXPECT_FALSE(programm.Ignorieren_Liste().isVisible());
    // The entry behind the deleted one moves up: T3 goes from place 3 to place 2, leaving no gap.
    ASSERT_EQ(Ignorieren::Ignorieren_Anzahl, 2);
    EXPECT_EQ(Ignorieren::Ignorieren_Liste[1].Titel, QStringLiteral("T1"));
    EXPECT_EQ(Ignorieren::Ignorieren_Liste[2].Titel, QStringLiteral("T3"));
    EXPECT_TRUE(Ignorieren::Ignorieren_geändert);
}

// Runs both cases through the same steps. The readable one is closed by the window frame, the
// unreadable one by Escape.
TEST_F(Live_Abgleich_Test, AnEmptyIgnoreListShowsEmptyAnUnreadableOneSaysSoAndEscapeCloses) {
    const struct {
        const char* name;
        bool lesbar;
        QStringList zeilen;
    } faelle[] = {{"an empty list", true, {}},
                  {"a list that cannot be read", false, {"Die Ignorieren-Liste konnte nicht gelesen werden."}}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Ignorieren::reset();
        if (fall.lesbar) {
            Ignorieren::Ignorieren_geladen = true;
        } else {
            // The list is not marked as loaded here, so it has to be read from this file, whose
            // third line is not what a list needs.
            testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("MP3_Info.LIL")),
                                       testhilfen::als_Datei({Dateiformat::Programmtitel(),
                                                              Dateiformat::Programmversion, QStringLiteral("x")}));
        }
        QStringList zeilen;
        bool waehlbar = false;
        bool loeschbar = false;
        fensterantwort::Fensterantwort antwort("LA_Ignorieren", [&](QWidget* fenster) {
            auto& liste = static_cast<LA_Ignorieren&>(*fenster);
            zeilen = Zeilen(liste.Liste);
            // The row with the message must not be selectable, or it could be taken for an entry.
            // With an empty list the loop does not run.
            for (int i = 0; i < liste.Liste->count(); ++i)
                waehlbar = waehlbar || liste.Liste->item(i)->flags().testFlag(Qt::ItemIsSelectable);
            loeschbar = liste.löschen->isEnabled();
            liste.löschen->click();
            if (fall.lesbar) {
                testhilfen::schliesse_durch_Rahmen(fenster);
            } else {
                liste.Liste->setFocus();
                // The key goes to the list and not to the window, so Escape has to work while the
                // list has the focus.
                QTest::keyClick(liste.Liste, Qt::Key_Escape);
            }
        });
        programm.Ignorieren_Liste().anzeigen(w());

        EXPECT_EQ(zeilen, fall.zeilen);
        EXPECT_FALSE(waehlbar);
        EXPECT_EQ(loeschbar, fall.lesbar);
        EXPECT_EQ(Ignorieren::Ignorieren_Anzahl, 0);
        EXPECT_TRUE(w().isEnabled());
        EXPECT_FALSE(programm.Ignorieren_Liste().isVisible());
    }
}
