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
    enum Kind : std::int16_t { KIND_AVI = 0, KIND_GIF = 1 };

    // By the extension, in any case: "avi" or "gif". An AVI is checked first (with a message).
    bool LoadFromFile(const QString& path);
    // Bytes of either kind, told apart by their first bytes.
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

    // Opens the file as an AVI and shows why it cannot be used ("Invalid AVI file", ...).
    static bool CheckAviFile(const QString& path);
    // The message for a result of the AVI reader.
    static QString AviErrorText(std::uint32_t result);

protected:
    bool Adopt(const QByteArray& bytes) override;

private:
    bool DecodeAvi(const QByteArray& bytes);
    bool DecodeGif(const QByteArray& bytes);

    std::int16_t m_kind = KIND_AVI;
    std::vector<CDIB> m_frames;
    int m_delay = 0;
    bool m_loaded = false;
};
