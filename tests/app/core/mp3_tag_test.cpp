/*
 * Checks the reading and writing of ID3v1 tags, the last 128 bytes of an MP3 file, and the playing
 * time worked out from its first frame. The tests build small or sparse files of an exact length
 * in a temporary folder, call the reader or writer on the path in datei and compare texts, times
 * or raw bytes. Tag and time are tested apart first and then through the one call that gives both
 * with the file length. Limits get cases on both sides, since the functions must not read past a
 * short file.
 */
#include "app/core/mp3_tag.h"

#include "tests/support/mp3_dateien.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

using namespace MP3_Tag;
using testhilfen::ID3v1;
using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;

namespace {

class MP3_Tag_Test : public ::testing::Test {
protected:
    // laenge is the size of the whole file: anfang stands at its start, ende at its end, and zeros
    // fill the gap. ASSERT_TRUE leaves only this function, so a test goes on after a failure here.
    void lege_an(const QByteArray& anfang, std::int64_t laenge, const QByteArray& ende = {}) {
        ASSERT_TRUE(testhilfen::schreibe_MP3(datei, anfang, laenge, ende));
    }
    // Minutes and seconds, or -1 when the reader found no playing time.
    std::pair<int, int> Spielzeit() const {
        // The type needs its namespace, because the method of the same name hides it inside the
        // class.
        const std::optional<MP3_Tag::Spielzeit> zeit = lese_MP3_Header(datei);
        if (!zeit) return {-1, -1};
        return {zeit->Minuten, zeit->Sekunden};
    }

    testhilfen::Temp_Ordner ordner;
    // Members are initialised in the order of their declaration, so ordner has to stand above
    // datei.
    QString datei = ordner.datei(QStringLiteral("lied.mp3"));
};

} // namespace

TEST_F(MP3_Tag_Test, ATagIsReadWithoutNulsLineBreaksAndOuterBlanks) {
    ID3v1 tag;
    // The fields are filled in different ways: NULs behind the title, blanks around the artist, a
    // NUL inside the album. CR and LF in the comment become one blank each, hence the two blanks
    // in the expected text.
    tag.Titel = QByteArray("Rock", 4) + QByteArray(26, '\0');
    tag.Artist = "  Die \xC4rzte  ";
    tag.Album = QByteArray("Ers\0tes", 7);
    tag.Jahr = "1998";
    tag.Kommentar = "Zeile 1\r\nZeile 2";
    tag.Genre = 17;
    lege_an(testhilfen::stille_Rahmen(4), 2000, testhilfen::ID3v1_Tag(tag));
    const std::optional<Tag> gelesen = lese_ID3_Tag(datei);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(*gelesen, (Tag{QStringLiteral("Rock"), QStringLiteral("Die Ärzte"), QStringLiteral("Erstes"),
                             QStringLiteral("1998"), QStringLiteral("Zeile 1  Zeile 2"), 17}));

    // Written back, the texts fill their fields with blanks.
    ASSERT_TRUE(schreibe_ID3_Tag(datei, *gelesen));
    const QByteArray bytes = lies_Bytes(datei);
    // The size stays at 2000: the old tag is overwritten and no second one is appended.
    ASSERT_EQ(bytes.size(), 2000);
    EXPECT_EQ(bytes.mid(2000 - 128, 33), QByteArray("TAGRock") + QByteArray(26, ' '));
    // The artist starts at 3 + 30 = 33, and 9 bytes of text leave 21 blanks. Album and year follow
    // at 63 and 93, and the genre is the last byte.
    EXPECT_EQ(bytes.mid(2000 - 128 + 33, 30), QByteArray("Die \xC4rzte") + QByteArray(21, ' '));
    EXPECT_EQ(bytes.mid(2000 - 128 + 93, 4), QByteArray("1998"));
    EXPECT_EQ(static_cast<unsigned char>(bytes.back()), 17);
}

