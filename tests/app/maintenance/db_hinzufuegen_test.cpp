/*
 * Builds song database files of three layouts in memory, writes them into a temporary folder and
 * reads them with Fremde_Datenbank. lese fills the shared lists of DB_Hinzufuegen, and gewaehlte
 * then picks songs by the boxes set in Kat_Wahl_Hinzufuegen. The fixture keeps another database
 * open in the globals of Datenbank, and the tests on reading and on refusal check that this
 * database and the bytes of the source folder stay the same.
 */
#include "app/maintenance/db_hinzufuegen.h"

#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/core/lied_dienste.h"
#include "platform/runtime/linefile.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/programmzustand.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

using namespace DB_Hinzufuegen;
using forms::ScriptedMessageBoxes;
using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;

namespace {

// A song as it is written into a test file. Kategorie counts from 1, and tests also put values
// outside the file's categories there on purpose.
struct Quelllied {
    QString Artist;
    QString Titel;
    int kB = 0;
    int Kategorie = 0;
};

// The comma in "Rock, Pop" shows whether a name is read whole or cut at the comma.
const QStringList Vier_Kategorien{"Alle", "Rock, Pop", "Dance", "Jazz"};

// Five songs in the categories 2, 3, 1, 3 and 4.
const QList<Quelllied> Fuenf_Lieder{{"Nena", "99 Luftballons", 3900, 2},
                                    {"Björk", "Army of Me", 4100, 3},
                                    {"Falco", "Jeanny", 5200, 1},
                                    {"Kraftwerk", "Autobahn", 9000, 3},
                                    {"Miles Davis", "So What", 8800, 4}};

// The layouts differ in what they hold: 1.00 puts category names in quotes and has no schema
// block, 1.01 has the schemas, and the current one adds a number before the song count and a time
// to each song.
enum class Layout { aktuell, v1_01, v1_00 };

// A song database file of the layout; lieder_angegeben overrides the song count it states.
QByteArray Datenbankdatei(Layout layout, const QStringList& kategorien, const QList<Quelllied>& lieder,
                          int lieder_angegeben = -1) {
    // The order of the writes is the file format itself: title, version, categories, schemas, song
    // count, songs. A value moved to another place would make the reader take it for a different
    // field.
    rt::LineWriter z;
    z.printLine(Dateiformat::Programmtitel());
    z.printLine(layout == Layout::aktuell ? Dateiformat::Programmversion
                : layout == Layout::v1_01 ? QStringLiteral("V 1.01 04")
                                          : QStringLiteral("V 1.00 06"));
    z.printNumber(kategorien.size());
    for (const QString& name : kategorien)
        z.printLine(layout == Layout::v1_00 ? QLatin1Char('"') + name + QLatin1Char('"') : name);
    if (layout != Layout::v1_00) {
        z.printNumber(2);
        // Nine groups of number, name and number, which the 1.00 layout leaves out together with
        // the number before them.
        for (int s = 1; s <= 9; ++s) {
            z.printNumber(1);
            z.printLine(QStringLiteral("Schema %1").arg(s));
            z.printNumber(s == 1 ? 2 : 1);
        }
    }
    if (layout == Layout::aktuell) z.printNumber(700);
    // A negative argument stands for the true count. With five songs, stating 6 makes the file end
    // too early and stating 4 leaves the lines of one song over; the tests damage files this way.
    z.printNumber(lieder_angegeben < 0 ? lieder.size() : lieder_angegeben);
    for (const Quelllied& l : lieder) {
        z.printNumber(7);
        // Size and category stand between artist and title, so the two texts of a song are written
        // apart. Only 1.00 sends them through schreibe_Text.
        layout == Layout::v1_00 ? Dateiformat::schreibe_Text(z, l.Artist) : z.printLine(l.Artist);
        z.printNumber(l.kB);
        z.printNumber(l.Kategorie);
        layout == Layout::v1_00 ? Dateiformat::schreibe_Text(z, l.Titel) : z.printLine(l.Titel);
        if (layout == Layout::aktuell) Dateiformat::schreibe_Zeit(z, rt::DateTime::TimeSerial(0, 3, 25));
    }
    return z.bytes();
}

// Every entry of a folder with its bytes (folders as such).
QMap<QString, QByteArray> Stand(const QString& ordner) {
    // Hidden and system entries count too, so a stray temporary file would be noticed. The map
    // sorts by name, which makes two snapshots comparable whatever order the folder lists its
    // entries in. Of a subfolder only the name is recorded, not its contents.
    QMap<QString, QByteArray> stand;
    const QDir dir(ordner);
    for (const QFileInfo& info :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        stand.insert(info.fileName(), info.isDir() ? QByteArray("<Ordner>") : lies_Bytes(info.filePath()));
    return stand;
}

// Keeps the order of the songs, so a comparison checks the file order as well as the selection.
QList<std::int32_t> Nummern(const std::vector<Fremdes_Lied>& lieder) {
    QList<std::int32_t> n;
    for (const Fremdes_Lied& l : lieder) n << l.Nr;
    return n;
}

void waehle(std::initializer_list<int> boxen) {
    // The whole table is cleared first; otherwise the boxes of the previous case would still count
    // in the next one.
    Kat_Wahl_Hinzufuegen = {};
    for (const int b : boxen) Kat_Wahl_Hinzufuegen[static_cast<std::size_t>(b)] = true;
}

// Works with three temporary folders: one for the source, one for the open database and one that
// takes the place of TEMP. Reading must write into none of them.
class Fremde_Datenbank_Test : public ::testing::Test {
protected:
    void SetUp() override {
        testhilfen::leere_Aufnahmelisten();
        Datenbank::reset();
        quelle = quell_ordner.pfad() + QStringLiteral("andere/");
        QDir().mkpath(quelle);
        // The environment belongs to the whole process, so the old value is kept for TearDown to
        // put back. Pointing TEMP at an empty folder of the fixture's own makes a file written
        // there during reading visible.
        alt_TEMP_ = qgetenv("TEMP");
        qputenv("TEMP", temp.pfad().toUtf8());
        // The open database, in the middle of its work.
        Datenbank::DB_Verzeichnis = offen.pfad();
        Datenbank::setze_Standard_Kategorien(true);
        Datenbank::Anzahl_Lieder = 1;
        Datenbank::Lieder[1].Titel = QStringLiteral("Eigenes Lied");
        Datenbank::Lieder[1].Kategorie = 5;
        // The flags are all true and the path is filled, so a reading that cleared one of them
        // would be caught by the comparison afterwards.
        Datenbank::DB_geladen = true;
        Datenbank::Datenbank_speichern = true;
        Datenbank::nur_Temp_konvertiert = true;
        Datenbank::Konvert_Wert = offen.pfad() + QStringLiteral("Tempkonv.MDB");
    }
    void TearDown() override {
        // Entries can be deleted from the folder only while it is writable, and the read-only
        // cases take that permission away.
        QFile::setPermissions(quelle, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("TEMP", alt_TEMP_);
        testhilfen::leere_Aufnahmelisten();
        Datenbank::reset();
    }

    QString mdb() const { return quelle + QStringLiteral("MP3_Info.MDB"); }
    // The source holds its file and the files of two songs.
    void lege_an(const QByteArray& datei) {
        schreibe_Bytes(mdb(), datei);
        // Only songs 1 and 2 get a file, although the databases state up to five songs. The tests
        // still receive all of them, so lese does not depend on the song files.
        schreibe_Bytes(quelle + Lied_Dienste::Lied_Dateiname(1), "ID3 eins");
        schreibe_Bytes(quelle + Lied_Dienste::Lied_Dateiname(2), "ID3 zwei");
    }
    // The open database is as SetUp left it.
    void erwarte_offene_Datenbank_unveraendert() const {
        EXPECT_EQ(Datenbank::DB_Verzeichnis, offen.pfad());
        EXPECT_EQ(Datenbank::Anzahl_Kategorien, 6);
        // Category 2 has another name in the source files, for instance "Rock, Pop", so a name
        // that slipped over from there would show here.
        EXPECT_EQ(Datenbank::Kategorie_Name[2], QStringLiteral("Freestyle"));
        EXPECT_EQ(Datenbank::Anzahl_Lieder, 1);
        EXPECT_EQ(Datenbank::Lieder[1].Titel, QStringLiteral("Eigenes Lied"));
        EXPECT_EQ(Datenbank::Lieder[1].Kategorie, 5);
        // The open database has one song. A title in place 2 would mean that the songs of the
        // source had been read into the open table.
        EXPECT_TRUE(Datenbank::Lieder[2].Titel.isEmpty());
        EXPECT_EQ(Datenbank::Schema_Name[1], QStringLiteral("Schema 1"));
        EXPECT_TRUE(Datenbank::DB_geladen);
        EXPECT_TRUE(Datenbank::Datenbank_speichern);
        EXPECT_TRUE(Datenbank::nur_Temp_konvertiert);
        EXPECT_EQ(Datenbank::Konvert_Wert, offen.pfad() + QStringLiteral("Tempkonv.MDB"));
        EXPECT_TRUE(Datenbank::Tabellen_geladen());
        // Tempkonv.MDB is only a name in Konvert_Wert and no such file is made, so this folder has
        // to be empty, just as TEMP has to be.
        EXPECT_TRUE(Stand(offen.pfad()).isEmpty());
        EXPECT_TRUE(Stand(temp.pfad()).isEmpty());
    }

    testhilfen::Temp_Ordner quell_ordner;
    testhilfen::Temp_Ordner offen;
    testhilfen::Temp_Ordner temp;
    QString quelle;
    ScriptedMessageBoxes boxen;
    Fremde_Datenbank db;
    QByteArray alt_TEMP_;
};

} // namespace

TEST_F(Fremde_Datenbank_Test, TheChosenCategoriesGiveTheirSongsInFileOrder) {
    lege_an(Datenbankdatei(Layout::aktuell, Vier_Kategorien, Fuenf_Lieder));
    ASSERT_TRUE(db.lese(quelle.chopped(1))); // the folder without its '/'
    EXPECT_TRUE(boxen.shown.isEmpty());
    // The '/' missing from the argument is back in the stored folder, so a file name can be
    // appended to it directly, as the end of this test does.
    EXPECT_EQ(Quell_Verzeichnis_Hinzufuegen, quelle);
    EXPECT_EQ(Kat_Anzahl_Hinzufuegen, 4);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Kat_Namen_Hinzufuegen[static_cast<std::size_t>(k)], Vier_Kategorien[k - 1]);
    EXPECT_TRUE(Kat_Namen_Hinzufuegen[5].isEmpty());
    EXPECT_EQ(Nummern(db.Lieder()), (QList<std::int32_t>{1, 2, 3, 4, 5}));

    struct Fall {
        std::initializer_list<int> boxen;
        QList<std::int32_t> lieder;
    };
    // Songs 1 to 5 have the categories 2, 3, 1, 3 and 4, so boxes 2 and 4 give songs 1 and 5. No
    // box at all gives no song, not all of them.
    const Fall faelle[] = {
        {{1}, {1, 2, 3, 4, 5}},
        {{1, 3}, {1, 2, 3, 4, 5}}, // box 1 stands for all songs, whatever the others say
        {{3}, {2, 4}},
        {{2, 4}, {1, 5}},
        {{4, 7}, {5}}, // an entry above the count matches no song
        {{}, {}},
    };
    // The file is read once for all cases: gewaehlte only selects, and the songs read stay in
    // place for the next choice.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(std::vector<int>(f.boxen)));
        waehle(f.boxen);
        EXPECT_EQ(Nummern(db.gewaehlte()), f.lieder);
    }

