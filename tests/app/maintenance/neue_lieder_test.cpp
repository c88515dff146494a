/*
 * Checks how new songs get from a selection into the song database. The plain tests drive Auswahl
 * alone: candidates go in, a source is activated, rows are chosen and sizes summed. The fixture
 * tests run the two stages in their fixed order: uebernehme brings the chosen files in and may set
 * up an album and a playlist, then trage_Lieder_ein takes its result, settles the categories and
 * enters the songs. Both stages work on the global Datenbank and Albendaten state, so tests that
 * repeat them set the song count back first. Message boxes, inputs and file dialogs are answered
 * from replies queued beforehand.
 */
#include "app/maintenance/neue_lieder.h"

#include "app/core/werkzeuge.h"
#include "tests/app/maintenance/aufnahme_umgebung.h"
#include "tests/support/eigener_prozess.h"
#include "tests/support/fremde_datenbank.h"

#include <QDir>
#include <QRegularExpression>

#include <tuple>

using Neue_Lieder::Auswahl;
using Neue_Lieder::Quelle;
using testhilfen::lies_Bytes;

namespace {

using forms::CR;

// The arguments of one category question. When several songs share a single question, Titel holds
// a collective text, and Artist and Pfad are empty.
struct Gefragt {
    QString Titel, Artist, Pfad;
};

// Holds the selection under test and a scripted category choice. The callback from frage()
// captures this and changes gefragt and antworten, so it must not outlive the fixture object.
class Neue_Lieder_Test : public aufnahme::Aufnahme_Test {
protected:
    // Candidates of a file source: one file each, all chosen.
    void biete_an(int anzahl) {
        // Numbering starts at 1 to match Song(i) and the candidate numbers. Size and title both
        // depend on i: file 1 has 1001 bytes and "Titel 1", file 2 has 1002 bytes and "Titel 2",
        // so swapped songs show up in the checks.
        for (int i = 1; i <= anzahl; ++i)
            auswahl.add_Lied(
                neu(QStringLiteral("%1.mp3").arg(i), 1000 + i, "Artist", QByteArray("Titel ") + QByteArray::number(i)));
        auswahl.aktiviere(Quelle::Dateien, true);
    }
    // The category choice: records each question and answers from antworten (then 2).
    Neue_Lieder::Kategorie_Frage frage() {
        return [this](const QString& titel, const QString& artist, const QString& pfad) -> std::uint8_t {
            gefragt.push_back({titel, artist, pfad});
            // The fallback 2 differs from category 1, which the entry code uses on its own, so the
            // two can be told apart in a result.
            if (antworten.empty()) return 2;
            const std::uint8_t a = antworten.front();
            // Each answer is used up, so {3, 0, 6} serves three questions in that order and the
            // fourth would get 2.
            antworten.erase(antworten.begin());
            return a;
        };
    }

    Auswahl auswahl;
    std::vector<Gefragt> gefragt;
    std::vector<std::uint8_t> antworten;
};

} // namespace

// Texts and sizes carry no candidate number; they are matched by the order in which they arrive.
// The test fills the list to its limit and then offers one more of everything.
TEST(Neue_Lieder_Auswahl, CandidatesTextsAndSizesGoTogetherUpToTheLimit) {
    Auswahl a;
    for (int i = 1; i <= Neue_Lieder::Max_Kandidaten; ++i)
        ASSERT_TRUE(a.add_Lied(QStringLiteral("/x/%1.mp3").arg(i), 3));
    // A full list refuses the candidate through its return value, so a caller has to look at it.
    EXPECT_FALSE(a.add_Lied(QStringLiteral("/x/zuviel.mp3")));
    // Runs one past the limit on purpose: the surplus text and size must neither raise the count
    // nor shift the entries before them.
    for (int i = 1; i <= Neue_Lieder::Max_Kandidaten + 1; ++i) {
        a.add_MP3_Tag(QStringLiteral("Lied %1").arg(i));
        a.add_MP3_Groesse(i);
    }
    a.aktiviere(Quelle::Datenbank, false);
    EXPECT_EQ(a.Art(), Quelle::Datenbank);
    EXPECT_EQ(a.Anzahl(), Neue_Lieder::Max_Kandidaten);
    EXPECT_EQ(a.Kandidat(7).Text, QStringLiteral("Lied 7"));
    EXPECT_EQ(a.Kandidat(7).Groesse, 7);
    EXPECT_EQ(a.Kandidat(7).Kategorie, 3);
    EXPECT_EQ(a.Gewaehlt().size(), static_cast<std::size_t>(Neue_Lieder::Max_Kandidaten));

    // A caller may give a candidate's text before the candidate, as adding a database does.
    Auswahl b;
    // Text 1 arrives while there are no candidates yet, so it has to wait for candidate 1 instead
    // of being dropped or attached to a later one.
    for (int i = 1; i <= 3; ++i) {
        b.add_MP3_Tag(QStringLiteral("Lied %1").arg(i));
        b.add_Lied(QStringLiteral("/x/%1.mp3").arg(i), 2);
        b.add_MP3_Groesse(10 * i);
    }
    b.aktiviere(Quelle::Datenbank, false);
    EXPECT_EQ(b.Kandidat(1).Text, QStringLiteral("Lied 1"));
    EXPECT_EQ(b.Kandidat(3).Text, QStringLiteral("Lied 3"));
    EXPECT_EQ(b.Kandidat(3).Groesse, 30);

    // A file source shows the file names and no sizes until the tags are read.
    a.aktiviere(Quelle::Dateien, true);
    EXPECT_EQ(a.Kandidat(7).Text, QStringLiteral("7.mp3"));
    EXPECT_EQ(a.Kandidat(7).Groesse, 0);
    // With every size at 0 the sum is 0, which is shown as dashes and not as "0".
    EXPECT_EQ(Auswahl::MB_Text(a.Summe_alle()), QStringLiteral("---"));

    a.Reset();
    EXPECT_EQ(a.Anzahl(), 0);
    // The list was full before, so this succeeds only if Reset also gives the room back.
    EXPECT_TRUE(a.add_Lied(QStringLiteral("/x/neu.mp3")));
}

