/*
 * Checks the window that compares the open database with a comparison file, and the files made
 * around it. A test has the program write such a file, alters the songs in memory and compares, so
 * the file plays the part of the other database. Songs picked from the missing and changed ones
 * are gathered in a second list and saved as a request file. File dialogs are scripted: an answer
 * has to be queued before the button or menu entry that asks for it is used.
 */
#include "app/core/dateiformat.h"
#include "app/mainwindow/fenster/abgleichfenster.h"
#include "app/programm.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/doubles/scriptedfiledialogs.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Stands for the live reconciliation window, which a comparison unloads first.
class Live_Attrappe final : public Live_Abgleichfenster {
public:
    void schliessen() override { ++geschlossen; }
    int geschlossen = 0;
};

class Vergleichsergebnis_Test : public spielen::Spielfenster_Test {
protected:
    // Gives songs 1 to 5 the sizes 101 to 105, on top of what the base fixture sets up.
    void SetUp() override {
        Spielfenster_Test::SetUp();
        // Each file is told apart by its size: the files were all written within one second.
        for (int nr = 1; nr <= 5; ++nr) Datenbank::Lieder[static_cast<std::size_t>(nr)].Dateigröße = 100 + nr;
    }
    Vergleichsergebnis& w() { return programm.Vergleich(); }
    static QStringList Texte(const QListWidget* liste) {
        QStringList t;
        for (int i = 0; i < liste->count(); ++i) t << liste->item(i)->text();
        return t;
    }
    // The comparison file of the database as it is now.
    QString Vergleichsdatei() {
        const QString mvd = aussen.datei(QStringLiteral("hier.MVD"));
        dateien.answer(mvd);
        f.Vergleichsdatei_erstellen->trigger();
        return mvd;
    }
    void vergleiche(const QString& mvd) {
        dateien.answer(mvd);
        f.Datenbank_vergleichen->trigger();
    }

    testhilfen::Temp_Ordner aussen;
    forms::ScriptedFileDialogs dateien;
    Programmfenster programm{f};
};

} // namespace

// The file knows songs 1 to 5 with their old titles. Against it songs 4 and 5 are missing here,
// song 2 is changed, and songs 1 and 3 are the two equal ones.
TEST_F(Vergleichsergebnis_Test, AComparisonShowsTheMissingAndChangedSongsAndTheRequestsBecomeARequestFile) {
    const QString mvd = Vergleichsdatei();
    ASSERT_TRUE(QFileInfo::exists(mvd));
    // Here song 2 was renamed, and songs 4 and 5 are gone.
    Datenbank::Lieder[2].Titel = QStringLiteral("Neu");
    // Lowering the count is enough to remove songs 4 and 5; their entries in the array are not
    // touched.
    Datenbank::Anzahl_Lieder = 3;
    Live_Attrappe live;
    Live_Abgleichfenster* const vorher = f.Abgleich_Fenster;
    f.Abgleich_Fenster = &live;
    boxen.shown.clear();
    vergleiche(mvd);
    f.Abgleich_Fenster = vorher;

    EXPECT_EQ(live.geschlossen, 1);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Bitte geben sie an, wo sich die Datenbank-Vergleichsdatei befindet, "
                                                  "mit der die aktuell geöffnete Datenbank verglichen werden soll."));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Datenbank vergleichen"));
    EXPECT_EQ(dateien.asked.last().flags, forms::OFN_FILEMUSTEXIST);
    ASSERT_TRUE(w().isVisible());
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Vergleichs-Ergebnis"));
    EXPECT_TRUE(w().isVisible());
    EXPECT_TRUE(w().anzeigen[1]->isChecked());
    EXPECT_EQ(Texte(w().Liste),
              (QStringList{QStringLiteral("Artist 04 - Titel 4"), QStringLiteral("Artist 05 - Titel 5")}));
    EXPECT_EQ(w().Liste_Anzahl->text(), QStringLiteral("2"));
    EXPECT_EQ(w().gleiche->text(), QStringLiteral("2"));
    w().anzeigen[2]->click();
    // The title comes from the file, so it is still Titel 2 although the song is called Neu here.
    EXPECT_EQ(Texte(w().Liste), QStringList{QStringLiteral("Artist 02 - Titel 2")});
    EXPECT_EQ(w().Liste_Anzahl->text(), QStringLiteral("1"));

    // Requests: by the button, by a double-click, twice the same one, from both lists.
    w().anfordern->click();
    EXPECT_EQ(w().AListe->count(), 0) << "nothing without a selection";
    w().anzeigen[1]->click();
    w().Liste->setCurrentRow(1);
    w().anfordern->click();
    Q_EMIT w().Liste->itemDoubleClicked(w().Liste->item(1));
    w().Liste->setCurrentRow(0);
    Q_EMIT w().Liste->itemDoubleClicked(w().Liste->item(0));
    w().anzeigen[2]->click();
    w().alle_anfordern->click();
    // The order is that of the requests, not of the song numbers: 5 by the button, 4 by the
    // double-click, then 2. The second request for song 5 added nothing.
    EXPECT_EQ(Texte(w().AListe),
              (QStringList{QStringLiteral("Artist 05 - Titel 5"), QStringLiteral("Artist 04 - Titel 4"),
                           QStringLiteral("Artist 02 - Titel 2")}));
    EXPECT_EQ(w().AListe_Anzahl->text(), QStringLiteral("3"));

    // Withdrawing the last one selects the one before it.
    w().AListe->setCurrentRow(2);
    // Emitted by hand in place of a real double-click. Song 2 goes, and 5 and 4 remain for the
    // file below.
    Q_EMIT w().AListe->itemDoubleClicked(w().AListe->item(2));
    EXPECT_EQ(w().AListe_Anzahl->text(), QStringLiteral("2"));
    EXPECT_EQ(w().AListe->currentRow(), 1);

    const QString mad = aussen.datei(QStringLiteral("wunsch.MAD"));
    dateien.answer(mad);
    w().Anfrderungsdatei->click();
    EXPECT_EQ(dateien.asked.last().owner, &f);
    // The lines end in CR LF: program title, version, kind of file, the number of requests between
    // blanks, then one song number per line in the order requested.
    EXPECT_EQ(testhilfen::lies_Bytes(mad), Dateiformat::Programmtitel().toLatin1() + "\r\n" +
                                               Dateiformat::Programmversion.toLatin1() +
                                               "\r\nDatenbank Anforderungs-Datei\r\n 2 \r\n5\r\n4\r\n");
    EXPECT_TRUE(w().isVisible());

    w().keine_Anfordern->click();
    EXPECT_EQ(w().AListe->count(), 0);
    EXPECT_EQ(w().AListe_Anzahl->text(), QStringLiteral("0"));
    w().Ok->click();
    EXPECT_FALSE(w().isVisible());
    EXPECT_FALSE(w().isVisible());
}

