/*
 * Tests the upkeep of the backup directory, the file MP3_Info.BKV beside the database that lists
 * artist and title of songs already backed up, and the setting of the size from which a backup
 * warning comes. Each test first queues the answers for the folder dialog, the message boxes or
 * the input box, then makes the call, then compares the recorded questions with the expected ones.
 * What was written is checked by reading the file back, since the directory also lives in static
 * tables of Backup.
 */
#include "app/maintenance/backup_pflege.h"

#include "tests/app/maintenance/backup_umgebung.h"

#include <QFile>

#include <limits>

using backup_test::Datenbankdatei;
using forms::CR;
using testhilfen::lies_Bytes;

namespace {

const QString Erweitern = QStringLiteral("Backup-Verzeichnis erweitern");
// This hint comes before the folder is chosen, so it is the first text of every extension, even of
// one that is then cancelled.
const QString Hinweis = QStringLiteral("Bitte geben sie das Verzeichnis an, wo sich das bereits fertige Backup "
                                       "befindet, mit dem das Backup-Verzeichnis erweitert werden soll.");

class Backup_Pflege_Test : public backup_test::Backup_Test {
protected:
    QString bkv() const { return db.datei(QStringLiteral("MP3_Info.BKV")); }
    // The entries of the directory file.
    QList<QStringList> Eintraege() {
        // The tables in memory still hold what the tested call left there. Emptying them first
        // makes sure that the entries come from the file.
        Backup::reset();
        EXPECT_TRUE(Backup::lese_Backup_Verzeichnis());
        QList<QStringList> e;
        // The entries are counted from 1 up to and including Backup_Verzeichnis_Anzahl.
        for (int i = 1; i <= Backup::Backup_Verzeichnis_Anzahl; ++i)
            e << QStringList{Backup::Backup_Verzeichnis[i].Artist, Backup::Backup_Verzeichnis[i].Titel};
        return e;
    }
};

TEST_F(Backup_Pflege_Test, CreatingAsksWritesAnEmptyDirectoryAndOffersToTakeInABackup) {
    // With No the call ends after its first question, and no file may be left behind.
    boxen.answer(forms::vbNo);
    Backup_Pflege::Backup_Verzeichnis_erstellen(nullptr);
    EXPECT_FALSE(QFile::exists(bkv()));
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text,
              QStringLiteral("Das Backup-Verzeichnis dient zum vereinfachen zukünftiger Backups, wenn das Backup auf "
                             "eine CD gebrannt wird.") +
                  CR + CR +
                  QStringLiteral("Es wird ein Verzeichnis der bereits auf CD gesicherten MP3-Dateien erstellt, damit "
                                 "beim nächsten Backup nicht wieder erst alle CD's eingelegt werden müssen.") +
                  CR + CR + QStringLiteral("Wollen sie ein solches Backup-Verzeichnis erstellen?"));
    EXPECT_EQ(boxen.shown[0].buttons, forms::vbYesNo);
    EXPECT_EQ(boxen.shown[0].icon, forms::vbQuestion);
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Backup-Verzeichnis erstellen"));

    // Yes, then Yes to taking in a backup at once: the old backup's one song goes in.
    boxen.shown.clear();
    // The answers are used in the order they are queued: the first makes the directory, the second
    // takes in the old backup at once.
    boxen.answer(forms::vbYes);
    boxen.answer(forms::vbYes);
    altes_Backup(Datenbankdatei({{"Nena", "99 Luftballons", 3900, 2}}));
    Backup_Pflege::Backup_Verzeichnis_erstellen(nullptr);
    // The first text, the long question, was compared in full above and is left out here.
    EXPECT_EQ(Texte().mid(1),
              (QStringList{QStringLiteral("Das Backup-Verzeichnis wurde erfolgreich angelegt.") + CR + CR +
                               QStringLiteral("Wollen sie gleich ein Backup darin aufnehmen?"),
                           Hinweis, QStringLiteral("Es wurde 1 Lied zum Backup-Verzeichnis hinzugefügt.")}));
    EXPECT_EQ(Eintraege(), (QList<QStringList>{{"Nena", "99 Luftballons"}}));

