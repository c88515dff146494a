/*
 * Checks the main window's song list on a small database of five songs: sorting, category boxes,
 * quick search, selection, the details of a song, category schemes and the album tab. Most tests
 * operate a widget as a user would, then compare the listed song numbers, the ticked boxes and the
 * labels. The list shows what the boxes and the search let through, so a change to either rebuilds
 * it, while changed song data reach it only by a rebuild or by the change notice.
 */
#include "app/mainwindow/fenster/liederliste.h"

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/lied_dienste.h"
#include "app/core/liedaenderung.h"
#include "app/mainwindow/fenster/kategorien.h"
#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/mainwindow/fenster/listenbedienung.h"
#include "app/mainwindow/fenster/soravel.h"
#include "tests/support/beschriftung.h"
#include "tests/support/doubles/scriptedinputboxes.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/modaler_dialog.h"
#include "tests/support/programmzustand.h"
#include "tests/support/schriften.h"
#include "tests/support/testhilfen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace ES = Einstellungen;
using forms::ScriptedMessageBoxes;

namespace {

// One song of the test database: kB goes into Dateigröße, and h, m and s make up Dauer.
struct Liedangabe {
    const char* artist;
    const char* titel;
    int kategorie;
    int kB;
    int h, m, s;
};

// Songs 1 and 3 are the same song; song 5 carries a category no box stands for.
const Liedangabe Lieder[] = {
    {"Beatles", "Yesterday", 2, 3000, 0, 2, 5}, {"abba", "Waterloo", 3, 2048, 0, 3, 0},
    {"Beatles", "Yesterday", 2, 1000, 1, 2, 5}, {"Cher", "Believe", 4, 500, 0, 4, 0},
    {"Rock & Roller", "Zed", 0, 100, 0, 0, 30},
};

// Holds a main window on freshly filled tables. Members are destroyed in reverse order, so the
// window goes first, while the registry, the folder and the message boxes it may use still exist.
class Liste_Test : public ::testing::Test {
    // First, so that it ends last: the settings and tables go back as the test found them.
    testhilfen::Programmzustand_zurueck zustand_;

protected:
    // Tables and settings are put back to their defaults before the five songs and five categories
    // go in. The category list is built last, since the boxes, the combo box and the song list are
    // all filled from those tables.
    void SetUp() override {
        Datenbank::reset();
        Albendaten::reset();
        ES::lese_Einstellungen({});
        Datenbank::DB_Verzeichnis = ordner.pfad();
        Datenbank::Anzahl_Kategorien = 5;
        const char* namen[] = {"Alle", "Rock", "Pop", "Dance", "Leer"};
        // Categories count from 1 and the names array from 0. Number 1, "Alle", stands for every
        // song.
        for (int k = 1; k <= 5; ++k)
            Datenbank::Kategorie_Name[static_cast<std::size_t>(k)] = QString::fromUtf8(namen[k - 1]);
        int nr = 0;
        for (const Liedangabe& l : Lieder) {
            // Songs are numbered from 1, so the counter is raised before it is used and ends as
            // the number of songs.
            Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(++nr)];
            lied.Artist = QString::fromUtf8(l.artist);
            lied.Titel = QString::fromUtf8(l.titel);
            lied.Kategorie = static_cast<std::uint8_t>(l.kategorie);
            lied.Dateigröße = l.kB;
            lied.Dauer = rt::DateTime::TimeSerial(l.h, l.m, l.s);
        }
        Datenbank::Anzahl_Lieder = nr;
        // As after a database was loaded.
        Kategorien::Anz_Kat_Schemas_Click(f, 0);
        Liederliste::aktualisiere_Kategorie_List(f, false);
        // A disabled window ignores clicks, and the tests below operate its widgets.
        f.setEnabled(true);
    }
    void TearDown() override {
        Datenbank::reset();
        Albendaten::reset();
    }

