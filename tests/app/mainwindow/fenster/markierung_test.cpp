/*
 * Sends enter events to controls of the main window and checks how the mark follows the pointer
 * and which panels open or close with it. Markierungszustand holds the number of the marked
 * control, with 0 for none, and the colour that unmarked controls return to. Entering a control
 * first undoes the previous mark, so the tests depend on the order of their hovers.
 */
#include "app/mainwindow/fenster/markierung.h"

#include "tests/app/mainwindow/fenster/spielfenster.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

namespace {

namespace ES = Einstellungen;
namespace MK = Markierung;

class Markierung_Test : public spielen::Spielfenster_Test {
protected:
    void SetUp() override {
        Spielfenster_Test::SetUp();
        // These settings are global, so each test starts from fixed values: marking on, both
        // animations off.
        ES::Einstellung_Objekt_markierung_aktiv = true;
        ES::Einstellung_WinAmp_Fernsteuerung_animiert = false;
        ES::Einstellung_Alben_Liste_animiert = false;
    }
    // The pointer comes over the control.
    void ueber(QWidget* w) {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        // sendEvent returns only after the event is handled, so the result can be checked on the
        // next line.
        QCoreApplication::sendEvent(w, &e);
    }
    QColor Hintergrund(const QWidget* w) const { return w->palette().color(QPalette::Window); }
    QColor markiert() const { return Kategorien::Farbe(ES::Einstellung_Markierte_Farbe); }
    QColor Normal() const { return QColor(f.Markierungszustand.Normale_Farbe()); }
};

TEST_F(Markierung_Test, MovingFromBoxToBoxMovesTheMark) {
    QCheckBox* a = f.zeige_Kategorie[2];
    QCheckBox* b = f.zeige_Kategorie[3];
    // Noted before the first hover, because marking may change the background but must leave the
    // text colour as it was.
    const QColor schrift = a->palette().color(QPalette::WindowText);
    ueber(a);
    EXPECT_EQ(Hintergrund(a), markiert());
    EXPECT_EQ(f.Markierungszustand.Markiertes_Objekt(), 29);
    ueber(b);
    EXPECT_EQ(Hintergrund(a), Normal());
    EXPECT_EQ(Hintergrund(b), markiert());
    EXPECT_EQ(a->palette().color(QPalette::WindowText), schrift);
    // Buttons show the mark in bold.
    ueber(f.Lied_starten);
    EXPECT_TRUE(f.Lied_starten->font().bold());
    EXPECT_EQ(Hintergrund(b), Normal());
    // Number 0 removes the mark without setting another.
    MK::Mousemove_Effekt(f, 0);
    EXPECT_FALSE(f.Lied_starten->font().bold());
    EXPECT_EQ(f.Markierungszustand.Markiertes_Objekt(), 0);
}

TEST_F(Markierung_Test, TheTabStripsCaptionsStayReadableOnceTheMarkLeaves) {
    QTabBar* reiter = f.Datenbank_Modus;
    const QColor schrift = reiter->palette().color(QPalette::WindowText);
    // If both colours were equal, the checks below could not tell a restored caption from one
    // painted in the background colour.
    ASSERT_NE(schrift, Normal());
    ueber(reiter);
    EXPECT_EQ(reiter->palette().color(QPalette::ButtonText), markiert());
    ueber(f.Liste);
    EXPECT_EQ(reiter->palette().color(QPalette::WindowText), schrift);
    EXPECT_EQ(reiter->palette().color(QPalette::ButtonText), schrift);
}

TEST_F(Markierung_Test, SwitchedOffTheMarkingMarksNothingAndOpensNoPanel) {
    ueber(f.zeige_Kategorie[2]);
    // Switched off while a box is still marked: the next hover has to clear that old mark, yet set
    // no new one.
    ES::Einstellung_Objekt_markierung_aktiv = false;
    ueber(f.WinAmp_Show);
    EXPECT_EQ(Hintergrund(f.zeige_Kategorie[2]), Normal());
    EXPECT_EQ(f.Markierungszustand.Markiertes_Objekt(), 0);
    EXPECT_TRUE(f.WinAmp_Frame->isHidden());
}

TEST_F(Markierung_Test, ThePlayerPanelOpensByHoverAndClosesOnOtherControls) {
    // The checks follow each hover directly, so an animated panel must also have reached its end
    // state when the event returns.
    for (const bool animiert : {false, true}) {
        ES::Einstellung_WinAmp_Fernsteuerung_animiert = animiert;
        ueber(f.WinAmp_Show);
        EXPECT_FALSE(f.WinAmp_Frame->isHidden());
        // A control inside the panel takes the mark without closing it.
        ueber(f.WinAmp_Stop);
        EXPECT_FALSE(f.WinAmp_Frame->isHidden());
        EXPECT_TRUE(f.WinAmp_Stop->font().bold());
        ueber(f.Liste);
        EXPECT_TRUE(f.WinAmp_Frame->isHidden());
    }
}

TEST_F(Markierung_Test, TheAlbumTitleListSlidesToItsPlace) {
    const int R = f.zweite_Liste->x();
    const int T = f.Liste->x();
    // The open list starts a fifth of the way into the main list and reaches to the label's left
    // edge. With T = 10 and a width of 300, links is 10 + 60 = 70.
    const int links = T + static_cast<int>(std::nearbyint(0.2 * f.Liste->width()));
    // In song mode the narrow label opens nothing.
    ueber(f.zweite_Liste);
    EXPECT_TRUE(f.Liste2->isHidden());
    ueber(f.Liste);
    Albendaten::neue_Datenbank();
    Albendaten::neues_Album();
    Albendaten::schreibe_Alben_Datei();
    f.Datenbank_Modus->setCurrentIndex(1);
    for (const bool animiert : {false, true}) {
        ES::Einstellung_Alben_Liste_animiert = animiert;
        // Only x and width may change while sliding, so y and height are noted beforehand.
        const int oben = f.Liste2->y();
        const int hoehe = f.Liste2->height();
        ueber(f.zweite_Liste);
        ASSERT_FALSE(f.Liste2->isHidden()) << animiert;
        EXPECT_EQ(f.Liste2->geometry(), QRect(links, oben, R - links, hoehe)) << animiert;
        ueber(f.Liste2);
        EXPECT_FALSE(f.Liste2->isHidden());
        ueber(f.Liste);
        EXPECT_TRUE(f.Liste2->isHidden());
        // Closed, the list lies at the label's edge with no width, which is also where the next
        // pass starts.
        EXPECT_EQ(f.Liste2->x(), R);
        EXPECT_EQ(f.Liste2->width(), 0);
    }
}

} // namespace
