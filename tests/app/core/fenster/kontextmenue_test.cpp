/*
 * Opens context menus by number and checks which one appears, where, and what the call returns.
 * zeige_Kontextmenue takes the window, the menu's place in the menu bar and then the place in each
 * deeper level, counted from 1, with 0 ending the path. It blocks while the menu is open, so the
 * user's steps are handed to am_modalen_Dialog beforehand. It returns 1 once a menu was shown,
 * even if Escape closed it, and 0 if the path leads to none.
 */
#include "app/core/fenster/kontextmenue.h"

#include "tests/support/modaler_dialog.h"

#include <QCursor>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

using Kontextmenü::zeige_Kontextmenue;

namespace {

// A window that is never shown, with three invisible menus in its menu bar; the second holds
// an entry and a submenu.
struct Kontextmenues : QMainWindow {
    Kontextmenues() {
        for (const char* name : {"Erstes", "Zweites", "Drittes"}) {
            QMenu* menue = menuBar()->addMenu(QString::fromLatin1(name));
            menue->setObjectName(QString::fromLatin1(name));
            // Hidden from the bar, the menus can still be popped up by code.
            menue->menuAction()->setVisible(false);
        }
        QMenu* zweites = findChild<QMenu*>(QStringLiteral("Zweites"));
        eintrag = zweites->addAction(QStringLiteral("Eintrag"));
        QMenu* tiefer = zweites->addMenu(QStringLiteral("Tiefer"));
        tiefer->setObjectName(QStringLiteral("Tiefer"));
        tiefer->addAction(QStringLiteral("Tief"));
        connect(eintrag, &QAction::triggered, this, [this] { ++gewaehlt; });
    }
    QAction* eintrag;
    int gewaehlt = 0;
};

TEST(Kontextmenue, TheSecondMenuOpensAtTheMouseAndItsEntryRuns) {
    Kontextmenues fenster;
    QCursor::setPos(120, 80);
    QString gezeigt;
    QPoint ort;
    testhilfen::am_modalen_Dialog([&](QWidget* w) {
        auto* menue = qobject_cast<QMenu*>(w);
        ASSERT_NE(menue, nullptr);
        gezeigt = menue->objectName();
        ort = menue->pos();
        // The click has to happen while the menu is open, as it both runs the entry and ends the
        // wait.
        QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(fenster.eintrag).center());
    });
    EXPECT_EQ(zeige_Kontextmenue(&fenster, 2, 0, 0, 0), 1);
    EXPECT_EQ(gezeigt, QStringLiteral("Zweites"));
    EXPECT_EQ(ort, QPoint(120, 80));
    EXPECT_EQ(fenster.gewaehlt, 1);
}

TEST(Kontextmenue, DeeperLevelsAndMissingMenus) {
    Kontextmenues fenster;
    QString gezeigt;
    testhilfen::am_modalen_Dialog([&](QWidget* w) {
        gezeigt = w->objectName();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // Menu 2 is "Zweites", and its second entry is the submenu "Tiefer".
    EXPECT_EQ(zeige_Kontextmenue(&fenster, 2, 2), 1);
    EXPECT_EQ(gezeigt, QStringLiteral("Tiefer"));
    EXPECT_EQ(fenster.gewaehlt, 0);

    EXPECT_EQ(zeige_Kontextmenue(&fenster, 4), 0);
    EXPECT_EQ(zeige_Kontextmenue(&fenster, 0), 0);
    EXPECT_EQ(zeige_Kontextmenue(&fenster, 2, 1), 0); // an entry, no submenu
    QWidget ohne_Menue;
    EXPECT_EQ(zeige_Kontextmenue(&ohne_Menue, 1), 0);
    EXPECT_EQ(zeige_Kontextmenue(nullptr, 1), 0);
}

} // namespace
