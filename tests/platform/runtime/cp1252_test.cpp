/*
 * Checks the Windows-1252 conversion in both directions, for single characters and whole texts,
 * and decoding by a table that the caller has changed.
 */
#include "platform/runtime/cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    const QString text = cp1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(cp1252::encode(text), all);
}

TEST(Cp1252, MapsTheSpecialRange) {
    struct Case {
        unsigned char byte;
        char16_t ch;
    };
    // Bytes such as 0x81 and 0x8D have no character in this code page. They map to the control
    // character of the same number, which lets them survive a round trip.
    const Case cases[] = {{0x41, u'A'},   {0x80, u'€'},   {0x81, 0x0081}, {0x82, u'‚'},   {0x8D, 0x008D},
                          {0x8F, 0x008F}, {0x90, 0x0090}, {0x97, u'—'},   {0x9D, 0x009D}, {0x9F, u'Ÿ'},
                          {0xC4, u'Ä'},   {0xDF, u'ß'},   {0xFC, u'ü'},   {0x7F, 0x007F}};
    for (const Case& c : cases) {
        EXPECT_EQ(cp1252::toUnicode(c.byte), c.ch) << int(c.byte);
        EXPECT_EQ(cp1252::fromUnicode(c.ch), c.byte) << int(c.byte);
    }
}

TEST(Cp1252, CharactersOutsideTheTableBecomeQuestionMarks) {
    // The literal is split because \x80c would be read as a single hex escape.
    EXPECT_EQ(cp1252::encode(u"a\u0416b\u20ACc"), QByteArray("a?b\x80"
                                                             "c"));
    // The single conversion reports a missing character as -1; encode turns that case into a
    // question mark.
    EXPECT_EQ(cp1252::fromUnicode(0x0416), -1);
}

TEST(Cp1252, DecodesByTheCallersTable) {
    // This is a copy, so the change stays out of the standard table: the call without a table
    // still decodes 0x80 as the euro sign.
    cp1252::Table eigene = cp1252::table();
    eigene[0x80] = u'\r';
    const char bytes[] = "a\x80\xE4\x93";
    EXPECT_EQ(cp1252::decode(bytes, 4, eigene), QStringLiteral("a\r\u00E4\u201C"));
    EXPECT_EQ(cp1252::decode(bytes, 4), QStringLiteral("a\u20AC\u00E4\u201C"));
    // No bytes give a null text, an empty field an empty one.
    EXPECT_TRUE(cp1252::decode(nullptr, 0, eigene).isNull());
    EXPECT_FALSE(cp1252::decode(bytes, 0).isNull());
    EXPECT_TRUE(cp1252::decode(bytes, 0).isEmpty());
}