// Candidates are numbered from 1, but entferne takes a row of the chosen list, counted from 0, and
// returns the row to select next, or -1 for none.
TEST(Neue_Lieder_Auswahl, ChoosingAddsOnceAndRemovingSelectsTheRowBefore) {
    Auswahl a;
    for (int i = 1; i <= 4; ++i) a.add_Lied(QStringLiteral("/x/%1.mp3").arg(i));
    a.aktiviere(Quelle::Dateien, true);
    a.keine();
    EXPECT_TRUE(a.dieses(3));
    // A song already chosen is refused, and so is number 5 in a list of four; neither changes the
    // chosen list.
    EXPECT_FALSE(a.dieses(3));
    EXPECT_FALSE(a.dieses(5));
    EXPECT_TRUE(a.dieses(1));
    EXPECT_TRUE(a.dieses(4));
    // The chosen list keeps the order of choosing, not the order of the candidates.
    EXPECT_EQ(a.Gewaehlt(), (std::vector<int>{3, 1, 4}));
    // Row 2 of {3, 1, 4} is song 4; after its removal row 1 is selected. Removing row 0 then drops
    // song 3 and gives 0, because a row is still left and there is none before it.
    EXPECT_EQ(a.entferne(2), 1);
    EXPECT_EQ(a.entferne(0), 0);
    EXPECT_EQ(a.Gewaehlt(), (std::vector<int>{1}));
    // Only row 0 exists now, so row 3 gives -1. Removing the last song gives -1 too, since no row
    // remains to select.
    EXPECT_EQ(a.entferne(3), -1);
    EXPECT_EQ(a.entferne(0), -1);
    EXPECT_TRUE(a.Gewaehlt().empty());
    a.alle();
    EXPECT_EQ(a.Gewaehlt(), (std::vector<int>{1, 2, 3, 4}));
}

TEST(Neue_Lieder_Auswahl, TheSumsCountTheChosenAndShowMegabytesHalvesToEven) {
    Auswahl a;
    for (int i = 1; i <= 3; ++i) a.add_Lied(QStringLiteral("/x/%1").arg(i));
    for (const std::int64_t kb : {1, 1536, 1024}) a.add_MP3_Groesse(kb);
    a.aktiviere(Quelle::Datenbank, false);
    // 1 + 1536 + 1024 = 2561 kilobytes; the chosen sum below counts song 2 alone.
    EXPECT_EQ(a.Summe_alle(), 2561);
    a.keine();
    a.dieses(2);
    EXPECT_EQ(a.Summe_gewaehlt(), 1536);

    // MB_Text takes kilobytes. 2560 / 1024 = 2.5 becomes 2 and 3584 / 1024 = 3.5 becomes 4, which
    // rounding halves up would not give for the first. Below one kilobyte there are dashes, while
    // 1 already counts as a size and rounds to "0".
    const std::vector<std::pair<double, const char*>> faelle{
        {0, "---"}, {0.9, "---"}, {1, "0"}, {1536, "2"}, {2560, "2"}, {3584, "4"}, {1024.0 * 5000, "5000"}};
    for (const auto& [kb, text] : faelle) EXPECT_EQ(Auswahl::MB_Text(kb), QString::fromUtf8(text)) << kb;
}

