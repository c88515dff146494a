#pragma once

#include <QString>

#include <functional>

class QWidget;

// The backup directory of the open database and the backup warning threshold: creating the
// directory, extending it by the songs of a finished backup, and reading such an old backup
// database, which planning a backup also uses.
namespace Backup_Pflege {

// The database folder holds a backup directory (or the twin of an interrupted save of it).
bool Backup_Verzeichnis_vorhanden();

// Asks for the folder of an old backup (owned by besitzer) and reads its song database file
// into scratch space; then hands every song's artist and title, in file order, to jedes_Lied,
// with the progress captioned Titel + "...". False when the user cancelled, when the folder
// holds no database (a message captioned Titel), when the version check refused the file, or
// after a message when the file is damaged or incomplete: jedes_Lied was then not called.
bool lese_altes_Backup(QWidget* besitzer, const QString& Titel,
                       const std::function<void(const QString& Artist, const QString& Titel)>& jedes_Lied);

// Creates an empty backup directory after the user's consent, and offers to take in a backup.
void Backup_Verzeichnis_erstellen(QWidget* besitzer);
// Adds the songs of a finished backup database that the directory does not hold yet. Beyond
// 5000 entries nothing is added and nothing written.
void Backup_Verzeichnis_erweitern(QWidget* besitzer);
// Lets the user change the backup warning threshold (Backup_Warnung_MB); an empty answer keeps it.
void Backup_Warnung_ändern();

} // namespace Backup_Pflege
