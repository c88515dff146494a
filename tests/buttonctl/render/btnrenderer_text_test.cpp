/*
 * Paints captions on a plain white button and judges them by the pixels that come out. A test
 * changes a text in the host, has the whole button drawn into an image, and then compares that
 * image with an empty face or looks up where one exact colour lies. That is why smoothing is off
 * and text, shadow, highlight and halo get colours that cannot be confused. The colour choice by
 * state is asked from the renderer directly, without painting.
 */
#include "buttonctl/render/btnmorpho.h"
#include "buttonctl/render/btnrenderer.h"
#include "buttonctl/render/fixedrenderhost.h"
#include "buttonctl/render/text.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A flat white face of 160 x 60 with a black caption, painted without smoothing so that colours
// stay pure.
struct Face {
    // Declared before the renderer, which is constructed from it.
    CFixedRenderHost host;
    CBtnRenderer r{host};

    Face() {
        // The cache is shared by all renderers and outlives a Face, so it is emptied to keep
        // images of an earlier test out of this one.
        CRenderCache::Clear();
        host.client = QRect(0, 0, 160, 60);
        r.Params().clientWidth = 160;
        r.Params().clientHeight = 60;
        r.Params().Surface = SURFACE_FLAT;
        r.Params().ButtonRaiseFactor = 0;
        r.Params().UseAntialias = 0;
        r.Params().colorBack.SetColor(RGB(255, 255, 255));
        r.Params().colorBack.SetGradientFactor(0);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(16);
        font.setBold(true);
        // The same font goes to all entries, so a test may use any of the texts.
        host.fonts.fill(font);
    }
    // Returns a reference, so changes show in the next paint().
    CText& caption() { return host.textBlobs[0]; }
    QImage paint(int flags = 0) {
        // QImage does not initialise its pixels. Comparing two results with == therefore relies on
        // Draw covering the full 160 x 60.
        QImage image(160, 60, QImage::Format_RGB32);
        QPainter p(&image);
        r.Draw(p, flags);
        return image;
    }
};

// The centre of the pixels of one colour, or (-1, -1) when there are none.
QPointF centroid(const QImage& image, QRgb colour) {
    double x = 0, y = 0;
    int n = 0;
    for (int j = 0; j < image.height(); ++j)
        for (int i = 0; i < image.width(); ++i)
            if ((image.pixel(i, j) & 0xFFFFFF) == (colour & 0xFFFFFF)) x += i, y += j, ++n;
    // Without this check an absent colour would divide by zero. Pixels at (10, 5) and (12, 5) give
    // (11, 5).
    return n ? QPointF(x / n, y / n) : QPointF(-1, -1);
}

TEST(TextPainting, ColourByState) {
    Face f;
    CText t;
    t.ColorNormal = RGB(1, 1, 1);
    struct Case {
        COLORREF mouseOver, pressed;
        bool over, value;
        int flags;
        COLORREF expected;
    };
    const Case cases[] = {
        {kNoColor, kNoColor, false, false, 0, RGB(1, 1, 1)},
        {RGB(2, 2, 2), kNoColor, true, false, 0, RGB(2, 2, 2)},
        {RGB(2, 2, 2), kNoColor, true, false, DRAW_PRESSED, RGB(2, 2, 2)}, // no pressed colour
        {RGB(2, 2, 2), RGB(3, 3, 3), true, false, DRAW_PRESSED, RGB(3, 3, 3)},
        {RGB(2, 2, 2), RGB(3, 3, 3), false, true, 0, RGB(3, 3, 3)},        // `Value` set
        {RGB(2, 2, 2), RGB(3, 3, 3), true, true, DRAW_DISABLED, 0x808080}, // disabled wins
    };
    // Both optional colours are set again in each round, so nothing carries over from the row
    // before. The rows fix the order: disabled, then pressed or value, then mouse over, then
    // normal, where a colour that is not set passes the choice on.
    for (const Case& c : cases) {
        t.ColorMouseOver = c.mouseOver;
        t.ColorPressed = c.pressed;
        f.host.mouseOver = c.over;
        f.host.value = c.value;
        EXPECT_EQ(f.r.TextColor(t, c.flags), c.expected);
    }
}

