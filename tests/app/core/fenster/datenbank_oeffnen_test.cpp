/*
 * Drives the window for choosing a database as a user would, by clicks, keys and the close box,
 * and checks the path it answers. The window's static Dialog blocks until the choice is made, so
 * the fixture's Dialog queues a step beforehand that runs inside that wait and has to end it.
 * Message boxes and the folder chooser are replaced by scripted doubles that record what was shown
 * or asked. The list of recent databases is global state, set up before each test and emptied
 * after it.
 */
#include "app/core/fenster/datenbank_oeffnen.h"

#include "app/core/einstellungen.h"
#include "tests/support/doubles/scriptedfolderdialogs.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/modaler_dialog.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class DatenbankOeffnenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only "Rock" exists on disk; "fehlt/" is listed as a recent database without a folder
        // behind it.
        QDir(ordner.pfad()).mkdir(QStringLiteral("Rock"));
        Einstellungen::geoeffnete_Datenbanken_Anzahl = 2;
        Einstellungen::geoeffnete_Datenbanken[1] = ordner.datei(QStringLiteral("fehlt/"));
        Einstellungen::geoeffnete_Datenbanken[2] = ordner.datei(QStringLiteral("Rock/"));
    }
    void TearDown() override {
        Einstellungen::geoeffnete_Datenbanken_Anzahl = 0;
        Einstellungen::geoeffnete_Datenbanken = {};
    }

    // Runs schritt with the shown window, from inside its wait, and answers what Dialog answers.
    QString Dialog(std::function<void(Datenbank_öffnen*)> schritt) {
        // Queued before Dialog is called, because that call does not return until the window is
        // finished; the timer fires once its event loop runs. The step is captured by value, so it
        // does not depend on the caller's variable.
        QTimer::singleShot(0, [schritt] {
            auto* fenster =
                dynamic_cast<Datenbank_öffnen*>(testhilfen::Fenster_namens(QStringLiteral("Datenbank_öffnen")));
            ASSERT_NE(fenster, nullptr);
            schritt(fenster);
        });
        const QString ergebnis = Datenbank_öffnen::Dialog(&hauptfenster);
        // Once the answer is there the window must be unloaded, or the next call would find the
        // old one still open.
        EXPECT_EQ(testhilfen::Fenster_namens(QStringLiteral("Datenbank_öffnen")), nullptr);
        return ergebnis;
    }

    // The row counts from 0 while the settings count from 1, so row 1 is the second entry,
    // "Rock/".
    static void klicke(QListWidget* liste, int zeile, bool doppelt = false) {
        const QPoint punkt = liste->visualItemRect(liste->item(zeile)).center();
        // The item's rectangle is given in the coordinates of the viewport, so the mouse events go
        // there and not to the list itself.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, punkt);
        if (doppelt) QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, punkt);
    }

    testhilfen::Temp_Ordner ordner;
    QWidget hauptfenster;
    forms::ScriptedMessageBoxes boxen;
};

} // namespace

TEST_F(DatenbankOeffnenTest, ShowsTheRecentDatabasesAndTakesAClickedEntry) {
    const QString rock = ordner.datei(QStringLiteral("Rock/"));
    EXPECT_EQ(Dialog([&](Datenbank_öffnen* f) {
                  EXPECT_EQ(f->windowTitle(), QStringLiteral("Datenbank wählen"));
                  EXPECT_EQ(f->Rahmen->title(), QStringLiteral("zuletzt geöffnete Datenbanken:"));
                  // Both entries are shown, the one without a folder as well; the list is not
                  // filtered by what exists.
                  ASSERT_EQ(f->Liste->count(), 2);
                  EXPECT_EQ(f->Liste->item(1)->text(), rock);
                  klicke(f->Liste, 1);
                  EXPECT_EQ(f->Pfad->text(), rock);
                  f->Ok->click();
              }),
              rock);
    // A double click takes the entry at once.
    EXPECT_EQ(Dialog([&](Datenbank_öffnen* f) { klicke(f->Liste, 1, true); }), rock);
    EXPECT_TRUE(boxen.shown.isEmpty());
}

