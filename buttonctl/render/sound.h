#pragma once

#include "buttonctl/render/mediablob.h"

#include <mutex>

// A sound of the button (down, up, mouse over, mouse out): the bytes of a wave file, played
// from memory through the process's sound back end.
class CSound : public CMediaBlob {
public:
    CSound() = default;
    CSound(const CSound&) = delete;
    CSound& operator=(const CSound& other);

    bool LoadFromFile(const QString& path);
    void SetData(QByteArrayView bytes);
    void Free() override;
    // The bytes as they are now, safe to take from the sound thread.
    QByteArray Snapshot() const;
    // Synchronous plays block until the sound has ended and hold the process-wide busy flag;
    // nothing plays (0) while it is held, nor without data. The played bytes are the sound's
    // own reference, so freeing the sound meanwhile does not pull them from under the player.
    int Play(bool synchronous) const;
    // Stops whatever plays (when this sound has data).
    int Stop() const;

protected:
    bool Adopt(const QByteArray& bytes) override;

private:
    mutable std::mutex m_mutex;
};
