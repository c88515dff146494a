/*
 * Checks how text records are cut into fields, lines and integers, and which bytes the writer
 * turns out. The reading tests mostly hand bytes to reader() and then read in sequence, because
 * each read starts where the one before it stopped. A failure lasts: later reads answer empty text
 * or 0, so failed() is asked after the last good read and again after the bad one. One large
 * comparison rebuilds readInteger from readField and rt::parseNumber and demands the same outcome
 * and the same end position.
 */
#include "platform/runtime/linefile.h"

#include "platform/runtime/val.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

using rt::LineReader;
using rt::LineWriter;

namespace {

// Callers pass temporaries that are gone before the first read, so the reader has to keep the data
// alive itself.
LineReader reader(const QByteArray& bytes) {
    LineReader r;
    r.openBytes(bytes);
    return r;
}

} // namespace

TEST(LineReader, FieldsFollowTheInputRules) {
    // Blanks before a field are dropped and those after it stay, so "  abc , def" gives "abc " and
    // "def".
    LineReader r = reader("  abc , def\r\n"
                          "\"a,b\" junk,next\r\n"
                          "\r\n"
                          " 12 \r\n"
                          "\"open\r\n"
                          "x,\r\n"
                          "last");
    EXPECT_EQ(r.readField(), QStringLiteral("abc "));
    EXPECT_EQ(r.readField(), QStringLiteral("def"));
    // The quotes protect the comma; what follows the closing quote up to the next comma (" junk")
    // is dropped.
    EXPECT_EQ(r.readField(), QStringLiteral("a,b"));
    EXPECT_EQ(r.readField(), QStringLiteral("next"));
    EXPECT_EQ(r.readField(), QString()); // an empty line is one empty field
    EXPECT_EQ(r.readField(), QStringLiteral("12 "));
    EXPECT_EQ(r.readField(), QStringLiteral("open")); // a quote left open ends at the line end
    EXPECT_EQ(r.readField(), QStringLiteral("x"));
    EXPECT_EQ(r.readField(), QString()); // the empty field after a trailing comma
    EXPECT_EQ(r.readField(), QStringLiteral("last"));
    EXPECT_FALSE(r.failed());
    // Reaching the end is no failure; only the read after it is.
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.readField(), QString());
    EXPECT_TRUE(r.failed());
}

TEST(LineReader, LinesKeepEverythingAndAcceptEveryLineEnd) {
    // The last line separates one-byte text from UTF-8: C4 80 has to come out as two characters,
    // where UTF-8 would make one of them.
    LineReader r = reader("  a, \"b\"  \r\nlf only\nlone cr\rcr lf\r\n\xC4\x80\r\n");
    EXPECT_EQ(r.readLine(), QStringLiteral("  a, \"b\"  "));
    EXPECT_EQ(r.readLine(), QStringLiteral("lf only"));
    EXPECT_EQ(r.readLine(), QStringLiteral("lone cr"));
    // CR LF counts as one line end, otherwise an empty line would come before the next text.
    EXPECT_EQ(r.readLine(), QStringLiteral("cr lf"));
    EXPECT_EQ(r.readLine(), QStringLiteral("Ä€"));
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.failed());
    r.readLine();
    EXPECT_TRUE(r.failed());
}

TEST(LineReader, ALineLongerThanAnyTextTheProgramWritesFailsTheReader) {
    const QByteArray laengste(LineReader::MaxLineLength, 'a');
    for (const bool als_Feld : {false, true}) {
        SCOPED_TRACE(als_Feld ? "field" : "line");
        const auto lies = [als_Feld](LineReader& r) { return als_Feld ? r.readField() : r.readLine(); };
        // The first line has exactly the permitted length, the second one byte more; "nach" is
        // short enough but is never handed out.
        LineReader r = reader(laengste + "\r\n" + laengste + "a\r\nnach\r\n");
        EXPECT_EQ(lies(r).size(), LineReader::MaxLineLength);
        EXPECT_FALSE(r.failed());
        EXPECT_EQ(lies(r), QString());
        EXPECT_TRUE(r.failed());
        EXPECT_EQ(lies(r), QString()) << "failed for good";
    }
    // Also the last line, without a line end.
    LineReader r = reader("x\r\n" + laengste + "a");
    // The first read takes "x", the second meets the line that is too long.
    r.readLine();
    r.readLine();
    EXPECT_TRUE(r.failed());
}

TEST(LineReader, IntegersAreCheckedAndRoundedHalvesToEven) {
    // The blank after a number is accepted, and 2.5 lies halfway between 2 and 3 and goes to the
    // even 2.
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
    // "x" is no number and fails the reader, so the valid 7 on the next line is not read any more.
    sticky.readInteger(0, 100);
    EXPECT_EQ(sticky.readInteger(0, 100), 0);
    EXPECT_EQ(sticky.readLine(), QString());
}

