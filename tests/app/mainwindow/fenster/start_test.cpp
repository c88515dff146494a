/*
 * Drives the program's start inside the test process, with a settings store, runtime folder and
 * database folder of the test's own. Start::Main comes back only when the program has ended, so a
 * test that lets it run first arms a polling timer, and the timer's step clicks or closes the
 * window from within Main. What the step saw goes into locals captured by reference, which are
 * checked once Main has returned. Two tests skip Main and call the steps for the command line and
 * the window's place directly on a Soravel window.
 */
#include "app/mainwindow/fenster/start.h"
#include "app/programm.h"

#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/fenster/splash.h"
#include "app/core/kommandozeile.h"
#include "app/core/lied_dienste.h"
#include "app/mainwindow/fenster/liederliste.h"
#include "app/mainwindow/fenster/soravel.h"
#include "platform/runtime/instancelock.h"
#include "tests/support/doubles/fakeplayer.h"
#include "tests/support/doubles/manualclock.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/modaler_dialog.h"
#include "tests/support/programmzustand.h"
#include "tests/support/testhilfen.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace ES = Einstellungen;
using forms::ScriptedMessageBoxes;
using testhilfen::Fenster_namens;

namespace {

// The tables, settings, command line and clock are globals shared by all tests in the process, so
// each test has to leave them as a fresh start would find them.
class StartTest : public ::testing::Test {
    // First, so that it ends last: the settings and tables go back as the test found them.
    testhilfen::Programmzustand_zurueck zustand_;

protected:
    void SetUp() override {
        Datenbank::reset();
        // The old value must be read before the next line overwrites it; TearDown puts it back.
        // pfad() ends in a slash, as the concatenations below rely on, and cleanPath takes it off
        // for the variable.
        alt_runtime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QDir::cleanPath(laufzeit.pfad()).toUtf8());
        rt::setClock(&uhr);
    }
    void TearDown() override {
        // The global clock points at the member uhr, so it is unhooked before the fixture is
        // destroyed.
        rt::setClock(nullptr);
        Datenbank::reset();
        qputenv("XDG_RUNTIME_DIR", alt_runtime);
        // Tests and Start::Main's arguments can leave switches in this global; a leftover "M" or
        // "KS3" would steer the next test.
        Kommandozeile::Text.clear();
        // The start notes when the last song was started, and a song started plays in the player.
        Lied_Dienste::reset();
        testhilfen::leere_Playerzustand();
    }
    // The splash window's glide pauses on this clock.
    rt::ManualClock uhr;
    // Runs schritt as soon as the window of that name is shown.
    static void sobald(const QString& name, std::function<void(QWidget*)> schritt) {
        // A real Qt timer, not the fixture's manual clock of the same name, so the polling goes on
        // while that clock stands still. It captures name and schritt by value because this
        // function returns long before the first tick.
        auto* uhr = new QTimer;
        QObject::connect(uhr, &QTimer::timeout, uhr, [uhr, name, schritt] {
            QWidget* w = Fenster_namens(name);
            if (!w) return;
            // Stopped before the step runs, so that a step which spins the event loop cannot be
            // started a second time. deleteLater instead of delete, because this lambda is still
            // running as the timer's own slot.
            uhr->stop();
            uhr->deleteLater();
            schritt(w);
        });
        uhr->start(5);
    }
    // Runs schritt once the splash window waits as the chooser of databases: its list is shown
    // right before the wait begins, so a click never comes before the wait.
    static void in_der_Auswahl(std::function<void(Splash*)> schritt) {
        auto* uhr = new QTimer;
        QObject::connect(uhr, &QTimer::timeout, uhr, [uhr, schritt] {
            // The cast gives null both when no such window exists yet and when it is of another
            // type; either way the next tick looks again.
            auto* splash = dynamic_cast<Splash*>(Fenster_namens(QStringLiteral("Splash")));
            if (!splash || !splash->Liste->isVisible()) return;
            uhr->stop();
            uhr->deleteLater();
            schritt(splash);
        });
        uhr->start(5);
    }
    // Writes a database with the standard categories and the given number of schemes to disk and
    // returns its folder with a trailing slash, so that callers can append file names.
    QString Datenbank_mit_Schemas(int schemas) {
        const QString pfad = daten.pfad() + QStringLiteral("db/");
        QDir().mkpath(pfad);
        Datenbank::DB_Verzeichnis = pfad;
        Datenbank::setze_Standard_Kategorien(true);
        Datenbank::Schemas_Anzahl = static_cast<std::uint8_t>(schemas);
        // EXPECT rather than ASSERT: gtest's ASSERT macros return without a value and so do not
        // compile in a function that returns a QString.
        EXPECT_TRUE(Datenbank::speichere_Datenbank(false));
        // With the tables emptied, whatever a test later finds in them was read from the file and
        // is no leftover of this setup.
        Datenbank::reset();
        return pfad;
    }

