/*
 * Takes songs into the database through the window of new songs, from loose files and from another
 * database, and checks the lists, the messages, the table Datenbank::Lieder and the files on disk.
 * For loose files a test calls Reset, then add_Lied for the candidates, then activate; Ok starts
 * the taking in. Message boxes and category choices run within that click, so their answers
 * (boxen, Kategorie_Klicker, Fensterantwort) must be set up before it. The main window f is locked
 * while songs are being chosen and has to be enabled again at the end.
 */
#include "app/maintenance/fenster/neue_lieder_liste.h"

#include "app/core/dateiformat.h"
#include "app/core/fenster/fortschritts_fenster.h"
#include "app/core/lied_eintrag.h"
#include "app/core/liedaenderung.h"
#include "app/mainwindow/fenster/kontextmenues.h"
#include "app/programm.h"
#include "platform/forms/filedialog.h"
#include "platform/runtime/linefile.h"
#include "platform/shell/fileopdialogs.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/fensterantwort.h"
#include "tests/support/fremde_datenbank.h"
#include "tests/support/modaler_dialog.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

using fensterantwort::Kategorie_Klicker;

using Neue_Lieder::Quelle;

// Counts the tables' notices of changed songs while it lives.
struct Mitteilungen final : Liedaenderung::Folger {
    void Lieder_geaendert(Liedaenderung::Art) override { ++anzahl; }
    int anzahl = 0;
    // Declared after the counter, so it is built when anzahl is already 0 and is destroyed before
    // it.
    Liedaenderung::Anmeldung anmeldung{*this};
};

class Neue_Lieder_Liste_Test : public spielen::Spielfenster_Test {
protected:
    void SetUp() override {
        Spielfenster_Test::SetUp();
        // The tables belong to the folder as a database of its own, so that they can be saved.
        Datenbank::setze_Standard_Kategorien(false);
        // Five songs stand in the database before each test: the first song taken in gets number
        // 6, and a count of 5 means that nothing was entered.
        lege_Lieder_an(5);
    }

    // A song file of the source folder with its tag; its modification time is set apart from the
    // database's songs so that it is never a suspected duplicate.
    QString Quelldatei(const QString& name, const char* artist, const char* titel, int kilobytes) {
        const QString pfad = quelle.datei(name);
        // The size is an exact multiple of 1024, so 40 comes back as a Dateigröße of 40. The tag
        // takes the title before the artist, the reverse of this function's parameters.
        testhilfen::schreibe_MP3(pfad, testhilfen::stille_Rahmen(2), std::int64_t{kilobytes} * 1024,
                                 testhilfen::ID3v1_Tag({titel, artist, {}, {}, {}, 0}));
        return pfad;
    }

    neue_Lieder_Liste& w() { return programm.Neue_Lieder(); }

    testhilfen::Temp_Ordner quelle;
    Programmfenster programm{f};
};

} // namespace

