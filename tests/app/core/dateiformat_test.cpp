/*
 * Checks the line-based text format of the database files and the rule by which they are saved. A
 * number, flag or text takes one line, a date or time three, and coded text swaps the characters
 * that would break up a field for single code bytes. The saving tests work on MP3_Info and its
 * twin MP3_Bak: what becomes of a twin already there depends on the Zwilling value the caller
 * passes. Datendatei adds the folder and refuses to save into one its data does not belong to.
 */
#include "app/core/dateiformat.h"

#include "platform/runtime/cp1252.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace Dateiformat;

namespace {

// EXPECT_TRUE is needed here, since a fatal ASSERT works only in functions that return void.
rt::DateTime datum(int y, int m, int d) {
    rt::DateTime result;
    EXPECT_TRUE(rt::DateTime::DateSerial(y, m, d, result));
    return result;
}

rt::LineReader leser(const QByteArray& bytes) {
    rt::LineReader r;
    r.openBytes(bytes);
    return r;
}

} // namespace

TEST(Dateiformat, VersionTextAndTitle) {
    EXPECT_EQ(Programmversion, QStringLiteral("V 1.02 16"));
    // The argument is the least number of digits for the last part: 16 stays 16 with 2 and becomes
    // 0016 with 4.
    EXPECT_EQ(Versionstext(2), QStringLiteral("V 1.02 16"));
    EXPECT_EQ(Versionstext(4), QStringLiteral("V 1.02 0016"));
    EXPECT_EQ(Programmtitel(), QStringLiteral("Soravel"));
}

TEST(Dateiformat, EachValueKindWritesItsLines) {
    struct Case {
        const char* kind;
        std::function<void(rt::LineWriter&)> write;
        QByteArray bytes;
    };
    // printNumber puts a blank or a minus in front and a blank behind, schreibe_Zahl writes the
    // bare number. In coded text a comma becomes 0x82, a line feed 0x7f, a carriage return 0x80
    // and a quote 0x81. The literal is split because a hex escape would swallow a following b, c
    // or d as a further digit.
    const Case cases[] = {
        {"printed number", [](rt::LineWriter& w) { w.printNumber(12); }, " 12 \r\n"},
        {"negative printed number", [](rt::LineWriter& w) { w.printNumber(-5); }, "-5 \r\n"},
        {"short number", [](rt::LineWriter& w) { schreibe_Zahl(w, 12); }, "12\r\n"},
        {"negative short number", [](rt::LineWriter& w) { schreibe_Zahl(w, -7); }, "-7\r\n"},
        {"true", [](rt::LineWriter& w) { schreibe_Bool(w, true); }, "T\r\n"},
        {"false", [](rt::LineWriter& w) { schreibe_Bool(w, false); }, "F\r\n"},
        {"date", [](rt::LineWriter& w) { schreibe_Datum(w, datum(2004, 12, 31)); }, "31\r\n12\r\n2004\r\n"},
        {"time", [](rt::LineWriter& w) { schreibe_Zeit(w, rt::DateTime::TimeSerial(7, 5, 0)); }, "7\r\n5\r\n0\r\n"},
        {"coded text", [](rt::LineWriter& w) { schreibe_Text(w, QStringLiteral("a,b\nc\r\"d\"")); },
         "a\x82"
         "b\x7f"
         "c\x80\x81"
         "d\x81\r\n"},
        {"plain text", [](rt::LineWriter& w) { w.printLine(u"Ärzte, \"Die\""); }, "\xC4rzte, \"Die\"\r\n"},
    };
    for (const Case& c : cases) {
        rt::LineWriter w;
        c.write(w);
        EXPECT_EQ(w.bytes(), c.bytes) << c.kind;
    }
}

