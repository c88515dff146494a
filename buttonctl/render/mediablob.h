#pragma once

#include "buttonctl/render/blob.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// The kind of a media name by its last three characters, lower case ("bmp", "wav", "avi", ...).
QString MediaExtension(const QString& name);

// A medium that persists as the bytes of its file (sound, cursor, animation): the block holds
// the byte count and the compressed bytes, the plain form the count and the bytes. A derived
// class turns the bytes into its object in Adopt.
class CMediaBlob : public CBlob {
public:
    // The bytes as they are held.
    const QByteArray& Data() const { return m_data; }
    bool HasData() const { return !m_data.isEmpty(); }
    // Reads the whole file; on failure the medium is empty.
    bool LoadFileBytes(const QString& path);
    // Takes bytes given in memory, inflating them first when compressed. The inflated size may
    // exceed the announced one by at most 100 bytes, as the old loaders allowed; announcements
    // beyond the payload limit and damaged streams are refused and leave the medium as it was.
    bool SetFromMemory(QByteArrayView bytes, bool compressed, std::uint32_t uncompressedSize);
    virtual void Free();

    void Serialize(CArchive& ar) override;
    bool SerializeBlob(CArchive& ar, bool compressed) override;
    bool ReadData(CArchive& ar) override;
    bool WriteData(CArchive& ar) override;

protected:
    // Makes the object from bytes; false leaves it as it was.
    virtual bool Adopt(const QByteArray& bytes) = 0;

    QByteArray m_data;
};
