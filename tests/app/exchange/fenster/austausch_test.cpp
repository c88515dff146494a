// The whole exchange between two computers' databases, as their users run it from the menus: A
// writes its comparison file, B compares with it and requests the songs it lacks, A makes a new
// database of the requested songs, and B then takes the songs from A's folder by the live
// reconciliation.
#include "app/core/ignorieren.h"
#include "app/core/lied_eintrag.h"
#include "app/mainwindow/fenster/datenbank_wechsel.h"
#include "app/programm.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/doubles/scriptedfiledialogs.h"
#include "tests/support/doubles/scriptedfolderdialogs.h"
#include "tests/support/doubles/scriptedinputboxes.h"
#include "tests/support/fensterantwort.h"
#include "tests/support/fremde_datenbank.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QStringList Kategorien = {QStringLiteral("Alle"), QStringLiteral("Rock"), QStringLiteral("Pop"),
                                QStringLiteral("Dance")};

QStringList Zeilen(const QListWidget* liste) {
    QStringList zeilen;
    for (int i = 0; i < liste->count(); ++i) zeilen << liste->item(i)->text();
    return zeilen;
}

// Database A is the main window's folder with five tagged songs; B is a folder of its own.
class Austausch_Test : public spielen::Spielfenster_Test {
protected:
    void SetUp() override {
        Spielfenster_Test::SetUp();
        Ignorieren::reset();
        // The tables belong to A's folder, so that switching to B saves them there.
        Datenbank::setze_Standard_Kategorien(false);
        Datenbank::Anzahl_Kategorien = static_cast<std::uint8_t>(Kategorien.size());
        for (int k = 1; k <= Kategorien.size(); ++k)
            Datenbank::Kategorie_Name[static_cast<std::size_t>(k)] = Kategorien[k - 1];
        lege_Lieder_an(5);
        for (int nr = 1; nr <= 5; ++nr) {
            Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
            schreibe_Lied(Pfad(nr), lied.Titel, lied.Artist, 40 + nr, nr);
            lied.Dateigröße = Lied_Dienste::Lied_Dateigroesse(nr);
            lied.Kategorie = static_cast<std::uint8_t>(1 + nr % 4);
        }
        Datenbank::Datenbank_speichern = true;
    }
    void TearDown() override {
        Ignorieren::reset();
        Spielfenster_Test::TearDown();
    }

    // A tagged song file of kb kilobytes, last modified on day tag of January 2004.
    static void schreibe_Lied(const QString& pfad, const QString& titel, const QString& artist, int kb, int tag) {
        ASSERT_TRUE(
            testhilfen::schreibe_MP3(pfad, testhilfen::stille_Rahmen(2), kb * 1024,
                                     testhilfen::ID3v1_Tag({titel.toLatin1(), artist.toLatin1(), {}, {}, {}, 0})));
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
        ASSERT_TRUE(datei.setFileTime(QDateTime(QDate(2004, 1, tag), QTime(12, 0)), QFileDevice::FileModificationTime));
    }

    // B: songs 1 and 2 of A as they are, song 3 with another title; the same categories.
    void lege_B_an() {
        QList<fremde_db::Lied> lieder;
        for (int nr = 1; nr <= 3; ++nr) {
            const Datenbank::Lied& a = Datenbank::Lieder[static_cast<std::size_t>(nr)];
            const QString titel = nr == 3 ? a.Titel + QStringLiteral(" (live)") : a.Titel;
            lieder.append({a.Artist, titel, a.Dateigröße, a.Kategorie, 0});
            schreibe_Lied(b.datei(Lied_Dienste::Lied_Dateiname(nr)), titel, a.Artist, 40 + nr, nr);
        }
        testhilfen::schreibe_Bytes(b.datei(QStringLiteral("MP3_Info.MDB")),
                                   fremde_db::Datenbankdatei(lieder, Kategorien));
    }

    void oeffne(const QString& ordner) {
        Datenbank_Wechsel::öffne_Datenbank_Dialog(f, ordner);
        ASSERT_EQ(Datenbank::DB_Verzeichnis, ordner);
    }