TEST_F(Neue_Lieder_Liste_Test, FilesTakenInThroughTheWindowAreSavedAndReadBack) {
    const QString a = Quelldatei(QStringLiteral("a.mp3"), "Artist A", "Titel A", 40);
    const QString b = Quelldatei(QStringLiteral("b.mp3"), "Artist B", "Titel B", 60);
    const QString c = Quelldatei(QStringLiteral("c.mp3"), "Artist C", "Titel C", 80);
    const QDateTime zeit_b = QFileInfo(b).lastModified();
    w().Reset();
    // fehlt.mp3 is not written and stands second, so list rows and song numbers drift apart: b is
    // row 2 of the window but becomes song 7 of the database.
    for (const QString& pfad : {a, quelle.datei(QStringLiteral("fehlt.mp3")), b, c}) w().add_Lied(pfad);
    w().activate(Quelle::Dateien, true);

    // The file names stand until the tags are read; the sizes are not known yet.
    ASSERT_TRUE(w().isVisible());
    EXPECT_FALSE(f.isEnabled());
    EXPECT_EQ(w().gefundene_Lieder->item(0)->text(), QStringLiteral("a.mp3"));
    EXPECT_EQ(w().Lieder_hinzufügen->count(), 4);
    EXPECT_EQ(w().Liste_Größe[1]->text(), QStringLiteral("---"));
    w().MP3_Tags_lesen->click();
    // Reading the tags changes the text in both lists. The missing file keeps its row, so b is
    // still row 2 and c row 3, and the count stays 4.
    EXPECT_EQ(w().gefundene_Lieder->item(2)->text(), QStringLiteral("Artist B - Titel B"));
    EXPECT_EQ(w().Lieder_hinzufügen->item(3)->text(), QStringLiteral("Artist C - Titel C"));
    EXPECT_EQ(w().Liste_Anzahl[2]->text(), QStringLiteral("4"));

    // All the same category: Pop (row 3 of the choice).
    boxen.answer(forms::vbYes);
    // Rows count from 0 here and categories from 1, so row 2 becomes Kategorie 3.
    Kategorie_Klicker klicker(2);
    Mitteilungen mitteilungen;
    w().Ok->click();
    // The songs entered are told once, when all of them are in; the main window's list shows them.
    EXPECT_EQ(mitteilungen.anzahl, 1);
    EXPECT_EQ(f.Liste->count(), 8);

    // The closing message names the chosen song that could not be taken.
    ASSERT_EQ(boxen.shown.size(), 1);
    // The result and the question are one message box, so the single queued vbYes answers it. Four
    // files were chosen and one is missing, which gives the 3 in the text.
    EXPECT_EQ(boxen.shown[0].text,
              QStringLiteral("Es wurden 3 neue Lieder in die Datenbank kopiert.\r\r1 Lied konnte "
                             "nicht hinzugefügt werden:\r--- - kein Tag/Datei nicht gefunden (\"") +
                  quelle.datei(QStringLiteral("fehlt.mp3")) +
                  QStringLiteral("\"): Datei fehlt\r\rHaben alle diese Lieder die gleiche "
                                 "Kategorie?"));
    // After the Yes the category is asked once for the whole batch, under a title of its own
    // instead of a song's.
    EXPECT_EQ(klicker.gefragt, QStringList{QStringLiteral("Alle neuen Lieder")});
    EXPECT_FALSE(w().isVisible());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_FALSE(Lied_Eintrag::Aufnahme_laeuft());
    ASSERT_EQ(Datenbank::Anzahl_Lieder, 8);
    // Copied: the sources stay, the copies keep their modification time.
    EXPECT_TRUE(QFileInfo::exists(b));
    EXPECT_EQ(QFileInfo(Pfad(7)).lastModified(), zeit_b);

    // Saving, resetting and opening again makes the values below come from the file and not from
    // the tables left in memory. The folder is set anew between the reset and the opening.
    ASSERT_TRUE(Datenbank::speichere_Datenbank(false));
    Datenbank::reset();
    Datenbank::DB_Verzeichnis = ordner.pfad();
    ASSERT_TRUE(Datenbank::oeffne_Datenbank());
    ASSERT_EQ(Datenbank::Anzahl_Lieder, 8);
    const struct {
        int nr;
        const char* artist;
        const char* titel;
        int kilobytes;
    } erwartet[] = {{6, "Artist A", "Titel A", 40}, {7, "Artist B", "Titel B", 60}, {8, "Artist C", "Titel C", 80}};
    for (const auto& e : erwartet) {
        const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(e.nr)];
        EXPECT_EQ(lied.Artist, QString::fromUtf8(e.artist)) << e.nr;
        EXPECT_EQ(lied.Titel, QString::fromUtf8(e.titel)) << e.nr;
        EXPECT_EQ(lied.Dateigröße, e.kilobytes) << e.nr;
        EXPECT_EQ(lied.Kategorie, 3) << e.nr;
        EXPECT_EQ(lied.Anzahl, 0) << e.nr;
    }
}

// Goes the whole way from the open window to the entered song with key events; no button is
// clicked and no row is set by code.
TEST_F(Neue_Lieder_Liste_Test, ASongIsTakenInWithTheKeyboardAlone) {
    Quelldatei(QStringLiteral("a.mp3"), "Artist A", "Titel A", 40);
    w().Reset();
    w().add_Lied(quelle.datei(QStringLiteral("a.mp3")));
    w().activate(Quelle::Dateien, true);
    ASSERT_TRUE(w().isVisible());

    // Every key goes to the control that has the focus in the window (to the window while none
    // has it), as the user's keys do.
    const auto tippe = [](QWidget* fenster, Qt::Key taste) {
        // keyClick delivers to the widget it is given, so the focus widget has to be looked up
        // anew for each key.
        QTest::keyClick(fenster->focusWidget() ? fenster->focusWidget() : fenster, taste);
    };
    // Tab to the list of songs to take, Enter for Ok; in the category choice down to "Pop".
    for (int i = 0; i < 30 && w().focusWidget() != w().Lieder_hinzufügen; ++i) tippe(&w(), Qt::Key_Tab);
    // The loop gives up after 30 tabs, so a list that cannot be reached fails here instead of
    // hanging the test.
    ASSERT_EQ(w().focusWidget(), w().Lieder_hinzufügen);
    QStringList gefragt;
    // Answers the window with this object name. The choice opens while the Return below is
    // handled, so the answer has to stand ready before that key.
    fensterantwort::Fensterantwort wahl("Kategorie_Wahl", [&](QWidget* fenster) {
        gefragt << fenster->findChild<QLabel*>(QStringLiteral("Titel"))->text();
        // From the first row, two steps down reach the third, Pop, which is stored as Kategorie 3.
        tippe(fenster, Qt::Key_Down);
        tippe(fenster, Qt::Key_Down);
        tippe(fenster, Qt::Key_Return);
    });
    tippe(&w(), Qt::Key_Return);

    // With one song the choice carries the song's own title, not "Alle neuen Lieder" as for the
    // batch above.
    EXPECT_EQ(gefragt, QStringList{QStringLiteral("Titel A")});
    EXPECT_FALSE(w().isVisible());
    ASSERT_EQ(Datenbank::Anzahl_Lieder, 6);
    EXPECT_EQ(Datenbank::Lieder[6].Titel, QStringLiteral("Titel A"));
    EXPECT_EQ(Datenbank::Lieder[6].Kategorie, 3);
}

