/*
 * Checks that texts, sounds and cursors come back unchanged from blob blocks, and that damaged
 * packed media blocks are refused. The blob tests share one path: a MapExchange saves into its
 * map, loading is switched to true, and a fresh object reads the same name from that map. The
 * playback test instead uses a backend that records its calls and can hold a playback open, so two
 * threads overlap in a fixed order.
 */
#include "buttonctl/render/cursor.h"
#include "buttonctl/render/mediapackheader.h"
#include "buttonctl/render/sound.h"
#include "buttonctl/render/text.h"

#include "platform/media/sound.h"
#include "tests/buttonctl/render/map_exchange.h"
#include "tests/platform/media/medien_dateien.h"

#include "tests/platform/media/stille_tonausgabe.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// A text with every field away from its default.
CText fullText() {
    // The colours all differ, so a reader that takes two of them in the wrong order yields a wrong
    // value, not an equal one. The negative OffsetY shows whether the sign survives.
    CText t;
    t.SetText(QStringLiteral("Läuft"));
    t.ColorNormal = 1;
    t.ColorMouseOver = 2;
    t.OffsetX = 3;
    t.OffsetY = -4;
    t.SpecialEffect = EFFECT_SUNKENHALO;
    t.SpecialEffectFactor = 5;
    t.Angle = 90;
    t.ColorPressed = 6;
    t.opacity = 100;
    t.Flags = TEXT_ANTIALIAS;
    t.SolidBack = 1;
    t.ColorSolidBack = 7;
    t.ColorBorder = 8;
    t.Visible = 0;
    t.Border = 1;
    t.ColorSolidBackShadow = 9;
    t.ColorHighlight = 10;
    t.ColorShadow = 11;
    t.ColorHalo = 12;
    return t;
}

// ExchangeBlob works in both directions and may change its object, so the const source is copied
// before writing. The version stays set on the exchange for the loading half, because the reader
// must expect the same layout that the writer used.
CText roundTrip(const CText& source, std::uint32_t version) {
    MapExchange px;
    px.version = version;
    CText writer(source);
    EXPECT_TRUE(writer.ExchangeBlob(px, QStringLiteral("textCaption")));
    px.loading = true;
    CText reader;
    EXPECT_TRUE(reader.ExchangeBlob(px, QStringLiteral("textCaption")));
    return reader;
}

TEST(TextBlob, EachVersionKeepsItsFields) {
    const CText full = fullText();
    const CText def;
    // The flags tell which groups of fields a version stores. 0x60000 adds ColorPressed, 0x70000
    // adds opacity and Visible, and 0x70003 adds ColorHalo.
    struct Case {
        std::uint32_t version;
        bool pressed, opacityAndFlags, colours;
    };
    for (const Case& c :
         {Case{0x50000, false, false, false}, Case{0x60000, true, false, false}, Case{0x70000, true, true, false},
          Case{0x70003, true, true, true}, Case{0x7000B, true, true, true}, Case{0x7000C, true, true, true}}) {
        const CText t = roundTrip(full, c.version);
        // A failure prints the version in decimal: 0x70000 appears as 458752.
        SCOPED_TRACE(c.version);
        EXPECT_EQ(t.GetText(), c.version == 0x7000B || c.version == 0x7000C ? full.GetText() : QStringLiteral("Läuft"));
        EXPECT_EQ(t.Angle, 90);
        EXPECT_EQ(t.OffsetY, -4);
        // A field that the version does not store keeps the value of a newly made CText. For
        // 0x60000 ColorPressed comes back as 6, while opacity stays at its default although the
        // source had 100.
        EXPECT_EQ(t.ColorPressed, c.pressed ? full.ColorPressed : def.ColorPressed);
        EXPECT_EQ(t.opacity, c.opacityAndFlags ? full.opacity : def.opacity);
        EXPECT_EQ(t.Visible, c.opacityAndFlags ? full.Visible : def.Visible);
        EXPECT_EQ(t.ColorHalo, c.colours ? full.ColorHalo : def.ColorHalo);
    }
}

