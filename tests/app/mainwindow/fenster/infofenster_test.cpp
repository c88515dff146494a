/*
 * Opens the info window over a real main window, checks its texts and layout, and closes it once
 * by the Ok button and once by the window frame, expecting the main window to be usable again each
 * time.
 */
#include "app/mainwindow/fenster/infofenster.h"

#include "app/mainwindow/fenster/soravel.h"
#include "tests/support/modaler_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(Infofenster, ShowsTheProgramAndGivesTheMainWindowBack) {
    Soravel hauptfenster;
    for (const bool mit_Ok : {true, false}) {
        // The QPointer turns null when the window is deleted, which the end of each round checks.
        QPointer<Infofenster> f = Infofenster::zeige(hauptfenster);
        EXPECT_FALSE(hauptfenster.isEnabled());
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Info"));
        EXPECT_EQ(f->PName_Label->text(), QStringLiteral("Soravel"));
        EXPECT_EQ(f->Version_Label->text(), QStringLiteral("V 1.02 16"));
        // The title keeps the icon's margin between icon and title and on the right.
        EXPECT_NEAR(f->PName_Label->x(), 2 * f->PIcon->x() + f->PIcon->width(), 1);
        // QRect::right() is x + width - 1, hence the extra 1.
        EXPECT_NEAR(f->width() - f->PName_Label->geometry().right() - 1, f->PIcon->x(), 1);
        EXPECT_EQ(f->Version_Label->x(), f->PName_Label->x());
        if (mit_Ok) {
            f->Ok->click();
        } else {
            testhilfen::schliesse_durch_Rahmen(f);
        }
        // Deferred deletions normally wait for the event loop, so they are delivered by hand here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.isNull());
        EXPECT_TRUE(hauptfenster.isEnabled());
    }
}
