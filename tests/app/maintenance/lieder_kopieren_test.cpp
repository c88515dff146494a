/*
 * Runs the copying and moving of song files into the database folder against real files, and
 * checks which entries are taken, what is reported and what lies on disk. kopiere_Lieder gives the
 * files it takes consecutive numbers after Datenbank::Anzahl_Lieder. It returns the taken sources
 * with their categories, and beside them the skipped entries with a reason; it neither raises the
 * count nor removes the source of a move. The tests create songs already present with vorhanden
 * and sources with neu, step into the file operations through aktionen, and queue answers and read
 * messages through meldungen.
 */
#include "app/maintenance/lieder_kopieren.h"

#include "platform/runtime/files.h"
#include "tests/app/maintenance/aufnahme_umgebung.h"
#include "tests/support/abmeldung.h"
#include "tests/support/eigener_prozess.h"

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

using Lieder_Kopieren::Eintrag;
using Lieder_Kopieren::kopiere_Lieder;
using testhilfen::lies_Bytes;

namespace {

using forms::CR;

// The expected message of a failed transfer; was is "kopieren" or "bewegen". Where the system gave
// a reason, the test appends it after two more line breaks.
QString Fehler_beim(const QString& was, const QString& quelle) {
    return QStringLiteral("Es ist ein Fehler beim ") + was + QStringLiteral(" der Datei") + CR + CR + quelle + CR + CR +
           QStringLiteral("aufgetreten!");
}

// The entries not taken, each as its place and why.
QStringList nicht_genommen(const Lieder_Kopieren::Genommen& g) {
    // Places count from 0 within the batch, so a missing second entry reads "1 Datei fehlt".
    QStringList gruende;
    for (const Lieder_Kopieren::Nicht_genommen& n : g.nicht_genommen)
        gruende << QString::number(n.Eintrag) + QLatin1Char(' ') + n.Grund;
    return gruende;
}

// Milliseconds do not appear, so two times that differ only there print alike.
QString Datum_Zeit(rt::DateTime t) {
    return t.format(rt::DateFormat::LongDate) + QLatin1Char(' ') + t.format(rt::DateFormat::LongTime);
}

class Kopieren_Test : public aufnahme::Aufnahme_Test {};

} // namespace

TEST_F(Kopieren_Test, TakenSongsAreNumberedWithoutHolesAndKeepTheirSourceCategories) {
    const rt::DateTime t = aufnahme::Zeitpunkt(2, 8, 0, 0);
    vorhanden(40 * 1024, QStringLiteral("Alt"), QStringLiteral("Lied"), t);
    const QString a = neu(QStringLiteral("a.mp3"), 10 * 1024, "A", "a");
    const QString fehlt = quellen.datei(QStringLiteral("fehlt.mp3"));
    const QString leer = quellen.datei(QStringLiteral("leer.mp3"));
    testhilfen::schreibe_Bytes(leer, {});
    // Has the same 40 kB and the same second as the song present, so it is asked about, and the No
    // queued below leaves it out.
    const QString doppelt = neu(QStringLiteral("doppelt.mp3"), 40 * 1024, "D", "d", t);
    const QString abbruch = neu(QStringLiteral("abbruch.mp3"), 11 * 1024, "X", "x");
    const QString b = neu(QStringLiteral("b.mp3"), 12 * 1024, "B", "b");
    const QString gesperrt = neu(QStringLiteral("gesperrt.mp3"), 13 * 1024, "G", "g");
    ASSERT_TRUE(QFile::setPermissions(gesperrt, {}));
    // A file left over under the next free number: the failed copy removes it, its source being still there.
    testhilfen::schreibe_Bytes(Song(3), "alt");
    // False from a step stops the file operation, which makes this one copy fail while its source
    // stays.
    aktionen.bei_Schritt = [&](const QString& von) { return von != abbruch; };
    meldungen.answer(forms::vbNo);

    // Root can read a file in spite of its permissions; this guard takes that ability away while
    // it lives, so gesperrt.mp3 is refused for such a user too.
    const testhilfen::Ohne_Rechte_Ueberschreibung ohne_rechte;
    const auto genommen = kopiere_Lieder(
        {{a, 3}, {fehlt, 4}, {leer, 5}, {doppelt, 6}, {abbruch, 7}, {gesperrt, 9}, {b, 8}}, false, nullptr);

    // Taken are a (place 0) and b (place 6). The five entries between them use up no number, so
    // the two become songs 2 and 3.
    EXPECT_EQ(genommen.Kategorien, (std::vector<std::uint8_t>{3, 8}));
    // Every entry skipped, but the one the user declined, is named with why.
    EXPECT_EQ(
        nicht_genommen(genommen),
        (QStringList{QStringLiteral("1 Datei fehlt"), QStringLiteral("2 Datei ist leer"),
                     QStringLiteral("4 Fehler beim kopieren"), QStringLiteral("5 Datei kann nicht gelesen werden")}));
    EXPECT_EQ(genommen.Quellen, (QStringList{a, b}));
    // The table entries 2 and 3 are filled, but the count still says 1: the songs are not yet part
    // of the database when the copying returns.
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 1);
    EXPECT_EQ(lies_Bytes(Song(2)), lies_Bytes(a));
    // Number 3 was tried for abbruch.mp3 first and became free again after the failed copy.
    EXPECT_EQ(lies_Bytes(Song(3)), lies_Bytes(b));
    EXPECT_FALSE(QFileInfo::exists(Song(4)));
    EXPECT_EQ(Datenbank::Lieder[2].Kategorie, 3);
    EXPECT_EQ(Datenbank::Lieder[3].Kategorie, 8);
    // A missing, empty or unreadable file appears in the result and opens no message. The two
    // shown are the question about the duplicate and the failed copy.
    ASSERT_EQ(meldungen.shown.size(), 2);
    EXPECT_TRUE(meldungen.shown[0].text.contains(doppelt));
    EXPECT_EQ(meldungen.shown[1].text, Fehler_beim(QStringLiteral("kopieren"), abbruch));
    EXPECT_EQ(meldungen.shown[1].caption, QStringLiteral("Lied hinzufügen"));
    EXPECT_EQ(meldungen.shown[1].icon, forms::vbInformation);
    // Copies leave every source as it was.
    for (const QString& q : {a, doppelt, abbruch, b}) EXPECT_TRUE(QFileInfo::exists(q)) << q.toStdString();
}

