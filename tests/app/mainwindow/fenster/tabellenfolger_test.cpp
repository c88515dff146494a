#include "app/albums/fenster/alben_verwaltung.h"
#include "app/core/alben.h"
#include "app/core/einstellungen.h"
#include "app/core/fensterflags.h"
#include "app/core/lied_dienste.h"
#include "app/core/lied_eintrag.h"
#include "app/core/lied_loeschen.h"
#include "app/core/liedaenderung.h"
#include "app/core/liederfelder.h"
#include "app/playlist/fenster/playlist.h"
#include "app/programm.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/doubles/scriptedfileoperationdialogs.h"
#include "tests/support/mp3_dateien.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The windows that show songs follow the tables' notice: whichever function of the tables changed
// songs, the main list, the album manager and the playlist window show the change, and none of
// them is refreshed by another window's hand.

namespace {

namespace ES = Einstellungen;
using Liedaenderung::Art;

constexpr auto Verstellt = "(verstellt)";

// Records the kinds of the notices while it lives.
struct Notizen final : Liedaenderung::Folger {
    void Lieder_geaendert(Art art) override { arten.push_back(art); }
    std::vector<Art> arten;
    Liedaenderung::Anmeldung anmeldung{*this};
};

class Tabellenfolger_Test : public spielen::Spielfenster_Test {
public:
    // The file of song nr, and a file of that name in the database folder.
    QString Liedpfad(int nr) const { return Pfad(nr); }
    QString Datei(const char* name) const { return ordner.datei(QString::fromUtf8(name)); }

protected:
    void SetUp() override {
        Spielfenster_Test::SetUp();
        ES::Einstellung_Playlist_Status = false;
        ES::Einstellung_loeschen_in_den_Papierkorb = false;
        Fensterflags::Alben_Verwaltung_geladen = false;
        // Song 1 has a tag, so that its fields can be written into its file.
        ASSERT_TRUE(testhilfen::schreibe_MP3(Pfad(1), testhilfen::stille_Rahmen(4), 20000,
                                             testhilfen::ID3v1_Tag({"Titel 1", "Artist 01", {}, {}, {}, 0})));
        // One album whose first title is song 1, open in the manager.
        Albendaten::neue_Datenbank();
        const std::int32_t album = Albendaten::neues_Album();
        Albendaten::Alben(0, album).Interpret = QStringLiteral("Interpret");
        const std::int32_t titel = Albendaten::neuer_Album_Titel(album);
        Albendaten::Alben_Titel(0, album, titel).verknuepft = true;
        Albendaten::Alben_Titel(0, album, titel).Lied_Nr = 1;
        ASSERT_TRUE(Albendaten::schreibe_Alben_Datei());
        f.zeige_Alben_Verwaltung->trigger();
        ASSERT_TRUE(Fensterflags::Alben_Verwaltung_geladen);
        alben.Liste->setCurrentRow(0);
        ASSERT_EQ(alben.Lied_Nr[1]->text(), QStringLiteral("1 "));
        // The playlist window holds every song.
        playlist.zeigen();
        for (int nr = 1; nr <= 5; ++nr) playlist.add_Lied(nr, false);
        // The main list has song 4 selected.
        f.Liste->setCurrentRow(f.Listendaten.Zeile(4));
    }
    void TearDown() override {
        if (playlist.geladen()) {
            forms::ScriptedMessageBoxes nein;
            nein.answer(forms::vbNo);
            playlist.close();
        }
        alben.schliessen(true);
        ES::Einstellung_Playlist_Status = false;
        Fensterflags::Alben_Verwaltung_geladen = false;
        Spielfenster_Test::TearDown();
    }

    // Puts a text into each window that only a window showing the tables again replaces.
    void verstelle() {
        f.Liste->item(0)->setText(QString::fromUtf8(Verstellt));
        f.Anzahl->setText(QString::fromUtf8(Verstellt));
        alben.Lied_Artist[1]->setText(QString::fromUtf8(Verstellt));
        playlist.Liste->item(0)->setText(QString::fromUtf8(Verstellt));
    }
    struct Bild {
        bool Liste = false;
        bool Details = false;
        bool Album = false;
        bool Playlist = false;
        bool operator==(const Bild&) const = default;
    };
    // Which windows still show the text verstelle put there.
    Bild verstellt() const {
        const QString v = QString::fromUtf8(Verstellt);
        bool liste = false;
        for (int i = 0; i < f.Liste->count(); ++i) liste = liste || f.Liste->item(i)->text() == v;
        return {liste, f.Anzahl->text() == v, alben.Lied_Artist[1]->text() == v,
                playlist.Liste->count() > 0 && playlist.Liste->item(0)->text() == v};
    }

