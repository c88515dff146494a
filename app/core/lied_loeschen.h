#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

// Deleting and replacing a song's file. Deleting: its file goes (to the trash under its readable name, or for good),
// and the song with the highest number moves into the freed number, so that the numbers keep running 1..Anzahl_Lieder
// without gaps. Albums and the aborted-listening file follow.
namespace Lied_loeschen {

// The window that owns the progress window and the questions of the file operations.
inline QWidget* Besitzer = nullptr;
// Called after the albums changed while the album manager is open.
inline std::function<void()> Alben_Verwaltung_aktualisieren;
// Copies the song selected in the main window somewhere the user chooses (before a replacement).
inline std::function<void()> Lied_kopieren;

// Deletes the file of song n; true when it is gone. A file that could not go to the trash is
// put back under its song name.
bool lösche_Lied_Datei(std::int32_t n);
// Deletes song n with its file and closes the gap; true when the table changed.
bool schliesse_Lücke(std::int32_t n);
// Replaces the file of song n by the given file, after the user's questions; true when it was
// replaced and the song took over the new file's tag, size and playing time. The new file is
// copied in before the old one goes, so that the song never is without a file.
bool Lied_austauschen(const QString& datei, std::int32_t n);

} // namespace Lied_loeschen
