// The playlist started with the real player, silent: mpv's own playlist holds the songs' files
// in the order of the list, duplicates included.

#include "app/playlist/fenster/playlist.h"

#include "app/programm.h"
#include "platform/forms/shutdown.h"
#include "platform/player/mpvconnection.h"
#include "platform/player/mpvplayer.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/kindprozesse.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>

namespace {

namespace ES = Einstellungen;

class Playlist_mit_mpv : public spielen::Spielfenster_Test {};

// The socket of the one mpv this process started, from its command line.
QString Socket_von_mpv() {
    const std::vector<pid_t> kinder = testhilfen::Kindprozesse("mpv");
    if (kinder.size() != 1) return {};
    const QByteArray befehl = testhilfen::lies_Bytes(QStringLiteral("/proc/%1/cmdline").arg(kinder.front()));
    const QByteArray schalter = "--input-ipc-server=";
    for (const QByteArray& argument : befehl.split('\0'))
        if (argument.startsWith(schalter)) return QFile::decodeName(argument.mid(schalter.size()));
    return {};
}

// The files in mpv's playlist, asked on its socket; waits until it holds the expected number of
// entries, at most a few seconds.
QStringList Playlist_von_mpv(int anzahl) {
    player::MpvConnection verbindung;
    if (!verbindung.connectTo(Socket_von_mpv())) return {};
    QStringList dateien;
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 5000) {
        dateien.clear();
        const std::optional<QJsonValue> antwort =
            verbindung.request(QJsonArray{QStringLiteral("get_property"), QStringLiteral("playlist")}, 1000);
        if (antwort)
            for (const QJsonValue& eintrag : antwort->toArray())
                dateien << eintrag.toObject().value(QStringLiteral("filename")).toString();
        if (dateien.size() >= anzahl) break;
        QThread::msleep(50);
    }
    return dateien;
}

TEST_F(Playlist_mit_mpv, StartingHandsTheListToThePlayerInItsOrder) {
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    if (programm.isEmpty()) GTEST_SKIP() << "mpv is not installed";
    rt::setClock(nullptr);
    for (int nr = 1; nr <= 3; ++nr) testhilfen::schreibe_Bytes(Pfad(nr), testhilfen::stille_Rahmen(40));
    player::MpvPlayer mpv({QStringLiteral("--ao=null")});
    player::Player* vorher = player::setPlayer(&mpv);
    ES::WinAmp_Verzeichnis = programm.left(programm.size() - 3);
    {
        Programmfenster fenster(f);
        Playlist& p = fenster.Playlistfenster();
        p.zeigen();
        for (const int nr : {3, 1, 3, 2}) p.add_Lied(nr, false);
        p.starten->click();

        EXPECT_EQ(Playlist_von_mpv(4), (QStringList{Pfad(3), Pfad(1), Pfad(3), Pfad(2)}));
        EXPECT_TRUE(boxen.shown.isEmpty())
            << (boxen.shown.isEmpty() ? std::string() : boxen.shown[0].text.toStdString());
        forms::beginShutdown();
        p.close();
        forms::resetShutdown();
    }
    player::player().sendMessage(WinAmp_Steuerung::WinAmp_hWnd, player::WM_CLOSE, 0, 0);
    player::setPlayer(vorher);
    EXPECT_TRUE(testhilfen::Kindprozesse("mpv").empty());
}

} // namespace
