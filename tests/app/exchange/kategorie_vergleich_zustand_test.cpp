/*
 * These tests run a comparison between the open database and a second one in another folder, which
 * lists the songs whose categories differ. Lieder fills the global Datenbank, Quelle writes the
 * second database to disk, and lese_Quelle reads it and maps its categories to the local ones by
 * name. Only after a start of bereit does vergleiche build the entries, which setze_Kategorie and
 * uebernimm_Quelle then work off one by one. Because the open database is global state, the
 * fixture resets it before and after each test.
 */
#include "app/exchange/kategorie_vergleich_zustand.h"

#include "app/core/fortschritt.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/fremde_datenbank.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using Start = Kategorie_vergleich_Zustand::Start;
using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;

// Registers itself as the global progress display for as long as it lives. The destructor sets the
// pointer to null whatever was registered before, so two of these must not overlap, and a copy
// would unregister the original when it dies.
class Protokoll final : public Fortschrittsanzeige {
public:
    Protokoll() { setze_Fortschrittsanzeige(this); }
    ~Protokoll() override { setze_Fortschrittsanzeige(nullptr); }
    Protokoll(const Protokoll&) = delete;
    Protokoll& operator=(const Protokoll&) = delete;
    void setze_Beschreibung(const QString& text) override { Beschreibungen << text; }
    void anzeigen(std::int32_t prozent) override { Prozente.push_back(prozent); }

    QStringList Beschreibungen;
    std::vector<std::int32_t> Prozente;
};

// Zero-based, while category numbers start at 1: category k has the name Vier[k - 1], so Rock is 2
// and Dance is 4.
const QStringList Vier{"Alle", "Rock", "Pop", "Dance"};

// The open database: categories Alle, Rock, Pop, Dance and these songs.
class Kategorie_Vergleich_Zustand_Test : public ::testing::Test {
protected:
    // The fixture's members, z among them, are already built when this runs. The reset has to come
    // before the assignments, so that nothing of an earlier test mixes with the folder and
    // categories set here.
    void SetUp() override {
        Datenbank::reset();
        Datenbank::DB_Verzeichnis = hier.pfad();
        Datenbank::Anzahl_Kategorien = 4;
        for (int k = 1; k <= 4; ++k) Datenbank::Kategorie_Name[static_cast<std::size_t>(k)] = Vier[k - 1];
    }
    void TearDown() override { Datenbank::reset(); }

    // Song numbers start at 1, so list element 0 becomes song 1 and slot 0 of the table stays
    // untouched. The third value of an entry, the size, is not carried over; the comparison is
    // tested on names and category alone.
    static void Lieder(const QList<fremde_db::Lied>& lieder) {
        for (int j = 1; j <= lieder.size(); ++j) {
            Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(j)];
            lied.Artist = lieder[j - 1].Artist;
            lied.Titel = lieder[j - 1].Titel;
            lied.Kategorie = lieder[j - 1].Kategorie;
        }
        Datenbank::Anzahl_Lieder = static_cast<std::int32_t>(lieder.size());
    }
    // A second call with the same name replaces the source, which the loops below rely on. A
    // different name puts a further file beside the first.
    void Quelle(const QList<fremde_db::Lied>& lieder, const QStringList& kategorien = Vier,
                const QString& name = QStringLiteral("MP3_Info.MDB")) {
        schreibe_Bytes(dort.datei(name), fremde_db::Datenbankdatei(lieder, kategorien));
    }
    // Categories of the songs in song order, with song n at index n - 1. Tests use it to show that
    // a step changed just the songs it should.
    std::vector<std::uint8_t> Kategorien() const {
        std::vector<std::uint8_t> k;
        for (int j = 1; j <= Datenbank::Anzahl_Lieder; ++j)
            k.push_back(Datenbank::Lieder[static_cast<std::size_t>(j)].Kategorie);
        return k;
    }

    testhilfen::Temp_Ordner hier;
    testhilfen::Temp_Ordner dort;
    forms::ScriptedMessageBoxes boxen;
    Protokoll fortschritt;
    Kategorie_vergleich_Zustand z;
};

} // namespace