    // The settings that the ES:: calls write end up here; tests look for datei() to see whether a
    // run has saved any.
    testhilfen::Eigene_Registry registry_;
    testhilfen::Temp_Ordner laufzeit;
    testhilfen::Temp_Ordner daten;
    QByteArray alt_runtime;
    ScriptedMessageBoxes boxen;
};

} // namespace

TEST_F(StartTest, ASecondInstanceIsTurnedAwayButNotByALockFileLeftEmpty) {
    // Main has not run yet in this test, so the folder that the lock file needs is made by hand.
    QDir().mkpath(QFileInfo(Start::Sperrdatei()).absolutePath());
    {
        // Held until the end of this block. The first Main therefore meets a taken lock, shows its
        // message and returns 0 without writing settings; the second Main, after the block, finds
        // the lock released.
        rt::InstanceLock erste(Start::Sperrdatei());
        ASSERT_EQ(erste.tryLock(), rt::InstanceLock::Result::Locked);
        EXPECT_EQ(Start::Main({}, Programmfenster::bauen), 0);
        // ASSERT, because the lines below index shown[0].
        ASSERT_EQ(boxen.shown.size(), 1);
        EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Dieses Programm läuft bereits!"));
        EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Soravel"));
        EXPECT_FALSE(QFile::exists(registry_.datei()));
    }
    // A start that was killed between creating and writing its lock left it empty.
    testhilfen::schreibe_Bytes(Start::Sperrdatei(), QByteArray());
    bool Auswahl = false;
    in_der_Auswahl([&](Splash* splash) {
        Auswahl = true;
        splash->Button[4]->click();
    });
    Start::Main({}, Programmfenster::bauen);
    EXPECT_TRUE(Auswahl);
    // The count includes the box of the refused start, so 1 means that the second start showed
    // none.
    EXPECT_EQ(boxen.shown.size(), 1);
}

TEST_F(StartTest, TheProgramsRuntimeFolderIsPrivate) {
    in_der_Auswahl([](Splash* splash) { splash->Button[4]->click(); });
    Start::Main({}, Programmfenster::bauen);
    // The folder is looked at after Main has returned, so the start itself must have created it or
    // tightened its rights. All four masked permission bits have to be clear.
    const QFileInfo ordner(QFileInfo(Start::Sperrdatei()).absolutePath());
    EXPECT_TRUE(ordner.isDir());
    EXPECT_EQ(ordner.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::ExeOther),
              QFile::Permissions());
}

TEST_F(StartTest, WithoutARecentDatabaseTheChooserShowsAndProgramEndeWritesNothing) {
    // Begins at -1 so that the 0 expected below proves that the step ran and found an empty list.
    int Eintraege = -1;
    in_der_Auswahl([&](Splash* splash) {
        Eintraege = splash->Liste->count();
        splash->Button[1]->click(); // nothing selected: nothing happens
        splash->Button[4]->click();
    });
    EXPECT_EQ(Start::Main({}, Programmfenster::bauen), 0);
    EXPECT_EQ(Eintraege, 0);
    EXPECT_FALSE(QFile::exists(registry_.datei()));
    EXPECT_FALSE(Datenbank::Datenbank_speichern);
    EXPECT_FALSE(ES::Einstellungen_speichern);
}

TEST_F(StartTest, TheRecentDatabaseOpensAndTheProgramEndsWithTheWindow) {
    // Three schemes, so that the switch -ks3 passed to Main names one the database has.
    const QString db = Datenbank_mit_Schemas(3);
    ES::schreibe_Einstellung(QStringLiteral("geöffnete Datenbanken\\Anzahl"), QStringLiteral("1"));
    ES::schreibe_Einstellung(QStringLiteral("geöffnete Datenbanken\\Nr. 1"), db);
    bool frei = false;
    sobald(QStringLiteral("Soravel"), [&](QWidget* w) {
        // The step fires as soon as the window is visible, which can be before the start is
        // through. The 50 ms let it go on, so that isEnabled is read on the finished window;
        // closing it then ends Main.
        QTimer::singleShot(50, [w, &frei] {
            frei = w->isEnabled();
            w->close();
        });
    });
    EXPECT_EQ(Start::Main({QStringLiteral("-ks3")}, Programmfenster::bauen), 0);
    EXPECT_TRUE(frei);
    // The helper emptied the tables after saving, so the 3 comes from the file that Main opened.
    EXPECT_EQ(Datenbank::Schemas_Anzahl, 3);
    EXPECT_TRUE(QFile::exists(db + QStringLiteral("MP3_Info.MDB")));
    EXPECT_FALSE(QFile::exists(db + QStringLiteral("MP3_Info.DBG")));
    EXPECT_TRUE(QFile::exists(registry_.datei()));
}