TEST_F(Vergleichsergebnis_Test, AFailedComparisonUnloadsTheWindowAfterOneMessage) {
    // The database is compared with its own unchanged file first. The window opens even so, which
    // gives the damaged file something to unload.
    const QString mvd = Vergleichsdatei();
    vergleiche(mvd);
    ASSERT_TRUE(w().isVisible());
    w().Liste->setCurrentRow(0);
    ASSERT_EQ(f.Vergleich_Fenster, &w());

    // A damaged file: one message that names it, and the window is gone with its requests.
    QByteArray bytes = testhilfen::lies_Bytes(mvd);
    // Cutting off the last four bytes leaves a file whose beginning is intact and whose end is
    // missing.
    bytes.chop(4);
    const QString kaputt = aussen.datei(QStringLiteral("kaputt.MVD"));
    testhilfen::schreibe_Bytes(kaputt, bytes);
    boxen.shown.clear();
    vergleiche(kaputt);
    // The first box is the request for the file, so the failure itself adds exactly one.
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_TRUE(boxen.shown[1].text.endsWith(QStringLiteral("\"") + kaputt + QStringLiteral("\"")));
    EXPECT_FALSE(w().isVisible());
    EXPECT_FALSE(w().isVisible());
    // Hiding the window would not be enough: the result of the earlier comparison has to be
    // dropped too.
    EXPECT_TRUE(w().Daten().fehlende().empty());

    // Cancelled in the dialog: no window either.
    boxen.shown.clear();
    dateien.answer(std::nullopt);
    f.Datenbank_vergleichen->trigger();
    EXPECT_EQ(boxen.shown.size(), 1);
    EXPECT_FALSE(w().isVisible());
}

TEST_F(Vergleichsergebnis_Test, TheCheckEntryWritesTheReport) {
    boxen.shown.clear();
    // Cancelling the file dialog ends the check without any message.
    dateien.answer(std::nullopt);
    f.Check_DB->trigger();
    EXPECT_TRUE(boxen.shown.isEmpty());

    const QString mve = aussen.datei(QStringLiteral("b.MVE"));
    dateien.answer(mve);
    f.Check_DB->trigger();
    ASSERT_TRUE(QFileInfo::exists(mve));
    // The report is Latin-1, where E4 is the letter ä. The g behind it is no hex digit and so ends
    // the escape.
    EXPECT_TRUE(testhilfen::lies_Bytes(mve).endsWith(" Eintr\xE4ge in der Datenbank haben Fehler!\r\n"));
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Vergleichs-Ergebnis schreiben"));
}