TEST_F(Kopieren_Test, ADuplicateIsAskedOnEqualKilobytesAndSecondOnlyYesTakesNoSkips) {
    const rt::DateTime t = aufnahme::Zeitpunkt(3, 21, 15, 7);
    vorhanden(50 * 1024, QStringLiteral("Erster"), QStringLiteral("Gleich"), t);
    vorhanden(50 * 1024, QStringLiteral("Ohne"), QStringLiteral("Datei"), t, false); // never a suspect
    vorhanden(50 * 1024, QStringLiteral("Spaeter"), QStringLiteral("Sekunde"), aufnahme::Zeitpunkt(3, 21, 15, 8));
    vorhanden(50 * 1024, QStringLiteral("Zweiter"), QStringLiteral("Gleich"), t);
    // The same kilobytes (rounded) and the same second, the content and the milliseconds differ.
    const QString ja = neu(QStringLiteral("ja.mp3"), 50 * 1024 + 300, "Neu", "Ja", t, 700);
    // 50 * 1024 + 300 = 51500 bytes and 50 * 1024 - 200 = 51000 bytes are about 50.3 and 49.8 kB.
    // Both round to 50 and so match the songs present.
    const QString nein = neu(QStringLiteral("nein.mp3"), 50 * 1024 - 200, "Neu", "Nein", t);
    const QString groesser = neu(QStringLiteral("groesser.mp3"), 51 * 1024, "Neu", "Anders", t);
    // Answers are used in the order queued: Yes for song 1 and Yes for song 4, both about ja.mp3,
    // then No for nein.mp3. groesser.mp3 needs none, as no song has 51 kB.
    meldungen.answer(forms::vbYes);
    meldungen.answer(forms::vbYes);
    meldungen.answer(forms::vbNo);

    const auto genommen = kopiere_Lieder({{ja, 1}, {nein, 2}, {groesser, 3}}, false, nullptr);

    EXPECT_EQ(genommen.Kategorien, (std::vector<std::uint8_t>{1, 3}));
    EXPECT_EQ(lies_Bytes(Song(5)), lies_Bytes(ja));
    // Four songs were there, ja.mp3 became the fifth and nein.mp3 used no number, so groesser.mp3
    // is song 6.
    EXPECT_EQ(lies_Bytes(Song(6)), lies_Bytes(groesser));
    // Two suspects for the first file (songs 1 and 4), asked in song order; the No to the second
    // file's first suspect ends its search.
    ASSERT_EQ(meldungen.shown.size(), 3);
    // Builds the expected question from the source and the suspect's table entry. Both times print
    // as t, since source and suspect differ at most in milliseconds.
    const auto frage = [&](const QString& quelle, const QString& titel, std::int32_t lied) {
        const Datenbank::Lied& l = Datenbank::Lieder[static_cast<std::size_t>(lied)];
        return QStringLiteral("Die folgende Datei ist eventuell schon einmal in der Datenbank vorhanden:") + CR + CR +
               QStringLiteral("Dateiname: ") + quelle + CR + QStringLiteral("Datum/Zeit: ") + Datum_Zeit(t) + CR +
               QStringLiteral("Titel: ") + titel + CR + QStringLiteral("Artist: Neu") + CR + CR +
               QStringLiteral("Bereits vorhandenes Lied in der Datenbank:") + CR + CR + QStringLiteral("Datum/Zeit: ") +
               Datum_Zeit(t) + CR + QStringLiteral("Titel: ") + l.Titel + CR + QStringLiteral("Artist: ") + l.Artist +
               CR + CR + QStringLiteral("Soll dieses Lied trotzdem hinzugefügt werden?");
    };
    EXPECT_EQ(meldungen.shown[0].text, frage(ja, QStringLiteral("Ja"), 1));
    EXPECT_EQ(meldungen.shown[1].text, frage(ja, QStringLiteral("Ja"), 4));
    EXPECT_EQ(meldungen.shown[2].text, frage(nein, QStringLiteral("Nein"), 1));
    for (const auto& m : meldungen.shown) {
        EXPECT_EQ(m.caption, QStringLiteral("Lied hinzufügen"));
        EXPECT_EQ(m.buttons, forms::vbYesNo);
    }
}

