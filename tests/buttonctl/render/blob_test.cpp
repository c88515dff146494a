/*
 * Checks how CBlob packs an object into a length-prefixed, compressed block and restores it, using
 * RawBlob as the smallest possible subclass. Saving runs from BuildHandle or ExchangeBlob through
 * SerializeBlob to WriteData; loading takes the same route to ReadData. MapExchange stands in for
 * the property storage, and its loading flag turns the direction. Much of the file pins what
 * happens on bad input: a refused block must leave the object's former data in place.
 */
#include "buttonctl/render/blob.h"

#include "tests/buttonctl/render/map_exchange.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// A medium whose image is its size and the compressed payload of its raw bytes, as the
// sound and cursor blobs store theirs.
class RawBlob : public CBlob {
public:
    QByteArray data;

    // Writes the raw size ahead of the compressed payload, and on loading keeps it in expected_,
    // because ReadData gets no size of its own. Empty data returns false when storing, which
    // BuildHandle turns into a block with a count of 0. A negative size is refused before anything
    // is read with it.
    bool SerializeBlob(CArchive& ar, bool) override {
        if (ar.IsStoring()) {
            if (data.isEmpty()) return false;
            ar.WriteInt32(static_cast<std::int32_t>(data.size()));
            return WriteCompressed(ar);
        }
        const std::int32_t size = ar.ReadInt32();
        if (!ar.ok() || size < 0) return false;
        expected_ = size;
        return ReadCompressed(ar);
    }
    bool WriteData(CArchive& ar) override {
        ar.WriteBytes(data);
        return true;
    }
    bool ReadData(CArchive& ar) override {
        // Reads into a local first and assigns only after the archive reports success, so a short
        // read cannot wipe the old data.
        QByteArray got = ar.ReadBytes(expected_);
        if (!ar.ok()) return false;
        data = got;
        return true;
    }

private:
    qsizetype expected_ = 0;
};

QByteArray le32(std::uint32_t v) {
    const auto le = qToLittleEndian(v);
    return QByteArray(reinterpret_cast<const char*>(&le), 4);
}

// The fixed seed makes each run produce the same bytes, so a failure can be repeated.
QByteArray randomBytes(int n) {
    QByteArray out(n, '\0');
    QRandomGenerator gen(7);
    for (char& c : out) c = static_cast<char>(gen.bounded(256));
    return out;
}

} // namespace

TEST(Blob, CompressedBlockLayout) {
    RawBlob blob;
    blob.data = QByteArray("Hallo Hallo Hallo Hallo");
    const auto block = blob.BuildHandle();
    ASSERT_TRUE(block);
    const auto stream = CompressBytes(blob.data);
    ASSERT_TRUE(stream);
    // The text has 23 bytes. The first 23 is written by RawBlob, the second is the uncompressed
    // size in front of the stream, after the stream's length. The leading count of the block
    // covers this image but not its own four bytes, and Length() agrees with it.
    const QByteArray image = le32(23) + le32(static_cast<std::uint32_t>(stream->size())) + le32(23) + *stream;
    EXPECT_EQ(*block, le32(static_cast<std::uint32_t>(image.size())) + image);
    EXPECT_EQ(blob.Length(), static_cast<std::uint32_t>(image.size()));
}

TEST(Blob, EmptyBlockStoresNothingAndRestoresNothing) {
    RawBlob blob;
    const auto block = blob.BuildHandle();
    ASSERT_TRUE(block);
    EXPECT_EQ(*block, le32(0));

    RawBlob target;
    // The old content must survive: an empty block means nothing was stored, which counts as
    // success and not as a request to clear.
    target.data = "bleibt";
    std::optional<QByteArray> handle = *block;
    EXPECT_TRUE(target.RestoreFromHandle(handle));
    EXPECT_EQ(target.data, QByteArray("bleibt"));
    EXPECT_TRUE(handle); // an empty block is left untouched
}

