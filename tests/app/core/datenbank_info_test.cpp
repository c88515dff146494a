/*
 * Checks the one-line summary that Datenbank_Info::Informationen gives for a database folder. Each
 * test writes a file into a temporary folder, calls the function and compares the returned text
 * and the recorded message boxes. A readable file gives the totals, and a missing or foreign one
 * gives an explaining text without a box. A damaged one gives std::nullopt and one box. The global
 * tables of Datenbank must stay untouched throughout.
 */
#include "app/core/datenbank_info.h"

#include "app/core/datenbank.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/testhilfen.h"

#include <QDir>

#include <gtest/gtest.h>

using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;

namespace {

QByteArray golden() { return lies_Bytes(testhilfen::Fixture(QStringLiteral("golden/MP3_Info.MDB"))); }

// The golden file with one piece of it replaced; the piece must be there.
QByteArray golden_mit(const QByteArray& alt, const QByteArray& neu) {
    // QByteArray::replace returns the bytes unchanged when nothing matches, so without this check
    // a case would quietly run on the undamaged file.
    QByteArray bytes = golden();
    EXPECT_TRUE(bytes.contains(alt)) << alt.constData();
    return bytes.replace(alt, neu);
}

class DatenbankInfoTest : public ::testing::Test {
protected:
    // The tables are globals that outlive the fixture, and the first test fills them by hand.
    void TearDown() override { Datenbank::reset(); }

    testhilfen::Temp_Ordner ordner;
    forms::ScriptedMessageBoxes boxen;
};

} // namespace

TEST_F(DatenbankInfoTest, SumsSongsSizeAndPlayingTimeWithoutTouchingTheOpenDatabase) {
    // These values differ from the golden file's 3 songs and 5 categories, so an overwrite would
    // show.
    Datenbank::Anzahl_Lieder = 7;
    Datenbank::Anzahl_Kategorien = 2;
    Datenbank::Kategorie_Name[1] = QStringLiteral("offen");
    // The file name is matched regardless of case; the folder may lack its trailing '/'.
    schreibe_Bytes(ordner.datei(QStringLiteral("mp3_info.mdb")), golden());

    // 3 songs of 4711 + 0 + 123456 KB; 4:05 + 1:02:03 + 59:59 = 7567 s, about 126 minutes.
    EXPECT_EQ(Datenbank_Info::Informationen(QDir::cleanPath(ordner.pfad())),
              QStringLiteral("Anzahl Lieder: 3; Anzahl Kategorien: 5; Größe: 125 MB; Dauer: 02:06"));
    // The expected totals: 128167 KB / 1024 = 125.2, shown as 125 MB; 126 minutes are 2 h 6 min,
    // shown as 02:06.
    EXPECT_TRUE(boxen.shown.isEmpty());
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 7);
    EXPECT_EQ(Datenbank::Anzahl_Kategorien, 2);
    EXPECT_EQ(Datenbank::Kategorie_Name[1], QStringLiteral("offen"));
}

TEST_F(DatenbankInfoTest, SaysWhyThereIsNoInformation) {
    const QString lte = QStringLiteral("Es können keine Informationen gelesen werden (evtl. lte Version).");
    struct Fall {
        const char* name;
        QByteArray datei; // empty: no database file
        QString text;
    };
    const Fall faelle[] = {
        {"no database file", {}, QStringLiteral("In diesem Verzeichnis ist keine Datenbank vorhanden!")},
        {"another version", golden_mit("V 1.02 16", "V 1.02 15"), lte},
        {"a later version", golden_mit("V 1.02 16", "V 1.03 00"), lte},
        {"another program", golden_mit("Soravel\r\n", "Anderes\r\n"), lte},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfen::Temp_Ordner db;
        if (!f.datei.isEmpty()) schreibe_Bytes(db.datei(QStringLiteral("MP3_Info.MDB")), f.datei);
        EXPECT_EQ(Datenbank_Info::Informationen(db.pfad()), f.text);
    }
    // A folder that does not exist and an empty path share one text, distinct from that of an
    // existing folder without a database.
    EXPECT_EQ(Datenbank_Info::Informationen(ordner.datei(QStringLiteral("fehlt/"))),
              QStringLiteral("Kein Zugriff auf die gewählte Datenbank!"));
    EXPECT_EQ(Datenbank_Info::Informationen(QString()), QStringLiteral("Kein Zugriff auf die gewählte Datenbank!"));
    EXPECT_TRUE(boxen.shown.isEmpty());
}

TEST_F(DatenbankInfoTest, ADamagedFileGivesTheReadErrorAndNoText) {
    const QByteArray voll = golden();
    struct Fall {
        const char* name;
        QByteArray datei;
    };
    // The version text has 9 characters and its line break 2, so the cut at +11 falls exactly
    // after the version line.
    const Fall faelle[] = {
        {"cut inside the last song", voll.left(voll.size() - 8)},
        {"cut after the header", voll.left(voll.indexOf("V 1.02 16") + 11)},
        {"an empty file", QByteArray()},
        {"more songs than the tables hold", golden_mit(" 500 \r\n 3 \r\n", " 500 \r\n 5001 \r\n")},
        {"more categories than the tables hold", golden_mit("16\r\n 5 \r\n", "16\r\n 21 \r\n")},
        {"a size that is no number", golden_mit(" 4711 ", "viel")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfen::Temp_Ordner db;
        // Written even when empty: here an empty array means a file of zero bytes, not a missing
        // one.
        schreibe_Bytes(db.datei(QStringLiteral("MP3_Info.MDB")), f.datei);
        // The recorder is shared by the cases, and the count below must cover one call.
        boxen.shown.clear();
        EXPECT_EQ(Datenbank_Info::Informationen(db.pfad()), std::nullopt);
        ASSERT_EQ(boxen.shown.size(), 1);
        EXPECT_EQ(boxen.shown[0].text,
                  QStringLiteral("Es ist ein Fehler beim lesen der Datenbank-Informationen aufgetreten!\r\r\"") +
                      db.datei(QStringLiteral("MP3_Info.MDB")) + '"');
        EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Datenbank-Informationen lesen"));
        EXPECT_EQ(boxen.shown[0].icon, forms::vbInformation);
    }
}