TEST_F(Kopieren_Test, IdenticalFilesOfOneBatchAreBothTakenAndTheIndexIsBuiltOnce) {
    aufnahme::Fortschritts_Protokoll fortschritt;
    vorhanden(20 * 1024, QStringLiteral("Alt"), QStringLiteral("Lied"), aufnahme::Zeitpunkt(1, 1, 0, 0));
    const QString eins = neu(QStringLiteral("eins.mp3"), 30 * 1024);
    const QString zwei = quellen.datei(QStringLiteral("zwei.mp3"));
    ASSERT_TRUE(QFile::copy(eins, zwei));
    {
        // QFile::copy does not carry the modification time over. It is set here, so that the two
        // files agree in size and second and would be suspects if they were compared with each
        // other.
        QFile f(zwei);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QFileInfo(eins).lastModified(), QFileDevice::FileModificationTime));
    }

    // No answer is queued: the second file is held against the songs there before the batch, not
    // against the first one just taken, so no question comes.
    EXPECT_EQ(kopiere_Lieder({{eins, 0}, {zwei, 0}}, false, nullptr).Kategorien.size(), 2u);
    EXPECT_TRUE(meldungen.shown.isEmpty());
    EXPECT_EQ(lies_Bytes(Song(3)), lies_Bytes(eins));
    // The text for the gathering appears once for two files, which shows that the index is filled
    // once for the batch and not for each entry.
    EXPECT_EQ(fortschritt.Beschreibungen,
              (QStringList{QStringLiteral("Sammle Informationen..."), QStringLiteral("Lieder hinzufügen...")}));
}

TEST_F(Kopieren_Test, ACopyAndAMoveBothKeepTheSourceAndTheModificationTime) {
    for (const bool bewegen : {false, true}) {
        SCOPED_TRACE(bewegen);
        // Back to an empty database, so that the second round also uses number 1 and meets no file
        // left by the first.
        Datenbank::Anzahl_Lieder = 0;
        QFile::remove(Song(1));
        const QString q = neu(QStringLiteral("q.mp3"), 9 * 1024 + 77);
        const QByteArray inhalt = lies_Bytes(q);
        const QDateTime zeit = QFileInfo(q).lastModified();

        EXPECT_EQ(kopiere_Lieder({{q, 2}}, bewegen, nullptr).Quellen, QStringList{q});
        EXPECT_EQ(lies_Bytes(Song(1)), inhalt);
        EXPECT_EQ(QFileInfo(Song(1)).lastModified(), zeit);
        // The source of a move goes only after the save that names the song.
        EXPECT_EQ(lies_Bytes(q), inhalt);
        // On one file system a move's song is a second name of the source, not a copy of its bytes.
        struct stat a {
        }, b{};
        ASSERT_EQ(::stat(QFile::encodeName(q).constData(), &a), 0);
        ASSERT_EQ(::stat(QFile::encodeName(Song(1)).constData(), &b), 0);
        // A copy has an inode of its own. A move links the source under the song's name, which
        // gives both names the same inode.
        EXPECT_EQ(a.st_ino == b.st_ino, bewegen);
    }
}

