/*
 * These tests compare the open database with a source in another folder and bring the source's
 * songs over. beginne reads the source and sorts its songs into missing, changed and the same; the
 * listed ones are then copied singly or all together, put on the ignore list or removed. The later
 * calls work on rows of the list now shown, so beginne must have returned gelistet before them.
 * Database, ignore list and clock are global, which is why the fixture sets them up and clears
 * them around each test, with real files in two temporary folders.
 */
#include "app/exchange/live_abgleich_zustand.h"

#include "app/core/datenbank.h"
#include "app/core/ignorieren.h"
#include "app/core/lied_dienste.h"
#include "app/core/lied_eintrag.h"
#include "app/core/mp3_tag.h"
#include "tests/support/abmeldung.h"
#include "tests/support/doubles/manualclock.h"
#include "tests/support/doubles/scriptedfileoperationdialogs.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/eigener_prozess.h"
#include "tests/support/fremde_datenbank.h"
#include "tests/support/mp3_dateien.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

namespace {

using forms::CR;
using Start = Live_Abgleich_Zustand::Start;
using Kopie = Live_Abgleich_Zustand::Kopie;

rt::DateTime Zeit(int tag, int stunde = 12) {
    rt::DateTime d;
    rt::DateTime::DateSerial(2024, 3, tag, d);
    return d + rt::DateTime::TimeSerial(stunde, 0, 0);
}

// A song file with its tag, of kilobytes × 1024 bytes (plus rest), modified at zeit.
void schreibe_Lied(const QString& pfad, const QString& artist, const QString& titel, int kilobytes, rt::DateTime zeit,
                   int rest = 0) {
    // The names are stored as Latin-1, as an ID3v1 tag holds single-byte text. A failed ASSERT
    // here leaves only this helper and not the calling test, which then goes on without a usable
    // file.
    ASSERT_TRUE(testhilfen::schreibe_MP3(pfad, testhilfen::stille_Rahmen(8), std::int64_t{kilobytes} * 1024 + rest,
                                         testhilfen::ID3v1_Tag({titel.toLatin1(), artist.toLatin1(), {}, {}, {}, 0})));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    // The time is set after the content is written, because writing would change it again. Qt
    // needs the file open for this call.
    ASSERT_TRUE(datei.setFileTime(zeit.toQDateTime(), QFileDevice::FileModificationTime));
}

// Maps file name to content, so that comparing two snapshots shows added, removed and altered
// files. Hidden files are not listed, so names with a leading dot do not appear on Unix, and file
// times are not compared.
QMap<QString, QByteArray> Stand(const QString& ordner) {
    QMap<QString, QByteArray> stand;
    for (const QFileInfo& info : QDir(ordner).entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
        stand.insert(info.fileName(), testhilfen::lies_Bytes(info.filePath()));
    return stand;
}

// The open database (six categories, songs added by lokal) in one folder, the source in another.
class Live_Abgleich_Zustand_Test : public ::testing::Test {
protected:
    Live_Abgleich_Zustand_Test() {
        Datenbank::reset();
        Ignorieren::reset();
        Datenbank::DB_Verzeichnis = db.pfad();
        Datenbank::setze_Standard_Kategorien(true);
        // The clock is kept by address, and uhr already exists since members are built before this
        // body runs.
        rt::setClock(&uhr);
    }
    ~Live_Abgleich_Zustand_Test() override {
        // Must happen here, in the destructor's body: uhr is destroyed right afterwards and the
        // global pointer would dangle.
        rt::setClock(nullptr);
        Datenbank::reset();
        Ignorieren::reset();
    }

    // Song Anzahl_Lieder + 1 of the open database; its file only when zeit is given.
    void lokal(const char* artist, const char* titel, int kilobytes, std::optional<rt::DateTime> zeit) {
        // Counted up before use, so the first song gets number 1 and slot 0 stays free. The same
        // number names the file.
        const std::int32_t nr = ++Datenbank::Anzahl_Lieder;
        Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(nr)];
        lied.Artist = QString::fromUtf8(artist);
        lied.Titel = QString::fromUtf8(titel);
        lied.Dateigröße = kilobytes;
        lied.Kategorie = 1;
        if (zeit) schreibe_Lied(db.datei(Lied_Dienste::Lied_Dateiname(nr)), lied.Artist, lied.Titel, kilobytes, *zeit);
    }

    // A song of the source as its record has it; its file (with the same names in its tag unless
    // given) only when zeit is given.
    struct Quelllied {
        // Record and tag can carry different names, which lets a test tell which of the two a step
        // used. The default category 2 is Techno in the default category list of Quelle.
        const char* artist;
        const char* titel;
        int kilobytes;
        std::optional<rt::DateTime> zeit;
        std::uint8_t kategorie = 2;
        const char* Tag_Artist = nullptr;
        const char* Tag_Titel = nullptr;
    };
    void Quelle(const QList<Quelllied>& lieder,
                const QStringList& kategorien = {QStringLiteral("Alle"), QStringLiteral("Techno"),
                                                 QStringLiteral("Jazz")},
                const QString& name = QStringLiteral("MP3_Info.MDB")) {
        QList<fremde_db::Lied> saetze;
        for (int i = 1; i <= lieder.size(); ++i) {
            const Quelllied& l = lieder[i - 1];
            saetze.append({QString::fromUtf8(l.artist), QString::fromUtf8(l.titel), l.kilobytes, l.kategorie, 7});
            // The file takes its number from the record's position, so record 2 belongs to
            // 00000002.MP3. Files from an earlier call are not removed, only those whose number is
            // given again are rewritten.
            if (l.zeit)
                schreibe_Lied(quelle.datei(Lied_Dienste::Lied_Dateiname(i)),
                              QString::fromUtf8(l.Tag_Artist ? l.Tag_Artist : l.artist),
                              QString::fromUtf8(l.Tag_Titel ? l.Tag_Titel : l.titel), l.kilobytes, *l.zeit);
        }
        testhilfen::schreibe_Bytes(quelle.datei(name), fremde_db::Datenbankdatei(saetze, kategorien));
    }

    // The numbers are those of the source's records, in list order, and not numbers of local
    // songs.
    static QList<std::int32_t> Nummern(const std::vector<Live_Abgleich_Zustand::Eintrag>& liste) {
        QList<std::int32_t> n;
        for (const auto& e : liste) n << e.Nr;
        return n;
    }
    QString Song(std::int32_t nr) const { return db.pfad() + Lied_Dienste::Lied_Dateiname(nr); }

    // The question for a category: records the song asked for and the song count at that time.
    Live_Abgleich_Zustand::Frage Antwort(std::uint8_t kategorie) {
        // The returned function records into this fixture through this, so it must not outlive the
        // test. The song count it stores shows whether the question came between copies or after
        // them.
        return [this, kategorie](const QString& titel, const QString& artist, const QString& pfad) {
            gefragt << titel + QLatin1Char('|') + artist + QLatin1Char('|') + pfad;
            gefragt_bei << Datenbank::Anzahl_Lieder;
            return kategorie;
        };
    }

    testhilfen::Temp_Ordner db;
    testhilfen::Temp_Ordner quelle;
    // Set to 20 March 2024, later than the file times the tests give.
    rt::ManualClock uhr{Zeit(20)};
    forms::ScriptedMessageBoxes meldungen;
    Live_Abgleich_Zustand zustand;
    QStringList gefragt;
    QList<std::int32_t> gefragt_bei;
};

} // namespace

