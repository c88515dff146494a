/*
 * Tests how a change of the Style property carries other properties along. Styles 5 and 6 bring a
 * standard look with built-in pictures, and style 0 takes it back. This happens only when the
 * style really changes, and a picture the user chose is left alone both ways.
 */
#include "vorlo_umgebung.h"

namespace {

TEST_F(VorloTest, TheCheckBoxStyleTakesTheStandardLookAndGivesItBack) {
    create();
    ctrl->SetProperty(vorlo::DISPID_STYLE, 5);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_SHAPE), SHAPE_RECTANGLE);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_SURFACE), SURFACE_FLAT);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_BUTTONRAISEFACTOR), 0);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_PICTUREXOFFSET), 8);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_PICTUREPOSITION), 4);
    EXPECT_FALSE(flag(*ctrl, vorlo::DISPID_MOVEPICTUREONPRESS));
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTURE), QStringLiteral("INT_CB_UNCHECKED"));
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTUREPRESSED), QStringLiteral("INT_CB_CHECKED"));
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTUREDISABLED), QStringLiteral("INT_CB_DISABLED"));
    ASSERT_NE(ctrl->GetPictureImage(), nullptr);
    EXPECT_EQ(ctrl->GetPictureImage()->Width(), 13);
    // The unchecked box at the left middle, 8 pixels in: its dark border, its white inside.
    const QImage shown = grab();
    // With an offset of 8 and a width of 13 the box covers x from 8 to 20, so 8 is its left border
    // and 14 its middle column.
    EXPECT_EQ(shown.pixel(8, 20), qRgb(64, 64, 64));
    EXPECT_EQ(shown.pixel(14, 20), qRgb(255, 255, 255));

    // Going from one of these styles to the other swaps the built-in picture, since the one
    // present is not the user's own.
    ctrl->SetProperty(vorlo::DISPID_STYLE, 6);
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTURE), QStringLiteral("INT_RB_UNCHECKED"));

    ctrl->SetProperty(vorlo::DISPID_STYLE, 0);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_SURFACE), SURFACE_HARD);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_BUTTONRAISEFACTOR), 1);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_PICTUREPOSITION), 0);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_PICTUREXOFFSET), 0);
    EXPECT_TRUE(flag(*ctrl, vorlo::DISPID_MOVEPICTUREONPRESS));
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTURE), QString());
    EXPECT_EQ(ctrl->GetPictureImage(), nullptr);
}

TEST_F(VorloTest, SettingTheSameStyleAgainKeepsTheDesignedLook) {
    create(false);
    ctrl->SetProperty(vorlo::DISPID_STYLE, 5);
    ctrl->SetProperty(vorlo::DISPID_PICTUREXOFFSET, 3);
    ctrl->SetProperty(vorlo::DISPID_SURFACE, SURFACE_SOFT);
    // The style is already 5, so the standard offset of 8 and the flat surface must not come back
    // over the designed values.
    ctrl->SetProperty(vorlo::DISPID_STYLE, 5);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_PICTUREXOFFSET), 3);
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_SURFACE), SURFACE_SOFT);

    ctrl->SetProperty(vorlo::DISPID_STYLE, 3);
    EXPECT_FALSE(flag(*ctrl, vorlo::DISPID_CLICKABLE));
    // The change to style 3 switched Clickable off. Setting it by hand has to outlast a second,
    // unchanged 3.
    ctrl->SetProperty(vorlo::DISPID_CLICKABLE, true);
    ctrl->SetProperty(vorlo::DISPID_PICTUREPOSITION, 2);
    ctrl->SetProperty(vorlo::DISPID_STYLE, 3);
    EXPECT_TRUE(flag(*ctrl, vorlo::DISPID_CLICKABLE));
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_PICTUREPOSITION), 2);
}

TEST_F(VorloTest, AnOwnPictureStaysWhenTheCheckBoxStyleComesAndGoes) {
    create(false);
    ctrl->SetProperty(vorlo::DISPID_PICTURE, QStringLiteral("http://example.invalid/eigen.png"));
    ctrl->SetProperty(vorlo::DISPID_STYLE, 5);
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTURE), QStringLiteral("http://example.invalid/eigen.png"));
    // The pressed picture was empty and is filled with the built-in one, though the normal picture
    // is the user's: each picture is decided by itself.
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTUREPRESSED), QStringLiteral("INT_CB_CHECKED"));
    ctrl->SetProperty(vorlo::DISPID_STYLE, 0);
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTURE), QStringLiteral("http://example.invalid/eigen.png"));
    EXPECT_NE(ctrl->GetPictureImage(), nullptr);
    // Leaving the style removes the built-in pictures only, so this one is empty again.
    EXPECT_EQ(text(*ctrl, vorlo::DISPID_PICTUREPRESSED), QString());
}

} // namespace
