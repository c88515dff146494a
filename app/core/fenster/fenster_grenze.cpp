#include "app/core/fenster/fenster_grenze.h"

#include "app/core/windows_tools.h"

#include <QPointer>
#include <QWidget>

namespace Fenster_Grenze {
namespace {

// The limited window and the limits it had before.
struct Grenze {
    QPointer<QWidget> Fenster;
    QSize alt_min;
    QSize alt_max;
};

Grenze& grenze() {
    static Grenze g;
    return g;
}

} // namespace

void begrenze_Fenster(QWidget* Fenster, std::int32_t min_Breite, std::int32_t max_Breite, std::int32_t min_Hoehe,
                      std::int32_t max_Hoehe) {
    if (!Fenster) return;
    Grenze& g = grenze();
    // The window's own limits are kept once, so that a second call cannot make the program's
    // limits the ones that the release puts back.
    if (g.Fenster != Fenster) {
        Fenster_freigeben();
        g = {Fenster, Fenster->minimumSize(), Fenster->maximumSize()};
    }
    Fenster->setMinimumSize(Windows_Tools::Twips_zu_Pixel_X(min_Breite), Windows_Tools::Twips_zu_Pixel_Y(min_Hoehe));
    Fenster->setMaximumSize(Windows_Tools::Twips_zu_Pixel_X(max_Breite), Windows_Tools::Twips_zu_Pixel_Y(max_Hoehe));
}

void Fenster_freigeben() {
    Grenze& g = grenze();
    if (g.Fenster) {
        g.Fenster->setMinimumSize(g.alt_min);
        g.Fenster->setMaximumSize(g.alt_max);
    }
    g = {};
}

} // namespace Fenster_Grenze
