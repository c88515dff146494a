#pragma once

class Soravel;

// The main window's remote control of the player: the poll tick that keeps the panel's time,
// position and state up to date and gives autoplay its turn, the panel's buttons and sliders, the
// player's options in the menu and the sliding of the panel over the song buttons.
namespace Fernsteuerung_Panel {

// One tick: finds the player, hides it on request, lets autoplay act and updates the panel. A
// tick that a player start runs inside another tick only finds the player and its state.
void Timer_Timer(Soravel& f);
// Sends the volume slider's value to the player and keeps it as the setting.
void WinAmp_Vol_Change(Soravel& f);

void WinAmp_Play_Click(Soravel& f);
void Winamp_Pause_Click(Soravel& f);
void WinAmp_Stop_Click(Soravel& f);
void WinAmp_zurueck_MouseDown(Soravel& f);
void WinAmp_zurueck_MouseUp(Soravel& f);
void WinAmp_vor_MouseDown(Soravel& f);
void WinAmp_vor_MouseUp(Soravel& f);
void WinAmp_Position_MouseDown(Soravel& f);
// The thumb was dragged to the slider's value.
void WinAmp_Position_Scroll(Soravel& f);
// The button was released at x pixels from the slider's left edge.
void WinAmp_Position_MouseUp(Soravel& f, int x);
void WinAmp_Zeit_Click(Soravel& f);

void Menue_WinAmp_Fernsteuerung_Click(Soravel& f);
void Menue_WinAmp_Fernsteuerung_animiert_Click(Soravel& f);
void WinAmp_FS_Lautstaerke_Click(Soravel& f);
void Winamp_Mini_verstecken_Click(Soravel& f);
void Menue_WinAmp_verstecken_Click(Soravel& f);
void Menue_WinAmp_Beenden_Click(Soravel& f, int Index);
void WinAmp_Verzeichnis_waehlen_Click(Soravel& f);
void Zeit_Anzahl_Click(Soravel& f);

// Slides the panel in over the song buttons, or out to the spot that opens it.
void zeige_Fernsteuerung(Soravel& f, bool animiert);
void verstecke_Fernsteuerung(Soravel& f, bool animiert);

// Shows the player settings as check marks.
void zeige_Einstellungen(Soravel& f);
void verbinde(Soravel& f);

} // namespace Fernsteuerung_Panel
