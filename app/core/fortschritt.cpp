#include "app/core/fortschritt.h"

#include "app/core/werkzeuge.h"

#include <algorithm>
#include <cmath>

namespace {

class Keine_Anzeige final : public Fortschrittsanzeige {
public:
    void setze_Beschreibung(const QString&) override {}
    void anzeigen(std::int32_t) override {}
};

Keine_Anzeige keine;
Fortschrittsanzeige* aktuell = &keine;

} // namespace

Fortschrittsanzeige& Fortschritt() { return *aktuell; }
void setze_Fortschrittsanzeige(Fortschrittsanzeige* anzeige) { aktuell = anzeige ? anzeige : &keine; }

void Fortschritt_in_Schritten::melde(std::int64_t teil) {
    const std::int32_t prozent = Werkzeuge::Prozent(gesamt_, teil);
    if (prozent != gemeldet_) Fortschritt().anzeigen(prozent);
    gemeldet_ = prozent;
    // The next percentage is reached half a percent on; where that falls exactly on an item, the
    // rounding to even may keep the old one for that item, which then looks once more.
    const auto naechster = static_cast<std::int64_t>(std::ceil((prozent + 0.5) * static_cast<double>(gesamt_) / 100.0));
    naechster_ = std::max(naechster, teil + 1);
}
