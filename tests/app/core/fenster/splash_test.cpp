/*
 * Runs the splash window from program start to a loaded database or to the program's end, with
 * main window, message boxes, folder dialogs and clock replaced by test objects.
 * lade_erste_Datenbank tries the first recent database; if there is none or its folder is missing,
 * it shows the chooser and waits, while in_der_Auswahl plays the user. Success is reported through
 * the hooks as Datenbank_geladen(1) and then RA, failure as entladen with both save flags off.
 * Those flags, the database folder and the recent list are program-wide, so TearDown cleans up
 * after each test.
 */
#include "app/core/fenster/splash.h"

#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/fensterflags.h"
#include "tests/support/doubles/manualclock.h"
#include "tests/support/doubles/scriptedfolderdialogs.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/modaler_dialog.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Datenbank::DB_Verzeichnis;
using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;

namespace {

const QString Golden_Text = QStringLiteral("Anzahl Lieder: 3; Anzahl Kategorien: 5; Größe: 125 MB; Dauer: 02:06");

// Plays the main window and notes each call, apart from Hauptfenster, in Aufrufe, so that a test
// can compare the calls and their order. Flags are written as 0 or 1.
class Protokoll_Hooks final : public Splash_Hooks {
public:
    QWidget* Hauptfenster() override { return &hauptfenster; }
    bool Datenbank_erstellen(bool fragen, bool uebernehmen) override {
        // Datenbank_speichern is noted at the moment of the call; 0 shows that the save flag is
        // off while the creation runs.
        Aufrufe << QStringLiteral("Datenbank_erstellen(%1, %2) bei speichern=%3")
                       .arg(fragen)
                       .arg(uebernehmen)
                       .arg(Datenbank::Datenbank_speichern);
        // A cancelled creation must leave the folder, the categories and the save flag as they
        // were.
        if (neuer_Ordner.isEmpty()) return false;
        DB_Verzeichnis = neuer_Ordner;
        Datenbank::setze_Standard_Kategorien(true);
        Datenbank::Datenbank_speichern = true;
        // Reports the new database before returning, so the splash window is already closed when
        // its own button handler goes on.
        Datenbank_geladen(false);
        return true;
    }
    // May be called twice in one run, after a creation and again at the end of loading.
    // Splash_geladen keeps the second call from closing a window that is already closed.
    void Datenbank_geladen(bool start) override {
        Aufrufe << QStringLiteral("Datenbank_geladen(%1)").arg(start);
        // As the main window does: the splash window is closed while it is open.
        if (splash && Fensterflags::Splash_geladen) splash->close();
    }
    void pruefe_Kommandozeile_RA() override { Aufrufe << QStringLiteral("RA"); }
    void Hauptfenster_entladen() override { Aufrufe << QStringLiteral("entladen"); }

    QWidget hauptfenster;
    Splash* splash = nullptr;
    QString neuer_Ordner; // what Datenbank_erstellen creates; empty: the user cancels
    QStringList Aufrufe;
};

class SplashTest : public ::testing::Test {
protected:
    // The golden database is copied into a temporary folder, so a test may rename its file without
    // touching the fixture. The trailing '/' in golden lets file names be appended directly.
    void SetUp() override {
        rt::setClock(&uhr);
        golden = ordner.datei(QStringLiteral("Golden/"));
        QDir().mkpath(golden);
        schreibe_Bytes(golden + QStringLiteral("MP3_Info.MDB"),
                       lies_Bytes(testhilfen::Fixture(QStringLiteral("golden/MP3_Info.MDB"))));
        neuer_Start();
    }
    // The symbol's glide into the corner pauses on this clock.
    rt::ManualClock uhr;
    // A new splash window, with the flags as at program start.
    void neuer_Start() {
        // Both flags start as true, so that erwarte_Programmende can tell that the program's end
        // switched them off.
        Datenbank::Datenbank_speichern = true;
        Einstellungen::Einstellungen_speichern = true;
        hooks.Aufrufe.clear();
        splash = std::make_unique<Splash>(hooks);
        hooks.splash = splash.get();
    }
    void TearDown() override {
        // The window goes first, while the hooks and the clock it uses still exist. The clock is
        // handed back last, as uhr is a member and dies with the fixture.
        splash.reset();
        Datenbank::reset();
        Fensterflags::reset();
        Einstellungen::geoeffnete_Datenbanken_Anzahl = 0;
        Einstellungen::geoeffnete_Datenbanken = {};
        Einstellungen::Einstellungen_speichern = true;
        rt::setClock(nullptr);
    }

