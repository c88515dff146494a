#pragma once

#include <cstdint>

class Soravel;

// What the user does with the main window's list: selecting a row shows the song's details, a
// double click or Enter starts or queues the song, the right button opens the song menu, a
// pressed button drags the song to the playlist or album windows; the quick search filters the
// list as the user types and moves the selection with the arrow keys; the sort options, the
// song/album tabs and the menu items of the list options.
namespace Listenbedienung {

void Liste_Click(Soravel& f);
void Liste_DblClick(Soravel& f);
void Liste2_Click(Soravel& f);
void Schnellsuche_Change(Soravel& f);
// Up (hoch) or Down pressed in the search box.
void Schnellsuche_Pfeil(Soravel& f, bool hoch);
void sortieren_Click(Soravel& f, int Index);
void Datenbank_Modus_Click(Soravel& f);
void zeige_Liedinfo(Soravel& f, std::int32_t nr);

void DblClk_Click(Soravel& f, int Index);
void Liste_aktualisieren_Click(Soravel& f, int Index);
void Listensuche_unvisible_Click(Soravel& f);
void LN_lesen_Click(Soravel& f, int Index);

// Shows the settings of the list-option menus as check marks.
void zeige_Einstellungen(Soravel& f);
void verbinde(Soravel& f);

} // namespace Listenbedienung
