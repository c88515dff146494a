/*
 * Checks the output of song lists as text, from a single column up to the finished file. The
 * fixture puts three songs into the static database and a file for each into a temporary folder.
 * Zeile joins the columns chosen in Spalte with the separator in effect, and Ok writes such a line
 * for each song number it is given. Ok may ask questions first, so the answers must be queued in
 * the scripted message boxes before the call. Its progress goes to a recording display.
 */
#include "app/maintenance/text_ausgabe.h"

#include "app/core/datenbank.h"
#include "app/core/fortschritt.h"
#include "app/core/lied_dienste.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/testhilfen.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using TA = Text_Ausgabe;

// Registers itself as the progress display for as long as it lives and takes itself out at the
// end, so that no pointer to a destroyed object stays behind.
class Fortschritte final : public Fortschrittsanzeige {
public:
    Fortschritte() { setze_Fortschrittsanzeige(this); }
    ~Fortschritte() override { setze_Fortschrittsanzeige(nullptr); }
    void setze_Beschreibung(const QString& text) override { Beschreibungen << text; }
    void anzeigen(std::int32_t prozent) override { Prozente << prozent; }
    QStringList Beschreibungen;
    QList<std::int32_t> Prozente;
};

// The open database with three songs whose files lie in its folder.
class Text_Ausgabe_Test : public ::testing::Test {
protected:
    Text_Ausgabe_Test() {
        Datenbank::reset();
        Datenbank::setze_Standard_Kategorien(true);
        Datenbank::DB_Verzeichnis = db.pfad();
        Lied(1, "Abba", "Waterloo", 2, 12, 4711);
        // The euro sign is byte 80 in Windows-1252 and does not exist in Latin-1, so this title
        // tells the two encodings apart. The count of 0 must still be printed as a number.
        Lied(2, "Björk", "Café 5€", 3, 0, 3000);
        Lied(3, "Cher", "Believe", 1, 7, 1);
        Datenbank::Anzahl_Lieder = 3;
        ausgabe.zuruecksetzen();
    }
    ~Text_Ausgabe_Test() override { Datenbank::reset(); }

    // Enters song n under its own number, counted from 1, and writes its file too, because the
    // date column is read from that file.
    void Lied(int n, const char* artist, const char* titel, int kategorie, int anzahl, int kB) {
        Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(n)];
        lied.Artist = QString::fromUtf8(artist);
        lied.Titel = QString::fromUtf8(titel);
        lied.Kategorie = static_cast<std::uint8_t>(kategorie);
        lied.Anzahl = anzahl;
        // The size column shows this value, not the size on disk: song 1 gives 4711 kB although
        // its file has three bytes.
        lied.Dateigröße = kB;
        testhilfen::schreibe_Bytes(db.datei(Lied_Dienste::Lied_Dateiname(n)), "mp3");
    }
    // Moves the six values from 0..5 to the columns 1..6; entry 0 of Spalte is left as it is.
    void Spalten(std::array<int, 6> spalten) {
        for (int k = 1; k <= 6; ++k)
            ausgabe.Spalte[static_cast<std::size_t>(k)] = spalten[static_cast<std::size_t>(k) - 1];
    }
    QString Kategorie(int k) const { return Datenbank::Kategorie_Name[static_cast<std::size_t>(k)]; }
    QStringList Texte() const {
        QStringList t;
        for (const auto& s : boxen.shown) t << s.text;
        return t;
    }

    testhilfen::Temp_Ordner db;
    // Kept apart from the song files, so that the last test can list this folder and expect
    // nothing but output.
    testhilfen::Temp_Ordner aus;
    forms::ScriptedMessageBoxes boxen;
    Fortschritte fortschritt;
    Text_Ausgabe ausgabe;
};

TEST_F(Text_Ausgabe_Test, TheInitialChoicesAndTheItems) {
    EXPECT_EQ(TA::Inhalte(),
              (QStringList{QStringLiteral("Artist"), QStringLiteral("Titel"), QStringLiteral("Kategorie"),
                           QStringLiteral("Anzahl"), QStringLiteral("Dateigröße"), QStringLiteral("Datum"),
                           QStringLiteral("---")}));
    // Seven entries for six columns: entry 0 is no column, and the columns 1 to 3 are in use at
    // the start.
    EXPECT_EQ(ausgabe.Spalte,
              (std::array<int, 7>{TA::keine, TA::Artist, TA::Titel, TA::Kategorie, TA::keine, TA::keine, TA::keine}));
    EXPECT_EQ(ausgabe.Trennzeichen(), QStringLiteral("\t"));
    // This is the free separator, which takes effect with TA::frei. The one in use here is the
    // tab.
    EXPECT_EQ(ausgabe.Spaltentrennzeichen, QStringLiteral(","));
    EXPECT_EQ(ausgabe.Zeile(1), QStringLiteral("Abba\tWaterloo\t") + Kategorie(2));
}

