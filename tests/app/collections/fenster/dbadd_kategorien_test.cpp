/*
 * Checks the window that maps the categories of incoming songs to those of the open database
 * before the songs are entered. Init hands over the foreign category names and one category number
 * per song, and equal names are mapped at once. Ok or the close box then enters the songs, asking
 * for each one whose category has no target. Until that is done the main window stays disabled and
 * Aufnahme_laeuft() is true. The database starts with five songs in category 2, so new songs are
 * numbered from 6.
 */
#include "app/collections/fenster/dbadd_kategorien.h"

#include "tests/app/collections/fenster/kategorienfenster.h"
#include "tests/support/eigener_prozess.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace kategorien;
using Lied_Eintrag::Aufnahme;
using Lied_Eintrag::Neue_Playlist;

class DBadd_Kategorien_Test : public Kategorienfenster_Test {
protected:
    // The files of the songs being added, 6 .. 5 + anzahl, with their tags.
    void neue_Dateien(int anzahl) {
        for (int nr = 6; nr <= 5 + anzahl; ++nr) {
            testhilfen::ID3v1 tag;
            tag.Titel = "Neu " + QByteArray::number(nr);
            tag.Artist = "Band";
            // The tag follows the four silent frames because ID3v1 data sits in the last 128 bytes
            // of a file.
            testhilfen::schreibe_Bytes(Pfad(nr), testhilfen::stille_Rahmen(4) + testhilfen::ID3v1_Tag(tag));
        }
    }
    // namen are the incoming category names and kategorien holds, per new song, a number into them
    // counted from 1. With {"Rock", "Jazz", "Pop"} and {1, 2, 3, 2}, songs 6 to 9 are Rock, Jazz,
    // Pop and Jazz.
    void Init(const QStringList& namen, std::vector<std::uint8_t> kategorien,
              std::unique_ptr<Neue_Playlist> playlist = nullptr) {
        f.setEnabled(false); // as the intake leaves it
        zuordnung.Init(namen, std::move(kategorien), 0, std::move(playlist), std::make_unique<Aufnahme>());
    }
};

} // namespace

TEST_F(DBadd_Kategorien_Test, EqualNamesArePreMappedAndOkEntersTheSongsWithTheirPlaylist) {
    neue_Dateien(4);
    const QString liste = ordner.datei(QStringLiteral("neu.m3u"));
    Init({"Rock", "Jazz", "Pop"}, {1, 2, 3, 2}, std::make_unique<Neue_Playlist>(liste));
    ASSERT_TRUE(zuordnung.isVisible());
    EXPECT_TRUE(zuordnung.isEnabled());
    EXPECT_FALSE(f.isEnabled());
    EXPECT_TRUE(Lied_Eintrag::Aufnahme_laeuft());
    EXPECT_EQ(zuordnung.windowTitle(), QStringLiteral("Datenbank hinzufügen"));
    EXPECT_EQ(Zeilen(zuordnung.Liste), (QStringList{"Rock --->Rock", "Jazz --->bei jedem Lied fragen", "Pop --->Pop"}));
    // Entry 0 means asking for each song and the four categories follow, so an entry's index
    // equals its category number; Rock is 2.
    ASSERT_EQ(zuordnung.neue_Kategorie->count(), 5);
    EXPECT_EQ(zuordnung.neue_Kategorie->itemText(0), QStringLiteral("bei jedem Lied fragen"));
    EXPECT_EQ(zuordnung.neue_Kategorie->currentIndex(), 2) << "the first line is selected";
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 5) << "nothing is entered before Ok";

    zuordnung.Liste->setCurrentRow(1);
    EXPECT_EQ(zuordnung.neue_Kategorie->currentIndex(), 0);
    // Qt emits activated only for a choice by the user, so the test emits it itself;
    // setCurrentIndex would not do.
    Q_EMIT zuordnung.neue_Kategorie->activated(4);
    EXPECT_EQ(zuordnung.Liste->item(1)->text(), QStringLiteral("Jazz --->Dance"));
    // Refilling the drop-down is no choice.
    zuordnung.Init_neue_Kategorien_Liste();
    EXPECT_EQ(zuordnung.Zuordnung().Zuordnung(2), 4);

    zuordnung.Ok->click();
    EXPECT_FALSE(zuordnung.isVisible());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_FALSE(Lied_Eintrag::Aufnahme_laeuft());
    // Songs 6 to 9 get 2, 4, 3, 4: Rock and Pop by equal name, both Jazz songs through the mapping
    // to Dance.
    EXPECT_EQ(Kategorien_der_Lieder(), (QList<int>{2, 2, 2, 2, 2, 2, 4, 3, 4}));
    EXPECT_EQ(Datenbank::Lieder[6].Titel, QStringLiteral("Neu 6"));
    QByteArray soll;
    // The playlist holds the paths of the new songs in song order, in UTF-8, each ended by CR LF.
    for (int nr = 6; nr <= 9; ++nr) soll += Pfad(nr).toUtf8() + "\r\n";
    EXPECT_EQ(testhilfen::lies_Bytes(liste), soll);
    EXPECT_TRUE(boxen.shown.isEmpty());
}