TEST_F(Kopieren_Test, AMoveAcrossFileSystemsCopiesAndReportsAFailedCopy) {
    // The folder in shared memory has to lie on another file system than the database folder: a
    // hard link cannot cross file systems, so the move must copy the bytes.
    QTemporaryDir shm(QStringLiteral("/dev/shm/soravel-test-XXXXXX"));
    ASSERT_TRUE(shm.isValid());
    const QString q = schreibe(shm.filePath(QStringLiteral("q.mp3")), 64 * 1024, "A", "T");
    const QByteArray inhalt = lies_Bytes(q);
    {
        // A disk that fills up in the middle of the copy.
        testhilfen::Dateigroessen_Grenze grenze(16 * 1024);
        // The file has 64 kB and the limit is 16 kB, so the writing breaks off partway with EFBIG.
        // The source must survive, and no part may stay behind as song 1.
        const Lieder_Kopieren::Genommen g = kopiere_Lieder({{q, 1}}, true, nullptr);
        EXPECT_TRUE(g.Kategorien.empty());
        EXPECT_EQ(nicht_genommen(g), QStringList{QStringLiteral("0 Fehler beim bewegen")});
    }
    EXPECT_EQ(lies_Bytes(q), inhalt);
    {
        // A database folder that cannot be written.
        testhilfen::Ohne_Rechte_Ueberschreibung ohne_rechte;
        // A folder without write permission takes no new file, which gives EACCES. The write
        // permission is put back below, because the last transfer of the test needs it.
        ASSERT_EQ(::chmod(QFile::encodeName(db.pfad()).constData(), 0555), 0);
        EXPECT_TRUE(kopiere_Lieder({{q, 1}}, true, nullptr).Kategorien.empty());
        ::chmod(QFile::encodeName(db.pfad()).constData(), 0755);
    }
    EXPECT_EQ(lies_Bytes(q), inhalt);
    EXPECT_FALSE(QFileInfo::exists(Song(1)));
    // Each failure is said once, with the file named and what the system said of it.
    ASSERT_EQ(meldungen.shown.size(), 2);
    // In the order of the two attempts: the size limit first, then the folder.
    const int gruende[] = {EFBIG, EACCES};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(meldungen.shown[i].caption, QStringLiteral("Lied hinzufügen"));
        EXPECT_EQ(meldungen.shown[i].text, Fehler_beim(QStringLiteral("bewegen"), q) + CR + CR +
                                               QString::fromLocal8Bit(std::strerror(gruende[i])));
    }

    // And once it can, the song is copied; its source stays until a save names the song.
    EXPECT_EQ(kopiere_Lieder({{q, 1}}, true, nullptr).Quellen, QStringList{q});
    EXPECT_EQ(lies_Bytes(Song(1)), inhalt);
    EXPECT_EQ(lies_Bytes(q), inhalt);
}

