#pragma once

#include "platform/runtime/linefile.h"

#include <QString>

// Rewrites song database files of the versions 1.00 and 1.01 into the current layout. A 1.00
// file goes through both steps. When the database folder cannot be written, the user may let
// the conversion write into the temporary folder; such a database cannot be saved.
namespace Konverter {

// Both steps are given the path of the database file and the reader the header check left
// open. On true the reader is open on the converted file (whose path may have changed to the
// temporary folder) after its two header lines. On false the original file is in its place.
bool konvertiere_Datenbank_Schemas(QString& pfad, rt::LineReader& datei);
bool konvertiere_Datenbank_Zeiten(QString& pfad, rt::LineReader& datei);

// The same conversion for a database that is only read: the file of the layout of
// Kopfpruefung::Versionsklasse (3 = 1.00, 2 = 1.01) is converted in memory. Nothing is written,
// and no flag of the open database changes. On true the reader holds the converted content,
// named by pfad, after its two header lines; on false (the file cannot be read or does not hold
// the whole old layout) it is left failed.
bool lese_konvertiert(const QString& pfad, int Versionsklasse, rt::LineReader& datei);

// Asks whether to convert into the temporary folder.
bool frage_Temp_Konvertierung();
// TEMP, TMP or TMPDIR, else /tmp; ending with '/'.
QString Temp_Verzeichnis();

} // namespace Konverter
