/*
 * Drives Playlist_Liste through adding, deleting, moving, sorting, refreshing, saving and loading,
 * and checks that song numbers, shown texts, occurrence counts and the saved flag stay in step.
 * Before each test the fixture fills the global Datenbank with five songs and points it at a
 * temporary folder, because list texts, file sizes and playlist paths depend on both. Lists are
 * built by mit(), or by gespeichert() when a test must start from the saved state. Some tests
 * change the song table in between to see when a list takes its texts anew.
 */
#include "app/playlist/playlist_liste.h"

#include "app/core/datenbank.h"
#include "tests/support/testhilfen.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Nummern = std::vector<std::int32_t>;

// A database of a few songs in a temporary folder.
class Playlist_Liste_Test : public ::testing::Test {
protected:
    // Datenbank is global state, so it is reset before filling and again in TearDown; otherwise
    // songs of one test would reach the next.
    void SetUp() override {
        Datenbank::reset();
        Datenbank::DB_Verzeichnis = ordner.pfad();
        // The names matter for sorting: songs 2 and 4 differ only in case, song 5 extends their
        // text, and song 3 begins with an umlaut.
        lied(1, "Beta", "Zwei", 100);
        lied(2, "alpha", "Eins", 250);
        lied(3, "Ärger", "Drei", 1);
        lied(4, "Alpha", "eins", 7);
        lied(5, "Alpha", "Eins Live", 30);
        Datenbank::Anzahl_Lieder = 5;
    }
    void TearDown() override { Datenbank::reset(); }

    static void lied(int nr, const char* artist, const char* titel, std::int32_t kb) {
        // The song number is used directly as the index, without subtracting one.
        Datenbank::Lied& l = Datenbank::Lieder[static_cast<std::size_t>(nr)];
        l.Artist = QString::fromUtf8(artist);
        l.Titel = QString::fromUtf8(titel);
        l.Dateigröße = kb;
    }
    // Goes through anhaengen(), so a list with at least one entry comes back unsaved.
    static Playlist_Liste mit(const Nummern& nummern) {
        Playlist_Liste liste;
        for (const std::int32_t nr : nummern) liste.anhaengen(nr);
        return liste;
    }
    // A list as it stands after it was saved.
    Playlist_Liste gespeichert(const Nummern& nummern) {
        // Every call writes the same file name, so a later call replaces the earlier file. EXPECT
        // is used because gtest's ASSERT macros cannot stand in a function that returns a value.
        Playlist_Liste liste = mit(nummern);
        EXPECT_TRUE(liste.speichere(ordner.datei(QStringLiteral("gespeichert.M3U"))));
        return liste;
    }
    // Builds the expected texts from the song table as it is at the time of the call. This shows
    // that texts match their numbers; the format itself is checked by the literals in the first
    // test.
    static QStringList Texte(const Nummern& nummern) {
        QStringList texte;
        for (const std::int32_t nr : nummern) texte << Playlist_Liste::Anzeigetext(nr);
        return texte;
    }

    testhilfen::Temp_Ordner ordner;
};

} // namespace

TEST_F(Playlist_Liste_Test, AddingAppendsEverySongWithItsTextAndCountsItsEntries) {
    Playlist_Liste liste;
    EXPECT_TRUE(liste.gespeichert());
    EXPECT_TRUE(liste.leer());

    // Song 2 is added twice: duplicates stay as entries of their own, in the order of adding.
    for (const std::int32_t nr : {2, 1, 2}) liste.anhaengen(nr);
    EXPECT_EQ(liste.Nummern(), (Nummern{2, 1, 2}));
    EXPECT_EQ(liste.Texte(), (QStringList{QStringLiteral("alpha - Eins"), QStringLiteral("Beta - Zwei"),
                                          QStringLiteral("alpha - Eins")}));
    EXPECT_EQ(liste.Vorkommen(2), 2);
    EXPECT_EQ(liste.Vorkommen(1), 1);
    EXPECT_EQ(liste.Vorkommen(3), 0);
    EXPECT_FALSE(liste.gespeichert());

    // Takes away one of the two entries of song 2, so its count must fall to 1 and not to 0.
    liste.loesche(0);
    EXPECT_EQ(liste.Vorkommen(2), 1);
    liste.leere();
    EXPECT_EQ(liste.Vorkommen(2), 0);
    EXPECT_EQ(liste.Vorkommen(1), 0);
}