TEST(Dateiformat, EachValueKindReadsBack) {
    // The reader moves on line by line, so these lines and the calls below must keep the same
    // order.
    rt::LineReader r = leser("a\x82"
                             "b\x7f"
                             "c\x80\x81"
                             "d\x81\r\n"
                             " 12 \r\n"
                             "-7\r\n"
                             "32767\r\n"
                             "T\r\nt\r\nTrue\r\n \r\n"
                             "31\r\n12\r\n2004\r\n"
                             "0\r\n75\r\n3\r\n");
    EXPECT_EQ(lese_Text(r), QStringLiteral("a,b\nc\r\"d\""));
    EXPECT_EQ(lese_Zahl(r), 12);
    EXPECT_EQ(lese_Zahl(r), -7);
    EXPECT_EQ(lese_Zahl(r), 32767);
    // Only a capital T alone is true. A small t, True and a blank read as false without failing
    // the reader.
    EXPECT_TRUE(lese_Bool(r));
    EXPECT_FALSE(lese_Bool(r));
    EXPECT_FALSE(lese_Bool(r));
    EXPECT_FALSE(lese_Bool(r));
    EXPECT_EQ(lese_Datum(r), datum(2004, 12, 31));
    // 75 minutes are carried over: 0:75:3 is read as 1:15:03.
    EXPECT_EQ(lese_Zeit(r), rt::DateTime::TimeSerial(1, 15, 3));
    EXPECT_FALSE(r.failed());

    // A number line that is not a 16-bit number fails the reader.
    for (const char* zeile : {"12ab\r\n", "\r\n", "99999\r\n"}) {
        rt::LineReader kaputt = leser(zeile);
        lese_Zahl(kaputt);
        EXPECT_TRUE(kaputt.failed()) << zeile;
    }

    // Each line is a valid 16-bit number, so it is the date they form, with the year 20000, that
    // fails the reader.
    rt::LineReader falsch = leser("31\r\n2\r\n20000\r\n");
    lese_Datum(falsch);
    EXPECT_TRUE(falsch.failed());
}

TEST(Dateiformat, CodedTextIsOneFieldAndLosesOnlyItsOwnCodeCharacters) {
    const QString text = QStringLiteral("Komma, \"Zitat\"\r\nneue Zeile");
    rt::LineWriter w;
    schreibe_Text(w, text);
    schreibe_Text(w, QString());
    // Two texts give two line feeds. The line break inside the first must be coded, or the reader
    // would take its second half for the next field.
    EXPECT_EQ(w.bytes().count('\n'), 2);
    rt::LineReader r = leser(w.bytes());
    EXPECT_EQ(lese_Text(r), text);
    EXPECT_EQ(lese_Text(r), QString());
    // The stored form cannot tell a euro sign from a carriage return.
    EXPECT_EQ(dekodiere_Text(kodiere_Text(QStringLiteral("5 €"))), QStringLiteral("5 \r"));
}

TEST(Dateiformat, CodedTextReadsEveryOtherByteAsWindows1252) {
    // Every byte that can stand inside a field: the code bytes become what they stand for, all
    // others the character of the code page.
    QByteArray feld;
    // The four bytes left out would end or delimit the field, which leaves 252.
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n' && b != ',' && b != '"') feld.append(static_cast<char>(b));
    rt::LineReader r = leser(feld + "\r\n");
    const QString gelesen = lese_Text(r);
    EXPECT_EQ(gelesen, dekodiere_Text(cp1252::decode(feld)));
    EXPECT_EQ(gelesen.size(), feld.size());
    // The one comma comes from the code byte 0x82, as the plain comma was left out. The byte 0x80
    // turns into a carriage return, so no euro sign appears.
    EXPECT_EQ(gelesen.count(QLatin1Char(',')), 1);
    EXPECT_EQ(gelesen.count(QChar(0x20AC)), 0);
    EXPECT_FALSE(r.failed());
}

