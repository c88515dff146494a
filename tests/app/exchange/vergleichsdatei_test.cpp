/*
 * Drives the song exchange between two computers end to end: a comparison file is written from the
 * open database, read back against a database, turned into a list of requests and a request file,
 * and a check report sets the entries against the MP3 files. The database is static state, so the
 * fixture resets it around every test and points it at a temporary folder. Boxes and file dialogs
 * are scripted: a test queues its answers before the call and afterwards reads what was shown and
 * asked. Expected files are spelled out byte for byte, and failed or interrupted runs must leave
 * both the target file and the caller's result as they were.
 */
#include "app/exchange/vergleichsdatei.h"

#include "app/core/dateiformat.h"
#include "app/core/lied_dienste.h"
#include "app/exchange/anforderungen.h"
#include "app/exchange/pruefbericht.h"
#include "tests/support/abmeldung.h"
#include "tests/support/doubles/manualclock.h"
#include "tests/support/doubles/scriptedfiledialogs.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/eigener_prozess.h"
#include "tests/support/mp3_dateien.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace {

// DateSerial hands the day back through its last argument, and the time of day is then added to
// it, so one value carries both.
rt::DateTime Zeitpunkt(int jahr, int monat, int tag, int h, int m, int s) {
    rt::DateTime d;
    rt::DateTime::DateSerial(jahr, monat, tag, d);
    return d + rt::DateTime::TimeSerial(h, m, s);
}

// The header lines every exchange file of this program starts with.
QByteArray Kopf(const char* kennung) {
    // One Latin-1 byte per character and CRLF line ends. Only the third line tells the kinds of
    // file apart, so a request file passes the first two checks of a comparison file.
    return Dateiformat::Programmtitel().toLatin1() + "\r\n" + Dateiformat::Programmversion.toLatin1() + "\r\n" +
           kennung + "\r\n";
}

// The open database in a folder of its own, a clock in 2026, and scripted boxes and dialogs.
class Austausch_Test : public ::testing::Test {
protected:
    // The reset comes first so that nothing from an earlier test remains in the static database.
    // The clock is handed over as a pointer to a member of this fixture.
    void SetUp() override {
        Datenbank::reset();
        Datenbank::DB_Verzeichnis = db.pfad();
        rt::setClock(&uhr);
    }
    // The clock pointer has to be withdrawn here, because uhr is destroyed together with the
    // fixture and would leave a dangling pointer for the next test.
    void TearDown() override {
        rt::setClock(nullptr);
        Datenbank::reset();
    }

    // Song nr of the open database with a file of the given date (none: no file).
    void Lied(int nr, const QString& artist, const QString& titel, std::int32_t kb, std::optional<rt::DateTime> datum) {
        // The song number is itself the index, and the tests count songs from 1, so slot 0 stays
        // unused.
        Datenbank::Lied& l = Datenbank::Lieder[static_cast<std::size_t>(nr)];
        l.Artist = artist;
        l.Titel = titel;
        l.Dateigröße = kb;
        l.Dauer = rt::DateTime::TimeSerial(0, 3, 7);
        // The count follows the highest number set so far, so songs can be entered in any order: 3
        // and then 1 still leaves 3.
        Datenbank::Anzahl_Lieder = std::max(Datenbank::Anzahl_Lieder, nr);
        if (datum) {
            const QString pfad = db.datei(Lied_Dienste::Lied_Dateiname(nr));
            // The content must be written before the date is set, since writing would move the
            // modification time to the present.
            testhilfen::schreibe_Bytes(pfad, "mp3");
            datiere(pfad, *datum);
        }
    }
    // ASSERT_TRUE leaves only the function it stands in, which must return void. If it fails here
    // the test is marked as failed, but the caller carries on.
    static void datiere(const QString& pfad, rt::DateTime datum) {
        QFile f(pfad);
        // QFile can set the modification time only while the file is open.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(datum.toQDateTime(), QFileDevice::FileModificationTime));
    }
    // The file names in the folder, hidden ones included.
    static QStringList Dateien(const QString& ordner) {
        // Hidden files are listed too, so that a temporary file left behind by an aborted write
        // would be noticed.
        return QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // The songs' files live here while exchange files go to aussen, so a listing of aussen shows
    // nothing but what the code under test wrote there.
    testhilfen::Temp_Ordner db;
    testhilfen::Temp_Ordner aussen;
    rt::ManualClock uhr{Zeitpunkt(2026, 7, 15, 10, 0, 0)};
    // Queued answers are used up in the order the boxes appear. A box that comes before the one of
    // interest therefore needs its own answer first.
    forms::ScriptedMessageBoxes boxen;
    forms::ScriptedFileDialogs dateien;
};

} // namespace