    // The recent list counts from 1, so the first folder given lands in slot 1, the one that is
    // tried at start.
    void zuletzt_geoeffnet(const QStringList& ordner_liste) {
        Einstellungen::geoeffnete_Datenbanken_Anzahl = static_cast<std::uint8_t>(ordner_liste.size());
        for (int i = 0; i < ordner_liste.size(); ++i) Einstellungen::geoeffnete_Datenbanken[i + 1] = ordner_liste[i];
    }
    // Runs schritt as soon as the chooser waits for the user.
    void in_der_Auswahl(std::function<void()> schritt) {
        // A repeating timer, not a single shot: the symbol's glide comes before the chooser, so
        // the first turns of the event loop may find the list still hidden. The window is its
        // parent, so it cannot outlive the widgets it looks at.
        auto* timer = new QTimer(splash.get());
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, schritt] {
            if (!splash->Liste->isVisible()) return;
            // Stopped before the step runs, so that an event loop turning inside schritt cannot
            // start it a second time. deleteLater is needed because the timer is still sending its
            // signal.
            timer->stop();
            timer->deleteLater();
            schritt();
        });
        timer->start(0);
    }
    // Clicks the middle of a row counted from 0. A double click is sent as a plain click followed
    // by the double click, much as a real mouse delivers it.
    void klicke(int zeile, bool doppelt = false) {
        QListWidget* liste = splash->Liste;
        const QPoint punkt = liste->visualItemRect(liste->item(zeile)).center();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, punkt);
        if (doppelt) QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, punkt);
    }
    // The state after a start without a database: no folder, neither database nor settings marked
    // for saving, and the main window unloaded.
    void erwarte_Programmende() {
        EXPECT_TRUE(DB_Verzeichnis.isEmpty());
        EXPECT_FALSE(Datenbank::Datenbank_speichern);
        EXPECT_FALSE(Einstellungen::Einstellungen_speichern);
        // value() gives an empty string for index -1, so an empty list fails the comparison
        // instead of stopping the run.
        EXPECT_EQ(hooks.Aufrufe.value(hooks.Aufrufe.size() - 1), QStringLiteral("entladen"));
        EXPECT_FALSE(Fensterflags::Splash_geladen);
    }

    testhilfen::Temp_Ordner ordner;
    QString golden; // a folder with the golden database
    forms::ScriptedMessageBoxes boxen;
    forms::ScriptedFolderDialogs ordnerwahl;
    Protokoll_Hooks hooks;
    std::unique_ptr<Splash> splash;
};

} // namespace

TEST_F(SplashTest, FirstLookShowsTheProgramAndHidesTheChooser) {
    EXPECT_TRUE(Fensterflags::Splash_geladen);
    EXPECT_EQ(splash->Programm_Name->text(), Dateiformat::Programmtitel());
    EXPECT_EQ(splash->Programm_Name->font().pointSize(), 16);
    EXPECT_TRUE(splash->Programm_Name->font().bold());
    EXPECT_EQ(splash->Programm_Version->text(), QStringLiteral("V 1.02 16"));
    EXPECT_TRUE(splash->Programm_Version->font().bold());
    EXPECT_FALSE(splash->Symbol->pixmap().isNull());
    for (const char* name : {"Symbol", "Programm_Name", "Programm_Version", "Autor", "Copyright", "Status", "Liste",
                             "Button(1)", "Button(2)", "Button(3)", "Button(4)"})
        EXPECT_NE(splash->findChild<QWidget*>(QString::fromUtf8(name)), nullptr) << name;
    // isHidden tells whether a widget was hidden itself; isVisible would also be false just
    // because the window is not shown.
    EXPECT_TRUE(splash->Liste->isHidden());
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(splash->Button[i]->isHidden());
    splash.reset();
    EXPECT_FALSE(Fensterflags::Splash_geladen);
}

