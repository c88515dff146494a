#pragma once

#include <QString>

#include <optional>

namespace player {

// How long an instance may take, from its start or from the load of a song, to answer with that
// song in place. A busy machine takes seconds; one that has not answered by then never will.
inline constexpr int StartTimeoutMs = 30000;
// How long the first message after a start or a load waits for the instance, at most, counted
// from that start or load: the pause the program makes after starting the player.
inline constexpr int StartWaitMs = 1000;

// One running instance of the player program, reduced to the few primitives that the window
// messages are built from. The instance keeps a song loaded at its end ("keep open"), paused
// there, until it is told otherwise. A song it is given on its command line or by loadFile is
// held paused at its beginning, so that nothing plays before what was asked of it is in place.
class Instance {
public:
    struct Status {
        bool idle = true; // no song loaded
        bool eof = false; // the song has played to its end
        bool paused = false;
        std::optional<double> position; // seconds; empty while unknown
        std::optional<double> duration; // seconds; empty while unknown
    };

    // Whether the instance answers with the song it was last given in place.
    enum class Start {
        Pending, // not yet
        Ready,
        Failed, // it ended, or did not answer within StartTimeoutMs
    };

    virtual ~Instance() = default;

    virtual bool alive() = 0;
    // Where the instance stands since its start or its last load. With mayWait, the first ask
    // after a start or a load waits until the instance is ready, at most StartWaitMs from then;
    // every other ask answers at once. Once ready, it stays so until the next load.
    virtual Start started(bool mayWait) = 0;
    // Asked only of a ready instance. Empty when the instance did not answer in time: a busy
    // machine may hold a playing instance up for a while, and that says nothing about its song.
    virtual std::optional<Status> status() = 0;
    // Replaces the loaded song and holds it paused at its beginning.
    virtual void loadFile(const QString& file) = 0;
    virtual void setPause(bool paused) = 0;
    virtual void seek(double seconds, bool relative) = 0;
    virtual void setVolume(int percent) = 0;
    // Ends the instance and waits at most waitMs for it to be gone.
    virtual void quit(int waitMs) = 0;
    // Asks the instance to end and returns at once; one that does not listen yet is ended.
    virtual void askToQuit() = 0;
};

} // namespace player
