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

// Copies or moves the file of each song whose folder is there to its target, one at a time, by
// the shell's file operation without questions and without replacing anything. Answers for each
// song whether its file arrived (and, for a move, left the database folder).
std::vector<bool> übertrage(const std::vector<Auflösen_Plan::Ziel>& plan, const QString& Zielordner,
                            const std::vector<bool>& Ordner_da, bool bewegen, QWidget* Besitzer);

// What Ok ended with.
enum class Ergebnis { abgebrochen, kopiert, bewegt };

// Ok of the window: asks for the target (the database folder, or one the user chooses), makes
// the folders, copies or moves the files and, after a move, updates and saves the tables. Songs
// that could not be copied or moved are reported in one message.
Ergebnis Ok(QWidget* Besitzer, const Auflösen_Plan::Wahl& ebenen, const Auflösen_Plan::Wahl& teile, bool bewegen);

} // namespace Auflösen_Lauf