TEST_F(MP3_Tag_Test, AFileWithoutTagGetsOneAppended) {
    // 127 bytes are one too few to hold a tag, and 0 is the empty file. Both must be extended like
    // the longer one.
    for (const std::int64_t laenge : {std::int64_t{2000}, std::int64_t{127}, std::int64_t{0}}) {
        lege_an(testhilfen::stille_Rahmen(1), laenge);
        EXPECT_FALSE(lese_ID3_Tag(datei)) << laenge;

        Tag tag;
        // These are 31 characters for a field of 30, so the "!" is lost.
        tag.Titel = QStringLiteral("Ein Titel mit 31 Zeichen Länge!");
        tag.Artist = QStringLiteral("Ä");
        tag.Genre = 255;
        ASSERT_TRUE(schreibe_ID3_Tag(datei, tag)) << laenge;
        const QByteArray bytes = lies_Bytes(datei);
        ASSERT_EQ(bytes.size(), laenge + 128);
        EXPECT_EQ(bytes.left(laenge), testhilfen::stille_Rahmen(1).left(laenge).leftJustified(laenge, '\0'));
        // A full title leaves no separator: the one byte of the artist follows directly, and 29
        // blanks fill up its field.
        EXPECT_EQ(bytes.mid(laenge, 34), QByteArray("TAGEin Titel mit 31 Zeichen L\xE4nge\xC4"));
        EXPECT_EQ(bytes.mid(laenge + 34, 29), QByteArray(29, ' '));
        const std::optional<Tag> gelesen = lese_ID3_Tag(datei);
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(gelesen->Titel, QStringLiteral("Ein Titel mit 31 Zeichen Länge"));
    }
}

TEST_F(MP3_Tag_Test, MissingOrUnwritableFilesFail) {
    // The file has not been created yet at this point. Further down the path of a folder has to
    // fail in the same way.
    EXPECT_FALSE(lese_ID3_Tag(datei));
    EXPECT_FALSE(schreibe_ID3_Tag(datei, Tag{}));
    EXPECT_FALSE(lese_MP3_Header(datei));
    EXPECT_FALSE(MP3_Datei_existiert(datei));
    EXPECT_FALSE(lese_ID3_Tag(ordner.pfad()));
    EXPECT_FALSE(schreibe_ID3_Tag(ordner.pfad(), Tag{}));

    lege_an({}, 300);
    ASSERT_TRUE(QFile::setPermissions(datei, QFile::ReadOwner));
    // Without this a privileged process could write the read-only file.
    testhilfen::Ohne_Rechte_Ueberschreibung ohne_Rechte;
    EXPECT_TRUE(MP3_Datei_existiert(datei));
    EXPECT_FALSE(schreibe_ID3_Tag(datei, Tag{}));
    // A tag would have made it 428 bytes, so nothing was appended before the failure.
    EXPECT_EQ(QFileInfo(datei).size(), 300);
}

TEST_F(MP3_Tag_Test, PlayingTimeFromTheFirstFrame) {
    struct Fall {
        const char* was;
        QByteArray anfang;
        std::int64_t laenge;
        int minuten, sekunden; // -1: no playing time
    };
    const QByteArray cbr = testhilfen::stille_Rahmen(3);
    const QByteArray xing = testhilfen::Xing_Rahmen(5000);
    // Without a Xing header the time is length * 8 / bit rate: 4,000,000 * 8 / 128 = 250,000 ms,
    // or 4:10. With one, the frames give the bit rate: 5000 * 1152 / 44100 is about 130.6 s,
    // 3,000,000 bytes in that time make 184 kbit/s, and so 2:10. The whole file length counts,
    // even when the frame starts at 4999. A time of 0:00, as for 256 bytes, is a result and
    // differs from none.
    const Fall faelle[] = {
        {"128 kbit/s", cbr, 4'000'000, 4, 10},
        {"128 kbit/s with CRC", QByteArray("\xFF\xFA\x90\x64", 4), 4'000'000, 4, 10},
        {"320 kbit/s at 48 kHz", QByteArray("\xFF\xFB\xE4\x00", 4), 4'000'000, 1, 40},
        {"Xing, 5000 frames: 184 kbit/s", xing, 3'000'000, 2, 10},
        {"Xing at 32 kHz: 133 kbit/s", testhilfen::Xing_Rahmen(5000, QByteArray("\xFF\xFB\x98\x64", 4)), 3'000'000, 3,
         0},
        // Not a frame: MPEG-2 and Layer II second bytes.
        {"only other frames", QByteArray("\xFF\xF3\x90\x64\xFF\xFD\x90\x64", 8), 4'000'000, -1, -1},
        {"frame at 4999", QByteArray(4999, '\0') + cbr, 4'000'000, 4, 10},
        {"frame at 5000", QByteArray(5000, '\0') + cbr, 4'000'000, -1, -1},
        {"256 bytes", cbr, 256, 0, 0},
        {"255 bytes", cbr, 255, -1, -1},
        {"free bit rate", QByteArray("\xFF\xFB\x04\x64", 4), 4'000'000, -1, -1},
        {"bit rate index 15", QByteArray("\xFF\xFB\xF0\x64", 4), 4'000'000, -1, -1},
        {"Xing without frames", testhilfen::Xing_Rahmen(0), 3'000'000, -1, -1},
        {"Xing with sample rate index 3", testhilfen::Xing_Rahmen(5000, QByteArray("\xFF\xFB\x9C\x64", 4)), 3'000'000,
         -1, -1},
        // 2^32 bytes at 128 kbit/s: 268435456 ms; the product with 8 needs 64 bits.
        {"4 GiB", cbr, std::int64_t{1} << 32, 4473, 55},
    };
    for (const Fall& f : faelle) {
        lege_an(f.anfang, f.laenge);
        EXPECT_EQ(Spielzeit(), std::make_pair(f.minuten, f.sekunden)) << f.was;
    }
}

