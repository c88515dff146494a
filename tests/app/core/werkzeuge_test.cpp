/*
 * Checks the helper functions of the Werkzeuge namespace: splitting and cleaning paths, looking up
 * files and folders, formatting numbers and texts, drawing random numbers and converting to
 * capitals. The tests build on literals, on files in a temporary folder or, for the capitals, on
 * QString::toUpper as the reference. The random test swaps the global random source for a scripted
 * one and puts it back itself, since there is no fixture here to do so.
 */
#include "app/core/werkzeuge.h"

#include "tests/support/doubles/scriptedrandom.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

using namespace Werkzeuge;

TEST(Werkzeuge, PathsSplitAtTheLastSeparator) {
    EXPECT_EQ(Pfad_aus_Dateiname(QStringLiteral("/musik/db/00000001.MP3")), QStringLiteral("/musik/db/"));
    EXPECT_EQ(Dateiname_aus_Pfad(QStringLiteral("/musik/db/00000001.MP3")), QStringLiteral("00000001.MP3"));
    // Without a separator the whole text is the file name and the path is empty, so path plus name
    // still gives the input.
    EXPECT_EQ(Pfad_aus_Dateiname(QStringLiteral("datei.mp3")), QString());
    EXPECT_EQ(Dateiname_aus_Pfad(QStringLiteral("datei.mp3")), QStringLiteral("datei.mp3"));
    // An empty path stays empty; with a slash added it would name the root folder.
    EXPECT_EQ(Pfad_mit_Backslash(QString()), QString());
    EXPECT_EQ(Pfad_mit_Backslash(QStringLiteral("/a")), QStringLiteral("/a/"));
    EXPECT_EQ(Pfad_mit_Backslash(QStringLiteral("/a/")), QStringLiteral("/a/"));
    // Slash, colon, question mark and backslash each become one underscore, so the length stays
    // the same, and the umlaut is kept.
    EXPECT_EQ(gueltiger_Dateiname(QStringLiteral("AC/DC: Why? a\\b - Ä")), QStringLiteral("AC_DC_ Why_ a_b - Ä"));
}

TEST(Werkzeuge, FilesAndFolders) {
    testhilfen::Temp_Ordner ordner;
    const QString datei = ordner.datei(QStringLiteral("Lied.mp3"));
    testhilfen::schreibe_Bytes(datei, QByteArray(2048, 'x'));
    EXPECT_TRUE(Datei_existiert(datei));
    EXPECT_FALSE(Datei_existiert(ordner.pfad()));
    EXPECT_FALSE(Datei_existiert(ordner.datei(QStringLiteral("fehlt"))));
    EXPECT_FALSE(Datei_existiert(QString()));
    EXPECT_TRUE(Verzeichnis_existiert(ordner.pfad()));
    // The folder is found with or without its closing slash, which chopped(1) cuts off here.
    EXPECT_TRUE(Verzeichnis_existiert(ordner.pfad().chopped(1)));
    EXPECT_FALSE(Verzeichnis_existiert(datei));
    EXPECT_FALSE(Verzeichnis_existiert(QString()));
    EXPECT_EQ(Datei_Laenge(datei), 2048);
    // -1 keeps a missing file apart from an empty one, whose length is 0.
    EXPECT_EQ(Datei_Laenge(ordner.datei(QStringLiteral("fehlt"))), -1);
    EXPECT_GT(freier_Speicher(ordner.pfad()), 0);
    EXPECT_EQ(freier_Speicher(QStringLiteral("/gibt/es/nicht")), 0);
}

TEST(Werkzeuge, ExistingDataFilesAreFoundRegardlessOfCase) {
    testhilfen::Temp_Ordner ordner;
    EXPECT_EQ(vorhandene_Datei(ordner.pfad(), QStringLiteral("MP3_Info.MDB")), QString());
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("mp3_info.mdb")), "x");
    EXPECT_EQ(vorhandene_Datei(ordner.pfad(), QStringLiteral("MP3_Info.MDB")),
              ordner.datei(QStringLiteral("mp3_info.mdb")));
    // Both spellings now lie side by side, which needs a file system that tells case apart; the
    // exact spelling wins.
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("MP3_Info.MDB")), "x");
    EXPECT_EQ(vorhandene_Datei(ordner.pfad(), QStringLiteral("MP3_Info.MDB")),
              ordner.datei(QStringLiteral("MP3_Info.MDB")));
}

