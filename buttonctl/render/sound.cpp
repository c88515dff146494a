/*
 * Keeps the bytes of a sound behind a mutex; copying, playing and stopping all begin with
 * Snapshot, so the lock is not held while the player runs.
 */
#include "buttonctl/render/sound.h"

#include "platform/media/sound.h"

CSound& CSound::operator=(const CSound& other) {
    if (this != &other) {
        // The other sound's lock is released before this one's is taken, so two threads assigning
        // a pair of sounds to each other cannot deadlock.
        const QByteArray bytes = other.Snapshot();
        std::lock_guard lock(m_mutex);
        m_data = bytes;
    }
    return *this;
}

bool CSound::LoadFromFile(const QString& path) { return LoadFileBytes(path); }

void CSound::SetData(QByteArrayView bytes) { Adopt(bytes.toByteArray()); }

void CSound::Free() {
    std::lock_guard lock(m_mutex);
    m_data.clear();
}

QByteArray CSound::Snapshot() const {
    std::lock_guard lock(m_mutex);
    return m_data;
}

bool CSound::Adopt(const QByteArray& bytes) {
    std::lock_guard lock(m_mutex);
    m_data = bytes;
    return true;
}

int CSound::Play(bool synchronous) const {
    const QByteArray bytes = Snapshot();
    if (bytes.isEmpty()) return 0;
    const std::uint32_t flags = media::SND_MEMORY | media::SND_NODEFAULT | (synchronous ? 0 : media::SND_ASYNC);
    return media::PlaySound(&bytes, flags);
}

int CSound::Stop() const {
    if (Snapshot().isEmpty()) return 0;
    return media::PlaySound(nullptr, media::SND_PURGE);
}