    // The song numbers in list order, taken from the data behind the list. Zeilen() reads the rows
    // on screen instead, so together the two can tell order from wording.
    QList<int> Nummern() const {
        QList<int> n;
        for (int i = 0; i < f.Listendaten.Anzahl(); ++i) n << Liederliste::Lied_Nr(f, i);
        return n;
    }
    QStringList Zeilen() const {
        QStringList z;
        for (int i = 0; i < f.Liste->count(); ++i) z << f.Liste->item(i)->text();
        return z;
    }
    // Asks all 20 boxes, not just the five in use, so a tick on an unused box would show up as
    // well.
    QList<int> Angehakt() const {
        QList<int> k;
        for (int i = 1; i <= 20; ++i)
            if (f.zeige_Kategorie[static_cast<std::size_t>(i)]->isChecked()) k << i;
        return k;
    }
    QCheckBox* Box(int k) { return f.zeige_Kategorie[static_cast<std::size_t>(k)]; }
    // The selected song's number, or 0 when no row is selected.
    int gewaehlt() const { return f.Liste->currentRow() >= 0 ? Liederliste::Lied_Nr(f, f.Liste->currentRow()) : 0; }
    // A song that is not listed gives the index -1, which clears the selection.
    void waehle(int nr) { f.Liste->setCurrentRow(static_cast<int>(Nummern().indexOf(nr))); }

    testhilfen::Eigene_Registry registry_;
    testhilfen::Temp_Ordner ordner;
    ScriptedMessageBoxes boxen;
    Soravel f;
};

} // namespace

// The sorting ignores case, so "abba" comes before "Beatles". Songs 1 and 3 have equal texts, and
// their numbers decide.
TEST_F(Liste_Test, AlleListsEverySongSortedWithTiesByNumberAndTheTotals) {
    EXPECT_EQ(Angehakt(), QList<int>{1});
    EXPECT_EQ(Nummern(), (QList<int>{2, 1, 3, 4, 5})) << "case-insensitive; the same song by ascending number";
    EXPECT_EQ(Zeilen().first(), QStringLiteral("abba - Waterloo"));
    EXPECT_EQ(f.Liste_Anzahl->text(), QStringLiteral("5"));
    EXPECT_EQ(f.Liste_Größe->text(), QStringLiteral("6")) << "6648 kB";
    // The five lengths in seconds; song 3 counts with its hour, 3600 + 125 = 3725. The sum is 4300
    // s.
    EXPECT_EQ(f.Liste_Dauer->text(), Lied_Dienste::Zeit_Text(125 + 180 + 3725 + 240 + 30));

    // The other mode puts the title first, in the text as well as in the order. Songs 1 and 3
    // still tie and keep their ascending numbers.
    f.sortieren[1]->click();
    EXPECT_EQ(f.Listendaten.Sortiermodus(), 1);
    EXPECT_EQ(Zeilen(), (QStringList{"Believe (Cher)", "Waterloo (abba)", "Yesterday (Beatles)", "Yesterday (Beatles)",
                                     "Zed (Rock & Roller)"}));
    EXPECT_EQ(Nummern(), (QList<int>{4, 2, 1, 3, 5}));
}

// Ticked categories add up: Rock gives songs 1 and 3, and Dance adds song 4. With no box ticked
// the list is empty and the totals are zero, not left over from before.
TEST_F(Liste_Test, TickingBoxesFiltersAndAlleExcludesTheOthers) {
    Box(2)->click();
    EXPECT_EQ(Angehakt(), QList<int>{2}) << "a category clears Alle";
    EXPECT_EQ(Nummern(), (QList<int>{1, 3}));
    Box(4)->click();
    EXPECT_EQ(Nummern(), (QList<int>{1, 3, 4})) << "song 5 has no box and is never ticked";
    Box(1)->click();
    EXPECT_EQ(Angehakt(), QList<int>{1}) << "Alle clears the others";
    EXPECT_EQ(Nummern().size(), 5);
    Box(1)->click();
    EXPECT_TRUE(Angehakt().isEmpty());
    EXPECT_TRUE(Nummern().isEmpty());
    EXPECT_EQ(f.Liste_Anzahl->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Liste_Größe->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Liste_Dauer->text(), Lied_Dienste::Zeit_Text(0));
}

