/*
 * Checks how the choice of levels and name parts becomes a folder and a file name for each song.
 * One group of tests calls the plain rules on small values: changing a level, changing a name
 * part, making a text safe as a name. The other fills the global song table, lets AP::plane work
 * out the targets and compares them as path strings. No song is copied; the files written into the
 * target folder only occupy names. The fixture resets the table before and after each of its
 * tests.
 */
#include "app/maintenance/aufloesen_plan.h"

#include "app/core/datenbank.h"
#include "tests/support/testhilfen.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

namespace AP = Auflösen_Plan;
constexpr int K = AP::Kategorie, A = AP::Artist, T = AP::Titel, x = AP::keine;

// Levels and name parts count from 1, so index 0 is filled with x: W(K, A, x) is {x, K, A, x}.
AP::Wahl W(int a, int b, int c) { return {x, a, b, c}; }

TEST(Aufloesen_Plan_Rules, TheListsAndTheInitialChoices) {
    // The two "none" entries differ by one blank after the dashes, and the texts are compared
    // exactly.
    EXPECT_EQ(AP::Ebenen_Eintraege().last(), QStringLiteral("---keine ---"));
    EXPECT_EQ(AP::Namensteil_Eintraege().last(), QStringLiteral("--- keine ---"));
    EXPECT_EQ(AP::Ebenen_Eintraege().first(3), AP::Namensteil_Eintraege().first(3));
    EXPECT_EQ(AP::Standard_Ebenen(), W(K, A, x));
    EXPECT_EQ(AP::Standard_Namensteile(), W(T, x, x));
}

TEST(Aufloesen_Plan_Rules, ALevelNeverLeavesAGapAndNoneEmptiesTheDeeperOnes) {
    struct Fall {
        AP::Wahl vorher;
        int ebene;
        int feld;
        AP::Wahl nachher;
    };
    // Each row holds the choice before, the level, the new field and the choice after. Setting
    // level 3 to A while all are empty puts A into level 1; setting level 2 of K, A, T to none
    // also drops T, so only K is left.
    const Fall faelle[] = {
        {W(x, x, x), 3, A, W(A, x, x)}, // up to the first empty level
        {W(K, x, x), 3, T, W(K, T, x)}, {W(K, A, x), 3, T, W(K, A, T)},
        {W(K, A, T), 2, K, W(K, K, T)}, // a level between others just takes the field
        {W(K, A, T), 1, x, W(x, x, x)}, {W(K, A, T), 2, x, W(K, x, x)},
        {W(K, A, T), 3, x, W(K, A, x)},
    };
    for (const Fall& f : faelle) {
        // The rule changes its argument in place, so each case works on a copy.
        AP::Wahl w = f.vorher;
        AP::waehle_Ebene(w, f.ebene, f.feld);
        EXPECT_EQ(w, f.nachher) << f.ebene << "/" << f.feld;
    }
}

TEST(Aufloesen_Plan_Rules, ANamePartMovesUpAndTheNameIsNeverEmpty) {
    struct Fall {
        AP::Wahl vorher;
        int teil;
        int feld;
        AP::Wahl nachher;
    };
    // Parts follow the levels with one exception: part 1 set to none becomes the title and leaves
    // the deeper parts alone, so A, T turns into T, T. Part 2 set to none still empties part 3.
    const Fall faelle[] = {
        {W(T, x, x), 1, x, W(T, x, x)}, // "Titel" comes back
        {W(A, T, x), 1, x, W(T, T, x)}, {W(T, x, x), 3, A, W(T, A, x)}, {W(K, A, T), 2, x, W(K, x, x)},
        {W(K, A, T), 3, x, W(K, A, x)}, {W(T, A, x), 1, K, W(K, A, x)},
    };
    for (const Fall& f : faelle) {
        AP::Wahl w = f.vorher;
        AP::waehle_Namensteil(w, f.teil, f.feld);
        EXPECT_EQ(w, f.nachher) << f.teil << "/" << f.feld;
    }
}