TEST_F(Text_Ausgabe_Test, TheLineOfASongFollowsTheColumnsAndTheSeparator) {
    const int A = TA::Artist, T = TA::Titel, K = TA::Kategorie, N = TA::Anzahl, G = TA::Dateigröße, x = TA::keine;
    struct Fall {
        std::array<int, 6> spalten;
        int trenner;
        // Counts with TA::frei; the rows with another separator leave it empty.
        const char* frei;
        std::int32_t lied;
        QString zeile;
    };
    // In the fourth row five empty columns come before the count, so the separator of two
    // characters appears five times: ten semicolons and then 0. With no column chosen the line is
    // empty, without separators. A column may be chosen twice.
    const Fall faelle[] = {
        // A column left out in the middle leaves two separators side by side; none follows the last.
        {{A, x, T, x, x, x}, TA::Strich, "", 1, QStringLiteral("Abba||Waterloo")},
        {{x, x, x, x, x, x}, TA::Tabulator, "", 1, QString()},
        {{G, N, x, x, x, x}, TA::Leerzeichen, "", 1, QStringLiteral("4711 kB 12")},
        {{x, x, x, x, x, N}, TA::frei, ";;", 2, QStringLiteral(";;;;;;;;;;0")},
        {{T, K, A, x, x, x}, TA::frei, "", 3, QStringLiteral("Believe") + Kategorie(1) + QStringLiteral("Cher")},
        {{A, A, x, x, x, x}, TA::frei, " - ", 2, QStringLiteral("Björk - Björk")},
    };
    for (const Fall& f : faelle) {
        Spalten(f.spalten);
        ausgabe.Spaltentrenner = f.trenner;
        ausgabe.Spaltentrennzeichen = QString::fromUtf8(f.frei);
        // Zeile gives an optional, so the row with the empty line also demands that there is a
        // value.
        EXPECT_EQ(ausgabe.Zeile(f.lied), f.zeile) << f.zeile.toStdString();
    }
}

TEST_F(Text_Ausgabe_Test, TheDateIsThatOfTheSongFileAndAMissingFileHasNone) {
    QFile datei(db.datei(Lied_Dienste::Lied_Dateiname(1)));
    // The time can be set on an open file only, and ReadWrite opens it without cutting its
    // content.
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    // Two seconds before midnight, so that a conversion moving the time forward would show as
    // 05-Dez-04.
    ASSERT_TRUE(datei.setFileTime(QDateTime(QDate(2004, 12, 4), QTime(23, 59, 58)), QFileDevice::FileModificationTime));
    datei.close();
    EXPECT_EQ(TA::Spaltentext(TA::Datum, 1), QStringLiteral("04-Dez-04"));
    QFile::remove(db.datei(Lied_Dienste::Lied_Dateiname(2)));
    EXPECT_EQ(TA::Spaltentext(TA::Datum, 2), std::nullopt);
    Spalten({TA::Artist, TA::Datum, TA::keine, TA::keine, TA::keine, TA::keine});
    // One column without a text makes the whole line fail, though the artist is known.
    EXPECT_EQ(ausgabe.Zeile(2), std::nullopt);
}

TEST_F(Text_Ausgabe_Test, TheFileHoldsOneLineASongInTheListsOrderAsWindows1252WithCrLf) {
    const QString pfad = aus.datei(QStringLiteral("liste.txt"));
    // Song 2 is given twice and before song 1: the order is kept and a repeated number gives a
    // repeated line.
    EXPECT_EQ(ausgabe.Ok(pfad, {2, 1, 2}), TA::Ergebnis::schliessen);
    const QByteArray k3 = Kategorie(3).toLatin1();
    const QByteArray k2 = Kategorie(2).toLatin1();
    // One byte a character: F6, E9 and 80 stand for ö, é and €. A hex escape takes every hex digit
    // that follows it, so each one here is followed by a character that is none.
    EXPECT_EQ(testhilfen::lies_Bytes(pfad), "Bj\xF6rk\tCaf\xE9 5\x80\t" + k3 + "\r\nAbba\tWaterloo\t" + k2 +
                                                "\r\nBj\xF6rk\tCaf\xE9 5\x80\t" + k3 + "\r\n");
    EXPECT_TRUE(boxen.shown.isEmpty());
    EXPECT_EQ(fortschritt.Beschreibungen, QStringList{QStringLiteral("Liedernamen in Datei ausgeben...")});
    // Just the last value is fixed; the steps before it are left open.
    EXPECT_EQ(fortschritt.Prozente.back(), 100);

    // An empty list gives an empty file.
    const QString leer = aus.datei(QStringLiteral("leer.txt"));
    EXPECT_EQ(ausgabe.Ok(leer, {}), TA::Ergebnis::schliessen);
    ASSERT_TRUE(QFile::exists(leer));
    EXPECT_TRUE(testhilfen::lies_Bytes(leer).isEmpty());
}