    testhilfen::Temp_Ordner b;
    testhilfen::Temp_Ordner aussen;
    forms::ScriptedFileDialogs dateien;
    forms::ScriptedFolderDialogs ordnerwahl;
    forms::ScriptedInputBoxes eingaben;
    Programmfenster programm{f};
};

} // namespace

TEST_F(Austausch_Test, TwoDatabasesExchangeTheirSongsByComparisonFileRequestFileAndLiveReconciliation) {
    const QString a = ordner.pfad();
    lege_B_an();

    // A writes its comparison file.
    const QString mvd = aussen.datei(QStringLiteral("A.MVD"));
    dateien.answer(mvd);
    f.Vergleichsdatei_erstellen->trigger();
    ASSERT_TRUE(QFileInfo::exists(mvd));

    // B compares with it: songs 4 and 5 are missing, song 3 differs, 1 and 2 are the same.
    oeffne(b.pfad());
    ASSERT_EQ(Datenbank::Anzahl_Lieder, 3);
    Vergleichsergebnis& ergebnis = programm.Vergleich();
    dateien.answer(mvd);
    f.Datenbank_vergleichen->trigger();
    ASSERT_TRUE(ergebnis.isVisible());
    EXPECT_EQ(ergebnis.gleiche->text(), QStringLiteral("2"));
    EXPECT_EQ(Zeilen(ergebnis.Liste),
              (QStringList{QStringLiteral("Artist 04 - Titel 4"), QStringLiteral("Artist 05 - Titel 5")}));
    ergebnis.anzeigen[2]->click();
    EXPECT_EQ(Zeilen(ergebnis.Liste), QStringList{QStringLiteral("Artist 03 - Titel 3")});

    // B requests the missing songs.
    ergebnis.anzeigen[1]->click();
    ergebnis.alle_anfordern->click();
    const QString mad = aussen.datei(QStringLiteral("B.MAD"));
    dateien.answer(mad);
    ergebnis.Anfrderungsdatei->click();
    ASSERT_TRUE(QFileInfo::exists(mad));

    // Back on A, which closes the comparison of B: the request becomes a new database.
    oeffne(a);
    EXPECT_FALSE(ergebnis.isVisible());
    EXPECT_FALSE(ergebnis.isVisible());
    testhilfen::Temp_Ordner oben;
    dateien.answer(mad);
    ordnerwahl.answer(oben.pfad());
    eingaben.answer(QStringLiteral("Wunsch"));
    f.Anforderungs_Datenbank_erstellen->trigger();
    ASSERT_EQ(Datenbank::DB_Verzeichnis, oben.pfad() + QStringLiteral("Wunsch/"));
    ASSERT_TRUE(programm.Neue_Lieder().isVisible());
    programm.Neue_Lieder().Ok->click();
    QWidget* zuordnung = testhilfen::Fenster_namens(QStringLiteral("DBadd_Kategorien"));
    ASSERT_NE(zuordnung, nullptr);
    zuordnung->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_FALSE(Lied_Eintrag::Aufnahme_laeuft());
    ASSERT_EQ(Datenbank::Anzahl_Lieder, 2);
    EXPECT_EQ(Datenbank::Lieder[1].Titel, QStringLiteral("Titel 4"));
    EXPECT_EQ(Datenbank::Lieder[2].Titel, QStringLiteral("Titel 5"));

    // B reconciles live against A's folder and takes all the songs it lacks.
    oeffne(b.pfad());
    Live_abgleich& live = programm.Live_Abgleich();
    {
        fensterantwort::Fensterantwort wahl("Datenbank_öffnen", [a](QWidget* w) {
            w->findChild<QLineEdit*>(QStringLiteral("Pfad"))->setText(a);
            w->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        });
        f.Menü_Live_abgleich->trigger();
    }
    ASSERT_TRUE(live.isVisible());
    EXPECT_EQ(live.gleiche->text(), QStringLiteral("2"));
    EXPECT_EQ(Zeilen(live.Liste),
              (QStringList{QStringLiteral("Artist 04 - Titel 4"), QStringLiteral("Artist 05 - Titel 5")}));
    boxen.shown.clear();
    boxen.answer(forms::vbYes);
    live.alle_hinzufügen->click();
    ASSERT_FALSE(boxen.shown.isEmpty());
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Wollen sie wirklich alle 2 Lieder hinzufügen?"));
    EXPECT_FALSE(live.isVisible());
    ASSERT_EQ(Datenbank::Anzahl_Lieder, 5);
    for (int nr = 4; nr <= 5; ++nr) {
        const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
        EXPECT_EQ(lied.Titel, QStringLiteral("Titel %1").arg(nr));
        EXPECT_EQ(lied.Artist, QStringLiteral("Artist 0%1").arg(nr));
        EXPECT_EQ(lied.Dateigröße, 40 + nr);
        EXPECT_EQ(lied.Kategorie, 1 + nr % 4) << "mapped by the category's name";
        EXPECT_EQ(testhilfen::lies_Bytes(b.datei(Lied_Dienste::Lied_Dateiname(nr))),
                  testhilfen::lies_Bytes(a + Lied_Dienste::Lied_Dateiname(nr)));
    }
    EXPECT_TRUE(f.isEnabled());
}