class Zwillingsregel : public ::testing::Test {
protected:
    testhilfen::Temp_Ordner ordner;
    rt::LineWriter neu;
    QString info() const { return ordner.datei(QStringLiteral("MP3_Info.TST")); }
    QString bak() const { return ordner.datei(QStringLiteral("MP3_Bak.TST")); }
    // Saves under the ending TST, which makes MP3_Info.TST and MP3_Bak.TST the pair. zwilling says
    // what the caller knows about a twin that is already there.
    bool speichere(const rt::LineWriter& inhalt, Zwilling zwilling) {
        return speichere_mit_Zwilling(ordner.pfad(), QStringLiteral("TST"), inhalt, zwilling);
    }
    // Every file of the folder, hidden ones included.
    QStringList Dateien() const { return QDir(ordner.pfad()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    void SetUp() override { neu.printLine(u"neuer Inhalt"); }
};

TEST_F(Zwillingsregel, ACompleteSaveLeavesOnlyTheNewFile) {
    testhilfen::schreibe_Bytes(info(), "alt\r\n");
    ASSERT_TRUE(speichere(neu, Zwilling::unbekannt));
    EXPECT_EQ(testhilfen::lies_Bytes(info()), neu.bytes());
    EXPECT_EQ(Dateien(), QStringList{QStringLiteral("MP3_Info.TST")});
    // Also when there was no file before.
    QFile::remove(info());
    ASSERT_TRUE(speichere(neu, Zwilling::unbekannt));
    EXPECT_EQ(testhilfen::lies_Bytes(info()), neu.bytes());
}

TEST_F(Zwillingsregel, AnExistingTwinIsNeverReplacedUnlessItIsStale) {
    testhilfen::schreibe_Bytes(info(), "alt\r\n");
    testhilfen::schreibe_Bytes(bak(), "letzter vollständiger Stand\r\n");
    // The twin may be the last complete state and the caller does not know. Moving the old file
    // onto its name would destroy it, so the save is refused.
    EXPECT_FALSE(speichere(neu, Zwilling::unbekannt));
    EXPECT_EQ(testhilfen::lies_Bytes(info()), QByteArray("alt\r\n"));
    EXPECT_EQ(testhilfen::lies_Bytes(bak()), QByteArray("letzter vollständiger Stand\r\n"));
    EXPECT_EQ(Dateien().size(), 2); // and no temporary file

    // veraltet states that the twin is out of date, which allows this save to remove it.
    ASSERT_TRUE(speichere(neu, Zwilling::veraltet));
    EXPECT_EQ(testhilfen::lies_Bytes(info()), neu.bytes());
    EXPECT_FALSE(QFile::exists(bak()));
}

TEST_F(Zwillingsregel, ATwinThisSaveDidNotCreateIsKept) {
    testhilfen::schreibe_Bytes(bak(), "vom abgebrochenen Speichern\r\n");
    // Without a main file nothing has to move to the twin's name, so the save can go ahead.
    // unbekannt still gives no leave to delete the twin.
    ASSERT_TRUE(speichere(neu, Zwilling::unbekannt));
    EXPECT_EQ(testhilfen::lies_Bytes(bak()), QByteArray("vom abgebrochenen Speichern\r\n"));
}

TEST_F(Zwillingsregel, ADamagedFileIsReplacedByTheNewOneAndTheTwinThatWasReadGoesAfter) {
    testhilfen::schreibe_Bytes(info(), "halb geschri");
    testhilfen::schreibe_Bytes(bak(), "gelesen\r\n");
    // geladen says that the data in memory came from the twin. Until the new file is in place the
    // twin is the only complete copy, so it may go only after that.
    ASSERT_TRUE(speichere(neu, Zwilling::geladen));
    EXPECT_EQ(testhilfen::lies_Bytes(info()), neu.bytes());
    EXPECT_EQ(Dateien(), QStringList{QStringLiteral("MP3_Info.TST")});
}

TEST_F(Zwillingsregel, AFailedWriteLeavesTheFolderAsItWas) {
    testhilfen::schreibe_Bytes(info(), "alt\r\n");
    rt::LineWriter gross;
    // Each line takes 35 bytes with its line end, so this makes 35'000 bytes against a limit of
    // 1024.
    for (int i = 0; i < 1000; ++i) gross.printLine(u"eine Zeile, die den Platz sprengt");
    {
        testhilfen::Dateigroessen_Grenze grenze(1024);
        EXPECT_FALSE(speichere(gross, Zwilling::veraltet));
    }
    EXPECT_EQ(testhilfen::lies_Bytes(info()), QByteArray("alt\r\n"));
    EXPECT_EQ(Dateien(), QStringList{QStringLiteral("MP3_Info.TST")});
}

TEST(Datendatei, DataIsWrittenOnlyIntoTheFolderItBelongsTo) {
    testhilfen::Temp_Ordner a, b;
    rt::LineWriter inhalt;
    inhalt.printLine(u"Inhalt");
    Datendatei datei(QStringLiteral("TST"));
    // Neither read nor made: nothing is written anywhere.
    EXPECT_FALSE(datei.speichere(a.pfad(), inhalt));
    // This ties the data to folder a. Folder b stays refused, and not even an empty file may
    // appear there.
    datei.angelegt(a.pfad());
    EXPECT_FALSE(datei.speichere(b.pfad(), inhalt));
    EXPECT_FALSE(QFile::exists(b.datei(QStringLiteral("MP3_Info.TST"))));
    EXPECT_TRUE(datei.speichere(a.pfad(), inhalt));
    EXPECT_EQ(testhilfen::lies_Bytes(a.datei(QStringLiteral("MP3_Info.TST"))), inhalt.bytes());
    // This undoes the tie, so even folder a, which worked just before, is refused.
    datei.vergiss();
    EXPECT_FALSE(datei.speichere(a.pfad(), inhalt));
}
