/*
 * Tests the plan of a backup in portions: which songs belong to it, in what order they go out,
 * where a portion is cut and what the portion files hold. The plan takes its songs from the static
 * song table through alle_Lieder or Reset, so every change of the table needs one of these calls
 * before the plan is asked again. Ok leads through the whole run: it checks the size, asks for a
 * folder and a name, writes the files and then offers a backup database for the first portion.
 * Sizes of songs are in kB, limits are entered in MB.
 */
#include "app/maintenance/backup_plan.h"

#include "app/core/dateiformat.h"
#include "tests/app/maintenance/backup_umgebung.h"
#include "tests/support/abmeldung.h"
#include "tests/support/doubles/manualclock.h"
#include "tests/support/eigener_prozess.h"

#include <QFile>

using backup_test::Lied;
using forms::CR;
using testhilfen::als_Datei;
using testhilfen::lies_Bytes;

namespace {

const QString Ende = QStringLiteral("Datenbank Backup-Portions-Datei - Ende");

// The lines a whole portion file must have: three of header, one for each song number, and the end
// line. A file that was cut short lacks the end line and so does not compare equal.
QStringList Portion(const QStringList& nummern) {
    return QStringList{Dateiformat::Programmtitel(), Dateiformat::Programmversion,
                       QStringLiteral("Datenbank Backup-Portions-Datei")} +
           nummern + QStringList{Ende};
}

class Backup_Plan_Test : public backup_test::Backup_Test {
protected:
    // Numbers against the category order; songs 1 and 4 alike; 3 + 2 + 5 fill 650 MB exactly.
    void Fuenf_Lieder() {
        // Songs 3, 2 and 5 have 250000 + 200000 + 215600 = 665600 kB, which is 650 * 1024.
        Lieder({{"Abba", "Waterloo", 300000, 3},
                {"Zappa", "Peaches", 200000, 1},
                {"abba", "Fernando", 250000, 1},
                {"Abba", "Waterloo", 100000, 3},
                {"Mozart", "Requiem", 215600, 2}});
    }
    // Hidden files are listed too, so that a temporary file left over from writing would be
    // noticed.
    QStringList Dateien() const { return QDir(ziel.pfad()).entryList(QDir::Files | QDir::Hidden); }

