#pragma once

#include "platform/media/sound.h"

#include <QByteArray>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace media {

// Plays nothing and records what it was asked to do. A test can hold synchronous plays until it
// releases them, to see the busy rule at work.
class RecordingSoundBackend final : public SoundBackend {
public:
    struct Call {
        QByteArray wave; // empty for a stop
        bool wait = false;
        bool stop = false;
    };

    bool play(const QByteArray& wave, bool wait) override;
    void stop() override;

    std::vector<Call> calls() const;
    // While held, a synchronous play blocks until release() (or a stop).
    void hold();
    void release();
    // Blocks until a synchronous play is waiting in hold.
    void waitUntilPlaying();

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Call> m_calls;
    bool m_held = false;
    int m_waiting = 0;
};

} // namespace media