TEST_F(Austausch_Test, ASongWithoutItsFileIsNotOfferedAndTheIntakeNamesARequestedSongItCannotTake) {
    const QString a = ordner.pfad();
    lege_B_an();
    // A has lost the file of song 4.
    ASSERT_TRUE(QFile::remove(Pfad(4)));

    // A's comparison file leaves it out and says so.
    const QString mvd = aussen.datei(QStringLiteral("A.MVD"));
    dateien.answer(mvd);
    boxen.shown.clear();
    f.Vergleichsdatei_erstellen->trigger();
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_EQ(boxen.shown[1].text, QStringLiteral("1 Lied wurde nicht in die Vergleichsdatei aufgenommen, weil seine "
                                                  "MP3-Datei fehlt:\r\r00000004.MP3: Artist 04 - Titel 4\r\rDer "
                                                  "andere Computer kann sie nicht anfordern."));

    // B is not offered song 4; it requests the missing song 5 and the changed song 3.
    oeffne(b.pfad());
    Vergleichsergebnis& ergebnis = programm.Vergleich();
    dateien.answer(mvd);
    f.Datenbank_vergleichen->trigger();
    ASSERT_TRUE(ergebnis.isVisible());
    EXPECT_EQ(Zeilen(ergebnis.Liste), QStringList{QStringLiteral("Artist 05 - Titel 5")});
    ergebnis.alle_anfordern->click();
    ergebnis.anzeigen[2]->click();
    ergebnis.alle_anfordern->click();
    EXPECT_EQ(Zeilen(ergebnis.AListe),
              (QStringList{QStringLiteral("Artist 05 - Titel 5"), QStringLiteral("Artist 03 - Titel 3")}));
    const QString mad = aussen.datei(QStringLiteral("B.MAD"));
    dateien.answer(mad);
    ergebnis.Anfrderungsdatei->click();
    ASSERT_TRUE(QFileInfo::exists(mad));

    // Back on A, song 3's file has gone since: the intake takes song 5 and names song 3.
    oeffne(a);
    ASSERT_TRUE(QFile::remove(Pfad(3)));
    testhilfen::Temp_Ordner oben;
    dateien.answer(mad);
    ordnerwahl.answer(oben.pfad());
    eingaben.answer(QStringLiteral("Wunsch"));
    f.Anforderungs_Datenbank_erstellen->trigger();
    ASSERT_TRUE(programm.Neue_Lieder().isVisible());
    boxen.shown.clear();
    programm.Neue_Lieder().Ok->click();
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text,
              QStringLiteral("Es wurde 1 neues Lied in die Datenbank kopiert.\r\r1 Lied konnte nicht hinzugefügt "
                             "werden:\rArtist 03 - Titel 3 (\"") +
                  a + QStringLiteral("00000003.MP3\"): Datei fehlt"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Lieder hinzufügen"));
    QWidget* zuordnung = testhilfen::Fenster_namens(QStringLiteral("DBadd_Kategorien"));
    ASSERT_NE(zuordnung, nullptr);
    zuordnung->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    ASSERT_EQ(Datenbank::Anzahl_Lieder, 1);
    EXPECT_EQ(Datenbank::Lieder[1].Titel, QStringLiteral("Titel 5"));
}