TEST_F(Neue_Lieder_Test, ReadingTheTagsGivesArtistTitleAndTheUnroundedSize) {
    auswahl.add_Lied(neu(QStringLiteral("a.mp3"), 2560, "Nena", "Lied"));
    // Only a path, with no file made for it: the missing file must keep its place in the list, so
    // that candidate 3 still gets its own size.
    auswahl.add_Lied(quellen.datei(QStringLiteral("fehlt.mp3")));
    auswahl.add_Lied(neu(QStringLiteral("b.mp3"), 2560, "X", "Y"));
    auswahl.aktiviere(Quelle::Dateien, true);
    aufnahme::Fortschritts_Protokoll fortschritt;
    auswahl.Tags_lesen();
    EXPECT_EQ(auswahl.Kandidat(1).Text, QStringLiteral("Nena - Lied"));
    // 2560 bytes / 1024 = 2.5 kilobytes; the single size keeps its fraction, and only the sum is
    // rounded.
    EXPECT_EQ(auswahl.Kandidat(1).Groesse, 2.5);
    EXPECT_EQ(auswahl.Kandidat(2).Text, QStringLiteral("--- - kein Tag/Datei nicht gefunden"));
    EXPECT_EQ(auswahl.Kandidat(2).Groesse, 0);
    EXPECT_EQ(auswahl.Kandidat(3).Groesse, 2.5);
    // Rounded after each addition, halves to even: 2.5 gives 2, 2 + 2.5 gives 4 (unrounded 5,
    // halves up 6).
    EXPECT_EQ(auswahl.Summe_alle(), 4);
    EXPECT_EQ(fortschritt.Beschreibungen, QStringList{QStringLiteral("MP3-Tag's lesen...")});
    EXPECT_TRUE(auswahl.Platz_reicht());
}

TEST_F(Neue_Lieder_Test, TheSpaceQuestionNoTakesNothingYesGoesOn) {
    const QString q = neu(QStringLiteral("gross.mp3"), 5000);
    auswahl.add_Lied(q);
    auswahl.add_MP3_Tag(QStringLiteral("Gross"));
    // 2^40 kilobytes are far more than an ordinary drive has free. The size is only claimed
    // through add_MP3_Groesse; the real file has 5000 bytes, so the run answered with Yes can
    // still copy it.
    const std::int64_t kilobytes = std::int64_t{1} << 40;
    auswahl.add_MP3_Groesse(kilobytes);
    auswahl.aktiviere(Quelle::Datenbank, false);
    EXPECT_FALSE(auswahl.Platz_reicht());

    // The song size is fixed at 2^40 / 1024 = 1073741824 MB, but the free space differs by machine
    // and moment, so it is captured and checked separately.
    const QRegularExpression muster(
        QStringLiteral("^Die Größe der Lieder \\(%1 MB\\), die sie hinzufügen möchten, ist größer als der freie "
                       "Speicherplatz auf dem Ziel-Laufwerk \\((\\d+) MB\\).\r\rWollen sie wirklich fortfahren\\?$")
            .arg(kilobytes / 1024));
    // No has to come first: Yes leaves Song(1) in the folder and the intake running, and the
    // checks for No expect neither.
    for (const int antwort : {forms::vbNo, forms::vbYes}) {
        meldungen.shown.clear();
        meldungen.answer(antwort);
        // Free space can change while the call runs, so the number in the message is held between
        // a reading before and one after it. Dividing by 1024 brings the readings to the megabytes
        // of the message.
        const std::int64_t frei_vorher = Werkzeuge::freier_Speicher(db.pfad()) / 1024;
        Neue_Lieder::Uebernahme u = Neue_Lieder::uebernehme(auswahl, false, false, false, nullptr);
        const std::int64_t frei_nachher = Werkzeuge::freier_Speicher(db.pfad()) / 1024;

        ASSERT_EQ(meldungen.shown.size(), 1);
        const auto treffer = muster.match(meldungen.shown[0].text);
        ASSERT_TRUE(treffer.hasMatch()) << meldungen.shown[0].text.toStdString();
        const std::int64_t frei = treffer.captured(1).toLongLong();
        EXPECT_GE(frei, std::min(frei_vorher, frei_nachher));
        EXPECT_LE(frei, std::max(frei_vorher, frei_nachher));
        EXPECT_EQ(meldungen.shown[0].caption, QStringLiteral("Lieder hinzufügen"));
        EXPECT_EQ(meldungen.shown[0].buttons, forms::vbYesNo);
        EXPECT_EQ(u.abgebrochen, antwort == forms::vbNo);
        EXPECT_EQ(u.Kategorien.size(), antwort == forms::vbNo ? 0u : 1u);
        EXPECT_EQ(QFileInfo::exists(Song(1)), antwort == forms::vbYes);
        EXPECT_EQ(Lied_Eintrag::Aufnahme_laeuft(), antwort == forms::vbYes);
    }
}

