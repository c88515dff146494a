/*
 * Checks the lock file that marks a database folder as open: its byte layout, the question asked
 * when a lock is found, and when opening, saving and leaving the database create or remove it. The
 * fixture points the global database folder at a temporary one, fixes the clock and clears the
 * command line, since all three decide what is written or asked. Answers to message boxes are
 * queued before the call that asks, and the boxes shown pile up until a test clears them.
 */
#include "app/core/zugriffsdatei.h"

#include "app/core/datenbank.h"
#include "app/core/kommandozeile.h"
#include "platform/registry/systemnames.h"
#include "tests/support/doubles/manualclock.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/testhilfen.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Zugriffsdatei;
using forms::ScriptedMessageBoxes;
using testhilfen::als_Datei;
using testhilfen::Fixture;
using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;

namespace {

// Builds a moment from a date and a time of day, which are added. A failed date is reported with
// EXPECT, because the ASSERT macros return without a value and do not compile in a function that
// returns one.
rt::DateTime Zeitpunkt(int jahr, int monat, int tag, int h, int m, int s) {
    rt::DateTime datum;
    EXPECT_TRUE(rt::DateTime::DateSerial(jahr, monat, tag, datum));
    return datum + rt::DateTime::TimeSerial(h, m, s);
}

class ZugriffsdateiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbank::reset();
        Datenbank::DB_Verzeichnis = ordner.pfad();
        rt::setClock(&uhr);
        // An "i" left in this global text would let the first database open without the question.
        Kommandozeile::Text.clear();
    }
    void TearDown() override {
        // The clock belongs to the fixture, so the global pointer to it is dropped before the
        // fixture is destroyed.
        rt::setClock(nullptr);
        Datenbank::reset();
        Kommandozeile::Text.clear();
    }
    QString dbg() const { return ordner.datei(QStringLiteral("MP3_Info.DBG")); }

    testhilfen::Temp_Ordner ordner;
    ScriptedMessageBoxes boxen;
    // The same moment as in the golden lock file, so that a lock written by a test matches it in
    // every date and time field.
    rt::ManualClock uhr{Zeitpunkt(2004, 12, 4, 21, 7, 9)};
};

} // namespace

TEST_F(ZugriffsdateiTest, TheLockFileReadsAndIsWrittenInItsFixedLayout) {
    rt::DateTime zeitpunkt;
    QString computer;
    QString benutzer;
    ASSERT_TRUE(lese_Zugriffsdatei(Fixture(QStringLiteral("golden/MP3_Info.DBG")), zeitpunkt, computer, benutzer));
    EXPECT_EQ(computer, QStringLiteral("KELLER-PC"));
    EXPECT_EQ(benutzer, QStringLiteral("Jürgen"));
    EXPECT_EQ(zeitpunkt, Zeitpunkt(2004, 12, 4, 21, 7, 9));

    // Written on this computer at the same moment, it differs only in the two names.
    schreibe_Zugriffsdatei();
    QByteArray erwartet = lies_Bytes(Fixture(QStringLiteral("golden/MP3_Info.DBG")));
    erwartet.replace(QByteArray("KELLER-PC"), registry::computerName()->toLocal8Bit());
    // The file holds ü as the single byte 0xFC, not as UTF-8. The hex escape ends before the "r"
    // only because that is no hex digit; a name going on with a to f would need a split literal.
    erwartet.replace(QByteArray("J\xFCrgen"), registry::userName()->toLocal8Bit());
    EXPECT_EQ(lies_Bytes(dbg()), erwartet);
    EXPECT_TRUE(boxen.shown.isEmpty());
}

