/*
 * Pins down the integer results of the colour code: conversion between COLORREF and hue,
 * saturation and lightness, the shades a CColor derives from its settings, its stored forms, and
 * the choice of the most frequent colours for a palette. The shade tests rest on the conversions,
 * since the "Best match" shades are expected to be HslToRgb() results. The round-trip tests write
 * through MapExchange or CArchive, then load into a fresh object and compare.
 */
#include "buttonctl/render/color.h"

#include "tests/buttonctl/render/map_exchange.h"

#include <gtest/gtest.h>

TEST(Color, RgbToHsl) {
    struct Case {
        COLORREF rgb;
        int h, s, l;
    };
    const Case cases[] = {
        {RGB(255, 0, 0), 0, 100, 50},    {RGB(255, 0, 128), -30, 100, 50}, // more blue than green: negative
        {RGB(0, 255, 0), 120, 100, 50},  {RGB(0, 0, 255), 240, 100, 50},   {RGB(64, 128, 192), 210, 50, 50},
        {RGB(255, 255, 255), 0, 0, 100}, {RGB(128, 128, 128), 0, 0, 50},   {RGB(0, 0, 0), 0, 0, 0},
        {RGB(255, 255, 0), 60, 100, 50},
    };
    for (const Case& c : cases) {
        const Hsl hsl = RgbToHsl(c.rgb);
        EXPECT_EQ(hsl.h, c.h) << std::hex << c.rgb;
        EXPECT_EQ(hsl.s, c.s) << std::hex << c.rgb;
        EXPECT_EQ(hsl.l, c.l) << std::hex << c.rgb;
    }
}

TEST(Color, HslToRgb) {
    struct Case {
        int h, s, l;
        COLORREF rgb;
    };
    // Channels are cut, not rounded: half of 255 is 127.5 and gives 127. A colour can therefore
    // lose a step on the way through HSL and back, as (64, 128, 192) becomes (210, 50, 50) and
    // then (63, 127, 191).
    const Case cases[] = {
        {0, 100, 50, RGB(255, 0, 0)},   {-30, 100, 50, RGB(255, 0, 127)}, {210, 50, 50, RGB(63, 127, 191)},
        {120, 100, 25, RGB(0, 127, 0)}, {0, 0, 0, RGB(0, 0, 0)},          {0, 100, 82, RGB(255, 163, 163)},
        {360, 100, 50, RGB(255, 0, 0)}, // a full turn folds back to red
        {0, 0, 49, RGB(124, 124, 124)},
    };
    for (const Case& c : cases) EXPECT_EQ(HslToRgb(c.h, c.s, c.l), c.rgb) << c.h << " " << c.s << " " << c.l;
}

TEST(Color, ShadeTables) {
    CColor none; // -1, "Best 3D", factor 4: every channel 255 - 4i
    EXPECT_EQ(none.Shade(0), RGB(255, 255, 255));
    EXPECT_EQ(none.Shade(10), RGB(215, 215, 215));
    EXPECT_EQ(none.Shade(63), RGB(3, 3, 3));

    CColor black;
    black.SetColor(RGB(0, 0, 0)); // raised channels 50 are all below 96: the table starts at grey 96
    EXPECT_EQ(black.Shade(0), RGB(96, 96, 96));
    EXPECT_EQ(black.Shade(23), RGB(4, 4, 4));
    EXPECT_EQ(black.Shade(40), RGB(0, 0, 0));

    CColor mixed;
    mixed.SetColor(RGB(100, 200, 30)); // raised 150, 255 (above 205), 80
    mixed.SetGradientFactor(2);
    EXPECT_EQ(mixed.Shade(0), RGB(150, 255, 80));
    EXPECT_EQ(mixed.Shade(10), RGB(130, 235, 60));
    EXPECT_EQ(mixed.Shade(63), RGB(24, 129, 0));

    CColor red; // "Best match": lightness 82 down to 19, hue and saturation kept
    red.SetColor(RGB(255, 0, 0));
    red.SetRender3DType(COLOR_RENDER_BEST_MATCH);
    EXPECT_EQ(red.Shade(0), RGB(255, 163, 163));
    // Shade i has lightness 82 - i, so shade 32 is back at the colour's own 50. Shade 63 has 19,
    // and 0.38 x 255 = 96.9 is cut to 96.
    EXPECT_EQ(red.Shade(32), RGB(255, 0, 0));
    EXPECT_EQ(red.Shade(63), RGB(96, 0, 0));

    CColor white; // a grey lightness ramp: lightness 80 + 32 clamps to 100 for the first shades
    white.SetRender3DType(COLOR_RENDER_BEST_MATCH);
    EXPECT_EQ(white.Shade(0), RGB(255, 255, 255));
    EXPECT_EQ(white.Shade(12), RGB(255, 255, 255));
    EXPECT_EQ(white.Shade(63), RGB(124, 124, 124));
}