TEST_F(Neue_Lieder_Liste_Test, TheEntriesOfThePopupMenusRunTheOperationOfTheirCaptions) {
    // The three files differ in name but share one tag, so the entries can be told apart until the
    // tags are read and show "A - T" afterwards.
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) Quelldatei(QString::fromUtf8(name), "A", "T", 10);
    w().Reset();
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) w().add_Lied(quelle.datei(QString::fromUtf8(name)));
    w().activate(Quelle::Dateien, true);
    const auto Eintrag = [this](const char* name) {
        // The actions are found by object name and triggered without opening a menu. Those for a
        // single song work on the current row of their list, which has to be set first.
        return f.Kontextmenü_Fenster->findChild<QAction*>(QString::fromUtf8(name));
    };
    const auto gewaehlt = [this] {
        QStringList texte;
        for (int i = 0; i < w().Lieder_hinzufügen->count(); ++i) texte << w().Lieder_hinzufügen->item(i)->text();
        return texte;
    };

    w().Lieder_hinzufügen->setCurrentRow(1);
    Eintrag("NL2_löschen")->trigger(); // "&dieses nicht hinzufügen"
    EXPECT_EQ(gewaehlt(), (QStringList{QStringLiteral("a.mp3"), QStringLiteral("c.mp3")}));
    // Row 1 was removed; the mark moves up to row 0 and not on to c.mp3, which now has row 1.
    EXPECT_EQ(w().Lieder_hinzufügen->currentRow(), 0);
    // Removing a song from the chosen list leaves it in the found list, where b.mp3 is still row
    // 1. Added again, it goes to the end and not back to its old place.
    w().gefundene_Lieder->setCurrentRow(1);
    Eintrag("NL1_hinzufügen")->trigger();
    EXPECT_EQ(gewaehlt(), (QStringList{QStringLiteral("a.mp3"), QStringLiteral("c.mp3"), QStringLiteral("b.mp3")}));
    // The current row is unchanged, so this offers b.mp3 a second time, which is answered with a
    // message.
    Eintrag("NL1_hinzufügen")->trigger();
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Dieses Lied wird schon hinzugefügt!"));
    Eintrag("NL2_lösche_alle")->trigger(); // "&alle nicht hinzufügen"
    EXPECT_TRUE(gewaehlt().isEmpty());
    Eintrag("NL1_alle_hinzufügen")->trigger();
    EXPECT_EQ(gewaehlt().size(), 3);
    Eintrag("NL1_Tags_lesen")->trigger();
    EXPECT_EQ(gewaehlt()[0], QStringLiteral("A - T"));

    // Closing by the frame takes nothing and gives the main window back.
    testhilfen::schliesse_durch_Rahmen(&w());
    EXPECT_FALSE(w().isVisible());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 5);
}

TEST_F(Neue_Lieder_Liste_Test, WithoutCandidatesTheWindowSaysSoAndStaysClosed) {
    w().Reset();
    // No add_Lied comes before, so there is nothing to offer. activate then reports this and
    // leaves the main window enabled, where a successful opening would lock it.
    w().activate(Quelle::Datenbank, false);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Es wurden keine Lieder zum hinzufügen gefunden!"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Fehler"));
    EXPECT_FALSE(w().isVisible());
    EXPECT_TRUE(f.isEnabled());
}