TEST_F(Kategorie_Vergleich_Zustand_Test, CategoriesThatDifferInCountOrNameEndTheRunWithTheMessage) {
    struct Fall {
        const char* name;
        QStringList kategorien;
        Start start;
    };
    // The accepted case has to stay last: the mapping checked after the loop is the one its
    // lese_Quelle leaves behind.
    const Fall faelle[] = {
        {"one category fewer", {"Alle", "Rock", "Pop"}, Start::Kategorien_ungleich},
        {"one category more", {"Alle", "Rock", "Pop", "Dance", "Jazz"}, Start::Kategorien_ungleich},
        {"a name missing", {"Alle", "Rock", "Pop", "Jazz"}, Start::Kategorien_ungleich},
        {"a name in other case", {"Alle", "rock", "Pop", "Dance"}, Start::Kategorien_ungleich},
        {"the same names in another order", {"Dance", "Alle", "Pop", "Rock"}, Start::bereit},
    };
    // Song 1 is in category 2 here and in category 1 in the source, so a comparison that did run
    // would produce an entry. That makes the empty list after a refused start meaningful.
    Lieder({{"A", "Eins", 0, 2}});
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Quelle({{"A", "Eins", 0, 1}}, fall.kategorien);
        ASSERT_EQ(z.lese_Quelle(dort.pfad()), fall.start);
        if (fall.start == Start::bereit) {
            EXPECT_TRUE(z.Meldung().isEmpty());
            continue;
        }
        EXPECT_EQ(z.Meldung(), QStringLiteral("Die Kategorien der beiden Datenbank sind nicht gleich. Bitte passen "
                                              "sie dies an, bevor sie bei den Liedern einen Kategorie-Vergleich "
                                              "durchführen!"));
        // Calling this after a refused start must do no harm: it adds no entry and leaves the song
        // in category 2.
        z.vergleiche();
        EXPECT_TRUE(z.leer());
        EXPECT_EQ(Kategorien(), std::vector<std::uint8_t>{2});
    }
    EXPECT_TRUE(boxen.shown.isEmpty());
    // Matched by name: source Dance is 4 here, Alle 1, Pop 3, Rock 2.
    EXPECT_EQ(z.Quell_Kat_Anzahl(), 4);
    EXPECT_EQ((std::vector<int>{z.Kat_Zuordnung(1), z.Kat_Zuordnung(2), z.Kat_Zuordnung(3), z.Kat_Zuordnung(4)}),
              (std::vector<int>{4, 1, 3, 2}));
}