TEST(Werkzeuge, NumbersAndTexts) {
    // The total comes first, then the part: 2 of 3 is 66.67, rounded to 67. Parts outside the
    // total are held to 0 and 100.
    EXPECT_EQ(Prozent(3, 2), 67);
    EXPECT_EQ(Prozent(3, 5), 100);
    EXPECT_EQ(Prozent(3, -1), 0);
    EXPECT_EQ(Prozent(8, 1), 12); // 12.5 rounds to the even 12
    EXPECT_EQ(Prozent(8, 3), 38); // 37.5 rounds to the even 38
    // An empty total counts as finished and must not lead to a division by zero.
    EXPECT_EQ(Prozent(0, 0), 100);
    EXPECT_EQ(fuehrende_Nullen(7, 2), QStringLiteral("07"));
    // A number wider than the field gives an empty text, not a cut number.
    EXPECT_EQ(fuehrende_Nullen(123, 2), QString());
    EXPECT_EQ(fuehrende_Nullen(5, 8), QStringLiteral("00000005"));
    EXPECT_EQ(Zahl_mit_Punkten(999), QStringLiteral("999"));
    EXPECT_EQ(Zahl_mit_Punkten(1000), QStringLiteral("1.000"));
    EXPECT_EQ(Zahl_mit_Punkten(1234567), QStringLiteral("1.234.567"));
    EXPECT_EQ(Zahl_mit_Punkten(12345678901LL), QStringLiteral("12.345.678.901"));
    // The full hour is dropped: 1:04:05 shows as 04:05.
    EXPECT_EQ(Minuten_Sekunden_Text(rt::DateTime::TimeSerial(1, 4, 5)), QStringLiteral("04:05"));
    EXPECT_EQ(ganzzahliger_Teil(12.99), 12);
    EXPECT_EQ(Bool_zu_Zahl(true), 1);
    EXPECT_TRUE(Zahl_zu_Bool(1));
    EXPECT_FALSE(Zahl_zu_Bool(-1));
    // Removing the inner "ab" joins a new "ab", which has to go as well, so a single pass is not
    // enough.
    EXPECT_EQ(entferne_Text(QStringLiteral("aabb"), QStringLiteral("ab")), QString());
    EXPECT_EQ(entferne_Text(QStringLiteral("x"), QString()), QStringLiteral("x"));
    EXPECT_EQ(ersetze_Text(QStringLiteral("a_b_c"), QStringLiteral("_"), QStringLiteral(" ")), QStringLiteral("a b c"));
    // The replacement contains the text searched for; what was put in must not be searched again,
    // or this would never end.
    EXPECT_EQ(ersetze_Text(QStringLiteral("a_b"), QStringLiteral("_"), QStringLiteral("__")), QStringLiteral("a__b"));
    EXPECT_EQ(Ampersand_verdoppeln(QStringLiteral("Tom & Jerry")), QStringLiteral("Tom && Jerry"));
}

TEST(Werkzeuge, ZufallszahlSpansTheRangeAndReseeds) {
    rt::ScriptedRandom zufall({0.0, 0.999, 0.5});
    rt::setRandomSource(&zufall);
    // With three possible values the draws give 5 + int(0.0 * 3) = 5 and 5 + int(0.999 * 3) = 7,
    // so both ends can be reached; the third call gives 1 + int(0.5 * 10) = 6.
    EXPECT_EQ(Zufallszahl(5, 7), 5);
    EXPECT_EQ(Zufallszahl(5, 7), 7);
    EXPECT_EQ(Zufallszahl(1, 10), 6);
    EXPECT_EQ(zufall.seeds, 3);
    // The script is a local variable, so the global pointer to it has to go before the test ends.
    rt::setRandomSource(nullptr);
}

TEST(Werkzeuge, CapitalsAsTheGeneralConversionGivesThem) {
    QString alle;
    for (char16_t c = 1; c < 0x180; ++c) alle += QChar(c);
    for (qsizetype i = 0; i < alle.size(); ++i) {
        const QString ein = alle.mid(i, 1) + QStringLiteral("ab");
        EXPECT_EQ(Grossbuchstaben(ein), ein.toUpper()) << static_cast<int>(alle[i].unicode());
    }
    EXPECT_EQ(Grossbuchstaben(QStringLiteral("Straße")), QStringLiteral("STRASSE"));
    // Converted in its own place, a text comes out the same.
    for (qsizetype i = 0; i < alle.size(); ++i) {
        // The ß grows to SS, so the result is longer than the input and cannot simply overwrite it
        // character by character.
        const QString ein = QStringLiteral("ab") + alle.mid(i, 1) + QStringLiteral("ßc");
        EXPECT_EQ(Grossbuchstaben(QString(ein)), ein.toUpper()) << static_cast<int>(alle[i].unicode());
    }
    // Typographic quotes, dashes and currency signs, which tags are full of, have no case.
    for (char16_t c = 0x1FF0; c < 0x20E0; ++c) {
        const QString ein = QStringLiteral("ä") + QChar(c) + QStringLiteral("b");
        EXPECT_EQ(Grossbuchstaben(ein), ein.toUpper()) << static_cast<int>(c);
    }
}