// Artists and titles contain commas, quotes and a line break, the characters a line-based text
// format must mask. If one of them did not survive the round trip, its song would no longer count
// as identical.
TEST_F(Austausch_Test, ADatabaseComparedWithItsOwnComparisonFileIsIdenticalThroughout) {
    const rt::DateTime t = Zeitpunkt(2005, 3, 1, 12, 0, 0);
    Lied(1, QStringLiteral("Kraft, Werk"), QStringLiteral("Das \"Modell\""), 3000, t);
    Lied(2, QStringLiteral("Zeile\r\nUmbruch"), QStringLiteral("a,b,\"c\""), 4000, t);
    Lied(3, QStringLiteral("\"\""), QStringLiteral(","), 10, Zeitpunkt(2006, 1, 2, 3, 4, 5));

    const QString mvd = aussen.datei(QStringLiteral("eigen.MVD"));
    dateien.answer(mvd);
    ASSERT_TRUE(Vergleichsdatei::erstellen(nullptr));
    // Only the prompt before the dialog is expected. Every song here has its file, so no closing
    // box lists songs that were left out.
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text,
              QStringLiteral("Gegen sie bitte an, wo die Vergleichs-Datei gespeichert werden soll."));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Datenbank-Vergleichsdatei erstellen"));
    ASSERT_EQ(dateien.asked.size(), 1);
    EXPECT_TRUE(dateien.asked[0].save);
    EXPECT_EQ(dateien.asked[0].filter,
              QStringLiteral("Datenbank-Vergleichsdatei (*.MVD)|*.MVD| Alle Dateien (*.*) |*.*"));

    Vergleichsdatei::Ergebnis e;
    ASSERT_TRUE(Vergleichsdatei::vergleiche(mvd, e));
    EXPECT_TRUE(e.fehlende.empty());
    EXPECT_TRUE(e.andere.empty());
    EXPECT_EQ(e.gleiche, 3);
    // Still the single box from writing the file: a comparison that succeeds shows no message and
    // reports through e alone.
    EXPECT_EQ(boxen.shown.size(), 1);
}

// A song of the file is matched by equal artist and title, or by equal size and date, and the
// lowest-numbered song here that fits decides. It counts as identical only if names, size and date
// all agree. Otherwise it is listed as changed, and without a match as missing.
TEST_F(Austausch_Test, EachSongOfTheFileIsMissingChangedOrIdenticalByItsFirstMatch) {
    // Four different dates, so that size and date together point to one song only.
    const rt::DateTime d1 = Zeitpunkt(2004, 1, 1, 10, 0, 0);
    const rt::DateTime d2 = Zeitpunkt(2004, 1, 2, 10, 0, 0);
    const rt::DateTime d3 = Zeitpunkt(2004, 1, 3, 10, 0, 0);
    const rt::DateTime d4 = Zeitpunkt(2004, 1, 4, 10, 0, 0);
    Lied(1, QStringLiteral("A"), QStringLiteral("Eins"), 100, d1);
    Lied(2, QStringLiteral("B"), QStringLiteral("Zwei"), 200, d2);
    Lied(3, QStringLiteral("C"), QStringLiteral("Drei"), 300, d3);
    Lied(4, QStringLiteral("C"), QStringLiteral("Drei"), 301, d4);           // a later copy
    Lied(5, QStringLiteral("D"), QStringLiteral("Vier"), 400, std::nullopt); // its file is missing here

    // The other computer's songs, in file order.
    std::vector<Datenbank::Lied> dort(8);
    // Eight slots for seven songs, because index 0 is unused here as well. The dates travel in a
    // vector beside the songs, under the same index.
    Lied_Abgleich::Dateidaten daten(8);
    const auto setze = [&](int i, const char* artist, const char* titel, std::int32_t kb, rt::DateTime d) {
        dort[static_cast<std::size_t>(i)].Artist = QString::fromUtf8(artist);
        dort[static_cast<std::size_t>(i)].Titel = QString::fromUtf8(titel);
        dort[static_cast<std::size_t>(i)].Dateigröße = kb;
        daten[static_cast<std::size_t>(i)] = d;
    };
    setze(1, "A", "Eins", 100, d1);                               // identical
    setze(2, "A", "Eins", 100, Zeitpunkt(2009, 9, 9, 9, 9, 9));   // its file was rewritten
    setze(3, "B neu", "Zwei neu", 200, d2);                       // its names were edited
    setze(4, "C", "Drei", 301, d4);                               // song 3 matches first
    setze(5, "Z", "Fremd", 500, Zeitpunkt(2004, 1, 5, 10, 0, 0)); // missing here
    setze(6, "D", "Vier", 400, Zeitpunkt(2004, 1, 6, 10, 0, 0));  // no file here to be identical
    setze(7, "Z", "Fremd", 100, Zeitpunkt(2004, 1, 1, 10, 0, 1)); // one second off: missing
    const QString mvd = aussen.datei(QStringLiteral("dort.MVD"));
    // Inhalt builds the bytes from the lists it is given, so the other computer's file can be made
    // without touching the open database or opening a dialog.
    testhilfen::schreibe_Bytes(mvd, Vergleichsdatei::Inhalt(dort, 7, daten));

    Vergleichsdatei::Ergebnis e;
    ASSERT_TRUE(Vergleichsdatei::vergleiche(mvd, e));
    EXPECT_EQ(e.gleiche, 1);
    // Each text begins with two four-digit numbers, the song's place in the file and then its
    // match here: 00030002 is song 3 of the file, matched by song 2 here. Song 4 of the file
    // equals song 4 here exactly, yet is listed with 0003 because song 3 has the same names and
    // comes first.
    EXPECT_EQ(e.andere,
              (std::vector<QString>{QStringLiteral("00020001A - Eins"), QStringLiteral("00030002B neu - Zwei neu"),
                                    QStringLiteral("00040003C - Drei"), QStringLiteral("00060005D - Vier")}));
    // A missing song has no partner, so its second number is one past the last song here: five
    // songs give 0006. Song 7 shares its size with song 1, but its date is one second later, and
    // that is enough to prevent a match.
    EXPECT_EQ(e.fehlende,
              (std::vector<QString>{QStringLiteral("00050006Z - Fremd"), QStringLiteral("00070006Z - Fremd")}));
    EXPECT_TRUE(boxen.shown.isEmpty());
}

