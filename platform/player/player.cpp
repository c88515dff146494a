#include "platform/player/player.h"

#include "platform/player/mpvplayer.h"

#include <utility>

namespace player {

namespace {

Player* installed = nullptr;

} // namespace

QString programFile(const QString& folder) { return folder + QStringLiteral("mpv"); }

Player& player() {
    if (installed) return *installed;
    // Ends its instances when the program ends.
    static MpvPlayer standard;
    return standard;
}

Player* setPlayer(Player* p) { return std::exchange(installed, p); }

} // namespace player
