// The playlist started with the real player, silent: mpv's own playlist holds the songs' files
// in the order of the list, duplicates included.

#include "app/playlist/fenster/playlist.h"

#include "app/programm.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/echter_player.h"
#include "tests/support/kindprozesse.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>

namespace {

namespace ES = Einstellungen;

// Started at once, and by a machine that takes seconds to start the player.
class Playlist_mit_mpv : public spielen::Spielfenster_Test, public ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Verzoegerung, Playlist_mit_mpv, ::testing::Values(0, 2000));

// The files in mpv's playlist, asked on its socket; waits until it holds the expected number of
// entries.
QStringList Playlist_von_mpv(int anzahl) {
    QStringList dateien;
    testhilfen::warte_bis([&] {
        dateien.clear();
        const std::optional<QJsonValue> antwort =
            testhilfen::frage_mpv(testhilfen::Socket_von_mpv(), QStringLiteral("playlist"));
        if (antwort)
            for (const QJsonValue& eintrag : antwort->toArray())
                dateien << eintrag.toObject().value(QStringLiteral("filename")).toString();
        return dateien.size() >= anzahl;
    });
    return dateien;
}

TEST_P(Playlist_mit_mpv, StartingHandsTheListToThePlayerInItsOrder) {
    testhilfen::Echter_Player mpv(GetParam());
    if (!mpv.da()) GTEST_SKIP() << "mpv is not installed";
    rt::setClock(nullptr);
    for (int nr = 1; nr <= 3; ++nr) testhilfen::schreibe_Bytes(Pfad(nr), testhilfen::stille_Rahmen(40));
    ES::WinAmp_Verzeichnis = mpv.Ordner();
    {
        Programmfenster fenster(f);
        Playlist& p = fenster.Playlistfenster();
        p.zeigen();
        for (const int nr : {3, 1, 3, 2}) p.add_Lied(nr, false);
        p.starten->click();

        EXPECT_EQ(Playlist_von_mpv(4), (QStringList{Pfad(3), Pfad(1), Pfad(3), Pfad(2)}));
        EXPECT_TRUE(boxen.shown.isEmpty())
            << (boxen.shown.isEmpty() ? std::string() : boxen.shown[0].text.toStdString());
        // Let the unsaved list go.
        boxen.answer(forms::vbNo);
        p.close();
    }
    player::player().sendMessage(WinAmp_Steuerung::WinAmp_hWnd, player::WM_CLOSE, 0, 0);
    EXPECT_TRUE(testhilfen::Kindprozesse("mpv").empty());
}

} // namespace
