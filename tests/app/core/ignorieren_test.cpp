/*
 * Checks the list of ignored songs in memory and in its file MP3_Info.LIL. Reading goes through a
 * header of three lines, whose version and kind decide whether the list is accepted, refused or
 * put to the user. The entries live in Ignorieren_Liste from index 1, with Ignorieren_Anzahl as
 * their count and Ignorieren_geändert as the mark for a later save. The fixture empties this
 * shared state around the tests and supplies the folder and the scripted message boxes.
 */
#include "app/core/ignorieren.h"

#include "app/core/datenbank.h"
#include "platform/forms/msgbox.h"
#include "tests/app/core/im_datenbank_ordner.h"
#include "tests/support/testhilfen.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Ignorieren;
using testhilfen::als_Datei;
using testhilfen::Fixture;
using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;

namespace {

class IgnorierenTest : public Im_Datenbank_Ordner<Ignorieren::reset> {
protected:
    QString lil() const { return ordner.datei(QStringLiteral("MP3_Info.LIL")); }
};

// Only the version varies between the cases; the third line names the kind of file, and a list
// with another text there is refused.
QStringList Kopf(const char* version) {
    return {QStringLiteral("Soravel"), QString::fromLatin1(version), QStringLiteral("Datenbank Ignorieren-Liste")};
}

} // namespace

TEST_F(IgnorierenTest, TheIgnoreListReadsAndWritesBackByteIdentical) {
    QFile::copy(Fixture(QStringLiteral("golden/MP3_Info.LIL")), lil());
    ASSERT_TRUE(lese_Ignorieren_Liste());
    EXPECT_TRUE(Ignorieren_geladen);
    ASSERT_EQ(Ignorieren_Anzahl, 2);
    EXPECT_EQ(Ignorieren_Liste[1].Artist, QStringLiteral("Motörhead"));
    EXPECT_EQ(Ignorieren_Liste[1].Titel, QStringLiteral("Ace of Spades"));
    // With the file gone, the comparison below can only succeed on bytes that the write produced.
    QFile::remove(lil());
    ASSERT_TRUE(schreibe_Ignorieren_Liste());
    EXPECT_EQ(lies_Bytes(lil()), lies_Bytes(Fixture(QStringLiteral("golden/MP3_Info.LIL"))));
}

TEST_F(IgnorierenTest, ADatabaseWithoutAListGetsAnEmptyOne) {
    ASSERT_TRUE(lese_Ignorieren_Liste());
    EXPECT_TRUE(Ignorieren_geladen);
    // Reading created the file, with the current version in its header and a count of 0, which has
    // a space on either side like the other numbers.
    EXPECT_EQ(lies_Bytes(lil()), als_Datei(Kopf("V 1.02 16") + QStringList{QStringLiteral(" 0 ")}));
}

TEST_F(IgnorierenTest, VersionsAndBadListsAreAnsweredAsTheirHeaderRulesSay) {
    struct Fall {
        const char* name;
        QStringList zeilen;
        int antwort; // 0: no question
        bool gelesen;
        bool geaendert;
        const char* anfang;
        int vorwahl = 1; // the preselected button
    };
    // An older list accepted with Yes counts as changed, so that a save can bring it to the
    // current version. The older version 09 preselects the second button, and the No leaves the
    // list unread. A wrong kind, or a count of 5001 where 5000 is the limit, is refused with a
    // message and no choice.
    const Fall faelle[] = {
        {"an older list that is read as it is", Kopf("V 1.02 10") + QStringList{QStringLiteral(" 0 ")}, forms::vbYes,
         true, true, "Die Ignorieren-Liste ist von einer anderen Programmversion."},
        {"a version before the lists, read at the user's own risk",
         Kopf("V 1.02 09") + QStringList{QStringLiteral(" 0 ")}, forms::vbNo, false, false,
         "Die Ignorieren-Liste ist von einer anderen Programmversion.", 2},
        {"another kind",
         {QStringLiteral("Soravel"), QStringLiteral("V 1.02 16"), QStringLiteral("x")},
         0,
         false,
         false,
         "Die Ignorieren-Liste ("},
        {"more entries than the list holds", Kopf("V 1.02 16") + QStringList{QStringLiteral(" 5001 ")}, 0, false, false,
         "Es ist ein Fehler beim lesen der Ignorieren-Liste aufgetreten!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The flags and the table are shared by the cases, so each starts from an empty module and
        // an empty record of boxes.
        reset();
        schreibe_Bytes(lil(), als_Datei(f.zeilen));
        boxen.shown.clear();
        if (f.antwort) boxen.answer(f.antwort);
        EXPECT_EQ(lese_Ignorieren_Liste(), f.gelesen);
        EXPECT_EQ(Ignorieren_geladen, f.gelesen);
        EXPECT_EQ(Ignorieren_geändert, f.geaendert);
        ASSERT_EQ(boxen.shown.size(), 1);
        EXPECT_TRUE(boxen.shown[0].text.startsWith(QString::fromUtf8(f.anfang))) << boxen.shown[0].text.toStdString();
        EXPECT_EQ(boxen.shown[0].defaultButton, f.vorwahl);
    }
}

TEST_F(IgnorierenTest, TheListIsFullAtFiveThousand) {
    // Setting the count alone is enough, as no entry is read here. The next song gets number 5000,
    // and the one after it gets 0, which cannot be an entry because numbering starts at 1.
    Ignorieren_Anzahl = 4999;
    EXPECT_EQ(ignoriere_Lied(), 5000);
    EXPECT_EQ(ignoriere_Lied(), 0);
    EXPECT_EQ(Ignorieren_Anzahl, 5000);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text,
              QStringLiteral("Die Ignorieren-Liste ist voll! Es können maximal 5000 Lieder ignoriert werden!"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Lied ignorieren"));
}

TEST_F(IgnorierenTest, RemovingAnEntryKeepsTheOthersInOrderAndMarksTheListForTheNextSave) {
    Ignorieren::neue_Datenbank();
    for (const char* titel : {"Eins", "Zwei", "Drei"}) {
        const std::int32_t nr = ignoriere_Lied();
        // ignoriere_Lied only reserves the number; the caller fills in the entry.
        Ignorieren_Liste[static_cast<std::size_t>(nr)] = {QString::fromUtf8(titel), QStringLiteral("A")};
    }
    // 0 and 4 lie just outside the valid numbers 1 to 3, and a refused removal must not mark the
    // list as changed.
    EXPECT_FALSE(entferne(0));
    EXPECT_FALSE(entferne(4));
    EXPECT_FALSE(Ignorieren_geändert);
    // Entries 2 and 3 move down to 1 and 2, and the freed place 3 is cleared.
    EXPECT_TRUE(entferne(1));
    EXPECT_TRUE(Ignorieren_geändert);
    ASSERT_EQ(Ignorieren_Anzahl, 2);
    EXPECT_EQ(Ignorieren_Liste[1].Titel, QStringLiteral("Zwei"));
    EXPECT_EQ(Ignorieren_Liste[2].Titel, QStringLiteral("Drei"));
    EXPECT_TRUE(Ignorieren_Liste[3].Titel.isEmpty());
    // Removing the last entry has nothing to move up and leaves the first as it was.
    EXPECT_TRUE(entferne(2));
    ASSERT_EQ(Ignorieren_Anzahl, 1);
    EXPECT_EQ(Ignorieren_Liste[1].Titel, QStringLiteral("Zwei"));
}
