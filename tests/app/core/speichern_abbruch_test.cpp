// A save that is killed (SIGKILL, a power cut) at any step leaves a folder from which the next
// open gives the complete old or the complete new database, and never the offer to create an
// empty one.

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/kommandozeile.h"
#include "tests/app/core/speicher_stand.h"
#include "tests/support/abbruch.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using abbruch::Bytes;
using abbruch::Inhalt;
using abbruch::stelle_her;

class SpeichernAbbruchTest : public ::testing::Test {
protected:
    void SetUp() override { leeren(); }
    void TearDown() override { leeren(); }
    static void leeren() {
        Datenbank::reset();
        Albendaten::reset();
        Kommandozeile::Text.clear();
    }
    // Runs the saving process; true when it was killed.
    bool speichere_bis(long schritt, int& code) {
        return abbruch::laufe_bis(QStringLiteral(SORAVEL_TOD_NACH_SCHRITT), QStringLiteral(SORAVEL_SPEICHER_HELFER),
                                  {ordner.pfad()}, ordner.pfad(), schritt, code);
    }

    testhilfen::Temp_Ordner ordner;
};

} // namespace

TEST_F(SpeichernAbbruchTest, AKillAtEveryStepOfTheSaveLeavesTheCompleteOldOrNewDatabase) {
    Datenbank::DB_Verzeichnis = ordner.pfad();
    Speicherstand::lege_alt_an();
    ASSERT_TRUE(Datenbank::speichere_Datenbank(false));
    Datenbank::verlasse_Datenbank();
    const Bytes alt = Inhalt(ordner.pfad());
    ASSERT_EQ(alt.size(), 2u);
    leeren();
    int Schritte = 0, neu_gefunden = 0, Zwilling_allein = 0;
    for (long schritt = 1;; ++schritt) {
        ASSERT_LT(schritt, 500) << "the save never ended";
        SCOPED_TRACE(schritt);
        stelle_her(ordner.pfad(), alt);
        int code = 0;
        if (!speichere_bis(schritt, code)) {
            ASSERT_EQ(code, 0) << "the save went through to its end and succeeded";
            break;
        }
        ++Schritte;
        const QStringList dateien = QDir(ordner.pfad()).entryList(QDir::Files);
        if (dateien.contains(QStringLiteral("MP3_Bak.MDB")) && !dateien.contains(QStringLiteral("MP3_Info.MDB")))
            ++Zwilling_allein;

        // The next start: whatever it finds, it opens a whole database without asking to create one.
        leeren();
        Datenbank::DB_Verzeichnis = ordner.pfad();
        Datenbank::Datenbank_speichern = true;
        forms::ScriptedMessageBoxes boxen; // the lock of the killed process: open anyway
        ASSERT_TRUE(Datenbank::oeffne_Datenbank());
        // Nothing to decide but the lock: no offer to create a database, none to read a twin
        // instead of a damaged file; at most the note that the twin was put back.
        for (const auto& b : boxen.shown)
            EXPECT_TRUE(b.buttons == forms::vbOKOnly || b.text.contains(QStringLiteral("ist bereits geöffnet")))
                << b.text.toStdString();
        const bool neu = Datenbank::Anzahl_Lieder == Speicherstand::Lieder_alt + 1;
        neu_gefunden += neu;
        EXPECT_TRUE(neu || Datenbank::Anzahl_Lieder == Speicherstand::Lieder_alt);
        EXPECT_EQ(Datenbank::Lieder[1].Anzahl, neu ? 2 : 1);
        EXPECT_EQ(Datenbank::Lieder[Datenbank::Anzahl_Lieder].Titel,
                  neu ? QStringLiteral("Neu") : QStringLiteral("Titel %1").arg(Speicherstand::Lieder_alt));
        ASSERT_TRUE(Albendaten::lese_Alben_Datei(QString()));
        EXPECT_TRUE(Albendaten::Anzahl_Alben[0] == Speicherstand::Alben_alt ||
                    Albendaten::Anzahl_Alben[0] == Speicherstand::Alben_alt + 1);
        // And it saves again, leaving nothing of the crash behind but a spare temporary file.
        Albendaten::Alben_geändert = true;
        ASSERT_TRUE(Datenbank::speichere_Datenbank(false));
        for (const QString& name : QDir(ordner.pfad()).entryList(QDir::Files))
            EXPECT_FALSE(name.startsWith(QStringLiteral("MP3_Bak"))) << name.toStdString();
    }
    // Every step of the save was met: writing, syncing, both renames, the removal of the twins.
    EXPECT_GE(Schritte, 20);
    EXPECT_GT(Zwilling_allein, 0) << "a kill between the renames";
    EXPECT_GT(neu_gefunden, 0);
}