TEST_F(Live_Abgleich_Zustand_Test, TheOwnFolderAFolderWithoutADatabaseAndAnUnreadableOneAreRefused) {
    testhilfen::Temp_Ordner links;
    ASSERT_TRUE(QFile::link(QDir::cleanPath(db.pfad()), links.datei(QStringLiteral("verweis"))));
    testhilfen::Temp_Ordner leer;
    testhilfen::Temp_Ordner abgelehnt;
    QByteArray fremder_Kopf = fremde_db::Datenbankdatei({{QStringLiteral("A"), QStringLiteral("T"), 1, 1, 0}});
    // Only the first line is replaced, up to its carriage return. The rest stays a valid database,
    // so it is the header that causes the refusal.
    fremder_Kopf.replace(0, fremder_Kopf.indexOf('\r'), "Unsinn");
    testhilfen::schreibe_Bytes(abgelehnt.datei(QStringLiteral("MP3_Info.MDB")), fremder_Kopf);
    testhilfen::Temp_Ordner beschaedigt;
    const QByteArray ganz = fremde_db::Datenbankdatei({{QStringLiteral("A"), QStringLiteral("T"), 1, 1, 0}});
    const QString beschaedigte_Datei = beschaedigt.datei(QStringLiteral("MP3_Info.MDB"));
    // Cutting 12 bytes off the end leaves the header intact, so this one passes the check that the
    // case before fails and breaks only while being read.
    testhilfen::schreibe_Bytes(beschaedigte_Datei, ganz.left(ganz.size() - 12));

    const QString selbst = QStringLiteral("Sie können nicht die Datenbank mit sich selbst vergleichen!");
    const struct {
        const char* name;
        QString ordner;
        QString meldung;
    } faelle[] = {
        {"the own folder", db.pfad(), selbst},
        {"the own folder without its slash", db.pfad().chopped(1), selbst},
        {"the own folder through a link", links.datei(QStringLiteral("verweis")), selbst},
        {"the own folder through ..", db.pfad() + QStringLiteral("../") + QDir(db.pfad()).dirName(), selbst},
        {"no database", leer.pfad(), QStringLiteral("In dem angegebenem Verzeichnis existiert keine Soravel!")},
        {"a header the check refuses", abgelehnt.pfad(),
         QStringLiteral("Es ist ein Fehler beim öffnen der Soravel aufgetreten.")},
        {"a damaged file", beschaedigt.pfad(),
         QStringLiteral("Die Datenbank-Datei \"") + beschaedigte_Datei +
             QStringLiteral("\" ist beschädigt oder unvollständig und konnte nicht gelesen werden!")},
    };
    for (const auto& fall : faelle) {
        // The same state object serves all cases, so the boxes are cleared to keep one case's
        // message from satisfying the next.
        meldungen.shown.clear();
        EXPECT_EQ(zustand.beginne(fall.ordner), Start::abgebrochen) << fall.name;
        ASSERT_FALSE(meldungen.shown.isEmpty()) << fall.name;
        // Only the last box is compared; a case may show others before it.
        EXPECT_EQ(meldungen.shown.last().text, fall.meldung) << fall.name;
        EXPECT_EQ(meldungen.shown.last().caption, QStringLiteral("Live abgleich mit Datenbank")) << fall.name;
        EXPECT_TRUE(zustand.fehlende().empty()) << fall.name;
        EXPECT_TRUE(zustand.Quell_Verzeichnis().isEmpty()) << fall.name;
    }
    // Nothing was read into the open database's folder or written there.
    EXPECT_TRUE(Stand(db.pfad()).isEmpty());
}

