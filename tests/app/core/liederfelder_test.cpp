/*
 * Checks the functions that change or sum up fields of songs in the global tables of Datenbank,
 * which count songs from 1. A test starts from reset tables and a temporary folder, fills a few
 * songs, passes song numbers to a function and compares the table afterwards. Where a song has an
 * MP3 file, its bytes are read back too, since table and file must stay in step.
 */
#include "app/core/liederfelder.h"

#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/lied_dienste.h"
#include "app/core/lied_loeschen.h"
#include "tests/support/doubles/manualclock.h"
#include "tests/support/mp3_dateien.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

using namespace Liederfelder;

namespace {

class LiederfelderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbank::reset();
        Datenbank::DB_Verzeichnis = db.pfad();
        Datenbank::setze_Standard_Kategorien(true);
        rt::setClock(&uhr);
    }
    void TearDown() override {
        // uhr is a member of the fixture and dies after TearDown, so a pointer left set would
        // dangle.
        rt::setClock(nullptr);
        Datenbank::reset();
    }
    // The pauses for the player pass on this clock.
    rt::ManualClock uhr;
    void Anzahlen(std::initializer_list<std::int32_t> werte) {
        std::int32_t n = 0;
        // The increment comes before the index, so the first value goes to song 1.
        for (const std::int32_t w : werte) Datenbank::Lieder[++n].Anzahl = w;
        Datenbank::Anzahl_Lieder = n;
    }
    std::vector<std::int32_t> Anzahlen() const {
        std::vector<std::int32_t> a;
        for (int n = 1; n <= Datenbank::Anzahl_Lieder; ++n) a.push_back(Datenbank::Lieder[n].Anzahl);
        return a;
    }

    testhilfen::Temp_Ordner db;
};

} // namespace

TEST_F(LiederfelderTest, PlayCountsFromTheUsersAnswers) {
    struct Fall {
        const char* antwort;
        std::int32_t anzahl;
    };
    // A half goes to the even number: 2.5 gives 2, while 7.6 gives 8. A number beyond 32 bits
    // stops at the largest one.
    for (const Fall& f :
         {Fall{"abc", 0}, Fall{"7.6", 8}, Fall{"2.5", 2}, Fall{"-4", 0}, Fall{"99999999999", 2147483647}})
        EXPECT_EQ(Anzahl_aus_Antwort(QString::fromLatin1(f.antwort)), f.anzahl) << f.antwort;

    struct Aenderung {
        const char* antwort;
        std::vector<std::int32_t> danach;
    };
    // A leading sign changes each count, stopping at 0 and 2147483647; without one the number
    // replaces it. A lone "+" changes nothing but still counts as an answer.
    const Aenderung faelle[] = {
        {"+3", {4, 5, 2147483647}}, {"-5", {0, 0, 2147483642}}, {"+", {1, 2, 2147483647}}, {" 7 ", {7, 7, 7}}};
    for (const Aenderung& f : faelle) {
        Anzahlen({1, 2, 2147483647});
        EXPECT_TRUE(aendere_Anzahlen({1, 2, 3}, QString::fromLatin1(f.antwort)));
        EXPECT_EQ(Anzahlen(), f.danach) << f.antwort;
    }
    EXPECT_FALSE(aendere_Anzahlen({1}, QStringLiteral("  ")));
}

TEST_F(LiederfelderTest, TheAverageAsItsPatternWritesIt) {
    Anzahlen({1, 2, 2, 0, 2147483647, 2147483647});
    // The arguments are song numbers: songs 1 and 2 hold 1 and 2, so 3 / 2. The comma stays
    // without decimals, and a leading 0 is dropped.
    EXPECT_EQ(Durchschnitt_Text({1, 2}), QStringLiteral("1,5"));
    EXPECT_EQ(Durchschnitt_Text({2, 3}), QStringLiteral("2,"));
    EXPECT_EQ(Durchschnitt_Text({1, 4}), QStringLiteral(",5"));
    EXPECT_EQ(Durchschnitt_Text({5, 6}), QStringLiteral("2147483647,")) << "summed in 64 bits";
    EXPECT_TRUE(Durchschnitt_Text({}).isEmpty());
}

TEST_F(LiederfelderTest, ArtistAndTitleGoIntoTheTagFirst) {
    Datenbank::Anzahl_Lieder = 2;
    Datenbank::Lieder[1].Artist = QStringLiteral("alt");
    ASSERT_TRUE(testhilfen::schreibe_MP3(db.datei(Lied_Dienste::Lied_Dateiname(1)), testhilfen::stille_Rahmen(2), 2000,
                                         testhilfen::ID3v1_Tag({"T", "alt", {}, {}, {}, 0})));
    ASSERT_TRUE(
        testhilfen::schreibe_MP3(db.datei(Lied_Dienste::Lied_Dateiname(2)), testhilfen::stille_Rahmen(2), 2000));
    EXPECT_TRUE(setze_Tag_Text(1, true, QStringLiteral("Neu")));
    EXPECT_EQ(Datenbank::Lieder[1].Artist, QStringLiteral("Neu"));
    // The artist begins at byte 33 of the tag, after "TAG" and 30 bytes of title.
    EXPECT_EQ(testhilfen::lies_Bytes(db.datei(Lied_Dienste::Lied_Dateiname(1))).right(128).mid(33, 3), "Neu");
    // Without a tag the song stays as it is.
    Datenbank::Lieder[2].Titel = QStringLiteral("bleibt");
    EXPECT_FALSE(setze_Tag_Text(2, false, QStringLiteral("Neu")));
    EXPECT_EQ(Datenbank::Lieder[2].Titel, QStringLiteral("bleibt"));
}

TEST_F(LiederfelderTest, ListedSongsAreDeletedFromTheHighestNumberDown) {
    Einstellungen::Einstellung_loeschen_in_den_Papierkorb = false;
    for (int n = 1; n <= 5; ++n) {
        Datenbank::Lieder[n].Titel = QStringLiteral("Lied %1").arg(n);
        testhilfen::schreibe_Bytes(db.datei(Lied_Dienste::Lied_Dateiname(n)), QByteArray::number(n));
    }
    Datenbank::Anzahl_Lieder = 5;
    // Deleting 2 first would move 5 into 2 and then delete the wrong song for "5".
    EXPECT_EQ(loesche_Lieder({2, 5, 3}), 3);
    // After 5 is gone, deleting 3 moves song 4 into its place, and deleting 2 moves it on into 2.
    // Songs 1 and 4 remain.
    ASSERT_EQ(Datenbank::Anzahl_Lieder, 2);
    EXPECT_EQ(Datenbank::Lieder[1].Titel, QStringLiteral("Lied 1"));
    EXPECT_EQ(Datenbank::Lieder[2].Titel, QStringLiteral("Lied 4"));
    EXPECT_EQ(testhilfen::lies_Bytes(db.datei(Lied_Dienste::Lied_Dateiname(2))), "4");
}
