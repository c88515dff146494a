#pragma once

#include <QString>

#include <cstdint>

class Soravel;

// The main window's operations on song files: copying the selected song's file (or those of
// all listed songs) somewhere else, deleting the selected song, replacing its file, showing its
// facts and choosing its category. The song menu items live in the menu "&Lieder".
namespace Lied_Dateioperationen {

// Copies song n's file to the path; a failure is told to the user. True when it was copied.
bool kopiere_Lied(Soravel& f, std::int32_t n, const QString& ziel);

void Lied_kopieren_Click(Soravel& f);
void Lied_loeschen_Click(Soravel& f);
void Lieder_kopieren_Click(Soravel& f);
// Fills the gaps of the song table and shows the list anew when there were any.
void Lücken_füllen_Click(Soravel& f);
void Menue_Lied_Info_Click(Soravel& f);
void Menue_Lied_Kategorie_Click(Soravel& f);
void Menue_Lied_tauschen_Click(Soravel& f);

void verbinde(Soravel& f);

} // namespace Lied_Dateioperationen
