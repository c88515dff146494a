/*
 * Checks how buttons are outlined, lit and filled with pictures, without a real window. A test
 * sets fields of a fixed host and the renderer's parameters, then has a region built and probes
 * points just inside and outside the expected edge. Window regions take the longer way: the
 * renderer hands them to the host, which keeps them for the test to read. Settings must be made
 * before the region is asked for, because the region reflects the state at the moment of the call.
 * The remaining tests compare light positions, picture anchors, font names and drawn pixels with
 * numbers worked out by hand.
 */
#include "buttonctl/render/btnrenderer.h"

#include "buttonctl/render/fixedrenderhost.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Probe points a few pixels inside each corner of a 100 x 40 button: top-left, top-right,
// bottom-right, bottom-left.
const QPoint kCorners[4] = {{2, 2}, {97, 2}, {97, 37}, {2, 37}};

// Pairs a host with a renderer on it. The host must stay declared first: members are built in
// order of declaration, and the renderer is constructed from it. Later changes to the host reach
// the renderer, so tests can alter it between calls.
struct Renderer {
    CFixedRenderHost host;
    CBtnRenderer r{host};

    // Copies the client size into the parameters once. A test that resizes the host's client
    // afterwards has to set clientWidth and clientHeight itself if it needs them to agree.
    Renderer(int shape, int orientation = 0) {
        r.Params().Shape = static_cast<std::int16_t>(shape);
        r.Params().Orientation = static_cast<std::int16_t>(orientation);
        r.Params().clientWidth = static_cast<std::int16_t>(host.client.width());
        r.Params().clientHeight = static_cast<std::int16_t>(host.client.height());
    }
    // Building a region also updates what ParallelVertices() returns, so the slant tests call this
    // before they read the vertices.
    QRegion region(const gdi::Rect& rect) {
        QRegion out;
        r.BuildShapeRegion(out, rect, false);
        return out;
    }
    // Reads the client rectangle at the time of the call, so a resized host is picked up.
    QRegion region() { return region(gdi::Rect::FromQRect(host.client)); }
};

} // namespace

TEST(Shapes, RectangleAndEllipse) {
    Renderer rect(SHAPE_RECTANGLE);
    EXPECT_EQ(rect.region(), QRegion(0, 0, 100, 40));
    Renderer ellipse(SHAPE_ELLIPSE);
    const QRegion e = ellipse.region();
    // Measured from the centre with half-axes 50 and 20, point (2, 2) gives 0.96² + 0.9², about
    // 1.7, and anything above 1 lies outside the ellipse.
    for (const QPoint& p : kCorners) EXPECT_FALSE(e.contains(p));
    for (const QPoint& p : {QPoint(50, 20), QPoint(50, 1), QPoint(1, 20), QPoint(98, 20)}) EXPECT_TRUE(e.contains(p));
    EXPECT_EQ(e.boundingRect(), QRect(0, 0, 100, 40));
}

