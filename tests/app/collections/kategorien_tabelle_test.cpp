/*
 * Checks the rules for changing the category table: adding, deleting, moving, counting and asking
 * the user for a category. The tests work on the static tables of Datenbank, in which categories
 * and songs are numbered from 1 and each song holds the number of its category, so a change of
 * places must also renumber the songs. Each test fills the tables through the fixture, scripts the
 * answers to the message boxes before the call that asks, and then compares names, song categories
 * and the boxes shown. A category choice is passed in as a callback, which lets a test look at the
 * table, or change it again, while a deletion is still waiting.
 */
#include "app/collections/kategorien_tabelle.h"

#include "app/core/datenbank.h"
#include "platform/forms/shutdown.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/eigener_prozess.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace KT = Kategorien_Tabelle;

namespace {

// The tables are static and outlive a test, so they are reset on both sides of it; the message
// boxes belong to the fixture and start afresh with each test.
class Kategorien_Tabelle_Test : public ::testing::Test {
protected:
    void SetUp() override { Datenbank::reset(); }
    void TearDown() override { Datenbank::reset(); }

    // Writes the names from place 1 on and sets the count to match. Names beyond the new count are
    // not cleared.
    static void Kategorien(std::initializer_list<const char*> namen) {
        int k = 0;
        for (const char* name : namen)
            Datenbank::Kategorie_Name[static_cast<std::size_t>(++k)] = QString::fromUtf8(name);
        Datenbank::Anzahl_Kategorien = static_cast<std::uint8_t>(k);
    }
    // Replaces the songs in use: the first number becomes the category of song 1. A shorter list
    // than before lowers the count, so later songs drop out of the comparisons.
    static void Lieder(std::initializer_list<int> kategorien) {
        int nr = 0;
        for (int k : kategorien)
            Datenbank::Lieder[static_cast<std::size_t>(++nr)].Kategorie = static_cast<std::uint8_t>(k);
        Datenbank::Anzahl_Lieder = nr;
    }
    static QList<int> Kategorien_der_Lieder() {
        QList<int> k;
        for (int nr = 1; nr <= Datenbank::Anzahl_Lieder; ++nr)
            k << Datenbank::Lieder[static_cast<std::size_t>(nr)].Kategorie;
        return k;
    }
    static QStringList Namen() {
        QStringList n;
        for (int k = 1; k <= Datenbank::Anzahl_Kategorien; ++k)
            n << Datenbank::Kategorie_Name[static_cast<std::size_t>(k)];
        return n;
    }

    forms::ScriptedMessageBoxes boxen;
};

} // namespace

TEST_F(Kategorien_Tabelle_Test, AddingNamesTheNewCategoryByItsNumberAndRefusesTheTwentyFirst) {
    Kategorien({"Alle"});
    // Starts from one category, so these 19 additions fill the table up to 20; each new name
    // carries the place it was given, as place 7 shows.
    for (int k = 2; k <= 20; ++k) ASSERT_TRUE(KT::hinzufuegen());
    EXPECT_EQ(Datenbank::Kategorie_Name[7], QStringLiteral("Kategorie 7"));
    EXPECT_TRUE(boxen.shown.isEmpty());

    EXPECT_FALSE(KT::hinzufuegen());
    EXPECT_EQ(Datenbank::Anzahl_Kategorien, 20);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Es sind maximal 20Kategorien erlaubt!"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Kategorie hinzufügen"));
    EXPECT_EQ(boxen.shown[0].icon, forms::vbInformation);
}

TEST_F(Kategorien_Tabelle_Test, DeletingTheThirdOfFiveRenumbersTheSongsAboveAndAsksOnceForItsOwn) {
    Kategorien({"Alle", "Rock", "Pop", "Dance", "Jazz"});
    // Songs 3 and 6 belong to the deleted category and get the answer 2. Songs 4 and 5 only move
    // down with their categories, 4 to 3 and 5 to 4, which gives 1, 2, 2, 3, 4, 2.
    Lieder({1, 2, 3, 4, 5, 3});
    boxen.answer(forms::vbYes);
    int gefragt = 0;
    EXPECT_EQ(KT::loesche(3,
                          [&] {
                              ++gefragt;
                              // The table already shows the deletion while the user chooses.
                              EXPECT_EQ(Namen(), (QStringList{"Alle", "Rock", "Dance", "Jazz"}));
                              return std::uint8_t{2};
                          }),
              KT::Loeschung::Geloescht);
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(Kategorien_der_Lieder(), (QList<int>{1, 2, 2, 3, 4, 2}));
    EXPECT_EQ(Namen(), (QStringList{"Alle", "Rock", "Dance", "Jazz"}));
    // The name beyond the count keeps what it held.
    EXPECT_EQ(Datenbank::Kategorie_Name[5], QStringLiteral("Jazz"));
    ASSERT_EQ(boxen.shown.size(), 2);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Wollen sie die Kategorie Pop wirklich löschen?"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Kategorie löschen"));
    EXPECT_EQ(boxen.shown[0].buttons, forms::vbYesNo);
    EXPECT_EQ(boxen.shown[0].icon, forms::vbQuestion);
    EXPECT_EQ(boxen.shown[1].text, QStringLiteral("Bitte wählen sie eine Kategorie für die 2 Lieder der gelöschten "
                                                  "Kategorie!"));
    EXPECT_EQ(boxen.shown[1].caption, QStringLiteral("gelöschte Kategorie"));
    EXPECT_EQ(boxen.shown[1].icon, forms::vbInformation);
}