TEST(Color, SettersBringValuesIntoRange) {
    struct Case {
        std::int16_t in, factor, render, gradient;
    };
    // Values out of range go to the nearest limit: 1 to 8 for the factor, 0 to 1 for the 3D type,
    // 0 to 3 for the gradient type. The same input goes to all three setters.
    const Case cases[] = {{-3, 1, 0, 0}, {0, 1, 0, 0}, {1, 1, 1, 1}, {2, 2, 1, 2}, {5, 5, 1, 3}, {12, 8, 1, 3}};
    for (const Case& c : cases) {
        CColor color;
        color.SetGradientType(c.in);
        EXPECT_FALSE(color.IsSet()) << "the gradient type does not count as an assignment";
        color.SetGradientFactor(c.in);
        color.SetRender3DType(c.in);
        EXPECT_TRUE(color.IsSet());
        EXPECT_EQ(color.GetGradientFactor(), c.factor) << c.in;
        EXPECT_EQ(color.GetRender3DType(), c.render) << c.in;
        EXPECT_EQ(color.GetGradientType(), c.gradient) << c.in;
    }
}

TEST(Color, ResetDescAndAssignment) {
    CColor c;
    c.SetDesc({static_cast<std::int32_t>(RGB(10, 20, 30)), 12, 0, 9}); // a record is taken without clamping
    EXPECT_EQ(c.GetGradientFactor(), 12);
    EXPECT_EQ(c.GetGradientType(), 9);
    // The third field, 0, selects the lightness ramp. The colour's own lightness is about 8, yet
    // the ramp starts at 52 = 20 + 32 and not at 40.
    EXPECT_EQ(c.Shade(0), HslToRgb(RgbToHsl(RGB(10, 20, 30)).h, RgbToHsl(RGB(10, 20, 30)).s, 52));

    CColor copy;
    copy = c;
    EXPECT_EQ(copy.GetColor(), RGB(10, 20, 30));
    EXPECT_EQ(copy.Shades(), c.Shades());

    c.Reset();
    EXPECT_TRUE(c.IsSet());
    EXPECT_EQ(c.GetColor(), kNoColor);
    EXPECT_EQ(c.GetGradientFactor(), 4);
    EXPECT_EQ(c.GetRender3DType(), COLOR_RENDER_BEST_3D);
    EXPECT_EQ(c.GetGradientType(), 0);
    EXPECT_EQ(c.Shade(1), RGB(251, 251, 251));
}