TEST_F(StartTest, TheSchemeSwitchChoosesOnlySchemesTheDatabaseOffers) {
    ES::lese_Einstellungen({});
    Soravel f;
    // Scheme s ticks category s + 1 alone.
    Datenbank::Anzahl_Kategorien = 10;
    for (int k = 1; k <= 10; ++k) Datenbank::Kategorie_Name[static_cast<std::size_t>(k)] = QString::number(k);
    for (int s = 1; s <= 9; ++s) {
        Datenbank::Schema_Anzahl[static_cast<std::size_t>(s)] = 1;
        // The first index is the place within the scheme, the second the scheme, both counted from
        // 1. With one entry per scheme, the ticked box tells which scheme was applied.
        Datenbank::Schema_Kategorie[1][static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(s + 1);
    }
    struct Fall {
        const char* zeile;
        int schemas;
        int Box; // the one ticked box afterwards
    };
    // "KS3" with two schemes is refused and box 1 stays ticked; with three schemes it applies
    // scheme 3, which ticks box 4. "mks 2" shows that lower case, a letter in front and a blank
    // before the number do no harm: scheme 2 ticks box 3. A missing number, a letter or 0 changes
    // nothing.
    const Fall faelle[] = {{"KS3", 2, 1}, {"KS3", 3, 4}, {"mks 2", 9, 3}, {"KS", 9, 1},
                           {"KSx", 9, 1}, {"KS0", 9, 1}, {"", 9, 1}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        Kommandozeile::Text = QString::fromLatin1(fall.zeile);
        Datenbank::Schemas_Anzahl = static_cast<std::uint8_t>(fall.schemas);
        Liederliste::aktualisiere_Kategorie_List(f, false); // "Alle" alone
        Start::pruefe_Kommandozeile_KS(f);
        QList<int> angehakt;
        for (int k = 1; k <= 10; ++k)
            if (f.zeige_Kategorie[static_cast<std::size_t>(k)]->isChecked()) angehakt << k;
        EXPECT_EQ(angehakt, QList<int>{fall.Box});
    }
}

TEST_F(StartTest, TheWindowGoesToItsRememberedPlaceWhenItFitsOnTheScreen) {
    ES::lese_Einstellungen({});
    Soravel f;
    struct Fall {
        const char* zeile;
        std::int32_t x;
        bool merken;
        bool an_Position;
        bool minimiert;
    };
    // The remembered place counts 15 units to the pixel: 1500 is pixel 100, -15 is one pixel off
    // the left edge and 90000 is pixel 6000, beyond the screen. The latter two are not taken, nor
    // is a good place when merken is off or the switch is "Z". "M" minimises the window whether
    // the place fits or not.
    const Fall faelle[] = {
        {"", 1500, true, true, false},   {"", -15, true, false, false}, {"", 90000, true, false, false},
        {"", 1500, false, false, false}, {"M", 1500, true, true, true}, {"M", 90000, true, false, true},
        {"Z", 1500, true, false, false},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << c.zeile << " " << c.x);
        // One window serves all cases, so the state and place left by the case before are undone
        // first; otherwise a stale pixel 100 would pass for a remembered place.
        f.setWindowState(Qt::WindowNoState);
        f.move(0, 0);
        Kommandozeile::Text = QString::fromLatin1(c.zeile);
        ES::Einstellung_Position_merken = c.merken;
        ES::Einstellung_PositionX = c.x;
        ES::Einstellung_PositionY = 1500;
        Start::setze_Fensterposition(f);
        // Offscreen, a minimised window loses the 2 pixels of its frame.
        const bool an_Position = std::abs(f.x() - 100) <= 2 && std::abs(f.y() - 100) <= 2;
        EXPECT_EQ(an_Position, c.an_Position) << f.x() << "," << f.y();
        EXPECT_EQ(f.isMinimized(), c.minimiert);
    }
}