TEST_F(ZugriffsdateiTest, AForeignLockAsksWhetherToOpenAndTheSwitchISkipsOnlyTheFirstDatabase) {
    // QFile::copy does not overwrite, which is enough here because the temporary folder starts
    // without a lock.
    QFile::copy(Fixture(QStringLiteral("golden/MP3_Info.DBG")), dbg());
    boxen.answer(forms::vbNo);
    EXPECT_FALSE(pruefe_Zugriffsdatei());
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Datenbank öffnen"));
    EXPECT_EQ(boxen.shown[0].buttons, forms::vbYesNo);
    EXPECT_EQ(boxen.shown[0].icon, forms::vbQuestion);
    // The whole text is compared, with the folder, user and computer filled in; the time is shown
    // without its seconds.
    EXPECT_EQ(boxen.shown[0].text,
              QStringLiteral("Die Datenbank \"") + ordner.pfad() +
                  QStringLiteral("\" ist bereits geöffnet!\r\rGeöffnet am 04-Dez-04 um 21:07 Uhr von \"Jürgen\" auf "
                                 "dem Computer \"KELLER-PC\".\r\rDie Datenbank sollte jetzt nur geöffnet werden, wenn "
                                 "der Rechner vorher abgestürzt ist, anonsten führt das zu Datenverlust!\r\rWollen sie "
                                 "die Datenbank jetzt trotzdem öffnen?"));
    boxen.answer(forms::vbYes);
    EXPECT_TRUE(pruefe_Zugriffsdatei());

    // "I" anywhere in the command line, in any case: the first database opens without a question.
    Kommandozeile::Text = QStringLiteral("-mi");
    // Two questions have been shown by now; they are cleared so that the next check sees only new
    // ones.
    boxen.shown.clear();
    EXPECT_TRUE(pruefe_Zugriffsdatei());
    EXPECT_TRUE(boxen.shown.isEmpty());
    // With a database loaded the next one is no longer the first, so the same switch does not help
    // and the question comes back.
    Datenbank::DB_geladen = true;
    boxen.answer(forms::vbNo);
    EXPECT_FALSE(pruefe_Zugriffsdatei());
    EXPECT_EQ(boxen.shown.size(), 1);
}