// The search runs without regard to case over the two fields joined with nothing between them.
// Sorted by title this is YESTERDAYBEATLES, which contains YB; sorted by artist the order turns
// round and the match is gone.
TEST_F(Liste_Test, TheSearchSpansTheJoinOfTheTwoFieldsInTheirOrder) {
    f.sortieren[1]->click();
    f.Schnellsuche->setText(QStringLiteral("yb")); // "YesterdaY" + "Beatles"
    EXPECT_EQ(Nummern(), (QList<int>{1, 3}));
    f.sortieren[2]->click();
    EXPECT_TRUE(Nummern().isEmpty()) << "BEATLESYESTERDAY holds no YB";
}

// Below the minimum of three letters the list keeps its old content. Emptying the box by Escape is
// the exception: zero letters are fewer than three, and still the full list has to come back.
TEST_F(Liste_Test, TheSearchRebuildsFromItsMinimumLengthOrWhenEmptied) {
    ES::Einstellung_Listensuche_Anzahl_Buchstaben = 3;
    f.Schnellsuche->setText(QStringLiteral("wa"));
    EXPECT_EQ(Nummern().size(), 5) << "two letters do not rebuild";
    f.Schnellsuche->setText(QStringLiteral("wat"));
    EXPECT_EQ(Nummern(), QList<int>{2});
    QTest::keyClick(f.Schnellsuche, Qt::Key_Escape);
    EXPECT_EQ(f.Schnellsuche->text(), QString());
    EXPECT_EQ(Nummern().size(), 5);
}

// Song 4 moves from row 3 to row 0 when the sorting changes, so the selection has to be found
// again by song number and not by row.
TEST_F(Liste_Test, TheSelectionStaysWithItsSongWhileItIsListed) {
    waehle(4);
    EXPECT_EQ(f.Titel->text(), QStringLiteral("Believe"));
    f.sortieren[1]->click();
    EXPECT_EQ(gewaehlt(), 4);
    EXPECT_EQ(f.Titel->text(), QString()) << "the details are cleared by a rebuild";
    EXPECT_FALSE(f.Lied_Kategorie->isEnabled());
    // Category 2 leaves only songs 1 and 3, so the selected song 4 is gone and no row may stay
    // selected.
    Box(2)->click();
    EXPECT_EQ(f.Liste->currentRow(), -1);
}

// The two directions differ: Up passes through "no row" between the first and the last, while Down
// goes straight from the last row to the first.
TEST_F(Liste_Test, UpAndDownInTheSearchBoxWrap) {
    // Sends the key to the search box, not to the list, and returns the row the list then stands
    // on.
    const auto Taste = [this](Qt::Key k) {
        QTest::keyClick(f.Schnellsuche, k);
        return f.Liste->currentRow();
    };
    EXPECT_EQ(Taste(Qt::Key_Down), 0) << "from none to the first";
    EXPECT_EQ(f.Titel->text(), QStringLiteral("Waterloo")) << "the details follow";
    EXPECT_EQ(Taste(Qt::Key_Up), -1) << "up from the first leaves none";
    EXPECT_EQ(Taste(Qt::Key_Up), 4) << "then the last";
    EXPECT_EQ(Taste(Qt::Key_Down), 0) << "down from the last goes to the first";
}

// Song 3 lasts 1:02:05 and shows 02:05. The combo box counts from 0, so category 2 is entry 1, and
// the matching check box takes on the highlight colour from the settings.
TEST_F(Liste_Test, TheDetailsShowTextsLiterallyAndMinutesAndSeconds) {
    waehle(3);
    EXPECT_EQ(f.Lied_Zeit->text(), QStringLiteral("02:05")) << "hours are not shown";
    EXPECT_EQ(f.Lied_Größe->text(), QStringLiteral("1000"));
    EXPECT_EQ(f.Lied_Kategorie->currentIndex(), 1);
    EXPECT_EQ(Box(2)->palette().color(QPalette::WindowText), Kategorien::Farbe(ES::Einstellung_Kategorie_Farbe));
    // The "&" must not be taken as a shortcut or as markup. Category 0 has no entry, so the combo
    // box shows none.
    waehle(5);
    EXPECT_EQ(f.Artist->text(), QStringLiteral("Rock & Roller")) << "shown as it is";
    EXPECT_EQ(f.Artist->textFormat(), Qt::PlainText);
    EXPECT_EQ(f.Lied_Kategorie->currentIndex(), -1) << "no category entry for a category without a box";
}