// Compares readInteger with a slow version built from its parts: 16 pieces in three places, 5 ends
// and 4 pairs of bounds make 81920 runs.
TEST(LineReader, IntegersReadAsTheFieldRulesSay) {
    // What the rules give for the first field of the bytes: the field as readField cuts it, a
    // number by parseNumber, rounded halves to even, within the bounds; nullopt for a failure.
    const auto nach_den_Regeln = [](const QByteArray& bytes, std::int64_t min, std::int64_t max) {
        LineReader r = reader(bytes);
        const std::string feld = r.readField().toStdString();
        std::optional<std::int64_t> wert;
        double zahl = 0;
        // parseNumber accepts an empty or blank field as 0 while readInteger fails on it, so
        // blanks are ruled out first.
        if (feld.find_first_not_of(" \t") != std::string::npos && rt::parseNumber(feld, zahl)) {
            const double gerundet = std::nearbyint(zahl);
            if (gerundet >= static_cast<double>(min) && gerundet <= static_cast<double>(max))
                wert = static_cast<std::int64_t>(gerundet);
        }
        // The field after the number goes along to show where reading stopped: after "7,9" it is
        // "9".
        return std::make_pair(wert, r.readField());
    };
    constexpr std::int64_t g53 = std::int64_t(1) << 53;
    constexpr auto i32 = std::numeric_limits<std::int32_t>::max();
    constexpr auto i64 = std::numeric_limits<std::int64_t>::max();
    // -i32 - 1 and -i64 - 1 are the smallest values of their types, reached without overflow.
    const std::pair<std::int64_t, std::int64_t> grenzen[] = {{0, 255}, {-i32 - 1, i32}, {-g53, g53}, {-i64 - 1, i64}};
    // Every field of three of these pieces, before every kind of end: numbers of up to 19 digits
    // (past 2^53 a double cannot hold every whole number), signs, blanks, quotes, text.
    const char* const ueber_2_53 = "9007199254740993";
    const char* const ziffern_18 = "123456789012345678";
    const char* const ziffern_19 = "1234567890123456789";
    // Joined, the pieces give cases such as "255" + "e2", which is 25500 and fits all bounds but
    // the first, or "7" + ".5", which rounds to 8.
    const char* const teile[] = {"",    " ",  "\t", "+", "-",  "0",        "7",        "255",
                                 "256", ".5", "e2", "x", "\"", ueber_2_53, ziffern_18, ziffern_19};
    const char* const enden[] = {"", "\r\n", "\r", "\n", ",9\r\n"};
    int faelle = 0;
    for (const char* a : teile)
        for (const char* b : teile)
            for (const char* c : teile)
                for (const char* ende : enden) {
                    const QByteArray bytes = QByteArray(a) + b + c + ende;
                    for (const auto& [min, max] : grenzen) {
                        const auto [wert, danach] = nach_den_Regeln(bytes, min, max);
                        LineReader r = reader(bytes);
                        const std::int64_t gelesen = r.readInteger(min, max);
                        ASSERT_EQ(r.failed(), !wert.has_value()) << bytes.constData() << " " << min;
                        // After a failure there is neither a value nor a position to compare.
                        if (!wert) continue;
                        ASSERT_EQ(gelesen, *wert) << bytes.constData() << " " << min;
                        // The reader stands where the field ended.
                        ASSERT_EQ(r.readField(), danach) << bytes.constData();
                        ++faelle;
                    }
                }
    // Guards against a comparison that holds only because both sides reject nearly everything.
    EXPECT_GT(faelle, 1000);

    // Past 2^53 the value is the double the number rounds to, and that double meets the bound.
    LineReader gross = reader("9007199254740993\r\n123456789012345678\r\n");
    // The number is 2^53 + 1, halfway between two doubles; it goes to the even one, 2^53, and so
    // just meets the upper bound.
    EXPECT_EQ(gross.readInteger(-g53, g53), g53);
    // Doubles of this size lie 16 apart, and the nearest to ...678 is ...680.
    EXPECT_EQ(gross.readInteger(-i64 - 1, i64), 123456789012345680);
    EXPECT_FALSE(gross.failed());
}

TEST(LineReader, OnlyBlankLinesLeftTellsWhetherTheRecordsEndedWithTheFile) {
    LineReader r = reader("1\r\n2\r\n\r\n  \n");
    // After this read "2" is still left; after the next only an empty line and one of two blanks.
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
    // A folder is refused like a missing file, and the same reader can still open a proper file
    // afterwards.
    EXPECT_FALSE(r.open(ordner.pfad()));
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("a.txt")), "eins\r\n");
    ASSERT_TRUE(r.open(ordner.datei(QStringLiteral("a.txt"))));
    EXPECT_EQ(r.readLine(), QStringLiteral("eins"));
}

TEST(LineWriter, PrintsLinesAndNumbersAsTheOriginalDid) {
    LineWriter w;
    w.printLine(u"Zeile mit\r\nUmbruch\nund\rCR");
    // A number that is not negative gets a blank where the minus would stand, and each number is
    // followed by a blank.
    w.printNumber(12);
    w.printNumber(0);
    w.printNumber(-5);
    w.printLine(u"Mär€");
    w.printLine(u"");
    // CR and LF each become one blank, so the CR LF inside the first text leaves two. Ä-like
    // letters and the euro sign take one byte each.
    EXPECT_EQ(w.bytes(), QByteArray("Zeile mit  Umbruch und CR\r\n 12 \r\n 0 \r\n-5 \r\nM\xE4r\x80\r\n\r\n"));

    testhilfen::Temp_Ordner ordner;
    const QString pfad = ordner.datei(QStringLiteral("out.txt"));
    testhilfen::schreibe_Bytes(pfad, "alter, viel laengerer Inhalt\r\n");
    ASSERT_TRUE(w.writeTo(pfad));
    // The former content has to be gone, not added to.
    EXPECT_EQ(testhilfen::lies_Bytes(pfad), w.bytes());
    // writeTo does not create a missing folder.
    EXPECT_FALSE(w.writeTo(ordner.datei(QStringLiteral("fehlt/out.txt"))));
}
