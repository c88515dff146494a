/*
 * Logs plays and stops under one mutex and lets a test park a synchronous play: hold, start the
 * play on another thread, waitUntilPlaying, then release or stop.
 */
#include "tests/support/doubles/recordingsoundbackend.h"

namespace media {

bool RecordingSoundBackend::play(const QByteArray& wave, bool wait) {
    std::unique_lock lock(m_mutex);
    m_calls.push_back({wave, wait, false});
    if (wait && m_held) {
        // Counted before the wait gives up the mutex, so waitUntilPlaying returns only once the
        // play is blocked.
        ++m_waiting;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_held; });
        --m_waiting;
    }
    return true;
}

void RecordingSoundBackend::stop() {
    std::lock_guard lock(m_mutex);
    m_calls.push_back({{}, false, true});
    // A stop also ends the hold: later plays pass until hold is called again.
    m_held = false;
    m_changed.notify_all();
}

std::vector<RecordingSoundBackend::Call> RecordingSoundBackend::calls() const {
    std::lock_guard lock(m_mutex);
    return m_calls;
}

void RecordingSoundBackend::hold() {
    std::lock_guard lock(m_mutex);
    m_held = true;
}

void RecordingSoundBackend::release() {
    std::lock_guard lock(m_mutex);
    m_held = false;
    m_changed.notify_all();
}

void RecordingSoundBackend::waitUntilPlaying() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_waiting > 0; });
}

} // namespace media