TEST_F(SplashTest, TheRecentDatabaseLoadsWithoutTheChooser) {
    // Held without its trailing '/', the folder gets one.
    zuletzt_geoeffnet({QDir::cleanPath(golden), ordner.datei(QStringLiteral("fehlt/"))});
    const QPoint symbol = splash->Symbol->pos();
    EXPECT_TRUE(splash->lade_erste_Datenbank());
    EXPECT_EQ(hooks.Aufrufe, QStringList({QStringLiteral("Datenbank_geladen(1)"), QStringLiteral("RA")}));
    EXPECT_EQ(DB_Verzeichnis, golden);
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 3);
    // The symbol has not moved, so the glide that leads to the chooser did not take place.
    EXPECT_EQ(splash->Symbol->pos(), symbol);
    EXPECT_TRUE(splash->Liste->isHidden());
    EXPECT_FALSE(Fensterflags::Splash_geladen);
    EXPECT_TRUE(Datenbank::Datenbank_speichern);
    EXPECT_TRUE(Einstellungen::Einstellungen_speichern);
}

TEST_F(SplashTest, NoRecentDatabaseShowsAnEmptyChooserAndProgrammEndeWritesNothing) {
    const QByteArray vorher = lies_Bytes(golden + QStringLiteral("MP3_Info.MDB"));
    in_der_Auswahl([&] {
        // With no recent folder the chooser opens by itself. The glide ended in the corner, and
        // the symbol was hidden along with the other labels.
        EXPECT_EQ(splash->Symbol->pos(), QPoint(0, 0));
        for (QLabel* label :
             {splash->Symbol, splash->Programm_Name, splash->Programm_Version, splash->Autor, splash->Copyright})
            EXPECT_TRUE(label->isHidden()) << label->objectName().toStdString();
        EXPECT_EQ(splash->Status->text(), QStringLiteral("letzte geöffnete Datenbank nicht gefunden!"));
        EXPECT_EQ(splash->Liste->count(), 0);
        const QStringList texte{QStringLiteral("&Diese öffnen"), QStringLiteral("&andere öffnen..."),
                                QStringLiteral("&neue erstellen"), QStringLiteral("Programm-&Ende")};
        for (int i = 1; i <= 4; ++i) {
            EXPECT_TRUE(splash->Button[i]->isVisible());
            EXPECT_EQ(splash->Button[i]->text(), texte[i - 1]);
        }
        EXPECT_EQ(splash->Button[4]->toolTip(), QStringLiteral("Beendet das Proramm"));
        // With nothing to open, "Diese öffnen" does nothing.
        splash->Button[1]->click();
        EXPECT_TRUE(splash->isVisible());
        EXPECT_EQ(splash->Status->text(), QStringLiteral("letzte geöffnete Datenbank nicht gefunden!"));
        splash->Button[4]->click();
    });
    EXPECT_FALSE(splash->lade_erste_Datenbank());
    EXPECT_EQ(hooks.Aufrufe, QStringList{QStringLiteral("entladen")});
    erwarte_Programmende();
    EXPECT_TRUE(boxen.shown.isEmpty());
    // No further file in the folder and the same bytes show that the end wrote nothing to the
    // database.
    EXPECT_EQ(QDir(golden).entryList(QDir::Files), QStringList{QStringLiteral("MP3_Info.MDB")});
    EXPECT_EQ(lies_Bytes(golden + QStringLiteral("MP3_Info.MDB")), vorher);
}