TEST_F(Playlist_Liste_Test, EveryChangeOfTheEntriesMarksTheListUnsaved) {
    // The arguments are chosen so that each call really changes {1, 2, 3}. Sorting, for example,
    // gives {2, 3, 1}, since "alpha" comes before "Ärger" and both before "Beta".
    const struct {
        const char* was;
        std::function<void(Playlist_Liste&)> aendern;
    } faelle[] = {
        {"add", [](Playlist_Liste& l) { l.anhaengen(1); }}, {"delete", [](Playlist_Liste& l) { l.loesche(1); }},
        {"clear", [](Playlist_Liste& l) { l.leere(); }},    {"move", [](Playlist_Liste& l) { l.verschiebe(1, -1); }},
        {"sort", [](Playlist_Liste& l) { l.sortiere(); }},
    };
    for (const auto& fall : faelle) {
        Playlist_Liste liste = gespeichert({1, 2, 3});
        // Without a saved list to start from, the check after the change would pass even if the
        // change left the flag alone.
        ASSERT_TRUE(liste.gespeichert());
        fall.aendern(liste);
        EXPECT_FALSE(liste.gespeichert()) << fall.was;
    }
}

TEST_F(Playlist_Liste_Test, DeletingAnswersTheEntryToSelectNext) {
    Playlist_Liste liste = mit({1, 2, 3, 4});
    // The steps share one list, so each starts from what the one before left and their order
    // matters. k is a position counted from 0, not a song number; a position outside comes back
    // unchanged, and -1 after the last deletion means nothing is left to select.
    const struct {
        int k;
        int auswahl;
        Nummern danach;
    } schritte[] = {
        {1, 1, {1, 3, 4}},                           // the entry that moved up
        {2, 1, {1, 3}},                              // the last one was deleted: the new last
        {5, 5, {1, 3}},                              // outside: nothing
        {-1, -1, {1, 3}},  {0, 0, {3}}, {0, -1, {}}, // empty now
    };
    for (const auto& s : schritte) {
        EXPECT_EQ(liste.loesche(s.k), s.auswahl) << s.k;
        EXPECT_EQ(liste.Nummern(), s.danach);
        EXPECT_EQ(liste.Texte(), Texte(s.danach));
    }
}

TEST_F(Playlist_Liste_Test, MovingSwapsNumberAndTextTogetherAndDoesNothingAtTheEdges) {
    Playlist_Liste liste = gespeichert({1, 2, 3});
    // The answer is the entry's position after the move. At an edge it stays the same, and the
    // list still counts as saved because nothing changed.
    EXPECT_EQ(liste.verschiebe(0, -1), 0);
    EXPECT_EQ(liste.verschiebe(2, 1), 2);
    EXPECT_EQ(liste.Nummern(), (Nummern{1, 2, 3}));
    EXPECT_TRUE(liste.gespeichert());

    EXPECT_EQ(liste.verschiebe(0, 1), 1);
    EXPECT_EQ(liste.Nummern(), (Nummern{2, 1, 3}));
    // Starts from {2, 1, 3}: the entry at position 2 changes places with its upper neighbour,
    // giving {2, 3, 1} and the new position 1.
    EXPECT_EQ(liste.verschiebe(2, -1), 1);
    EXPECT_EQ(liste.Nummern(), (Nummern{2, 3, 1}));
    EXPECT_EQ(liste.Texte(), Texte({2, 3, 1}));
    EXPECT_FALSE(liste.gespeichert());
}

TEST_F(Playlist_Liste_Test, SortingOrdersTheNewTextsGermanWithoutCaseAndEqualTextsByNumber) {
    // Song 4 "Alpha - eins" equals song 2 "alpha - Eins" but for case; "Alpha - Eins Live"
    // begins with that text.
    Playlist_Liste liste = mit({5, 1, 4, 3, 2, 4});
    // The table changed after the songs were added: the new text counts.
    lied(1, "Ahorn", "Zwei", 100);
    // With its old text "Beta - Zwei" song 1 would come last; as "Ahorn" it comes first. Songs 2
    // and 4 tie, so the number puts 2 before both entries of 4. "Ärger" sorts under A, after
    // "Alpha" because l precedes r.
    liste.sortiere();
    EXPECT_EQ(liste.Nummern(), (Nummern{1, 2, 4, 4, 5, 3}));
    EXPECT_EQ(liste.Texte(), Texte({1, 2, 4, 4, 5, 3}));
    EXPECT_EQ(liste.Vorkommen(4), 2);
}

TEST_F(Playlist_Liste_Test, RefreshingTakesTheTextsAnewFromTheSongTable) {
    Playlist_Liste liste = mit({1, 2, 1});
    // Changed after the songs were added, so the new text can appear only if aktualisiere() reads
    // the table again, and it must do so for both entries of song 1.
    lied(1, "Neu", "Anders", 100);
    liste.aktualisiere();
    EXPECT_EQ(liste.Texte(), (QStringList{QStringLiteral("Neu - Anders"), QStringLiteral("alpha - Eins"),
                                          QStringLiteral("Neu - Anders")}));
    EXPECT_EQ(liste.Nummern(), (Nummern{1, 2, 1}));
}

