#pragma once

class Soravel;

// The main window's own options (minimising, the tray icon, the mouse-over marking, the
// remembered position, deleting into the trash, the animated album-title list, the marking
// colours, uninstalling) and the commands that open or centre other windows, show the
// command-line help, list the songs of category "Alle" and end the program.
namespace Optionen {

void Fenster_minimieren_Click(Soravel& f, int Index);
void Systray_always_Click(Soravel& f);
void Mousemove_markierung_Click(Soravel& f);
void Position_merken_Click(Soravel& f);
void Papierkorb_loeschen_Click(Soravel& f);
void Menue_Liste2_animiert_Click(Soravel& f);
void markierte_Farbe_Click(Soravel& f);
void markierte_Listen_Farbe_Click(Soravel& f);
void Uninstall_Click(Soravel& f);
void Menue_Display_Setup_Click(Soravel& f);
void zeige_Info(Soravel& f);
void zeige_Parameter(Soravel& f);
void zeige_Kategorie_Alle(Soravel& f);
void MP_Beenden(Soravel& f);
// Shows these settings as check marks.
void zeige_Einstellungen(Soravel& f);
void verbinde(Soravel& f);

} // namespace Optionen
