/*
 * Checks that begrenze_Fenster keeps a widget's size between limits and that Fenster_freigeben
 * takes them off again. The limits are shared state and cover one window at a time, so each test
 * releases them before it ends. The arguments are least width, greatest width, least height and
 * greatest height, and the expected pixels are these numbers divided by 15.
 */
#include "app/core/fenster/fenster_grenze.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace Fenster_Grenze;

namespace {

// The size the window takes when the user drags it to the wanted size.
QSize gezogen(QWidget& fenster, int breite, int hoehe) {
    fenster.resize(breite, hoehe);
    return fenster.size();
}

TEST(Fenster_Grenze, TheUserSizesWithinTheLimitsUntilReleased) {
    QWidget fenster;
    fenster.show();
    begrenze_Fenster(&fenster, 3000, 9000, 2000, 6000);
    // 3000 / 15 = 200 wide, and 2000 / 15 = 133.3 is cut to 133 high.
    EXPECT_EQ(gezogen(fenster, 50, 50), QSize(200, 133));
    EXPECT_EQ(gezogen(fenster, 2000, 2000), QSize(600, 400));
    EXPECT_EQ(gezogen(fenster, 300, 300), QSize(300, 300));
    Fenster_freigeben();
    EXPECT_EQ(gezogen(fenster, 50, 50), QSize(50, 50));
    Fenster_freigeben(); // nothing is limited: nothing happens
}

TEST(Fenster_Grenze, LimitingAgainNeverKeepsTheProgramsLimits) {
    QWidget a, b;
    a.setMinimumSize(10, 10);
    begrenze_Fenster(&a, 3000, 9000, 2000, 6000);
    begrenze_Fenster(&a, 1500, 4500, 1500, 4500);
    EXPECT_EQ(gezogen(a, 50, 50), QSize(100, 100));
    Fenster_freigeben();
    // The second call must remember the program's own 10 x 10, not the 200 x 133 of the first
    // call, or the release would bring back the wrong minimum.
    EXPECT_EQ(a.minimumSize(), QSize(10, 10));
    EXPECT_EQ(a.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    // Another window takes the limits over; the first one is released.
    begrenze_Fenster(&a, 3000, 9000, 2000, 6000);
    begrenze_Fenster(&b, 3000, 9000, 2000, 6000);
    EXPECT_EQ(a.minimumSize(), QSize(10, 10));
    EXPECT_EQ(gezogen(b, 50, 50), QSize(200, 133));
    Fenster_freigeben();
    EXPECT_EQ(gezogen(b, 50, 50), QSize(50, 50));
}

TEST(Fenster_Grenze, AWindowDestroyedWhileLimitedIsForgotten) {
    auto* fenster = new QWidget;
    begrenze_Fenster(fenster, 3000, 9000, 2000, 6000);
    // The limits still apply to this window when it dies, so the release that follows must not
    // touch it.
    delete fenster;
    Fenster_freigeben();
    QWidget neu;
    begrenze_Fenster(&neu, 3000, 9000, 2000, 6000);
    EXPECT_EQ(gezogen(neu, 50, 50), QSize(200, 133));
    Fenster_freigeben();
}

} // namespace
