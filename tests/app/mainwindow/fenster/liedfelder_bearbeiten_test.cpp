/*
 * Drives the handlers that edit, re-read, copy and delete songs through the main window, then
 * checks the song records, the messages shown and the files on disk. Answers are queued before the
 * click that uses them: boxen takes the yes/no questions, eingaben the typed input. The target
 * comes from the window, either the whole list or its current row, so a test fills the list and
 * picks the row before calling a handler. Song numbers start at 1 while list rows start at 0.
 */
#include "app/mainwindow/fenster/liedfelder_bearbeiten.h"

#include "app/mainwindow/fenster/lied_dateioperationen.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/abmeldung.h"
#include "tests/support/doubles/manualclock.h"
#include "tests/support/doubles/scriptedfiledialogs.h"
#include "tests/support/doubles/scriptedinputboxes.h"
#include "tests/support/eigener_prozess.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

namespace {

namespace LB = Liedfelder_Bearbeiten;

class Liedfelder_Test : public spielen::Spielfenster_Test {
protected:
    void SetUp() override {
        Spielfenster_Test::SetUp();
        // Set after the base SetUp, so nothing done there can replace the value.
        Einstellungen::Einstellung_loeschen_in_den_Papierkorb = false;
    }
    // Lists exactly the given songs, in that order.
    void liste(const QList<int>& lieder) {
        f.Liste->clear();
        // The numbers go into Listendaten first, because erstelle_Liste builds the visible rows
        // from them.
        f.Listendaten.setze(std::vector<std::int32_t>(lieder.begin(), lieder.end()));
        Liederliste::erstelle_Liste(f);
    }
    // Replaces the song's file with four silent frames and an ID3v1 tag behind them. The record
    // keeps its old text, so a test can tell a song that was read again from one that was not.
    void mit_Tag(int nr) {
        testhilfen::schreibe_Bytes(Pfad(nr), testhilfen::stille_Rahmen(4) +
                                                 testhilfen::ID3v1_Tag({"Alt", "Alter Artist", {}, {}, {}, 0}));
    }
    // An album whose only title is linked to song 5; the album tab shows it selected.
    void Album_mit_Lied_5() {
        Albendaten::neue_Datenbank();
        const std::int32_t a = Albendaten::neues_Album();
        Albendaten::Alben(0, a).Titel = QStringLiteral("Gold");
        const std::int32_t i = Albendaten::neuer_Album_Titel(a);
        // The texts "A" and "T" differ from those of song 5, so a check that finds "Titel 5"
        // proves that the link was followed.
        Albendaten::Alben_Titel(0, a, i) = {QStringLiteral("A"), QStringLiteral("T"), true, 5, {}};
        Albendaten::schreibe_Alben_Datei();
        // The album is written before the tab changes, and the album row is chosen before the
        // title row, since the titles belong to the selected album.
        f.Datenbank_Modus->setCurrentIndex(1);
        f.Liste->setCurrentRow(0);
        f.Liste2->setCurrentRow(0);
    }
    forms::ScriptedInputBoxes eingaben;
};

TEST_F(Liedfelder_Test, ACountAnswerIsItsLeadingNumberRoundedHalvesToEven) {
    const struct {
        const char* antwort;
        int anzahl;
    } faelle[] = {{"abc", 0}, {"7.6", 8}, {"2.5", 2}, {"3.5", 4}, {"1,5", 1}, {"-4", 0}, {"99999999999", 2147483647}};
    // Row 2 is song 3.
    f.Liste->setCurrentRow(2);
    for (const auto& fall : faelle) {
        boxen.answer(forms::vbYes);
        eingaben.answer(QString::fromUtf8(fall.antwort));
        LB::Anzahl_DblClick(f);
        EXPECT_EQ(Datenbank::Lieder[3].Anzahl, fall.anzahl) << fall.antwort;
        EXPECT_EQ(f.Anzahl->text(), QString::number(fall.anzahl));
    }
    EXPECT_EQ(eingaben.asked.back().prompt,
              QStringLiteral("Geben sie die neue Anzahl für das Lied \"Titel 3\" von \"Artist 03\" ein:"));
    // No, and an empty answer, change nothing.
    boxen.answer(forms::vbNo);
    // No input is queued here, because a No ends the handler before it asks for a number.
    LB::Anzahl_DblClick(f);
    boxen.answer(forms::vbYes);
    eingaben.answer(std::nullopt);
    LB::Anzahl_DblClick(f);
    // This is still the value from the last case of the table.
    EXPECT_EQ(Datenbank::Lieder[3].Anzahl, 2147483647);
}

// A leading sign shifts each listed count, a plain number replaces it. A sign without digits
// shifts by nothing, and blanks around the number are ignored.
TEST_F(Liedfelder_Test, ListedCountsAreSetOrShiftedNeverBelowZero) {
    lege_Lieder_an(3, {1, 4, 10});
    liste({1, 2});
    const struct {
        const char* antwort;
        int erstes, zweites;
    } faelle[] = {{"+3", 4, 7}, {"-5", 0, 2}, {"+", 0, 2}, {" 6 ", 6, 6}, {"-7.5", 0, 0}};
    // The cases build on one another, so their order matters: 1 and 4 become 4 and 7 with "+3",
    // then "-5" gives 0 and 2, because 4 - 5 stops at zero.
    for (const auto& fall : faelle) {
        eingaben.answer(QString::fromUtf8(fall.antwort));
        LB::alle_Anzahl_aendern_Click(f);
        EXPECT_EQ(Datenbank::Lieder[1].Anzahl, fall.erstes) << fall.antwort;
        EXPECT_EQ(Datenbank::Lieder[2].Anzahl, fall.zweites) << fall.antwort;
    }
    EXPECT_EQ(boxen.shown.back().text, QStringLiteral("Die Anzahl der 2 Lieder wurde geändert."));
    EXPECT_EQ(Datenbank::Lieder[3].Anzahl, 10); // not listed
    // A completed change reports itself in a box, so an unchanged number of boxes shows that the
    // cancelled input ended the handler early.
    const int gezeigt = boxen.shown.size();
    eingaben.answer(std::nullopt);
    LB::alle_Anzahl_aendern_Click(f);
    EXPECT_EQ(boxen.shown.size(), gezeigt);
}

TEST_F(Liedfelder_Test, TheAverageOfOneAndTwoIsOneComma5) {
    // (1 + 2) / 2 is 1.5, and the message writes it with a decimal comma.
    lege_Lieder_an(2, {1, 2});
    liste({1, 2});
    LB::Durchschnitts_Anzahl_Click(f);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Die 2 Lieder wurden im Durchschnitt 1,5 mal gehört."));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Durchschnitts-Anzahl"));
}

