/*
 * Hands the owner window and title on to the platform layer's folder browser.
 */
#include "app/core/verzeichniswahl.h"

#include "platform/shell/folderbrowser.h"

namespace Verzeichniswahl {

QString waehle_Verzeichnis(QWidget* Besitzer, const QString& Titel) { return shell::browseForFolder(Besitzer, Titel); }

} // namespace Verzeichniswahl
