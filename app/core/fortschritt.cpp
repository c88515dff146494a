#include "app/core/fortschritt.h"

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