TEST_F(ZugriffsdateiTest, ALockFileThatCannotBeReadAsOursAsksWhetherToOpenAnyway) {
    // One question names the file. One that a crash or a power cut leaves (empty, cut, zero-filled)
    // is asked about as a lock left behind, Yes preselected; another program's or another kind's
    // says why and preselects No.
    const QByteArray zeile_1 = als_Datei({QStringLiteral("Soravel")});
    // Marks the cases treated as a lock left behind. For those the text itself is not expected in
    // the question, which begins like the one for a database already open.
    const QByteArray Lesefehler = "Es ist ein Fehler beim Lesen der Datenbank-Zugriffsdatei aufgetreten!";
    struct Fall {
        const char* name;
        QByteArray inhalt;
        QByteArray Grund;
    };
    // The reason depends on how far reading gets: the program name in the first line, then the
    // kind tag in the third, then the remaining fields. A first line cut to "Sora" is still a
    // readable line with the wrong name, so it counts as another program's file and not as a read
    // error.
    const Fall faelle[] = {
        {"another program's", als_Datei({QStringLiteral("Anderes"), QStringLiteral("V 1.02 16")}),
         "Die Zugriffsdatei ist nicht von diesem Programm erstellt worden!"},
        {"a wrong kind tag",
         als_Datei({QStringLiteral("Soravel"), QStringLiteral("V 9.99 99"), QStringLiteral("Backup-Verzeichnis")}),
         "Die Zugriffsdatei hat einen Fehler!"},
        {"one wrong letter in the tag",
         als_Datei({QStringLiteral("Soravel"), QStringLiteral("V 1.02 16"), QStringLiteral("Datenbank-Zugriffsdatai")}),
         "Die Zugriffsdatei hat einen Fehler!"},
        {"an empty one", QByteArray(), Lesefehler},
        {"a zero-filled one", QByteArray(512, '\0'), Lesefehler},
        {"one cut inside its first line", zeile_1.left(4),
         "Die Zugriffsdatei ist nicht von diesem Programm erstellt worden!"},
        {"one cut short",
         als_Datei({QStringLiteral("Soravel"), QStringLiteral("V 1.02 16"), QStringLiteral("Datenbank-Zugriffsdatei"),
                    QStringLiteral("PC")}),
         Lesefehler},
        {"a date that is no number",
         als_Datei({QStringLiteral("Soravel"), QStringLiteral("V 1.02 16"), QStringLiteral("Datenbank-Zugriffsdatei"),
                    QStringLiteral("PC"), QStringLiteral("Anna"), QStringLiteral("x"), QStringLiteral("3"),
                    QStringLiteral("2024"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}),
         Lesefehler},
    };
    for (const Fall& f : faelle) {
        for (const int antwort : {forms::vbNo, forms::vbYes}) {
            SCOPED_TRACE(f.name);
            // Written anew for each answer, so that both rounds start from the same file whatever
            // the check before did with it.
            schreibe_Bytes(dbg(), f.inhalt);
            boxen.shown.clear();
            boxen.answer(antwort);
            // Only the answer decides the result; the reason changes just the wording and the
            // preselected button.
            EXPECT_EQ(pruefe_Zugriffsdatei(), antwort == forms::vbYes);
            ASSERT_EQ(boxen.shown.size(), 1);
            const bool zurueckgelassen = f.Grund == Lesefehler;
            const QString Anfang = zurueckgelassen
                                       ? QStringLiteral("Die Datenbank \"") + ordner.pfad() +
                                             QStringLiteral("\" ist bereits geöffnet!\r\rDie Zugriffsdatei \"")
                                       : QString::fromUtf8(f.Grund + "\r\r");
            EXPECT_TRUE(boxen.shown[0].text.startsWith(Anfang)) << boxen.shown[0].text.toStdString();
            EXPECT_TRUE(boxen.shown[0].text.contains(dbg()));
            EXPECT_TRUE(
                boxen.shown[0].text.endsWith(QStringLiteral("Wollen sie die Datenbank jetzt trotzdem öffnen?")));
            EXPECT_EQ(boxen.shown[0].buttons, forms::vbYesNo);
            // Button 1 is Yes and button 2 is No, so pressing Enter opens the database only where
            // the lock looks left behind.
            EXPECT_EQ(boxen.shown[0].defaultButton, zurueckgelassen ? 1 : 2);
            EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Datenbank öffnen"));
        }
    }
}

TEST_F(ZugriffsdateiTest, TheReaderOnItsOwnShowsWhyItCannotRead) {
    // Called directly, the reader shows its own message with an OK-style notice to contact the
    // author, while pruefe_Zugriffsdatei puts the same reason into its single question.
    schreibe_Bytes(dbg(), als_Datei({QStringLiteral("Anderes")}));
    rt::DateTime zeitpunkt;
    QString computer, benutzer;
    EXPECT_FALSE(lese_Zugriffsdatei(dbg(), zeitpunkt, computer, benutzer));
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text,
              QStringLiteral("Die Zugriffsdatei ist nicht von diesem Programm erstellt worden!\r\rKontaktieren sie "
                             "den Autor!"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Zugriffsdatei lesen"));
}

TEST_F(ZugriffsdateiTest, OpeningAndSavingLockTheDatabaseAndOnlyLeavingItSavedRemovesTheLock) {
    boxen.answer(forms::vbYes); // create the database
    ASSERT_TRUE(Datenbank::oeffne_Datenbank());
    EXPECT_FALSE(QFile::exists(dbg())) << "a new database exists only in memory";
    // The first save puts the database on disk, and from then on there is something to lock.
    ASSERT_TRUE(Datenbank::speichere_Datenbank(false));
    EXPECT_TRUE(QFile::exists(dbg())) << "saved, it is still open";
    Datenbank::verlasse_Datenbank();
    EXPECT_FALSE(QFile::exists(dbg()));
    // The database is now on disk, so opening alone already writes the lock, before any save.
    ASSERT_TRUE(Datenbank::oeffne_Datenbank());
    EXPECT_TRUE(QFile::exists(dbg()));
    ASSERT_TRUE(Datenbank::speichere_Datenbank(false));
    EXPECT_TRUE(QFile::exists(dbg()));
    Datenbank::verlasse_Datenbank();
    EXPECT_FALSE(QFile::exists(dbg()));

    // Left without a save that succeeded, it keeps the lock, as a program that ended unsaved.
    ASSERT_TRUE(Datenbank::oeffne_Datenbank());
    // The saves of the earlier openings do not count for this one, so the lock stays.
    Datenbank::verlasse_Datenbank();
    EXPECT_TRUE(QFile::exists(dbg()));
}

TEST_F(ZugriffsdateiTest, AFolderThatCannotBeWrittenStillLoadsButReportsTheLock) {
    boxen.answer(forms::vbYes);
    ASSERT_TRUE(Datenbank::oeffne_Datenbank());
    ASSERT_TRUE(Datenbank::speichere_Datenbank(false));
    Datenbank::verlasse_Datenbank();
    // Without the write right the database in the folder can still be read, but no new lock file
    // can be created there.
    QFile::setPermissions(ordner.pfad(), QFile::ReadOwner | QFile::ExeOwner);
    {
        // A process with root rights passes over permission bits; the lock would then be written
        // and no message would appear.
        testhilfen::Ohne_Rechte_Ueberschreibung ohne;
        boxen.shown.clear();
        // A lock that cannot be written is reported but does not stop the loading, so the call
        // still succeeds.
        EXPECT_TRUE(Datenbank::oeffne_Datenbank());
        ASSERT_EQ(boxen.shown.size(), 1);
        EXPECT_EQ(boxen.shown[0].text,
                  QStringLiteral("Es ist ein Fehler beim Schreiben der Datenbank-Zugriffsdatei aufgetreten!"));
        EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Zugriffsdatei schreiben"));
    }
    // Files can be deleted only from a folder that may be written, so the right is given back
    // before the temporary folder is cleared away.
    QFile::setPermissions(ordner.pfad(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