TEST_F(Text_Ausgabe_Test, OkChecksTheNameAndAsksBeforeItWritesWithoutSeparatorOrOverAFile) {
    const QString pfad = aus.datei(QStringLiteral("liste.txt"));
    // Without a name the window stays open for another try, while the refused questions further
    // down close it.
    EXPECT_EQ(ausgabe.Ok(QString(), {1}), TA::Ergebnis::offen_lassen);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Kein Dateiname angegeben!"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Datei ausgeben"));
    EXPECT_EQ(boxen.shown[0].icon, forms::vbInformation);

    // No free separator: No closes without writing, Yes writes the columns side by side.
    ausgabe.Spaltentrenner = TA::frei;
    ausgabe.Spaltentrennzeichen.clear();
    // An answer must be queued before the call that shows the box.
    boxen.answer(forms::vbNo);
    EXPECT_EQ(ausgabe.Ok(pfad, {1}), TA::Ergebnis::schliessen);
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("Es ist kein Spaltentrennzeichen angegeben!\r\rSoll die "
                                                      "Datei ohne dieses Zeichen erstellt werden?"));
    EXPECT_EQ(boxen.shown.last().buttons, forms::vbYesNo);
    EXPECT_FALSE(QFile::exists(pfad));
    boxen.answer(forms::vbYes);
    ausgabe.Ok(pfad, {3});
    EXPECT_EQ(testhilfen::lies_Bytes(pfad), "CherBelieve" + Kategorie(1).toLatin1() + "\r\n");

    // The file exists: No leaves it as it was, Yes replaces it.
    boxen.answer(forms::vbYes);
    // The separator is still empty, so the Yes before this answers that question and the No
    // answers the one about overwriting. Swapped, the test would end at the first question.
    boxen.answer(forms::vbNo);
    EXPECT_EQ(ausgabe.Ok(pfad, {1}), TA::Ergebnis::schliessen);
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("Die Datei\r") + pfad +
                                           QStringLiteral("\rexistiert bereits.\r\rSoll sie überschrieben werden?"));
    EXPECT_EQ(boxen.shown.last().caption, QStringLiteral("Datei ausgeben"));
    EXPECT_EQ(testhilfen::lies_Bytes(pfad), "CherBelieve" + Kategorie(1).toLatin1() + "\r\n");
    boxen.answer(forms::vbYes);
    boxen.answer(forms::vbYes);
    ausgabe.Ok(pfad, {1});
    EXPECT_EQ(testhilfen::lies_Bytes(pfad), "AbbaWaterloo" + Kategorie(2).toLatin1() + "\r\n");
}

TEST_F(Text_Ausgabe_Test, AFailureIsReportedAndLeavesAnExistingFileWholeAndNoNewOne) {
    const QString pfad = aus.datei(QStringLiteral("liste.txt"));
    testhilfen::schreibe_Bytes(pfad, "alt\r\n");
    // Without its file song 3 has no date, so its line cannot be built.
    QFile::remove(db.datei(Lied_Dienste::Lied_Dateiname(3)));
    Spalten({TA::Titel, TA::Datum, TA::keine, TA::keine, TA::keine, TA::keine});
    // For the question about overwriting; the tab is set, so nothing is asked about the separator.
    boxen.answer(forms::vbYes);
    // The failing song stands in the middle: song 1 could already have been written, and yet the
    // old content must remain.
    EXPECT_EQ(ausgabe.Ok(pfad, {1, 3, 2}), TA::Ergebnis::schliessen);
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("Es ist ein Fehler beim schreiben der Datei aufgetreten!"));
    EXPECT_EQ(boxen.shown.last().caption, QStringLiteral("Datei ausgeben"));
    EXPECT_EQ(testhilfen::lies_Bytes(pfad), "alt\r\n");
    EXPECT_EQ(fortschritt.Prozente.back(), 100);

    const QString neu = aus.datei(QStringLiteral("neu.txt"));
    ausgabe.Ok(neu, {3});
    // Two boxes from the first call, the question and the error, and one from this call: a new
    // file raises no question, just the error.
    EXPECT_EQ(boxen.shown.size(), 3);
    // Nothing is left behind: no file, no part of one.
    EXPECT_EQ(QDir(aus.pfad()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("liste.txt")});
}

} // namespace