TEST_F(Neue_Lieder_Liste_Test, SongsOfAnotherDatabaseAreCopiedAndEnteredWithTheirMappedCategories) {
    // The other database: categories Alle, Pop, Jazz; songs 1..3 in Pop, Jazz, Pop.
    const int kategorien[] = {2, 3, 2};
    QList<fremde_db::Lied> lieder;
    for (int i = 1; i <= 3; ++i) {
        const QString titel = QStringLiteral("Lied %1").arg(i);
        const QString artist = QStringLiteral("Fremd %1").arg(i);
        // The entries have 20, 40 and 60 kB, and the files below are written with the same sizes,
        // so table and folder agree.
        lieder.append({artist, titel, 20 * i, static_cast<std::uint8_t>(kategorien[i - 1]), 9});
        testhilfen::schreibe_MP3(quelle.datei(Lied_Dienste::Lied_Dateiname(i)), testhilfen::stille_Rahmen(2),
                                 std::int64_t{20} * i * 1024,
                                 testhilfen::ID3v1_Tag({titel.toLatin1(), artist.toLatin1(), {}, {}, {}, 0}));
    }
    testhilfen::schreibe_Bytes(
        quelle.datei(QStringLiteral("MP3_Info.MDB")),
        fremde_db::Datenbankdatei(lieder, {QStringLiteral("Alle"), QStringLiteral("Pop"), QStringLiteral("Jazz")}));
    // Taken after the last file is written, so the comparison at the end covers the whole folder
    // as the test has set it up.
    const auto vorher = fensterantwort::Stand(quelle.pfad());

    // The trigger below opens two dialogs in turn, the choice of the folder and the choice of
    // categories. Both answers have to be in place first, because the trigger does not return
    // before the dialogs are closed.
    fensterantwort::Fensterantwort ordnerwahl("Datenbank_öffnen", [this](QWidget* w) {
        w->findChild<QLineEdit*>(QStringLiteral("Pfad"))->setText(quelle.pfad());
        w->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    });
    fensterantwort::Fensterantwort kategorien_wahl(
        "DB_add_start_Kategorien", [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("Ok"))->click(); });
    f.add_Datenbank->trigger();

    // All three offered, to be copied only.
    ASSERT_TRUE(w().isVisible());
    EXPECT_EQ(w().gefundene_Lieder->item(1)->text(), QStringLiteral("Fremd 2 - Lied 2"));
    EXPECT_FALSE(w().add_Option[2]->isEnabled());
    // The sum of 20 + 40 + 60 = 120 kB rounds to 0 in the unit shown. It is known at once, where
    // loose files show "---" until their tags are read.
    EXPECT_EQ(w().Liste_Größe[1]->text(), QStringLiteral("0")); // 120 kB
    w().Lieder_hinzufügen->setCurrentRow(0);
    w().del_dieses->click(); // song 1 is not taken
    w().Ok->click();

    // The category assignment waits with the main window still disabled: Pop is mapped by its
    // name, Jazz is asked.
    auto* zuordnung = qobject_cast<QWidget*>(testhilfen::Fenster_namens(QStringLiteral("DBadd_Kategorien")));
    // Unlike the dialogs before, this window does not hold up the click: Ok->click has returned
    // and the assignment is still open, so the test finds and confirms it itself. Until then no
    // song is entered and the intake counts as running.
    ASSERT_NE(zuordnung, nullptr);
    EXPECT_FALSE(w().isVisible());
    EXPECT_FALSE(f.isEnabled());
    EXPECT_TRUE(Lied_Eintrag::Aufnahme_laeuft());
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 5);
    Kategorie_Klicker klicker(3); // Dance
    zuordnung->findChild<QPushButton*>(QStringLiteral("Ok"))->click();

    // Song 2 (Jazz) is the one asked about. Song 3 is Pop, which is number 2 over there and number
    // 3 here, so the mapping must go by the name and not by the number.
    EXPECT_EQ(klicker.gefragt, QStringList{QStringLiteral("Lied 2")});
    EXPECT_TRUE(f.isEnabled());
    EXPECT_FALSE(Lied_Eintrag::Aufnahme_laeuft());
    ASSERT_EQ(Datenbank::Anzahl_Lieder, 7);
    // Leaving out song 1 makes no gap: Lied 2 becomes number 6 and Lied 3 number 7.
    EXPECT_EQ(Datenbank::Lieder[6].Titel, QStringLiteral("Lied 2"));
    EXPECT_EQ(Datenbank::Lieder[6].Kategorie, 4);
    EXPECT_EQ(Datenbank::Lieder[7].Titel, QStringLiteral("Lied 3"));
    EXPECT_EQ(Datenbank::Lieder[7].Kategorie, 3);
    EXPECT_EQ(Datenbank::Lieder[7].Anzahl, 0);
    EXPECT_EQ(testhilfen::lies_Bytes(Pfad(7)), testhilfen::lies_Bytes(quelle.datei(Lied_Dienste::Lied_Dateiname(3))));
    // The other database is as it was.
    EXPECT_EQ(fensterantwort::Stand(quelle.pfad()), vorher);
}