TEST_F(Austausch_Test, TheComparisonFileHoldsTwelveLinesPerSongAndDoesNotOfferASongWithoutItsFile) {
    Lied(1, QStringLiteral("Ä,\"b\""), QStringLiteral("T"), 1234, Zeitpunkt(2004, 12, 4, 7, 5, 9));
    Lied(2, QStringLiteral("X"), QStringLiteral("Zeile\nzwei"), 0, std::nullopt);
    // A duration of over an hour shows that hours, minutes and seconds have a line each: 1, 0, 59.
    Datenbank::Lieder[2].Dauer = rt::DateTime::TimeSerial(1, 0, 59);
    // The twelve lines are artist, size, three for the duration, title, three for the date (day,
    // month, year) and three for its time. Comma, quote and line feed are stored as 0x82, 0x81 and
    // 0x7F, so a text never breaks its line. Song 2 has no file, and its date is the zero date, 30
    // December 1899 at midnight. The literal is split after \x81 because the following b would
    // otherwise be read as part of the hex number.
    const QByteArray erwartet = Kopf("Datenbank Vergleichs-Datei") + " 2 \r\n"
                                                                     "\xC4\x82\x81"
                                                                     "b\x81\r\n"
                                                                     " 1234 \r\n"
                                                                     "0\r\n3\r\n7\r\n"
                                                                     "T\r\n"
                                                                     "4\r\n12\r\n2004\r\n"
                                                                     "7\r\n5\r\n9\r\n"
                                                                     "X\r\n"
                                                                     " 0 \r\n"
                                                                     "1\r\n0\r\n59\r\n"
                                                                     "Zeile\x7Fzwei\r\n"
                                                                     "30\r\n12\r\n1899\r\n"
                                                                     "0\r\n0\r\n0\r\n";
    const QString mvd = aussen.datei(QStringLiteral("a.MVD"));
    dateien.answer(mvd);
    ASSERT_TRUE(Vergleichsdatei::erstellen(nullptr));
    EXPECT_EQ(testhilfen::lies_Bytes(mvd), erwartet);
    // Song 2 keeps its place, for the numbers after it, but the writer says it is not offered.
    ASSERT_EQ(boxen.shown.size(), 2);
    // The box text breaks its lines with a bare CR, while the line feed inside the title is passed
    // through unmasked.
    EXPECT_EQ(boxen.shown[1].text, QStringLiteral("1 Lied wurde nicht in die Vergleichsdatei aufgenommen, weil seine "
                                                  "MP3-Datei fehlt:\r\r00000002.MP3: X - Zeile\nzwei\r\rDer andere "
                                                  "Computer kann sie nicht anfordern."));
    EXPECT_EQ(boxen.shown[1].caption, QStringLiteral("Datenbank-Vergleichsdatei erstellen"));
    EXPECT_EQ(boxen.shown[1].icon, forms::vbInformation);
    // Another computer, here an empty database, misses song 1 only.
    Datenbank::Anzahl_Lieder = 0;
    Vergleichsdatei::Ergebnis e;
    ASSERT_TRUE(Vergleichsdatei::vergleiche(mvd, e));
    // The masked comma and quotes come back as ordinary characters. Song 2, stored with the zero
    // date, turns up in none of the three results. With no songs here, the second number is 0 + 1.
    EXPECT_EQ(e.fehlende, std::vector<QString>{QStringLiteral("00010001\xC4,\"b\" - T")});
    EXPECT_TRUE(e.andere.empty());
    EXPECT_EQ(e.gleiche, 0);
    boxen.shown.clear();

    // An empty database: the count and nothing after it. The file that exists is replaced only
    // after the question.
    dateien.answer(mvd);
    // Two boxes, two answers: vbOK for the prompt before the dialog, vbNo for the question about
    // overwriting. With vbNo alone, the prompt would use it up.
    boxen.answer(forms::vbOK);
    boxen.answer(forms::vbNo);
    EXPECT_FALSE(Vergleichsdatei::erstellen(nullptr));
    // Declining returns false and leaves the earlier file byte for byte, even though the database
    // is now empty.
    EXPECT_EQ(testhilfen::lies_Bytes(mvd), erwartet);
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_EQ(boxen.shown[1].text, QStringLiteral("Diese Datei existiert bereits!\r\rSoll sie überschrieben werden?"));
    EXPECT_EQ(boxen.shown[1].caption, QStringLiteral("Vergleichsdatei überschreiben"));
    EXPECT_EQ(boxen.shown[1].buttons, forms::vbYesNo);
    dateien.answer(mvd);
    boxen.answer(forms::vbOK);
    boxen.answer(forms::vbYes);
    ASSERT_TRUE(Vergleichsdatei::erstellen(nullptr));
    // The count stands between two spaces even when it is 0, and the file ends after that line.
    EXPECT_EQ(testhilfen::lies_Bytes(mvd), Kopf("Datenbank Vergleichs-Datei") + " 0 \r\n");
}