TEST(TextBlob, EmptyTextStoresNothingAndTemplatesKeepTheirFields) {
    MapExchange px;
    CText empty;
    empty.ColorNormal = 5;
    ASSERT_TRUE(empty.ExchangeBlob(px, QStringLiteral("t")));
    // The colour 5 is not in the block: an empty text is stored as four zero bytes whatever its
    // other fields hold.
    EXPECT_EQ(px.bag[QStringLiteral("t")], QByteArray(4, '\0'));
    px.loading = true;
    CText read;
    ASSERT_TRUE(read.ExchangeBlob(px, QStringLiteral("t")));
    EXPECT_EQ(read.ColorNormal, 0u);

    QByteArray bytes;
    CArchive out(&bytes);
    fullText().SerializeFields(out, 5);
    // Braces are needed here: with round brackets the line would declare a function that takes a
    // QByteArrayView. An archive over a view reads, one over a pointer to the array writes, and
    // SerializeFields serves both.
    CArchive in{QByteArrayView(bytes)};
    CText t;
    t.SerializeFields(in, 5);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(t.GetText(), QStringLiteral("Läuft"));
    EXPECT_EQ(t.ColorShadow, 11u);
    // A template cut short changes nothing.
    CArchive cut{QByteArrayView(bytes).first(bytes.size() - 3)};
    CText untouched;
    untouched.SerializeFields(cut, 5);
    // The whole template holds 1 here, so 0 shows that fields read before the missing end were not
    // applied.
    EXPECT_EQ(untouched.ColorNormal, 0u);
}

TEST(PackedHeader, RefusesShortOversizedAndCorruptBlocks) {
    const QByteArray media("RIFF-wave-bytes-RIFF-wave-bytes");
    const auto stream = CompressBytes(media);
    ASSERT_TRUE(stream);
    // Builds a header of 14 bytes, namely 4 of magic, 2 of type, 4 of size and 4 zero bytes,
    // followed by the packed stream. The length of the magic is given because it contains a zero
    // byte, where a plain C string would end.
    auto block = [&](const char* magic, std::uint32_t size) {
        QByteArray b(magic, 4);
        medien::u16(b, 3);
        medien::u32(b, size);
        medien::u32(b, 0);
        return b + *stream;
    };
    CMediaPackHeader h;
    ASSERT_TRUE(h.Read(block("AMZ\0", static_cast<std::uint32_t>(media.size()))));
    EXPECT_EQ(h.type, 3);
    EXPECT_EQ(h.Inflate(), media);
    // Each magic is wrong in one of its four bytes, so a check that leaves out any position is
    // noticed.
    for (const char* magic : {"BMZ\0", "ANZ\0", "AMY\0", "AMZ\1"}) EXPECT_FALSE(h.Read(block(magic, 10))) << magic;
    // 13 bytes are one short of the header. The failed read also resets the type, which was 3
    // after the good block.
    EXPECT_FALSE(h.Read(block("AMZ\0", 10).left(13)));
    EXPECT_EQ(h.type, -1);
    // A size near the top of 32 bits would wrap when the 100 bytes of room are added.
    EXPECT_FALSE(h.Read(block("AMZ\0", 0xFFFFFFC0u)));
    // Byte 20 lies behind the 14 header bytes, at offset 6 of the stream. Read therefore still
    // accepts the block, and only Inflate finds the damage.
    QByteArray corrupt = block("AMZ\0", 31);
    corrupt[20] = static_cast<char>(corrupt[20] ^ 0x55);
    ASSERT_TRUE(h.Read(corrupt));
    EXPECT_FALSE(h.Inflate());
    // Bigger than announced plus the room.
    ASSERT_TRUE(h.Read(block("AMZ\0", 0)));
    EXPECT_TRUE(h.Inflate()); // 31 bytes fit into 0 + 100
    CSound sound;
    // In 32 bits 0xFFFFFFFF plus the 100 bytes of room would wrap to 99.
    EXPECT_FALSE(sound.SetFromMemory(*stream, true, 0xFFFFFFFFu));
    EXPECT_FALSE(sound.HasData());
}