TEST_F(StartTest, AStartedSongShowsItsNewCountInTheWindow) {
    const QString db = daten.pfad() + QStringLiteral("db/");
    QDir().mkpath(db);
    Datenbank::DB_Verzeichnis = db;
    Datenbank::setze_Standard_Kategorien(true);
    Datenbank::Anzahl_Lieder = 1;
    Datenbank::Lieder[1].Artist = QStringLiteral("Abba");
    Datenbank::Lieder[1].Titel = QStringLiteral("Waterloo");
    Datenbank::Lieder[1].Kategorie = 2;
    Datenbank::Lieder[1].Anzahl = 4;
    ASSERT_TRUE(Datenbank::speichere_Datenbank(false));
    // Main has to load the song with its count of 4 from disk.
    Datenbank::reset();
    testhilfen::schreibe_Bytes(db + QStringLiteral("00000001.MP3"), "ID3");
    testhilfen::schreibe_Bytes(daten.pfad() + QStringLiteral("mpv"), "");
    ES::schreibe_Einstellung(QStringLiteral("geöffnete Datenbanken\\Anzahl"), QStringLiteral("1"));
    ES::schreibe_Einstellung(QStringLiteral("geöffnete Datenbanken\\Nr. 1"), db);
    ES::schreibe_Einstellung(QStringLiteral("WinAmp"), daten.pfad());
    // Lives outside the step so that its launches can still be read after Main has closed the
    // window.
    player::FakePlayer fake;
    QString anzahl;
    sobald(QStringLiteral("Soravel"), [&](QWidget* w) {
        QTimer::singleShot(50, [w, &anzahl] {
            auto* f = static_cast<Soravel*>(w);
            f->Liste->setCurrentRow(0);
            f->Lied_starten->click();
            // click() runs the handler before it returns, so the label already shows the new
            // count. It is read before close(), as the window may be gone once Main returns.
            anzahl = f->Anzahl->text();
            w->close();
        });
    });
    EXPECT_EQ(Start::Main({}, Programmfenster::bauen), 0);
    EXPECT_EQ(fake.launches, 1);
    // The 4 stored in the database plus this one start.
    EXPECT_EQ(anzahl, QStringLiteral("5"));
}

TEST_F(StartTest, ThePlaylistWindowOpensByItsAutoshowAndTheEndKeepsItsStatus) {
    const QString db = Datenbank_mit_Schemas(1);
    // autoshow 1 opens the playlist although it was closed before, 2 keeps it shut although it was
    // open, and 3 repeats the stored status: open gives open, closed gives closed.
    const struct {
        int autoshow;
        bool offen_vorher;
        bool gezeigt;
    } faelle[] = {{1, false, true}, {2, true, false}, {3, true, true}, {3, false, false}};
    for (const auto& fall : faelle) {
        // Every round writes its settings again, because the end of the previous run has saved a
        // status of its own.
        ES::schreibe_Einstellung(QStringLiteral("geöffnete Datenbanken\\Anzahl"), QStringLiteral("1"));
        ES::schreibe_Einstellung(QStringLiteral("geöffnete Datenbanken\\Nr. 1"), db);
        ES::schreibe_Einstellung_Byte(QStringLiteral("Playlist\\autoshow"), static_cast<std::uint8_t>(fall.autoshow));
        ES::schreibe_Einstellung_Bool(QStringLiteral("Playlist\\Status"), fall.offen_vorher);
        bool gezeigt = false;
        sobald(QStringLiteral("Soravel"), [&](QWidget* w) {
            QTimer::singleShot(50, [w, &gezeigt] {
                QWidget* playlist = Fenster_namens(QStringLiteral("Playlist"));
                gezeigt = playlist && playlist->isVisible();
                w->close();
            });
        });
        EXPECT_EQ(Start::Main({}, Programmfenster::bauen), 0);
        EXPECT_EQ(gezeigt, fall.gezeigt) << fall.autoshow << fall.offen_vorher;
        // Open at the end: it opens again next time with autoshow 3.
        ES::lese_Einstellungen({});
        // Read back from the store, so it shows what the run saved at its end. In the first round
        // false went in and true must come out; a run that saved nothing would fail here.
        EXPECT_EQ(ES::Einstellung_Playlist_Status, fall.gezeigt) << fall.autoshow << fall.offen_vorher;
        Datenbank::reset();
    }
}