TEST_F(Austausch_Test, AFileOfAnotherProgramVersionOrKindIsRefusedWithItsMessage) {
    const QByteArray titel = Dateiformat::Programmtitel().toLatin1() + "\r\n";
    const QByteArray version = Dateiformat::Programmversion.toLatin1() + "\r\n";
    // Each case spoils exactly one of the three header lines and leaves the other two right, so
    // each message can be traced to its own check.
    struct Fall {
        const char* name;
        QByteArray bytes;
        QString Meldung;
    };
    const Fall faelle[] = {
        {"another program", "Anders\r\n" + version + "Datenbank Vergleichs-Datei\r\n 0 \r\n",
         QStringLiteral("Dies ist keine Datei von diesem Programm!")},
        {"another version", titel + "V 1.02 15\r\nDatenbank Vergleichs-Datei\r\n 0 \r\n",
         QStringLiteral("Diese Datei ist von einer anderen Version dieses Programms erstellt worden. Bringen sie "
                        "beide Programme auf den gleichen Versionsstand, um die Datenbanken zu vergleichen!")},
        {"a request file", Kopf("Datenbank Anforderungs-Datei") + " 0 \r\n",
         QStringLiteral("Dies ist keine Datenbank-Vergleichsdatei!")},
    };
    const QString mvd = aussen.datei(QStringLiteral("x.MVD"));
    for (const Fall& f : faelle) {
        // The record of boxes grows from call to call. Without clearing it, the count and index 0
        // below would still refer to the previous case.
        boxen.shown.clear();
        testhilfen::schreibe_Bytes(mvd, f.bytes);
        Vergleichsdatei::Ergebnis e;
        // A marker value: a refused file must leave the caller's result untouched, not reset it to
        // zero.
        e.gleiche = 7;
        EXPECT_FALSE(Vergleichsdatei::vergleiche(mvd, e)) << f.name;
        EXPECT_EQ(e.gleiche, 7) << f.name;
        ASSERT_EQ(boxen.shown.size(), 1) << f.name;
        EXPECT_EQ(boxen.shown[0].text, f.Meldung) << f.name;
        EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Datenbank vergleichen")) << f.name;
        EXPECT_EQ(boxen.shown[0].icon, forms::vbInformation) << f.name;
    }
}

