#include "buttonctl/render/btnrenderer.h"

#include "buttonctl/render/fixedrenderhost.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kBlue = RGB(60, 120, 200);
constexpr COLORREF kContainer = RGB(212, 208, 200);

// A rectangular 100 x 40 button without smoothing, so that every pixel is exactly one colour.
struct Button {
    CFixedRenderHost host;
    CBtnRenderer r{host};

    explicit Button(int surface = SURFACE_FLAT) {
        BtnParams& p = r.Params();
        p.clientWidth = 100;
        p.clientHeight = 40;
        p.Surface = static_cast<std::int16_t>(surface);
        p.ButtonRaiseFactor = 0;
        p.UseAntialias = 0;
        p.colorBack.SetColor(kBlue);
        host.ambientBack = kContainer;
    }
    CDIB render(int flags = 0) {
        CDIB out;
        r.RenderStateImage(out, flags);
        return out;
    }
};

// A pixel in picture coordinates (top row first).
COLORREF at(const CDIB& dib, int x, int y) { return static_cast<COLORREF>(dib.GetPixel(x, dib.Height() - 1 - y)); }

bool allPixels(const CDIB& dib, const QRect& area, COLORREF color) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (at(dib, x, y) != color) return false;
    return true;
}

} // namespace

TEST(Surfaces, FlatSurfaceFillsTheFaceWithTheStateColour) {
    struct Case {
        const char* name;
        int flags;
        bool mouseOver, focused;
        COLORREF expected;
    };
    const Case cases[] = {
        {"normal", 0, false, false, kBlue},
        {"mouse over", 0, true, false, RGB(230, 150, 40)},
        {"pressed", DRAW_PRESSED, true, false, RGB(10, 200, 10)},
        {"focus", 0, false, true, RGB(90, 90, 90)},
        {"disabled", DRAW_DISABLED | DRAW_PRESSED, true, true, RGB(128, 128, 128)},
    };
    for (const Case& c : cases) {
        Button b;
        BtnParams& p = b.r.Params();
        p.colorMO.SetColor(RGB(230, 150, 40));
        p.colorPressed.SetColor(RGB(10, 200, 10));
        p.colorFocus.SetColor(RGB(90, 90, 90));
        p.colorDisabled.SetColor(RGB(128, 128, 128));
        p.FocusMode = 2;
        b.host.mouseOver = c.mouseOver;
        b.host.focused = c.focused;
        const CDIB face = b.render(c.flags);
        EXPECT_EQ(face.BitCount(), 24);
        EXPECT_TRUE(allPixels(face, QRect(0, 0, 100, 40), c.expected)) << c.name;
    }

    // With antialiasing the last column and row stay for the smoothed edge.
    Button smooth;
    smooth.r.Params().UseAntialias = 1;
    const CDIB face = smooth.render();
    EXPECT_TRUE(allPixels(face, QRect(0, 0, 99, 39), kBlue));
    EXPECT_TRUE(allPixels(face, QRect(99, 0, 1, 40), kContainer));
    EXPECT_TRUE(allPixels(face, QRect(0, 39, 100, 1), kContainer));
}

TEST(Surfaces, DropShadowGeometry) {
    Button b;
    b.r.Params().ShadowMode = SHADOW_SOLID;
    CDIB face = b.render();
    // The face shrinks by 3 and 2 more to 95 x 35; the shadow, deflated by 3, lies 7 down and right.
    EXPECT_EQ(b.r.FrameRect(), (gdi::Rect{0, 0, 95, 35}));
    EXPECT_TRUE(allPixels(face, QRect(0, 0, 95, 35), kBlue));
    EXPECT_TRUE(allPixels(face, QRect(95, 10, 5, 30), RGB(0, 0, 0)));
    EXPECT_TRUE(allPixels(face, QRect(10, 35, 85, 5), RGB(0, 0, 0)));
    EXPECT_EQ(at(face, 96, 9), kContainer);
    EXPECT_EQ(at(face, 9, 36), kContainer);

    face = b.render(DRAW_PRESSED); // pressed and clickable: one pixel less
    EXPECT_EQ(at(face, 9, 36), RGB(0, 0, 0));
    EXPECT_EQ(at(face, 8, 36), kContainer);

    b.r.Params().ShadowColor = RGB(200, 0, 0);
    for (int mode : {SHADOW_HALF_BLURRED, SHADOW_BLURRED}) {
        b.r.Params().ShadowMode = static_cast<std::int16_t>(mode);
        face = b.render();
        EXPECT_EQ(b.r.FrameRect(), (gdi::Rect{0, 0, 93, 33})) << mode;
        // Under the face the shadow keeps its colour nearly; towards its edge it runs into the
        // container colour.
        EXPECT_EQ(GetRValue(at(face, 60, 33)), 200) << mode;
        EXPECT_LT(GetGValue(at(face, 60, 33)), 30) << mode;
        EXPECT_GT(GetGValue(at(face, 60, 37)), 60) << mode;
        EXPECT_LT(GetGValue(at(face, 60, 37)), 200) << mode;
    }
}