TEST_F(DatenbankOeffnenTest, TypedPathsAndCancelling) {
    const QString rock = ordner.datei(QStringLiteral("Rock"));
    struct Fall {
        const char* name;
        QString pfad;
        std::function<void(Datenbank_öffnen*)> beenden;
        QString ergebnis;
        // Says whether a message is expected. The answer alone does not tell, since an empty path
        // and a missing folder both answer an empty text, but only the missing folder is reported.
        bool Meldung;
    };
    const auto ok = [](Datenbank_öffnen* f) { f->Ok->click(); };
    const Fall faelle[] = {
        {"a path without its trailing '/' gets one", rock, ok, rock + QLatin1Char('/'), false},
        {"a path with it stays", rock + QLatin1Char('/'), ok, rock + QLatin1Char('/'), false},
        {"a path that does not exist", ordner.datei(QStringLiteral("fehlt")), ok, QString(), true},
        {"an empty path", QString(), ok, QString(), false},
        // Ok is the window's default button; a focused button takes Enter for itself.
        {"Enter in the path", rock, [](Datenbank_öffnen* f) { QTest::keyClick(f->Pfad, Qt::Key_Return); },
         rock + QLatin1Char('/'), false},
        {"Enter on Abbruch", rock,
         [](Datenbank_öffnen* f) {
             // The focus must be on the button first, or Enter would go to Ok and answer the path.
             f->Abbruch->setFocus();
             QTest::keyClick(f->Abbruch, Qt::Key_Enter, Qt::KeypadModifier);
         },
         QString(), false},
        {"Abbruch", rock, [](Datenbank_öffnen* f) { f->Abbruch->click(); }, QString(), false},
        {"the close box", rock,
         [](Datenbank_öffnen* f) {
             // At this point the close request has been noted but Dialog has not yet returned.
             testhilfen::schliesse_durch_Rahmen(f);
             // The window stays until Dialog unloads it.
             EXPECT_TRUE(f->isVisible());
         },
         QString(), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The recorder is shared by all cases, so it is emptied to count the messages of this one
        // alone.
        boxen.shown.clear();
        EXPECT_EQ(Dialog([&](Datenbank_öffnen* fenster) {
                      // The text is typed into a new window whose path starts out empty; for the
                      // empty path nothing is typed at all.
                      QTest::keyClicks(fenster->Pfad, f.pfad);
                      f.beenden(fenster);
                  }),
                  f.ergebnis);
        // Stops here if the count is wrong, because the lines below read the first message.
        ASSERT_EQ(boxen.shown.size(), f.Meldung ? 1 : 0);
        if (f.Meldung) {
            EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Dieses Verzeichnis wurde nicht gefunden, oder es ist zur "
                                                          "Zeit kein Zugriff darauf möglich!"));
            EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Datenbank wählen"));
            EXPECT_EQ(boxen.shown[0].icon, forms::vbInformation);
        }
    }
}

TEST_F(DatenbankOeffnenTest, TheFolderChooserFillsInThePath) {
    forms::ScriptedFolderDialogs ordnerwahl;
    // The answers are used in the order given: the first chooser is cancelled, the second returns
    // the folder.
    ordnerwahl.answer(std::nullopt);
    ordnerwahl.answer(ordner.datei(QStringLiteral("Rock")));
    EXPECT_EQ(Dialog([&](Datenbank_öffnen* f) {
                  f->Pfad->setText(QStringLiteral("bleibt"));
                  f->Pfad_wählen->click(); // cancelled
                  EXPECT_EQ(f->Pfad->text(), QStringLiteral("bleibt"));
                  f->Pfad_wählen->click();
                  // The chosen folder comes without a trailing "/", and the field already shows it
                  // with one before Ok is pressed.
                  EXPECT_EQ(f->Pfad->text(), ordner.datei(QStringLiteral("Rock/")));
                  f->Ok->click();
              }),
              ordner.datei(QStringLiteral("Rock/")));
    ASSERT_EQ(ordnerwahl.asked.size(), 2);
    // The chooser belongs to the main window handed to Dialog, not to the window whose button
    // opened it.
    EXPECT_EQ(ordnerwahl.asked[0].owner, &hauptfenster);
    EXPECT_EQ(ordnerwahl.asked[0].title, QStringLiteral("Verzeichnis der Soravel:"));
}

TEST_F(DatenbankOeffnenTest, ASecondCallWhileTheWindowIsOpenAnswersNothing) {
    EXPECT_EQ(Dialog([&](Datenbank_öffnen* f) {
                  f->Pfad->setText(ordner.datei(QStringLiteral("Rock")));
                  // Calls the window's own Dialog, not the helper of the fixture. It has to return
                  // at once: if it waited, this step would never reach the click on Ok that ends
                  // the outer call.
                  EXPECT_EQ(Datenbank_öffnen::Dialog(&hauptfenster), QString());
                  EXPECT_TRUE(f->isVisible());
                  f->Ok->click();
              }),
              ordner.datei(QStringLiteral("Rock/")));
}
