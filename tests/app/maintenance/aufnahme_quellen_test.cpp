/*
 * Tests where an intake gets its songs from: playlists, folders, the list of remembered folders
 * and request files that ask for songs by number. Each test puts small files into the temporary
 * folder quellen, calls the reader and compares the paths or numbers it returns. Two pieces of
 * state are static and shared: the folder list in Einstellungen, and the song count of Datenbank,
 * which bounds the numbers a request file may hold. Messages are caught by the scripted boxes of
 * the base class, so a refused file shows up as one recorded text.
 */
#include "app/maintenance/aufnahme_quellen.h"

#include "app/core/dateiformat.h"
#include "app/core/einstellungen.h"
#include "tests/app/maintenance/aufnahme_umgebung.h"

#include <QDir>

namespace {

namespace ES = Einstellungen;
using testhilfen::schreibe_Bytes;

class Aufnahme_Quellen_Test : public aufnahme::Aufnahme_Test {
protected:
    // The folder list is static and the base class does not reset it, so without this the next
    // test would start with the folders of this one.
    ~Aufnahme_Quellen_Test() override {
        ES::Verzeichnis_hinzufuegen_Anzahl = 0;
        ES::Verzeichnisse_hinzufuegen = {};
    }
    // Songs 1..n in the table (no files needed to name them).
    void Lieder(int n) {
        for (int i = 1; i <= n; ++i) vorhanden(1000, QStringLiteral("A%1").arg(i), QStringLiteral("T"), {}, false);
    }
    // The two lines before the kind of file. They come from Dateiformat, so the expected bytes
    // follow a change of the version.
    QByteArray Kopf() const {
        return Dateiformat::Programmtitel().toLatin1() + "\r\n" + Dateiformat::Programmversion.toLatin1() + "\r\n";
    }
    // One element with the value 99, not 99 elements. It marks the vector as untouched: a failed
    // read must leave it standing.
    std::vector<std::int32_t> nummern{99};
};

} // namespace

TEST_F(Aufnahme_Quellen_Test, APlaylistOffersTheExistingFilesItsFieldsName) {
    const QString a = neu(QStringLiteral("a.mp3"), 5000);
    const QString komma = neu(QStringLiteral("Hey, you.mp3"), 5000);
    QDir().mkpath(quellen.datei(QStringLiteral("sub")));
    const QString b = neu(QStringLiteral("sub/b.MP3"), 5000);
    const QString liste = quellen.datei(QStringLiteral("liste.m3u"));
    // Lines with # name no file, relative names count from the playlist's folder, and fehlt.mp3 is
    // dropped because it does not exist. The file a is named twice and stays twice. The path with
    // the comma is written twice but expected once: unquoted, the comma splits it into fields that
    // name no file.
    schreibe_Bytes(liste, "#EXTM3U\r\n#EXTINF:123,Artist - Title\r\na.mp3\r\nsub/b.MP3\r\n" + a.toUtf8() +
                              "\r\nfehlt.mp3\r\n" + komma.toUtf8() + "\r\n\"" + komma.toUtf8() + "\"\r\n");
    EXPECT_EQ(Aufnahme_Quellen::Playlist_Dateien(liste), (std::vector<QString>{a, b, a, komma}));
    EXPECT_TRUE(Aufnahme_Quellen::Playlist_Dateien(quellen.datei(QStringLiteral("keine.m3u"))).empty());
}

TEST_F(Aufnahme_Quellen_Test, AFolderOffersItsNonEmptyMp3FilesInNameOrder) {
    neu(QStringLiteral("b.MP3"), 3000);
    neu(QStringLiteral("A.mp3"), 3000);
    neu(QStringLiteral("c.Mp3"), 3000);
    // An empty file, another extension and a file in a subfolder must all stay out of the result.
    schreibe_Bytes(quellen.datei(QStringLiteral("leer.mp3")), "");
    schreibe_Bytes(quellen.datei(QStringLiteral("text.txt")), "x");
    QDir().mkpath(quellen.datei(QStringLiteral("unter")));
    schreibe_Bytes(quellen.datei(QStringLiteral("unter/d.mp3")), "x");
    const QString o = quellen.pfad();
    EXPECT_EQ(
        Aufnahme_Quellen::Verzeichnis_Dateien(o),
        (std::vector<QString>{o + QStringLiteral("A.mp3"), o + QStringLiteral("b.MP3"), o + QStringLiteral("c.Mp3")}));
}