TEST_F(Kategorie_Vergleich_Zustand_Test, EachDifferingPairOfSourceAndLocalSongIsAnEntryByCategoryName) {
    // Source categories in another order: 1 Pop, 2 Alle, 3 Dance, 4 Rock.
    const QStringList anders{"Pop", "Alle", "Dance", "Rock"};
    Lieder({{"A", "Eins", 0, 2},   // 1: Rock
            {"A", "Eins", 0, 3},   // 2: Pop, same names as 1
            {"B", "Zwei", 0, 3},   // 3: Pop
            {"C", "Drei", 0, 4},   // 4: Dance
            {"D", "Vier", 0, 1}}); // 5: Alle
    // Source numbers mean something only after mapping by name: 1 becomes 3, 2 becomes 1, 3
    // becomes 4 and 4 becomes 2. The first record is thus Rock, number 2 here; song 1 already has
    // that, while song 2 is in 3 and becomes an entry.
    Quelle({{"A", "Eins", 0, 4},   // Rock: song 2 differs
            {"B", "Zwei", 0, 2},   // Alle: song 3 differs
            {"b", "Zwei", 0, 2},   // other case: no song
            {"C", "Drei", 0, 3},   // Dance: the same
            {"B", "Zwei", 0, 3},   // Dance: song 3 differs again
            {"D", "Vier", 0, 5},   // outside the source's 4 categories: left out
            {"D", "Vier", 0, 0},   // likewise
            {"A", "Eins", 0, 1}},  // Pop: song 1 differs, song 2 not
           anders);
    const QByteArray vorher = lies_Bytes(dort.datei(QStringLiteral("MP3_Info.MDB")));

    ASSERT_EQ(z.lese_Quelle(dort.pfad()), Start::bereit);
    z.vergleiche();

    // Nr is the number of the local song. Quell_Kategorie is the source's category already
    // translated to the local number, not the number stored in the source.
    struct Erwartet {
        std::int32_t Nr;
        const char* Zeile;
        int Quell_Kategorie;
    };
    // Entries follow the order of the source records, not of the local songs, which is why song 1
    // comes last. Song 3 appears twice because two source records with its names each differ from
    // it; entries are not merged by song.
    const Erwartet erwartet[] = {{2, "A - Eins", 2}, {3, "B - Zwei", 1}, {3, "B - Zwei", 4}, {1, "A - Eins", 3}};
    ASSERT_EQ(z.Eintraege().size(), std::size(erwartet));
    for (std::size_t i = 0; i < std::size(erwartet); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(z.Eintraege()[i].Nr, erwartet[i].Nr);
        EXPECT_EQ(z.Eintraege()[i].Zeile, QString::fromUtf8(erwartet[i].Zeile));
        EXPECT_EQ(z.Eintraege()[i].Quell_Kategorie, erwartet[i].Quell_Kategorie);
        // List rows count from 0 and categories from 1, hence the difference of one.
        EXPECT_EQ(z.Quelle_Zeile(static_cast<int>(i)), erwartet[i].Quell_Kategorie - 1);
    }
    // Entry 0 belongs to song 2, which is in category 3 and so on row 2. Index 4 lies just past
    // the four entries and gives -1, meaning no row.
    EXPECT_EQ(z.Ziel_Zeile(0), 2);
    EXPECT_EQ(z.Ziel_Zeile(4), -1);
    EXPECT_EQ(fortschritt.Beschreibungen, QStringList{QStringLiteral("Kategorien vergleichen...")});
    // Eight source records lead to nine progress values, the last of them 100, so the display ends
    // full even though some records were left out.
    EXPECT_EQ(fortschritt.Prozente.size(), 9u);
    EXPECT_EQ(fortschritt.Prozente.back(), 100);
    // Comparing changes no song, and the source file was only read.
    EXPECT_EQ(Kategorien(), (std::vector<std::uint8_t>{2, 3, 3, 4, 1}));
    EXPECT_EQ(lies_Bytes(dort.datei(QStringLiteral("MP3_Info.MDB"))), vorher);
    // No further file, such as a temporary one, may remain beside the source.
    EXPECT_EQ(QDir(dort.pfad()).entryList(QDir::Files), QStringList{QStringLiteral("MP3_Info.MDB")});
}

TEST_F(Kategorie_Vergleich_Zustand_Test, AnEntryIsDoneWhenItsSongTakesTheSourceCategory) {
    // Four entries: songs 1..4 in Rock, the source has them in Pop.
    Lieder({{"A", "1", 0, 2}, {"A", "2", 0, 2}, {"A", "3", 0, 2}, {"A", "4", 0, 2}});
    // The source category 3 differs from the local 2 for each song, so entry row n holds song n +
    // 1 at first.
    Quelle({{"A", "1", 0, 3}, {"A", "2", 0, 3}, {"A", "3", 0, 3}, {"A", "4", 0, 3}});
    ASSERT_EQ(z.lese_Quelle(dort.pfad()), Start::bereit);
    z.vergleiche();
    ASSERT_EQ(z.Eintraege().size(), 4u);

    // A third category changes the song and keeps the entry.
    auto e = z.setze_Kategorie(1, 4);
    // Row 1 is song 2. Category 4 is neither its old one nor the source's 3, so the song changes
    // at once but the entry stays and remains selected.
    EXPECT_FALSE(e.erledigt);
    EXPECT_EQ(e.Auswahl, 1);
    EXPECT_EQ(Datenbank::Lieder[2].Kategorie, 4);
    EXPECT_EQ(z.Ziel_Zeile(1), 3);
    EXPECT_EQ(z.Eintraege().size(), 4u);

    // Outside the entries or the categories nothing changes.
    EXPECT_FALSE(z.setze_Kategorie(1, 5).erledigt);
    EXPECT_FALSE(z.setze_Kategorie(1, 0).erledigt);
    // Category 3 would be valid and would finish an entry, but row 4 is past the last of the four;
    // the row is checked as well as the category.
    EXPECT_FALSE(z.setze_Kategorie(4, 3).erledigt);
    EXPECT_FALSE(z.uebernimm_Quelle(-1).erledigt);
    EXPECT_EQ(Kategorien(), (std::vector<std::uint8_t>{2, 4, 2, 2}));

    // The source category ends the entry; the entry at its place is selected, or the new last.
    struct Schritt {
        int zeile;
        bool ueber_Ziel;
        std::int32_t Nr;
        int Auswahl;
    };
    // Traced by song number: 1 2 3 4 loses song 2 and row 1 is now song 3; 1 3 4 loses its last
    // row, so the selection moves back to row 1; 1 3 loses song 1 and row 0 is song 3; the last
    // removal leaves nothing to select, which is -1.
    const Schritt schritte[] = {{1, true, 2, 1}, {2, false, 4, 1}, {0, false, 1, 0}, {0, true, 3, -1}};
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.Nr);
        ASSERT_EQ(z.Lied_Nr(s.zeile), s.Nr);
        // Choosing the source's category by hand and taking it over directly must end an entry in
        // the same way.
        e = s.ueber_Ziel ? z.setze_Kategorie(s.zeile, 3) : z.uebernimm_Quelle(s.zeile);
        EXPECT_TRUE(e.erledigt);
        EXPECT_EQ(e.Auswahl, s.Auswahl);
        EXPECT_EQ(Datenbank::Lieder[static_cast<std::size_t>(s.Nr)].Kategorie, 3);
    }
    EXPECT_TRUE(z.leer());
}

