#pragma once

#include "platform/runtime/datetime.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The special views of the song list: songs that share artist and title, artist, title, or file
// size and file date; and the songs whose files are dated on or after a day.
namespace Doppelte_Suche {

enum Art : int { Artist_und_Titel = 1, Artisten = 2, Titel = 3, Datum_und_Groesse = 4 };

// The file date of each song (index = song number, 0 unused); nothing for a missing file.
using Datei_Daten = std::vector<std::optional<rt::DateTime>>;

// The songs that have a duplicate of the given kind: each group of equal songs as a block in
// ascending song numbers, the blocks ordered by their smallest number. Texts compare exactly.
// For Datum_und_Groesse the file dates are needed; a song without a file is never a duplicate.
std::vector<std::int32_t> suche_doppelte(int art, const Datei_Daten& daten = {});

// The modification times of the song files 1..anzahl of the open database, with progress shown.
// When the session ends meanwhile, the songs not yet looked at have none: the caller, asking
// forms::shuttingDown(), uses nothing of them.
Datei_Daten lese_Datei_Daten(std::int32_t anzahl, const QString& Beschreibung);
// The same for the song files of the database in ordner (ending with '/').
Datei_Daten lese_Datei_Daten(const QString& ordner, std::int32_t anzahl, const QString& Beschreibung);

// The songs (ascending) whose files are dated on or after the day of ab, counted in whole days up
// to heute, among the songs whose category passes; missing files are skipped. Empty when ab is
// not before heute.
std::vector<std::int32_t> Lieder_ab_Datum(rt::DateTime ab, rt::DateTime heute,
                                          const std::function<bool(std::uint8_t Kategorie)>& Kategorie_gewaehlt);

} // namespace Doppelte_Suche
