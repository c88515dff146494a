/*
 * Drives Fortschritts_Dienst with percentages and checks the window it loads, shows and hides. The
 * window comes into being with the first description or report, appears on a report below 100 and
 * hides at exactly 100. Arbeitsfortschritt works through the service set by
 * setze_Fortschrittsanzeige, shows the window on construction and lets it vanish on destruction.
 * Each test builds its own service, so no window is carried over.
 */
#include "app/core/fenster/fortschritts_fenster.h"

#include "app/core/fortschritt.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace {

// Counts the Show events of the window it is installed on. Returning false lets each event go on
// to the window, so watching changes nothing.
class Zaehler : public QObject {
public:
    int gezeigt = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) ++gezeigt;
        return false;
    }
};

} // namespace

TEST(Fortschritts_Fenster, ShowsOnceMovesTheBarAndHidesAt100) {
    Fortschritts_Dienst dienst;
    dienst.setze_Beschreibung(QStringLiteral("Datenbank laden..."));
    Fortschritts_Fenster* fenster = dienst.fenster();
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Fortschritt"));
    EXPECT_EQ(fenster->Beschreibung->text(), QStringLiteral("Datenbank laden..."));
    EXPECT_EQ(fenster->Bar->value(), 100);
    EXPECT_FALSE(fenster->isVisible());

    Zaehler zaehler;
    fenster->installEventFilter(&zaehler);
    dienst.anzeigen(0);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_TRUE(fenster->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    dienst.anzeigen(50);
    EXPECT_EQ(fenster->Bar->value(), 50);
    dienst.anzeigen(50);
    // Three reports below 100 have come in, 0, 50 and 50, yet the window was shown just once.
    EXPECT_EQ(zaehler.gezeigt, 1);
    dienst.anzeigen(100);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_FALSE(fenster->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(fenster->Bar->value(), 100);
}

TEST(Fortschritts_Fenster, OutOfRangeReportsAreLimited) {
    Fortschritts_Dienst dienst;
    dienst.anzeigen(100); // the first report of 100 changes nothing visible
    ASSERT_NE(dienst.fenster(), nullptr);
    EXPECT_FALSE(dienst.fenster()->isVisible());

    dienst.anzeigen(-5);
    EXPECT_TRUE(dienst.fenster()->isVisible());
    EXPECT_EQ(dienst.fenster()->Bar->value(), 0);
    dienst.anzeigen(150); // a full bar, but only exactly 100 hides the window
    EXPECT_TRUE(dienst.fenster()->isVisible());
    EXPECT_EQ(dienst.fenster()->Bar->value(), 100);
}

TEST(Fortschritts_Fenster, ClosedByTheUserItLoadsAgainOnTheNextReport) {
    Fortschritts_Dienst dienst;
    dienst.anzeigen(30);
    QPointer<Fortschritts_Fenster> erstes = dienst.fenster();
    erstes->close();
    // No event loop runs here, so the deletion that close() leaves pending is carried out by hand.
    // Without this line the QPointer would still hold the window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(erstes.isNull());
    EXPECT_EQ(dienst.fenster(), nullptr);

    dienst.anzeigen(40);
    ASSERT_NE(dienst.fenster(), nullptr);
    EXPECT_TRUE(dienst.fenster()->isVisible());
    EXPECT_EQ(dienst.fenster()->Bar->value(), 40);
}

TEST(Fortschritts_Fenster, AJobShowsAtOnceAndCountsItsItems) {
    Fortschritts_Dienst dienst;
    setze_Fortschrittsanzeige(&dienst);
    {
        Arbeitsfortschritt arbeit(QStringLiteral("Lieder hinzufügen..."), 3);
        Fortschritts_Fenster* fenster = dienst.fenster();
        ASSERT_NE(fenster, nullptr);
        EXPECT_TRUE(fenster->isVisible());
        EXPECT_EQ(fenster->Beschreibung->text(), QStringLiteral("Lieder hinzufügen..."));
        EXPECT_EQ(fenster->Bar->text(), QStringLiteral("0 von 3"));
        arbeit.weiter(2);
        // 2 of 3 is 66.7 percent, rounded to 67.
        EXPECT_EQ(fenster->Bar->value(), 67);
        EXPECT_EQ(fenster->Bar->text(), QStringLiteral("2 von 3"));
        arbeit.weiter(3);
        // The last item alone does not hide the window; that happens when arbeit leaves its block.
        EXPECT_TRUE(fenster->isVisible());
    }
    EXPECT_FALSE(dienst.fenster()->isVisible());
    // An operation that is no job shows no count.
    dienst.setze_Beschreibung(QStringLiteral("Datenbank speichern..."));
    EXPECT_FALSE(dienst.fenster()->Bar->isTextVisible());
    // dienst is local, so it is taken out before it is destroyed.
    setze_Fortschrittsanzeige(nullptr);
}
