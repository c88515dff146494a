#include "platform/runtime/linefile.h"

#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

using rt::LineReader;
using rt::LineWriter;

namespace {

LineReader reader(const QByteArray& bytes) {
    LineReader r;
    r.openBytes(bytes);
    return r;
}

} // namespace

TEST(LineReader, FieldsFollowTheInputRules) {
    LineReader r = reader("  abc , def\r\n"
                          "\"a,b\" junk,next\r\n"
                          "\r\n"
                          " 12 \r\n"
                          "\"open\r\n"
                          "x,\r\n"
                          "last");
    EXPECT_EQ(r.readField(), QStringLiteral("abc "));
    EXPECT_EQ(r.readField(), QStringLiteral("def"));
    EXPECT_EQ(r.readField(), QStringLiteral("a,b"));
    EXPECT_EQ(r.readField(), QStringLiteral("next"));
    EXPECT_EQ(r.readField(), QString()); // an empty line is one empty field
    EXPECT_EQ(r.readField(), QStringLiteral("12 "));
    EXPECT_EQ(r.readField(), QStringLiteral("open")); // a quote left open ends at the line end
    EXPECT_EQ(r.readField(), QStringLiteral("x"));
    EXPECT_EQ(r.readField(), QString()); // the empty field after a trailing comma
    EXPECT_EQ(r.readField(), QStringLiteral("last"));
    EXPECT_FALSE(r.failed());
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.readField(), QString());
    EXPECT_TRUE(r.failed());
}

TEST(LineReader, LinesKeepEverythingAndAcceptEveryLineEnd) {
    LineReader r = reader("  a, \"b\"  \r\nlf only\nlone cr\rcr lf\r\n\xC4\x80\r\n");
    EXPECT_EQ(r.readLine(), QStringLiteral("  a, \"b\"  "));
    EXPECT_EQ(r.readLine(), QStringLiteral("lf only"));
    EXPECT_EQ(r.readLine(), QStringLiteral("lone cr"));
    EXPECT_EQ(r.readLine(), QStringLiteral("cr lf"));
    EXPECT_EQ(r.readLine(), QStringLiteral("Ä€"));
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.failed());
    r.readLine();
    EXPECT_TRUE(r.failed());
}

TEST(LineReader, IntegersAreCheckedAndRoundedHalvesToEven) {
    LineReader r = reader(" 12 \r\n-5 \r\n2.5\r\n300\r\n");
    EXPECT_EQ(r.readInteger(0, 255), 12);
    EXPECT_EQ(r.readInteger(-10, 10), -5);
    EXPECT_EQ(r.readInteger(0, 10), 2);
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(r.readInteger(0, 255), 0); // out of range: fails and answers 0
    EXPECT_TRUE(r.failed());

    // Not numbers: text after digits, an empty field, blanks only.
    for (const char* feld : {"12abc\r\n", "\r\n", "   \r\n", ",7\r\n"}) {
        LineReader junk = reader(feld);
        junk.readInteger(0, 100);
        EXPECT_TRUE(junk.failed()) << feld;
    }

    // Once failed, every read answers nothing.
    LineReader sticky = reader("x\r\n7\r\n");
    sticky.readInteger(0, 100);
    EXPECT_EQ(sticky.readInteger(0, 100), 0);
    EXPECT_EQ(sticky.readLine(), QString());
}

TEST(LineReader, OnlyBlankLinesLeftTellsWhetherTheRecordsEndedWithTheFile) {
    LineReader r = reader("1\r\n2\r\n\r\n  \n");
    r.readLine();
    EXPECT_FALSE(r.onlyBlankLinesLeft());
    r.readLine();
    EXPECT_TRUE(r.onlyBlankLinesLeft());
}

TEST(LineReader, OpenReadsTheWholeFileOrFails) {
    testhilfen::Temp_Ordner ordner;
    LineReader r;
    EXPECT_FALSE(r.open(ordner.datei(QStringLiteral("fehlt.txt"))));
    EXPECT_FALSE(r.isOpen());
    EXPECT_FALSE(r.open(ordner.pfad()));
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("a.txt")), "eins\r\n");
    ASSERT_TRUE(r.open(ordner.datei(QStringLiteral("a.txt"))));
    EXPECT_EQ(r.readLine(), QStringLiteral("eins"));
}

TEST(LineWriter, PrintsLinesAndNumbersAsTheOriginalDid) {
    LineWriter w;
    w.printLine(u"Zeile mit\r\nUmbruch\nund\rCR");
    w.printNumber(12);
    w.printNumber(0);
    w.printNumber(-5);
    w.printLine(u"Mär€");
    w.printLine(u"");
    EXPECT_EQ(w.bytes(), QByteArray("Zeile mit  Umbruch und CR\r\n 12 \r\n 0 \r\n-5 \r\nM\xE4r\x80\r\n\r\n"));

    testhilfen::Temp_Ordner ordner;
    const QString pfad = ordner.datei(QStringLiteral("out.txt"));
    testhilfen::schreibe_Bytes(pfad, "alter, viel laengerer Inhalt\r\n");
    ASSERT_TRUE(w.writeTo(pfad));
    EXPECT_EQ(testhilfen::lies_Bytes(pfad), w.bytes());
    EXPECT_FALSE(w.writeTo(ordner.datei(QStringLiteral("fehlt/out.txt"))));
}