TEST_F(Kategorien_Tabelle_Test, ADeletionWithoutSongsOnlyAsksAndNoKeepsEverything) {
    Kategorien({"Alle", "Rock", "Pop"});
    Lieder({2, 3});
    // Stands in for a choice that must not be made: no song is in category 2 when the deletion
    // goes through, and a refused deletion must stop before it asks.
    const auto nie = [] {
        ADD_FAILURE() << "nothing to choose";
        return std::uint8_t{1};
    };
    boxen.answer(forms::vbNo);
    EXPECT_EQ(KT::loesche(2, nie), KT::Loeschung::Abgelehnt);
    EXPECT_EQ(Namen(), (QStringList{"Alle", "Rock", "Pop"}));
    EXPECT_EQ(Kategorien_der_Lieder(), (QList<int>{2, 3}));

    // Leaves one song, in category 3, so that category 2 is empty; deleting it still has to
    // renumber that song to 2.
    Lieder({3});
    boxen.answer(forms::vbYes);
    EXPECT_EQ(KT::loesche(2, nie), KT::Loeschung::Geloescht);
    EXPECT_EQ(Namen(), (QStringList{"Alle", "Pop"}));
    EXPECT_EQ(Kategorien_der_Lieder(), (QList<int>{2}));
    EXPECT_EQ(boxen.shown.size(), 2) << "the two questions only";
}

TEST_F(Kategorien_Tabelle_Test, CategoryOneIsNeitherDeletedNorMoved) {
    const struct {
        const char* name;
        // The message adds "(Alle)" only when category 1 bears another name.
        const char* meldung;
    } faelle[] = {
        {"Alle", "Die Kategorie Alle darf nicht gelöscht werden!"},
        {"Sammlung", "Die Kategorie Sammlung (Alle) darf nicht gelöscht werden!"},
    };
    for (const auto& fall : faelle) {
        Kategorien({fall.name, "Rock", "Pop"});
        boxen.shown.clear();
        EXPECT_EQ(KT::loesche(1, [] { return std::uint8_t{1}; }), KT::Loeschung::Verweigert);
        ASSERT_EQ(boxen.shown.size(), 1);
        EXPECT_EQ(boxen.shown[0].text, QString::fromUtf8(fall.meldung));
        EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Kategorie löschen"));
        EXPECT_EQ(boxen.shown[0].icon, forms::vbInformation);
        EXPECT_EQ(Datenbank::Anzahl_Kategorien, 3);
    }

    // Moves: from (a, scroll bar value) to the new place, and whether the refusal is shown.
    Kategorien({"Alle", "Rock", "Pop", "Dance"});
    Lieder({1, 2, 3, 4});
    // Scroll bar value 1 moves up, 3 moves down and 2 is the resting position. Place 2 cannot move
    // up, because that would displace category 1; the last place moving down and place 0 are
    // ignored without a message.
    const struct {
        int a;
        int wert;
        int neu;
        bool Meldung;
    } zuege[] = {
        {1, 1, 1, true},  {1, 3, 1, true},  {2, 1, 2, true},  {2, 2, 2, false},
        {4, 3, 4, false}, {0, 3, 0, false}, {3, 2, 3, false},
    };
    for (const auto& z : zuege) {
        boxen.shown.clear();
        EXPECT_EQ(KT::verschiebe(z.a, z.wert), z.neu) << z.a << " " << z.wert;
        ASSERT_EQ(boxen.shown.size(), z.Meldung ? 1 : 0) << z.a << " " << z.wert;
        if (z.Meldung) {
            EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Die Kategorie 1 darf nicht verschoben werden!"));
            EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Fehler"));
        }
    }
    EXPECT_EQ(Namen(), (QStringList{"Alle", "Rock", "Pop", "Dance"}));
    EXPECT_EQ(Kategorien_der_Lieder(), (QList<int>{1, 2, 3, 4}));
}

