#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class QWidget;

// Deleting and replacing a song's file. Deleting: its file goes (to the trash under its readable name, or for good),
// and the song with the highest number moves into the freed number, so that the numbers keep running 1..Anzahl_Lieder
// without gaps. Albums and the aborted-listening file follow.
namespace Lied_loeschen {

// What deleting and replacing need of the main window, which installs it at start. A file
// operation or a replacement while nothing is installed stops the program with a fatal message:
// the user's answer to copy the old version first would be lost unseen.
class Hooks {
public:
    virtual ~Hooks() = default;
    // The window that owns the progress window and the questions of the file operations.
    virtual QWidget* Besitzer() = 0;
    // Copies the song selected in the main window somewhere the user chooses (before a replacement).
    virtual void Lied_kopieren() = 0;
};

// Installs the hooks; nullptr removes them. The caller keeps ownership.
void setze_Hooks(Hooks* hooks);

// Deletes the file of song n; true when it is gone. A file that could not go to the trash is
// put back under its song name.
bool lösche_Lied_Datei(std::int32_t n);
// Deletes song n with its file and closes the gap; true when the table changed.
bool schliesse_Lücke(std::int32_t n);
// Song letzter now lies in the file of number n: the album titles of n are marked missing and
// those of letzter follow it, so do its aborted-listening records, and its record becomes record
// n. The count of the table stays.
void uebernimm_Nummer(std::int32_t letzter, std::int32_t n);
// Closes the gaps of the table (numbers whose file is missing) without asking: missing songs at
// the end go, and the last song moves into every other gap, so that the numbers 1..Anzahl_Lieder
// all have files; the renames are safe under a kill at every step (Umnummerierung). Album titles
// of the songs that went are marked missing, those of moved songs follow them, and so do the
// aborted-listening records. Answers the songs that went. At the end of the session no further
// step begins; the gaps left stay for another time.
std::int32_t schliesse_Lücken();
// The same for songs that leave the table although their files are still there, because copies of
// them lie elsewhere now (gehen, by the songs' numbers before): the last songs move into their
// numbers, the files they left there waiting under a temporary name until the next save of the
// tables removes them, and the files left at the numbers after the new count are theirs; the caller
// removes those once the tables are saved. Its progress shows under the text given.
std::int32_t schliesse_Lücken(const std::vector<bool>& gehen, const QString& Beschreibung);
// Saves the tables at once after gaps were closed (unless the database is not to be saved); the
// database stays open. True when they were written.
bool speichere_nach_Luecken();
// Fills the gaps of the table (numbers whose file is missing) after the user's question: missing
// songs at the end go, and the last song moves into every other gap. Then the numbers
// 1..Anzahl_Lieder all have files and the tables are saved. Answers the gaps filled, -1 when
// nothing was done (no songs, or the user declined).
std::int32_t fülle_Lücken();
// Replaces the file of song n by the given file, after the user's questions; true when it was
// replaced and the song took over the new file's tag, size and playing time. The new file is
// copied in before the old one goes, so that the song never is without a file.
bool Lied_austauschen(const QString& datei, std::int32_t n);

} // namespace Lied_loeschen
