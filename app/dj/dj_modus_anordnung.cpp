#include "app/dj/dj_modus_anordnung.h"

#include <algorithm>

namespace DJ_Modus_Anordnung {

Kinder anordnen(double rahmen_breite, const Kinder& groessen, double rand) {
    Kinder k = groessen;
    k.Titel1.Left = 0;
    k.Titel1.Top = 0;
    k.Titel1.Width = std::max(0.0, (rahmen_breite - groessen.Mixer.Width) / 2 - rand);
    // A narrow display is still high enough for its two lines in the smallest font.
    k.Titel1.Height = std::max(k.Titel1.Width / 6, groessen.Titel1.Height);
    k.Titel2 = k.Titel1;
    k.Titel2.Left = k.Titel1.Left + k.Titel1.Width + groessen.Mixer.Width;
    k.Mixer.Left = k.Titel1.Left + k.Titel1.Width;
    k.Mixer.Top = k.Titel1.Top;
    k.Liste.Left = std::max(0.0, k.Mixer.Left - groessen.Liste.Width);
    k.Liste.Top = k.Titel1.Top + k.Titel1.Height;
    k.Kategorien.Left = k.Mixer.Left + k.Mixer.Width;
    k.Kategorien.Top = k.Liste.Top;
    k.Wunschliste.Left = k.Kategorien.Left + k.Kategorien.Width;
    k.Wunschliste.Top = k.Kategorien.Top;
    return k;
}

} // namespace DJ_Modus_Anordnung
