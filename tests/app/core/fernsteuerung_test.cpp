/*
 * Checks the calculations behind the remote control: the time display, the volume, short clicks,
 * slider jumps and the parsing of a typed number of seconds. The display is made in two steps,
 * Zeit_Text building the time and Anzeige adding the mark of the player's state.
 */
#include "app/core/fernsteuerung.h"

#include <gtest/gtest.h>

using namespace Fernsteuerung;

TEST(Fernsteuerung, TheTimeDisplay) {
    struct Fall {
        std::int32_t ms;
        std::int32_t laenge;
        bool vorwaerts;
        std::int32_t zustand;
        const char* text;
    };
    // Counting down, 180 - 65 leaves 115 s, shown as -01:55. For 185 s of 180 the rest is -5 s,
    // which read as a time of day is 23:59:55.
    const Fall faelle[] = {
        {65000, 180, true, 1, "01:05"},      {65000, 180, true, 2, "|| 01:05"},
        {65000, 180, false, 2, "|| -01:55"}, {65000, 180, false, 3, "STOP"},
        {64500, 180, true, 1, "01:04"},      {65500, 180, true, 1, "01:06"}, // halves to even
        {3725000, 4000, true, 1, "02:05"}, // an hour and more: minutes within the hour
        {185000, 180, false, 1, "-59:55"}, // beyond the length: a time before midnight
    };
    for (const Fall& f : faelle) {
        const auto text = Anzeige(f.zustand, Zeit_Text(f.ms, f.laenge, f.vorwaerts));
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, QString::fromUtf8(f.text)) << f.text;
    }
    // State 0 has no display at all, which is why the loop asserts a value before it dereferences
    // the result.
    EXPECT_FALSE(Anzeige(0, QStringLiteral("00:00")));
}

TEST(Fernsteuerung, VolumeClicksAndJumps) {
    EXPECT_EQ(Spieler_Lautstaerke(100), 255);
    // 40 percent of 255 is 102.
    EXPECT_EQ(Spieler_Lautstaerke(40), 102);
    EXPECT_EQ(Spieler_Lautstaerke(0), 0);

    rt::DateTime a = rt::DateTime::TimeSerial(10, 0, 5);
    EXPECT_TRUE(kurzer_Klick(a, a));
    EXPECT_FALSE(kurzer_Klick(a, rt::DateTime::TimeSerial(10, 0, 6)));

    // 50 of 200 slider units is a quarter, and a quarter of 180 s is 45. A slider of width 0 gives
    // 0 without a division.
    EXPECT_EQ(Sprungziel(50, 200, 180), 45);
    EXPECT_EQ(Sprungziel(-20, 200, 180), 0) << "kept within the slider";
    EXPECT_EQ(Sprungziel(260, 200, 180), 180);
    EXPECT_EQ(Sprungziel(10, 0, 180), 0);

    EXPECT_EQ(Anzahl_Zeit_aus_Antwort(QStringLiteral("12.5")), 12);
    EXPECT_FALSE(Anzahl_Zeit_aus_Antwort(QStringLiteral("0.4"))) << "checked after rounding";
    EXPECT_FALSE(Anzahl_Zeit_aus_Antwort(QStringLiteral("abc")));
    EXPECT_EQ(Anzahl_Zeit_aus_Antwort(QStringLiteral("9e99")), 2147483647);
}