TEST_F(Austausch_Test, AMalformedComparisonFileGivesOneMessageNamingItAndChangesNothing) {
    const QByteArray kopf = Kopf("Datenbank Vergleichs-Datei");
    // One complete song in twelve lines: A - T, size 5, duration 0:03:00, dated 1 February 2004 at
    // 10:00:00. The cases below cut it short, repeat it or replace a single field.
    const QByteArray lied = "A\r\n 5 \r\n0\r\n3\r\n0\r\nT\r\n1\r\n2\r\n2004\r\n10\r\n0\r\n0\r\n";
    struct Fall {
        const char* name;
        QByteArray bytes;
    };
    const Fall faelle[] = {
        {"empty", ""},
        {"ends in the header", kopf.left(kopf.indexOf("Datenbank"))},
        {"no count", kopf},
        {"ends within a song", kopf + " 2 \r\n" + lied + "B\r\n 6 \r\n"},
        {"a size that is no number", kopf + " 1 \r\n" + QByteArray(lied).replace(" 5 ", "fünf")},
        {"a year outside the calendar", kopf + " 1 \r\n" + QByteArray(lied).replace("2004", "32000")},
        {"more songs than a database holds", kopf + " 5001 \r\n" + lied},
        {"a song after the last", kopf + " 1 \r\n" + lied + lied},
    };
    // This entry would match the song in the broken files, so a result filled in before the error
    // was noticed could not go undetected.
    Lied(1, QStringLiteral("A"), QStringLiteral("T"), 5, std::nullopt);
    const QString mvd = aussen.datei(QStringLiteral("kaputt.MVD"));
    for (const Fall& f : faelle) {
        boxen.shown.clear();
        testhilfen::schreibe_Bytes(mvd, f.bytes);
        Vergleichsdatei::Ergebnis e;
        // The old entry must survive the failure, which shows that e is filled only once the whole
        // file has been read.
        e.fehlende = {QStringLiteral("alt")};
        EXPECT_FALSE(Vergleichsdatei::vergleiche(mvd, e)) << f.name;
        EXPECT_EQ(e.fehlende, std::vector<QString>{QStringLiteral("alt")}) << f.name;
        ASSERT_EQ(boxen.shown.size(), 1) << f.name;
        EXPECT_EQ(boxen.shown[0].text,
                  QStringLiteral("Es ist ein Fehler beim lesen der Datenbank-Vergleichsdatei aufgetreten!\r\r\"") +
                      mvd + QStringLiteral("\""))
            << f.name;
        EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Datenbank vergleichen")) << f.name;
    }
    // The same song whole reads.
    testhilfen::schreibe_Bytes(mvd, kopf + " 1 \r\n" + lied + "\r\n");
    // This file has an additional empty line after its only song and is still accepted, whereas a
    // second song beyond the count was refused above.
    Vergleichsdatei::Ergebnis e;
    EXPECT_TRUE(Vergleichsdatei::vergleiche(mvd, e));
    // Names and size agree, but song 1 has no file here and so no date to compare. It is therefore
    // changed, not identical.
    EXPECT_EQ(e.andere, std::vector<QString>{QStringLiteral("00010001A - T")});
}

TEST_F(Austausch_Test, RequestsAreKeptOnceInTheOrderOfRequestingAndBecomeTheRequestFile) {
    Anforderungen a;
    // The three parts are missing songs, changed songs and the number of identical ones. The first
    // four digits are the song's number on the other computer, and that number is what gets
    // requested.
    a.neu({{QStringLiteral("00050011E - e"), QStringLiteral("00020011B - b"), QStringLiteral("00090011I - i")},
           {QStringLiteral("00030001C - c")},
           4});
    // A new result starts with list 1, the missing songs. The texts are shown without their eight
    // digits.
    EXPECT_EQ(a.gezeigt(), 1);
    EXPECT_EQ(a.gezeigte_Texte(),
              (QStringList{QStringLiteral("E - e"), QStringLiteral("B - b"), QStringLiteral("I - i")}));
    // The argument is a position in the list being shown, counted from 0, not a song number:
    // position 1 is B, song 2.
    EXPECT_TRUE(a.anfordern(1));
    EXPECT_FALSE(a.anfordern(1)) << "requested twice";
    EXPECT_FALSE(a.anfordern(3)) << "no such entry";
    // List 2 holds the changed songs, so position 0 now means C, song 3.
    a.zeige(2);
    EXPECT_TRUE(a.anfordern(0));
    a.zeige(1);
    // Adds what is still open in list 1, in list order: E and I. B is already requested and is not
    // added again, which gives 2, 3, 5, 9.
    a.alle_anfordern();
    EXPECT_EQ(a.angeforderte(), (std::vector<std::int32_t>{2, 3, 5, 9}));
    EXPECT_EQ(a.angeforderte_Texte(), (QStringList{QStringLiteral("B - b"), QStringLiteral("C - c"),
                                                   QStringLiteral("E - e"), QStringLiteral("I - i")}));
    // After the header comes the count between spaces, then one bare song number per line.
    EXPECT_EQ(a.Inhalt(), Kopf("Datenbank Anforderungs-Datei") + " 4 \r\n2\r\n3\r\n5\r\n9\r\n");

    // Withdrawing selects the request at its place, or the last one at the end.
    EXPECT_EQ(a.nicht_anfordern(1), 1);
    EXPECT_EQ(a.nicht_anfordern(2), 1);
    EXPECT_EQ(a.nicht_anfordern(7), -1);
    EXPECT_EQ(a.angeforderte(), (std::vector<std::int32_t>{2, 5}));
    // Position 2 again refers to the list on show, where it is I, song 9. The song goes to the end
    // of the requests.
    EXPECT_TRUE(a.anfordern(2)) << "a withdrawn song can be requested again";
    EXPECT_EQ(a.angeforderte_Texte(),
              (QStringList{QStringLiteral("B - b"), QStringLiteral("E - e"), QStringLiteral("I - i")}));
    EXPECT_EQ(a.Inhalt(), Kopf("Datenbank Anforderungs-Datei") + " 3 \r\n2\r\n5\r\n9\r\n");
    a.keine_Anfordern();
    EXPECT_TRUE(a.angeforderte().empty());
    EXPECT_EQ(a.nicht_anfordern(0), -1);
}