TEST_F(SplashTest, TheChooserShowsInformationOncePerEntryAndOpensAnExistingDatabase) {
    const QString fehlt = ordner.datei(QStringLiteral("fehlt/"));
    const QString andere = ordner.datei(QStringLiteral("Andere/"));
    QDir().mkpath(andere);
    QByteArray alt = lies_Bytes(golden + QStringLiteral("MP3_Info.MDB"));
    // Both version texts are 9 bytes long, so the replacement moves nothing else in the file. The
    // copy differs from the golden database in its version text alone.
    schreibe_Bytes(andere + QStringLiteral("MP3_Info.MDB"), alt.replace("V 1.02 16", "V 1.03 00"));
    // The missing folder stands first, so the start fails on it and the chooser opens although
    // golden could be loaded. Row 0 is the missing folder, row 1 golden and row 2 the other
    // version.
    zuletzt_geoeffnet({fehlt, golden, andere});
    const QString mdb = golden + QStringLiteral("MP3_Info.MDB");

    in_der_Auswahl([&] {
        ASSERT_EQ(splash->Liste->count(), 3);
        klicke(1);
        EXPECT_EQ(splash->Status->text(), Golden_Text);
        // The text is read once: a second click shows it without reading the file again.
        ASSERT_TRUE(QFile::rename(mdb, mdb + QStringLiteral(".weg")));
        // Another row's text comes in between, so the golden text shown after it must come from
        // memory, as its file is renamed.
        klicke(2);
        EXPECT_EQ(splash->Status->text(),
                  QStringLiteral("Es können keine Informationen gelesen werden (evtl. lte Version)."));
        klicke(1);
        EXPECT_EQ(splash->Status->text(), Golden_Text);
        klicke(1);
        EXPECT_EQ(splash->Status->text(), Golden_Text);
        klicke(0);
        EXPECT_EQ(splash->Status->text(), QStringLiteral("Kein Zugriff auf die gewählte Datenbank!"));

        // A missing folder cannot be opened; the chooser goes on waiting.
        splash->Button[1]->click();
        EXPECT_EQ(splash->Status->text(), QStringLiteral("öffne Datenbank..."));
        ASSERT_EQ(boxen.shown.size(), 1);
        EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Diese Datenbank existiert nicht mehr, oder es ist im moment "
                                                      "kein Zugriff darauf möglich."));
        EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Datenbank öffnen"));
        EXPECT_EQ(boxen.shown[0].icon, forms::vbInformation);
        EXPECT_TRUE(splash->isVisible());

        // The other version opens after its own question.
        boxen.answer(forms::vbYes);
        klicke(2);
        splash->Button[1]->click();
    });
    EXPECT_TRUE(splash->lade_erste_Datenbank());
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_EQ(boxen.shown[1].defaultButton, 2); // the own-risk question, No preselected
    EXPECT_EQ(DB_Verzeichnis, andere);
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 3);
    EXPECT_EQ(hooks.Aufrufe, QStringList({QStringLiteral("Datenbank_geladen(1)"), QStringLiteral("RA")}));
    EXPECT_TRUE(Datenbank::Datenbank_speichern);
    EXPECT_FALSE(Fensterflags::Splash_geladen);
}

TEST_F(SplashTest, ADoubleClickOpensTheEntry) {
    zuletzt_geoeffnet({ordner.datei(QStringLiteral("fehlt/")), golden});
    in_der_Auswahl([&] { klicke(1, true); });
    EXPECT_TRUE(splash->lade_erste_Datenbank());
    EXPECT_EQ(DB_Verzeichnis, golden);
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 3);
}

