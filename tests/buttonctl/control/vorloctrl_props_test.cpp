#include "vorlo_umgebung.h"

namespace {

const QString kOutOfBounds = QStringLiteral("Property value out of bounds: it will be reset to default.");

TEST_F(VorloTest, AShapeOutOfRangeBecomesARectangleAndIsToldInDesignModeOnly) {
    create(false);
    ctrl->SetShape(SHAPE_ELLIPSE);
    ctrl->SetShape(9);
    EXPECT_EQ(ctrl->GetShape(), SHAPE_RECTANGLE);
    EXPECT_EQ(messages(), std::vector<QString>{kOutOfBounds});

    site.user = true;
    ctrl->SetShape(SHAPE_ELLIPSE);
    ctrl->SetShape(9);
    EXPECT_EQ(ctrl->GetShape(), SHAPE_RECTANGLE);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(VorloTest, TheCornerFactorIsKeptInRangeAndReportedByItsOldNumber) {
    create();
    ctrl->SetRoundness(-5);
    EXPECT_EQ(ctrl->GetCornerFactor(), 100);
    ctrl->SetCornerFactor(30);
    EXPECT_EQ(ctrl->GetRoundness(), 30);
    ctrl->SetCornerFactor(250);
    EXPECT_EQ(ctrl->GetCornerFactor(), 100);
    EXPECT_EQ(ctrl->Renderer().Params().cornerPercent, 100);
    EXPECT_EQ(site.changed, (std::vector<com::DispId>{12, 12, 12}));
    EXPECT_TRUE(ctrl->isModified());
}

TEST_F(VorloTest, SettersClampOrIgnoreAsTheirRowsSay) {
    create();
    ctrl->SetSmoothEdges(7);
    EXPECT_EQ(ctrl->GetSmoothEdges(), 3);
    ctrl->SetFocusMode(1);
    site.changed.clear();
    ctrl->SetFocusMode(3);
    EXPECT_EQ(ctrl->GetFocusMode(), 1);
    EXPECT_TRUE(site.changed.empty());
    ctrl->SetFrameEffect(1); // only the frame style has one
    EXPECT_EQ(ctrl->GetFrameEffect(), 0);
    ctrl->SetValue(1); // a push button is never checked
    EXPECT_EQ(ctrl->GetValue(), 0);
    ctrl->SetStyle(2);
    ctrl->SetValue(1);
    EXPECT_EQ(ctrl->GetValue(), 1);
    ctrl->SetPictureXOffset(150); // run mode: reset without a message
    EXPECT_EQ(ctrl->GetPictureXOffset(), 0);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(VorloTest, AnAutomaticContainerColourStoresTheContainersRealColour) {
    create();
    ctrl->SetBackColorContainer(0xFFFFFFFFu);
    EXPECT_EQ(ctrl->GetBackColorContainer(), site.backColour);
    // A system colour is translated, automatic colours elsewhere stay automatic.
    ctrl->SetBackColorContainer(0x80000005u);
    EXPECT_NE(ctrl->GetBackColorContainer(), 0x80000005u);
    ctrl->SetHighlightColor(0xFFFFFFFFu);
    EXPECT_EQ(ctrl->GetHighlightColor(), 0xFFFFFFFFu);

    // A black ambient colour gives the background of the container window.
    QPalette palette = container.palette();
    palette.setColor(QPalette::Window, QColor(12, 34, 56));
    container.setPalette(palette);
    site.backColour = 0;
    ctrl->SetBackColorContainer(0xFFFFFFFFu);
    EXPECT_EQ(ctrl->GetBackColorContainer(), RGB(12, 34, 56));
}

} // namespace
