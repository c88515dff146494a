/*
 * Counts renderings to show when buttons share a cached face and when they must draw a new one.
 * Button::paint draws into the button's own image and returns how far the global RenderCount
 * moved, so 0 means the face came from a snapshot. The cache is shared by all renderers in the
 * process, which is why the fixture empties it before each test. Within a test the order of the
 * paints matters, since an earlier one fills the cache for the next.
 */
#include "buttonctl/render/btnmorpho.h"
#include "buttonctl/render/btnrenderer.h"
#include "buttonctl/render/fixedrenderhost.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A button in run mode with a plain blue face, painted into its own image.
struct Button {
    // Must stay declared before r, which is constructed with a reference to it.
    CFixedRenderHost host;
    CBtnRenderer r{host};
    QImage canvas{100, 40, QImage::Format_RGB32};

    Button() {
        r.Params().clientWidth = 100;
        r.Params().clientHeight = 40;
        r.Params().colorBack.SetColor(RGB(40, 90, 200));
        r.Params().UseAntialias = 0;
    }
    long paint(int flags = 0) {
        const long before = CBtnRenderer::RenderCount();
        QPainter p(&canvas);
        r.Draw(p, flags);
        return CBtnRenderer::RenderCount() - before;
    }
};

struct RenderCache : ::testing::Test {
    void SetUp() override { CRenderCache::Clear(); }
};

TEST_F(RenderCache, EqualButtonsShareOneFace) {
    Button a, b;
    EXPECT_EQ(a.paint(), 1);
    EXPECT_EQ(b.paint(), 0);
    EXPECT_EQ(a.paint(), 0);
    // A new QImage has undefined pixels, so this equality also needs Draw to cover the whole
    // canvas.
    EXPECT_EQ(a.canvas, b.canvas);
    EXPECT_EQ(CRenderCache::List().size(), 1u);
    // A set flag alone does not make a colour differ.
    Button c;
    c.r.Params().colorMO.SetColor(kNoColor);
    EXPECT_EQ(c.paint(), 0);
}

TEST_F(RenderCache, AChangeOfAnyKeyFieldRendersAnew) {
    const std::vector<std::pair<const char*, std::function<void(Button&)>>> changes = {
        {"size", [](Button& b) { b.r.Params().clientWidth = 101; }},
        {"surface", [](Button& b) { b.r.Params().Surface = SURFACE_SOFT; }},
        {"colour", [](Button& b) { b.r.Params().colorBack.SetColor(RGB(41, 90, 200)); }},
        {"gradient", [](Button& b) { b.r.Params().colorBack.SetGradientType(COLOR_GRADIENT_VERTICAL); }},
        {"style", [](Button& b) { b.host.style = 6; }},
        {"clickable", [](Button& b) { b.host.clickable = false; }},
        {"ambient container colour", [](Button& b) { b.host.ambientBack = RGB(1, 2, 3); }},
        {"transparency mode", [](Button& b) { b.host.transpMode = 0; }},
        {"transparent colour", [](Button& b) { b.host.transpColor = RGB(0, 255, 0); }},
        {"antialiasing", [](Button& b) { b.r.Params().UseAntialias = 1; }},
        {"custom picture", [](Button& b) { b.r.CustomPicture().CreateEmpty(4, 4, 24, RGB(0, 0, 0)); }},
    };
    for (const auto& [name, change] : changes) {
        Button plain, changed;
        // Makes sure the unchanged face is cached, so that the 1 below can come only from the
        // change.
        plain.paint();
        change(changed);
        EXPECT_EQ(changed.paint(), 1) << name;
        // A button whose own settings change leaves its old snapshot to the others.
        Button again;
        EXPECT_EQ(again.paint(), 0) << name;
    }
}

TEST_F(RenderCache, StateImagesAreRenderedOnFirstUse) {
    Button b;
    // A mouse-over colour gives that state a look of its own. Without one a state can fall back to
    // the normal image, as the disabled paint at the end does.
    b.r.Params().colorMO.SetColor(RGB(230, 150, 40));
    EXPECT_EQ(b.paint(), 1);
    b.host.mouseOver = true;
    EXPECT_EQ(b.paint(), 1);
    EXPECT_EQ(b.paint(), 0);
    EXPECT_EQ(b.paint(DRAW_PRESSED), 1); // pressed with the mouse over
    b.host.mouseOver = false;
    EXPECT_EQ(b.paint(DRAW_PRESSED), 1);  // pressed
    EXPECT_EQ(b.paint(DRAW_DISABLED), 0); // no disabled colour: the normal image
}

TEST_F(RenderCache, ClearMakesEverySnapshotStale) {
    Button a, b;
    a.paint();
    b.paint();
    a.r.ClearButtonCache();
    EXPECT_TRUE(CRenderCache::List().empty());
    EXPECT_EQ(a.r.CacheIndex(), -1);
    // b still holds the old snapshot but must not draw from it.
    EXPECT_EQ(b.r.GetActiveSnapshot(), nullptr);
    EXPECT_EQ(b.paint(), 1);
    // a finds the snapshot b has just rendered, so sharing works again after the clear.
    EXPECT_EQ(a.paint(), 0);
}

TEST_F(RenderCache, UnusedSnapshotsAreTrimmed) {
    Button a;
    for (int i = 0; i < 20; ++i) {
        a.r.Params().colorBack.SetColor(RGB(i, 0, 0));
        a.paint();
    }
    // Twenty colours leave twenty different faces behind, but the list may keep no more than two.
    EXPECT_LE(CRenderCache::List().size(), 2u);
}

TEST_F(RenderCache, DesignModeUsesTheEmbeddedSnapshot) {
    Button a, b;
    a.host.userMode = b.host.userMode = false;
    EXPECT_EQ(a.paint(), 1);
    EXPECT_EQ(b.paint(), 1);
    // The list is empty, so index 0 cannot be a place in it; it stands for the snapshot the button
    // holds itself. That is also why b has to render although it equals a.
    EXPECT_EQ(a.r.CacheIndex(), 0);
    EXPECT_TRUE(CRenderCache::List().empty());
}

} // namespace