    shell::ScriptedFileOperationDialogs dialoge;
    Programmfenster programm{f};
    Alben_Verwaltung& alben = programm.Albenverwaltung();
    Playlist& playlist = programm.Playlistfenster();
};

struct Fall {
    const char* name;
    Art art;
    std::function<void(Tabellenfolger_Test&, forms::ScriptedMessageBoxes&)> aendere;
};

class Jede_Aenderung : public Tabellenfolger_Test, public ::testing::WithParamInterface<Fall> {};

// Each function of the tables that changes songs gives one notice when it is done. Songs that came,
// went or changed their names: every list is built anew. A play count or a category: the lists
// keep their rows, and the main window's details show the selected song's values.
TEST_P(Jede_Aenderung, EveryWindowThatShowsSongsFollowsTheNotice) {
    verstelle();
    Notizen notizen;
    GetParam().aendere(*this, boxen);
    ASSERT_EQ(notizen.arten, std::vector<Art>{GetParam().art}) << "one notice, once the change is whole";
    if (GetParam().art == Art::Bestand)
        EXPECT_EQ(verstellt(), Bild{}) << "the lists are built anew";
    else
        EXPECT_EQ(verstellt(), (Bild{true, false, true, true})) << "the rows stay, the details follow";
}

INSTANTIATE_TEST_SUITE_P(
    Tabellen, Jede_Aenderung,
    ::testing::Values(
        Fall{"Intake", Art::Bestand,
             [](Tabellenfolger_Test& fenster, auto&) {
                 testhilfen::schreibe_Bytes(fenster.Liedpfad(6), testhilfen::stille_Rahmen(4));
                 ASSERT_EQ(Lied_Eintrag::haenge_an(2), 6);
             }},
        Fall{"Delete", Art::Bestand, [](auto&, auto&) { ASSERT_TRUE(Lied_loeschen::schliesse_Lücke(2)); }},
        Fall{"Replace", Art::Bestand,
             [](Tabellenfolger_Test& fenster, forms::ScriptedMessageBoxes& boxen) {
                 testhilfen::schreibe_Bytes(fenster.Datei("neu.mp3"), testhilfen::stille_Rahmen(8));
                 boxen.answer(forms::vbNo);  // no copy of the old version
                 boxen.answer(forms::vbYes); // replace it
                 ASSERT_TRUE(Lied_loeschen::Lied_austauschen(fenster.Datei("neu.mp3"), 3));
             }},
        Fall{"FillGaps", Art::Bestand,
             [](Tabellenfolger_Test& fenster, auto&) {
                 QFile::remove(fenster.Liedpfad(2));
                 ASSERT_EQ(Lied_loeschen::schliesse_Lücken(), 1);
             }},
        Fall{"FieldEdit", Art::Bestand,
             [](auto&, auto&) { ASSERT_TRUE(Liederfelder::setze_Tag_Text(1, true, QStringLiteral("Neu"))); }},
        Fall{"Reread", Art::Bestand, [](auto&, auto&) { Liederfelder::lies_neu(1); }},
        Fall{"Category", Art::Werte, [](auto&, auto&) { Liederfelder::setze_Kategorie(4, 3); }},
        Fall{"PlayCount", Art::Werte, [](auto&, auto&) { Lied_Dienste::starte_Lied(4); }}),
    [](const ::testing::TestParamInfo<Fall>& fall) { return std::string(fall.param.name); });

// The main window's own changes reach the other windows only through the notice: with the
// followers detached, the album manager and the playlist window stay as they were.
TEST_F(Tabellenfolger_Test, TheMainWindowRefreshesNoOtherWindowByHand) {
    std::vector<Liedaenderung::Folger*> abgehaengt;
    std::swap(abgehaengt, Liedaenderung::Folger_Liste);
    verstelle();
    boxen.answer(forms::vbYes);
    f.Lied_löschen->click(); // song 4
    boxen.answer(forms::vbYes);
    f.findChild<QAction*>(QStringLiteral("Lieder_Namen_einlesen"))->trigger();
    std::swap(abgehaengt, Liedaenderung::Folger_Liste);
    ASSERT_EQ(Datenbank::Anzahl_Lieder, 4);
    const Bild danach = verstellt();
    EXPECT_TRUE(danach.Liste) << "nor is the main list built anew by hand";
    EXPECT_TRUE(danach.Album);
    EXPECT_TRUE(danach.Playlist);

    Liedaenderung::melden();
    EXPECT_EQ(verstellt(), Bild{});
}

} // namespace
