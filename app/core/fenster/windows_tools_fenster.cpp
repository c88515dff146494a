// The functions of Windows_Tools that work on windows (soravel_core_ui).
#include "app/core/fenster/windows_tools_fenster.h"

#include <QApplication>
#include <QMargins>
#include <QMenuBar>
#include <QWidget>

namespace Windows_Tools {
namespace {

// Takes the four border widths as the distance between the outer rectangle and the content area:
// content that starts 8 pixels right of and 31 below the outer corner gives left 8 and top 31.
// QRect's right() and bottom() lie one pixel inside the true edge, but in both rectangles alike,
// so the difference is exact.
QMargins Rahmen_von(const QWidget* fenster) {
    const QRect aussen = fenster->frameGeometry();
    const QRect innen = fenster->geometry();
    return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
            aussen.bottom() - innen.bottom()};
}

// The frame of the first shown window of the program that has one.
QMargins Rahmen() {
    for (const QWidget* fenster : QApplication::topLevelWidgets()) {
        if (!fenster->isVisible() || fenster->windowFlags().testFlag(Qt::FramelessWindowHint)) continue;
        const Qt::WindowType art = fenster->windowType();
        // Popups, tooltips and the like are top-level widgets too, but their borders say nothing
        // about a normal window's frame.
        if (art != Qt::Window && art != Qt::Dialog) continue;
        const QMargins rahmen = Rahmen_von(fenster);
        // A window that reports no frame is passed over, so that a later one can still supply the
        // measure.
        if (!rahmen.isNull()) return rahmen;
    }
    return {};
}

} // namespace

void setze_Fenster(QWidget* Fenster, std::int32_t nach, std::int32_t x, std::int32_t y, std::int32_t Breite,
                   std::int32_t Hoehe, std::int32_t Flags) {
    if (!Fenster) return;
    // A shown window knows its frame, which the outer size includes.
    if (Flags & SWP_SHOWWINDOW) Fenster->show();
    // For a top-level window, move() places the outer corner, frame included, so the position
    // needs no correction.
    if (!(Flags & SWP_NOMOVE)) Fenster->move(Twips_zu_Pixel_X(x), Twips_zu_Pixel_Y(y));
    if (!(Flags & SWP_NOSIZE)) {
        // A hidden window gets the frame of the program's other windows.
        const QMargins rahmen = Fenster->isVisible() ? Rahmen_von(Fenster) : Rahmen();
        // resize() sets the content size without the frame, so the frame comes off: an outer width
        // of 400 pixels with borders of 8 on both sides leaves 384.
        Fenster->resize(Twips_zu_Pixel_X(Breite) - rahmen.left() - rahmen.right(),
                        Twips_zu_Pixel_Y(Hoehe) - rahmen.top() - rahmen.bottom());
    }
    if (!(Flags & SWP_NOZORDER)) {
        switch (nach) {
        case HWND_TOPMOST: immer_im_Vordergrund(Fenster, true); break;
        case HWND_NOTOPMOST: immer_im_Vordergrund(Fenster, false); break;
        case HWND_BOTTOM: Fenster->lower(); break;
        default: Fenster->raise(); break;
        }
    }
    // Hiding comes before the activation, whose visibility test then leaves a window hidden here
    // alone.
    if (Flags & SWP_HIDEWINDOW) Fenster->hide();
    if (!(Flags & SWP_NOACTIVATE) && Fenster->isVisible()) Fenster->activateWindow();
}

void immer_im_Vordergrund(QWidget* fenster, bool an) {
    // A window already in the wanted state is left untouched, which spares it the hiding and
    // showing again below.
    if (!fenster || fenster->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == an) return;
    // Changing the flags of a shown window hides it.
    const bool sichtbar = fenster->isVisible();
    fenster->setWindowFlag(Qt::WindowStaysOnTopHint, an);
    if (sichtbar) fenster->show();
}

std::int32_t Fensterrahmen_Breite() {
    const QMargins rahmen = Rahmen();
    return Pixel_zu_Twips_X(rahmen.left() + rahmen.right());
}

std::int32_t Fensterrahmen_Titel_Hoehe() {
    const QMargins rahmen = Rahmen();
    return Pixel_zu_Twips_Y(rahmen.top() + rahmen.bottom());
}

std::int32_t Menueleisten_Hoehe() {
    // The bar is never shown; it exists only to be measured, and its one entry gives the size hint
    // a line of text to work with.
    QMenuBar leiste;
    leiste.addMenu(QStringLiteral("Datei"));
    return Pixel_zu_Twips_Y(leiste.sizeHint().height());
}

std::int32_t Fenster_Rechteck(QWidget* Fenster) {
    if (!Fenster || !Fenster->isVisible()) return 0;
    return Fenster->frameGeometry().width();
}

void sende_Nachricht(QWidget* Fenster) {
    if (Fenster) Fenster->close();
}

} // namespace Windows_Tools
