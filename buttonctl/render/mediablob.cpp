/*
 * Moves a medium's bytes between files, memory and archives. Each way in ends in the derived
 * class's Adopt, which has to keep the bytes in m_data; the code here only reads or clears them.
 */
#include "buttonctl/render/mediablob.h"

#include <QFile>

// No dot is looked for: "a.jpeg" gives "peg".
QString MediaExtension(const QString& name) { return name.right(3).toLower(); }

bool CMediaBlob::LoadFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPayload) {
        Free();
        return false;
    }
    const QByteArray bytes = file.readAll();
    // Comparing sizes catches a short read. Adopt leaves the old object on failure, so Free has to
    // empty it.
    if (bytes.size() != file.size() || bytes.isEmpty() || !Adopt(bytes)) {
        Free();
        return false;
    }
    return true;
}

bool CMediaBlob::SetFromMemory(QByteArrayView bytes, bool compressed, std::uint32_t uncompressedSize) {
    if (!compressed) return !bytes.isEmpty() && Adopt(bytes.toByteArray());
    if (uncompressedSize > kMaxPayload) return false;
    const auto inflated = DecompressAtMost(bytes, uncompressedSize + 100u);
    return inflated && !inflated->isEmpty() && Adopt(*inflated);
}

void CMediaBlob::Free() { m_data.clear(); }

void CMediaBlob::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // An empty medium writes nothing, not even a count.
        if (m_data.isEmpty()) return;
        ar.WriteInt32(static_cast<std::int32_t>(m_data.size()));
        ar.WriteBytes(m_data);
        return;
    }
    const std::int32_t n = ar.ReadInt32();
    // The count is checked against what remains before any bytes are requested.
    if (!ar.ok() || n < 0 || n > ar.Remaining()) return ar.Fail();
    const QByteArray bytes = ar.ReadBytes(n);
    // A count of 0 succeeds and leaves the held medium unchanged.
    if (!ar.ok() || (n > 0 && !Adopt(bytes))) ar.Fail();
}

bool CMediaBlob::SerializeBlob(CArchive& ar, bool compressed) {
    if (!compressed) {
        Serialize(ar);
        return ar.ok();
    }
    if (ar.IsStoring()) {
        // Unlike the plain form, storing an empty medium here reports failure.
        if (m_data.isEmpty()) return false;
        ar.WriteInt32(static_cast<std::int32_t>(m_data.size()));
        return WriteCompressed(ar);
    }
    const std::int32_t n = ar.ReadInt32();
    if (!ar.ok() || n < 0) {
        ar.Fail();
        return false;
    }
    return ReadCompressed(ar);
}

bool CMediaBlob::WriteData(CArchive& ar) {
    ar.WriteBytes(m_data);
    return ar.ok();
}

bool CMediaBlob::ReadData(CArchive& ar) {
    // Takes everything left, so the archive must end with this medium.
    const QByteArray bytes = ar.ReadBytes(ar.Remaining());
    return ar.ok() && !bytes.isEmpty() && Adopt(bytes);
}