    Backup_Plan plan;
    testhilfen::Temp_Ordner ziel;
};

TEST_F(Backup_Plan_Test, SongsGoOutByCategoryTextAndNumberAndAPortionIsCutWhereTheNextSongWouldPassIt) {
    Fuenf_Lieder();
    plan.alle_Lieder();
    EXPECT_EQ(plan.Backup_Anzahl(), 5);
    EXPECT_EQ(plan.Backup_Größe(), 1065600);
    EXPECT_EQ(plan.Mindest_Portion(), 294); // 300000 kB = 292.97 MB, + 1, rounded
    // Category 1 puts abba (3) before Zappa (2), category 2 has only song 5, and songs 1 and 4 of
    // category 3 have the same text, so their numbers decide.
    EXPECT_EQ(plan.Reihenfolge(), (std::vector<std::int32_t>{3, 2, 5, 1, 4}));

    // The limit is 665600 kB. Songs 3, 2 and 5 fill it to the last kB, which still fits; song 1
    // would pass it and opens the second portion. The colon and the slash of the name cannot stay
    // in a file name and become underscores.
    ASSERT_EQ(plan.schreibe_Portionsdateien(ziel.pfad(), QStringLiteral("Backup: 1/2"), Backup_Plan::Grenze("650")), 2);
    EXPECT_EQ(Dateien(), (QStringList{"Backup_ 1_2 - Portion 1.MBP", "Backup_ 1_2 - Portion 2.MBP"}));
    EXPECT_EQ(lies_Bytes(ziel.datei("Backup_ 1_2 - Portion 1.MBP")), als_Datei(Portion({"3", "2", "5"})));
    EXPECT_EQ(lies_Bytes(ziel.datei("Backup_ 1_2 - Portion 2.MBP")), als_Datei(Portion({"1", "4"})));

    // All in one portion: it is written again, its end line after the last song.
    ASSERT_EQ(plan.schreibe_Portionsdateien(ziel.pfad(), QStringLiteral("Backup: 1/2"), Backup_Plan::Grenze("1041")),
              1);
    // 1041 MB are 1065984 kB, just above the total of 1065600, so no cut is needed.
    EXPECT_EQ(lies_Bytes(ziel.datei("Backup_ 1_2 - Portion 1.MBP")), als_Datei(Portion({"3", "2", "5", "1", "4"})));
    EXPECT_TRUE(boxen.shown.isEmpty());

    // A song above the limit gets a portion of its own.
    EXPECT_EQ(Backup_Plan::Portionen({3, 1, 2}, 240000), (std::vector<std::vector<std::int32_t>>{{3}, {1}, {2}}));
}

TEST_F(Backup_Plan_Test, TheEstimateRoundsTheTotalAndCountsPortionsUpOrShowsTheMinimum) {
    struct Fall {
        std::int32_t kB_zusaetzlich; // beside four songs of 325 MB
        const char* groesse;
        const char* MB;
        const char* Portionen;
    };
    // Four songs of 325 MB make 1300 MB. One MB more needs a third portion of 650, but 512 kB more
    // do not: 1300.5 is rounded to 1300 first, and 1300 / 650 is 2. A half goes to the even
    // number, so 1301.5 becomes 1302. The smallest portion is 325 + 1 = 326 MB; anything below it,
    // and text without a number, shows this minimum instead of a count.
    const QList<Fall> faelle{
        {0, "650", "1300", "2"},         {1024, "650", "1301", "3"},        {512, "650", "1300", "2"},
        {1536, "650", "1302", "3"},      {0, "700", "1300", "2"},           {0, "326", "1300", "4"},
        {0, "1e9", "1300", "1"},         {0, "325", "1300", "min. 326 MB"}, {0, "", "1300", "min. 326 MB"},
        {0, "0", "1300", "min. 326 MB"}, {0, "abc", "1300", "min. 326 MB"}, {0, "-650", "1300", "min. 326 MB"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.groesse);
        QList<Lied> lieder(4, Lied{"A", "T", 332800, 1});
        if (f.kB_zusaetzlich > 0) lieder.append(Lied{"B", "U", f.kB_zusaetzlich, 1});
        Lieder(lieder);
        // The plan is the same object in all rounds and would otherwise still count the songs of
        // the round before.
        plan.alle_Lieder();
        const Backup_Plan::Anzeige a = plan.berechne(QString::fromUtf8(f.groesse));
        EXPECT_EQ(a.Anzahl_Lieder, QString::number(lieder.size()));
        EXPECT_EQ(a.Gesamtgröße, QString::fromUtf8(f.MB));
        EXPECT_EQ(a.Anzahl_Portionen, QString::fromUtf8(f.Portionen));
    }

    // Without songs the total is 0 and so is the number of portions. The minimum is then 0 + 1 = 1
    // MB, which a size of 0 does not reach.
    Lieder({});
    plan.alle_Lieder();
    const Backup_Plan::Anzeige leer = plan.berechne(QStringLiteral("650"));
    EXPECT_EQ(QStringList({leer.Anzahl_Lieder, leer.Gesamtgröße, leer.Anzahl_Portionen}), QStringList({"0", "0", "0"}));
    EXPECT_EQ(plan.berechne(QStringLiteral("0")).Anzahl_Portionen, QStringLiteral("min. 1 MB"));
}

TEST_F(Backup_Plan_Test, OkRefusesAnEmptyBackupAndASizeBelowTheMinimumBeforeAskingAnything) {
    Lieder({});
    plan.alle_Lieder();
    // The size would be large enough, so this refusal comes from the empty plan alone.
    EXPECT_FALSE(plan.Ok(nullptr, QStringLiteral("650")).erstellt);
    Fuenf_Lieder();
    plan.alle_Lieder();
    // 293.9 lies just below the minimum of 294, which shows that the entry is not rounded up
    // before it is compared.
    for (const char* groesse : {"293.9", "", "abc"})
        EXPECT_FALSE(plan.Ok(nullptr, QString::fromUtf8(groesse)).erstellt);

    const QString minimal = QStringLiteral("Die minimale Größe einer Portion dieses Backups beträgt 294 MB!");
    EXPECT_EQ(Texte(), (QStringList{"Es sind keine Lieder  für dieses Backup vorgesehen.", minimal, minimal, minimal}));
    for (const auto& s : boxen.shown) {
        EXPECT_EQ(s.caption, QStringLiteral("Portionsdateien erstellen"));
        EXPECT_EQ(s.icon, forms::vbInformation);
    }
    // A refused run must not have opened the dialogs for folder and name; the checks come first.
    EXPECT_TRUE(ordner.asked.isEmpty());
    EXPECT_TRUE(eingaben.asked.isEmpty());
}

TEST_F(Backup_Plan_Test, OkAsksForFolderAndNameWritesTheFilesAndOffersTheFirstPortion) {
    rt::DateTime tag;
    rt::DateTime::DateSerial(2004, 12, 4, tag);
    rt::ManualClock uhr(tag);
    // The proposed file name holds the current date, so the clock has to stand still at a known
    // day.
    rt::setClock(&uhr);
    Fuenf_Lieder();
    plan.alle_Lieder();

    // Cancelling the folder or the name writes nothing.
    ordner.answer(std::nullopt);
    // The folder is asked first. Cancelling it ends the run before the name, so no answer for the
    // name is queued here.
    EXPECT_FALSE(plan.Ok(nullptr, QStringLiteral("650")).erstellt);
    ordner.answer(ziel.pfad());
    eingaben.answer(std::nullopt);
    EXPECT_FALSE(plan.Ok(nullptr, QStringLiteral("650")).erstellt);
    EXPECT_TRUE(Dateien().isEmpty());
    EXPECT_TRUE(boxen.shown.isEmpty());

    ordner.answer(ziel.pfad());
    eingaben.answer(QStringLiteral("Sicherung"));
    boxen.answer(forms::vbYes);
    const Backup_Plan::Ergebnis e = plan.Ok(nullptr, QStringLiteral("650"));
    // The clock in use is a local object of this test and must be taken out before it is
    // destroyed. The last run below does not check the date.
    rt::setClock(nullptr);

    EXPECT_EQ(ordner.asked.last().title, QStringLiteral("Verzeichnis der Positionsdateien:"));
    EXPECT_EQ(eingaben.asked.last().title, QStringLiteral("Portionsdateien erstellen"));
    EXPECT_EQ(eingaben.asked.last().prompt,
              QStringLiteral("Bitte geben sie den Dateinamen, ohne Erweiterung, für die Positionsdateien an"));
    EXPECT_EQ(eingaben.asked.last().preset, QStringLiteral("MP3-BACKUP vom 04-Dez-04"));
    EXPECT_TRUE(e.erstellt);
    // Two separate results: erstellt says that the files were made, Backup_anlegen that the
    // question after them was answered with Yes.
    EXPECT_TRUE(e.Backup_anlegen);
    EXPECT_EQ(e.erste_Portion, ziel.datei(QStringLiteral("Sicherung - Portion 1.MBP")));
    EXPECT_EQ(Dateien(), (QStringList{"Sicherung - Portion 1.MBP", "Sicherung - Portion 2.MBP"}));
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Es wurden 2 Portionsdateien erstellt.") + CR + CR +
                                       QStringLiteral("Soll gleich für die erste Portion eine Backup-Datenbank "
                                                      "angelegt werden?"));
    EXPECT_EQ(boxen.shown[0].buttons, forms::vbYesNo);
    EXPECT_EQ(boxen.shown[0].icon, forms::vbQuestion);