// The assertion first makes sure there were details to clear; otherwise empty labels would prove
// nothing.
TEST_F(Liste_Test, ABuiltListShowsNoDetailsOfTheSongSelectedBefore) {
    waehle(3);
    ASSERT_FALSE(f.Lied_Zeit->text().isEmpty());
    // As when another database is opened.
    Liederliste::aktualisiere_Kategorie_List(f, false);
    for (QLabel* feld : {f.Titel, f.Artist, f.Anzahl, f.Lied_Größe, f.Lied_Zeit})
        EXPECT_EQ(feld->text(), QString()) << feld->objectName().toStdString();
}

// Lays the category boxes out for 14 categories with long names, once per font set, and checks
// that every box is wide enough for its text and stays within the frame. Ten boxes fit in a
// column, so category 13 sits beside category 3.
TEST_F(Liste_Test, CategoryBoxesShowTheirWholeNamesInEitherFontSet) {
    // Sixteen characters, the most the category editor takes without a warning; in both columns.
    Datenbank::Anzahl_Kategorien = 14;
    for (int k = 6; k <= 14; ++k)
        Datenbank::Kategorie_Name[static_cast<std::size_t>(k)] = QStringLiteral("Kategorie %1").arg(k);
    Datenbank::Kategorie_Name[3] = QStringLiteral("Pop & Schlager");
    Datenbank::Kategorie_Name[4] = QStringLiteral("WWWWWWWWWWWWWWWW");
    Datenbank::Kategorie_Name[13] = QStringLiteral("Deutsche Klassik");
    Kategorien::Anz_Kat_Schemas_Click(f, 3);
    for (const testhilfen::Schriftsatz satz : {testhilfen::Schriftsatz::DejaVu, testhilfen::Schriftsatz::Liberation}) {
        SCOPED_TRACE(testhilfen::Name(satz).toStdString());
        // Has to be set before the rebuild, which measures the texts in the current font, and to
        // stay alive until the checks are done.
        const testhilfen::Anwendungsschrift schrift(satz);
        Liederliste::aktualisiere_Kategorie_List(f, false);
        const QRect rahmen = f.Frame3->contentsRect();
        for (int k = 1; k <= 14; ++k) {
            QCheckBox* box = Box(k);
            // sizeHint is the width the box needs for its text, so a narrower box would cut the
            // name off.
            EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
            EXPECT_GE(box->x(), rahmen.left()) << box->text().toStdString();
            EXPECT_LE(box->geometry().right(), rahmen.right()) << box->text().toStdString();
            // The boxes of the second column do not cover those of the first.
            if (k <= 10 && k + 10 <= 14) {
                // Box 4 with its sixteen W, for example, has to end before box 14 begins.
                EXPECT_LE(box->geometry().right(), Box(k + 10)->x());
            }
        }
        EXPECT_LE(f.Frame3->geometry().right(), f.width());
        // The scheme buttons keep to the frame's right edge.
        EXPECT_EQ(f.Kategorie_Schema[3]->x() + f.Kategorie_Schema[3]->width(), f.Frame3->width() - 1);
    }
}

// In mode 1 a right click ticks just this box. If it is already the only one, the click reverses
// the choice: of categories 1 to 5, all but 3 and "Alle" remain, which is 2, 4 and 5.
TEST_F(Liste_Test, TheRightClickTicksOnlyThisOneOrAllButIt) {
    ES::Einstellung_Kategorie_Rechtsklick = 1;
    QTest::mouseClick(Box(3), Qt::RightButton);
    EXPECT_EQ(Angehakt(), QList<int>{3});
    EXPECT_EQ(Nummern(), QList<int>{2});
    QTest::mouseClick(Box(3), Qt::RightButton);
    EXPECT_EQ(Angehakt(), (QList<int>{2, 4, 5}));

    ES::Einstellung_Kategorie_Rechtsklick = 2;
    // Without the confirmation the change happens at once. Song 4 can be selected because its
    // category 4 is among those just ticked.
    ES::Einstellung_Kategorie_wechsel_bestaetigen = false;
    waehle(4);
    QTest::mouseClick(Box(5), Qt::RightButton);
    EXPECT_EQ(Datenbank::Lieder[4].Kategorie, 5) << "the selected song gets the category";
    // In mode 2 the click gives the song a category and must not change the ticks.
    EXPECT_EQ(Angehakt(), (QList<int>{2, 4, 5}));
}

