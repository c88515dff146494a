#pragma once

#include "buttonctl/render/archive.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// The side of a property exchange that a blob needs: the direction, the version of the
// persisted property set, and the transfer of one blob block under a property name. The
// control's persistence implements it; tests use a map.
class CPropExchange {
public:
    virtual ~CPropExchange() = default;
    virtual bool IsLoading() const = 0;
    virtual std::uint32_t GetVersion() const = 0;
    // Saving: stores block under name. Loading: block becomes the stored block, or nullopt when
    // the property is missing. Answers false when the transfer itself failed.
    virtual bool ExchangeBlobProp(const QString& name, std::optional<QByteArray>& block) = 0;
};

// Base of every persisted medium and structured setting of the control. Its block is a 32-bit
// little-endian byte count followed by that many bytes of archive image; a count of 0 stores
// nothing. Bulky media put a zlib-compressed inner archive into the image.
//
// No exception leaves these operations: a failure shows as a false result and, inside an
// archive, as the archive's failed state.
class CBlob {
public:
    CBlob() = default;
    CBlob(const CBlob&) = delete;
    CBlob& operator=(const CBlob&) = delete;
    virtual ~CBlob() = default;

    // The plain, uncompressed form, for a blob written into another archive.
    virtual void Serialize(CArchive& ar);
    // Saving builds a new block (the previous one is dropped first) and hands it to the exchange;
    // loading restores from the block that arrived. False when the exchange or the restore failed.
    virtual bool ExchangeBlob(CPropExchange& px, const QString& name);
    // The image inside the block. Answers false when there was nothing to write or the data
    // could not be read or written.
    virtual bool SerializeBlob(CArchive& ar, bool compressed);
    // The block: count and image. nullopt when the image could not be built.
    virtual std::optional<QByteArray> BuildHandle();
    // Restores from a block. An empty image (count 0) leaves the object as it is; otherwise the
    // block is consumed (handle becomes nullopt). False for a malformed or unreadable block, in
    // which case the object keeps its previous state.
    virtual bool RestoreFromHandle(std::optional<QByteArray>& handle);
    // The compressed payload: compressed size, uncompressed size and the zlib stream of an inner
    // archive that ReadData / WriteData fill.
    virtual bool ReadCompressed(CArchive& ar);
    virtual bool WriteCompressed(CArchive& ar);
    virtual bool ReadData(CArchive& ar);
    virtual bool WriteData(CArchive& ar);

    // The block of the last save, kept until the next save.
    const std::optional<QByteArray>& Handle() const { return m_hBlob; }
    // Length of the archive image of the last built or received block.
    std::uint32_t Length() const { return m_nLength; }

    // The largest inner image a compressed payload may announce; larger announcements come from
    // damaged data and are refused before any memory is taken for them.
    static constexpr std::uint32_t kMaxPayload = 256u * 1024 * 1024;

protected:
    std::optional<QByteArray> m_hBlob;
    std::uint32_t m_nLength = 0;
};

// zlib's compress and uncompress with every result checked. Decompress answers nullopt unless the
// stream is intact and restores exactly `size` bytes.
std::optional<QByteArray> CompressBytes(QByteArrayView raw);
std::optional<QByteArray> DecompressBytes(QByteArrayView stream, std::uint32_t size);
// The same for a stream whose size is only bounded: nullopt unless the stream is intact and
// restores at most maxSize bytes.
std::optional<QByteArray> DecompressAtMost(QByteArrayView stream, std::uint32_t maxSize);
