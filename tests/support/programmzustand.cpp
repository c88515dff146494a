#include "tests/support/programmzustand.h"

#include "app/core/alben.h"
#include "app/core/backup.h"
#include "app/core/datenbank.h"
#include "app/core/ignorieren.h"
#include "app/maintenance/db_hinzufuegen.h"

namespace testhilfen {

QStringList Einstellungen_Stand::Abweichungen(const Einstellungen_Stand& anderer) const {
    QStringList namen;
#define SORAVEL_EINSTELLUNG_VERGLEICH(name)                                                                            \
    if (!(name == anderer.name)) namen << QStringLiteral("setting " #name);
    SORAVEL_EINSTELLUNGEN(SORAVEL_EINSTELLUNG_VERGLEICH)
#undef SORAVEL_EINSTELLUNG_VERGLEICH
    return namen;
}

void Einstellungen_Stand::setze() const {
#define SORAVEL_EINSTELLUNG_SETZEN(name) Einstellungen::name = name;
    SORAVEL_EINSTELLUNGEN(SORAVEL_EINSTELLUNG_SETZEN)
#undef SORAVEL_EINSTELLUNG_SETZEN
}

void leere_Tabellen() {
    Datenbank::reset();
    Albendaten::reset();
    Ignorieren::reset();
    Backup::reset();
    DB_Hinzufuegen::reset();
}

} // namespace testhilfen
