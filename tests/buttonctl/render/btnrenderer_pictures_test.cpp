/*
 * Paints buttons with pictures and checks single pixels to see which picture was chosen, where it
 * landed and which of its colours became transparent. The face is flat white without gradient or
 * antialiasing, so white at a pixel means that no picture covers it. The host holds pointers to
 * the pictures, so a test can change a picture or a setting between two calls of paint and look at
 * the next result. Expected coordinates follow from the face size and the picture size.
 */
#include "buttonctl/render/btnmorpho.h"
#include "buttonctl/render/btnrenderer.h"
#include "buttonctl/render/fixedrenderhost.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

CDIB solid(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    CDIB dib;
    dib.CreateFromBitmap(image, 24, nullptr);
    return dib;
}

struct Button {
    CFixedRenderHost host;
    CBtnRenderer r{host};

    explicit Button(int w = 100, int h = 50) {
        // The cache outlives a test, so each button starts with an empty one.
        CRenderCache::Clear();
        // The size is set twice: paint takes its image size from the host, while the renderer has
        // its own in Params. The two have to agree.
        host.client = QRect(0, 0, w, h);
        r.Params().clientWidth = static_cast<std::int16_t>(w);
        r.Params().clientHeight = static_cast<std::int16_t>(h);
        r.Params().Surface = SURFACE_FLAT;
        r.Params().ButtonRaiseFactor = 0;
        r.Params().UseAntialias = 0;
        r.Params().colorBack.SetColor(RGB(255, 255, 255));
        r.Params().colorBack.SetGradientFactor(0);
    }
    QImage paint(int flags = 0) {
        QImage image(host.client.size(), QImage::Format_RGB32);
        QPainter p(&image);
        r.Draw(p, flags);
        return image;
    }
};

TEST(Pictures, StateChoice) {
    Button b;
    const CDIB normal = solid(10, 10, qRgb(255, 0, 0)), over = solid(10, 10, qRgb(0, 255, 0)),
               pressed = solid(10, 10, qRgb(0, 0, 255)), frame = solid(10, 10, qRgb(9, 9, 9));
    // Slot 0 is the normal picture, 1 the mouse-over and 2 the pressed one. The host stores
    // addresses, so the CDIBs must live as long as the button paints.
    b.host.pictures[0] = &normal;
    b.host.pictures[1] = &over;
    b.host.transpMode = 0; // key magenta, which none of them holds
    b.host.movePictureOnPress = false;
    EXPECT_EQ(b.paint().pixel(50, 25), qRgb(255, 0, 0));
    b.host.mouseOver = true;
    EXPECT_EQ(b.paint().pixel(50, 25), qRgb(0, 255, 0));
    EXPECT_EQ(b.paint(DRAW_PRESSED).pixel(50, 25), qRgb(0, 255, 0)); // no pressed picture: the mouse-over one
    b.host.animationFrames[2] = &frame;
    // An animation frame for the pressed state comes before the mouse-over fallback, but a pressed
    // picture of its own, set next, comes before the frame.
    EXPECT_EQ(b.paint(DRAW_PRESSED).pixel(50, 25), qRgb(9, 9, 9));
    b.host.pictures[2] = &pressed;
    EXPECT_EQ(b.paint(DRAW_PRESSED).pixel(50, 25), qRgb(0, 0, 255));
    b.host.mouseOver = false;
    EXPECT_EQ(b.paint(DRAW_DISABLED).pixel(50, 25), qRgb(255, 255, 255)); // disabled without its picture
    b.r.SetPictureVisible(false);
    EXPECT_EQ(b.paint().pixel(50, 25), qRgb(255, 255, 255));
    // Moved by one while pressed.
    b.r.SetPictureVisible(true);
    b.host.movePictureOnPress = true;
    const QImage moved = b.paint(DRAW_PRESSED);
    // A 10 x 10 picture centred on 100 x 50 starts at (45, 20). Shifted by one it starts at (46,
    // 21), which leaves the old corner white.
    EXPECT_EQ(moved.pixel(45, 20), qRgb(255, 255, 255));
    EXPECT_EQ(moved.pixel(46, 21), qRgb(0, 0, 255));
}