TEST_F(MP3_Tag_Test, TheReaderStaysInsideShortFiles) {
    // A header whose last bytes, or a Xing header whose frame count, would lie beyond the end.
    lege_an(QByteArray(298, '\0') + QByteArray("\xFF\xFB", 2), 300);
    // The header starts at 298 and needs four bytes, but the file ends at 300.
    EXPECT_EQ(Spielzeit(), std::make_pair(-1, -1));
    const QByteArray xing = testhilfen::Xing_Rahmen(5000);
    // The cut after 46 bytes leaves only half of the four bytes of the frame count. 346 bytes at
    // 128 kbit/s are about 21 ms, so the time is 0:00 and not missing.
    lege_an(QByteArray(300, '\0') + xing.left(46), 346);
    EXPECT_EQ(Spielzeit(), std::make_pair(0, 0)); // read as a plain 128 kbit/s frame
}

TEST_F(MP3_Tag_Test, TagAndHeaderWithOneReading) {
    ID3v1 tag;
    tag.Titel = "Titel";
    tag.Artist = "Artist";
    lege_an(testhilfen::stille_Rahmen(2), 4'000'000, testhilfen::ID3v1_Tag(tag));
    // The values match those of the separate calls: 4,000,000 bytes at 128 kbit/s are 4:10, and
    // the tag at the end counts towards the length.
    const Ergebnis e = lese_Tag_und_Header(datei);
    ASSERT_TRUE(e.Tag);
    EXPECT_EQ(e.Tag->Titel, QStringLiteral("Titel"));
    EXPECT_EQ(e.Tag->Artist, QStringLiteral("Artist"));
    EXPECT_EQ(e.Spielzeit, (MP3_Tag::Spielzeit{4, 10}));
    EXPECT_EQ(e.Laenge, 4'000'000);

    const Ergebnis fehlt = lese_Tag_und_Header(ordner.datei(QStringLiteral("fehlt.mp3")));
    EXPECT_FALSE(fehlt.Tag);
    EXPECT_FALSE(fehlt.Spielzeit);
    // -1 cannot be the length of a file, so it tells the caller that there was none to read.
    EXPECT_EQ(fehlt.Laenge, -1);
}