    // No answer is queued, because an existing directory is only reported: nothing is asked and
    // nothing is overwritten.
    boxen.shown.clear();
    Backup_Pflege::Backup_Verzeichnis_erstellen(nullptr);
    EXPECT_EQ(Texte(),
              QStringList{QStringLiteral("Es existiert bereits ein Backup-Verzeichnis bei dieser Datenbank!")});
    EXPECT_EQ(boxen.shown[0].icon, forms::vbInformation);
}

TEST_F(Backup_Pflege_Test, ExtendingAddsEachArtistAndTitleOnceAndCountsThem) {
    // One entry is there before. Of the four songs in the old backup, the first is known, Nena
    // counts once although it comes twice, and abba differs from Abba by case. That makes two
    // added and three entries in all, the new ones behind the old one in the order of the backup.
    Verzeichnis({{"Abba", "Waterloo"}});
    // Known, new twice over, and new in another case.
    altes_Backup(Datenbankdatei({{"Abba", "Waterloo", 1, 1},
                                 {"Nena", "99 Luftballons", 1, 1},
                                 {"Nena", "99 Luftballons", 1, 2},
                                 {"abba", "Waterloo", 1, 1}}));
    Backup_Pflege::Backup_Verzeichnis_erweitern(nullptr);
    EXPECT_EQ(ordner.asked.last().title, QStringLiteral("Verzeichnis des alten Backups:"));
    EXPECT_EQ(Texte(),
              (QStringList{Hinweis, QStringLiteral("Es wurden 2 Lieder zum Backup-Verzeichnis hinzugefügt.")}));
    EXPECT_EQ(boxen.shown.last().caption, Erweitern);
    EXPECT_EQ(Eintraege(),
              (QList<QStringList>{{"Abba", "Waterloo"}, {"Nena", "99 Luftballons"}, {"abba", "Waterloo"}}));

    boxen.shown.clear();
    // The same song again adds nothing, but the closing message still comes, with the plural for
    // 0.
    altes_Backup(Datenbankdatei({{"Nena", "99 Luftballons", 1, 1}}));
    Backup_Pflege::Backup_Verzeichnis_erweitern(nullptr);
    EXPECT_EQ(Texte().last(), QStringLiteral("Es wurden 0 Lieder zum Backup-Verzeichnis hinzugefügt."));
}

