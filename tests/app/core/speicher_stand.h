#pragma once

#include "app/core/alben.h"
#include "app/core/datenbank.h"

// The two states of the database of the save test: the old one in the folder and the new one
// that the save writes. Either may be found after a crash, never anything else.
namespace Speicherstand {

inline constexpr int Lieder_alt = 30;
inline constexpr int Alben_alt = 2;

// The old state in the tables (made for DB_Verzeichnis).
inline void lege_alt_an() {
    using namespace Datenbank;
    setze_Standard_Kategorien(true);
    for (int i = 1; i <= Lieder_alt; ++i) {
        Lieder[i].Anzahl = i;
        Lieder[i].Artist = QStringLiteral("Artist %1").arg(i);
        Lieder[i].Titel = QStringLiteral("Titel %1").arg(i);
        Lieder[i].Dateigröße = 3000 + i;
        Lieder[i].Kategorie = static_cast<std::uint8_t>(i % 6 + 1);
    }
    Anzahl_Lieder = Lieder_alt;
    Albendaten::neue_Datenbank();
    for (int a = 1; a <= Alben_alt; ++a) Albendaten::neues_Album();
    Albendaten::Alben_geändert = true;
}

// From the old state to the new one: one song and one album more, a play count changed.
inline void aendere() {
    using namespace Datenbank;
    ++Lieder[1].Anzahl;
    ++Anzahl_Lieder;
    Lieder[Anzahl_Lieder] = Lieder[2];
    Lieder[Anzahl_Lieder].Titel = QStringLiteral("Neu");
    Albendaten::neues_Album();
    Albendaten::Alben_geändert = true;
}

} // namespace Speicherstand