TEST_F(Live_Abgleich_Zustand_Test, NothingToListSaysTheDatabasesAreIdentical) {
    lokal("A", "Eins", 10, Zeit(1));
    lokal("B", "Zwei", 20, Zeit(2));
    const struct {
        const char* name;
        QList<Quelllied> lieder;
        bool ignoriert;
    } faelle[] = {
        {"a source without songs", {}, false},
        {"every song identical", {{"A", "Eins", 10, Zeit(1)}, {"B", "Zwei", 20, Zeit(2)}}, false},
        {"every song identical or ignored", {{"A", "Eins", 10, Zeit(1)}, {"Neu", "Lied", 30, Zeit(3)}}, true},
    };
    for (const auto& fall : faelle) {
        Ignorieren::reset();
        // The list is filled by hand here, so it is also marked as loaded by hand.
        Ignorieren::Ignorieren_geladen = true;
        if (fall.ignoriert) {
            Ignorieren::Ignorieren_Anzahl = 1;
            // Entries start at 1 and hold the title before the artist, the reverse of the order in
            // Quelllied.
            Ignorieren::Ignorieren_Liste[1] = {QStringLiteral("Lied"), QStringLiteral("Neu")};
        }
        Quelle(fall.lieder);
        meldungen.shown.clear();

        // In the third case record 1 equals song 1, and record 2 would be missing here if it were
        // not on the ignore list. With nothing left to show, the result is identisch and not an
        // empty list.
        EXPECT_EQ(zustand.beginne(quelle.pfad()), Start::identisch) << fall.name;
        ASSERT_EQ(meldungen.shown.size(), 1) << fall.name;
        EXPECT_EQ(meldungen.shown[0].text, QStringLiteral("Die beiden Datenbanken scheinen identisch zu seien."));
        EXPECT_EQ(meldungen.shown[0].caption, QStringLiteral("Live abgleich mit Datenbank"));
        EXPECT_TRUE(zustand.fehlende().empty() && zustand.andere().empty()) << fall.name;
    }
}

