/*
 * Turns integers and byte runs into a little-endian stream and back, one direction per object: the
 * constructor used decides whether target_ is set, and that pointer alone marks the direction. The
 * integer writers end in WriteBytes and the integer readers in take, so the checks sit in a few
 * places. A call in the wrong direction clears ok_ and moves no data.
 */
#include "buttonctl/render/archive.h"

#include <QtEndian>

#include <cstring>

CArchive::CArchive(QByteArray* target) : target_(target) {}

CArchive::CArchive(QByteArrayView source) : source_(source) {}

void CArchive::WriteInt16(std::int16_t v) {
    const auto le = qToLittleEndian(v);
    WriteBytes(QByteArrayView(reinterpret_cast<const char*>(&le), sizeof le));
}

void CArchive::WriteInt32(std::int32_t v) {
    const auto le = qToLittleEndian(v);
    WriteBytes(QByteArrayView(reinterpret_cast<const char*>(&le), sizeof le));
}

void CArchive::WriteUInt32(std::uint32_t v) {
    const auto le = qToLittleEndian(v);
    WriteBytes(QByteArrayView(reinterpret_cast<const char*>(&le), sizeof le));
}

void CArchive::WriteBytes(QByteArrayView bytes) {
    if (!target_) {
        ok_ = false;
        return;
    }
    target_->append(bytes);
}

bool CArchive::take(void* out, qsizetype n) {
    // Comparing n with what is left, rather than pos_ + n with the size, cannot overflow. With 3
    // bytes left a 4-byte read fails, consumes none of them and zeroes out.
    if (!ok_ || target_ || n < 0 || n > source_.size() - pos_) {
        ok_ = false;
        std::memset(out, 0, static_cast<size_t>(n > 0 ? n : 0));
        return false;
    }
    std::memcpy(out, source_.data() + pos_, static_cast<size_t>(n));
    pos_ += n;
    return true;
}

std::int16_t CArchive::ReadInt16() {
    std::int16_t v;
    take(&v, sizeof v);
    return qFromLittleEndian(v);
}

std::int32_t CArchive::ReadInt32() {
    std::int32_t v;
    take(&v, sizeof v);
    return qFromLittleEndian(v);
}

std::uint32_t CArchive::ReadUInt32() {
    std::uint32_t v;
    take(&v, sizeof v);
    return qFromLittleEndian(v);
}

QByteArray CArchive::ReadBytes(qsizetype n) {
    if (!ok_ || target_ || n < 0 || n > source_.size() - pos_) {
        ok_ = false;
        return {};
    }
    QByteArray out(source_.data() + pos_, n);
    pos_ += n;
    return out;
}

qsizetype CArchive::Remaining() const { return target_ ? 0 : source_.size() - pos_; }