TEST_F(Playlist_Liste_Test, TheSizeCountsEveryEntryAndItsMessageGroupsTheDigits) {
    EXPECT_EQ(Playlist_Liste().Dateigroesse(), 0);
    EXPECT_EQ(mit({1, 2, 1, 3}).Dateigroesse(), 100 + 250 + 100 + 1);

    // The MB value is kB divided by 1024 and rounded: 2561 / 1024 is just above 2.5 and gives 3,
    // while exactly 2.5 gives 2. Dots group the kB digits but not the MB digits.
    const struct {
        std::int64_t kb;
        const char* text;
    } faelle[] = {
        {0, "0 kB (0 MB)"},
        {999, "999 kB (1 MB)"},
        {1000, "1.000 kB (1 MB)"},
        {512, "512 kB (0 MB)"},    // half: to even
        {1536, "1.536 kB (2 MB)"}, // half: to even
        {2560, "2.560 kB (2 MB)"}, // half: to even
        {2561, "2.561 kB (3 MB)"},
        {1234567, "1.234.567 kB (1206 MB)"},
        {123456789, "123.456.789 kB (120563 MB)"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Playlist_Liste::Groessen_Meldung(fall.kb), QStringLiteral("Die Lieder in der Liste benötigen ") +
                                                                 QString::fromUtf8(fall.text) +
                                                                 QStringLiteral(" Speicherplatz."));
}

TEST_F(Playlist_Liste_Test, ASavedListIsReadBackWholeAndCountsAsSaved) {
    const QString pfad = ordner.datei(QStringLiteral("Liste.M3U"));
    Playlist_Liste liste = mit({3, 1, 3, 5});
    ASSERT_TRUE(liste.speichere(pfad));
    EXPECT_TRUE(liste.gespeichert());

    const std::optional<M3U::Gelesen> gelesen = Playlist_Liste::lies(pfad);
    ASSERT_TRUE(gelesen);
    // Starts with another song to show that uebernimm() replaces the entries instead of appending
    // to them: song 2 must be gone, and its count with it.
    Playlist_Liste neu = mit({2});
    EXPECT_EQ(neu.uebernimm(*gelesen), 4);
    EXPECT_EQ(neu.Nummern(), (Nummern{3, 1, 3, 5}));
    EXPECT_EQ(neu.Texte(), Texte({3, 1, 3, 5}));
    EXPECT_EQ(neu.Vorkommen(3), 2);
    EXPECT_EQ(neu.Vorkommen(2), 0);
    EXPECT_TRUE(neu.gespeichert());

    // A save that fails leaves the list unsaved.
    Playlist_Liste anders = mit({1});
    // The folder "fehlt" does not exist, so the file cannot be created.
    EXPECT_FALSE(anders.speichere(ordner.datei(QStringLiteral("fehlt/Liste.M3U"))));
    EXPECT_FALSE(anders.gespeichert());
    EXPECT_FALSE(Playlist_Liste::lies(ordner.datei(QStringLiteral("fehlt.M3U"))));
}

TEST_F(Playlist_Liste_Test, AnExtendedPlaylistGivesItsSongsButCountsAsUnsaved) {
    const QString pfad = ordner.datei(QStringLiteral("erweitert.m3u"));
    // The lines starting with # give no entries. One song is named by its full path and the other
    // by its bare file name, which counts because the playlist lies in the database folder.
    testhilfen::schreibe_Bytes(pfad, "#EXTM3U\r\n#EXTINF:123,Beta - Zwei\r\n" + ordner.pfad().toUtf8() +
                                         "00000001.MP3\r\n#EXTINF:200,alpha - Eins\r\n00000002.MP3\r\n");
    Playlist_Liste liste;
    EXPECT_EQ(liste.uebernimm(*Playlist_Liste::lies(pfad)), 2);
    EXPECT_EQ(liste.Nummern(), (Nummern{1, 2}));
    EXPECT_FALSE(liste.gespeichert());
}

TEST_F(Playlist_Liste_Test, APlaylistOfAnotherFolderTakesNothingAndLeavesTheListAsItWas) {
    ASSERT_TRUE(QDir().mkpath(ordner.datei(QStringLiteral("anderer"))));
    const QString pfad = ordner.datei(QStringLiteral("anderer/fremd.M3U"));
    // A bare name belongs to the folder of the playlist, here "anderer", so it is not song 1 of
    // the database. Reading the file still succeeds; it is uebernimm() that takes nothing.
    testhilfen::schreibe_Bytes(pfad, "00000001.MP3\r\n/woanders/00000002.MP3\r\n");
    const std::optional<M3U::Gelesen> gelesen = Playlist_Liste::lies(pfad);
    ASSERT_TRUE(gelesen);
    // Both states are tried, because a take-over that yields nothing must neither set nor clear
    // the flag.
    for (const bool war_gespeichert : {true, false}) {
        Playlist_Liste liste = war_gespeichert ? gespeichert({4, 2}) : mit({4, 2});
        EXPECT_EQ(liste.uebernimm(*gelesen), 0);
        EXPECT_EQ(liste.Nummern(), (Nummern{4, 2}));
        EXPECT_EQ(liste.gespeichert(), war_gespeichert);
    }
}
