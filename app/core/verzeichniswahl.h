#pragma once

#include <QString>

class QWidget;

// The folder chooser that the windows share.
namespace Verzeichniswahl {

// Lets the user choose a folder, owned by the window, with the title as its prompt. The path has
// no trailing '/' (except the root); "" when the user cancels.
QString waehle_Verzeichnis(QWidget* Besitzer, const QString& Titel);

} // namespace Verzeichniswahl
