#pragma once

#include "app/core/einstellungen.h"
#include "app/core/winamp_steuerung.h"
#include "platform/player/mpvplayer.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

#include <optional>

namespace dj_test {

// mpv as the player, silent, while this lives, with the program's folder set to mpv's; nothing
// when mpv is not installed (da() is false).
class Mpv {
public:
    Mpv() {
        const QString programm = QStandardPaths::findExecutable(QStringLiteral("mpv"));
        if (programm.isEmpty()) return;
        mpv_.emplace(QStringList{QStringLiteral("--ao=null")});
        vorher_ = player::setPlayer(&*mpv_);
        Einstellungen::WinAmp_Verzeichnis = programm.left(programm.size() - 3);
    }
    ~Mpv() {
        if (mpv_) player::setPlayer(vorher_);
    }
    Mpv(const Mpv&) = delete;
    Mpv& operator=(const Mpv&) = delete;

    bool da() const { return mpv_.has_value(); }

private:
    std::optional<player::MpvPlayer> mpv_;
    player::Player* vorher_ = nullptr;
};

// Waits, at most a few seconds, until the real player's state is the one expected.
inline bool wartet_auf(player::WindowHandle w, std::int32_t zustand) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 5000) {
        if (WinAmp_Steuerung::Winamp_Status(w) == zustand) return true;
        QThread::msleep(20);
    }
    return false;
}

} // namespace dj_test
