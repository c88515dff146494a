#pragma once

#include "platform/player/player.h"

#include <QString>

#include <cstdint>
#include <optional>

// The plays of the songs that this program starts in its own player, each noted in the
// aborted-listening file of its database when it ends: with the whole seconds listened when the
// song stops or is replaced before its end, "voll" when it played to its end. The player cannot
// be worked from outside the program, so every stop passes through the program's commands:
// another start in the player, the stop command and the close of the player, each of which
// asks the player for its position first; and the poll, which sees a song that reached its end.
namespace Abbruch_Aufzeichnung {

// What the player said of its song at one moment.
struct Spielerstand {
    std::int32_t Zustand = 3; // 1 playing, 2 paused, 3 stopped
    std::int32_t Position_ms = -1;
    std::int32_t Laenge_s = 0;
};

// The song of the player and the rule that tells how its play ended, without the player or a file.
class Verfolgung {
public:
    struct Lied {
        QString Ordner;
        std::int32_t Nr = 0;
        QString Artist;
        QString Titel;
    };
    // How a play ended: the seconds listened, none when the song played to its end.
    struct Ende {
        Lied lied;
        std::optional<std::int32_t> Sekunden;
    };

    void gestartet(Lied lied) { lied_ = std::move(lied); }
    bool offen() const { return lied_.has_value(); }
    // The player is about to lose the song. Nothing for a player that holds no song (it never
    // loaded, or it went away).
    std::optional<Ende> verliert(const Spielerstand& stand);
    // A poll: a song that stands stopped at its end was played fully.
    std::optional<Ende> Takt(const Spielerstand& stand);
    void vergiss() { lied_.reset(); }

private:
    std::optional<Lied> lied_;
};

// The program's own player and its song, fed by the song start, the player commands and the
// poll. Records go only into the folder of the open database and only for a song that is still
// the same record there; they never change anything else.

// Song nr of the open database was started in the player.
void gestartet(std::int32_t nr);
// Before the program's own player is given something else to play: how its song of this program
// stands now; nothing when it has none.
std::optional<Spielerstand> vor_Wechsel();
// The player was given something else; its song stood so before.
void verliert(const Spielerstand& stand);
// The player of the window is about to lose its song (stop, close).
void verliert(player::WindowHandle fenster);
// One poll of the player of the window in the state it just answered.
void Takt(player::WindowHandle fenster, std::int32_t zustand);
// Forgets the song (as at program start).
void reset();

} // namespace Abbruch_Aufzeichnung