TEST(Aufloesen_Plan_Rules, ASafeNameNeverLeavesItsFolder) {
    // Each forbidden or control character becomes one underscore, so "Tab", a tab, "here", a zero
    // character and 0x7F give "Tab_here__". A text of blanks only, "." and ".." become a single
    // underscore as a whole, while three dots are an ordinary name and stay.
    const QList<std::pair<QString, QString>> faelle{
        {QStringLiteral("AC/DC"), QStringLiteral("AC_DC")},
        {QStringLiteral("a\\b:c?d*e\"f<g>h|i"), QStringLiteral("a_b_c_d_e_f_g_h_i")},
        {QStringLiteral("Tab\there") + QChar(0) + QChar(0x7F), QStringLiteral("Tab_here__")},
        {QStringLiteral(".."), QStringLiteral("_")},
        {QStringLiteral("."), QStringLiteral("_")},
        {QStringLiteral("   "), QStringLiteral("_")},
        {QStringLiteral("..."), QStringLiteral("...")},
        {QStringLiteral("Motörhead €"), QStringLiteral("Motörhead €")},
    };
    for (const auto& [text, name] : faelle) EXPECT_EQ(AP::sicherer_Name(text), name) << text.toStdString();
    // Too long for a file system: cut, never inside a character.
    const QString lang = AP::sicherer_Name(QString(200, QChar(0x00E4)));
    // The limit counts UTF-8 bytes, not characters. This letter takes two bytes, so 200 of them
    // need 400; 127 fit with 254 bytes, and half of the next one would be needed to reach 255.
    EXPECT_LE(lang.toUtf8().size(), 255);
    EXPECT_EQ(lang, QString(127, QChar(0x00E4)));
}

// The open database with songs in two categories.
class Aufloesen_Plan_Test : public ::testing::Test {
protected:
    Aufloesen_Plan_Test() {
        Datenbank::reset();
        Datenbank::setze_Standard_Kategorien(true);
        Datenbank::DB_Verzeichnis = db.pfad();
    }
    ~Aufloesen_Plan_Test() override { Datenbank::reset(); }

    // Appends a song: the count goes up first, so the first song gets number 1. Only the record is
    // filled and no song file is written. The plans below list the songs in the order of these
    // calls.
    void Lied(const char* artist, const char* titel, int kategorie) {
        const auto n = static_cast<std::size_t>(++Datenbank::Anzahl_Lieder);
        Datenbank::Lieder[n].Artist = QString::fromUtf8(artist);
        Datenbank::Lieder[n].Titel = QString::fromUtf8(titel);
        Datenbank::Lieder[n].Kategorie = static_cast<std::uint8_t>(kategorie);
    }
    // "folder/folder/name" of each song of the plan.
    QStringList Pfade(const AP::Wahl& ebenen, const AP::Wahl& teile) const {
        QStringList p;
        // Folder and name are joined without a separator, so Unterordner() has to end with a
        // slash, or be empty when there are no levels.
        for (const AP::Ziel& z : AP::plane(ebenen, teile, ziel.pfad())) p << z.Unterordner() + z.Name;
        return p;
    }

    testhilfen::Temp_Ordner db;
    testhilfen::Temp_Ordner ziel;
};

TEST_F(Aufloesen_Plan_Test, TheLevelsMakeTheFoldersAndThePartsTheName) {
    Lied("Abba", "Waterloo", 2);
    Lied("Cher", "Believe", 5);
    // Taken from the table instead of written out. This fits the expected paths as long as neither
    // name holds a character that would be replaced.
    const QString k2 = Datenbank::Kategorie_Name[2];
    const QString k5 = Datenbank::Kategorie_Name[5];
    EXPECT_EQ(Pfade(AP::Standard_Ebenen(), AP::Standard_Namensteile()),
              (QStringList{k2 + QStringLiteral("/Abba/Waterloo.mp3"), k5 + QStringLiteral("/Cher/Believe.mp3")}));
    // Without levels all three fields go into the name and the path has no folder.
    EXPECT_EQ(Pfade(W(x, x, x), W(K, A, T)), (QStringList{k2 + QStringLiteral(" - Abba - Waterloo.mp3"),
                                                          k5 + QStringLiteral(" - Cher - Believe.mp3")}));
    EXPECT_EQ(Pfade(W(T, A, K), W(A, T, x)),
              (QStringList{QStringLiteral("Waterloo/Abba/") + k2 + QStringLiteral("/Abba - Waterloo.mp3"),
                           QStringLiteral("Believe/Cher/") + k5 + QStringLiteral("/Cher - Believe.mp3")}));
}