TEST_F(Austausch_Test, TheRequestFileIsWrittenOnlyWithRequestsAndReplacesAFileOnlyAfterTheQuestion) {
    Anforderungen a;
    // The empty request list is noticed before any dialog opens, as the check that nothing was
    // asked confirms.
    EXPECT_FALSE(a.Anforderungsdatei_erstellen(nullptr));
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Es sind keine Lieder angefordert!"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Anforderungsdatei erstellen"));
    EXPECT_TRUE(dateien.asked.isEmpty());

    a.neu({{QStringLiteral("00070001A - a")}, {}, 0});
    a.anfordern(0);
    const QString mad = aussen.datei(QStringLiteral("w.MAD"));
    testhilfen::schreibe_Bytes(mad, "alt");
    dateien.answer(mad);
    // One answer is enough here: unlike the comparison file, the request file shows no prompt
    // before its dialog.
    boxen.answer(forms::vbNo);
    EXPECT_FALSE(a.Anforderungsdatei_erstellen(nullptr));
    EXPECT_EQ(testhilfen::lies_Bytes(mad), "alt");
    ASSERT_EQ(dateien.asked.size(), 1);
    EXPECT_EQ(dateien.asked[0].filter,
              QStringLiteral("Datenbank-Anforderungsdatei (*.MAD)|*.MAD| Alle Dateien (*.*) |*.*"));
    EXPECT_TRUE(dateien.asked[0].save);
    EXPECT_EQ(boxen.shown.last().text,
              QStringLiteral("Diese Datei existiert bereits!\r\rSoll sie überschrieben werden?"));
    EXPECT_EQ(boxen.shown.last().caption, QStringLiteral("Anforderungsdatei erstellen"));

    dateien.answer(mad);
    boxen.answer(forms::vbYes);
    EXPECT_TRUE(a.Anforderungsdatei_erstellen(nullptr));
    EXPECT_EQ(testhilfen::lies_Bytes(mad), Kopf("Datenbank Anforderungs-Datei") + " 1 \r\n7\r\n");
}