// Follows the schemes from none to three, then stores one and applies two. Without schemes every
// button is hidden, and the popup keeps a single entry "---".
TEST_F(Liste_Test, SchemeButtonsAndTheirPopupEntries) {
    EXPECT_TRUE(f.Kontextmenü_Fenster->KM_Schema[1]->isVisible());
    EXPECT_EQ(f.Kontextmenü_Fenster->KM_Schema[1]->text(), QStringLiteral("---"));
    for (int s = 1; s <= 9; ++s) {
        EXPECT_TRUE(f.Kategorie_Schema[static_cast<std::size_t>(s)]->isHidden());
        if (s > 1) {
            EXPECT_FALSE(f.Kontextmenü_Fenster->KM_Schema[static_cast<std::size_t>(s)]->isVisible());
        }
    }

    // A description with "&" shows as it is, in the tooltip and in the popup entry.
    Datenbank::Schema_Name[2] = QStringLiteral("Rock & Pop");
    Kategorien::Anz_Kat_Schemas_Click(f, 3);
    EXPECT_TRUE(f.Anz_Kat_Schemas[3]->isChecked());
    EXPECT_FALSE(f.Anz_Kat_Schemas[0]->isChecked());
    EXPECT_FALSE(f.Kategorie_Schema[3]->isHidden());
    EXPECT_TRUE(f.Kategorie_Schema[4]->isHidden());
    // right() + 1 is the first pixel after a button. The buttons are set from the right: the third
    // ends at the frame's edge and the second ends where the third begins.
    EXPECT_EQ(f.Kategorie_Schema[3]->geometry().right() + 1, f.Frame3->width() - 1);
    EXPECT_EQ(f.Kategorie_Schema[2]->geometry().right() + 1, f.Kategorie_Schema[3]->x());
    EXPECT_EQ(f.Kategorie_Schema[2]->toolTip(), QStringLiteral("Rock & Pop"));
    // A menu takes "&" as the mark of a shortcut key, so the entry has to carry it escaped. The
    // check reads the caption as the user sees it and makes sure no shortcut key came of it.
    EXPECT_EQ(testhilfen::gezeigt(f.Kontextmenü_Fenster->KM_Schema[2]->text()), QStringLiteral("Rock & Pop"));
    EXPECT_EQ(testhilfen::Zugriffstaste(f.Kontextmenü_Fenster->KM_Schema[2]->text()), QString());

    // Storing while only "Alle" is ticked stores category 1 alone.
    f.Kat_Schema_zuweisen->trigger();
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Klicken sie auf eine Kategorie-Schema Schaltfläche, um die aktuell "
                                                  "ausgewählten Kategorien dort zu speichern."));
    f.Kategorie_Schema[1]->click();
    EXPECT_EQ(Datenbank::Schema_Anzahl[1], 1);
    EXPECT_EQ(Datenbank::Schema_Kategorie[1][1], 1);
    EXPECT_EQ(f.Kategorienzustand.Schema_Klick_Modus(), Kategorien_Zustand::Schema_Modus::anwenden);

    // Applying categories 1, 3 and 5 (and a deleted 9) leaves 3 and 5.
    Datenbank::Schema_Anzahl[2] = 4;
    // Scheme entries are stored as [place][scheme], both from 1. Category 1 gives way to the
    // others, since "Alle" excludes them, and 9 is beyond the five categories there are.
    const std::uint8_t kats[] = {1, 3, 5, 9};
    for (int j = 0; j < 4; ++j) Datenbank::Schema_Kategorie[static_cast<std::size_t>(j + 1)][2] = kats[j];
    f.Kategorie_Schema[2]->click();
    EXPECT_EQ(Angehakt(), (QList<int>{3, 5}));
    EXPECT_EQ(Nummern(), QList<int>{2});
    // A scheme with category 1 alone does tick "Alle", so it is dropped only next to others.
    f.Kategorie_Schema[1]->click();
    EXPECT_EQ(Angehakt(), QList<int>{1});
}

