#pragma once

#include "platform/media/sound.h"

#include <atomic>
#include <memory>
#include <optional>

class QAudioSink;
class QBuffer;

namespace media {

// The wave bytes of a RIFF/WAVE file split into their PCM format and samples.
struct WaveData {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    bool floatSamples = false;
    QByteArray samples;
};
// nullopt for anything but uncompressed PCM (8, 16 or 32 bits, or 32-bit float).
std::optional<WaveData> parseWave(const QByteArray& wave);

// Plays PCM wave files through Qt Multimedia's audio output. Only created when an audio device
// exists (audioDeviceAvailable).
class QtSoundBackend : public SoundBackend {
public:
    QtSoundBackend();
    ~QtSoundBackend() override;

    bool play(const QByteArray& wave, bool wait) override;
    void stop() override;

private:
    // The asynchronous sound lives on the thread that started it until the next play or stop.
    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<QBuffer> m_buffer;
    QByteArray m_samples;
    std::atomic<bool> m_stopSync{false};
};

} // namespace media