TEST_F(Neue_Lieder_Test, ADatabaseFolderThatIsGoneIsSaidAndTakesNothing) {
    biete_an(1);
    // This folder is never created, and the check below makes sure that the intake does not create
    // it either.
    const QString weg = db.pfad() + QStringLiteral("weg/");
    Datenbank::DB_Verzeichnis = weg;
    Neue_Lieder::Uebernahme u = Neue_Lieder::uebernehme(auswahl, false, false, false, nullptr);

    EXPECT_TRUE(u.abgebrochen);
    EXPECT_FALSE(QFileInfo::exists(weg));
    ASSERT_EQ(meldungen.shown.size(), 1);
    EXPECT_EQ(meldungen.shown[0].text, QStringLiteral("Das Verzeichnis der Datenbank\r\r") + weg +
                                           QStringLiteral("\r\rexistiert nicht mehr, oder ist momentan nicht "
                                                          "verfügbar.\r\rEs wurde kein Lied hinzugefügt."));
    EXPECT_EQ(meldungen.shown[0].caption, QStringLiteral("Lieder hinzufügen"));
    EXPECT_FALSE(Lied_Eintrag::Aufnahme_laeuft());
}

TEST_F(Neue_Lieder_Test, TheIntakeRunsFromTheFirstCopyUntilTheSongsAreEntered) {
    biete_an(2);
    std::vector<bool> laeuft;
    // Samples the flag at each file step, since checks placed after the call could not show
    // whether it was already set during the copying.
    aktionen.bei_Schritt = [&](const QString&) {
        laeuft.push_back(Lied_Eintrag::Aufnahme_laeuft());
        return true;
    };
    meldungen.answer(forms::vbYes);
    Neue_Lieder::Uebernahme u = Neue_Lieder::uebernehme(auswahl, false, false, false, nullptr);
    // all_of is true for an empty range, so without this check a hook that never ran would pass.
    ASSERT_FALSE(laeuft.empty());
    EXPECT_TRUE(std::all_of(laeuft.begin(), laeuft.end(), [](bool b) { return b; }));
    // The intake outlasts uebernehme: the files are there but not yet entered. It is
    // trage_Lieder_ein that ends it.
    EXPECT_TRUE(Lied_Eintrag::Aufnahme_laeuft());
    Neue_Lieder::trage_Lieder_ein(u, false, frage());
    EXPECT_FALSE(Lied_Eintrag::Aufnahme_laeuft());
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 2);
}

