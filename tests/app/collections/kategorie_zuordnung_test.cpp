#include "app/collections/kategorie_zuordnung.h"

#include "app/collections/kategorien_tabelle.h"
#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/lied_dienste.h"
#include "platform/forms/shutdown.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/eigener_prozess.h"
#include "tests/support/mp3_dateien.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using Lied_Eintrag::Neue_Playlist;

class Kategorie_Zuordnung_Test : public ::testing::Test {
protected:
    // The open database: categories Alle, Rock, Pop, Dance, Pop; two songs.
    void SetUp() override {
        Datenbank::reset();
        Albendaten::reset();
        Datenbank::DB_Verzeichnis = ordner.pfad();
        const char* namen[] = {"Alle", "Rock", "Pop", "Dance", "Pop"};
        for (int k = 1; k <= 5; ++k)
            Datenbank::Kategorie_Name[static_cast<std::size_t>(k)] = QString::fromUtf8(namen[k - 1]);
        Datenbank::Anzahl_Kategorien = 5;
        Datenbank::Anzahl_Lieder = 2;
        for (int nr = 1; nr <= 2; ++nr) Datenbank::Lieder[static_cast<std::size_t>(nr)].Kategorie = 2;
    }
    void TearDown() override {
        Datenbank::reset();
        Albendaten::reset();
    }

    // The file of song nr in the database folder, with a tag.
    void Datei(int nr) {
        testhilfen::ID3v1 tag;
        tag.Titel = "Titel " + QByteArray::number(nr);
        tag.Artist = "Artist " + QByteArray::number(nr);
        testhilfen::schreibe_Bytes(ordner.datei(Lied_Dienste::Lied_Dateiname(nr)),
                                   testhilfen::stille_Rahmen(4) + testhilfen::ID3v1_Tag(tag));
    }
    static int Kategorie(int nr) { return Datenbank::Lieder[static_cast<std::size_t>(nr)].Kategorie; }

    testhilfen::Temp_Ordner ordner;
    forms::ScriptedMessageBoxes boxen;
    Kategorie_Zuordnung z;
};

} // namespace

TEST_F(Kategorie_Zuordnung_Test, OldCategoriesAreMappedToTheCurrentOnesOfTheSameName) {
    z.init({"Rock", "pop", "Pop", "Jazz"}, {1}, 0, nullptr);
    // Case counts; of two equal names the last wins.
    EXPECT_EQ(z.Zuordnung(1), 2);
    EXPECT_EQ(z.Zuordnung(2), 0);
    EXPECT_EQ(z.Zuordnung(3), 5);
    EXPECT_EQ(z.Zuordnung(4), 0);
    EXPECT_EQ(Kategorie_Zuordnung::Eintraege(),
              (QStringList{"bei jedem Lied fragen", "Alle", "Rock", "Pop", "Dance", "Pop"}));
    EXPECT_EQ(z.Zeile(1), QStringLiteral("Rock --->Rock"));
    EXPECT_EQ(z.Zeile(2), QStringLiteral("pop --->bei jedem Lied fragen"));
    z.setze_Zuordnung(2, 4);
    EXPECT_EQ(z.Zeile(2), QStringLiteral("pop --->Dance"));
    // A mapped category that no longer exists shows nothing after the arrow.
    Datenbank::Anzahl_Kategorien = 3;
    EXPECT_EQ(z.Zeile(2), QStringLiteral("pop --->"));
    // Songs are not entered before Ok.
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 2);
}