TEST_F(Live_Abgleich_Zustand_Test, EachSourceSongIsMissingChangedOrTheSameByItsFirstMatchHere) {
    rt::DateTime Neujahr;
    // Midnight on 1 January 2024, the year the fixture's clock shows. A source song without a file
    // is compared with this date, so one of 30 kilobytes meets the file of song 4.
    rt::DateTime::DateSerial(2024, 1, 1, Neujahr);
    lokal("A", "Eins", 10, Zeit(1));
    lokal("B", "Zwei", 20, Zeit(2));
    lokal("A", "Eins", 11, Zeit(3)); // would be the same song, but song 1 comes first
    lokal("J", "Januar", 30, Neujahr);
    lokal("I", "Gleich", 40, Zeit(5));
    lokal("Nur", "Hier", 50, Zeit(6)); // only here: never listed
    Ignorieren::Ignorieren_geladen = true;
    Ignorieren::Ignorieren_Anzahl = 1;
    Ignorieren::Ignorieren_Liste[1] = {QStringLiteral("Ignoriert"), QStringLiteral("G")};
    // Found whatever the case of its name.
    Quelle(
        {
            {"I", "Gleich", 40, Zeit(5)},    // 1 the same
            {"A", "Eins", 11, Zeit(3)},      // 2 changed: song 1 has its names and comes first
            {"B", "Zwei", 20, Zeit(9)},      // 3 changed: another date
            {"B", "Zwei", 21, Zeit(2)},      // 4 changed: another size
            {"X", "Anders", 20, Zeit(2)},    // 5 changed: another title, the file of song 2
            {"K", "Ohne Datei", 30, {}},     // 6 changed: no file is 1 January, the file of song 4
            {"N", "Neu", 50, Zeit(7)},       // 7 missing
            {"G", "Ignoriert", 60, Zeit(8)}, // 8 ignored: counted as the same
            {"g", "ignoriert", 60, Zeit(8)}, // 9 missing: the ignore list compares exactly
        },
        {QStringLiteral("Alle")}, QStringLiteral("mp3_info.mdb"));

    ASSERT_EQ(zustand.beginne(quelle.pfad()), Start::gelistet);

    EXPECT_TRUE(meldungen.shown.isEmpty());
    // Record 8 is on the ignore list and absent here, while record 9 has the same names in lower
    // case and is therefore listed.
    EXPECT_EQ(Nummern(zustand.fehlende()), (QList<std::int32_t>{7, 9}));
    EXPECT_EQ(Nummern(zustand.andere()), (QList<std::int32_t>{2, 3, 4, 5, 6}));
    // Records 1 and 8. With the two missing and five changed ones this accounts for all nine
    // records, so none is dropped or counted twice.
    EXPECT_EQ(zustand.gleiche(), 2);
    EXPECT_EQ(zustand.fehlende()[0].Text, QStringLiteral("N - Neu"));
    // After beginne the missing songs are shown, which is mode 1. zeige(2) switches to the changed
    // ones, and rows from then on refer to that list.
    EXPECT_EQ(zustand.Anzeige_Modus(), 1);
    EXPECT_EQ(zustand.Zeilen(), (QStringList{QStringLiteral("N - Neu"), QStringLiteral("g - ignoriert")}));
    zustand.zeige(2);
    EXPECT_EQ(zustand.Zeilen().size(), 5);
    // Row 4 is the fifth changed song, record 6. The path is formed from the record number even
    // though this record has no file.
    EXPECT_EQ(zustand.Quelldatei(4), quelle.datei(QStringLiteral("00000006.MP3")));
    EXPECT_EQ(zustand.Quell_Verzeichnis(), quelle.pfad());
}

TEST_F(Live_Abgleich_Zustand_Test, WithAnEmptyDatabaseEverySongIsMissing) {
    Quelle({{"A", "Eins", 10, Zeit(1)}, {"B", "Zwei", 20, {}}});
    ASSERT_EQ(zustand.beginne(quelle.pfad()), Start::gelistet);
    // The second record has no file and is listed all the same; without local songs there is
    // nothing its substitute date could match.
    EXPECT_EQ(Nummern(zustand.fehlende()), (QList<std::int32_t>{1, 2}));
    EXPECT_TRUE(zustand.andere().empty());
    EXPECT_EQ(zustand.gleiche(), 0);
}