TEST_F(Neue_Lieder_Test, TheEntryMessagesForOneAndThreeSongsAndTheirCategories) {
    // One round of copying or moving and entering, with the scripted replies first and the
    // expected message, categories and number of category questions after them.
    struct Fall {
        int anzahl;
        bool bewegt;
        int gleich; // the answer to "the same category?" (0: not asked)
        std::vector<std::uint8_t> antworten;
        QString text;
        QString titel;
        std::vector<std::uint8_t> Kategorien;
        int gefragt;
    };
    const std::vector<Fall> faelle{
        {1,
         false,
         0,
         {5},
         QStringLiteral("Es wurde 1 neues Lied in die Datenbank kopiert."),
         QStringLiteral("Lied hinzufügen"),
         {5},
         1},
        {3,
         true,
         forms::vbYes,
         {4},
         QStringLiteral("Es wurden 3 neue Lieder in die Datenbank bewegt.") + CR + CR +
             QStringLiteral("Haben alle diese Lieder die gleiche Kategorie?"),
         QStringLiteral("Lieder hinzufügen"),
         {4, 4, 4},
         1},
        {3,
         false,
         forms::vbNo,
         {3, 0, 6},
         QStringLiteral("Es wurden 3 neue Lieder in die Datenbank kopiert.") + CR + CR +
             QStringLiteral("Haben alle diese Lieder die gleiche Kategorie?"),
         QStringLiteral("Lieder hinzufügen"),
         {3, 1, 6},
         3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        // Song numbers continue from this count, so it goes back to 0 and the files of the
        // previous case are removed; otherwise the next case would not start at Song(1).
        Datenbank::Anzahl_Lieder = 0;
        for (int i = 1; i <= f.anzahl; ++i) QFile::remove(Song(i));
        auswahl.Reset();
        biete_an(f.anzahl);
        meldungen.shown.clear();
        gefragt.clear();
        antworten = f.antworten;
        Neue_Lieder::Uebernahme u = Neue_Lieder::uebernehme(auswahl, f.bewegt, false, false, nullptr);
        ASSERT_EQ(u.Kategorien.size(), static_cast<std::size_t>(f.anzahl));
        // Queued only when the question will come, so that no reply is left over for the next
        // case.
        if (f.gleich != 0) meldungen.answer(f.gleich);

        Neue_Lieder::trage_Lieder_ein(u, f.bewegt, frage());

        ASSERT_EQ(meldungen.shown.size(), 1);
        EXPECT_EQ(meldungen.shown[0].text, f.text);
        EXPECT_EQ(meldungen.shown[0].caption, f.titel);
        EXPECT_EQ(meldungen.shown[0].buttons, f.anzahl == 1 ? forms::vbOKOnly : forms::vbYesNo);
        // A single song gets a plain note with the information icon; several get a Yes/No question
        // without an icon, because the same box asks about the shared category.
        EXPECT_EQ(meldungen.shown[0].icon, f.anzahl == 1 ? forms::vbInformation : 0);
        ASSERT_EQ(Datenbank::Anzahl_Lieder, f.anzahl);
        for (int i = 1; i <= f.anzahl; ++i) {
            // Lieder is counted from 1, the expected categories from 0, hence the i - 1 below.
            const Datenbank::Lied& l = Datenbank::Lieder[static_cast<std::size_t>(i)];
            EXPECT_EQ(l.Kategorie, f.Kategorien[static_cast<std::size_t>(i - 1)]) << i;
            EXPECT_EQ(l.Titel, QStringLiteral("Titel %1").arg(i));
            EXPECT_EQ(l.Anzahl, 0);
            // The files have 1001 to 1003 bytes, just under one kilobyte, and are entered as 1,
            // not as 0.
            EXPECT_EQ(l.Dateigröße, 1);
        }
        ASSERT_EQ(gefragt.size(), static_cast<std::size_t>(f.gefragt));
        if (f.gleich == forms::vbYes) {
            EXPECT_EQ(gefragt[0].Titel, QStringLiteral("Alle neuen Lieder"));
            EXPECT_TRUE(gefragt[0].Artist.isEmpty());
            EXPECT_TRUE(gefragt[0].Pfad.isEmpty());
        } else {
            EXPECT_EQ(gefragt.back().Titel, QStringLiteral("Titel %1").arg(f.anzahl));
            EXPECT_EQ(gefragt.back().Artist, QStringLiteral("Artist"));
            // The question names the song's new place in the database folder, not the source it
            // came from.
            EXPECT_EQ(gefragt.back().Pfad, Song(f.anzahl));
        }
    }
}

TEST_F(Neue_Lieder_Test, AnAlbumOfMoreThan200SongsIsAskedForAndTakesTheFirst200) {
    // Starts without albums, so that the new one gets number 1 and the preset reads "Album 1".
    Albendaten::neue_Datenbank();
    biete_an(201);
    const QString frage_text = QStringLiteral("Achtung!") + CR + CR +
                               QStringLiteral("Es sind nur 200 Lieder pro Album erlaubt.") + CR + CR +
                               QStringLiteral("Wollen Sie ein Album nur mit den ersten 200 Liedern, die hinzugefügt "
                                              "werden sollen erstellen?");
    meldungen.answer(forms::vbYes);
    eingaben.answer(QStringLiteral("Interpret"));
    eingaben.answer(QStringLiteral("Name"));
    Neue_Lieder::Uebernahme u = Neue_Lieder::uebernehme(auswahl, false, true, false, nullptr);
    // The limit applies to the album only: all 201 songs are brought in, and the album takes 200
    // of them.
    ASSERT_EQ(u.Kategorien.size(), 201u);
    ASSERT_EQ(meldungen.shown.size(), 1);
    EXPECT_EQ(meldungen.shown[0].text, frage_text);
    EXPECT_EQ(meldungen.shown[0].caption, QStringLiteral("Album erstellen"));
    EXPECT_EQ(meldungen.shown[0].buttons, forms::vbYesNo);
    ASSERT_EQ(eingaben.asked.size(), 2);
    EXPECT_EQ(eingaben.asked[0].prompt, QStringLiteral("Wie lautet der Interpret des neuen Albums?"));
    EXPECT_EQ(eingaben.asked[1].prompt, QStringLiteral("Wie lautet der Titel des neuen Albums?"));
    for (const auto& e : eingaben.asked) {
        EXPECT_EQ(e.title, QStringLiteral("Album hinzufügen"));
        EXPECT_EQ(e.preset, QStringLiteral("Album 1"));
    }
    EXPECT_EQ(u.Album, 1);
    EXPECT_EQ(Albendaten::Alben(0, 1).Interpret, QStringLiteral("Interpret"));
    EXPECT_EQ(Albendaten::Alben(0, 1).Titel, QStringLiteral("Name"));
    // The length is already set here, before any song is entered; trage_Lieder_ein then fills the
    // album's titles and links them.
    EXPECT_EQ(Albendaten::Alben(0, 1).Titelzahl, 200);
    EXPECT_TRUE(Albendaten::Alben_geändert);

    // With No, every one of the 201 songs asks for its own category; antworten is empty, so each
    // gets 2.
    meldungen.answer(forms::vbNo);
    Neue_Lieder::trage_Lieder_ein(u, false, frage());
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 201);
    EXPECT_EQ(Albendaten::Alben_Titel(0, 1, 200).Lied_Nr, 200);
    EXPECT_EQ(Albendaten::Alben_Titel(0, 1, 200).Titel, QStringLiteral("Titel 200"));
    EXPECT_TRUE(Albendaten::Alben_Titel(0, 1, 200).verknuepft);

    // No: no album; an empty answer gives the number back.
    Datenbank::Anzahl_Lieder = 0;
    meldungen.shown.clear();
    meldungen.answer(forms::vbNo);
    EXPECT_EQ(Neue_Lieder::uebernehme(auswahl, false, true, false, nullptr).Album, 0);
    EXPECT_EQ(meldungen.shown.size(), 1);
    // Still the two prompts from the first run: after No, neither artist nor title is asked for.
    EXPECT_EQ(eingaben.asked.size(), 2);
    Datenbank::Anzahl_Lieder = 0;
    auswahl.keine();
    // With a single song the question about 200 songs does not come up, so the two inputs follow
    // directly and the empty title is what ends the album.
    auswahl.dieses(1);
    eingaben.answer(QStringLiteral("Interpret"));
    eingaben.answer(QString());
    EXPECT_EQ(Neue_Lieder::uebernehme(auswahl, false, true, false, nullptr).Album, 0);
    // Only the first album counts; the one that was begun and given up has left no entry.
    EXPECT_EQ(Albendaten::Anzahl_Alben[0], 1);
}