TEST_F(Kategorie_Zuordnung_Test, TheMappingFollowsTheEditorsDeletionsMovesAndNames) {
    // Here: Alle, Rock, Pop, Dance, Pop. Techno is mapped by hand, the others by their names.
    z.init({"Techno", "Rock", "Dance", "Pop"}, {1}, 0, nullptr);
    z.setze_Zuordnung(1, 4);
    const auto Zeilen = [&] {
        QStringList zeilen;
        for (int i = 1; i <= z.Anzahl_alte_Kategorien(); ++i) zeilen << z.Zeile(i);
        return zeilen;
    };
    ASSERT_EQ(Zeilen(), (QStringList{"Techno --->Dance", "Rock --->Rock", "Dance --->Dance", "Pop --->Pop"}));

    // Rock is deleted (its two songs go to Dance): the categories above it move down one place,
    // and each keeps its partners; Rock's partner is asked for again.
    boxen.answer(forms::vbYes);
    ASSERT_EQ(Kategorien_Tabelle::loesche(2, [] { return std::uint8_t{3}; }), Kategorien_Tabelle::Loeschung::Geloescht);
    EXPECT_EQ(Zeilen(),
              (QStringList{"Techno --->Dance", "Rock --->bei jedem Lied fragen", "Dance --->Dance", "Pop --->Pop"}));
    EXPECT_EQ(z.Ziel(1), 3);
    EXPECT_EQ(z.Ziel(2), 0);
    EXPECT_EQ(z.Ziel(4), 4);
    EXPECT_TRUE(z.fragt());

    // A new name shows in the lines; a move takes the partners along.
    Kategorien_Tabelle::benenne(3, QStringLiteral("Dance & Trance"));
    ASSERT_EQ(Kategorien_Tabelle::verschiebe(3, 1), 2);
    EXPECT_EQ(Zeilen(), (QStringList{"Techno --->Dance & Trance", "Rock --->bei jedem Lied fragen",
                                     "Dance --->Dance & Trance", "Pop --->Pop"}));
    EXPECT_EQ(z.Ziel(1), 2);
    EXPECT_EQ(z.Ziel(3), 2);
    EXPECT_EQ(z.Ziel(4), 4);
    EXPECT_EQ(Kategorie(1), 2) << "the songs of the deleted category, in Dance";
}

TEST_F(Kategorie_Zuordnung_Test, TheSongsAreEnteredWithTheirCategoriesAlbumTitlesAndPlaylistLines) {
    for (int nr = 3; nr <= 7; ++nr) Datei(nr);
    Albendaten::Anzahl_Alben[0] = 1;
    Albendaten::Alben(0, 1).Titelzahl = 3;
    const QString liste = ordner.datei(QStringLiteral("neu.m3u"));
    // Old categories: 1 Rock (mapped), 2 Jazz (asks), 3 Pop (mapped to 5); the fourth song's old
    // category lies beyond the old database's list, the fifth's outside 1..20.
    z.init({"Rock", "Jazz", "Pop"}, {1, 2, 3, 4, 21}, 1, std::make_unique<Neue_Playlist>(liste));
    QList<std::tuple<QString, QString, QString>> gefragt;
    QList<int> antworten{4, 9, 1, 3};
    z.uebernehme_Lieder([&](const QString& titel, const QString& artist, const QString& pfad) {
        gefragt.append({titel, artist, pfad});
        return static_cast<std::uint8_t>(antworten.takeFirst());
    });
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 7);
    EXPECT_EQ((QList<int>{Kategorie(3), Kategorie(4), Kategorie(5), Kategorie(6), Kategorie(7)}),
              (QList<int>{2, 4, 5, 1, 3}));
    // Asked in song order; the answer 9 is no category and is asked again.
    ASSERT_EQ(gefragt.size(), 4);
    EXPECT_EQ(gefragt[0], std::make_tuple(QStringLiteral("Titel 4"), QStringLiteral("Artist 4"),
                                          ordner.datei(QStringLiteral("00000004.MP3"))));
    EXPECT_EQ(std::get<0>(gefragt[1]), QStringLiteral("Titel 6"));
    EXPECT_EQ(std::get<0>(gefragt[2]), QStringLiteral("Titel 6"));
    EXPECT_EQ(std::get<0>(gefragt[3]), QStringLiteral("Titel 7"));
    EXPECT_EQ(Datenbank::Lieder[3].Titel, QStringLiteral("Titel 3"));
    EXPECT_EQ(Datenbank::Lieder[3].Anzahl, 0);

    // The album's three titles take the first three songs.
    for (int i = 1; i <= 3; ++i) {
        const Albendaten::Album_Titel& t = Albendaten::Alben_Titel(0, 1, i);
        EXPECT_TRUE(t.verknuepft);
        EXPECT_EQ(t.Lied_Nr, i + 2);
        EXPECT_EQ(t.Titel, QStringLiteral("Titel %1").arg(i + 2));
    }
    EXPECT_FALSE(Albendaten::Alben_Titel(0, 1, 4).verknuepft);

    QByteArray soll;
    for (int nr = 3; nr <= 7; ++nr) soll += (ordner.pfad() + Lied_Dienste::Lied_Dateiname(nr)).toUtf8() + "\r\n";
    EXPECT_EQ(testhilfen::lies_Bytes(liste), soll);
    EXPECT_TRUE(boxen.shown.isEmpty());

    // Entered once: a second apply adds nothing.
    z.uebernehme_Lieder([](const QString&, const QString&, const QString&) { return std::uint8_t{1}; });
    EXPECT_EQ(Datenbank::Anzahl_Lieder, 7);
}

