/*
 * Sends key events to the control's window and checks the checked state, the clicks and the
 * arguments of the key events that the container receives. Most of it uses the fixture's key(),
 * which delivers a single press or release, so that effects of the two halves can be told apart.
 * The accelerator tests send whole key clicks to a shown and active container instead. Clicks are
 * counted after settle() where the control may deliver them late.
 */
#include "vorlo_umgebung.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

namespace {

struct VorloKeys : VorloTest {
    // sendEvent delivers before it returns and does not ask which widget has the focus.
    void key(QEvent::Type type, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent e(type, k, modifiers);
        QCoreApplication::sendEvent(ctrl->window(), &e);
    }
};

TEST_F(VorloKeys, SpaceTogglesOnItsPressAndClicksOnItsReleaseEnterClicksOnItsPress) {
    struct Case {
        const char* what;
        std::int16_t style;
        bool ignoreSpaceBar;
        Qt::Key key;
        bool checkedAfterPress;
        int clicksAfterPress;
        int clicksAfterRelease;
    };
    // The click counts add up over press and release, as the events are not cleared in between:
    // Enter's 1 and 1 mean that its release adds nothing. An ignored space bar still checks the
    // box on the press, but no click follows.
    const Case cases[] = {
        {"check box, space", 1, false, Qt::Key_Space, true, 0, 1},
        {"check box, space ignored", 1, true, Qt::Key_Space, true, 0, 0},
        {"picture check box, space", 5, false, Qt::Key_Space, true, 0, 1},
        {"radio button, space", 2, false, Qt::Key_Space, true, 0, 1},
        {"push button, space", 0, false, Qt::Key_Space, false, 0, 1},
        {"push button, enter", 0, false, Qt::Key_Return, false, 1, 1},
        {"check box, enter", 1, false, Qt::Key_Enter, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a button that is unchecked, or the toggle of the case before would turn
        // the expectation round.
        createAnew();
        ctrl->SetProperty(vorlo::DISPID_STYLE, c.style);
        ctrl->SetProperty(vorlo::DISPID_IGNORESPACEBAR, c.ignoreSpaceBar);
        events.clear();
        key(QEvent::KeyPress, c.key);
        settle();
        EXPECT_EQ(ctrl->IsChecked(), c.checkedAfterPress);
        EXPECT_EQ(count(vorlo::EVENT_CLICK), c.clicksAfterPress);
        key(QEvent::KeyRelease, c.key);
        settle();
        EXPECT_EQ(count(vorlo::EVENT_CLICK), c.clicksAfterRelease);
        EXPECT_EQ(count(vorlo::EVENT_KEYDOWN), 1);
        EXPECT_EQ(count(vorlo::EVENT_KEYUP), 1);
    }
}

TEST_F(VorloKeys, SpaceUnchecksACheckBoxAndLeavesARadioButtonChecked) {
    for (std::int16_t style : {std::int16_t(1), std::int16_t(2)}) {
        createAnew();
        ctrl->SetProperty(vorlo::DISPID_STYLE, style);
        // Two full strokes: the check box goes on and off again, while the radio button is on
        // after the first and stays so.
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(ctrl->window(), Qt::Key_Space);
            settle();
        }
        EXPECT_EQ(ctrl->IsChecked(), style == 2) << "style " << style;
        EXPECT_EQ(ctrl->IsChecked(), (ctrl->DrawFlags() & DRAW_PRESSED) != 0);
    }
}

TEST_F(VorloKeys, KeyEventsCarryTheVirtualKeyCodeAndTheShiftKeys) {
    create();
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::int16_t code;
        std::int16_t shift;
    };
    // The codes are Windows virtual keys and not Qt's values, such as 0x25 for the left arrow. The
    // shift argument is a bit mask with 1 for Shift, 2 for Control and 4 for Alt.
    const Case cases[] = {
        {Qt::Key_Space, Qt::NoModifier, 0x20, 0}, {Qt::Key_Return, Qt::NoModifier, 0x0D, 0},
        {Qt::Key_A, Qt::ShiftModifier, 0x41, 1},  {Qt::Key_7, Qt::ControlModifier, 0x37, 2},
        {Qt::Key_F2, Qt::AltModifier, 0x71, 4},   {Qt::Key_Left, Qt::NoModifier, 0x25, 0},
    };
    for (const Case& c : cases) {
        events.clear();
        key(QEvent::KeyPress, c.key, c.modifiers);
        key(QEvent::KeyRelease, c.key, c.modifiers);
        // Space and Return also lead to a click, but settle() runs only after the loop, so just
        // the two key events may be here. The assertion also guards the two indexes below.
        ASSERT_EQ(events.size(), 2u);
        const com::Args expected{c.code, c.shift};
        EXPECT_EQ(events[0], std::make_pair(int(vorlo::EVENT_KEYDOWN), expected)) << c.key;
        EXPECT_EQ(events[1], std::make_pair(int(vorlo::EVENT_KEYUP), expected)) << c.key;
    }
    settle();
}

