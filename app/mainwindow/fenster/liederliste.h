#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class Soravel;
namespace Liedaenderung {
class Folger;
}

// The main window's list: the songs that pass the category filter and the quick search, or the
// albums, with the number behind each row kept in the window's list model; the totals, the titles
// of an album; the category boxes, the category combo box and the category entries of the popup
// menu filled from the category table. The lookups read the tab and the selected rows and ask
// the list model.
namespace Liederliste {

// Rebuilds the list for the current tab: 0 songs, 1 albums.
void aktualisiere_Liste(Soravel& f);
// While the answer lives, the list is rebuilt at each notice of changed songs
// (app/core/liedaenderung.h).
std::unique_ptr<Liedaenderung::Folger> folge_den_Tabellen(Soravel& f);
void zeige_Liederliste(Soravel& f);
// Builds the rows and the totals from the song numbers of the list model.
void erstelle_Liste(Soravel& f);
// Shows exactly these songs, in this order.
void zeige_Lieder(Soravel& f, const std::vector<std::int32_t>& lieder);
void zeige_Albenliste(Soravel& f);
void zeige_Albumtitel(Soravel& f, std::int32_t album);
// Refills the category controls from the category table; then the start categories
// (Startkategorien) or a rebuild of the list.
void aktualisiere_Kategorie_List(Soravel& f, bool Startkategorien);
void setzte_Startkategorien(Soravel& f);

// The song (album) number in row zeile (from 0) of the list; 0 outside it.
std::int32_t Lied_Nr(const Soravel& f, int zeile);
// The album of the selected row on the album tab; 0 otherwise.
std::int32_t Album_Nr(const Soravel& f);
// The song of the selected title of that album; 0 when none or not in the database.
std::int32_t Album_Lied_Nr(const Soravel& f);
// The selected song: the selected row on the song tab, the selected album title's song on the
// album tab; 0 for none.
std::int32_t gewaehltes_Lied(const Soravel& f);
// "Titel (Artist)" of song nr.
QString zeige_Artist_Titel(std::int32_t nr);

} // namespace Liederliste