    // One portion is "1 Portionsdatei".
    ordner.answer(ziel.pfad());
    eingaben.answer(QStringLiteral("Sicherung"));
    boxen.answer(forms::vbNo);
    // 2000 MB hold all five songs. With No the files are there all the same, only the backup
    // database is not wanted.
    EXPECT_FALSE(plan.Ok(nullptr, QStringLiteral("2000")).Backup_anlegen);
    EXPECT_TRUE(boxen.shown.last().text.startsWith(QStringLiteral("Es wurde 1 Portionsdatei erstellt.") + CR + CR));
}

TEST_F(Backup_Plan_Test, APortionFileThatCannotBeWrittenIsNamedAndEndsTheRunWithoutAFile) {
    Fuenf_Lieder();
    plan.alle_Lieder();
    testhilfen::Ohne_Rechte_Ueberschreibung ohne_rechte;
    // This folder is never made, so opening a file in it fails for another reason than in the
    // locked one.
    const QString fehlt = ziel.pfad() + QStringLiteral("fehlt/");
    const QString gesperrt = ziel.pfad() + QStringLiteral("gesperrt/");
    ASSERT_TRUE(QDir().mkpath(gesperrt));
    // Without the owner's write permission the folder can be listed and entered, but no file can
    // be made in it.
    ASSERT_TRUE(QFile::setPermissions(gesperrt, QFile::ReadOwner | QFile::ExeOwner));

    for (const QString& ordnerpfad : {fehlt, gesperrt}) {
        SCOPED_TRACE(ordnerpfad.toStdString());
        boxen.shown.clear();
        ordner.answer(ordnerpfad);
        eingaben.answer(QStringLiteral("Sicherung"));
        EXPECT_FALSE(plan.Ok(nullptr, QStringLiteral("650")).erstellt);
        ASSERT_EQ(boxen.shown.size(), 1); // no question about made files
        EXPECT_EQ(boxen.shown[0].text,
                  QStringLiteral("Die Portionsdatei \"") + ordnerpfad +
                      QStringLiteral("Sicherung - Portion 1.MBP\" konnte nicht geschrieben werden!") + CR + CR +
                      QStringLiteral("Bitte prüfen sie, ob das Verzeichnis existiert, beschreibbar ist und genug "
                                     "freien Speicher hat."));
        EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Portionsdateien erstellen"));
        // Nothing may remain of the attempt, not even a hidden temporary file.
        EXPECT_TRUE(QDir(ordnerpfad).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    QFile::setPermissions(gesperrt, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(Backup_Plan_Test, AnEntryTakesOutTheFirstSongStillInTheBackupWithExactlyItsArtistAndTitle) {
    Fuenf_Lieder();
    // Song 1 and 4 alike: one entry takes out 1 only; "abba" is not "Abba".
    Verzeichnis({{"Abba", "Waterloo"}, {"Abba", "Fernando"}, {"Mozart", "requiem"}});

    boxen.answer(forms::vbNo);
    // Reset takes in all songs and then asks about the backup directory; No leaves it at all five.
    plan.Reset();
    EXPECT_EQ(plan.Backup_Anzahl(), 5);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Für diese Datenbank existiert ein Backup-Verzeichnis.") + CR + CR +
                                       QStringLiteral("Soll dieses Verzeichnis benutzt werden?"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Backup-Verzeichnis"));

    boxen.answer(forms::vbYes);
    // Reset starts again from all songs. The entries for Fernando and requiem differ from the
    // songs by case and take out nothing.
    plan.Reset();
    EXPECT_FALSE(plan.im_Backup(1));
    EXPECT_TRUE(plan.im_Backup(4));
    EXPECT_EQ(plan.Backup_Anzahl(), 4);
    // The 300000 kB of song 1 are gone from the total.
    EXPECT_EQ(plan.Backup_Größe(), 1065600 - 300000);
    EXPECT_EQ(plan.Reihenfolge(), (std::vector<std::int32_t>{3, 2, 5, 4}));

    // An old backup holding the same song twice takes out the second copy too, then nothing.
    altes_Backup(backup_test::Datenbankdatei(
        {{"Abba", "Waterloo", 1, 1}, {"Abba", "Waterloo", 1, 1}, {"Zappa", "Peaches", 1, 1}}));
    // Unlike Reset, this goes on from what is left. Song 1 is already out, so the first Abba entry
    // takes out song 4 and the second finds no match; Zappa takes out song 2. The sizes of 1 in
    // the old backup play no part.
    plan.berücksichtigen(nullptr);
    EXPECT_EQ(plan.Backup_Anzahl(), 2);
    EXPECT_EQ(plan.Backup_Größe(), 250000 + 215600);
    EXPECT_EQ(plan.Reihenfolge(), (std::vector<std::int32_t>{3, 5}));
    EXPECT_EQ(ordner.asked.last().title, QStringLiteral("Verzeichnis des alten Backups:"));

    // A damaged old backup changes nothing.
    altes_Backup(backup_test::Datenbankdatei({{"abba", "Fernando", 1, 1}}).chopped(20));
    // Had the damaged file been used as far as it goes, its one song would have taken out song 3.
    plan.berücksichtigen(nullptr);
    EXPECT_EQ(plan.Backup_Anzahl(), 2);
    EXPECT_EQ(boxen.shown.last().caption, QStringLiteral("altes Backup berücksichtigen"));

    // Without a backup directory nothing is asked.
    QFile::remove(db.datei(QStringLiteral("MP3_Info.BKV")));
    boxen.shown.clear();
    // Reset also forgets what the old backup took out, so all five songs are back.
    plan.Reset();
    EXPECT_EQ(plan.Backup_Anzahl(), 5);
    EXPECT_TRUE(boxen.shown.isEmpty());
}

} // namespace

TEST_F(Backup_Plan_Test, ALogoutWhileThePortionsAreWrittenKeepsTheWholeOnesAndReportsNoBackup) {
    testhilfen::in_eigenem_Prozess([this] {
        Fuenf_Lieder();
        plan.alle_Lieder();
        ordner.answer(ziel.pfad());
        eingaben.answer(QStringLiteral("Sicherung"));
        testhilfen::Abmeldung_nach abmeldung(1, QStringLiteral("Portionsdateien schreiben..."));
        // 300 MB are 307200 kB and above the minimum of 294. No two neighbours in the order 3, 2,
        // 5, 1, 4 fit together, so a full run would write five files. The result is false although
        // one file exists.
        EXPECT_FALSE(plan.Ok(nullptr, QStringLiteral("300")).erstellt);
        // The first portion is whole under its name; no other was begun.
        EXPECT_EQ(Dateien(), QStringList{QStringLiteral("Sicherung - Portion 1.MBP")});
        EXPECT_EQ(lies_Bytes(ziel.datei(QStringLiteral("Sicherung - Portion 1.MBP"))), als_Datei(Portion({"3"})));
        // Neither the question about a backup database nor an error message may appear when the
        // run ends by a logout.
        EXPECT_TRUE(boxen.shown.isEmpty());
    });
}