TEST_F(Neue_Lieder_Test, ThePlaylistIsChosenAsANewFileAndGetsOneLinePerSongFromTheEntry) {
    biete_an(3);
    const QString liste = quellen.datei(QStringLiteral("neu.m3u"));
    dateidialoge.answer(liste);
    meldungen.answer(forms::vbOK);
    Neue_Lieder::Uebernahme u = Neue_Lieder::uebernehme(auswahl, false, false, true, nullptr);
    ASSERT_EQ(meldungen.shown.size(), 1);
    EXPECT_EQ(meldungen.shown[0].text,
              QStringLiteral("Bitte geben sie an, wohin die Playlist gespeichert werden soll."));
    EXPECT_EQ(meldungen.shown[0].caption, QStringLiteral("Playlist erstellen"));
    ASSERT_EQ(dateidialoge.asked.size(), 1);
    EXPECT_TRUE(dateidialoge.asked[0].save);
    EXPECT_EQ(dateidialoge.asked[0].flags, forms::OFN_OVERWRITEPROMPT);
    EXPECT_EQ(dateidialoge.asked[0].filter, QStringLiteral("WinAmp-Playlist (*.M3U)|*.M3U| Alle Dateien (*.*) |*.*"));
    EXPECT_TRUE(dateidialoge.asked[0].fileName.isEmpty());
    ASSERT_TRUE(u.Playlist);
    EXPECT_EQ(u.Playlist->Pfad(), liste);

    // This reply is for the category question in trage_Lieder_ein; the OK queued earlier was for
    // the playlist note.
    meldungen.answer(forms::vbYes);
    Neue_Lieder::trage_Lieder_ein(u, false, frage());
    EXPECT_EQ(u.Playlist->Zeilen(), (QStringList{Song(1), Song(2), Song(3)}));
    // Written when it is closed, never while the songs are entered.
    EXPECT_FALSE(QFileInfo::exists(liste));
    Neue_Lieder::schliesse_Playlist(u);
    EXPECT_FALSE(u.Playlist);
    EXPECT_EQ(lies_Bytes(liste),
              (Song(1) + QStringLiteral("\r\n") + Song(2) + QStringLiteral("\r\n") + Song(3) + QStringLiteral("\r\n"))
                  .toUtf8());

    // A place where no file can be made.
    meldungen.shown.clear();
    // The folder "fehlt" does not exist, so opening the new file fails. The songs are deselected
    // because the playlist is asked for even when none is chosen.
    dateidialoge.answer(quellen.datei(QStringLiteral("fehlt/neu.m3u")));
    auswahl.keine();
    EXPECT_FALSE(Neue_Lieder::uebernehme(auswahl, false, false, true, nullptr).Playlist);
    ASSERT_EQ(meldungen.shown.size(), 2);
    // The first message is the usual note asking for a place; the error follows it, and the result
    // carries no playlist.
    EXPECT_EQ(meldungen.shown[1].text, QStringLiteral("Es ist ein Fehler beim erstellen der Playlist aufgetreten!"));
    EXPECT_EQ(meldungen.shown[1].caption, QStringLiteral("Playlist erstellen"));
}