TEST_F(Austausch_Test, TheCheckReportListsEachFaultySongInItsBlock) {
    // Song 1 is right; song 2's file has other names and another size; song 3's file is missing.
    const auto Datei = [&](int nr, const char* titel, const char* artist, std::int64_t bytes) {
        // The tag supplies the real title and artist, and the byte count sets the size the report
        // sees: 20480 bytes appear as 20. Two silent frames are so short that the real time reads
        // 00:00.
        ASSERT_TRUE(testhilfen::schreibe_MP3(db.datei(Lied_Dienste::Lied_Dateiname(nr)), testhilfen::stille_Rahmen(2),
                                             bytes, testhilfen::ID3v1_Tag({titel, artist, {}, {}, {}, 0})));
    };
    // Size 10 agrees with 10240 bytes, and the names agree with the tag. The duration of 3:07 does
    // not fit the two silent frames, yet the song is not reported, so a differing time alone is no
    // fault.
    Lied(1, QStringLiteral("Artist"), QStringLiteral("Titel"), 10, std::nullopt);
    Datei(1, "Titel", "Artist", 10240);
    Lied(2, QStringLiteral("Größe"), QStringLiteral("falsch"), 99, std::nullopt);
    Datei(2, "Anders", "Jemand", 20480);
    Lied(3, QStringLiteral("Weg"), QStringLiteral("Lied"), 7, std::nullopt);
    // The report prints hours and minutes and drops the seconds without rounding: 1:02:59 becomes
    // 01:02.
    Datenbank::Lieder[3].Dauer = rt::DateTime::TimeSerial(1, 2, 59);

    const QString mve = aussen.datei(QStringLiteral("bericht.MVE"));
    dateien.answer(mve);
    ASSERT_TRUE(Pruefbericht::schreiben(nullptr));
    ASSERT_EQ(dateien.asked.size(), 1);
    EXPECT_EQ(dateien.asked[0].filter, QStringLiteral("Vergleichs-Ergennis (*.MVE)|*.MVE| Alle Dateien (*.*) |*.*"));
    const QByteArray Strich(40, '-');
    // Each faulty song forms a block below a line of 40 dashes, and another such line closes the
    // last block. A song without a file has no lines for real values. The literals are split after
    // \xDF because the following e is a hex digit and would be drawn into the number.
    const QByteArray erwartet = "Soravel\r\n"
                                "Vergleichs-Ergebnis:\r\n"
                                "\r\n"
                                "Datenbank: " +
                                db.pfad().toUtf8() +
                                "\r\n"
                                "\r\n" +
                                Strich +
                                "\r\n"
                                "Fehler bei Lied: 00000002.MP3\r\n"
                                "Eintrag in der Datenbank: Gr\xF6\xDF"
                                "e - falsch\r\n"
                                "Wirklicher Artist/Titel:  Jemand - Anders\r\n"
                                "Gr\xF6\xDF"
                                "e in der Datenbank:   99\r\n"
                                "Wirkliche Gr\xF6\xDF"
                                "e:          20\r\n"
                                "Zeit in der Datenbank:    00:03\r\n"
                                "Wirkliche Zeit:           00:00\r\n" +
                                Strich +
                                "\r\n"
                                "Fehler bei Lied: 00000003.MP3\r\n"
                                "Eintrag in der Datenbank: Weg -Lied\r\n"
                                "Gr\xF6\xDF"
                                "e in der Datenbank:   7\r\n"
                                "Zeit in der Datenbank:    01:02\r\n"
                                "Schwerer Fehler: Dieses Lied fehlt!\r\n" +
                                Strich +
                                "\r\n"
                                "\r\n"
                                "2 Eintr\xE4ge in der Datenbank haben Fehler!\r\n";
    EXPECT_EQ(testhilfen::lies_Bytes(mve), erwartet);
    // The target is new and the report has no prompt before its dialog, so the closing message is
    // the only box.
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Das Vergleichs-Ergebnis wurde erfolgreich geschrieben.\r\r2 "
                                                  "Einträge in der Datenbank haben Fehler!"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Vergleichs-Ergebnis schreiben"));
    EXPECT_EQ(boxen.shown[0].icon, forms::vbInformation);

    // One fault: the report keeps its plural, the message takes its own words. None: both say so.
    struct Fall {
        int Anzahl;
        const char* Zeile;
        QString Meldung;
    };
    // Lowering the song count shrinks what is checked: 2 keeps the correct song and one faulty
    // one, 1 keeps only the correct song.
    const Fall faelle[] = {
        {2, "1 Eintr\xE4ge in der Datenbank haben Fehler!\r\n",
         QStringLiteral("1 Eintrag in der Datenbank haben Fehler!")},
        {1, "\r\nAlle Eintr\xE4ge in der Datenbank scheinen zu stimmen.\r\n",
         QStringLiteral("Es sind keine Fehler festgestellt worden.")},
    };
    for (const Fall& f : faelle) {
        Datenbank::Anzahl_Lieder = f.Anzahl;
        boxen.shown.clear();
        dateien.answer(mve);
        // The report from the previous run exists, so the question about overwriting comes first
        // and takes this answer. The closing message is then the second box.
        boxen.answer(forms::vbYes);
        ASSERT_TRUE(Pruefbericht::schreiben(nullptr));
        ASSERT_EQ(boxen.shown.size(), 2);
        EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Soll die vorhandene Datei wirklich überschrieben werden?"));
        EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Vergleichs-Ergebnis schreiben"));
        EXPECT_TRUE(testhilfen::lies_Bytes(mve).endsWith(f.Zeile)) << f.Zeile;
        EXPECT_EQ(boxen.shown[1].text,
                  QStringLiteral("Das Vergleichs-Ergebnis wurde erfolgreich geschrieben.\r\r") + f.Meldung);
    }
}

TEST_F(Austausch_Test, AWriteThatFailsLeavesTheOldFileWholeAndSaysSo) {
    Lied(1, QStringLiteral("A"), QStringLiteral("T"), 5, Zeitpunkt(2004, 1, 1, 0, 0, 0));
    Anforderungen a;
    a.neu({{QStringLiteral("00010002A - T")}, {}, 0});
    a.anfordern(0);
    struct Fall {
        const char* name;
        std::function<bool()> schreibe;
        QString Meldung;
        QString Titel;
        // Only the comparison file sets this; it needs an additional vbOK before the answer to the
        // overwrite question.
        bool Hinweis = false; // a message before the dialog
    };
    const Fall faelle[] = {
        {"comparison file", [] { return Vergleichsdatei::erstellen(nullptr); },
         QStringLiteral("Ein Fehler ist beim schreiben der Datei aufgetreten!"),
         QStringLiteral("Datenbank-Vergleichsdatei erstellen"), true},
        {"request file", [&a] { return a.Anforderungsdatei_erstellen(nullptr); },
         QStringLiteral("Es ist ein Fehler beim schreiben der Anforderungsdatei aufgetreten!"),
         QStringLiteral("Anforderungsdatei erstellen")},
        {"check report", [] { return Pruefbericht::schreiben(nullptr); },
         QStringLiteral("Es ist ein Fehler beim schreiben des Vergleichs-Ergebnis aufgetreten!\r\rBitte "
                        "kontaktieren sie den Autor des Programms."),
         QStringLiteral("Vergleichs-Ergebnis schreiben")},
    };
    const QString ziel = aussen.datei(QStringLiteral("ziel"));
    for (const Fall& f : faelle) {
        testhilfen::schreibe_Bytes(ziel, "alt");
        boxen.shown.clear();
        dateien.answer(ziel);
        if (f.Hinweis) boxen.answer(forms::vbOK);
        boxen.answer(forms::vbYes);
        {
            // The limit of 20 bytes is shorter than the header's third line alone, so neither
            // exchange file can be written in full. The inner block ends the limit before the
            // checks below run.
            testhilfen::Dateigroessen_Grenze grenze(20);
            EXPECT_FALSE(f.schreibe()) << f.name;
        }
        EXPECT_EQ(testhilfen::lies_Bytes(ziel), "alt") << f.name;
        // The old file must be the only one left: a partly written temporary file beside it would
        // fail this comparison.
        EXPECT_EQ(Dateien(aussen.pfad()), QStringList{QStringLiteral("ziel")}) << f.name;
        ASSERT_FALSE(boxen.shown.isEmpty()) << f.name;
        EXPECT_EQ(boxen.shown.last().text, f.Meldung) << f.name;
        EXPECT_EQ(boxen.shown.last().caption, f.Titel) << f.name;
    }
}

