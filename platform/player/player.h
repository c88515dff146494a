#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The player program and its windows, in the shape the program's callers know: a start by a
// command-line text, windows found by their class, and window messages. Behind it runs mpv, one
// process per window class; tests install the fake player.
namespace player {

// A player window: a non-zero number that is never used again once its instance has ended.
using WindowHandle = std::int64_t;

inline constexpr std::uint32_t WM_CLOSE = 0x10;
inline constexpr std::uint32_t WM_COMMAND = 0x111;
inline constexpr std::uint32_t WM_USER = 0x400;

// Command numbers sent with WM_COMMAND.
inline constexpr std::int64_t CommandPlay = 40045;
inline constexpr std::int64_t CommandPause = 40046; // toggles
inline constexpr std::int64_t CommandStop = 40047;
inline constexpr std::int64_t CommandBack5s = 40144;
inline constexpr std::int64_t CommandForward5s = 40148;

// Queries and settings sent with WM_USER, by their lParam.
inline constexpr std::int64_t UserState = 104;    // 1 playing, 3 paused, 0 otherwise
inline constexpr std::int64_t UserPosition = 105; // wParam 0: position in ms (-1 without song); 1: length in s
inline constexpr std::int64_t UserJump = 106;     // wParam: position in ms
inline constexpr std::int64_t UserVolume = 122;   // wParam: volume 0..255

// The player program in its folder (the folder ends with '/').
QString programFile(const QString& folder);

class Player {
public:
    virtual ~Player() = default;

    // Runs the program with the arguments of a Windows command line (see CommandLine); false when
    // the program could not be run at all. The started instance may still be coming up: the first
    // message to it waits until it answers (and holds its file), at most a short bounded time
    // from the start, so that instances started one after the other come up side by side. An
    // instance that has not answered by then is "starting": it answers every message as it will
    // be once it has come up, playing or paused as it was told, never as stopped or ended, and
    // every command it is given reaches it when it answers.
    virtual bool start(const QString& program, const QString& arguments) = 0;
    // As start, for a window that runs in the background from its start: nothing waits for the
    // program to run, and no message to the window waits for its instance, to come up (after
    // this start or a later load: it catches up in the background, keeping every command) or to
    // end on WM_CLOSE (it ends in the background, within a bounded time). The program is run once the handler that
    // started it has ended, with the others started in that handler; one that turns out not to run is a failed start
    // (takeFailedStarts). False only when nothing could be started at all.
    virtual bool startInBackground(const QString& program, const QString& arguments) = 0;
    // The window of a running instance whose class is exactly className, or 0.
    virtual WindowHandle findWindow(const QString& className) = 0;
    // Sends a message and waits for the answer. A window that is gone or unknown ignores the
    // message and answers 0. An instance that does not answer in time is taken to be as it last
    // answered: only an answer that says so (no song, the song at its end, the instance gone)
    // means that a song has ended.
    virtual std::int64_t sendMessage(WindowHandle window, std::uint32_t message, std::int64_t wParam,
                                     std::int64_t lParam) = 0;
    virtual bool isWindow(WindowHandle window) = 0;
    // Whether the window's instance is still starting: it has not answered with its song in place
    // yet, so nothing of it can be heard. False for a window that is gone.
    virtual bool isStarting(WindowHandle window) = 0;

    // The classes of the instances that never came up since the last call: each ended, or did
    // not answer in a long while (StartTimeoutMs), and its window is gone. While programs started
    // in the background are still being run it may answer none yet, so that the starts of one
    // handler that fail are told together.
    virtual QStringList takeFailedStarts() = 0;

    // Opens and closes a run of queries (see QueryScope); runs may nest.
    virtual void beginQueries() = 0;
    virtual void endQueries() = 0;
};

// The installed player; without one, mpv.
Player& player();
// Installs a player (nullptr: mpv again) and answers the one installed before. The caller keeps
// ownership.
Player* setPlayer(Player* player);

// A short run of queries to the installed player, such as one tick of the poll timer, from the
// object's construction to its end. Within it the state, position and length queries to a
// window may share one answer of its player, as long as the program's clock reads the same
// millisecond and nothing but these queries was sent or started in between: any other message
// and any start make the next query ask the player again, and so do the start and the end of
// every run. Outside such a run every query asks the player.
class QueryScope {
public:
    QueryScope() : player_(player()) { player_.beginQueries(); }
    ~QueryScope() { player_.endQueries(); }
    QueryScope(const QueryScope&) = delete;
    QueryScope& operator=(const QueryScope&) = delete;

private:
    Player& player_;
};

} // namespace player
