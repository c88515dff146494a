/*
 * Splits wave files into format and samples and plays them through a QAudioSink on the default
 * output. A play is refused before any sink is touched when the bytes do not parse or the device
 * does not support their format. An asynchronous sound lives in the members, a synchronous one in
 * locals of the waiting call, so stop() ends the first through its sink and the second through an
 * atomic flag that the wait loop polls.
 */
#include "platform/media/qtsoundbackend.h"

#include "platform/media/sound.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThread>
#include <QtEndian>

#include <optional>

namespace media {

std::optional<WaveData> parseWave(const QByteArray& wave) {
    if (!isWave(wave)) return std::nullopt;
    const char* p = wave.constData();
    qsizetype pos = 12;
    WaveData out;
    bool haveFormat = false;
    while (pos + 8 <= wave.size()) {
        const QByteArray id = wave.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(p + pos + 4);
        const qsizetype body = pos + 8;
        if (size > quint32(wave.size() - body)) {
            // A data chunk cut short plays what is there.
            if (id != "data") return std::nullopt;
        }
        const qsizetype avail = std::min<qsizetype>(size, wave.size() - body);
        if (id == "fmt ") {
            if (avail < 16) return std::nullopt;
            const quint16 tag = qFromLittleEndian<quint16>(p + body);
            out.channels = qFromLittleEndian<quint16>(p + body + 2);
            out.sampleRate = static_cast<int>(qFromLittleEndian<quint32>(p + body + 4));
            out.bitsPerSample = qFromLittleEndian<quint16>(p + body + 14);
            out.floatSamples = tag == 3;
            if (tag != 1 && tag != 3) return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            out.samples = wave.mid(body, avail);
        }
        // Chunks start at even offsets: a body of 5 bytes at 20 is followed by a pad byte, and the
        // next chunk begins at 26.
        pos = body + avail + (avail & 1);
    }
    if (!haveFormat || out.channels <= 0 || out.sampleRate <= 0) return std::nullopt;
    const bool known =
        (!out.floatSamples && (out.bitsPerSample == 8 || out.bitsPerSample == 16 || out.bitsPerSample == 32)) ||
        (out.floatSamples && out.bitsPerSample == 32);
    if (!known) return std::nullopt;
    return out;
}

namespace {

// Relies on the depths parseWave lets through: float is always 32 bits, and the last branch can
// only be 32-bit integers.
QAudioFormat formatOf(const WaveData& w) {
    QAudioFormat f;
    f.setChannelCount(w.channels);
    f.setSampleRate(w.sampleRate);
    f.setSampleFormat(w.floatSamples          ? QAudioFormat::Float
                      : w.bitsPerSample == 8  ? QAudioFormat::UInt8
                      : w.bitsPerSample == 16 ? QAudioFormat::Int16
                                              : QAudioFormat::Int32);
    return f;
}

} // namespace

QtSoundBackend::QtSoundBackend() = default;
// Defined here because the header only forward-declares QAudioSink and QBuffer, and deleting them
// needs the complete types.
QtSoundBackend::~QtSoundBackend() = default;

bool QtSoundBackend::play(const QByteArray& wave, bool wait) {
    const std::optional<WaveData> data = parseWave(wave);
    if (!data) return false;
    const QAudioFormat format = formatOf(*data);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format)) return false;
    if (!wait) {
        // The sink reads from the buffer and the buffer points at m_samples, so they are released
        // in that order before the bytes are replaced.
        m_sink.reset();
        m_buffer.reset();
        m_samples = data->samples;
        m_buffer = std::make_unique<QBuffer>(&m_samples);
        m_buffer->open(QIODevice::ReadOnly);
        m_sink = std::make_unique<QAudioSink>(device, format);
        m_sink->start(m_buffer.get());
        return m_sink->error() == QAudio::NoError;
    }
    // A synchronous sound plays on the calling thread (the control's sound thread) with its own
    // sink, polled until it has drained or a stop arrives.
    QByteArray samples = data->samples;
    QBuffer buffer(&samples);
    buffer.open(QIODevice::ReadOnly);
    QAudioSink sink(device, format);
    // stop() sets the flag even when no synchronous sound plays; left set, it would end this one
    // at once.
    m_stopSync = false;
    sink.start(&buffer);
    // Bytes still unread keep the loop going while the sink is not active, and an active sink
    // keeps it going after the last byte was read, so the end of the sound is not cut off.
    while (!m_stopSync && sink.error() == QAudio::NoError &&
           (sink.state() == QAudio::ActiveState || buffer.bytesAvailable() > 0)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    sink.stop();
    return true;
}

void QtSoundBackend::stop() {
    m_stopSync = true;
    if (m_sink) m_sink->stop();
}

} // namespace media