TEST_F(Neue_Lieder_Test, NoChosenSongStillMakesAnEmptyAlbumAndAnEmptyPlaylist) {
    Albendaten::neue_Datenbank();
    biete_an(2);
    auswahl.keine();
    eingaben.answer(QStringLiteral("I"));
    eingaben.answer(QStringLiteral("T"));
    dateidialoge.answer(quellen.datei(QStringLiteral("leer.m3u")));
    Neue_Lieder::Uebernahme u = Neue_Lieder::uebernehme(auswahl, false, true, true, nullptr);
    // An empty selection is not a cancelled one: the run goes on, and the result simply holds no
    // categories.
    EXPECT_FALSE(u.abgebrochen);
    EXPECT_TRUE(u.Kategorien.empty());
    EXPECT_EQ(u.Album, 1);
    EXPECT_EQ(Albendaten::Alben(0, 1).Titelzahl, 0);
    ASSERT_TRUE(u.Playlist);
    Neue_Lieder::trage_Lieder_ein(u, false, frage());
    EXPECT_TRUE(u.Playlist->Zeilen().isEmpty());
    Neue_Lieder::schliesse_Playlist(u);
    EXPECT_TRUE(QFileInfo::exists(quellen.datei(QStringLiteral("leer.m3u"))));
    // Closing a playlist without lines still makes the file, with 0 bytes and no stray line end.
    EXPECT_EQ(QFileInfo(quellen.datei(QStringLiteral("leer.m3u"))).size(), 0);
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 0);
    EXPECT_FALSE(QFileInfo::exists(Song(1)));
    // Only the playlist's note: no entry message for no songs.
    EXPECT_EQ(meldungen.shown.size(), 1);
}

TEST_F(Neue_Lieder_Test, AtTheEndOfTheSessionTheSongsTakenSoFarAreEnteredWithCategoryOne) {
    // beginShutdown changes the state of the whole process, so it runs in a process of its own and
    // cannot affect the tests after this one.
    testhilfen::in_eigenem_Prozess([&] {
        Albendaten::neue_Datenbank();
        biete_an(3);
        aktionen.bei_Schritt = [&](const QString& von) {
            // The shutdown starts during the step of song 2. That song is still finished and song
            // 3 is no longer begun, which gives the two categories checked below.
            if (von == auswahl.Kandidat(2).Datei) forms::beginShutdown();
            return true;
        };
        Neue_Lieder::Uebernahme u = Neue_Lieder::uebernehme(auswahl, false, true, true, nullptr);
        EXPECT_EQ(u.Kategorien.size(), 2u);
        // Nobody answers: no album, no playlist.
        EXPECT_EQ(u.Album, 0);
        EXPECT_FALSE(u.Playlist);
        EXPECT_TRUE(eingaben.asked.isEmpty());
        EXPECT_TRUE(dateidialoge.asked.isEmpty());

        Neue_Lieder::trage_Lieder_ein(u, false, frage());
        EXPECT_EQ(Datenbank::Anzahl_Lieder, 2);
        // Category 1 comes from the entry code itself: had the callback been asked, it would have
        // given 2.
        EXPECT_EQ(Datenbank::Lieder[1].Kategorie, 1);
        EXPECT_EQ(Datenbank::Lieder[2].Kategorie, 1);
        EXPECT_TRUE(gefragt.empty());
        EXPECT_FALSE(Lied_Eintrag::Aufnahme_laeuft());
    });
}

TEST_F(Neue_Lieder_Test, AMoveLetsItsSourcesGoOnlyOnceTheSavedDatabaseNamesTheSongs) {
    biete_an(2);
    // Read now, while the selection still holds both candidates. The local name hides the
    // fixture's quellen until the test ends.
    const QStringList quellen{auswahl.Kandidat(1).Datei, auswahl.Kandidat(2).Datei};
    Neue_Lieder::Uebernahme u = Neue_Lieder::uebernehme(auswahl, true, false, false, nullptr);
    ASSERT_EQ(u.Quellen, quellen);
    // Brought in, but named by no database yet: the sources are still there.
    EXPECT_TRUE(QFileInfo::exists(Song(2)));
    for (const QString& q : quellen) EXPECT_TRUE(QFileInfo::exists(q)) << q.toStdString();
    EXPECT_FALSE(QFileInfo::exists(db.datei(QStringLiteral("MP3_Info.MDB"))));

    meldungen.answer(forms::vbYes);
    Neue_Lieder::trage_Lieder_ein(u, true, frage());
    // Counts the songs in the saved database on disk, not those in memory, because the sources may
    // only go once the songs are named there.
    EXPECT_EQ(fremde_db::Liederzahl(db.pfad()), 2);
    for (const QString& q : quellen) EXPECT_FALSE(QFileInfo::exists(q)) << q.toStdString();
    // The 1001 bytes of the first source, so the song is complete after its source is gone.
    EXPECT_EQ(lies_Bytes(Song(1)).size(), 1001);
    // The database stays open: its lock file, which the save removed, is there again.
    EXPECT_TRUE(QFileInfo::exists(db.datei(QStringLiteral("MP3_Info.DBG"))));
    EXPECT_EQ(meldungen.shown.size(), 1);

    // A database that is not to be saved keeps the sources of a move where they are.
    Datenbank::Datenbank_speichern = false;
    auswahl.Reset();
    const QString q = neu(QStringLiteral("drei.mp3"), 3000);
    auswahl.add_Lied(q);
    auswahl.aktiviere(Quelle::Dateien, true);
    meldungen.shown.clear();
    u = Neue_Lieder::uebernehme(auswahl, true, false, false, nullptr);
    Neue_Lieder::trage_Lieder_ein(u, true, frage());
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 3);
    EXPECT_TRUE(QFileInfo::exists(q));
    // Three songs in memory, but two on disk: the third is not in the saved database, and that is
    // why its source has to stay.
    EXPECT_EQ(fremde_db::Liederzahl(db.pfad()), 2);
    ASSERT_EQ(meldungen.shown.size(), 2);
    EXPECT_EQ(meldungen.shown[1].text, QStringLiteral("Die Datenbank wurde nicht gespeichert, daher bleiben die "
                                                      "neuen Lieder auch an ihrem alten Ort."));
}