// The right button stores the ticked category 4 in scheme 2 at once and then asks for a
// description, offering the old one. Cancelling the question keeps the old text but does not undo
// the storing.
TEST_F(Liste_Test, TheRightButtonOnASchemeStoresItAndAsksForItsDescription) {
    Kategorien::Anz_Kat_Schemas_Click(f, 2);
    Datenbank::Schema_Name[2] = QStringLiteral("Alt");
    Box(4)->click();
    forms::ScriptedInputBoxes eingaben;
    eingaben.answer(std::nullopt);
    QTest::mousePress(f.Kategorie_Schema[2], Qt::RightButton);
    EXPECT_EQ(Datenbank::Schema_Anzahl[2], 1);
    EXPECT_EQ(Datenbank::Schema_Kategorie[1][2], 4);
    ASSERT_EQ(eingaben.asked.size(), 1);
    EXPECT_EQ(eingaben.asked[0].title, QStringLiteral("Kategorie-Schema-Kurzbeschreibung ändern"));
    EXPECT_EQ(eingaben.asked[0].preset, QStringLiteral("Alt"));
    EXPECT_EQ(Datenbank::Schema_Name[2], QStringLiteral("Alt")) << "cancel keeps the description";
    eingaben.answer(QStringLiteral("Neu"));
    // The same question asked directly; the popup entry has to take on the new text along with the
    // table.
    Kategorien::aendere_Schema_Kurzbeschreibung(f, 2);
    EXPECT_EQ(Datenbank::Schema_Name[2], QStringLiteral("Neu"));
    EXPECT_EQ(f.Kontextmenü_Fenster->KM_Schema[2]->text(), QStringLiteral("Neu"));
}

TEST_F(Liste_Test, TheComboAsksBeforeAChangeAndNoRestoresIt) {
    ES::Einstellung_Kategorie_wechsel_bestaetigen = true;
    // Only Pop is ticked: a list built anew after the change would lose the song.
    Box(3)->click();
    ASSERT_EQ(Nummern(), QList<int>{2});
    waehle(2);
    f.Lied_Kategorie->setCurrentIndex(2); // the song's own category: no question
    // setCurrentIndex does not emit activated, which Qt sends only for a choice by the user, so
    // the test emits it by hand after setting the entry.
    Q_EMIT f.Lied_Kategorie->activated(2);
    EXPECT_TRUE(boxen.shown.isEmpty());

    // Entry 3 stands for category 4, Dance. After No the song keeps category 3, and the combo box
    // has to go back to entry 2 by itself.
    boxen.answer(forms::vbNo);
    f.Lied_Kategorie->setCurrentIndex(3);
    Q_EMIT f.Lied_Kategorie->activated(3);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text,
              QStringLiteral("Wollen sie die Kategorie des Liedes \"Waterloo\" von \"abba\" wirklich "
                             "von \"Pop\" auf \"Dance\" ändern?"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Kategorie wechseln"));
    EXPECT_EQ(Datenbank::Lieder[2].Kategorie, 3);
    EXPECT_EQ(f.Lied_Kategorie->currentIndex(), 2);

    boxen.answer(forms::vbYes);
    f.Lied_Kategorie->setCurrentIndex(3);
    Q_EMIT f.Lied_Kategorie->activated(3);
    EXPECT_EQ(Datenbank::Lieder[2].Kategorie, 4);
    EXPECT_EQ(Nummern(), QList<int>{2}) << "the list is not rebuilt: the song stays, though Dance is not ticked";

    // Refilling the combo box is no choice.
    Liederliste::aktualisiere_Kategorie_List(f, false);
    EXPECT_EQ(Datenbank::Lieder[2].Kategorie, 4);
    EXPECT_EQ(boxen.shown.size(), 2);
}

// Bit k - 1 of the mask stands for category k. The value 6 has bits 1 and 2 set, so it ticks
// categories 2 and 3. In 7 bit 0 is set as well, but "Alle" gives way to the others and the result
// is the same.
TEST_F(Liste_Test, StartCategoriesFollowTheRememberedMask) {
    ES::Einstellung_Kategorien_merken = true;
    for (std::int32_t maske : {6, 7}) {
        ES::Einstellung_Kategorien = maske;
        Liederliste::aktualisiere_Kategorie_List(f, true);
        EXPECT_EQ(Angehakt(), (QList<int>{2, 3})) << maske;
        EXPECT_EQ(Nummern(), (QList<int>{2, 1, 3}));
    }
}

// The list is emptied first, so the five songs can only come from the call at start. With no
// remembered choice it ticks "Alle".
TEST_F(Liste_Test, WithoutRememberedCategoriesTheStartListsEverySong) {
    ES::Einstellung_Kategorien_merken = false;
    f.Listendaten.leeren();
    f.Liste->clear();
    Liederliste::aktualisiere_Kategorie_List(f, true);
    EXPECT_EQ(Angehakt(), QList<int>{1});
    EXPECT_EQ(f.Liste->count(), Datenbank::Anzahl_Lieder);
}

// Switching to the album tab without an album file shows one message and returns to the song tab,
// with the song list still complete.
TEST_F(Liste_Test, TheAlbumTabWithoutAnAlbumFileSaysSoAndGoesBack) {
    f.Datenbank_Modus->setCurrentIndex(1);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text,
              QStringLiteral("Für diese Datenbank existiert noch keine Alben-Verwaltung.\r\r"
                             "Gehen sie zum Menüpunkt Bearbeiten/Alben-Verwaltung um eine anzulegen."));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Alben"));
    EXPECT_EQ(f.Datenbank_Modus->currentIndex(), 0);
    EXPECT_EQ(Nummern().size(), 5);
}