TEST(Color, BlobIsFourteenBytesAndKeepsTheGradientTypeFromVersion7) {
    CColor c;
    c.SetColor(RGB(1, 2, 3));
    c.SetGradientType(COLOR_GRADIENT_DIAGONAL);
    MapExchange px;
    ASSERT_TRUE(c.ExchangeBlob(px, QStringLiteral("colorBack")));
    // A length of 14 comes first, then a 1, the colour, the factor, the 3D type and the gradient
    // type, all little-endian. The explicit 18 is needed because the literal contains zero bytes.
    EXPECT_EQ(px.bag[QStringLiteral("colorBack")], QByteArray("\x0E\0\0\0"
                                                              "\x01\0\0\0"
                                                              "\x01\x02\x03\0"
                                                              "\x04\0"
                                                              "\x01\0"
                                                              "\x02\0",
                                                              18));

    struct Case {
        std::uint32_t version;
        std::int16_t formatClass, gradient;
    };
    // The same 14-byte block is loaded under each version. Below 0x70000 its last two bytes are
    // not applied, so the gradient type keeps the 0 of a fresh object.
    const Case cases[] = {{0x7000c, 2, 2}, {0x70000, 2, 2}, {0x60000, 1, 0}, {0x50000, 0, 0}, {0x40000, -1, 0}};
    for (const Case& k : cases) {
        px.loading = true;
        px.version = k.version;
        CColor back;
        ASSERT_TRUE(back.ExchangeBlob(px, QStringLiteral("colorBack")));
        EXPECT_EQ(back.FormatClass(), k.formatClass) << std::hex << k.version;
        EXPECT_EQ(back.GetColor(), RGB(1, 2, 3));
        EXPECT_EQ(back.GetGradientType(), k.gradient) << std::hex << k.version;
        EXPECT_EQ(back.Shades(), c.Shades());
    }
}

TEST(Color, TruncatedBlobKeepsTheColour) {
    CColor c;
    c.SetColor(RGB(9, 9, 9));
    // The length 10 covers the leading 1, the colour and the factor, but ends before the 3D type.
    // A colour already readable must not be kept when a later field is missing.
    std::optional<QByteArray> block = QByteArray("\x0A\0\0\0\x01\0\0\0\x01\x02\x03\0\x04\0", 14);
    EXPECT_FALSE(c.RestoreFromHandle(block));
    EXPECT_EQ(c.GetColor(), RGB(9, 9, 9));
}

TEST(Color, PlainSerializeHasNoGradientType) {
    CColor c;
    c.SetColor(RGB(7, 8, 9));
    c.SetGradientType(3);
    QByteArray bytes;
    CArchive out(&bytes);
    c.Serialize(out);
    EXPECT_EQ(bytes.size(), 12);
    CColor back;
    back.SetGradientType(1);
    CArchive in{QByteArrayView(bytes)};
    back.Serialize(in);
    EXPECT_EQ(back.GetColor(), RGB(7, 8, 9));
    EXPECT_EQ(back.GetGradientType(), 1);
}

TEST(Color, PopularityPalette) {
    ColorHistogram h = CreateColorHistogram();
    ASSERT_TRUE(h);
    // The key packs 5-6-5 bits: red 0x10 >> 3 = 2, green 0x80 >> 2 = 32 and blue 0xFF >> 3 = 31
    // give 0x1000 + 0x400 + 0x1F.
    const std::uint8_t rare[3] = {0xFF, 0x80, 0x10}; // blue, green, red in memory: key 0x141F
    const std::uint8_t common[3] = {0x00, 0x00, 0xF8};
    const std::uint8_t white[3] = {0xFF, 0xFF, 0xFF}; // key 0xFFFF never moves into the palette
    AddColorToHistogram(h.get(), rare);
    for (int i = 0; i < 3; ++i) AddColorToHistogram(h.get(), common);
    for (int i = 0; i < 70000; ++i) AddColorToHistogram(h.get(), white);
    EXPECT_EQ(h[0xFFFF].count, 65535); // saturated
    EXPECT_EQ(h[0x141F].count, 1);

    std::uint32_t palette[3] = {};
    BuildPopularityPalette(h.get(), palette, 3);
    // Entries are 0x00RRGGBB by falling count, with white passed over despite its higher count.
    // They are rebuilt from the key, so low bits are lost: the rare colour's blue 0xFF comes back
    // as 0xF8.
    EXPECT_EQ(palette[0], 0x00F80000u);
    EXPECT_EQ(palette[1], 0x001080F8u);
    EXPECT_EQ(palette[2], 0u); // the first colour without a count: key 0
    FreeColorHistogram(h);
    EXPECT_FALSE(h);
}