TEST_F(Liedfelder_Test, ALongArtistIsCutAndStoredOnlyWithATag) {
    Datenbank::Lieder[2].Artist = QStringLiteral("Simon & Garfunkel");
    mit_Tag(2);
    liste({2, 3});
    f.Liste->setCurrentRow(0);
    // One character more than the 30 an ID3v1 artist field can hold.
    const QString lang = QString(31, QLatin1Char('x'));
    eingaben.answer(lang);
    // The flag chooses the field: true edits the artist, false the title.
    LB::Text_DblClick(f, true);
    // The preset is the record's text: a "&" doubled for the label never reaches the record.
    EXPECT_EQ(eingaben.asked[0].preset, QStringLiteral("Simon & Garfunkel"));
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text,
              QStringLiteral("Der Artist darf nicht mehr als 30 Zeichen haben. Er wurde gekürzt:\r\r") + lang.left(30));
    EXPECT_EQ(Datenbank::Lieder[2].Artist, lang.left(30));
    QString titel, artist;
    // Read back from the file, since the record alone would not show that the tag was rewritten.
    Lied_Dienste::lese_MP3_Tag(Pfad(2), titel, artist);
    EXPECT_EQ(artist, lang.left(30));

    // Song 3's file has no tag: nothing is stored, nothing is said.
    liste({2, 3});
    // Row 1 of the list {2, 3} is song 3, whose file was never given a tag.
    f.Liste->setCurrentRow(1);
    eingaben.answer(QStringLiteral("Neu"));
    LB::Text_DblClick(f, false);
    EXPECT_EQ(Datenbank::Lieder[3].Titel, QStringLiteral("Titel 3"));
    EXPECT_EQ(boxen.shown.size(), 1);
}