// Beatles is created before Abba, so the order on screen shows that albums are sorted by their
// text and not by their number.
TEST_F(Liste_Test, TheAlbumListAndTheTitlesOfAnAlbum) {
    Albendaten::neue_Datenbank();
    const std::int32_t b = Albendaten::neues_Album();
    const std::int32_t a = Albendaten::neues_Album();
    Albendaten::Alben(0, a).Interpret = QStringLiteral("Abba");
    Albendaten::Alben(0, a).Titel = QStringLiteral("Gold");
    Albendaten::Alben(0, b).Interpret = QStringLiteral("Beatles");
    Albendaten::Alben(0, b).Titel = QStringLiteral("Help");
    const std::int32_t t1 = Albendaten::neuer_Album_Titel(b);
    Albendaten::Alben_Titel(0, b, t1) = {QStringLiteral("Beatles"), QStringLiteral("Yesterday"), true, 1, {}};
    const std::int32_t t2 = Albendaten::neuer_Album_Titel(b);
    // A title without a name and without a link: its row falls back to the artist.
    Albendaten::Alben_Titel(0, b, t2) = {QStringLiteral("Gast"), QString(), false, 0, {}};
    // Without this file the tab would report that there are no albums and switch back.
    Albendaten::schreibe_Alben_Datei();

    f.Datenbank_Modus->setCurrentIndex(1);
    EXPECT_TRUE(boxen.shown.isEmpty());
    EXPECT_EQ(Zeilen(), (QStringList{"Abba - Gold", "Beatles - Help"}));
    EXPECT_EQ(f.Liste_Anzahl->text(), QStringLiteral("---"));
    f.Liste->setCurrentRow(1);
    ASSERT_EQ(f.Liste2->count(), 2);
    EXPECT_EQ(f.Liste2->item(0)->text(), QStringLiteral("Yesterday"));
    EXPECT_EQ(f.Liste2->item(1)->text(), QStringLiteral("Gast"));
    // Both titles count, but only the linked one has a playing time: song 1 with 125 s.
    EXPECT_EQ(f.Liste_Anzahl->text(), QStringLiteral("2"));
    EXPECT_EQ(f.Liste_Dauer->text(), Lied_Dienste::Zeit_Text(125));

    f.Liste2->setCurrentRow(0);
    EXPECT_EQ(f.Titel->text(), QStringLiteral("Yesterday"));
    EXPECT_EQ(Liederliste::Album_Lied_Nr(f), 1);
    // Without a song behind the title there is no category or count to change, so both controls
    // are disabled.
    f.Liste2->setCurrentRow(1);
    EXPECT_EQ(f.Titel->text(), QStringLiteral(">>> nicht in Datenbank <<<"));
    EXPECT_FALSE(f.Lied_Kategorie->isEnabled());
    EXPECT_FALSE(f.Reset_Anzahl->isEnabled());
}

