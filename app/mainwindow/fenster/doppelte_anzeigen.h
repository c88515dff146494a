#pragma once

#include "platform/runtime/datetime.h"

#include <QString>

class Soravel;

// The special views of the main window's list: songs with duplicates (by artist and title, by
// artist, by title, by file size and date) and the songs whose files are dated on or after a
// day. Their menu items stand in the menu "&Lieder".
namespace Doppelte_Anzeigen {

// Lists the songs that have a duplicate of the kind (Doppelte_Suche::Art); text names the kind in
// the progress caption ("Artisten ", "Titel " or empty).
void suche_doppelte(Soravel& f, int art, const QString& text);
// Lists the songs dated on or after the day of ab, asking first whether only the checked
// categories count (unless "Alle" is checked).
void zeige_Lieder_ab(Soravel& f, rt::DateTime ab);
// Asks for the day (preset today) and lists the songs since.
void Lieder_ab_Datum_Click(Soravel& f);

void verbinde(Soravel& f);

} // namespace Doppelte_Anzeigen
