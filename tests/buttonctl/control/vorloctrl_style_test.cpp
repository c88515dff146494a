#include "vorlo_umgebung.h"

namespace {

TEST_F(VorloTest, TheCheckBoxStyleTakesTheStandardLookAndGivesItBack) {
    create();
    ctrl->SetStyle(5);
    EXPECT_EQ(ctrl->GetShape(), SHAPE_RECTANGLE);
    EXPECT_EQ(ctrl->GetSurface(), SURFACE_FLAT);
    EXPECT_EQ(ctrl->GetButtonRaiseFactor(), 0);
    EXPECT_EQ(ctrl->GetPictureXOffset(), 8);
    EXPECT_EQ(ctrl->GetPicturePosition(), 4);
    EXPECT_FALSE(ctrl->GetMovePictureOnPress());
    EXPECT_EQ(ctrl->GetPicture(), QStringLiteral("INT_CB_UNCHECKED"));
    EXPECT_EQ(ctrl->GetPicturePressed(), QStringLiteral("INT_CB_CHECKED"));
    EXPECT_EQ(ctrl->GetPictureDisabled(), QStringLiteral("INT_CB_DISABLED"));
    ASSERT_NE(ctrl->GetPictureImage(), nullptr);
    EXPECT_EQ(ctrl->GetPictureImage()->Width(), 13);
    // The unchecked box at the left middle, 8 pixels in: its dark border, its white inside.
    const QImage shown = grab();
    EXPECT_EQ(shown.pixel(8, 20), qRgb(64, 64, 64));
    EXPECT_EQ(shown.pixel(14, 20), qRgb(255, 255, 255));

    ctrl->SetStyle(6);
    EXPECT_EQ(ctrl->GetPicture(), QStringLiteral("INT_RB_UNCHECKED"));

    ctrl->SetStyle(0);
    EXPECT_EQ(ctrl->GetSurface(), SURFACE_HARD);
    EXPECT_EQ(ctrl->GetButtonRaiseFactor(), 1);
    EXPECT_EQ(ctrl->GetPicturePosition(), 0);
    EXPECT_EQ(ctrl->GetPictureXOffset(), 0);
    EXPECT_TRUE(ctrl->GetMovePictureOnPress());
    EXPECT_EQ(ctrl->GetPicture(), QString());
    EXPECT_EQ(ctrl->GetPictureImage(), nullptr);
}

TEST_F(VorloTest, SettingTheSameStyleAgainKeepsTheDesignedLook) {
    create(false);
    ctrl->SetStyle(5);
    ctrl->SetPictureXOffset(3);
    ctrl->SetSurface(SURFACE_SOFT);
    ctrl->SetStyle(5);
    EXPECT_EQ(ctrl->GetPictureXOffset(), 3);
    EXPECT_EQ(ctrl->GetSurface(), SURFACE_SOFT);

    ctrl->SetStyle(3);
    EXPECT_FALSE(ctrl->GetClickable());
    ctrl->SetClickable(true);
    ctrl->SetPicturePosition(2);
    ctrl->SetStyle(3);
    EXPECT_TRUE(ctrl->GetClickable());
    EXPECT_EQ(ctrl->GetPicturePosition(), 2);
}

TEST_F(VorloTest, AnOwnPictureStaysWhenTheCheckBoxStyleComesAndGoes) {
    create(false);
    ctrl->SetPicture(QStringLiteral("http://example.invalid/eigen.png"));
    ctrl->SetStyle(5);
    EXPECT_EQ(ctrl->GetPicture(), QStringLiteral("http://example.invalid/eigen.png"));
    EXPECT_EQ(ctrl->GetPicturePressed(), QStringLiteral("INT_CB_CHECKED"));
    ctrl->SetStyle(0);
    EXPECT_EQ(ctrl->GetPicture(), QStringLiteral("http://example.invalid/eigen.png"));
    EXPECT_NE(ctrl->GetPictureImage(), nullptr);
    EXPECT_EQ(ctrl->GetPicturePressed(), QString());
}

} // namespace
