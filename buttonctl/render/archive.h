#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

// A byte archive in the layout the control's persisted blobs use: integers little-endian and
// unpadded, written one after another. A storing archive appends to a byte array; a loading
// archive reads from a view of bytes. Reading past the end or a failed step marks the archive
// as failed for good; every later read answers zero, so a reader checks ok() once at the end
// and commits what it read only then.
class CArchive {
public:
    // A storing archive that appends to target; the caller keeps ownership.
    explicit CArchive(QByteArray* target);
    // A loading archive over bytes that must outlive it.
    explicit CArchive(QByteArrayView source);

    bool IsStoring() const { return target_ != nullptr; }
    bool IsLoading() const { return target_ == nullptr; }
    bool ok() const { return ok_; }
    // Marks the archive as failed, for a step that found its data unusable.
    void Fail() { ok_ = false; }

    void WriteInt16(std::int16_t v);
    void WriteInt32(std::int32_t v);
    void WriteUInt32(std::uint32_t v);
    void WriteBytes(QByteArrayView bytes);

    std::int16_t ReadInt16();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    // Exactly n bytes, or an empty array and a failed archive.
    QByteArray ReadBytes(qsizetype n);
    // The bytes not read yet (0 for a storing archive).
    qsizetype Remaining() const;

private:
    bool take(void* out, qsizetype n);

    QByteArray* target_ = nullptr;
    QByteArrayView source_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};
