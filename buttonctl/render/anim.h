#pragma once

#include "buttonctl/render/dib.h"
#include "buttonctl/render/mediablob.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

// The animated picture of a button state: the bytes of an AVI or GIF file, held whole so that
// they persist, and up to 100 decoded frames that the button shows one after another.
class CAnim : public CMediaBlob {
public:
    static constexpr int kMaxFrames = 100;
    // The most the decoded frames of one animation may take, counted at four bytes per pixel.
    // A file of a few bytes can announce frames of many megabytes each; one whose frames exceed
    // this is refused as unusable before they are decoded.
    static constexpr qint64 kMaxDecodedBytes = 256LL * 1024 * 1024;
    enum Kind : std::int16_t { KIND_AVI = 0, KIND_GIF = 1 };

    // By the extension, in any case: "avi" or "gif". An AVI that cannot be read or used shows
    // why ("Invalid AVI file", "Insufficient memory", ...).
    bool LoadFromFile(const QString& path);
    // Bytes of either kind, told apart by their first bytes. Bytes that make no animation leave
    // the one held before as it was.
    bool LoadFromBuffer(QByteArrayView bytes);
    bool IsLoaded() const { return m_loaded; }
    void Free() override;
    std::int16_t Kind() const { return m_kind; }
    int FrameCount() const { return static_cast<int>(m_frames.size()); }
    // Milliseconds per frame.
    int FrameDelay() const { return m_delay; }
    // Frame n, or null.
    const CDIB* GetFrameDib(int n) const;
    QImage GetFrameBitmap(int n) const;

    // The message for a result of the AVI reader.
    static QString AviErrorText(std::uint32_t result);

protected:
    bool Adopt(const QByteArray& bytes) override;

private:
    // The result of the AVI reader (media::AVI_OK when the frames were made).
    std::uint32_t DecodeAvi(const QByteArray& bytes);
    static void ShowAviError(std::uint32_t result);
    bool DecodeGif(const QByteArray& bytes);

    std::int16_t m_kind = KIND_AVI;
    std::vector<CDIB> m_frames;
    int m_delay = 0;
    bool m_loaded = false;
};