TEST(TextPainting, FullyTransparentTextLeavesTheFaceUnchanged) {
    Face plain;
    const QImage face = plain.paint();
    Face f;
    f.caption().SetText(QStringLiteral("Abspielen"));
    // Background, border and effect are all switched on, so opacity 0 has to hide each of them and
    // not just the letters.
    f.caption().SolidBack = 1;
    f.caption().Border = 1;
    f.caption().Flags = 0;
    f.caption().SpecialEffect = EFFECT_RAISED;
    f.caption().opacity = 0;
    EXPECT_EQ(f.paint(), face);
    // The counter-check: the same settings at full opacity must change the image, otherwise the
    // equality above would prove nothing. It also needs the new opacity to take effect without
    // emptying the cache.
    f.caption().opacity = 255;
    EXPECT_NE(f.paint(), face);
}

TEST(TextPainting, OffsetsAndEffectsLandWhereTheySay) {
    Face f;
    f.caption().SetText(QStringLiteral("HH"));
    f.caption().Flags = 0;
    const QPointF centred = centroid(f.paint(), qRgb(0, 0, 0));
    // No black pixels would give -1, and the differences below would mean nothing.
    ASSERT_GT(centred.x(), 0);
    // The middle of the 160 x 60 face is (80, 30). The margin of 3 allows for letters that do not
    // fill their text box evenly.
    EXPECT_NEAR(centred.x(), 80, 3);
    EXPECT_NEAR(centred.y(), 30, 3);
    f.caption().OffsetX = 20;
    f.caption().OffsetY = -5;
    const QPointF moved = centroid(f.paint(), qRgb(0, 0, 0));
    EXPECT_NEAR(moved.x() - centred.x(), 20, 1);
    EXPECT_NEAR(moved.y() - centred.y(), -5, 1);

    // The floating shadow lies by the effect factor to the lower right of the text.
    f.caption().OffsetX = f.caption().OffsetY = 0;
    f.caption().SpecialEffect = EFFECT_FLOATING;
    f.caption().SpecialEffectFactor = 6;
    f.caption().ColorShadow = RGB(255, 0, 0);
    const QImage floating = f.paint();
    const QPointF text = centroid(floating, qRgb(0, 0, 0)), shadow = centroid(floating, qRgb(255, 0, 0));
    // The text covers part of its shadow, which shifts the centre of the visible red. The check
    // therefore asks only for the direction and more than 2 pixels, not for the factor of 6.
    EXPECT_GT(shadow.x() - text.x(), 2);
    EXPECT_GT(shadow.y() - text.y(), 2);
    // Sunken: the shadow above left, the highlight below right.
    f.caption().SpecialEffect = EFFECT_SUNKEN;
    f.caption().ColorHighlight = RGB(0, 0, 255);
    // The shadow is still red from the floating case, so only the highlight needed a new colour.
    const QImage sunken = f.paint();
    const QPointF up = centroid(sunken, qRgb(255, 0, 0)), down = centroid(sunken, qRgb(0, 0, 255));
    EXPECT_LT(up.x(), down.x());
    EXPECT_LT(up.y(), down.y());
}

TEST(TextPainting, HaloSurroundsTheText) {
    Face f;
    f.caption().SetText(QStringLiteral("HH"));
    f.caption().Flags = 0;
    f.caption().SpecialEffect = EFFECT_HALO;
    f.caption().SpecialEffectFactor = 4;
    f.caption().ColorHalo = RGB(0, 200, 0);
    const QImage image = f.paint();
    // The blurred halo tints pixels around the letters green; far corners keep the face.
    int tinted = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 160; ++x) {
            const QRgb p = image.pixel(x, y);
            // Black letters and the white face have equal red and green, so neither counts. Half a
            // halo over white gives about (127, 227, 127), well past the margin of 20.
            if (qGreen(p) > qRed(p) + 20) ++tinted;
        }
    EXPECT_GT(tinted, 50);
    EXPECT_EQ(image.pixel(3, 3), qRgb(255, 255, 255));
}

TEST(TextPainting, HiddenAndEmptyTextsAreSkipped) {
    Face plain;
    const QImage face = plain.paint();
    Face f;
    f.host.textBlobs[1].SetText(QStringLiteral("LT"));
    f.host.textBlobs[1].Visible = 0;
    // The other texts are empty and this one is hidden, so the result must match the bare face
    // pixel by pixel.
    EXPECT_EQ(f.paint(), face);
    f.host.textBlobs[1].Visible = 1;
    const QImage lt = f.paint();
    const QPointF c = centroid(lt, qRgb(0, 0, 0));
    // Entry 1 belongs in the top left, so its ink must stay left of 40, a quarter of the width,
    // and above the middle.
    EXPECT_LT(c.x(), 40);
    EXPECT_LT(c.y(), 25);
}

} // namespace