// Within a group of entries the chosen one takes the mark and the others lose it, while the
// setting takes the entry's number.
TEST_F(Liste_Test, TheListOptionMenusSetTheirSettings) {
    f.DblClk[2]->trigger();
    EXPECT_EQ(ES::Einstellung_Liste_Doppelklick, 2);
    EXPECT_TRUE(f.DblClk[2]->isChecked());
    EXPECT_FALSE(f.DblClk[1]->isChecked());
    f.Liste_aktualisieren[4]->trigger();
    EXPECT_EQ(ES::Einstellung_Listensuche_Anzahl_Buchstaben, 4);
    EXPECT_FALSE(f.Liste_aktualisieren[1]->isChecked());
    const bool sichtbar = ES::Einstellung_bei_Listensuche_sichtbar;
    f.Listensuche_unvisible->trigger();
    EXPECT_EQ(ES::Einstellung_bei_Listensuche_sichtbar, !sichtbar);
    // Here the mark is the opposite of the setting: the entry is marked while the list is not
    // visible during a search.
    EXPECT_EQ(f.Listensuche_unvisible->isChecked(), sichtbar);
    f.LN_lesen[1]->trigger();
    EXPECT_TRUE(ES::Einstellung_Lieder_Namen_lesen);
    EXPECT_FALSE(f.LN_lesen[2]->isChecked());
    f.Katrechts[2]->trigger();
    EXPECT_EQ(ES::Einstellung_Kategorie_Rechtsklick, 2);
    EXPECT_FALSE(f.Katrechts[1]->isChecked());
}

// Song 4 stands in row 3 and the press lands on row 0. By default Qt would make the pressed row
// the current one.
TEST_F(Liste_Test, ARightPressKeepsTheSelectedRow) {
    waehle(4);
    const int zeile = f.Liste->currentRow();
    QListWidget* l = f.Liste;
    // The window is shown so that the list is laid out and the rectangle of row 0 matches what is
    // on screen.
    f.show();
    // The right button pops up the song menu, which is left unchosen.
    testhilfen::am_modalen_Dialog([](QWidget* menue) { QTest::keyClick(menue, Qt::Key_Escape); });
    QTest::mouseClick(l->viewport(), Qt::RightButton, {}, l->visualItemRect(l->item(0)).center());
    EXPECT_EQ(f.Liste->currentRow(), zeile);
}

// Another window that changes songs says so through the tables' notice; the list follows it and
// keeps the selected song. Without a window alive, the notice changes nothing.
TEST_F(Liste_Test, TheNoticeOfChangedSongsRebuildsTheListAndKeepsTheSelection) {
    waehle(4);
    // The new artist moves song 4 from the fourth row to the first, so the selection has to follow
    // the song and not the row.
    Datenbank::Lieder[4].Artist = QStringLiteral("Aaron");
    // Song 6 starts as a copy of song 2 and gets another title. As "abba - Mamma Mia" it belongs
    // between Aaron and "abba - Waterloo".
    Datenbank::Lieder[6] = Datenbank::Lieder[2];
    Datenbank::Lieder[6].Titel = QStringLiteral("Mamma Mia");
    Datenbank::Anzahl_Lieder = 6;
    EXPECT_EQ(Nummern(), (QList<int>{2, 1, 3, 4, 5})) << "nothing said yet";
    // The rebuild happens within this call, as the next line already expects the new order with
    // six songs.
    Liedaenderung::melden();
    EXPECT_EQ(Nummern(), (QList<int>{4, 6, 2, 1, 3, 5}));
    EXPECT_EQ(Zeilen().first(), QStringLiteral("Aaron - Believe"));
    EXPECT_EQ(gewaehlt(), 4);
}