// All counts start at 3, so a reset that hit the wrong song would show. Row 0 is selected in the
// left list too, but there it stands for the album and not for song 1, which must keep its 3.
TEST_F(Liedfelder_Test, OnTheAlbumTabTheEditsActOnTheSelectedTitlesSong) {
    lege_Lieder_an(5, {3, 3, 3, 3, 3});
    Album_mit_Lied_5();
    ASSERT_EQ(Liederliste::Album_Lied_Nr(f), 5);
    LB::Reset_Anzahl_Click(f);
    EXPECT_EQ(Datenbank::Lieder[5].Anzahl, 0);
    EXPECT_EQ(Datenbank::Lieder[1].Anzahl, 3);
    Lied_Dateioperationen::Menue_Lied_Info_Click(f);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_TRUE(boxen.shown[0].text.startsWith(QStringLiteral("Titel: Titel 5\rArtist: Artist 05\rKategorie: Rock")));
}

// Deleting a song moves the last one into its number. Going upwards, deleting 2 would first move
// song 5 to number 2, and the later delete of 5 would miss it.
TEST_F(Liedfelder_Test, DeletingListedSongsGoesFromTheHighestNumberDown) {
    liste({2, 5});
    boxen.answer(forms::vbYes);
    LB::alle_Lieder_loeschen_Click(f);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Wollen sie wirklich die 2 Lieder in der Liste löschen?"));
    // 5 goes first; then 4 moves into the freed 2.
    ASSERT_EQ(Datenbank::Anzahl_Lieder, 3);
    EXPECT_EQ(Datenbank::Lieder[1].Titel, QStringLiteral("Titel 1"));
    EXPECT_EQ(Datenbank::Lieder[2].Titel, QStringLiteral("Titel 4"));
    EXPECT_EQ(Datenbank::Lieder[3].Titel, QStringLiteral("Titel 3"));
    // The files are renumbered along with the records, so 1 to 3 exist and 4 is free again.
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(QFile::exists(Pfad(n)));
    EXPECT_FALSE(QFile::exists(Pfad(4)));
}

// Each pause of the program, with the number of stop commands the player had received by then.
class Pausen_Uhr final : public rt::Clock {
public:
    // Keeps a reference to the clock and calls Stopps at each pause, so the clock and whatever the
    // function captures must outlive this object.
    Pausen_Uhr(rt::ManualClock& uhr, std::function<int()> Stopps) : uhr_(uhr), Stopps_(std::move(Stopps)) {}
    rt::DateTime now() override { return uhr_.now(); }
    std::int64_t monotonicMs() override { return uhr_.monotonicMs(); }
    void sleepMs(std::int64_t ms) override {
        // Counted before the wait is passed on, so the entry holds only the stops sent ahead of
        // this pause.
        Pausen.push_back({ms, Stopps_()});
        uhr_.sleepMs(ms);
    }
    std::vector<std::pair<std::int64_t, int>> Pausen;

private:
    rt::ManualClock& uhr_;
    std::function<int()> Stopps_;
};

TEST_F(Liedfelder_Test, DeletingListedSongsWaitsASecondAfterStoppingThePlayer) {
    spiele(1);
    ASSERT_TRUE(WinAmp_Steuerung::WinAmp_vorhanden_Flag);
    liste({2, 5});
    // Created after playback has started and the list is filled, so only pauses of the deletion
    // are recorded.
    Pausen_Uhr pausen(uhr, [this] { return Kommandos(player::CommandStop); });
    rt::setClock(&pausen);
    boxen.answer(forms::vbYes);
    LB::alle_Lieder_loeschen_Click(f);
    // The fixture's clock goes back in before pausen leaves scope, otherwise the global clock
    // would point to a destroyed object.
    rt::setClock(&uhr);
    // The second after the stop comes before the first file's own stop and pause.
    const std::vector<std::pair<std::int64_t, int>> erwartet{{1000, 1}, {1000, 2}, {1000, 3}};
    EXPECT_EQ(pausen.Pausen, erwartet);
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 3);
}