TEST_F(Aufloesen_Plan_Test, EmptyFieldsLeaveNoFolderAndUnsafeOnesStayInside) {
    Lied("", "Ohne Artist", 2);
    Lied("AC/DC", "T.N.T.", 2);
    Lied("..", "Punkte", 0); // no category: its level is left out too
    Lied("Cher", "", 2);
    const QString k2 = Datenbank::Kategorie_Name[2];
    // Song 1 has no artist and lies directly in the category's folder. Song 3 has no category, and
    // its artist ".." becomes the folder "_". Song 4 has no title, and as that is its whole name,
    // it is called "_".
    EXPECT_EQ(Pfade(W(K, A, x), W(T, x, x)),
              (QStringList{k2 + QStringLiteral("/Ohne Artist.mp3"), k2 + QStringLiteral("/AC_DC/T.N.T..mp3"),
                           QStringLiteral("_/Punkte.mp3"), k2 + QStringLiteral("/Cher/_.mp3")}));
    // With two parts the " - " stays even when one of them is empty. Here ".." is kept, because it
    // is only a piece of a longer name and no longer stands alone.
    EXPECT_EQ(Pfade(W(x, x, x), W(A, T, x)),
              (QStringList{QStringLiteral(" - Ohne Artist.mp3"), QStringLiteral("AC_DC - T.N.T..mp3"),
                           QStringLiteral(".. - Punkte.mp3"), QStringLiteral("Cher - .mp3")}));
}

TEST_F(Aufloesen_Plan_Test, ANameTakenByAnotherSongOrAFileThereGetsANumber) {
    // Without a category in the name, the first three songs want the same one. Letter case does
    // not tell them apart, yet each keeps its own spelling before the number.
    Lied("Abba", "Waterloo", 2);
    Lied("ABBA", "waterloo", 2);
    Lied("Abba", "Waterloo", 3);
    Lied("Cher", "Believe", 2);
    Lied("Cher", "Believe", 2);
    Lied("Cher", "Believe", 2);
    // These files occupy "Cher - Believe" in another letter case and its number 2, so the three
    // equal songs get 3, 4 and 5.
    testhilfen::schreibe_Bytes(ziel.datei(QStringLiteral("CHER - believe.MP3")), "fremd");
    testhilfen::schreibe_Bytes(ziel.datei(QStringLiteral("Cher - Believe (2).mp3")), "fremd");
    EXPECT_EQ(Pfade(W(x, x, x), W(A, T, x)),
              (QStringList{QStringLiteral("Abba - Waterloo.mp3"), QStringLiteral("ABBA - waterloo (2).mp3"),
                           QStringLiteral("Abba - Waterloo (3).mp3"), QStringLiteral("Cher - Believe (3).mp3"),
                           QStringLiteral("Cher - Believe (4).mp3"), QStringLiteral("Cher - Believe (5).mp3")}));
    // In folders of their own, the names are free again: each folder counts for itself.
    EXPECT_EQ(Pfade(W(K, x, x), W(T, x, x)).first(3),
              (QStringList{Datenbank::Kategorie_Name[2] + QStringLiteral("/Waterloo.mp3"),
                           Datenbank::Kategorie_Name[2] + QStringLiteral("/waterloo (2).mp3"),
                           QStringLiteral("Hip-Hop_Rap/Waterloo.mp3")}));
}

} // namespace
