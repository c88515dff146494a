#pragma once

#include "app/core/datenbank.h"
#include "app/exchange/lied_abgleich.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

class QWidget;

// The comparison file (.MVD): every song of a database with what tells whether another computer
// has it too: its names, its size, its playing time and its file's date. The header lines, the
// count, then 12 lines per song in song order (artist, size, hours, minutes, seconds, title, day,
// month, year, hour, minute, second of the file date); no end line.
namespace Vergleichsdatei {

// The file's bytes for songs 1..anzahl of the table, with the file dates by song number. A song
// whose file has no date (it is missing) cannot be supplied: it keeps its place, since a song's
// place in the file is its number here and a request names it so, but it is dated
// Nicht_angeboten(), and the reader passes over it.
QByteArray Inhalt(const std::vector<Datenbank::Lied>& lieder, std::int32_t anzahl,
                  const Lied_Abgleich::Dateidaten& daten);
// The date of a song the file does not offer: 30 December 1899, 00:00:00, which no song file has.
rt::DateTime Nicht_angeboten();

// The menu command: asks where to write the comparison file of the open database, asks before
// replacing a file, reads the file dates and writes it; then says which songs it did not offer
// because their files are missing. False when nothing was written (cancelled, or after the message
// about the failed write, which leaves no partial file).
bool erstellen(QWidget* besitzer);

// Where an exchange file of this computer is written: the save dialog, then, for a file that
// exists, the question (Yes/No) with the caption. Empty when cancelled or declined.
QString Speicherziel(QWidget* besitzer, const QString& filter, const QString& frage, const QString& titel);
// The question before a file that exists is replaced.
QString Frage_ueberschreiben();

// A comparison file held against the open database: the entries (Lied_Abgleich::Eintrag) of the
// songs missing here and of those that differ, each in file order, and the count of identical ones.
struct Ergebnis {
    std::vector<QString> fehlende;
    std::vector<QString> andere;
    std::int32_t gleiche = 0;
};

// Reads the comparison file and compares it with the open database, whose file dates are read
// first. A song the file does not offer is neither missing, changed nor identical. A file of another program, of
// another version or of another kind is refused after its message; a file that cannot be read, ends early or holds a
// malformed value gives one message naming it. On false ergebnis is unchanged.
bool vergleiche(const QString& pfad, Ergebnis& ergebnis);

} // namespace Vergleichsdatei
