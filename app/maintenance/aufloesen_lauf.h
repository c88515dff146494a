#pragma once

#include "app/maintenance/aufloesen_plan.h"

#include <QString>

#include <cstdint>
#include <vector>

class QWidget;

// Dissolving the database: the questions, the passes that make the folders and copy or move the
// song files, and what a move does to the song table.
namespace Auflösen_Lauf {

// The question of the menu entry, with the number of songs; true for Yes.
bool frage_Auflösen();
// The question when the user chooses to move the songs; true for Yes.
bool bestätige_Bewegen();

// The folders of the plan under the target (with a trailing '/'), each made once. Answers for
// each song whether its folder is there now.
std::vector<bool> erstelle_Ordner(const std::vector<Auflösen_Plan::Ziel>& plan, const QString& Zielordner);

// Copies the file of each song whose folder is there to its target, one at a time, by the shell's
// file operation without questions and without replacing anything; for a move, a second name of
// the file where the target lies on the same file system. The files go as one batch that is on the
// disk before the answer. Answers for each song whether its file arrived (none when the disk
// reported an error). The files of a move stay in the database folder: they leave it once the
// tables are saved without them (Ok).
std::vector<bool> übertrage(const std::vector<Auflösen_Plan::Ziel>& plan, const QString& Zielordner,
                            const std::vector<bool>& Ordner_da, bool bewegen, QWidget* Besitzer);

// What Ok ended with.
enum class Ergebnis { abgebrochen, kopiert, bewegt };

// Ok of the window: asks for the target (the database folder, or one the user chooses), makes
// the folders, copies or moves the files and, after a move, updates and saves the tables and only
// then removes the moved songs' files from the database folder. Songs that could not be copied or
// moved are reported in one message.
Ergebnis Ok(QWidget* Besitzer, const Auflösen_Plan::Wahl& ebenen, const Auflösen_Plan::Wahl& teile, bool bewegen);

} // namespace Auflösen_Lauf
