#pragma once

#include <cstdint>

class Playlistfenster;
class Soravel;

// The main window's bridges to the player and to other windows: playing the selected song or an
// album, handing songs to the playlist window and centring it, the list of songs without playing
// time, and the two entries into the DJ mode.
namespace Lied_Start {

// Plays the selected song of the list, or the selected title of the album; nothing without one.
void Lied_starten_Click(Soravel& f);
// The playlist window before songs are handed to it: shown when it is not loaded
// ("Playlist\Status"); nullptr without one, and the songs have nowhere to go.
Playlistfenster* Playlist_gezeigt(Soravel& f);
void add_to_Playlist_Click(Soravel& f);
void Lieder_add_to_Playlist_Click(Soravel& f);
void zentriere_Playlist_Click(Soravel& f);
void zeige_Zeit_null_Click(Soravel& f);

void verbinde(Soravel& f);

} // namespace Lied_Start