TEST(Blob, DataRoundTripsThroughTheExchange) {
    // Random bytes do not compress: zlib's worst case must still fit.
    for (const QByteArray& data : {QByteArray("x"), randomBytes(70000), QByteArray(100000, 'a')}) {
        MapExchange px;
        RawBlob out;
        out.data = data;
        ASSERT_TRUE(out.ExchangeBlob(px, QStringLiteral("Sound")));
        ASSERT_TRUE(out.Handle());
        px.loading = true;
        RawBlob in;
        ASSERT_TRUE(in.ExchangeBlob(px, QStringLiteral("Sound")));
        EXPECT_EQ(in.data, data);
    }
}

TEST(Blob, SavingTwiceReplacesTheBlock) {
    MapExchange px;
    RawBlob blob;
    blob.data = "eins";
    ASSERT_TRUE(blob.ExchangeBlob(px, QStringLiteral("A")));
    const QByteArray first = *blob.Handle();
    blob.data = "zwei zwei";
    ASSERT_TRUE(blob.ExchangeBlob(px, QStringLiteral("A")));
    EXPECT_NE(*blob.Handle(), first);
    // The handle must match what the exchange now holds, so the second save has overwritten the
    // entry under the same name.
    EXPECT_EQ(*blob.Handle(), px.bag[QStringLiteral("A")]);
}

TEST(Blob, MissingPropertyLeavesTheObjectAlone) {
    MapExchange px;
    px.loading = true;
    RawBlob blob;
    blob.data = "alt";
    EXPECT_TRUE(blob.ExchangeBlob(px, QStringLiteral("fehlt")));
    EXPECT_EQ(blob.data, QByteArray("alt"));
}

TEST(Blob, DamagedBlocksAreRefusedAndKeepTheOldState) {
    RawBlob source;
    // The random tail hardly compresses and keeps the stream long enough for the byte flipped at
    // 20 and for the ten bytes cut off the end.
    source.data = QByteArray(5000, 'q') + randomBytes(100);
    const QByteArray good = *source.BuildHandle();
    // The block starts with its count at 0, RawBlob's size at 4, the stream length at 8 and the
    // uncompressed size at 12; the stream follows at 16. The replacements below use these offsets.
    const qsizetype streamAt = 4 + 4 + 8;

    QByteArray flipped = good;
    flipped[streamAt + 20] = static_cast<char>(flipped[streamAt + 20] ^ 0x55);
    QByteArray lyingSize = good; // announces one byte more than the stream holds
    lyingSize.replace(4 + 8, 4, le32(static_cast<std::uint32_t>(source.data.size() + 1)));
    QByteArray hugeSize = good;
    hugeSize.replace(4 + 8, 4, le32(0xF0000000u));
    QByteArray longStream = good; // a stream length beyond the end of the block
    longStream.replace(4 + 4, 4, le32(0x7FFFFFF0u));
    QByteArray longCount = good; // a count beyond the end of the block
    // The true count is good.size() - 4, so this one reaches four bytes past the end.
    longCount.replace(0, 4, le32(static_cast<std::uint32_t>(good.size())));

    struct Case {
        const char* name;
        QByteArray block;
    };
    const Case cases[] = {{"corrupt stream", flipped},
                          {"short stream", good.left(good.size() - 10)},
                          {"uncompressed size too large", lyingSize},
                          {"uncompressed size beyond the cap", hugeSize},
                          {"stream longer than the block", longStream},
                          {"count longer than the block", longCount},
                          {"no count", QByteArray("\x01\x00", 2)}};
    for (const Case& c : cases) {
        RawBlob target;
        target.data = "alt";
        std::optional<QByteArray> handle = c.block;
        EXPECT_FALSE(target.RestoreFromHandle(handle)) << c.name;
        EXPECT_EQ(target.data, QByteArray("alt")) << c.name;
    }
}

TEST(Blob, DecompressionWantsTheAnnouncedSizeExactly) {
    const auto stream = CompressBytes(QByteArray(1000, 'z'));
    ASSERT_TRUE(stream);
    EXPECT_TRUE(DecompressBytes(*stream, 1000));
    // Too small an announced size fails just like too large a one; output is not cut to fit.
    EXPECT_FALSE(DecompressBytes(*stream, 999));
    EXPECT_FALSE(DecompressBytes(*stream, 1001));
    EXPECT_FALSE(DecompressBytes(stream->left(stream->size() - 1), 1000));
}
