#include "buttonctl/render/anim.h"

#include "buttonctl/render/gifreader.h"
#include "platform/forms/msgbox.h"
#include "platform/media/avireader.h"

#include <QFile>

QString CAnim::AviErrorText(std::uint32_t result) {
    switch (result) {
    case media::AVIERR_BADFORMAT: return QStringLiteral("Invalid AVI file");
    case media::AVIERR_MEMORY: return QStringLiteral("Insufficient memory");
    case media::AVIERR_FILEREAD: return QStringLiteral("Disk error occurred while reading the file");
    case media::AVIERR_FILEOPEN: return QStringLiteral("Disk error occurred while opening the file");
    case media::AVIERR_FRAMESIZE: return QStringLiteral("The frame size differs from page size.\nCannot Continue");
    default: return QStringLiteral("Error");
    }
}

void CAnim::ShowAviError(std::uint32_t result) { forms::MsgBox(AviErrorText(result), forms::vbExclamation); }

bool CAnim::LoadFromFile(const QString& path) {
    const QString ext = MediaExtension(path);
    if (ext != QLatin1String("avi") && ext != QLatin1String("gif")) return false;
    Free();
    // The extension decides how the file is read; an AVI that cannot be used says why. The file is
    // read and decoded once: the check is the decoding itself.
    const bool avi = ext == QLatin1String("avi");
    QFile file(path);
    std::uint32_t result = media::AVI_OK;
    QByteArray bytes;
    if (!file.open(QIODevice::ReadOnly)) {
        result = media::AVIERR_FILEOPEN;
    } else if (file.size() > kMaxPayload) {
        result = media::AVIERR_MEMORY;
    } else {
        bytes = file.readAll();
        if (bytes.size() != file.size()) result = media::AVIERR_FILEREAD;
    }
    if (result == media::AVI_OK) {
        if (!avi) return DecodeGif(bytes);
        result = DecodeAvi(bytes);
    }
    if (result != media::AVI_OK && avi) ShowAviError(result);
    return result == media::AVI_OK;
}

bool CAnim::LoadFromBuffer(QByteArrayView bytes) { return !bytes.isEmpty() && Adopt(bytes.toByteArray()); }

void CAnim::Free() {
    CMediaBlob::Free();
    m_frames.clear();
    m_delay = 0;
    m_loaded = false;
}

const CDIB* CAnim::GetFrameDib(int n) const {
    if (n < 0 || n >= FrameCount() || !m_frames[static_cast<size_t>(n)].IsValid()) return nullptr;
    return &m_frames[static_cast<size_t>(n)];
}

QImage CAnim::GetFrameBitmap(int n) const {
    const CDIB* frame = GetFrameDib(n);
    return frame ? frame->CreateBitmap() : QImage();
}

bool CAnim::Adopt(const QByteArray& bytes) {
    // 'R' starts a RIFF file, 'G' a GIF; anything else restores nothing.
    if (bytes.startsWith('R')) return DecodeAvi(bytes) == media::AVI_OK;
    if (bytes.startsWith('G')) return DecodeGif(bytes);
    return false;
}

std::uint32_t CAnim::DecodeAvi(const QByteArray& bytes) {
    media::AviVideo video;
    const std::uint32_t result = media::readAvi(bytes, kMaxFrames, kMaxDecodedBytes, video);
    if (result != media::AVI_OK) return result;
    if (video.frames.empty()) return media::AVIERR_BADFORMAT;
    std::vector<CDIB> frames(video.frames.size());
    for (size_t i = 0; i < video.frames.size(); ++i) {
        QByteArray packed = video.format;
        packed.append(video.frames[i]);
        // Each decoded frame goes as soon as its picture is made, so that the two are not held
        // in full side by side.
        video.frames[i] = QByteArray();
        if (!frames[i].CreateFromPackedDib(packed)) return media::AVIERR_BADFORMAT;
    }
    m_frames = std::move(frames);
    m_delay = video.frameDelay();
    m_data = bytes;
    m_kind = KIND_AVI;
    m_loaded = true;
    return media::AVI_OK;
}

bool CAnim::DecodeGif(const QByteArray& bytes) {
    GifFrames gif;
    if (!::DecodeGif(bytes, kMaxFrames, kMaxDecodedBytes, gif)) return false;
    std::vector<CDIB> frames(gif.frames.size());
    for (size_t i = 0; i < gif.frames.size(); ++i) {
        const bool made = frames[i].CreateFromBitmap(gif.frames[i], 24, nullptr);
        gif.frames[i] = QImage(); // as soon as its picture is made, as in DecodeAvi
        if (!made) return false;
    }
    m_frames = std::move(frames);
    // A GIF without any control block keeps the pace of one with.
    m_delay = gif.delay > 0 ? gif.delay : 66;
    m_data = bytes;
    m_kind = KIND_GIF;
    m_loaded = true;
    return true;
}