TEST(Surfaces, ClassicGradientRows) {
    // Colour -1, "Best 3D", factor 4: shade i is 255 - 4i. 100 x 40: 40 rings from the highlight
    // rectangle (-75, -30, 126, 51), steps of 2 and 1, shades 40 down to 0.
    Button b(SURFACE_HARD);
    b.r.Params().colorBack.SetColor(kNoColor);
    b.r.ComputeLightGeometry({0, 0, 100, 40});
    const QImage g = b.r.GradientBitmap(true, 0, {0, 0, 100, 40}, false);
    auto grey = [&](int x, int y) { return qRed(g.pixel(x, y)); };
    // Row 10 runs through the innermost ring (5, 10, 46, 11).
    const std::pair<int, int> row10[] = {{0, 243}, {2, 247}, {4, 251}, {5, 255}, {45, 255}, {46, 251}, {48, 247}};
    for (auto [x, value] : row10) EXPECT_EQ(grey(x, 10), value) << x;
    EXPECT_EQ(grey(25, 0), 215); // ring 30 (-15, 0, 66, 21) is the last to hold it: shade 10
    for (int x = 46; x < 99; ++x) EXPECT_GE(grey(x, 10), grey(x + 1, 10)) << x; // darker away from the light

    // The border ring is lit from the shadow centre: its lightest pixels lie bottom right.
    const QImage ring = b.r.GradientBitmap(false, 0, {0, 0, 100, 40}, false);
    EXPECT_GT(qRed(ring.pixel(72, 30)), qRed(ring.pixel(20, 8)));
    // "Best match" uses the middle of the table: shades 11 to 52.
    b.r.Params().colorBack.SetRender3DType(COLOR_RENDER_BEST_MATCH);
    const QImage match = b.r.GradientBitmap(true, 0, {0, 0, 100, 40}, false);
    const COLORREF lightest = b.r.Params().colorBack.Shade(11);
    EXPECT_EQ(match.pixel(20, 10) & 0xFFFFFFu,
              qRgb(GetRValue(lightest), GetGValue(lightest), GetBValue(lightest)) & 0xFFFFFFu);
}

TEST(Surfaces, LinearGradientsRunByType) {
    struct Case {
        int type;
        QPoint lightest, darkest;
    };
    const Case cases[] = {{COLOR_GRADIENT_HORIZONTAL, {0, 20}, {99, 20}},
                          {COLOR_GRADIENT_DIAGONAL, {0, 0}, {99, 39}},
                          {COLOR_GRADIENT_VERTICAL, {50, 0}, {50, 39}}};
    for (const Case& c : cases) {
        Button b(SURFACE_HARD);
        b.r.Params().colorBack.SetColor(kNoColor);
        b.r.Params().colorBack.SetGradientType(static_cast<std::int16_t>(c.type));
        b.r.ComputeLightGeometry({0, 0, 100, 40});
        const QImage face = b.r.GradientBitmap(true, 0, {0, 0, 100, 40}, false);
        EXPECT_GE(qRed(face.pixel(c.lightest)), 250) << c.type;
        EXPECT_LE(qRed(face.pixel(c.darkest)), 100) << c.type;
        const QImage ring = b.r.GradientBitmap(false, 0, {0, 0, 100, 40}, false); // the ring runs the other way
        EXPECT_LE(qRed(ring.pixel(c.lightest)), 100) << c.type;
        EXPECT_GE(qRed(ring.pixel(c.darkest)), 250) << c.type;
    }
}

TEST(Surfaces, FlatPillowInsetTable) {
    const int insets[] = {12, 10, 6, 4, 2};
    for (int factor = 0; factor <= 4; ++factor) {
        EXPECT_EQ(CBtnRenderer::FlatInset(factor), insets[factor]);
        Button b(SURFACE_FLATPIL);
        b.r.Params().FlatPillowFactor = static_cast<std::int16_t>(factor);
        const CDIB face = b.render();
        const int n = insets[factor];
        EXPECT_EQ(at(face, n, 20), kBlue) << factor;
        EXPECT_NE(at(face, n - 1, 20), kBlue) << factor; // the gradient band
        EXPECT_EQ(at(face, 50, n), kBlue) << factor;
        EXPECT_NE(at(face, 50, n - 1), kBlue) << factor;
    }
}