TEST_F(Kategorien_Tabelle_Test, MovingSwapsTheNamesAndTheSongsOfTheTwoCategories) {
    Kategorien({"Alle", "Rock", "Pop", "Dance"});
    Lieder({3, 2, 4, 3, 1});
    // Places 3 and 2 change over, so songs in 3 become 2 and songs in 2 become 3: 3, 2, 4, 3, 1
    // turns into 2, 3, 4, 2, 1.
    EXPECT_EQ(KT::verschiebe(3, 1), 2);
    EXPECT_EQ(Namen(), (QStringList{"Alle", "Pop", "Rock", "Dance"}));
    EXPECT_EQ(Kategorien_der_Lieder(), (QList<int>{2, 3, 4, 2, 1}));
    EXPECT_EQ(KT::verschiebe(3, 3), 4);
    EXPECT_EQ(Namen(), (QStringList{"Alle", "Pop", "Dance", "Rock"}));
    EXPECT_EQ(Kategorien_der_Lieder(), (QList<int>{2, 4, 3, 2, 1}));
    EXPECT_TRUE(boxen.shown.isEmpty());
}

TEST_F(Kategorien_Tabelle_Test, SongsAreCountedByCategoryAndCategoryOneCountsAll) {
    Kategorien({"Alle", "Rock", "Pop"});
    Lieder({2, 2, 3});
    // No song carries the number 1 here, yet all three are counted.
    EXPECT_EQ(KT::Lieder_in_Kategorie(1), 3);
    EXPECT_EQ(KT::Lieder_in_Kategorie(2), 2);
    EXPECT_EQ(KT::Lieder_in_Kategorie(3), 1);
    // The limit lies at 16 characters: 16 still fit, 17 are too long.
    EXPECT_FALSE(KT::zu_lang(QStringLiteral("1234567890123456")));
    EXPECT_TRUE(KT::zu_lang(QStringLiteral("12345678901234567")));
    EXPECT_FALSE(KT::Namen_zu_lang());
    // Only the names within the count are looked at.
    Datenbank::Kategorie_Name[4] = QStringLiteral("ein sehr langer alter Name");
    EXPECT_FALSE(KT::Namen_zu_lang());
    KT::benenne(3, QStringLiteral("Popmusik der Achtziger"));
    EXPECT_TRUE(KT::Namen_zu_lang());
}

TEST_F(Kategorien_Tabelle_Test, AnAnswerOutsideTheCategoriesIsAskedAgainUntilTheSessionEnds) {
    // The body calls beginShutdown and nothing here takes that back, so it runs in a process of
    // its own.
    testhilfen::in_eigenem_Prozess([&] {
        Kategorien({"Alle", "Rock", "Pop"});
        // With three categories, 9 lies above the range and 0 below it; both are asked again, and
        // 3 ends the loop.
        QList<int> antworten{9, 0, 3};
        EXPECT_EQ(KT::gueltige_Kategorie([&] { return static_cast<std::uint8_t>(antworten.takeFirst()); }), 3);
        EXPECT_TRUE(antworten.isEmpty());

        // At the session's end the choice answers 0 without asking: category 1.
        int gefragt = 0;
        EXPECT_EQ(KT::gueltige_Kategorie([&] {
                      ++gefragt;
                      forms::beginShutdown();
                      return std::uint8_t{0};
                  }),
                  1);
        EXPECT_EQ(gefragt, 1);
    });
}

// The user opens the editor from the choice of one deletion and deletes another category there:
// the songs that wait for the first choice are neither renumbered nor taken by the second.
TEST_F(Kategorien_Tabelle_Test, ADeletionInsideTheChoiceOfAnotherLeavesItsSongsAlone) {
    Kategorien({"Alle", "Rock", "Pop", "Dance", "Jazz"});
    // The outer deletion of Rock leaves songs 1 and 5 waiting and turns the others into 2, 3, 4.
    // The inner one removes Dance, now place 3: song 3 goes to 2 and song 4 falls from 4 to 3. The
    // outer answer then puts songs 1 and 5 into 3.
    Lieder({2, 3, 4, 5, 2});
    for (int i = 0; i < 2; ++i) boxen.answer(forms::vbYes);
    const auto Dance_loeschen = [&] {
        EXPECT_EQ(Namen(), (QStringList{"Alle", "Pop", "Dance", "Jazz"}));
        EXPECT_EQ(KT::loesche(3, [] { return std::uint8_t{2}; }), KT::Loeschung::Geloescht);
        EXPECT_EQ(Namen(), (QStringList{"Alle", "Pop", "Jazz"}));
        // The answer counts in the table as it stands after both deletions: Jazz began at 5, fell
        // to 4 and is now 3.
        return std::uint8_t{3}; // Jazz
    };
    EXPECT_EQ(KT::loesche(2, Dance_loeschen), KT::Loeschung::Geloescht);
    EXPECT_EQ(Kategorien_der_Lieder(), (QList<int>{3, 2, 2, 3, 3}));
    // Together the two categories hold all five songs, so none is left with a number that no
    // longer exists.
    EXPECT_EQ(KT::Lieder_in_Kategorie(2) + KT::Lieder_in_Kategorie(3), 5);
}
