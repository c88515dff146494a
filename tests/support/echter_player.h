#pragma once

#include "platform/player/mpvplayer.h"
#include "tests/support/testhilfen.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The real player in tests: mpv, silent, on a machine that may be slow to start it.
namespace testhilfen {

// mpv as the installed player while this lives. With a delay, the player's folder holds a script
// of the player's name that waits that long before it runs mpv, as a busy machine keeps a new
// player from answering for seconds.
class Echter_Player {
public:
    explicit Echter_Player(int verzoegerung_ms = 0, const QStringList& optionen = {});
    ~Echter_Player();
    Echter_Player(const Echter_Player&) = delete;
    Echter_Player& operator=(const Echter_Player&) = delete;

    // False when mpv is not installed; nothing is installed then.
    bool da() const { return mpv_.has_value(); }
    // The folder to give as the player's folder; ends with '/'.
    QString Ordner() const { return ordner_pfad_; }

private:
    std::optional<Temp_Ordner> skript_ordner_;
    QString ordner_pfad_;
    std::optional<player::MpvPlayer> mpv_;
    player::Player* vorher_ = nullptr;
};

// Lets the events run until the condition holds. The bound only keeps a broken test from hanging:
// a player may take seconds to answer on a busy machine.
bool warte_bis(const std::function<bool()>& bedingung, int ms = 60000);

// The socket of the player this process started for the class, read from its command line; with
// no class, of the one player there is. Empty when there is none.
QString Socket_von_mpv(const QString& klasse = {});
// A property of that player, asked on its socket; empty when it does not answer.
std::optional<QJsonValue> frage_mpv(const QString& socket, const QString& eigenschaft);

} // namespace testhilfen