TEST_F(Live_Abgleich_Zustand_Test, ACopiedSongTakesItsTagAndTheCategoryMappedByNameOrAsked) {
    // Two categories here are called Techno: the last one is taken.
    Datenbank::Kategorie_Name[5] = QStringLiteral("Techno");
    lokal("A", "Eins", 10, Zeit(1));
    // The records cover three ways to a category: 2 is mapped by name, 3 has no namesake here, and
    // 25 lies outside the permitted range.
    Quelle({
        {"Satz", "Techno", 40, Zeit(2), 2, "Tag Artist", "Tag Titel"},
        {"Satz", "Jazz", 20, Zeit(3), 3},
        {"Satz", "Kaputt", 30, Zeit(4), 25},
    });
    const auto vorher = Stand(quelle.pfad());
    ASSERT_EQ(zustand.beginne(quelle.pfad()), Start::gelistet);

    ASSERT_EQ(zustand.Kat_Anzahl(), 3);
    EXPECT_EQ(zustand.Kat_Ziel(1), 1);
    // Categories 5 and 6 are both called Techno, and the later one wins. A target of 0, as for
    // Jazz, stands for asking at each song.
    EXPECT_EQ(zustand.Kat_Ziel(2), 6);
    EXPECT_EQ(zustand.Kat_Ziel(3), 0);
    EXPECT_EQ(zustand.KatListe_Zeile(2), QStringLiteral("Techno --->Techno"));
    EXPECT_EQ(zustand.KatListe_Zeile(3), QStringLiteral("Jazz --->bei jedem Lied fragen"));
    // Red signals that at least one source category has no usable target, here Jazz. It is worked
    // out anew from the current state, as the checks at the end show.
    EXPECT_TRUE(zustand.KatListe_rot());

    const auto erstes = zustand.kopiere_Lied_aus_Quelle(0, Antwort(4), nullptr);
    ASSERT_EQ(erstes.kopie, Kopie::kopiert);
    // Song 1 was there already, so the copy takes the next free number.
    ASSERT_EQ(erstes.nr, 2);
    const Datenbank::Lied& lied = Datenbank::Lieder[2];
    EXPECT_EQ(lied.Titel, QStringLiteral("Tag Titel"));
    EXPECT_EQ(lied.Artist, QStringLiteral("Tag Artist"));
    EXPECT_EQ(lied.Dateigröße, 40);
    EXPECT_EQ(lied.Kategorie, 6);
    // The count starts at 0 for a copied song.
    EXPECT_EQ(lied.Anzahl, 0);
    EXPECT_NE(lied.Dauer, rt::DateTime::TimeSerial(0, 0, 0));
    EXPECT_EQ(lied.Dauer, Lied_Dienste::Lied_Spielzeit(2));
    EXPECT_EQ(testhilfen::lies_Bytes(Song(2)), vorher.value(QStringLiteral("00000001.MP3")));
    EXPECT_TRUE(gefragt.isEmpty());
    // A copied entry leaves the list and the rest move up, so each following copy again takes row
    // 0.
    EXPECT_EQ(zustand.Zeilen(), (QStringList{QStringLiteral("Satz - Jazz"), QStringLiteral("Satz - Kaputt")}));

    // Unmapped: asked with the song as entered; a category outside 1..20 is asked too, and no
    // answer is category 1.
    EXPECT_EQ(zustand.kopiere_Lied_aus_Quelle(0, Antwort(4), nullptr).kopie, Kopie::kopiert);
    EXPECT_EQ(zustand.kopiere_Lied_aus_Quelle(0, Antwort(0), nullptr).kopie, Kopie::kopiert);
    // The question names the copy in the database's own folder, so the file is already in place
    // when it is asked. Jazz became song 3 and got the answer 4; Kaputt became song 4, and the
    // answer 0 left it in category 1.
    EXPECT_EQ(gefragt, (QStringList{QStringLiteral("Jazz|Satz|") + Song(3), QStringLiteral("Kaputt|Satz|") + Song(4)}));
    EXPECT_EQ(Datenbank::Lieder[3].Kategorie, 4);
    EXPECT_EQ(Datenbank::Lieder[4].Kategorie, 1);
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 4);
    EXPECT_TRUE(zustand.Liste().empty());
    EXPECT_TRUE(meldungen.shown.isEmpty());
    EXPECT_FALSE(Lied_Eintrag::Aufnahme_laeuft());
    // The source is only read.
    EXPECT_EQ(Stand(quelle.pfad()), vorher);

    // The mapping chosen by hand; a category deleted since means asking again.
    zustand.setze_Kat_Ziel(3, 2);
    EXPECT_EQ(zustand.KatListe_Zeile(3), QStringLiteral("Jazz --->Freestyle"));
    EXPECT_FALSE(zustand.KatListe_rot());
    // Techno points to category 6, which no longer exists with five categories. Its target name is
    // then empty and the list turns red again, although the mapping itself was not touched.
    Datenbank::Anzahl_Kategorien = 5;
    EXPECT_TRUE(zustand.KatListe_rot());
    EXPECT_EQ(zustand.KatListe_Zeile(2), QStringLiteral("Techno --->"));
}