TEST_F(DBadd_Kategorien_Test, TheCloseBoxActsAsOkAndAsksForEachSongInSongOrder) {
    neue_Dateien(3);
    Init({"Jazz"}, {1, 1, 1});
    QStringList gefragt;
    Ablauf ablauf;
    // The steps are queued before the window is closed, since the questions are asked during that
    // close. Rows count from 0, so rows 3, 1, 2 give categories 4, 2, 3. zeile is captured by
    // value because the loop variable is gone when a step runs.
    for (int zeile : {3, 1, 2}) {
        ablauf.dann(offene_Wahl, [&gefragt, zeile] {
            Kategorie_Wahl* wahl = offene_Wahl();
            gefragt << wahl->Titel->text();
            EXPECT_TRUE(wahl->abspielen->isVisible()) << "the song can be heard";
            klicke(wahl->Liste, zeile);
        });
    }
    testhilfen::schliesse_durch_Rahmen(&zuordnung);
    EXPECT_TRUE(ablauf.fertig());
    EXPECT_EQ(gefragt, (QStringList{"Neu 6", "Neu 7", "Neu 8"}));
    EXPECT_EQ(Kategorien_der_Lieder(), (QList<int>{2, 2, 2, 2, 2, 4, 2, 3}));
    EXPECT_FALSE(zuordnung.isVisible());
    EXPECT_TRUE(f.isEnabled());
}

TEST_F(DBadd_Kategorien_Test, WithoutSongsTheWindowClosesAtOnce) {
    // With no songs there is nothing to map or ask, so the window is already closed when Init
    // returns.
    Init({"Rock"}, {});
    EXPECT_FALSE(zuordnung.isVisible());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_FALSE(Lied_Eintrag::Aufnahme_laeuft());
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 5);
}

// The user maps Jazz to Dance, deletes Dance in the editor opened from this window and closes
// the editor: the line shows that the mapping has no target, and Ok asks for the song.
TEST_F(DBadd_Kategorien_Test, AMappingWhoseCategoryWasDeletedInTheEditorAsksAgain) {
    neue_Dateien(1);
    Init({"Jazz"}, {1});
    Q_EMIT zuordnung.neue_Kategorie->activated(4);
    zuordnung.Kategorie_Edit->click();
    EXPECT_FALSE(zuordnung.isEnabled());
    EXPECT_EQ(editor.Aufrufer(), &zuordnung);
    // While the editor is open for it, the window does not go.
    zuordnung.close();
    EXPECT_TRUE(zuordnung.isVisible());
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 5);

    boxen.answer(forms::vbYes);
    // Row 3 is Dance, category 4, the target just mapped. No song belongs to it, so the one queued
    // Yes is all the deletion needs.
    editor.Liste->setCurrentRow(3);
    editor.kill_Kategorie->click();
    editor.Ok->click();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(zuordnung.isEnabled());
    // The main window remains disabled because the songs are still waiting to be entered.
    EXPECT_FALSE(f.isEnabled());
    // Three categories are left, plus the entry for asking.
    EXPECT_EQ(zuordnung.neue_Kategorie->count(), 4);
    // The mapped category is gone: its line asks again.
    EXPECT_EQ(zuordnung.Liste->item(0)->text(), QStringLiteral("Jazz --->bei jedem Lied fragen"));

    int gefragt = 0;
    Ablauf ablauf;
    ablauf.dann(offene_Wahl, [&] {
        ++gefragt;
        // Row 2 is Pop, category 3, which song 6 has to end up with.
        klicke(offene_Wahl()->Liste, 2);
    });
    zuordnung.Ok->click();
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(Datenbank::Lieder[6].Kategorie, 3);
}

TEST_F(DBadd_Kategorien_Test, AtTheSessionsEndTheSongsAreEnteredAtOnce) {
    // The shutdown runs in its own process so that its global state does not reach the other
    // tests.
    testhilfen::in_eigenem_Prozess([&] {
        neue_Dateien(2);
        Init({"Rock", "Jazz"}, {1, 2});
        forms::beginShutdown();
        EXPECT_FALSE(zuordnung.isVisible());
        EXPECT_FALSE(Lied_Eintrag::Aufnahme_laeuft());
        // No question can be asked any more: Rock keeps its mapping to 2, while the unmapped Jazz
        // song falls to category 1.
        EXPECT_EQ(Kategorien_der_Lieder(), (QList<int>{2, 2, 2, 2, 2, 2, 1}));
        EXPECT_TRUE(f.isEnabled());
    });
}
