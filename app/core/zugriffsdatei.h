#pragma once

#include "platform/runtime/datetime.h"

#include <QString>

// The lock file "MP3_Info.DBG": while a program has a database open, its folder names the
// computer, the user and the moment of the opening.
namespace Zugriffsdatei {

// Writes the lock file of DB_Verzeichnis; an error is shown, never returned.
void schreibe_Zugriffsdatei();
// Reads a lock file; false after a message.
bool lese_Zugriffsdatei(const QString& pfad, rt::DateTime& zeitpunkt, QString& computer, QString& benutzer);
// The test before a database is opened: true when it may be opened.
bool pruefe_Zugriffsdatei();

} // namespace Zugriffsdatei
