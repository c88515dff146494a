#include "vorlo_umgebung.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

struct VorloInput : VorloTest {
    void mouse(QEvent::Type type, QPoint at) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, ctrl->window()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(ctrl->window(), &e);
    }
    // Pressed at the centre, moved to and released at the point.
    void click(QPoint release) {
        mouse(QEvent::MouseButtonPress, {50, 20});
        mouse(QEvent::MouseMove, release);
        mouse(QEvent::MouseButtonRelease, release);
    }
};

TEST_F(VorloInput, AReleaseOutsideTheShapeFiresNoClick) {
    create();
    ctrl->SetProperty(vorlo::DISPID_SHAPE, SHAPE_ELLIPSE);
    ctrl->SetProperty(vorlo::DISPID_STYLE, 1);
    events.clear();

    click({2, 2}); // inside the rectangle, outside the ellipse
    ASSERT_EQ(count(vorlo::EVENT_MOUSEDOWN), 1);
    EXPECT_EQ(events.front().second,
              (com::Args{vorlo::LEFT_BUTTON, std::int16_t(0), std::int32_t(50), std::int32_t(20)}));
    EXPECT_EQ(count(vorlo::EVENT_MOUSEMOVE), 0);
    EXPECT_EQ(count(vorlo::EVENT_MOUSEUP), 1);
    EXPECT_EQ(count(vorlo::EVENT_CLICK), 0);
    EXPECT_FALSE(ctrl->IsChecked());
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_VALUE), 0);

    events.clear();
    click({60, 22});
    EXPECT_EQ(count(vorlo::EVENT_MOUSEUP), 1);
    EXPECT_EQ(count(vorlo::EVENT_CLICK), 1);
    EXPECT_EQ(events.back().first, vorlo::EVENT_CLICK);
    EXPECT_TRUE(ctrl->IsChecked());
    EXPECT_TRUE(ctrl->DrawFlags() & DRAW_PRESSED);
}

TEST_F(VorloInput, APushButtonLetsGoAndClicksInRunModeOnly) {
    create(false);
    click({55, 25});
    EXPECT_EQ(count(vorlo::EVENT_MOUSEUP), 1);
    EXPECT_EQ(count(vorlo::EVENT_CLICK), 0);

    site.user = true;
    events.clear();
    mouse(QEvent::MouseButtonPress, {50, 20});
    EXPECT_TRUE(ctrl->DrawFlags() & DRAW_PRESSED);
    mouse(QEvent::MouseButtonRelease, {50, 20});
    EXPECT_FALSE(ctrl->IsMouseDown());
    EXPECT_FALSE(ctrl->DrawFlags() & DRAW_PRESSED);
    EXPECT_EQ(count(vorlo::EVENT_CLICK), 1);
    // Moves without the button held reach the container.
    mouse(QEvent::MouseMove, {30, 10});
    EXPECT_EQ(count(vorlo::EVENT_MOUSEMOVE), 1);
}

TEST_F(VorloInput, ThePictureStyleKeepsItsHeldFlagOnRelease) {
    create();
    ctrl->SetProperty(vorlo::DISPID_STYLE, 4);
    click({50, 20});
    EXPECT_TRUE(ctrl->IsMouseDown());
    EXPECT_EQ(count(vorlo::EVENT_CLICK), 1);
}

} // namespace
