/*
 * Drives one control through its properties and checks the pixels it paints, the refresh events it
 * fires and the window it owns. Each test calls create() before it touches ctrl; afterwards grab()
 * gives the picture and count() the number of recorded events. Expected pixels come from a
 * renderer run on its own or from the background colour held in site.
 */
#include "vorlo_umgebung.h"

#include "buttonctl/render/fixedrenderhost.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// COLORREF keeps red in the lowest byte and QRgb keeps blue there, so the channels are moved one
// by one: RGB(200, 40, 40) is 0x002828C8 and becomes 0xFFC82828.
QRgb rgbOf(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

TEST_F(VorloTest, ANewControlDrawsTheDefaultFace) {
    create();
    EXPECT_TRUE(ctrl->PropertiesLoaded());
    EXPECT_EQ(colour(*ctrl, vorlo::DISPID_BACKCOLOR), 0xC0C0C0u);
    const QImage shown = grab();

    // The same defaults drawn by the renderer alone, on the container's colour.
    CRenderCache::Clear();
    CFixedRenderHost host;
    host.ambientBack = site.backColour;
    CBtnRenderer renderer(host);
    renderer.Params().clientWidth = 100;
    renderer.Params().clientHeight = 40;
    renderer.Params().colorBack.SetColor(0xC0C0C0);
    QImage expected(100, 40, QImage::Format_RGB32);
    // A new QImage holds undefined pixels; without the fill, whatever the renderer leaves
    // unpainted could differ from the control's picture.
    expected.fill(rgbOf(site.backColour));
    QPainter painter(&expected);
    renderer.Draw(painter, 0);
    painter.end();

    ASSERT_EQ(shown.size(), expected.size());
    EXPECT_EQ(shown, expected);
    // A grey face, lit from the top left.
    const QRgb middle = shown.pixel(50, 20);
    EXPECT_EQ(qRed(middle), qGreen(middle));
    EXPECT_EQ(qGreen(middle), qBlue(middle));
    // The two points mirror each other about the centre: 99 - 2 = 97 and 39 - 2 = 37.
    EXPECT_GT(qGray(shown.pixel(2, 2)), qGray(shown.pixel(97, 37)));
}

TEST_F(VorloTest, DrawingSuspendedRebuildsOnceWhenResumed) {
    create();
    ctrl->SetAutomaticRefresh(false);
    ctrl->SetProperty(vorlo::DISPID_SHAPE, SHAPE_ROUNDRECT);
    ctrl->SetProperty(vorlo::DISPID_SLANT, 2);
    ctrl->SetProperty(vorlo::DISPID_ORIENTATION, DIR_NORTH);
    EXPECT_EQ(count(vorlo::EVENT_CONTAINERNEEDREFRESH), 0);
    // Three geometry changes are waiting here, and the resume answers them with one event, not
    // three.
    ctrl->SetAutomaticRefresh(true);
    EXPECT_EQ(count(vorlo::EVENT_CONTAINERNEEDREFRESH), 1);

    // Colours need no new region.
    events.clear();
    ctrl->SetAutomaticRefresh(false);
    ctrl->SetProperty(vorlo::DISPID_BACKCOLOR, RGB(200, 40, 40));
    ctrl->SetAutomaticRefresh(true);
    EXPECT_EQ(count(vorlo::EVENT_CONTAINERNEEDREFRESH), 0);

    // Drawing on, every geometry change rebuilds.
    ctrl->SetProperty(vorlo::DISPID_SHAPE, SHAPE_ELLIPSE);
    EXPECT_EQ(count(vorlo::EVENT_CONTAINERNEEDREFRESH), 1);
}

TEST_F(VorloTest, ACustomShapeWhosePictureDidNotComeDrawsNothingInRunMode) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("form.bmp"));
    QImage shape(40, 20, QImage::Format_RGB32);
    shape.fill(Qt::white);
    // The black block covers 30 by 14 pixels and leaves a white border of 5 columns and 3 rows on
    // each side, so (20, 10) lies well inside the shape.
    for (int x = 5; x < 35; ++x)
        for (int y = 3; y < 17; ++y) shape.setPixel(x, y, qRgb(0, 0, 0));
    ASSERT_TRUE(shape.save(file, "BMP"));

    create();
    ctrl->SetProperty(vorlo::DISPID_SHAPE, SHAPE_CUSTOM);
    ctrl->SetProperty(vorlo::DISPID_PICTURECUSTOM, file);
    ASSERT_EQ(text(*ctrl, vorlo::DISPID_PICTURECUSTOM), file);
    EXPECT_EQ(ctrl->window()->size(), QSize(40, 20));
    EXPECT_NE(grab().pixel(20, 10), rgbOf(site.backColour));

    // A stored button whose shape picture could not be read keeps the name but has no shape.
    QFile::remove(file);
    // The file is removed first, so the freed picture cannot be read again from the name that the
    // property still holds.
    ctrl->Renderer().CustomPicture().Free();
    const QImage shown = grab();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) ASSERT_EQ(shown.pixel(x, y), rgbOf(site.backColour)) << x << "," << y;
}

TEST_F(VorloTest, TheControlNoticesWhenTheContainerDeletesItsWindow) {
    create();
    delete ctrl->window();
    EXPECT_EQ(ctrl->window(), nullptr);
    // Without a window nothing is redrawn and nothing fires.
    ctrl->SetProperty(vorlo::DISPID_SHAPE, SHAPE_ELLIPSE);
    EXPECT_EQ(count(vorlo::EVENT_CONTAINERNEEDREFRESH), 0);
    // The ellipse was set while there was no window and must still shape the new one. A widget
    // without a mask returns an empty region, so the mask check also shows that one was set.
    ctrl->createWindow(&container, {0, 0, 60, 30});
    ASSERT_NE(ctrl->window(), nullptr);
    EXPECT_EQ(ctrl->ClientRect(), QRect(0, 0, 60, 30));
    EXPECT_EQ(ctrl->window()->mask().boundingRect().size(), QSize(60, 30));
}

} // namespace