TEST_F(Kopieren_Test, AfterAFailedMoveWhoseSourceIsGoneTheTargetIsTheOnlyCopyAndStays) {
    // Another file system, where a move copies.
    QTemporaryDir shm(QStringLiteral("/dev/shm/soravel-test-XXXXXX"));
    ASSERT_TRUE(shm.isValid());
    const QString weg = schreibe(shm.filePath(QStringLiteral("weg.mp3")), 8 * 1024, "A", "T");
    const QString danach = schreibe(shm.filePath(QStringLiteral("danach.mp3")), 7 * 1024, "A", "T");
    // Another program takes the file away while the move begins and leaves part of it at the target.
    aktionen.bei_Schritt = [&](const QString& von) {
        // Acts once: when the source is gone, later steps leave the part alone. Returning true
        // lets the operation go on, so the failure comes from the missing source and not from a
        // stop.
        if (von == weg && QFileInfo::exists(weg)) {
            testhilfen::schreibe_Bytes(Song(1), lies_Bytes(weg).left(1000));
            QFile::remove(weg);
        }
        return true;
    };

    const auto genommen = kopiere_Lieder({{weg, 4}, {danach, 5}}, true, nullptr);

    // The part is kept as song 1 (reported), and the next file does not land on it.
    EXPECT_EQ(genommen.Kategorien, (std::vector<std::uint8_t>{4, 5}));
    // With the source gone the part cannot be fetched again, so it is kept, where a failed target
    // whose source still exists is removed. Of the 8 kB, 1000 bytes are left.
    EXPECT_EQ(QFileInfo(Song(1)).size(), 1000);
    // Number 1 stays occupied by the part, so danach.mp3 gets number 2 with its full 7 kB.
    EXPECT_EQ(QFileInfo(Song(2)).size(), 7 * 1024);
    // Said once.
    ASSERT_EQ(meldungen.shown.size(), 1);
    EXPECT_TRUE(meldungen.shown[0].text.contains(weg)) << meldungen.shown[0].text.toStdString();
}

TEST_F(Kopieren_Test, OnlyTheSourcesBytesAtTheTargetCountAsArrived) {
    // A refused copy onto a file of the same length: that file is not the song, and it goes while
    // the source is still there.
    const QString q = neu(QStringLiteral("q.mp3"), 3000);
    // Has the same length of 3000 bytes but other content; a comparison of sizes alone would take
    // it for the song.
    testhilfen::schreibe_Bytes(Song(1), QByteArray(3000, 'x'));
    aktionen.Ersetzen = shell::Answer::No;
    CSHFileOp op;
    EXPECT_FALSE(Lieder_Kopieren::uebertrage(op, q, Song(1), 3000, false));
    EXPECT_FALSE(QFileInfo::exists(Song(1)));
    EXPECT_TRUE(QFileInfo::exists(q));
    // The same file under a second name, or a copy of it, has arrived.
    ASSERT_TRUE(rt::linkNoReplace(q, Song(1)));
    // Source and target are one file here, so their bytes agree and the transfer counts as done
    // although replacing is still refused.
    EXPECT_TRUE(Lieder_Kopieren::uebertrage(op, q, Song(1), 3000, false));
    // Song 2 does not exist yet, so this is a plain copy with nothing to replace.
    EXPECT_TRUE(Lieder_Kopieren::uebertrage(op, q, Song(2), 3000, false));
    EXPECT_EQ(lies_Bytes(Song(2)), lies_Bytes(q));
}