TEST_F(Live_Abgleich_Zustand_Test, AlleHinzufuegenTakesEverySongItCanInOnePassAndAsksTheCategoriesAfterwards) {
    lokal("A", "Eins", 10, Zeit(1));
    Quelle({
        {"Q", "Techno", 10, Zeit(2), 2},
        {"Q", "Ohne Datei", 20, {}, 2},
        {"Q", "Besetzt", 30, Zeit(3), 2},
        {"Q", "Jazz", 40, Zeit(4), 3},
    });
    ASSERT_EQ(zustand.beginne(quelle.pfad()), Start::gelistet);
    // A file a killed run left under number 3 (and a part of a copy under its temporary name) is the
    // program's own: it goes unasked, and the third song takes the number.
    testhilfen::schreibe_Bytes(Song(3), "alt");
    testhilfen::schreibe_Bytes(db.datei(QStringLiteral(".00000003.MP3.neu")), "halb");
    // The answer has to be queued before the question comes, as the scripted box replies at once.
    meldungen.answer(forms::vbYes);
    ASSERT_TRUE(zustand.alle_hinzufuegen_bestaetigt());
    EXPECT_EQ(meldungen.shown[0].text, QStringLiteral("Wollen sie wirklich alle 4 Lieder hinzufügen?"));
    EXPECT_EQ(meldungen.shown[0].caption, QStringLiteral("Lieder hinzufügen"));
    // Cleared so that the later count of one box covers the pass alone, without the question
    // before it.
    meldungen.shown.clear();

    // Record 1 becomes song 2, record 2 has no file and uses up no number, record 3 becomes song 3
    // and record 4 song 4. That makes three songs taken out of four.
    EXPECT_EQ(zustand.alle_hinzufuegen(Antwort(5), nullptr), 3);

    EXPECT_EQ(Datenbank::Anzahl_Lieder, 4);
    EXPECT_EQ(Datenbank::Lieder[2].Titel, QStringLiteral("Techno"));
    EXPECT_EQ(Datenbank::Lieder[2].Kategorie, 6); // Techno
    EXPECT_EQ(Datenbank::Lieder[3].Titel, QStringLiteral("Besetzt"));
    EXPECT_EQ(Datenbank::Lieder[4].Titel, QStringLiteral("Jazz"));
    EXPECT_EQ(Datenbank::Lieder[4].Kategorie, 5);
    EXPECT_FALSE(QFileInfo::exists(db.datei(QStringLiteral(".00000003.MP3.neu"))));
    // Asked once, after every copy.
    EXPECT_EQ(gefragt_bei, QList<std::int32_t>{4});
    const auto Fehler = [](const QString& pfad) {
        return QStringLiteral("Es ist ein Fehler beim kopieren der Datei") + CR + CR + pfad + CR + CR +
               QStringLiteral("aufgetreten!");
    };
    // A song that cannot be copied gets its own message and does not end the pass; it also stays
    // in the list for another try.
    ASSERT_EQ(meldungen.shown.size(), 1);
    EXPECT_EQ(meldungen.shown[0].text, Fehler(quelle.datei(QStringLiteral("00000002.MP3"))));
    EXPECT_EQ(meldungen.shown[0].caption, QStringLiteral("Lied hinzufügen"));
    EXPECT_EQ(Nummern(zustand.fehlende()), (QList<std::int32_t>{2}));
    EXPECT_FALSE(QFileInfo::exists(Song(5)));
    EXPECT_FALSE(Lied_Eintrag::Aufnahme_laeuft());

    meldungen.answer(forms::vbNo);
    EXPECT_FALSE(zustand.alle_hinzufuegen_bestaetigt());
    // The wording follows the number of entries left, Lied for one and Lieder for several.
    EXPECT_EQ(meldungen.shown.last().text, QStringLiteral("Wollen sie wirklich alle 1 Lied hinzufügen?"));
}

TEST_F(Live_Abgleich_Zustand_Test, ACopyThatFailsIsSaidOnceAndAFolderThatIsGoneEndsAllWithOneMessage) {
    Quelle({{"Q", "Gross", 64, Zeit(2)}, {"Q", "Frei", 10, Zeit(3)}});
    ASSERT_EQ(zustand.beginne(quelle.pfad()), Start::gelistet);
    {
        // A disk that fills up during the copy: the file operation names the file and why, and
        // the reconciliation adds no second message.
        testhilfen::Dateigroessen_Grenze grenze(16 * 1024);
        EXPECT_EQ(zustand.kopiere_Lied_aus_Quelle(0, Antwort(1), nullptr).kopie, Kopie::fehlgeschlagen);
    }
    ASSERT_EQ(meldungen.shown.size(), 1);
    EXPECT_TRUE(meldungen.shown[0].text.contains(quelle.datei(QStringLiteral("00000001.MP3"))))
        << meldungen.shown[0].text.toStdString();
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 0);
    // A broken copy must leave neither a song nor part of a file, or number 1 would be occupied by
    // half a song.
    EXPECT_FALSE(QFileInfo::exists(Song(1)));

    // The database folder went: said once, not "0 MB" free, and nothing is tried.
    meldungen.shown.clear();
    const QString weg = db.pfad() + QStringLiteral("weg/");
    // Points the open database at a folder that was never created, while the source stays readable
    // and both entries are still listed.
    Datenbank::DB_Verzeichnis = weg;
    EXPECT_EQ(zustand.alle_hinzufuegen(Antwort(1), nullptr), 0);
    // One message for the whole pass although two songs wait, so the folder is checked before the
    // songs and not with each of them.
    ASSERT_EQ(meldungen.shown.size(), 1);
    EXPECT_EQ(meldungen.shown[0].text, QStringLiteral("Das Verzeichnis der Datenbank\r\r") + weg +
                                           QStringLiteral("\r\rexistiert nicht mehr, oder ist momentan nicht "
                                                          "verfügbar.\r\rEs wurde kein Lied hinzugefügt."));
    EXPECT_EQ(meldungen.shown[0].caption, QStringLiteral("Lied hinzufügen"));
    // The missing folder must not be created on the way.
    EXPECT_FALSE(QFileInfo::exists(weg));
    EXPECT_EQ(zustand.fehlende().size(), 2u);
}