using SoundTest = Stille_Tonausgabe;

TEST_F(SoundTest, BusyWhileASynchronousSoundPlaysAndPurge) {
    CSound click, other;
    click.SetData(QByteArrayView("RIFF-click"));
    other.SetData(QByteArrayView("RIFF-other"));
    // The hold must be set before the thread starts, or the playback could be over before the main
    // thread looks.
    backend->hold();
    // Play(true) waits for the end of the sound, so it needs a thread of its own.
    std::thread thread([&] { click.Play(true); });
    // Without this wait the main thread could play first and would not find the output busy.
    backend->waitUntilPlaying();
    // The sound is freed while its thread still plays it.
    click.Free();
    EXPECT_EQ(other.Play(false), 0);
    EXPECT_EQ(other.Play(true), 0);
    // The playback is shared by all sounds: stopping through one object ends what another started.
    // This also releases the held thread, without which the join below would not return.
    EXPECT_EQ(other.Stop(), 1);
    thread.join();
    EXPECT_EQ(other.Play(false), 1);
    EXPECT_EQ(click.Play(false), 0); // no data
    EXPECT_EQ(click.Stop(), 0);
    const auto calls = backend->calls();
    // Only the first play, the stop and the last play reach the backend. The refused plays and the
    // last Stop leave no call.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].wave, QByteArray("RIFF-click"));
    EXPECT_TRUE(calls[0].wait);
    EXPECT_TRUE(calls[1].stop);
    EXPECT_FALSE(calls[2].wait);
}

TEST_F(SoundTest, BlobRoundTrip) {
    CSound s;
    s.SetData(QByteArrayView("RIFF....WAVEfmt "));
    MapExchange px;
    ASSERT_TRUE(s.ExchangeBlob(px, QStringLiteral("sndDown")));
    px.loading = true;
    CSound back;
    ASSERT_TRUE(back.ExchangeBlob(px, QStringLiteral("sndDown")));
    EXPECT_EQ(back.Data(), s.Data());
    CSound empty;
    // The same exchange is turned back to saving; an empty sound becomes four zero bytes, as an
    // empty text does.
    px.loading = false;
    ASSERT_TRUE(empty.ExchangeBlob(px, QStringLiteral("sndUp")));
    EXPECT_EQ(px.bag[QStringLiteral("sndUp")], QByteArray(4, '\0'));
}

TEST(CursorBlob, RoundTripKeepsPictureAndHotspot) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The one coloured pixel sits off centre, so a shifted or mirrored picture is noticed: upside
    // down it would be in row 22 instead of 9.
    image.setPixel(4, 9, qRgba(255, 0, 0, 255));
    CCursor cursor;
    ASSERT_TRUE(cursor.SetFromMemory(medien::curBytes(image, 4, 9), false, 0));
    MapExchange px;
    ASSERT_TRUE(cursor.ExchangeBlob(px, QStringLiteral("curCursor")));
    px.loading = true;
    CCursor back;
    ASSERT_TRUE(back.ExchangeBlob(px, QStringLiteral("curCursor")));
    ASSERT_TRUE(back.IsLoaded());
    EXPECT_EQ(back.Image().hotspot, QPoint(4, 9));
    EXPECT_EQ(back.Image().image.pixel(4, 9), qRgba(255, 0, 0, 255));
    EXPECT_EQ(back.Cursor().hotSpot(), QPoint(4, 9));
    CCursor ani;
    // The literal is split because a hex escape takes every hex digit that follows, here the A and
    // C of ACON. The length 16 is given because of the zero bytes inside.
    EXPECT_FALSE(ani.SetFromMemory(QByteArrayView("RIFF\x04\x00\x00\x00"
                                                  "ACONanih",
                                                  16),
                                   false, 0));
    EXPECT_EQ(ani.Error(), media::animatedCursorMessage());
}

} // namespace