TEST(Shapes, RoundedCornersAndGemCutsFollowTheOrientation) {
    // Round (or cut) corners of each orientation: top-left, top-right, bottom-right, bottom-left.
    const bool table[9][4] = {{1, 1, 1, 1}, {1, 0, 0, 1}, {1, 1, 0, 0}, {0, 1, 1, 0}, {0, 0, 1, 1},
                              {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    for (int shape : {SHAPE_ROUNDRECT, SHAPE_GEM}) {
        for (int o = 0; o <= 8; ++o) {
            Renderer r(shape, o);
            const QRegion region = r.region();
            EXPECT_TRUE(region.contains(QPoint(50, 20)));
            // Even with all four corners taken off, a piece of each side stays, so the bounds
            // remain the full client.
            EXPECT_EQ(region.boundingRect(), QRect(0, 0, 100, 40)) << shape << " " << o;
            // A 1 in the table means the corner is taken off, so its probe must be missing from
            // the region. Orientation 1, for example, has {1, 0, 0, 1}: both left corners go and
            // both right ones stay square.
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(region.contains(kCorners[c]), !table[o][c])
                    << "shape " << shape << " orientation " << o << " corner " << c;
        }
    }
}

TEST(Shapes, CornerFactorSetsTheCornerSize) {
    struct Case {
        int shape, level;
        QPoint outside, inside;
    };
    // The gem probes can be checked by adding x and y, since the cut runs diagonally. With a cut
    // of 12, (5, 5) adds up to 10 and is cut away, while (7, 7) adds up to 14 and stays. For the
    // stadium, (5, 4) lies about 22 from the arc centre (20, 20), beyond the radius of 20.
    const Case cases[] = {
        // Level 0 is 100 %: a stadium with half circles of diameter 40; the gem cuts 20.
        {SHAPE_ROUNDRECT, 0, {5, 4}, {1, 20}},
        {SHAPE_GEM, 0, {8, 8}, {1, 20}},
        // Level 4 is 60 %: diameter min(60, 24) = 24; cut min(30, 12) = 12.
        {SHAPE_ROUNDRECT, 4, {2, 2}, {4, 6}},
        {SHAPE_GEM, 4, {5, 5}, {7, 7}},
        // 25 stores 25 %: diameter min(25, 10) = 10; cut min(12, 5) = 5.
        {SHAPE_ROUNDRECT, 25, {0, 0}, {3, 3}},
        {SHAPE_GEM, 25, {1, 1}, {4, 4}},
    };
    for (const Case& c : cases) {
        Renderer r(c.shape);
        r.r.SetIntensityLevel(static_cast<std::int16_t>(c.level));
        const QRegion region = r.region();
        EXPECT_FALSE(region.contains(c.outside)) << c.shape << " level " << c.level;
        EXPECT_TRUE(region.contains(c.inside)) << c.shape << " level " << c.level;
    }
}

// Levels 0 to 4 stand for 100 down to 60 percent, while 10 and 25 are taken as percentages
// themselves.
TEST(Shapes, IntensityAndFactorLevels) {
    Renderer r(SHAPE_ROUNDRECT);
    // The order of the rows matters because one renderer serves them all: 7, 5 and -1 expect the
    // 25 stored just before them, and 9 expects the 10.
    const std::pair<int, int> levels[] = {{0, 100}, {1, 90}, {2, 80},  {3, 70},  {4, 60}, {25, 25},
                                          {7, 25},  {5, 25}, {-1, 25}, {10, 10}, {9, 10}};
    for (auto [level, percent] : levels) {
        r.r.SetIntensityLevel(static_cast<std::int16_t>(level));
        EXPECT_EQ(r.r.Params().cornerPercent, percent) << level;
    }
    // The slant ends up in the host, not in the parameters. Level 5 follows level 4 and still
    // finds 2.66.
    const std::pair<int, float> factors[] = {{0, 1.33f}, {1, 1.66f}, {2, 2.0f}, {3, 2.33f}, {4, 2.66f}, {5, 2.66f}};
    for (auto [level, factor] : factors) {
        r.r.SetFactorLevel(static_cast<std::int16_t>(level));
        EXPECT_FLOAT_EQ(r.host.slant, factor) << level;
    }
}

TEST(Shapes, ParallelogramBySlant) {
    // t = (width / 2) / factor, truncated: 37, 30, 25, 21, 18 for a width of 100.
    const int offsets[] = {37, 30, 25, 21, 18};
    // Level 0 gives 50 / 1.33 = 37.6, cut to 37. The top edge then starts at 37 and the bottom
    // edge ends at 100 - 37 = 63.
    for (int level = 0; level <= 4; ++level) {
        Renderer r(SHAPE_PARALLEL);
        r.r.SetFactorLevel(static_cast<std::int16_t>(level));
        const int t = offsets[level];
        const QRegion region = r.region();
        EXPECT_EQ(r.r.ParallelVertices()[0], QPoint(t, 0)) << level;
        EXPECT_EQ(r.r.ParallelVertices()[2], QPoint(100 - t, 40)) << level;
        // The probes keep one or two pixels away from the slanted edges, so the test does not
        // depend on how the polygon is rounded to pixels.
        EXPECT_FALSE(region.contains(QPoint(t - 2, 0))) << level;
        EXPECT_TRUE(region.contains(QPoint(t + 1, 0))) << level;
        EXPECT_FALSE(region.contains(QPoint(100 - t + 1, 39))) << level;
        EXPECT_TRUE(region.contains(QPoint(100 - t - 2, 39))) << level;
        EXPECT_TRUE(region.contains(QPoint(1, 39)));
        EXPECT_TRUE(region.contains(QPoint(98, 0)));
    }
    // Only the host is widened and the parameters still say 100. An offset of 100 / 2.0 = 50
    // therefore shows that the slant follows the rectangle passed in.
    Renderer wide(SHAPE_PARALLEL);
    wide.host.client = QRect(0, 0, 200, 40);
    wide.r.SetFactorLevel(2);
    // Called only to bring the vertices up to date; the region itself is not needed.
    wide.region();
    EXPECT_EQ(wide.r.ParallelVertices()[0], QPoint(50, 0)); // the top edge starts 50 right of the bottom edge
    EXPECT_EQ(wide.r.ParallelVertices()[3], QPoint(0, 40));
}

TEST(Shapes, TinyRectanglesStillGetCorners) {
    for (int shape : {SHAPE_ROUNDRECT, SHAPE_GEM}) {
        Renderer r(shape);
        r.r.SetIntensityLevel(10);
        // Without the minimum of 1 the corner size would be zero here. The middle pixel has to
        // survive the cuts on all sides.
        const QRegion region = r.region({0, 0, 3, 3}); // 10 % of 3 is 0: the corner becomes 1
        EXPECT_TRUE(region.contains(QPoint(1, 1))) << shape;
        EXPECT_FALSE(region.isEmpty());
    }
}

TEST(Shapes, CustomShapeFromThePictureScaledToTheClient) {
    Renderer r(SHAPE_CUSTOM);
    r.host.client = QRect(0, 0, 8, 4);
    // The constructor has already stored 100 x 40, so the parameters must follow the new client by
    // hand.
    r.r.Params().clientWidth = 8;
    r.r.Params().clientHeight = 4;
    EXPECT_TRUE(r.region().isEmpty()); // no picture yet
    EXPECT_FALSE(r.r.HitTest(4, 2));

    // Top row ..##, bottom row .###; the top-left pixel is the transparent colour.
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(qRgb(255, 255, 255));
    for (QPoint p : {QPoint(2, 0), QPoint(3, 0), QPoint(1, 1), QPoint(2, 1), QPoint(3, 1)})
        picture.setPixel(p, qRgb(0, 0, 0));
    ASSERT_TRUE(r.r.CustomPicture().CreateFromBitmap(picture, 1, nullptr));
    // The 4 x 2 picture fills an 8 x 4 client, so each pixel becomes a 2 x 2 block. Black at
    // columns 2 and 3 of the top row turns into x 4 to 7, y 0 to 1; columns 1 to 3 of the bottom
    // row turn into x 2 to 7, y 2 to 3.
    QRegion expected = QRegion(4, 0, 4, 2) + QRegion(2, 2, 6, 2);
    EXPECT_EQ(r.region(), expected);
    // Point (5, 1) falls on picture pixel (2, 0), which is black, and (3, 1) on pixel (1, 0),
    // which is transparent.
    EXPECT_TRUE(r.r.HitTest(5, 1));
    EXPECT_FALSE(r.r.HitTest(3, 1));

    // Mode 0 takes the transparent colour from the host instead of from the top-left pixel, so the
    // expected region is the exact complement of the one before.
    r.host.transpMode = 0;
    r.host.transpColor = RGB(0, 0, 0); // now the black pixels are the transparent ones
    EXPECT_EQ(r.region(), QRegion(0, 0, 4, 2) + QRegion(0, 2, 2, 2));

    // An inset shrinks the opaque pixels, whichever of the two colours they have.
    QImage big(6, 6, QImage::Format_RGB32);
    big.fill(qRgb(255, 255, 255));
    for (int y = 1; y < 5; ++y)
        for (int x = 1; x < 5; ++x) big.setPixel(x, y, qRgb(0, 0, 0));
    ASSERT_TRUE(r.r.CustomPicture().CreateFromBitmap(big, 1, nullptr));
    // Client and picture are now the same size, which leaves the inset as the only thing that
    // changes the outline.
    r.host.client = QRect(0, 0, 6, 6);
    r.r.Params().clientWidth = 6;
    r.r.Params().clientHeight = 6;
    r.host.transpMode = 1;
    r.r.SetCustomInset(1);
    // The black square covers 1 to 4 in both directions; one pixel off each side leaves 2 to 3.
    EXPECT_EQ(r.region(), QRegion(2, 2, 2, 2));
    r.host.transpMode = 0; // white is opaque now: its ring shrinks away from the black square and the edges
    r.host.transpColor = RGB(0, 0, 0);
    // The white ring is one pixel wide, so an inset of 1 uses it up completely.
    EXPECT_TRUE(r.region().isEmpty());
}

TEST(Shapes, WindowRegionInRunAndDesignMode) {
    Renderer r(SHAPE_ELLIPSE);
    r.host.userMode = false;
    r.r.UpdateWindowRegion();
    ASSERT_TRUE(r.host.windowRegion);
    EXPECT_EQ(*r.host.windowRegion, QRegion(0, 0, 100, 40)); // design mode: the plain rectangle

    r.host.userMode = true;
    // With a reflector parent the same region goes to both windows, and a reset has to take it
    // back from both.
    r.host.reflectorParent = true;
    r.r.UpdateWindowRegion();
    ASSERT_TRUE(r.host.windowRegion);
    EXPECT_EQ(*r.host.windowRegion, r.region());
    EXPECT_FALSE(r.host.windowRegion->contains(QPoint(1, 1)));
    ASSERT_TRUE(r.host.reflectorRegion);
    EXPECT_EQ(*r.host.reflectorRegion, r.region());

    r.r.ResetWindowRegion();
    EXPECT_FALSE(r.host.windowRegion);
    EXPECT_FALSE(r.host.reflectorRegion);

    Renderer custom(SHAPE_CUSTOM); // run mode without a custom picture: nothing happens
    custom.r.UpdateWindowRegion();
    // Counting the calls tells "never set" apart from "set and then cleared".
    EXPECT_EQ(custom.host.windowRegionSets, 0);
    Renderer empty(SHAPE_RECTANGLE);
    // Emptied after construction, so the parameters still say 100 x 40 and only the host's client
    // shows that there is no area.
    empty.host.client = QRect(0, 0, 0, 10);
    empty.r.UpdateWindowRegion();
    EXPECT_EQ(empty.host.windowRegionSets, 0);
}

TEST(Shapes, FrameStyleRegionIsARingWithItsTexts) {
    Renderer r(SHAPE_RECTANGLE);
    r.host.style = STYLE_FRAME;
    // Nothing is drawn here, so the inner rectangle is given by hand. The hole starts 2 pixels
    // further in on each side: (12, 12) to (88, 28), which is 76 x 16.
    r.r.SetFrameRect({10, 10, 90, 30});
    r.r.UpdateWindowRegion();
    ASSERT_TRUE(r.host.windowRegion);
    EXPECT_EQ(*r.host.windowRegion, QRegion(0, 0, 100, 40).subtracted(QRegion(12, 12, 76, 16)));

    RenderText caption;
    caption.text = QStringLiteral("Hallo");
    caption.font = QFont(QStringLiteral("MS Sans Serif"), 8);
    r.host.texts[0] = caption;
    r.r.UpdateWindowRegion();
    // The caption lies inside the hole, so its box must be added back or the text would be clipped
    // away. Point (14, 14) is in the hole too but off the text, and stays open.
    EXPECT_TRUE(r.host.windowRegion->contains(QPoint(50, 20))); // the caption box in the middle
    EXPECT_FALSE(r.host.windowRegion->contains(QPoint(14, 14)));
}

TEST(Shapes, LightGeometry) {
    struct Case {
        int w, h, raise, surface;
        QPoint highlight, shadow, topLight;
        int stepX, stepY, rings;
    };
    // For 100 x 40 the centres lie at a quarter, at three quarters, and at half the width with an
    // eighth of the height. Steps are side over rings, cut to whole pixels: 600 / 54 = 11 and 400
    // / 54 = 7. Raise factor 3 moves the highlight and top light by 2 down and right, and the
    // shadow by 2 up and left. The flat pillow moves only the highlight, by 10 up and left.
    const Case cases[] = {
        {100, 40, 1, 0, {25, 10}, {75, 30}, {50, 5}, 2, 1, 40},
        {30, 20, 1, 0, {7, 5}, {22, 15}, {15, 2}, 1, 1, 20}, // below 60 pixels: steps of 1
        {600, 400, 1, 0, {150, 100}, {450, 300}, {300, 50}, 11, 7, 54},
        {100, 40, 3, 0, {27, 12}, {73, 28}, {52, 7}, 2, 1, 40},
        {100, 40, 1, SURFACE_FLATPIL, {15, 0}, {75, 30}, {50, 5}, 2, 1, 40},
    };
    for (const Case& c : cases) {
        Renderer r(SHAPE_RECTANGLE);
        r.r.Params().ButtonRaiseFactor = static_cast<std::int16_t>(c.raise);
        r.r.Params().Surface = static_cast<std::int16_t>(c.surface);
        r.r.ComputeLightGeometry({0, 0, c.w, c.h});
        const LightGeometry& g = r.r.Light();
        EXPECT_EQ(g.highlightCentre, c.highlight) << c.w;
        EXPECT_EQ(g.shadowCentre, c.shadow) << c.w;
        EXPECT_EQ(g.topLightCentre, c.topLight) << c.w;
        EXPECT_EQ(g.stepX, c.stepX) << c.w;
        EXPECT_EQ(g.stepY, c.stepY) << c.w;
        EXPECT_EQ(g.rings, c.rings) << c.w;
    }
    Renderer r(SHAPE_RECTANGLE);
    r.r.ComputeLightGeometry({0, 0, 100, 40});
    // The centre (25, 10) plus and minus the full width and height, with right and bottom one
    // further: 25 - 100 = -75 and 25 + 100 + 1 = 126.
    EXPECT_EQ(r.r.Light().highlight, (gdi::Rect{-75, -30, 126, 51}));
    EXPECT_EQ(r.r.Light().shadow, (gdi::Rect{-27, -12, 174, 69})); // moved by -max(1, 4) / 2
}

TEST(Shapes, PictureAnchor) {
    Renderer r(SHAPE_RECTANGLE);
    // Rectangle (10, 20, 110, 60), picture 30 x 10: centred at (45, 35).
    const QPoint expected[] = {{45, 35}, {10, 20}, {45, 20}, {80, 20}, {10, 35},
                               {80, 35}, {10, 50}, {45, 50}, {80, 50}, {45, 35}};
    // Positions 1 to 8 go row by row and leave out the middle, which is position 0. The far edges
    // subtract the picture size: 110 - 30 = 80 and 60 - 10 = 50. Position 9 has no anchor of its
    // own and gives the centre.
    for (int position = 0; position <= 9; ++position) {
        r.host.picturePosition = position;
        EXPECT_EQ(r.r.GetPictureAnchor(10, 20, 110, 60, 30, 10), expected[position]) << position;
    }
}

TEST(Shapes, OldFontsAreMapped) {
    EXPECT_EQ(CBtnRenderer::MapFontFamily(QStringLiteral("MS Sans Serif")), QStringLiteral("Arial"));
    EXPECT_EQ(CBtnRenderer::MapFontFamily(QStringLiteral("MS Serif")), QStringLiteral("Times New Roman"));
    EXPECT_EQ(CBtnRenderer::MapFontFamily(QStringLiteral("Courier")), QStringLiteral("Courier New"));
    // A name without a replacement comes back unchanged.
    EXPECT_EQ(CBtnRenderer::MapFontFamily(QStringLiteral("Verdana")), QStringLiteral("Verdana"));
}

TEST(Shapes, PicturesTileStretchOrSitAtTheAnchor) {
    Renderer r(SHAPE_RECTANGLE);
    r.host.client = QRect(0, 0, 5, 4);
    QImage pixels(2, 2, QImage::Format_RGB32);
    pixels.fill(qRgb(200, 0, 0));
    // One blue pixel at the bottom right shows which part of the picture landed where.
    pixels.setPixel(1, 1, qRgb(0, 0, 200));
    CDIB picture;
    ASSERT_TRUE(picture.CreateFromBitmap(pixels, 24, nullptr));
    auto draw = [&](int position) {
        r.host.picturePosition = position;
        QImage canvas(5, 4, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        r.r.DrawPicture(p, picture);
        return canvas;
    };
    // Tiling repeats every 2 pixels: (3, 3) shows picture pixel (1, 1), and (4, 2) shows (0, 0).
    const QImage tiled = draw(9);
    EXPECT_EQ(tiled.pixel(3, 3), qRgb(0, 0, 200));
    EXPECT_EQ(tiled.pixel(4, 2), qRgb(200, 0, 0));
    const QImage stretched = draw(10);
    EXPECT_EQ(stretched.pixel(0, 0), qRgb(200, 0, 0));
    EXPECT_EQ(stretched.pixel(4, 3), qRgb(0, 0, 200));
    // The anchor is (5 - 2, 4 - 2) = (3, 2), so column 2 keeps the white of the canvas.
    const QImage placed = draw(8); // bottom right
    EXPECT_EQ(placed.pixel(4, 3), qRgb(0, 0, 200));
    EXPECT_EQ(placed.pixel(2, 3), qRgb(255, 255, 255));
    CDIB none;
    QImage canvas(5, 4, QImage::Format_RGB32);
    QPainter p(&canvas);
    r.r.DrawPicture(p, none); // nothing to draw, nothing to divide by
}

TEST(Shapes, ParallelogramWithoutASlantFactorIsTheRectangle) {
    Renderer r(SHAPE_PARALLEL);
    // The offset is a division by this factor, so zero needs a case of its own. A slanted outline
    // would leave out the point (0, 0), so the hit confirms the full rectangle.
    r.host.slant = 0;
    EXPECT_EQ(r.region(), QRegion(0, 0, 100, 40));
    EXPECT_TRUE(r.r.HitTest(0, 0));
}