TEST_F(Live_Abgleich_Zustand_Test, AFullSongTableTakesNothingAndSaysSo) {
    Quelle({{"Q", "Lied", 10, Zeit(2)}});
    ASSERT_EQ(zustand.beginne(quelle.pfad()), Start::gelistet);
    // Only the count is raised and the slots stay empty, which is enough to make the table count
    // as full.
    Datenbank::Anzahl_Lieder = Datenbank::Max_Lieder;

    EXPECT_EQ(zustand.kopiere_Lied_aus_Quelle(0, Antwort(1), nullptr).kopie, Kopie::voll);

    ASSERT_EQ(meldungen.shown.size(), 1);
    EXPECT_EQ(meldungen.shown[0].text,
              QStringLiteral("Die Datenbank ist voll! Es können maximal 5000 Lieder in einer Datenbank sein!"));
    EXPECT_EQ(Datenbank::Anzahl_Lieder, Datenbank::Max_Lieder);
    // The number after the last permitted one must not appear as a file, so the limit has to stop
    // the copy before anything is written.
    EXPECT_FALSE(QFileInfo::exists(Song(Datenbank::Max_Lieder + 1)));
    EXPECT_EQ(zustand.fehlende().size(), 1U);
}

TEST_F(Live_Abgleich_Zustand_Test, RemovingAnEntrySelectsTheOneNowInItsPlaceOrTheNewLast) {
    Quelle({{"Q", "1", 10, Zeit(2)}, {"Q", "2", 10, Zeit(3)}, {"Q", "3", 10, Zeit(4)}});
    ASSERT_EQ(zustand.beginne(quelle.pfad()), Start::gelistet);

    // From records 1 2 3, removing row 2 leaves 1 2 and selects the new last row 1. Removing row 0
    // then leaves record 2, now at row 0. Row 5 does not exist, so nothing is removed and nothing
    // is selected; the same holds once the list is empty.
    EXPECT_EQ(zustand.entferne(2), 1);
    EXPECT_EQ(zustand.entferne(0), 0);
    EXPECT_EQ(zustand.entferne(5), std::nullopt);
    EXPECT_EQ(Nummern(zustand.fehlende()), QList<std::int32_t>{2});
    EXPECT_EQ(zustand.entferne(0), std::nullopt);
    EXPECT_EQ(zustand.entferne(0), std::nullopt);
    EXPECT_TRUE(zustand.fehlende().empty());
}

TEST_F(Live_Abgleich_Zustand_Test, AnIgnoredSongIsSavedWithItsTagsNamesAndLeavesTheList) {
    Quelle({{"Satz", "Eins", 10, Zeit(2), 2, "Tag A", "Tag T"}, {"Satz", "Zwei", 10, Zeit(3)}});
    ASSERT_EQ(zustand.beginne(quelle.pfad()), Start::gelistet);
    ASSERT_TRUE(Ignorieren::Ignorieren_geladen);

    std::optional<int> auswahl;
    // The return value says whether the entry was dealt with, while auswahl receives the row to
    // select next and is empty when none is left.
    ASSERT_TRUE(zustand.ignoriere(0, auswahl));

    EXPECT_EQ(auswahl, 0);
    EXPECT_EQ(zustand.Zeilen(), QStringList{QStringLiteral("Satz - Zwei")});
    ASSERT_TRUE(Datenbank::speichere_Datenbank(false));
    const QByteArray liste = testhilfen::lies_Bytes(db.datei(QStringLiteral("MP3_Info.LIL")));
    // The saved file has the artist before the title, unlike an entry in memory. The names are
    // those of the tag and not Satz and Eins from the record.
    EXPECT_TRUE(liste.endsWith("Tag A\r\nTag T\r\n")) << liste.toStdString();

    // A full list takes nothing, says so, and the entry still leaves the list.
    Ignorieren::Ignorieren_Anzahl = Ignorieren::Max_Eintraege;
    // Succeeds even though the full list stores nothing, since the entry is removed from view
    // either way; the message is the only sign.
    ASSERT_TRUE(zustand.ignoriere(0, auswahl));
    EXPECT_EQ(auswahl, std::nullopt);
    EXPECT_TRUE(zustand.fehlende().empty());
    ASSERT_EQ(meldungen.shown.size(), 1);
    EXPECT_TRUE(meldungen.shown[0].text.startsWith(QStringLiteral("Die Ignorieren-Liste ist voll!")));
}

