#include "app/dj/dj_modus_anordnung.h"

#include <algorithm>

namespace DJ_Modus_Anordnung {

Kinder anordnen(std::int32_t rahmen_breite, const Kinder& groessen, std::int32_t rand) {
    Kinder k = groessen;
    k.Titel1.Links = 0;
    k.Titel1.Oben = 0;
    k.Titel1.Breite = std::max(0, (rahmen_breite - groessen.Mixer.Breite) / 2 - rand);
    k.Titel1.Hoehe = k.Titel1.Breite / 6;
    k.Titel2 = k.Titel1;
    k.Titel2.Links = k.Titel1.Links + k.Titel1.Breite + groessen.Mixer.Breite;
    k.Mixer.Links = k.Titel1.Links + k.Titel1.Breite;
    k.Mixer.Oben = k.Titel1.Oben;
    k.Liste.Links = std::max(0, k.Mixer.Links - groessen.Liste.Breite);
    k.Liste.Oben = k.Titel1.Oben + k.Titel1.Hoehe;
    k.Kategorien.Links = k.Mixer.Links + k.Mixer.Breite;
    k.Kategorien.Oben = k.Liste.Oben;
    k.Wunschliste.Links = k.Kategorien.Links + k.Kategorien.Breite;
    k.Wunschliste.Oben = k.Kategorien.Oben;
    return k;
}

} // namespace DJ_Modus_Anordnung
