/*
 * Checks what the control's setters do with values they cannot take as given. The tests set a
 * property by number, read it back and then look at the changes told to the site, the message
 * boxes shown and the modified mark. Depending on the property, a bad value is replaced by the
 * default, limited to the nearest allowed one, ignored or translated.
 */
#include "vorlo_umgebung.h"

namespace {

const QString kOutOfBounds = QStringLiteral("Property value out of bounds: it will be reset to default.");

TEST_F(VorloTest, AShapeOutOfRangeBecomesARectangleAndIsToldInDesignModeOnly) {
    create(false);
    ctrl->SetProperty(vorlo::DISPID_SHAPE, SHAPE_ELLIPSE);
    ctrl->SetProperty(vorlo::DISPID_SHAPE, 9);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_SHAPE), SHAPE_RECTANGLE);
    EXPECT_EQ(messages(), std::vector<QString>{kOutOfBounds});

    site.user = true;
    ctrl->SetProperty(vorlo::DISPID_SHAPE, SHAPE_ELLIPSE);
    ctrl->SetProperty(vorlo::DISPID_SHAPE, 9);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_SHAPE), SHAPE_RECTANGLE);
    // The list was not cleared, so the one box is still that of design mode; run mode added none.
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(VorloTest, TheCornerFactorIsKeptInRangeAndReportedByItsOldNumber) {
    create();
    ctrl->SetProperty(vorlo::DISPID_ROUNDNESS, -5);
    // Both numbers reach the same value. -5 becomes the default of 100 and not the nearer end of
    // the range.
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_CORNERFACTOR), 100);
    ctrl->SetProperty(vorlo::DISPID_CORNERFACTOR, 30);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_ROUNDNESS), 30);
    ctrl->SetProperty(vorlo::DISPID_CORNERFACTOR, 250);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_CORNERFACTOR), 100);
    EXPECT_EQ(ctrl->Renderer().Params().cornerPercent, 100);
    // Each of the three sets is told as 12, whichever number was used and even when the value was
    // replaced.
    EXPECT_EQ(site.changed, (std::vector<com::DispId>{12, 12, 12}));
    EXPECT_TRUE(ctrl->isModified());
}

TEST_F(VorloTest, SettersClampOrIgnoreAsTheirRowsSay) {
    create();
    ctrl->SetProperty(vorlo::DISPID_SMOOTHEDGES, 7);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_SMOOTHEDGES), 3);
    ctrl->SetProperty(vorlo::DISPID_FOCUSMODE, 1);
    // Emptied so that the check below sees only the refused 3, which must neither change the value
    // nor be reported.
    site.changed.clear();
    ctrl->SetProperty(vorlo::DISPID_FOCUSMODE, 3);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_FOCUSMODE), 1);
    EXPECT_TRUE(site.changed.empty());
    ctrl->SetProperty(vorlo::DISPID_FRAMEEFFECT, 1); // only the frame style has one
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_FRAMEEFFECT), 0);
    ctrl->SetProperty(vorlo::DISPID_VALUE, 1); // a push button is never checked
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_VALUE), 0);
    // With this style the same Value of 1 is accepted, so the refusal above depended on the style.
    ctrl->SetProperty(vorlo::DISPID_STYLE, 2);
    ctrl->SetProperty(vorlo::DISPID_VALUE, 1);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_VALUE), 1);
    ctrl->SetProperty(vorlo::DISPID_PICTUREXOFFSET, 150); // run mode: reset without a message
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_PICTUREXOFFSET), 0);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(VorloTest, AnAutomaticContainerColourStoresTheContainersRealColour) {
    create();
    ctrl->SetProperty(vorlo::DISPID_BACKCOLORCONTAINER, 0xFFFFFFFFu);
    EXPECT_EQ(colour(*ctrl, vorlo::DISPID_BACKCOLORCONTAINER), site.backColour);
    // A system colour is translated, automatic colours elsewhere stay automatic.
    ctrl->SetProperty(vorlo::DISPID_BACKCOLORCONTAINER, 0x80000005u);
    EXPECT_NE(colour(*ctrl, vorlo::DISPID_BACKCOLORCONTAINER), 0x80000005u);
    ctrl->SetProperty(vorlo::DISPID_HIGHLIGHTCOLOR, 0xFFFFFFFFu);
    EXPECT_EQ(colour(*ctrl, vorlo::DISPID_HIGHLIGHTCOLOR), 0xFFFFFFFFu);

    // A black ambient colour gives the background of the container window.
    QPalette palette = container.palette();
    palette.setColor(QPalette::Window, QColor(12, 34, 56));
    container.setPalette(palette);
    // With 0 as the ambient colour the site's own answer is passed over, and the palette set above
    // supplies the result.
    site.backColour = 0;
    ctrl->SetProperty(vorlo::DISPID_BACKCOLORCONTAINER, 0xFFFFFFFFu);
    EXPECT_EQ(colour(*ctrl, vorlo::DISPID_BACKCOLORCONTAINER), RGB(12, 34, 56));
}

} // namespace