TEST_F(Live_Abgleich_Zustand_Test, TheInfoNamesTheTagTheWholeKilobytesAndTheFile) {
    Quelle({{"Satz", "Eins", 10, Zeit(2), 2, "Tag A", "Tag T"}});
    // Rewritten with 40 * 1024 + 1000 = 41960 bytes, just under 41 kilobytes, while the record
    // still says 10. The expected 40 shows that the size comes from the file and is rounded down.
    schreibe_Lied(quelle.datei(QStringLiteral("00000001.MP3")), QStringLiteral("Tag A"), QStringLiteral("Tag T"), 40,
                  Zeit(2), 1000);
    ASSERT_EQ(zustand.beginne(quelle.pfad()), Start::gelistet);
    EXPECT_EQ(zustand.Info(0), QStringLiteral("Titel: Tag T") + CR + QStringLiteral("Artist: Tag A") + CR +
                                   QStringLiteral("Dateigröße: 40 kBytes") + CR + QStringLiteral("Dateiname: ") +
                                   quelle.datei(QStringLiteral("00000001.MP3")));
    // Row 1 is past the only entry and gives an empty text.
    EXPECT_TRUE(zustand.Info(1).isEmpty());
}

TEST_F(Live_Abgleich_Zustand_Test, ALogoutWhileComparingListsNothing) {
    // Run in a process of its own, so that the logout stays away from the other tests.
    testhilfen::in_eigenem_Prozess([this] {
        lokal("A", "Eins", 10, Zeit(1));
        Quelle({{"Q", "Zwei", 10, Zeit(2)}, {"Q", "Drei", 10, Zeit(3)}, {"Q", "Vier", 10, Zeit(4)}});
        testhilfen::Abmeldung_nach abmeldung(1, QStringLiteral("Datenbanken vergleichen..."));
        // Three songs would be missing, but an interrupted comparison gives up its partial result:
        // nothing is listed, and no box holds up the logout.
        EXPECT_EQ(zustand.beginne(quelle.pfad()), Start::abgebrochen);
        EXPECT_TRUE(zustand.fehlende().empty());
        EXPECT_EQ(Datenbank::Anzahl_Lieder, 1);
        EXPECT_TRUE(meldungen.shown.isEmpty());
    });
}

TEST_F(Live_Abgleich_Zustand_Test, ALogoutDuringAlleHinzufuegenKeepsTheSongsTakenWholeAndTheRestListed) {
    testhilfen::in_eigenem_Prozess([this] {
        // The third song has a mapped category and could be taken without a question, so only the
        // logout keeps it from being copied.
        Quelle({{"Q", "Techno", 10, Zeit(2), 2}, {"Q", "Jazz", 20, Zeit(3), 3}, {"Q", "Mehr", 30, Zeit(4), 2}});
        ASSERT_EQ(zustand.beginne(quelle.pfad()), Start::gelistet);
        shell::ScriptedFileOperationDialogs dialoge;
        testhilfen::Abmeldung_nach abmeldung(1, QStringLiteral("Lieder hinzufügen..."));

        // The return value counts songs fully taken before the logout, here the first.
        EXPECT_EQ(zustand.alle_hinzufuegen(Antwort(5), nullptr), 1);

        EXPECT_EQ(Datenbank::Anzahl_Lieder, 1);
        EXPECT_EQ(Datenbank::Lieder[1].Titel, QStringLiteral("Techno"));
        // Comparing the bytes shows that the song in progress was finished and not cut off.
        EXPECT_EQ(testhilfen::lies_Bytes(Song(1)),
                  testhilfen::lies_Bytes(quelle.datei(QStringLiteral("00000001.MP3"))));
        EXPECT_FALSE(QFileInfo::exists(Song(2)));
        EXPECT_EQ(Stand(db.pfad()).keys().filter(QStringLiteral(".MP3")), QStringList{QStringLiteral("00000001.MP3")});
        // Songs that were not reached stay listed under their source numbers, so the list still
        // agrees with what the database lacks.
        EXPECT_EQ(Nummern(zustand.fehlende()), (QList<std::int32_t>{2, 3}));
        // One display for the whole pass, no window of the file operations.
        EXPECT_EQ(abmeldung.Beschreibungen, QStringList{QStringLiteral("Lieder hinzufügen...")});
        EXPECT_TRUE(dialoge.shown.isEmpty());
        // The intake has to be closed after an interruption too, just as after a complete pass.
        EXPECT_FALSE(Lied_Eintrag::Aufnahme_laeuft());
    });
}
