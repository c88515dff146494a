/*
 * Checks reading and writing of the backup directory MP3_Info.BKV, which holds three header lines,
 * a count and then an artist and a title for each entry. The entries go into a global table that
 * counts from 1, with Backup_Verzeichnis_Anzahl as its length. A refused read shows one message
 * and must leave table and count as they were.
 */
#include "app/core/backup.h"

#include "app/core/datenbank.h"
#include "platform/forms/msgbox.h"
#include "tests/app/core/im_datenbank_ordner.h"
#include "tests/support/testhilfen.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Backup;
using testhilfen::als_Datei;
using testhilfen::Fixture;
using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;

namespace {

class BackupTest : public Im_Datenbank_Ordner<Backup::reset> {
protected:
    QString bkv() const { return ordner.datei(QStringLiteral("MP3_Info.BKV")); }
};

} // namespace

TEST_F(BackupTest, TheBackupDirectoryReadsAndWritesBackByteIdentical) {
    QFile::copy(Fixture(QStringLiteral("golden/MP3_Info.BKV")), bkv());
    ASSERT_TRUE(lese_Backup_Verzeichnis());
    ASSERT_EQ(Backup_Verzeichnis_Anzahl, 3);
    EXPECT_EQ(Backup_Verzeichnis[1].Artist, QStringLiteral("Björk"));
    EXPECT_EQ(Backup_Verzeichnis[2].Titel, QStringLiteral("Thunderstruck"));
    EXPECT_TRUE(Backup_Verzeichnis[3].Artist.isEmpty());
    // The file is removed so that the bytes compared below can only come from the write.
    QFile::remove(bkv());
    ASSERT_TRUE(schreibe_Backup_Verzeichnis());
    EXPECT_EQ(lies_Bytes(bkv()), lies_Bytes(Fixture(QStringLiteral("golden/MP3_Info.BKV"))));
    EXPECT_TRUE(boxen.shown.isEmpty());
}

TEST_F(BackupTest, MissingOrForeignFilesAreReportedAndLeaveTheTable) {
    // One known entry is put in place so that a read which changes the table before it fails would
    // be noticed.
    Backup_Verzeichnis_Anzahl = 1;
    Backup_Verzeichnis[1] = {QStringLiteral("A"), QStringLiteral("B")};
    const QStringList kopf{QStringLiteral("Soravel"), QStringLiteral("V 1.02 16"),
                           QStringLiteral("Backup-Verzeichnis")};
    struct Fall {
        const char* name;
        std::optional<QStringList> zeilen;
        const char* text;
    };
    // No lines at all means no file. The program name and the kind are refused with messages of
    // their own, while a bad count and a missing rest share the read error. The last file
    // announces 2 entries and brings only one.
    const Fall faelle[] = {
        {"none yet", std::nullopt, "Für diese Datenbank existiert noch kein Backup-Verzeichnis!"},
        {"another program's",
         QStringList{QStringLiteral("Anders"), QStringLiteral("V 1.02 16"), QStringLiteral("Backup-Verzeichnis")},
         "Es ist ein Fehler aufgetreten!\r\rDie Backup-Verzeichnis-Datei wurde nicht von diesem Prorgramm "
         "erstellt!\r\rBitte kontaktieren sie den Autor!"},
        {"another kind", QStringList{QStringLiteral("Soravel"), QStringLiteral("V 1.02 16"), QStringLiteral("x")},
         "Es ist ein Fehler aufgetreten!\r\rDie Backup-Verzeichnis-Datei hat einen Fehler!\r\rBitte kontaktieren "
         "sie den Autor!"},
        {"more entries than the table holds", kopf + QStringList{QStringLiteral(" 5001 ")},
         "Es ist ein Fehler beim lesen des Backup-Verzeichnisses aufgetreten!"},
        {"cut short", kopf + QStringList{QStringLiteral(" 2 "), QStringLiteral("A"), QStringLiteral("B")},
         "Es ist ein Fehler beim lesen des Backup-Verzeichnisses aufgetreten!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A case without lines needs the file to be absent, whatever case ran before it.
        QFile::remove(bkv());
        if (f.zeilen) schreibe_Bytes(bkv(), als_Datei(*f.zeilen));
        boxen.shown.clear();
        EXPECT_FALSE(lese_Backup_Verzeichnis());
        ASSERT_EQ(boxen.shown.size(), 1);
        EXPECT_TRUE(boxen.shown[0].text.startsWith(QString::fromUtf8(f.text)));
        EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Backup-Verzeichnis lesen"));
        // The count is checked along with the entry: a read that took over the count before
        // reaching the missing entry would leave 2 here.
        EXPECT_EQ(Backup_Verzeichnis_Anzahl, 1);
        EXPECT_EQ(Backup_Verzeichnis[1].Artist, QStringLiteral("A"));
    }
}
