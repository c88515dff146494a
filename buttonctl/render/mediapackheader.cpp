#include "buttonctl/render/mediapackheader.h"

#include "buttonctl/render/blob.h"

#include <QImageWriter>
#include <QtEndian>

bool CMediaPackHeader::Read(QByteArrayView block) {
    Reset();
    if (block.size() < kSize || block.first(4) != QByteArrayView("AMZ\0", 4)) return false;
    const char* p = block.data();
    const std::uint32_t announced = qFromLittleEndian<std::uint32_t>(p + 6);
    if (announced > CBlob::kMaxPayload) return false;
    type = qFromLittleEndian<std::int16_t>(p + 4);
    size = announced;
    secondSize = qFromLittleEndian<std::uint32_t>(p + 10);
    data = block.sliced(kSize);
    return true;
}

std::optional<QByteArray> CMediaPackHeader::Inflate() const {
    if (type < 0) return std::nullopt;
    // The old loaders gave the stream 100 bytes more room than announced; the sum is taken in
    // 32 bits only after the size was capped, so it cannot wrap.
    return DecompressAtMost(data, size + 100u);
}

void CMediaPackHeader::Reset() {
    type = -1;
    size = 0;
    secondSize = 0;
    data = {};
}

int GetEncoderClsid(const QByteArray& mimeType, QByteArray* format) {
    const QList<QByteArray> types = QImageWriter::supportedMimeTypes();
    const int index = static_cast<int>(types.indexOf(mimeType));
    if (index < 0) return -1;
    if (format) {
        const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType(mimeType);
        *format = formats.isEmpty() ? QByteArray() : formats.first();
    }
    return index;
}
