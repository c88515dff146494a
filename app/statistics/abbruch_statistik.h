#pragma once

#include "app/core/datenbank.h"
#include "app/statistics/listenzeile.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

// The songs whose playing was aborted, from the file "MP3_Info.ABR" of the database folder: the
// seconds listened and the number of aborted plays of each song, and the view's lines in the
// order of an option.
namespace Abbruch_Statistik {

// The caption of both messages.
QString Titel();
QString keine_Datei_Meldung();
QString Fehler_Meldung();

// Per song number 0..Max_Lieder (0 unused): the seconds listened before the aborts, and the aborts.
struct Summen {
    std::vector<std::int64_t> Sekunden = std::vector<std::int64_t>(Datenbank::Max_Lieder + 1);
    std::vector<std::int32_t> Abbrueche = std::vector<std::int32_t>(Datenbank::Max_Lieder + 1);
};

enum class Eintrag { gezaehlt, uebergangen, Fehler };

// One item of the file (a field of a line, up to a comma or the line end, blanks kept): the song
// number in characters 1-4, the seconds from character 7 on; "VOLL" (any case), items shorter
// than 7 characters, numbers below 1 and values that are no number are passed over, "0" counts
// as an abort after 0 seconds. A song number above Max_Lieder is an error.
Eintrag nimm_Eintrag(QStringView eintrag, Summen& summen);

enum class Ergebnis { gelesen, keine_Datei, Fehler };

struct Lesung {
    Ergebnis ergebnis = Ergebnis::keine_Datei;
    Summen summen; // empty unless gelesen
};

// Reads the file of the database folder ordner (ending with '/'), found as the data files are
// (case ignored, a lone twin put back); nothing is written.
Lesung lese(const QString& ordner);
// The same from the bytes of a file.
Lesung lese_Bytes(const QByteArray& bytes);

enum Option : int {
    alle = 1,
    unter_x = 2,
    ueber_x = 3,
    genau_x = 4,
};

using Zeile = Listenzeile;

// The songs 1..Lieder_Anzahl with at least one abort whose average seconds pass the option against
// x, from the shortest average up (averages taken to a tenth, equal ones by song number); each line
// shows the average in whole seconds (halves to even) as "mm:ss", then artist and title.
std::vector<Zeile> Ansicht(int option, std::int32_t x, const Summen& summen, const std::vector<Datenbank::Lied>& lieder,
                           std::int32_t Lieder_Anzahl);

// The leading number of the seconds field, rounded to whole seconds.
std::int32_t Sekunden_Wert(QStringView text);

} // namespace Abbruch_Statistik
