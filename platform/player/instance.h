#pragma once

#include <QString>

#include <optional>

namespace player {

// One running instance of the player program, reduced to the few primitives that the window
// messages are built from. The instance keeps a song loaded at its end ("keep open"), paused
// there, until it is told otherwise.
class Instance {
public:
    struct Status {
        bool idle = true; // no song loaded
        bool eof = false; // the song has played to its end
        bool paused = false;
        std::optional<double> position; // seconds; empty while unknown
        std::optional<double> duration; // seconds; empty while unknown
    };

    virtual ~Instance() = default;

    virtual bool alive() = 0;
    virtual Status status() = 0;
    // Replaces the loaded song and plays it from the beginning.
    virtual void loadFile(const QString& file) = 0;
    virtual void setPause(bool paused) = 0;
    virtual void seek(double seconds, bool relative) = 0;
    virtual void setVolume(int percent) = 0;
    // Ends the instance and waits at most waitMs for it to be gone.
    virtual void quit(int waitMs) = 0;
};

} // namespace player