TEST_F(Neue_Lieder_Liste_Test, TheProgressDisplayShowsAtOnceAndCountsTheSongsAsTheyAreCopied) {
    // What the progress window shows at each step of the file operations: the job's display,
    // which the steps reach within the job, and the file operation's own window, which must not open.
    struct Beobachter final : shell::FileOperationDialogs, Fortschrittsanzeige {
        // Puts itself in place of both displays and passes what the job reports on to the real
        // service, so the real window still opens and can be read. The former dialogs are kept and
        // put back by the destructor, since the setting is global and outlives the test.
        explicit Beobachter(Fortschritts_Dienst& d) : dienst(d), vorher(shell::fileOperationDialogs()) {
            shell::setFileOperationDialogs(this);
            setze_Fortschrittsanzeige(this);
        }
        ~Beobachter() override {
            setze_Fortschrittsanzeige(nullptr);
            shell::setFileOperationDialogs(vorher);
        }
        void setze_Beschreibung(const QString& text) override { dienst.setze_Beschreibung(text); }
        void anzeigen(std::int32_t prozent) override { dienst.anzeigen(prozent); }
        void zaehle(std::int64_t n, std::int64_t gesamt) override { dienst.zaehle(n, gesamt); }
        // Called while a file is being copied, so it reads the window's text at that moment.
        // Returning true lets the copy go on.
        bool Dateischritt(const QString&, std::int64_t, std::int64_t) override {
            const Fortschritts_Fenster* fenster = dienst.fenster();
            const QString jetzt = fenster && fenster->isVisible()
                                      ? fenster->Beschreibung->text() + QLatin1Char(' ') + fenster->Bar->text()
                                      : QStringLiteral("nicht zu sehen");
            // A file may take several steps under the same display. Equal neighbours are kept
            // once, so the expected list does not depend on the number of steps.
            if (gesehen.isEmpty() || gesehen.last() != jetzt) gesehen << jetzt;
            return true;
        }
        void beginProgress(QWidget*, const QString&, bool) override { ++eigene_Fenster; }
        bool progress(const QString&, const QString&, qint64, qint64) override {
            ++Schritte_ohne_Job;
            return true;
        }
        void endProgress() override {}
        shell::Answer confirmReplace(QWidget*, const QString&, const QString&) override { return shell::Answer::No; }
        shell::Answer confirmCreateFolder(QWidget*, const QString&) override { return shell::Answer::Yes; }
        Fortschritts_Dienst& dienst;
        shell::FileOperationDialogs* vorher;
        QStringList gesehen;
        int eigene_Fenster = 0;
        int Schritte_ohne_Job = 0;
    };
    // Declared before the observer, which holds a reference to it and is destroyed first.
    Fortschritts_Dienst dienst;
    Beobachter beobachter(dienst);
    w().Reset();
    // The digits passed as the title are a temporary that lives to the end of the statement, long
    // enough for Quelldatei to write them into the tag.
    for (int i = 1; i <= 4; ++i)
        w().add_Lied(Quelldatei(QStringLiteral("%1.mp3").arg(i), "Artist", QByteArray::number(i).constData(), 40));
    w().activate(Quelle::Dateien, true);
    boxen.answer(forms::vbYes);
    Kategorie_Klicker klicker(2);
    w().Ok->click();

    ASSERT_EQ(Datenbank::Anzahl_Lieder, 9);
    const QString text = QStringLiteral("Lieder hinzufügen... ");
    // The count names the songs finished, so the first copy runs under "0 von 4" and the last
    // under "3 von 4". No file step is left that could see "4 von 4".
    EXPECT_EQ(beobachter.gesehen, (QStringList{text + QStringLiteral("0 von 4"), text + QStringLiteral("1 von 4"),
                                               text + QStringLiteral("2 von 4"), text + QStringLiteral("3 von 4")}));
    EXPECT_EQ(beobachter.eigene_Fenster, 0);
    EXPECT_EQ(beobachter.Schritte_ohne_Job, 0);
    // The window object still exists after the job and is merely hidden.
    EXPECT_FALSE(dienst.fenster()->isVisible());
}
