/*
 * Moves an object's state to and from a counted block, with zlib compression as an option for the
 * payload. Saving runs from ExchangeBlob through BuildHandle to SerializeBlob; loading runs
 * through RestoreFromHandle to the same SerializeBlob, and the archive carries the direction. A
 * derived class overrides SerializeBlob and, when it uses the compressed pair, ReadData and
 * WriteData, since the base versions store nothing and answer false. A failure in the inner
 * archive is passed on to the outer one.
 */
#include "buttonctl/render/blob.h"

#include <QtEndian>

#include <zlib.h>

void CBlob::Serialize(CArchive&) {}

bool CBlob::SerializeBlob(CArchive&, bool) { return false; }

bool CBlob::ReadData(CArchive&) { return false; }

bool CBlob::WriteData(CArchive&) { return false; }

bool CBlob::ExchangeBlob(CPropExchange& px, const QString& name) {
    if (!px.IsLoading()) {
        // The old block goes first, so after a failed build Handle() holds nothing rather than
        // stale data.
        m_hBlob.reset();
        m_hBlob = BuildHandle();
        if (!m_hBlob) return false;
        return px.ExchangeBlobProp(name, m_hBlob);
    }
    std::optional<QByteArray> arrived;
    if (!px.ExchangeBlobProp(name, arrived)) return false;
    // A missing property is not an error: the object keeps the state it had.
    if (!arrived) return true;
    return RestoreFromHandle(arrived);
}

std::optional<QByteArray> CBlob::BuildHandle() {
    QByteArray image;
    CArchive ar(&image);
    // A write path that finds nothing to store leaves the image empty; that is an empty blob,
    // not a failure.
    SerializeBlob(ar, true);
    if (!ar.ok()) return std::nullopt;
    m_nLength = static_cast<std::uint32_t>(image.size());
    QByteArray block;
    block.reserve(image.size() + 4);
    // An image of 10 bytes gives a block of 14: 0A 00 00 00, then the image. m_nLength stays 10.
    const auto count = qToLittleEndian(m_nLength);
    block.append(reinterpret_cast<const char*>(&count), 4);
    block.append(image);
    return block;
}

bool CBlob::RestoreFromHandle(std::optional<QByteArray>& handle) {
    if (!handle || handle->size() < 4) return false;
    const std::uint32_t n = qFromLittleEndian<std::uint32_t>(handle->constData());
    m_nLength = n;
    if (n == 0) return true;
    // The count must not promise more bytes than the block holds.
    if (n > static_cast<std::uint64_t>(handle->size() - 4)) return false;
    CArchive ar(QByteArrayView(handle->constData() + 4, n));
    const bool done = SerializeBlob(ar, true) && ar.ok();
    handle.reset();
    return done;
}

bool CBlob::WriteCompressed(CArchive& ar) {
    QByteArray inner;
    CArchive innerAr(&inner);
    if (!WriteData(innerAr) || !innerAr.ok()) {
        ar.Fail();
        return false;
    }
    const auto stream = CompressBytes(inner);
    if (!stream) {
        ar.Fail();
        return false;
    }
    ar.WriteUInt32(static_cast<std::uint32_t>(stream->size()));
    ar.WriteUInt32(static_cast<std::uint32_t>(inner.size()));
    ar.WriteBytes(*stream);
    return ar.ok();
}

bool CBlob::ReadCompressed(CArchive& ar) {
    const std::uint32_t c = ar.ReadUInt32();
    const std::uint32_t u = ar.ReadUInt32();
    // Both sizes come from the stored data, so they are checked before u leads to an allocation; c
    // must fit in the bytes left.
    if (!ar.ok() || c > ar.Remaining() || u > kMaxPayload) {
        ar.Fail();
        return false;
    }
    const QByteArray stream = ar.ReadBytes(c);
    const auto inner = DecompressBytes(stream, u);
    if (!inner) {
        ar.Fail();
        return false;
    }
    CArchive innerAr{QByteArrayView(*inner)};
    if (!ReadData(innerAr) || !innerAr.ok()) {
        ar.Fail();
        return false;
    }
    return true;
}

std::optional<QByteArray> CompressBytes(QByteArrayView raw) {
    // compress reads size as the room in out and overwrites it with the bytes used, so the array
    // starts at zlib's worst case and is cut afterwards.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                 static_cast<uLong>(raw.size())) != Z_OK)
        return std::nullopt;
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

std::optional<QByteArray> DecompressBytes(QByteArrayView stream, std::uint32_t size) {
    // One spare byte tells a stream that holds more than announced from one that fits exactly.
    if (size > CBlob::kMaxPayload) return std::nullopt;
    // For an announced 100 bytes the buffer has 101: a stream that yields 101 fails the size test
    // below, and a longer one fails inside DecompressAtMost.
    auto out = DecompressAtMost(stream, size + 1);
    if (!out || out->size() != static_cast<qsizetype>(size)) return std::nullopt;
    return out;
}

std::optional<QByteArray> DecompressAtMost(QByteArrayView stream, std::uint32_t maxSize) {
    if (maxSize > CBlob::kMaxPayload + 1) return std::nullopt;
    QByteArray out(static_cast<qsizetype>(maxSize), Qt::Uninitialized);
    uLongf got = maxSize;
    uLong used = static_cast<uLong>(stream.size());
    // uncompress2 reports a stream that needs more room than maxSize as Z_BUF_ERROR.
    if (uncompress2(reinterpret_cast<Bytef*>(out.data()), &got, reinterpret_cast<const Bytef*>(stream.data()), &used) !=
        Z_OK)
        return std::nullopt;
    out.truncate(static_cast<qsizetype>(got));
    return out;
}