    // Only box 3: the candidates carry the data of their songs and category 3 each.
    waehle({3});
    const std::vector<Fremdes_Lied> drei = db.gewaehlte();
    ASSERT_EQ(drei.size(), 2U);
    for (const Fremdes_Lied& l : drei) EXPECT_EQ(l.Kategorie, 3);
    EXPECT_EQ(drei[0].Artist, QStringLiteral("Björk"));
    EXPECT_EQ(drei[0].Titel, QStringLiteral("Army of Me"));
    EXPECT_EQ(drei[0].Dateigröße, 4100);
    EXPECT_EQ(drei[1].Titel, QStringLiteral("Autobahn"));
    // Nr is the song's place in the source file, not in the selection: the second candidate is
    // song 4, hence 00000004.MP3.
    EXPECT_EQ(quelle + Lied_Dienste::Lied_Dateiname(drei[1].Nr), quelle + QStringLiteral("00000004.MP3"));
}

TEST_F(Fremde_Datenbank_Test, ADatabaseWithoutSongsOffersNone) {
    // A stated count of 0 with nothing after it is a valid file: lese succeeds, and box 1 then
    // selects from an empty list.
    lege_an(Datenbankdatei(Layout::aktuell, Vier_Kategorien, {}));
    ASSERT_TRUE(db.lese(quelle));
    EXPECT_EQ(Kat_Anzahl_Hinzufuegen, 4);
    EXPECT_TRUE(db.Lieder().empty());
    waehle({1});
    EXPECT_TRUE(db.gewaehlte().empty());
}