TEST_F(Kategorie_Zuordnung_Test, AMappedCategoryThatNoLongerExistsIsAskedFor) {
    Datei(3);
    z.init({"Dance"}, {1}, 0, nullptr);
    ASSERT_EQ(z.Zuordnung(1), 4);
    Datenbank::Anzahl_Kategorien = 3; // deleted in the editor meanwhile
    int gefragt = 0;
    z.uebernehme_Lieder([&](const QString&, const QString&, const QString&) {
        ++gefragt;
        return std::uint8_t{3};
    });
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(Kategorie(3), 3);
}

TEST_F(Kategorie_Zuordnung_Test, ASongThatFindsNoPlaceInTheTableStopsThePlaylistWithAMessage) {
    Datenbank::Anzahl_Lieder = Datenbank::Max_Lieder - 1;
    Datei(Datenbank::Max_Lieder);
    const QString liste = ordner.datei(QStringLiteral("neu.m3u"));
    z.init({"Rock"}, {1, 1, 1}, 0, std::make_unique<Neue_Playlist>(liste));
    z.uebernehme_Lieder([](const QString&, const QString&, const QString&) { return std::uint8_t{1}; });
    EXPECT_EQ(Datenbank::Anzahl_Lieder, Datenbank::Max_Lieder);
    ASSERT_EQ(boxen.shown.size(), 2) << "one message for each song that failed";
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Es ist ein Fehler beim erstellen der Playlist aufgetreten!"));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Playlist erstellen"));
    EXPECT_EQ(boxen.shown[0].icon, forms::vbInformation);
    // What was collected before the failure is written.
    EXPECT_EQ(testhilfen::lies_Bytes(liste),
              (ordner.pfad() + Lied_Dienste::Lied_Dateiname(Datenbank::Max_Lieder)).toUtf8() + "\r\n");
}

TEST_F(Kategorie_Zuordnung_Test, APlaylistThatCannotBeWrittenIsReported) {
    Datei(3);
    z.init({"Rock"}, {1}, 0, std::make_unique<Neue_Playlist>(ordner.datei(QStringLiteral("fehlt/neu.m3u"))));
    z.uebernehme_Lieder([](const QString&, const QString&, const QString&) { return std::uint8_t{1}; });
    EXPECT_EQ(Kategorie(3), 2);
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Playlist erstellen"));
}

TEST_F(Kategorie_Zuordnung_Test, AtTheSessionsEndAnUnansweredSongGetsCategoryOne) {
    testhilfen::in_eigenem_Prozess([&] {
        Datei(3);
        Datei(4);
        z.init({"Jazz"}, {1, 1}, 0, nullptr);
        forms::beginShutdown();
        int gefragt = 0;
        z.uebernehme_Lieder([&](const QString&, const QString&, const QString&) {
            ++gefragt;
            return std::uint8_t{0};
        });
        EXPECT_EQ(gefragt, 2);
        EXPECT_EQ(Kategorie(3), 1);
        EXPECT_EQ(Kategorie(4), 1);
    });
}