TEST_F(Backup_Pflege_Test, AnOldBackupThatCannotBeTakenChangesNothing) {
    Verzeichnis({{"Abba", "Waterloo"}});
    // The bytes before any attempt; after each case the file must still equal them, not just hold
    // the same entries.
    const QByteArray vorher = lies_Bytes(bkv());
    QList<backup_test::Lied> viele;
    // 5000 different titles, none of them known. With the one entry already there they make 5001,
    // one more than the directory takes.
    for (int i = 1; i <= 5000; ++i) viele.append({QStringLiteral("A"), QString::number(i), 1, 1});
    // Cutting 12 bytes off the end leaves a database file that starts well but is incomplete.
    const QByteArray beschaedigt = Datenbankdatei({{"Nena", "99 Luftballons", 1, 1}}).chopped(12);

    struct Fall {
        const char* name;
        std::function<void()> vorbereiten;
        QString Meldung; // empty: none
    };
    // The preparations are functions so that each one runs just before its own call. Run together
    // here, they would queue their answers and replace each other's old backup.
    const QList<Fall> faelle{
        {"cancelled", [&] { ordner.answer(std::nullopt); }, QString()},
        {"no database", [&] { ordner.answer(db.pfad() + QStringLiteral("leer")); },
         QStringLiteral("In diesem Verzeichnis wurde keine Datenbank gefunden.")},
        {"damaged", [&] { altes_Backup(beschaedigt); },
         QStringLiteral("Die Datenbank-Datei \"") + alt.datei(QStringLiteral("MP3_Info.MDB")) +
             QStringLiteral("\" ist beschädigt oder unvollständig und konnte nicht gelesen werden!") + CR + CR +
             QStringLiteral("Das alte Backup wurde nicht ausgewertet.")},
        {"beyond 5000", [&] { altes_Backup(Datenbankdatei(viele)); },
         QStringLiteral("Das Backup-Verzeichnis kann höchstens 5000 Lieder aufnehmen!") + CR + CR +
             QStringLiteral("Mit diesem Backup wären es 5001 Lieder; das Backup-Verzeichnis wurde nicht erweitert.")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.shown.clear();
        f.vorbereiten();
        Backup_Pflege::Backup_Verzeichnis_erweitern(nullptr);
        EXPECT_EQ(Texte(), f.Meldung.isEmpty() ? QStringList{Hinweis} : (QStringList{Hinweis, f.Meldung}));
        EXPECT_EQ(boxen.shown.last().caption, Erweitern);
        EXPECT_EQ(lies_Bytes(bkv()), vorher);
        // The count in memory must not change either: an old backup goes in as a whole or not at
        // all, so there is no partly extended table that a later save could write.
        EXPECT_EQ(Backup::Backup_Verzeichnis_Anzahl, 1);
    }

    // 4999 new songs fill it to 5000.
    viele.removeLast();
    // With one title fewer the total is exactly 5000, which is still allowed. The limit holds for
    // old and new entries together, not for the new ones alone.
    altes_Backup(Datenbankdatei(viele));
    Backup_Pflege::Backup_Verzeichnis_erweitern(nullptr);
    EXPECT_EQ(Texte().last(), QStringLiteral("Es wurden 4999 Lieder zum Backup-Verzeichnis hinzugefügt."));
    EXPECT_EQ(Eintraege().size(), 5000);
}

TEST_F(Backup_Pflege_Test, TheWarningThresholdTakesTheNumberOfTheAnswer) {
    Lieder({{"A", "T", 1536, 1}, {"B", "U", 2048, 1}}); // 3.5 MB: 4
    struct Fall {
        std::optional<QString> antwort;
        std::int32_t danach;
    };
    // Cancelling and an empty answer keep the 700. Text without a number gives 0, which turns the
    // warning off, and numbers beyond 32 bits stop at the largest or smallest value instead of
    // wrapping round.
    const QList<Fall> faelle{{std::nullopt, 700},
                             {QString(), 700},
                             {QStringLiteral("1234"), 1234},
                             {QStringLiteral("12.5"), 12},
                             {QStringLiteral("abc"), 0},
                             {QStringLiteral("1e12"), std::numeric_limits<std::int32_t>::max()},
                             {QStringLiteral("-1e12"), std::numeric_limits<std::int32_t>::min()}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.antwort.value_or(QStringLiteral("<Abbruch>")).toStdString());
        // The threshold is static and the case before has changed it. Setting it again also gives
        // the preset of 700 that is checked after the loop.
        Datenbank::Backup_Warnung_MB = 700;
        // The flag is cleared so that the check below can tell whether the call sets it; changing
        // the threshold must not.
        Datenbank::Datenbank_speichern = false;
        eingaben.answer(f.antwort);
        Backup_Pflege::Backup_Warnung_ändern();
        EXPECT_EQ(Datenbank::Backup_Warnung_MB, f.danach);
        EXPECT_FALSE(Datenbank::Datenbank_speichern);
    }
    EXPECT_EQ(eingaben.asked.last().title, QStringLiteral("Backup-Warnung ändern"));
    EXPECT_EQ(eingaben.asked.last().preset, QStringLiteral("700"));
    // The sizes in the prompt start from the rounded 4 MB: 4 + 650 = 654 and 4 + 700 = 704.
    EXPECT_EQ(eingaben.asked.last().prompt,
              QStringLiteral("Ab wieviel MB soll die nächste Backup-Warnung angezeigt werden?") + CR + CR +
                  QStringLiteral("0= Backup-Warnung aus") + CR + QStringLiteral("aktuelle Datenbankgröße: 4 MB") + CR +
                  QStringLiteral("aktuelle Datenbankgröße + 650 MB: 654 MB") + CR +
                  QStringLiteral("aktuelle Datenbankgröße + 700 MB: 704 MB"));
}

} // namespace