TEST_F(Kategorie_Vergleich_Zustand_Test, RunsEndWithoutAMessageOfTheirOwnOrNameADamagedFile) {
    Lieder({{"A", "Eins", 0, 2}});
    // The open database's folder gets a readable file with a differing category, so the runs below
    // end because of the folder and not for want of a database.
    schreibe_Bytes(hier.datei(QStringLiteral("MP3_Info.MDB")), fremde_db::Datenbankdatei({{"A", "Eins", 0, 3}}, Vier));
    const QString verweis = dort.datei(QStringLiteral("verweis"));
    ASSERT_TRUE(QFile::link(QDir(hier.pfad()).absolutePath(), verweis));

    // No folder, the open database's folder however written, a folder without a database.
    for (const QString& ordner : {QString(), hier.pfad(), hier.pfad().chopped(1), hier.pfad() + QStringLiteral("."),
                                  verweis, verweis + QLatin1Char('/'), dort.pfad()}) {
        SCOPED_TRACE(ordner.toStdString());
        // At this point dort holds only the link, which is what makes it a folder without a
        // database. Quelle may therefore be called only after this loop.
        EXPECT_EQ(z.lese_Quelle(ordner), Start::beendet);
        EXPECT_TRUE(z.Meldung().isEmpty());
    }
    EXPECT_TRUE(boxen.shown.isEmpty());

    // The file is found whatever the case of its name.
    Quelle({{"A", "Eins", 0, 3}}, Vier, QStringLiteral("mp3_info.mdb"));
    ASSERT_EQ(z.lese_Quelle(dort.pfad()), Start::bereit);
    z.vergleiche();
    EXPECT_EQ(z.Eintraege().size(), 1u);

    // A header the check refuses: its own message only.
    const QString pfad = dort.datei(QStringLiteral("mp3_info.mdb"));
    // Written over the lower-case file from above. Under the usual spelling, a file system that
    // tells case apart would hold two databases and the test could read the wrong one.
    schreibe_Bytes(pfad, testhilfen::als_Datei({QStringLiteral("Fremd"), QStringLiteral("V 9")}));
    EXPECT_EQ(z.lese_Quelle(dort.pfad()), Start::beendet);
    EXPECT_TRUE(z.Meldung().isEmpty());
    // The run before left one entry. A failed read has to drop it, or the list would belong to a
    // source that is no longer loaded.
    EXPECT_TRUE(z.leer());
    EXPECT_EQ(boxen.shown.size(), 1);

    // A damaged file: the message names it.
    schreibe_Bytes(pfad, fremde_db::Datenbankdatei({{"A", "Eins", 0, 3}}, Vier) + "Rest\r\n");
    // Text after an otherwise complete database is enough to count as damage. The message comes
    // through Meldung, so the number of boxes stays at the one shown for the refused header.
    EXPECT_EQ(z.lese_Quelle(dort.pfad()), Start::beschaedigt);
    EXPECT_EQ(z.Meldung(), QStringLiteral("Die Datenbank-Datei \"") + pfad +
                               QStringLiteral("\" ist beschädigt oder unvollständig und konnte nicht gelesen werden!"));
    EXPECT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(Kategorien(), std::vector<std::uint8_t>{2});
}
