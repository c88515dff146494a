#pragma once

#include <cstdint>
#include <functional>

class QWidget;

// Deleting a song: its file goes (to the trash under its readable name, or for good), and the
// song with the highest number moves into the freed number, so that the numbers keep running
// 1..Anzahl_Lieder without gaps. Albums and the aborted-listening file follow.
namespace Lied_loeschen {

// The window that owns the progress window and the questions of the file operations.
inline QWidget* Besitzer = nullptr;
// Waits the given milliseconds, letting the player let go of a file; tests wait no time.
inline std::function<void(int)> warte;
// Called after the albums changed while the album manager is open.
inline std::function<void()> Alben_Verwaltung_aktualisieren;

// Deletes the file of song n; true when it is gone. A file that could not go to the trash is
// put back under its song name.
bool lösche_Lied_Datei(std::int32_t n);
// Deletes song n with its file and closes the gap; true when the table changed.
bool schliesse_Lücke(std::int32_t n);

} // namespace Lied_loeschen