TEST_F(Kopieren_Test, TheTableLimitEndsTheCopyWithOneMessage) {
    // Leaves room for two: the first entries get Max_Lieder - 1 and Max_Lieder, and places 2 and 3
    // of the batch find the table full.
    Datenbank::Anzahl_Lieder = Datenbank::Max_Lieder - 2;
    std::vector<Eintrag> eintraege;
    for (int i = 1; i <= 4; ++i)
        eintraege.push_back({neu(QStringLiteral("%1.mp3").arg(i), 2048 + i), static_cast<std::uint8_t>(i)});

    const auto genommen = kopiere_Lieder(eintraege, false, nullptr);
    EXPECT_EQ(genommen.Kategorien, (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(nicht_genommen(genommen),
              (QStringList{QStringLiteral("2 die Datenbank ist voll"), QStringLiteral("3 die Datenbank ist voll")}));
    EXPECT_TRUE(QFileInfo::exists(Song(Datenbank::Max_Lieder)));
    EXPECT_FALSE(QFileInfo::exists(Song(Datenbank::Max_Lieder + 1)));
    // Song numbers start at 1, so a full table has Max_Lieder + 1 elements and must not grow
    // beyond that.
    EXPECT_EQ(Datenbank::Lieder.size(), static_cast<std::size_t>(Datenbank::Max_Lieder) + 1);
    ASSERT_EQ(meldungen.shown.size(), 1);
    // The message names the first entry that found no room, the third; the fourth appears in the
    // result without a message of its own.
    EXPECT_EQ(meldungen.shown[0].text, QStringLiteral("Es ist ein Fehler beim hinzufügen des Liedes \"") +
                                           eintraege[2].Quelle + QStringLiteral("\" aufgetreten!"));
    EXPECT_EQ(meldungen.shown[0].caption, QStringLiteral("Lieder hinzufügen"));
}

TEST_F(Kopieren_Test, TheEndOfTheSessionTakesNoFurtherEntry) {
    // beginShutdown changes the state of the whole process, so the test runs in a process of its
    // own and the later tests do not see it.
    testhilfen::in_eigenem_Prozess([&] {
        const QString a = neu(QStringLiteral("a.mp3"), 3000);
        const QString b = neu(QStringLiteral("b.mp3"), 4000);
        aktionen.bei_Schritt = [&](const QString& von) {
            // The end begins while a.mp3 is being copied. That copy is still finished and counted,
            // and b.mp3 is not begun.
            if (von == a) forms::beginShutdown();
            return true;
        };
        EXPECT_EQ(kopiere_Lieder({{a, 1}, {b, 2}}, false, nullptr).Kategorien.size(), 1u);
        EXPECT_TRUE(QFileInfo::exists(Song(1)));
        EXPECT_FALSE(QFileInfo::exists(Song(2)));
    });
}

TEST_F(Kopieren_Test, TheIndexFindsSongsBySizeAndSecondOnly) {
    const rt::DateTime t = aufnahme::Zeitpunkt(5, 10, 0, 0);
    vorhanden(4096, QStringLiteral("a"), QStringLiteral("a"), t);
    vorhanden(4096, QStringLiteral("b"), QStringLiteral("b"), t, false);
    vorhanden(5120, QStringLiteral("c"), QStringLiteral("c"), t);
    vorhanden(4096, QStringLiteral("d"), QStringLiteral("d"), t);
    Lieder_Kopieren::Doppel_Index index;
    // The lookups below work on what this call gathers, so it has to come first and after the last
    // song is created.
    index.fuelle(Datenbank::Anzahl_Lieder);
    // The size is asked in kilobytes: 4096 bytes are 4. Songs 1 and 4 match and come in ascending
    // order; song 2 has the same values but no file, and song 3 has 5 kB.
    EXPECT_EQ(index.Verdaechtige(4, t), (std::vector<std::int32_t>{1, 4}));
    EXPECT_EQ(index.Verdaechtige(5, t), (std::vector<std::int32_t>{3}));
    EXPECT_TRUE(index.Verdaechtige(4, aufnahme::Zeitpunkt(5, 10, 0, 1)).empty());
    EXPECT_EQ(index.Zeit(4), t);
    // A song without a file has no time of its own and gives the default value.
    EXPECT_EQ(index.Zeit(2), rt::DateTime());
}

TEST_F(Kopieren_Test, ALogoutIsHeardAtTheNextSongAndAMoveLeavesEverySourceInPlace) {
    testhilfen::in_eigenem_Prozess([&] {
        const QString a = neu(QStringLiteral("a.mp3"), 3000);
        const QString b = neu(QStringLiteral("b.mp3"), 4000);
        const QString c = neu(QStringLiteral("c.mp3"), 5000);
        const QByteArray bytes_a = lies_Bytes(a);
        // Lets the logout come after one song under this display, so a.mp3 is complete and the
        // batch ends before b.mp3.
        testhilfen::Abmeldung_nach abmeldung(1, QStringLiteral("Lieder hinzufügen..."));
        const Lieder_Kopieren::Genommen g = kopiere_Lieder({{a, 1}, {b, 2}, {c, 3}}, true, nullptr);
        // The song taken is whole under its number; its source goes only after a save names it.
        ASSERT_EQ(g.Kategorien.size(), 1u);
        EXPECT_EQ(lies_Bytes(Song(1)), bytes_a);
        EXPECT_FALSE(QFileInfo::exists(Song(2)));
        for (const QString& quelle : {a, b, c}) EXPECT_TRUE(QFileInfo::exists(quelle)) << quelle.toStdString();
        // The end of the session is not treated as a failed transfer, so no message may hold it
        // up.
        EXPECT_TRUE(meldungen.shown.isEmpty());
        // One display for the copies.
        EXPECT_EQ(abmeldung.Beschreibungen, QStringList{QStringLiteral("Lieder hinzufügen...")});
        // The display is brought to 100 although one song of three was taken.
        EXPECT_EQ(abmeldung.Prozente.back(), 100);
    });
}