// A repaint draws the picture as it is now, though the face keeps what it fitted last: a picture
// changed in place, another picture at the same place, a new key colour, a moved anchor, a picture
// larger than the face (only the part inside shows).
TEST(Pictures, ARepaintFollowsEveryChangeOfThePicture) {
    Button b;
    CDIB picture = solid(10, 10, qRgb(255, 0, 0));
    b.host.pictures[0] = &picture;
    b.host.transpMode = 0;
    EXPECT_EQ(b.paint().pixel(50, 25), qRgb(255, 0, 0));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) picture.SetPixel(x, y, RGB(0, 0, 255));
    EXPECT_EQ(b.paint().pixel(50, 25), qRgb(0, 0, 255)) << "changed in place";
    // Assigning keeps the address the host points to, so the change cannot be noticed from the
    // pointer alone.
    picture = solid(10, 10, qRgb(0, 255, 0));
    EXPECT_EQ(b.paint().pixel(50, 25), qRgb(0, 255, 0)) << "another picture";
    b.host.transpColor = RGB(0, 255, 0);
    EXPECT_EQ(b.paint().pixel(50, 25), qRgb(255, 255, 255)) << "its colour is the key now";
    b.host.transpColor = RGB(255, 0, 255);
    b.host.picturePosition = 1; // top left
    const QImage placed = b.paint();
    EXPECT_EQ(placed.pixel(5, 5), qRgb(0, 255, 0));
    EXPECT_EQ(placed.pixel(50, 25), qRgb(255, 255, 255));
    QImage large(400, 300, QImage::Format_RGB32);
    large.fill(qRgb(10, 20, 30));
    // (99, 49) is the last pixel that fits on the face. Finding its colour there shows that the
    // large picture is neither scaled nor shifted.
    large.setPixel(99, 49, qRgb(200, 100, 0));
    ASSERT_TRUE(picture.CreateFromBitmap(large, 24, nullptr));
    const QImage cut = b.paint();
    EXPECT_EQ(cut.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(cut.pixel(99, 49), qRgb(200, 100, 0));
}

TEST(Pictures, StretchKeepsTheRatioWhenAsked) {
    Button b(200, 100);
    QImage square(10, 10, QImage::Format_RGB32);
    square.fill(Qt::red);
    b.host.keepRatio = true;
    // The height limits the scale: 100 / 10 gives 10, less than 200 / 10, so the square becomes
    // 100 x 100.
    EXPECT_EQ(b.r.StretchPicture(square, QRect(0, 0, 200, 100)).size(), QSize(100, 100));
    b.host.keepRatio = false;
    EXPECT_EQ(b.r.StretchPicture(square, QRect(0, 0, 200, 100)).size(), QSize(200, 100));
    EXPECT_TRUE(b.r.StretchPicture(square, QRect()).isNull());
    // On the face: centred horizontally.
    // Stretched pictures take their top-left pixel as the key colour.
    QImage keyed(10, 10, QImage::Format_RGB32);
    keyed.fill(qRgb(255, 0, 0));
    keyed.setPixel(0, 0, qRgb(0, 255, 0));
    CDIB red;
    red.CreateFromBitmap(keyed, 24, nullptr);
    b.host.pictures[0] = &red;
    b.host.picturePosition = 10;
    b.host.keepRatio = true;
    b.host.transpMode = 0;
    const QImage face = b.paint();
    // The stretched picture is 100 wide on a face of 200, so it covers columns 50 to 149; the
    // checks sit on both sides of each edge.
    EXPECT_EQ(face.pixel(49, 50), qRgb(255, 255, 255));
    EXPECT_EQ(face.pixel(50, 50), qRgb(255, 0, 0));
    EXPECT_EQ(face.pixel(149, 50), qRgb(255, 0, 0));
    // At ten times the size the green corner pixel fills x 50 to 59 and y 0 to 9, and (55, 5) lies
    // in its middle.
    EXPECT_EQ(face.pixel(55, 5), qRgb(255, 255, 255)); // the keyed corner
    EXPECT_EQ(face.pixel(150, 50), qRgb(255, 255, 255));
}

TEST(Pictures, TilingRepeatsFromTheTopLeft) {
    Button b(100, 50);
    QImage tile(30, 30, QImage::Format_RGB32);
    tile.fill(Qt::blue);
    tile.setPixel(5, 15, qRgb(0, 255, 0));
    const QImage tiled = b.r.TilePicture(tile);
    EXPECT_EQ(tiled.size(), QSize(100, 50));
    // The mark at (5, 15) recurs every 30 pixels: 95 is 5 + 3 * 30 and 45 is 15 + 30. The last
    // column and row of tiles are cut by the face but still contain it.
    for (const QPoint& p : {QPoint(5, 15), QPoint(35, 15), QPoint(95, 45), QPoint(65, 45)})
        EXPECT_EQ(tiled.pixel(p), qRgb(0, 255, 0)) << p.x() << "," << p.y();
}

TEST(Pictures, MagentaTopLeftIsTheKeyColour) {
    Button b(100, 50);
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 255));
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x) picture.setPixel(x, y, qRgb(0, 128, 0));
    CDIB dib;
    dib.CreateFromBitmap(picture, 24, nullptr);
    b.host.pictures[0] = &dib;
    b.host.transpMode = 1;
    const QImage face = b.paint();
    int magenta = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) magenta += face.pixel(x, y) == qRgb(255, 0, 255);
    EXPECT_EQ(magenta, 0);
    EXPECT_EQ(face.pixel(50, 25), qRgb(0, 128, 0));
    // The picture starts at (40, 15), so this is its pixel (2, 2), in the magenta border; the
    // green core covers x 45 to 54 and y 20 to 29.
    EXPECT_EQ(face.pixel(42, 17), qRgb(255, 255, 255));
    // The plain picture style copies it as it is.
    b.host.style = 4;
    CRenderCache::Clear();
    EXPECT_EQ(b.paint().pixel(42, 17), qRgb(255, 0, 255));
}

} // namespace
