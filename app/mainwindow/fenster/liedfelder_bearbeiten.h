#pragma once

#include <cstdint>
#include <vector>

class QMenu;
class Soravel;

// What the user changes in the stored fields of songs from the main window: the play count,
// artist and title of the selected song (on the album tab: the song of the selected title), and
// the play counts, categories and file data of all songs in the list. The menu "&Lieder" holds
// the commands; its items carry their documented object names.
namespace Liedfelder_Bearbeiten {

// The songs of all rows of the list, from the first row to the last.
std::vector<std::int32_t> gelistete_Lieder(const Soravel& f);

void Anzahl_DblClick(Soravel& f);
// Artist (or title) of the selected song, in the record, the file's tag and the list.
void Text_DblClick(Soravel& f, bool Artist);
void Reset_Anzahl_Click(Soravel& f);
void aktuellen_Namen_einlesen_Click(Soravel& f);
void Artist_Titel_Clipboard_Click(Soravel& f);

void alle_Lieder_loeschen_Click(Soravel& f);
void Liste_einlesen_Click(Soravel& f);
void Lieder_Kategorie_aendern_Click(Soravel& f);
void Lieder_Anzahl_Click(Soravel& f);
void Durchschnitts_Anzahl_Click(Soravel& f);
void alle_Anzahl_aendern_Click(Soravel& f);
void Lieder_add_to_Album_Click(Soravel& f);
void Lieder_Namen_einlesen_Click(Soravel& f);
// Opens the text export of the listed songs; nothing on an empty list.

void verbinde(Soravel& f);

} // namespace Liedfelder_Bearbeiten