TEST_F(SplashTest, AnotherFolderOpensAfterACancelledCreationAndIsSavedAtTheEnd) {
    ordnerwahl.answer(std::nullopt);
    // Answers are used in the order given: first a cancelled dialog, then the folder without its
    // trailing '/', which DB_Verzeichnis has again after loading.
    ordnerwahl.answer(QDir::cleanPath(golden));
    in_der_Auswahl([&] {
        // neuer_Ordner is empty here, so the hook returns false. The save flag was off during the
        // call, as the log shows, and must be on again afterwards.
        splash->Button[3]->click(); // the user cancels the creation
        EXPECT_TRUE(Datenbank::Datenbank_speichern);
        splash->Button[2]->click(); // and the folder chooser
        EXPECT_TRUE(splash->isVisible());
        splash->Button[2]->click();
    });
    EXPECT_TRUE(splash->lade_erste_Datenbank());
    ASSERT_EQ(ordnerwahl.asked.size(), 2);
    EXPECT_EQ(ordnerwahl.asked[0].owner, &hooks.hauptfenster);
    EXPECT_EQ(ordnerwahl.asked[0].title, QStringLiteral("Verzeichnis der Soravel:"));
    EXPECT_EQ(hooks.Aufrufe, QStringList({QStringLiteral("Datenbank_erstellen(0, 0) bei speichern=0"),
                                          QStringLiteral("Datenbank_geladen(1)"), QStringLiteral("RA")}));
    EXPECT_EQ(DB_Verzeichnis, golden);
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 3);
    // The database that was opened is written when the program ends.
    EXPECT_TRUE(Datenbank::Datenbank_speichern);
}

TEST_F(SplashTest, ACreatedDatabaseIsNotOpenedFromItsEmptyFolder) {
    const QString neu = ordner.datei(QStringLiteral("Neu"));
    QDir().mkpath(neu);
    in_der_Auswahl([&] {
        hooks.neuer_Ordner = neu;
        splash->Button[3]->click();
    });
    EXPECT_TRUE(splash->lade_erste_Datenbank());
    // Datenbank_geladen(0) comes from the hook inside the creation, Datenbank_geladen(1) from
    // lade_erste_Datenbank afterwards.
    EXPECT_EQ(hooks.Aufrufe, QStringList({QStringLiteral("Datenbank_erstellen(0, 0) bei speichern=0"),
                                          QStringLiteral("Datenbank_geladen(0)"),
                                          QStringLiteral("Datenbank_geladen(1)"), QStringLiteral("RA")}));
    // No question whether to create a database in the empty folder: it was created.
    EXPECT_TRUE(boxen.shown.isEmpty());
    EXPECT_EQ(DB_Verzeichnis, neu + QLatin1Char('/'));
    EXPECT_EQ(Datenbank::Anzahl_Kategorien, 6);
    EXPECT_TRUE(Datenbank::Datenbank_speichern);
    // The hook creates no file, and the empty folder shows that loading wrote none either.
    EXPECT_TRUE(QDir(neu).isEmpty());
}

TEST_F(SplashTest, TheProgramEndsWhenNoDatabaseIsLoaded) {
    struct Fall {
        const char* name;
        QString zuletzt;
        std::function<void()> in_der_Auswahl; // nullptr: no chooser
        int Antwort;                          // to the question whether to create a database there
    };
    const QString leer = ordner.datei(QStringLiteral("Leer/"));
    QDir().mkpath(leer);
    // The lambda asks for splash when it runs, so it closes the window of its own round and not
    // the one that existed when the table was built.
    const Fall faelle[] = {
        {"the chooser closed by the window system", ordner.datei(QStringLiteral("fehlt/")),
         [this] { testhilfen::schliesse_durch_Rahmen(splash.get()); }, 0},
        {"a recent folder without a database, not created there", leer, nullptr, forms::vbNo},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        neuer_Start();
        boxen.shown.clear();
        zuletzt_geoeffnet(f.zuletzt.isEmpty() ? QStringList() : QStringList{f.zuletzt});
        if (f.in_der_Auswahl) in_der_Auswahl(f.in_der_Auswahl);
        if (f.Antwort) boxen.answer(f.Antwort);
        EXPECT_FALSE(splash->lade_erste_Datenbank());
        EXPECT_EQ(hooks.Aufrufe, QStringList{QStringLiteral("entladen")});
        erwarte_Programmende();
        // Only the question about the empty folder; nothing of the splash window's own.
        EXPECT_EQ(boxen.shown.size(), f.Antwort ? 1 : 0);
    }
}