// A logout while the songs' files are read: the comparison file, the result and the check report
// are not made from what was read so far, and nothing more is said.
TEST_F(Austausch_Test, ALogoutWhileMakingTheComparisonFileWritesNoFile) {
    testhilfen::in_eigenem_Prozess([this] {
        for (int nr = 1; nr <= 3; ++nr)
            Lied(nr, QStringLiteral("A"), QStringLiteral("T"), 10, Zeitpunkt(2005, 3, 1, 12, 0, 0));
        dateien.answer(aussen.datei(QStringLiteral("eigen.MVD")));
        // Created only after the songs and the dialog answer are in place, directly before the
        // call that is to be interrupted.
        testhilfen::Abmeldung_nach abmeldung(1);
        EXPECT_FALSE(Vergleichsdatei::erstellen(nullptr));
        EXPECT_TRUE(Dateien(aussen.pfad()).isEmpty());
        // This one box is the prompt before the dialog; the interruption itself adds no message.
        EXPECT_EQ(boxen.shown.size(), 1);
    });
}

TEST_F(Austausch_Test, ALogoutWhileComparingGivesNoResult) {
    testhilfen::in_eigenem_Prozess([this] {
        const rt::DateTime t = Zeitpunkt(2005, 3, 1, 12, 0, 0);
        for (int nr = 1; nr <= 3; ++nr) Lied(nr, QStringLiteral("A"), QString::number(nr), 10, t);
        const QString mvd = aussen.datei(QStringLiteral("eigen.MVD"));
        dateien.answer(mvd);
        ASSERT_TRUE(Vergleichsdatei::erstellen(nullptr));
        // The file lists three songs, but only the first still counts here. A finished comparison
        // would report songs 2 and 3 as missing, so the empty list below shows that no partial
        // result came out.
        Datenbank::Anzahl_Lieder = 1;
        boxen.shown.clear();
        testhilfen::Abmeldung_nach abmeldung(1, QStringLiteral("Datenbank vergleichen..."));
        Vergleichsdatei::Ergebnis e;
        // The marker shows that an interrupted comparison leaves e alone, just as a refused file
        // does.
        e.gleiche = 42;
        EXPECT_FALSE(Vergleichsdatei::vergleiche(mvd, e));
        EXPECT_EQ(e.gleiche, 42);
        EXPECT_TRUE(e.fehlende.empty());
        EXPECT_TRUE(boxen.shown.isEmpty());
    });
}

TEST_F(Austausch_Test, ALogoutWhileCheckingWritesNoReport) {
    testhilfen::in_eigenem_Prozess([this] {
        // None of the three songs has its file, so there would be faults to report from the first
        // song on, and still no file may appear.
        for (int nr = 1; nr <= 3; ++nr) Lied(nr, QStringLiteral("A"), QStringLiteral("T"), 10, std::nullopt);
        dateien.answer(aussen.datei(QStringLiteral("bericht.MVE")));
        testhilfen::Abmeldung_nach abmeldung(2);
        EXPECT_FALSE(Pruefbericht::schreiben(nullptr));
        EXPECT_TRUE(Dateien(aussen.pfad()).isEmpty());
        EXPECT_TRUE(boxen.shown.isEmpty());
        // The last recorded count is 2 of 3: the run stopped there and did not go on to the third
        // song.
        EXPECT_EQ(abmeldung.Zaehlungen.back(), (std::pair<std::int64_t, std::int64_t>{2, 3}));
    });
}