TEST(Surfaces, FrameEffectRingsMoveTheFaceIn) {
    struct Case {
        int effect, factor, inset;
    };
    const Case cases[] = {
        {SPECIAL_EFFECT_RAISED, 0, 10}, {SPECIAL_EFFECT_RAISED, 4, 2},        {SPECIAL_EFFECT_SUNKEN, 0, 12},
        {SPECIAL_EFFECT_SUNKEN, 2, 8},  {SPECIAL_EFFECT_SUNKEN_SIMPLE, 1, 4}, {SPECIAL_EFFECT_SUNKEN_SIMPLE, 3, 2},
        {SPECIAL_EFFECT_RAISED, 5, 0}, // no frame effect for other factors
    };
    for (const Case& c : cases) {
        Button b;
        b.r.Params().SpecialEffect = static_cast<std::int16_t>(c.effect);
        b.r.Params().SpecialEffectFactor = static_cast<std::int16_t>(c.factor);
        const CDIB face = b.render();
        EXPECT_EQ(b.r.FrameRect(), (gdi::Rect{c.inset, c.inset, 100 - c.inset, 40 - c.inset})) << c.effect << c.factor;
        EXPECT_EQ(b.r.PendingInset(), c.inset);
        EXPECT_EQ(at(face, c.inset, 20), kBlue);
        if (c.inset) {
            EXPECT_NE(at(face, c.inset - 1, 20), kBlue);
        }
    }
    // The frame style takes its effect from `FrameEffect` and leaves the inside to the container.
    Button frame;
    frame.host.style = STYLE_FRAME;
    frame.r.Params().FrameEffect = 1; // sunken
    const CDIB face = frame.render();
    EXPECT_EQ(frame.r.FrameRect(), (gdi::Rect{12, 12, 88, 28}));
    EXPECT_TRUE(allPixels(face, QRect(12, 12, 76, 16), kContainer));
}

TEST(Surfaces, StateColourChoice) {
    Button b;
    BtnParams& p = b.r.Params();
    // Nothing set but the back colour: every state paints it.
    EXPECT_EQ(&b.r.GetStateColor(true, DRAW_PRESSED | DRAW_DISABLED), &p.colorBack);
    p.colorIntern.SetColor(RGB(1, 1, 1));
    EXPECT_EQ(&b.r.GetStateColor(true, 0), &p.colorBack); // the inner colour needs a special effect
    p.SpecialEffect = 1;
    EXPECT_EQ(&b.r.GetStateColor(true, 0), &p.colorIntern);
    EXPECT_EQ(&b.r.GetStateColor(false, 0), &p.colorBack); // the border ring
    p.colorDisabled.SetColor(RGB(2, 2, 2));
    EXPECT_EQ(&b.r.GetStateColor(false, DRAW_DISABLED), &p.colorDisabled);

    // A texture turns back and inner areas white, by mode.
    CDIB texture;
    texture.CreateEmpty(4, 4, 24, 0);
    b.host.texture = &texture;
    p.colorBack.SetRender3DType(COLOR_RENDER_BEST_MATCH);
    struct Case {
        int mode;
        bool outer, white;
    };
    const Case cases[] = {{TEXTURE_WHOLE, true, true},    {TEXTURE_WHOLE, false, true}, {TEXTURE_OUTSIDE, true, false},
                          {TEXTURE_OUTSIDE, false, true}, {TEXTURE_INSIDE, true, true}, {TEXTURE_INSIDE, false, false},
                          {TEXTURE_NONE, true, false}};
    for (const Case& c : cases) {
        p.TextureMode = static_cast<std::int16_t>(c.mode);
        p.SpecialEffect = 0;
        const CColor& chosen = b.r.GetStateColor(c.outer, 0);
        EXPECT_EQ(chosen.GetColor() == RGB(255, 255, 255), c.white) << c.mode << c.outer;
        if (c.white) {
            EXPECT_EQ(chosen.GetRender3DType(), COLOR_RENDER_BEST_MATCH);
        }
    }
}

