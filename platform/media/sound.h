#pragma once

#include <QByteArray>

#include <cstdint>
#include <memory>

namespace media {

// The flags of PlaySound that the control uses.
constexpr std::uint32_t SND_SYNC = 0x0000;
constexpr std::uint32_t SND_ASYNC = 0x0001;
constexpr std::uint32_t SND_NODEFAULT = 0x0002;
constexpr std::uint32_t SND_MEMORY = 0x0004;
constexpr std::uint32_t SND_PURGE = 0x0040;

// Where the wave bytes of PlaySound go. A back end receives its own reference to the bytes, so a
// caller may free its buffer while a sound still plays.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Plays a wave file held in memory. With wait, returns when the sound has ended. False when
    // the bytes cannot be played.
    virtual bool play(const QByteArray& wave, bool wait) = 0;
    // Ends whatever plays.
    virtual void stop() = 0;
};

// Plays nothing: the back end of a machine without an audio output. A sound "ends" at once.
class SilentSoundBackend final : public SoundBackend {
public:
    bool play(const QByteArray&, bool) override { return true; }
    void stop() override {}
};

// The back end of the process: the Qt Multimedia one when an audio output exists, else the silent
// one. Tests install their own.
SoundBackend& soundBackend();
// Installs a back end (null restores the automatic choice) and answers the previous one.
std::unique_ptr<SoundBackend> setSoundBackend(std::unique_ptr<SoundBackend> backend);
// True when this machine shows an audio output that Qt Multimedia can use without crashing.
bool audioDeviceAvailable();

// PlaySound(data, null, flags) for wave bytes in memory: SND_PURGE stops what plays, SND_ASYNC
// returns at once, otherwise it returns when the sound has ended. A synchronous play holds the
// process-wide busy flag, and any play asked for while it is held answers 0 at once.
int PlaySound(const QByteArray* data, std::uint32_t flags);
bool isSoundBusy();

// True for the bytes of a wave file: a RIFF file of the WAVE form.
bool isWave(QByteArrayView bytes);

} // namespace media