TEST_F(MP3_Tag_Test, FileNamesBeyondAsciiAreFoundAsQtNamesThem) {
    ID3v1 tag;
    tag.Titel = "Titel";
    const QByteArray inhalt = testhilfen::stille_Rahmen(2) + testhilfen::ID3v1_Tag(tag);
    // Eight folders of 200 letters make a path of more than 1600 characters, while each single
    // name stays within the usual limit of 255 bytes.
    const QString lang = QString(200, QLatin1Char('a')) + QLatin1Char('/');
    const QString namen[] = {
        QStringLiteral("Über „Straßen“ – 5 €.mp3"),
        QStringLiteral("Ärzte’s “Söhne” 🎵.mp3"),
        // A lone surrogate, which Qt's file names turn into a replacement character.
        QStringLiteral("halb") + QChar(0xD83C) + QStringLiteral(".mp3"),
        // Longer than any buffer for a path on the stack.
        lang.repeated(8) + QStringLiteral("tief.mp3"),
    };
    for (const QString& name : namen) {
        const std::string wo = name.left(40).toStdString();
        datei = ordner.datei(name);
        // Only the last name has folders in it, and they must exist before the file can be made.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(datei).path()));
        // The tag is already the end of inhalt, so the length is exactly its size and nothing is
        // filled in.
        lege_an(inhalt, inhalt.size(), {});
        Ergebnis e = lese_Tag_und_Header(datei);
        EXPECT_EQ(e.Laenge, inhalt.size()) << wo;
        ASSERT_TRUE(e.Tag) << wo;
        EXPECT_EQ(e.Tag->Titel, QStringLiteral("Titel")) << wo;
        e.Tag->Titel = QStringLiteral("Neu");
        EXPECT_TRUE(schreibe_ID3_Tag(datei, *e.Tag)) << wo;
        // value_or turns a missing tag into a failed comparison, where access to an empty optional
        // would be undefined.
        EXPECT_EQ(lese_ID3_Tag(datei).value_or(Tag{}).Titel, QStringLiteral("Neu")) << wo;
    }
}

TEST_F(MP3_Tag_Test, EachReadingAnswersItsOwnTexts) {
    struct Lied {
        const char* Datei;
        ID3v1 Tag;
        QString Titel, Artist, Album, Jahr, Kommentar;
    };
    ID3v1 lang, kurz, leer;
    // The literal is split because the "e" of "en" is a hex digit and would be drawn into the
    // escape \xDF. The bytes \x80 to \x96 are signs in Windows-1252 but control characters in
    // Latin-1, so a wrong decoding shows.
    lang.Titel = "\x84Stra\xDF"
                 "en\x93 \x96 5 \x80 noch l\xE4nger!";
    lang.Artist = "Die \xC4rzte\x92s S\xF6hne";
    lang.Album = "Gr\xF6\xDFte Hits";
    lang.Jahr = "1998";
    lang.Kommentar = "\x93Zugabe\x94";
    kurz.Titel = "Ja";
    kurz.Artist = "\xDC";
    leer.Titel = QByteArray(30, ' ');
    // A long text comes before a short one and an empty one, so remains of the earlier reading
    // would appear in the later fields. The long one at the end shows that an empty tag does not
    // disturb the next.
    const Lied lieder[] = {
        {"lang.mp3", lang, QStringLiteral("„Straßen“ – 5 € noch länger!"), QStringLiteral("Die Ärzte’s Söhne"),
         QStringLiteral("Größte Hits"), QStringLiteral("1998"), QStringLiteral("“Zugabe”")},
        {"kurz.mp3", kurz, QStringLiteral("Ja"), QStringLiteral("Ü"), {}, {}, {}},
        {"leer.mp3", leer, {}, {}, {}, {}, {}},
        {"wieder_lang.mp3", lang, QStringLiteral("„Straßen“ – 5 € noch länger!"), QStringLiteral("Die Ärzte’s Söhne"),
         QStringLiteral("Größte Hits"), QStringLiteral("1998"), QStringLiteral("“Zugabe”")},
    };
    // Each song keeps its texts as the song table does; a later reading does not reach them.
    std::vector<std::pair<QString, QString>> behalten;
    for (const Lied& l : lieder) {
        datei = ordner.datei(QString::fromLatin1(l.Datei));
        lege_an(testhilfen::stille_Rahmen(2), 4'000'000, testhilfen::ID3v1_Tag(l.Tag));
        const Ergebnis e = lese_Tag_und_Header(datei);
        ASSERT_TRUE(e.Tag) << l.Datei;
        // The 0 is the genre, which none of these tags sets.
        EXPECT_EQ(*e.Tag, (Tag{l.Titel, l.Artist, l.Album, l.Jahr, l.Kommentar, 0})) << l.Datei;
        behalten.emplace_back(e.Tag->Titel, e.Tag->Artist);
    }
    // This runs only after all files have been read. A text that still pointed into a buffer
    // shared by the readings would by now hold the words of a later song.
    for (std::size_t i = 0; i < behalten.size(); ++i) {
        EXPECT_EQ(behalten[i].first, lieder[i].Titel) << lieder[i].Datei;
        EXPECT_EQ(behalten[i].second, lieder[i].Artist) << lieder[i].Datei;
    }
}
