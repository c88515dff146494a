#include "platform/media/sound.h"

#include "platform/media/qtsoundbackend.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <mutex>

namespace media {

namespace {

std::unique_ptr<SoundBackend>& installed() {
    static std::unique_ptr<SoundBackend> backend;
    return backend;
}

std::mutex& installMutex() {
    static std::mutex m;
    return m;
}

std::atomic<bool> g_busy{false};

} // namespace

bool audioDeviceAvailable() {
    // Asking Qt Multimedia itself would load its back end, which crashes on machines without any
    // audio output; so look for a sound server's socket or an ALSA playback device first.
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && (QFileInfo::exists(runtime + QStringLiteral("/pulse/native")) ||
                               QFileInfo::exists(runtime + QStringLiteral("/pipewire-0"))))
        return true;
    const QStringList playback =
        QDir(QStringLiteral("/dev/snd")).entryList({QStringLiteral("pcmC*D*p")}, QDir::System | QDir::Files);
    return !playback.isEmpty();
}

SoundBackend& soundBackend() {
    std::lock_guard lock(installMutex());
    auto& backend = installed();
    if (!backend) {
        if (audioDeviceAvailable())
            backend = std::make_unique<QtSoundBackend>();
        else
            backend = std::make_unique<SilentSoundBackend>();
    }
    return *backend;
}

std::unique_ptr<SoundBackend> setSoundBackend(std::unique_ptr<SoundBackend> backend) {
    std::lock_guard lock(installMutex());
    std::swap(installed(), backend);
    return backend;
}

bool isSoundBusy() { return g_busy.load(); }

bool isWave(QByteArrayView bytes) {
    return bytes.size() >= 12 && bytes.first(4) == QByteArrayView("RIFF") &&
           bytes.sliced(8, 4) == QByteArrayView("WAVE");
}

int PlaySound(const QByteArray* data, std::uint32_t flags) {
    if (flags & SND_PURGE) {
        soundBackend().stop();
        return 1;
    }
    if (!data || data->isEmpty() || g_busy.load()) return 0;
    if (flags & SND_ASYNC) return soundBackend().play(*data, false) ? 1 : 0;
    // The flag is taken with one atomic step, so two threads never both pass it.
    bool expected = false;
    if (!g_busy.compare_exchange_strong(expected, true)) return 0;
    const bool played = soundBackend().play(*data, true);
    g_busy.store(false);
    return played ? 1 : 0;
}

} // namespace media