TEST_F(Aufnahme_Quellen_Test, AKnownFolderSwapsWithTheFirstANewOneGoesOnTopOfAtMostTen) {
    // Each new folder goes on top, so they are remembered in reverse to get /a/ first.
    for (const char* o : {"/d/", "/c/", "/b/", "/a/"}) Aufnahme_Quellen::merke_Verzeichnis(QString::fromLatin1(o));
    const auto liste = [] {
        // The list is counted from 1; place 0 is unused.
        QStringList l;
        for (int i = 1; i <= ES::Verzeichnis_hinzufuegen_Anzahl; ++i) l << ES::Verzeichnisse_hinzufuegen[i];
        return l.join(QLatin1Char(' '));
    };
    EXPECT_EQ(liste(), QStringLiteral("/a/ /b/ /c/ /d/"));
    // /c/ stands third and changes places with /a/ in first place; /b/ and /d/ do not move.
    Aufnahme_Quellen::merke_Verzeichnis(QStringLiteral("/c/"));
    EXPECT_EQ(liste(), QStringLiteral("/c/ /b/ /a/ /d/"));
    // Eight new folders on top of four make twelve. The list keeps ten, so /a/ and /d/, the last
    // two, fall off.
    for (int i = 0; i < 8; ++i) Aufnahme_Quellen::merke_Verzeichnis(QStringLiteral("/n%1/").arg(i));
    EXPECT_EQ(ES::Verzeichnis_hinzufuegen_Anzahl, 10);
    EXPECT_TRUE(liste().startsWith(QStringLiteral("/n7/ /n6/")));
    EXPECT_TRUE(liste().endsWith(QStringLiteral("/n0/ /c/ /b/"))) << "the oldest entries drop out";
}

TEST_F(Aufnahme_Quellen_Test, ARequestFileIsReadBackAsWritten) {
    Lieder(7);
    const QString pfad = quellen.datei(QStringLiteral("a.MAD"));
    // Order and the repeated 2 must survive the round trip. 7 is the highest number allowed with
    // seven songs.
    const std::vector<std::int32_t> gewuenscht{7, 2, 2, 5};
    schreibe_Bytes(pfad, Anforderungsdatei::Inhalt(gewuenscht));
    EXPECT_EQ(testhilfen::lies_Bytes(pfad), Kopf() + "Datenbank Anforderungs-Datei\r\n 4 \r\n7\r\n2\r\n2\r\n5\r\n");
    ASSERT_TRUE(Anforderungsdatei::lies(pfad, nummern));
    EXPECT_EQ(nummern, gewuenscht);
    EXPECT_TRUE(meldungen.shown.isEmpty());
}

TEST_F(Aufnahme_Quellen_Test, ABadRequestFileGivesItsMessageAndNoNumbers) {
    Lieder(7);
    const QByteArray andere_Version = "Bringen sie beide Datenbanken auf den gleichen Versionsstand um die "
                                      "Anforderungs-Datenbank erstellen zu lassen.";
    const QString pfad = quellen.datei(QStringLiteral("a.MAD"));
    // The message names the file it could not read.
    const QString Lesefehler =
        QStringLiteral("Es ist ein Fehler beim lesen der Anforderungs-Datei aufgetreten!\r\r\"") + pfad + '"';
    struct Fall {
        QByteArray inhalt;
        QString meldung;
    };
    const QByteArray art = "Datenbank Anforderungs-Datei\r\n";
    // The cases follow the header line by line: program, version, kind, then the count and the
    // numbers. In the last one all 5001 numbers are valid and as many as announced, so the count
    // alone is refused.
    const Fall faelle[] = {
        {"Anderes Programm\r\n", QStringLiteral("Diese Datei ist nicht von diesem Programm erstellt!")},
        {Dateiformat::Programmtitel().toLatin1() + "\r\nV 1.02 15\r\n" + art,
         QStringLiteral("Diese Datei ist von einer anderen Version dieses Programms erstellt worden.\r\r") +
             QString::fromLatin1(andere_Version)},
        {Kopf() + "Datenbank Backup-Portions-Datei\r\n", QStringLiteral("Diese Datei ist keine Anforderungs-Datei!")},
        {"", Lesefehler},
        {Kopf() + art, Lesefehler},
        {Kopf() + art + " x \r\n", Lesefehler},
        {Kopf() + art + " 3 \r\n1\r\n2\r\n", Lesefehler}, // fewer numbers than it says
        {Kopf() + art + " 1 \r\n1\r\n2\r\n", Lesefehler}, // more
        {Kopf() + art + " 2 \r\n1\r\n8\r\n", Lesefehler}, // beyond the song count
        {Kopf() + art + " 2 \r\n0\r\n1\r\n", Lesefehler}, // no song
        {Kopf() + art + " 1 \r\n1a\r\n", Lesefehler},     // no number
        {Kopf() + art + " 5001 \r\n" + QByteArray("1\r\n").repeated(5001), Lesefehler},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.inhalt.left(80).constData());
        schreibe_Bytes(pfad, fall.inhalt);
        meldungen.shown.clear();
        EXPECT_FALSE(Anforderungsdatei::lies(pfad, nummern));
        // The numbers are handed over only after the whole file proved good, so a caller keeps its
        // old ones on failure.
        EXPECT_EQ(nummern, std::vector<std::int32_t>{99});
        ASSERT_EQ(meldungen.shown.size(), 1);
        EXPECT_EQ(meldungen.shown[0].text, fall.meldung);
        EXPECT_EQ(meldungen.shown[0].caption, QStringLiteral("Anforderungsdatei lesen"));
        EXPECT_EQ(meldungen.shown[0].icon, forms::vbInformation);
    }
    // Nothing requested is no error.
    schreibe_Bytes(pfad, Kopf() + art + " 0 \r\n");
    // Success with an empty vector differs from failure, which returns false and leaves the vector
    // as it was.
    EXPECT_TRUE(Anforderungsdatei::lies(pfad, nummern));
    EXPECT_TRUE(nummern.empty());
}