TEST_F(Liedfelder_Test, NoToTheQuestionsChangesNothing) {
    liste({1, 2});
    Datenbank::Lieder[1].Titel = QStringLiteral("bleibt");
    Datenbank::Lieder[1].Anzahl = 4;
    boxen.answer(forms::vbNo);
    LB::Liste_einlesen_Click(f);
    boxen.answer(forms::vbNo);
    LB::Lieder_Anzahl_Click(f);
    boxen.answer(forms::vbNo);
    LB::alle_Lieder_loeschen_Click(f);
    EXPECT_EQ(Datenbank::Lieder[1].Titel, QStringLiteral("bleibt"));
    EXPECT_EQ(Datenbank::Lieder[1].Anzahl, 4);
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 5);
    // With one listed song nothing is asked.
    liste({1});
    LB::Liste_einlesen_Click(f);
    // Still the three questions refused above. The single song was read again without asking, and
    // as its file has no tag, its title became the placeholder text.
    EXPECT_EQ(boxen.shown.size(), 3);
    EXPECT_EQ(Datenbank::Lieder[1].Titel, QStringLiteral("kein Tag/Datei nicht gefunden"));
}

TEST_F(Liedfelder_Test, TheSelectedSongIsCopiedDeletedAfterYes) {
    f.Liste->setCurrentRow(0);
    forms::ScriptedFileDialogs dialoge;
    const QString ziel = ordner.datei(QStringLiteral("kopie.mp3"));
    dialoge.answer(ziel);
    Lied_Dateioperationen::Lied_kopieren_Click(f);
    ASSERT_EQ(dialoge.asked.size(), 1);
    EXPECT_EQ(dialoge.asked[0].fileName, Lied_Dienste::Export_Dateiname(1));
    EXPECT_EQ(testhilfen::lies_Bytes(ziel), testhilfen::lies_Bytes(Pfad(1)));

    boxen.answer(forms::vbYes);
    Lied_Dateioperationen::Lied_loeschen_Click(f);
    EXPECT_EQ(boxen.shown[0].text,
              QStringLiteral("Wollen sie das Lied \"Titel 1\" von \"Artist 01\" wirklich löschen?"));
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 4);
    // Song 5, the last one, has taken the freed number 1.
    EXPECT_EQ(Datenbank::Lieder[1].Titel, QStringLiteral("Titel 5"));
}

TEST_F(Liedfelder_Test, ACopyOfASongWhoseFileIsGoneSaysSoOnce) {
    f.Liste->setCurrentRow(0);
    ASSERT_TRUE(QFile::remove(Pfad(1)));
    forms::ScriptedFileDialogs dialoge;
    const QString ziel = ordner.datei(QStringLiteral("kopie.mp3"));
    dialoge.answer(ziel);
    Lied_Dateioperationen::Lied_kopieren_Click(f);
    // The file operation names the file; no second message follows.
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_TRUE(boxen.shown[0].text.contains(QFileInfo(Pfad(1)).fileName())) << boxen.shown[0].text.toStdString();
    // The failed copy must not leave a file at the target either.
    EXPECT_FALSE(QFileInfo::exists(ziel));
}

} // namespace

// All three files carry the title "Alt", so a record that keeps its own title was not read. The
// logout comes after the first step: song 1 has the tag's texts, songs 2 and 3 stay as they were.
// The body runs in a process of its own to keep the logout away from the other tests.
TEST_F(Liedfelder_Test, ALogoutWhileTheListIsReadAnewKeepsTheSongsReadAndLeavesTheRest) {
    testhilfen::in_eigenem_Prozess([this] {
        for (const int nr : {1, 2, 3}) mit_Tag(nr);
        Datenbank::Lieder[2].Titel = QStringLiteral("bleibt");
        Datenbank::Lieder[3].Titel = QStringLiteral("auch");
        liste({1, 2, 3});
        boxen.answer(forms::vbYes);
        testhilfen::Abmeldung_nach abmeldung(1);
        LB::Liste_einlesen_Click(f);
        EXPECT_EQ(Datenbank::Lieder[1].Titel, QStringLiteral("Alt"));
        EXPECT_EQ(Datenbank::Lieder[1].Artist, QStringLiteral("Alter Artist"));
        EXPECT_EQ(Datenbank::Lieder[2].Titel, QStringLiteral("bleibt"));
        EXPECT_EQ(Datenbank::Lieder[3].Titel, QStringLiteral("auch"));
        EXPECT_EQ(abmeldung.Beschreibungen,
                  QStringList{QStringLiteral("Lieder-Namen, -Größen und -Zeiten neu einlesen...")});
    });
}