TEST(Surfaces, FrameAndTextColours) {
    Button b;
    BtnParams& p = b.r.Params();
    // Shade 0 of the blue is (110, 170, 250), lightness 70: lightened by 30 to 100, white.
    COLORREF light = 0, dark = 0;
    b.r.GetFrameColors(light, dark, 0);
    EXPECT_EQ(light, RGB(255, 255, 255));
    EXPECT_EQ(dark, p.colorBack.Shade(63));
    p.HighlightColor = RGB(1, 2, 3);
    p.ShadowColor = RGB(4, 5, 6);
    b.r.GetFrameColors(light, dark, 0);
    EXPECT_EQ(light, RGB(1, 2, 3));
    EXPECT_EQ(dark, RGB(4, 5, 6));
    p.colorMO.SetColor(RGB(0, 0, 100)); // over a mouse-over colour its own shades win
    b.host.mouseOver = true;
    b.r.GetFrameColors(light, dark, 0);
    EXPECT_EQ(light, CBtnRenderer::Lighten(p.colorMO.Shade(0)));
    EXPECT_EQ(dark, p.colorMO.Shade(63));

    EXPECT_EQ(CBtnRenderer::Lighten(RGB(255, 0, 0)), HslToRgb(0, 100, 80));
    EXPECT_EQ(CBtnRenderer::Lighten(RGB(255, 200, 200)), RGB(255, 255, 255));

    TextColorSet text;
    text.normal = RGB(255, 0, 0);
    b.host.mouseOver = false;
    b.r.GetTextColors(text, light, dark, 0);
    EXPECT_EQ(light, CBtnRenderer::Lighten(p.colorBack.Shade(0)));
    b.host.style = 5; // picture buttons lighten the text's own colour
    b.r.GetTextColors(text, light, dark, 0);
    EXPECT_EQ(light, HslToRgb(0, 100, 80));
    text.shadow = RGB(7, 7, 7);
    b.r.GetTextColors(text, light, dark, 0);
    EXPECT_EQ(dark, RGB(7, 7, 7));
}

TEST(Surfaces, ColoursNotSetPaintFromWhiteShades) {
    Button b(SURFACE_HARD);
    b.r.Params().colorBack.SetColor(kNoColor);
    b.r.Params().ButtonRaiseFactor = 1;
    const CDIB face = b.render();
    bool white = false;
    for (int y = 1; y < 39; ++y)
        for (int x = 1; x < 99; ++x) {
            const COLORREF c = at(face, x, y);
            EXPECT_TRUE(GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c)) << x << "," << y;
            white = white || c == RGB(255, 255, 255);
        }
    EXPECT_TRUE(white);
}

TEST(Surfaces, GlareSitsAtTheHighlightAndFollowsTheSpotlight) {
    Button b(SURFACE_GEL);
    b.r.Params().colorBack.SetColor(RGB(0, 0, 120));
    CDIB face = b.render();
    // Gel keeps its half-axes (20, 8) around the highlight centre (25, 10).
    EXPECT_GE(GetRValue(at(face, 25, 10)), 240);
    EXPECT_LT(GetRValue(at(face, 65, 10)), 100);
    b.r.Params().SpotlightOffsetX = 40;
    face = b.render();
    EXPECT_LT(GetRValue(at(face, 25, 10)), 100);
    EXPECT_GE(GetRValue(at(face, 65, 10)), 240);
}

TEST(Surfaces, TexturedFlatFaceShowsTheTexture) {
    Button b;
    CDIB texture;
    QImage tile(2, 1, QImage::Format_RGB32);
    tile.setPixel(0, 0, qRgb(200, 40, 40));
    tile.setPixel(1, 0, qRgb(40, 40, 200));
    texture.CreateFromBitmap(tile, 24, nullptr);
    b.host.texture = &texture;
    const CDIB face = b.render();
    // A flat face takes the texture as it is (up to the rounding of the colour conversions).
    auto near = [](COLORREF p, COLORREF q) {
        return std::abs(GetRValue(p) - GetRValue(q)) <= 3 && std::abs(GetGValue(p) - GetGValue(q)) <= 3 &&
               std::abs(GetBValue(p) - GetBValue(q)) <= 3;
    };
    EXPECT_TRUE(near(at(face, 10, 20), RGB(200, 40, 40))) << std::hex << at(face, 10, 20);
    EXPECT_TRUE(near(at(face, 11, 20), RGB(40, 40, 200))) << std::hex << at(face, 11, 20);
}

TEST(Surfaces, EmptyClientGivesNoImage) {
    Button b;
    b.host.client = QRect(0, 0, 0, 40);
    CDIB face;
    face.CreateEmpty(2, 2, 24, 0);
    b.r.RenderStateImage(face, 0);
    EXPECT_FALSE(face.IsValid());
}