TEST_F(Fremde_Datenbank_Test, ASongWithAWrongCategoryCountsAsCategoryOne) {
    // With four categories the valid range is 1 to 4. 0 lies below it and 9 above it; both become
    // 1 without a message, so the file does not count as damaged.
    lege_an(Datenbankdatei(Layout::aktuell, Vier_Kategorien, {{"A", "Null", 1, 0}, {"B", "Neun", 1, 9}}));
    ASSERT_TRUE(db.lese(quelle));
    ASSERT_EQ(db.Lieder().size(), 2U);
    EXPECT_EQ(db.Lieder()[0].Kategorie, 1);
    EXPECT_EQ(db.Lieder()[1].Kategorie, 1);
    EXPECT_TRUE(boxen.shown.isEmpty());
}

TEST_F(Fremde_Datenbank_Test, ReadingChangesNeitherTheSourceNorTheOpenDatabase) {
    struct Fall {
        const char* name;
        Layout layout;
        bool schreibgeschuetzt;
    };
    const Fall faelle[] = {
        {"current", Layout::aktuell, false},      {"1.01", Layout::v1_01, false},
        {"1.00", Layout::v1_00, false},           {"current, read-only", Layout::aktuell, true},
        {"1.01, read-only", Layout::v1_01, true}, {"1.00, read-only", Layout::v1_00, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfen::leere_Aufnahmelisten();
        boxen.shown.clear();
        // The case before may have left the folder read-only, and then the old file could be
        // neither removed nor replaced.
        QFile::setPermissions(quelle, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::remove(mdb());
        lege_an(Datenbankdatei(f.layout, Vier_Kategorien, Fuenf_Lieder));
        // The snapshot is taken after the files are laid out and before lese, so any difference
        // found later comes from the reading.
        const QMap<QString, QByteArray> vorher = Stand(quelle);
        if (f.schreibgeschuetzt) QFile::setPermissions(quelle, QFile::ReadOwner | QFile::ExeOwner);
        // This object lives to the end of the pass, so it covers lese and the checks after it but
        // not the writing of the files above.
        testhilfen::Ohne_Rechte_Ueberschreibung ohne;
        const bool alt = f.layout != Layout::aktuell;
        // The answer has to be waiting before lese is called, because the question appears while
        // lese runs.
        if (alt) boxen.answer(forms::vbYes); // convert

        ASSERT_TRUE(db.lese(quelle));

        // An old version asks what opening asks, and nothing else (no question about a
        // temporary folder: nothing is written).
        ASSERT_EQ(boxen.shown.size(), alt ? 1 : 0);
        if (alt) {
            EXPECT_EQ(boxen.shown[0].caption, Dateiformat::Programmtitel());
            // Only the beginning and the end of the question are compared; the text between them
            // is not fixed by this test.
            EXPECT_TRUE(boxen.shown[0].text.startsWith(
                QStringLiteral("Die Informationsdatei ist von einer anderen Programmversion.")));
            EXPECT_TRUE(
                boxen.shown[0].text.endsWith(QStringLiteral("Soll die Datenbank geöffnet und konvertiert werden?")));
        }
        EXPECT_EQ(Kat_Anzahl_Hinzufuegen, 4);
        EXPECT_EQ(Kat_Namen_Hinzufuegen[2], QStringLiteral("Rock, Pop"));
        ASSERT_EQ(db.Lieder().size(), 5U);
        EXPECT_EQ(db.Lieder()[1].Artist, QStringLiteral("Björk"));
        // The vector counts from 0 while song numbers count from 1, so this is song 4, "Autobahn".
        EXPECT_EQ(db.Lieder()[3].Kategorie, 3);
        EXPECT_EQ(db.Lieder()[4].Dateigröße, 8800);

        EXPECT_EQ(Stand(quelle), vorher);
        erwarte_offene_Datenbank_unveraendert();
    }
}

TEST_F(Fremde_Datenbank_Test, ARefusedOrDamagedFileIsReportedOnceAndNothingIsTaken) {
    // What an earlier reading left stays as it was.
    lege_an(Datenbankdatei(Layout::aktuell, {"Alle", "Vorher"}, {{"Alt", "Lied", 10, 2}}));
    ASSERT_TRUE(db.lese(quelle));
    const QString vorher_Ordner = quelle;

    // The faulty files get a folder of their own, so the stored source folder tells which of the
    // two readings it came from.
    const QString anderer_Ordner = quell_ordner.pfad() + QStringLiteral("kaputt/");
    QDir().mkpath(anderer_Ordner);
    const QString kaputt = anderer_Ordner + QStringLiteral("MP3_Info.MDB");
    const QString beschaedigt = QStringLiteral("Die Datenbank-Datei \"") + kaputt +
                                QStringLiteral("\" ist beschädigt oder unvollständig und konnte nicht gelesen werden!"
                                               "\r\rEs wurden keine Lieder hinzugefügt.");
    QByteArray fremder_Titel = Datenbankdatei(Layout::aktuell, Vier_Kategorien, Fuenf_Lieder);
    // The title is the first line written, so the replacement begins at byte 0 and leaves the rest
    // of the file valid.
    fremder_Titel.replace(0, Dateiformat::Programmtitel().size(), "Anderes");
    QByteArray unbekannt = Datenbankdatei(Layout::aktuell, Vier_Kategorien, Fuenf_Lieder);
    // A version that matches none of the three layouts is also met with a question rather than
    // refused at once, so the case needs a no.
    unbekannt.replace(Dateiformat::Programmversion.toLatin1(), "V 2.00 00");
    QByteArray keine_Zahl = Datenbankdatei(Layout::aktuell, Vier_Kategorien, Fuenf_Lieder);
    // The blanks belong to the number as printNumber writes it. Only song 2 has this size, so a
    // single field turns into text.
    keine_Zahl.replace(" 4100 ", "viel");
    QStringList zu_viele_Kategorien;
    // 21 is one more than the 20 categories that are accepted.
    for (int k = 1; k <= 21; ++k) zu_viele_Kategorien << QStringLiteral("K%1").arg(k);

    struct Fall {
        const char* name;
        QByteArray datei;
        QList<int> antworten;
        int Meldungen;       // shown in all, the header's questions included
        QString letzte_Text; // the last one, when it is the reader's own
    };
    // A damaged old file shows two boxes: the question about its version, answered with yes, and
    // then the message about the damage. A declined version ends after its question, with one box.
    const Fall faelle[] = {
        {"not this program's file", fremder_Titel, {}, 1, {}},
        {"an old version declined", Datenbankdatei(Layout::v1_01, Vier_Kategorien, Fuenf_Lieder), {forms::vbNo}, 1, {}},
        {"an unknown version declined", unbekannt, {forms::vbNo}, 1, {}},
        {"fewer songs than stated",
         Datenbankdatei(Layout::aktuell, Vier_Kategorien, Fuenf_Lieder, 6),
         {},
         1,
         beschaedigt},
        {"more songs than stated",
         Datenbankdatei(Layout::aktuell, Vier_Kategorien, Fuenf_Lieder, 4),
         {},
         1,
         beschaedigt},
        {"a size that is no number", keine_Zahl, {}, 1, beschaedigt},
        {"more than 20 categories", Datenbankdatei(Layout::aktuell, zu_viele_Kategorien, {}), {}, 1, beschaedigt},
        {"songs without categories", Datenbankdatei(Layout::aktuell, {}, Fuenf_Lieder), {}, 1, beschaedigt},
        {"a damaged 1.01 file",
         Datenbankdatei(Layout::v1_01, Vier_Kategorien, Fuenf_Lieder, 6),
         {forms::vbYes},
         2,
         beschaedigt},
        {"a damaged 1.00 file",
         Datenbankdatei(Layout::v1_00, Vier_Kategorien, Fuenf_Lieder, 6),
         {forms::vbYes},
         2,
         beschaedigt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.shown.clear();
        for (const int a : f.antworten) boxen.answer(a);
        schreibe_Bytes(kaputt, f.datei);
        const QMap<QString, QByteArray> vorher = Stand(anderer_Ordner);

        EXPECT_FALSE(db.lese(anderer_Ordner));

        ASSERT_EQ(boxen.shown.size(), f.Meldungen);
        // Cases without a message of the reader's own check only the number of boxes.
        if (!f.letzte_Text.isEmpty()) {
            EXPECT_EQ(boxen.shown.last().text, f.letzte_Text);
            EXPECT_EQ(boxen.shown.last().caption, QStringLiteral("Datenbank hinzufügen"));
            EXPECT_EQ(boxen.shown.last().icon, forms::vbInformation);
        }
        EXPECT_EQ(Stand(anderer_Ordner), vorher);
        // Everything still comes from the first reading, with its 2 categories and 1 song. Seen
        // from outside, a reading is taken over whole or not at all, even when the fault lies in
        // the last song.
        EXPECT_EQ(Quell_Verzeichnis_Hinzufuegen, vorher_Ordner);
        EXPECT_EQ(Kat_Anzahl_Hinzufuegen, 2);
        EXPECT_EQ(Kat_Namen_Hinzufuegen[2], QStringLiteral("Vorher"));
        EXPECT_TRUE(Kat_Namen_Hinzufuegen[3].isEmpty());
        ASSERT_EQ(db.Lieder().size(), 1U);
        EXPECT_EQ(db.Lieder()[0].Artist, QStringLiteral("Alt"));
        erwarte_offene_Datenbank_unveraendert();
    }
}

TEST_F(Fremde_Datenbank_Test, AFolderWithoutADatabaseIsReported) {
    // The content is a valid database but the name is another one, so lese must not accept it in
    // place of MP3_Info.MDB.
    schreibe_Bytes(quelle + QStringLiteral("MP3_Bak.MDB"), Datenbankdatei(Layout::aktuell, Vier_Kategorien, {}));
    EXPECT_FALSE(db.lese(quelle));
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("An dieser Stelle wurde keine Datenbank gefunden!"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Datenbank hinzufügen"));
    EXPECT_EQ(boxen.shown[0].icon, forms::vbInformation);
    EXPECT_TRUE(Quell_Verzeichnis_Hinzufuegen.isEmpty());
    // An empty path is handled like a folder without a database: lese returns false and one more
    // box appears.
    EXPECT_FALSE(db.lese(QString()));
    EXPECT_EQ(boxen.shown.size(), 2);

    // The file is found whatever the case of its name.
    schreibe_Bytes(quelle + QStringLiteral("mp3_info.mdb"), Datenbankdatei(Layout::aktuell, Vier_Kategorien, {}));
    EXPECT_TRUE(db.lese(quelle));
    EXPECT_EQ(boxen.shown.size(), 2);
}