TEST_F(VorloKeys, TheCaptionsAltKeyClicksOnceAcceleratorsAreOn) {
    container.show();
    // Qt matches shortcuts only in the active window, so the container must be active before any
    // Alt key is sent.
    QApplication::setActiveWindow(&container);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&container));
    create();
    ctrl->SetProperty(vorlo::DISPID_CAPTION, QStringLiteral("&Senden"));
    QWidget* window = ctrl->window();

    QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(count(vorlo::EVENT_CLICK), 0);

    ctrl->EnableAcceleratorForVB();
    // Shift held along with Alt must not stop the accelerator, so each of the two strokes adds one
    // click.
    for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier})
        QTest::keyClick(window, Qt::Key_S, m);
    EXPECT_EQ(count(vorlo::EVENT_CLICK), 2);

    // A new caption brings its own key.
    ctrl->SetProperty(vorlo::DISPID_CAPTION, QStringLiteral("&Ende"));
    ctrl->OnCaptionChanged();
    events.clear();
    QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(window, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(count(vorlo::EVENT_CLICK), 1);
    settle();
    container.hide();
}

// A press dragged off the window and released outside clicks nothing; the key that comes next is
// a new start and clicks once.
TEST_F(VorloKeys, AKeyAfterAReleaseOutsideTheWindowClicksOnce) {
    container.show();
    QApplication::setActiveWindow(&container);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&container));
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"space", Qt::Key_Space, Qt::NoModifier},
        {"enter", Qt::Key_Return, Qt::NoModifier},
        {"the caption's Alt key", Qt::Key_S, Qt::AltModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        createAnew();
        ctrl->SetProperty(vorlo::DISPID_CAPTION, QStringLiteral("&Senden"));
        ctrl->EnableAcceleratorForVB();
        ctrl->window()->setFocus();
        // Beyond the right and the bottom edge, so the point lies outside whatever shape the
        // button has.
        const QPoint outside(ctrl->window()->width() + 30, ctrl->window()->height() + 20);
        mouse(QEvent::MouseButtonPress, ctrl->window()->rect().center());
        mouse(QEvent::MouseMove, outside);
        mouse(QEvent::MouseButtonRelease, outside);
        settle();
        EXPECT_EQ(count(vorlo::EVENT_MOUSEUP), 1);
        EXPECT_EQ(count(vorlo::EVENT_CLICK), 0) << "the release outside clicks nothing";

        QTest::keyClick(ctrl->window(), c.key, c.modifiers);
        settle();
        // The count still includes the mouse part, so 1 means that the drag gave nothing, late or
        // not, and the key exactly one click.
        EXPECT_EQ(count(vorlo::EVENT_CLICK), 1);
    }
    container.hide();
}

} // namespace