TEST_F(Neue_Lieder_Test, WhatAKilledRunLeftAtTheNextNumbersIsTheProgramsOwnAndNeverTakenForANewSong) {
    // One combination of copy or move, the reply a replace question would get, and whether the
    // leftover at the first new number is as long as the new song.
    struct Fall {
        bool bewegen;
        shell::Answer Ersetzen;
        bool gleich_lang;
    };
    std::vector<Fall> faelle;
    // 2 x 2 x 2 = 8 cases, each starting from emptied folders.
    for (const bool bewegen : {false, true})
        for (const shell::Answer a : {shell::Answer::Yes, shell::Answer::No})
            for (const bool gleich : {true, false}) faelle.push_back({bewegen, a, gleich});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << (f.bewegen ? "move" : "copy") << ", replace "
                                        << (f.Ersetzen == shell::Answer::Yes ? "Yes" : "No") << ", "
                                        << (f.gleich_lang ? "same length" : "other length"));
        Datenbank::Anzahl_Lieder = 0;
        // Hidden files are listed as well, because the temporary name begins with a dot and would
        // otherwise survive into the next case on Unix systems.
        for (const QString& name : QDir(db.pfad()).entryList(QDir::Files | QDir::Hidden)) QFile::remove(db.datei(name));
        for (const QString& name : QDir(quellen.pfad()).entryList(QDir::Files)) QFile::remove(quellen.datei(name));
        auswahl.Reset();
        meldungen.shown.clear();
        aktionen.Ersetzen_gefragt.clear();
        aktionen.Ersetzen = f.Ersetzen;

        // One song already entered, so the new ones get numbers 2 and 3, exactly where the
        // leftovers lie.
        vorhanden(900, QStringLiteral("Artist"), QStringLiteral("Alt"), aufnahme::Zeitpunkt(2, 12, 0, 0));
        biete_an(2);
        const QStringList quellen_{auswahl.Kandidat(1).Datei, auswahl.Kandidat(2).Datei};
        const QByteArray lied_1 = lies_Bytes(quellen_[0]), lied_2 = lies_Bytes(quellen_[1]);
        // Left by a killed run: a file at the next number, one at the number after, and a partial copy
        // under a temporary name beyond them.
        testhilfen::schreibe_Bytes(Song(2), QByteArray(f.gleich_lang ? lied_1.size() : 700, 'x'));
        testhilfen::schreibe_Bytes(Song(3), QByteArray(lied_2.size(), 'y'));
        testhilfen::schreibe_Bytes(db.datei(QStringLiteral(".00000005.MP3.neu")), "halb");

        Neue_Lieder::Uebernahme u = Neue_Lieder::uebernehme(auswahl, f.bewegen, false, false, nullptr);
        meldungen.answer(forms::vbYes);
        Neue_Lieder::trage_Lieder_ein(u, f.bewegen, frage());

        // The replace question must not come up at all, which is why the reply in Ersetzen makes
        // no difference to the result.
        EXPECT_TRUE(aktionen.Ersetzen_gefragt.isEmpty()) << aktionen.Ersetzen_gefragt.join(' ').toStdString();
        ASSERT_EQ(meldungen.shown.size(), 1);
        EXPECT_EQ(meldungen.shown[0].text, QStringLiteral("Es wurden 2 neue Lieder in die Datenbank ") +
                                               (f.bewegen ? QStringLiteral("bewegt") : QStringLiteral("kopiert")) +
                                               QStringLiteral(".\r\rHaben alle diese Lieder die gleiche Kategorie?"));
        EXPECT_EQ(Datenbank::Anzahl_Lieder, 3);
        EXPECT_EQ(lies_Bytes(Song(2)), lied_1);
        EXPECT_EQ(lies_Bytes(Song(3)), lied_2);
        EXPECT_FALSE(QFileInfo::exists(db.datei(QStringLiteral(".00000005.MP3.neu"))));
        // A move lets its sources go only once the saved database names files with their bytes.
        if (f.bewegen) {
            EXPECT_EQ(fremde_db::Liederzahl(db.pfad()), 3);
        }
        for (const QString& q : quellen_) EXPECT_EQ(QFileInfo::exists(q), !f.bewegen) << q.toStdString();
    }
}
