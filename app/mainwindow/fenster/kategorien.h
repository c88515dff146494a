#pragma once

#include <QColor>

#include <cstdint>

class Soravel;

// The category boxes of the main window with their left and right clicks, the scheme buttons
// with their three modes, the scheme entries of the popup menu, the category combo box that
// changes the selected song's category, the colours of the boxes' captions and the menu items
// of these.
namespace Kategorien {

void zeige_Kategorie_Click(Soravel& f, int Index);
// The right button released over box Index.
void zeige_Kategorie_MouseUp(Soravel& f, int Index);
// The right click on box Index, as the setting "Kategorie-Rechtsklick" says.
void Kategorie_Rechtsklick(Soravel& f, int Index);
// Shows only category Index; when its box is ticked, every category but it and "Alle" instead.
void zeige_nur_Kategorie(Soravel& f, int Index);

void Anz_Kat_Schemas_Click(Soravel& f, int anzahl);
void Kategorie_Schema_Click(Soravel& f, int s);
void speichere_Kategorie_Schema(Soravel& f, int s);
void aendere_Schema_Kurzbeschreibung(Soravel& f, int s);
void aktualisiere_Schema_Menue(Soravel& f);

void Katrechts_Click(Soravel& f, int Index);
void Kategorien_merken_Click(Soravel& f);
void Kat_Schema_zuweisen_Click(Soravel& f);
void Kat_Schema_Kurzbeschreibung_Click(Soravel& f);
void Kategorie_Farbe_Click(Soravel& f);

// A category chosen in the combo box for the selected song.
void Lied_Kategorie_Click(Soravel& f);
void faerbe_Kategorien(Soravel& f);
void setze_Textfarbe(Soravel& f, int k, const QColor& farbe);
// A colour as the settings keep it (0x00BBGGRR).
QColor Farbe(std::int32_t wert);

// Shows the settings of these menus as check marks.
void zeige_Einstellungen(Soravel& f);
void verbinde(Soravel& f);

} // namespace Kategorien
