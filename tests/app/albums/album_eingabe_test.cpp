#include "app/albums/album_eingabe.h"

#include "app/core/datenbank.h"

#include <gtest/gtest.h>

using Album_Eingabe::Zeit;
using rt::DateTime;

TEST(AlbumInputTest, TypedTimesBecomeMinutesAndSeconds) {
    const struct {
        const char* text;
        DateTime zeit;
        const char* gezeigt;
    } faelle[] = {
        {"4:75", DateTime::TimeSerial(0, 5, 15), "05:15"}, // seconds carry into the minutes
        {"61:00", DateTime::TimeSerial(0, 0, 0), "00:00"}, // an hour or more with ":" is dropped
        {"59:60", DateTime::TimeSerial(0, 0, 0), "00:00"}, // also when the carry makes it one
        {"7", DateTime::TimeSerial(0, 7, 0), "07:00"},     // minutes alone
        {"75", DateTime::TimeSerial(1, 15, 0), "15:00"},   // minutes alone are taken as typed
        {"3:07", DateTime::TimeSerial(0, 3, 7), "03:07"},
        {"2.6:9.5", DateTime::TimeSerial(0, 3, 10), "03:10"}, // rounded, halves to even
        {"", DateTime(), "00:00"},
        {"abc", DateTime(), "00:00"},
        {":", DateTime(), "00:00"},
        {"abc:12", DateTime::TimeSerial(0, 0, 12), "00:12"},
        {"4:x", DateTime::TimeSerial(0, 4, 0), "04:00"},
        {"12abc", DateTime::TimeSerial(0, 12, 0), "12:00"},
        {"-5:-30", DateTime(), "00:00"},
        {"-5", DateTime(), "00:00"},
        // Numbers beyond any field: kept within 0..32767, nothing overflows or loops for long.
        {"1e300:1e300", DateTime::TimeSerial(0, 0, 7), "00:07"}, // 32767 s = 546 min 7 s
        {"0:99999999999", DateTime::TimeSerial(0, 0, 7), "00:07"},
        {"99999999999", DateTime::TimeSerial(0, 32767, 0), "07:00"},
    };
    for (const auto& f : faelle) {
        const QString text = QString::fromUtf8(f.text);
        EXPECT_EQ(Zeit(text), f.zeit) << f.text;
        EXPECT_EQ(Album_Eingabe::Zeit_Text(Zeit(text)), QString::fromUtf8(f.gezeigt)) << f.text;
    }
}

TEST(AlbumInputTest, YearAndSongNumberTakeTheLeadingNumberWithinTheirField) {
    const struct {
        const char* text;
        std::int32_t jahr, lied;
    } faelle[] = {
        {"1998", 1998, 1998},
        {"", 0, 0},
        {"abc", 0, 0},
        {"12abc", 12, 12},
        {"2.5", 2, 2}, // halves to even
        {"3.5", 4, 4},
        {"-7", -7, 0},
        {"4999", 4999, 4999},
        {"5001", 5001, Datenbank::Max_Lieder},
        {"99999999999", 2147483647, Datenbank::Max_Lieder},
        {"-99999999999", -2147483647 - 1, 0},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Album_Eingabe::Jahr(QString::fromUtf8(f.text)), f.jahr) << f.text;
        EXPECT_EQ(Album_Eingabe::Lied_Nr(QString::fromUtf8(f.text)), f.lied) << f.text;
    }
}
