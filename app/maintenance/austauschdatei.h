#pragma once

#include "platform/runtime/linefile.h"

#include <QString>

#include <cstdint>
#include <vector>

// What the request file (.MAD) and the backup portion file (.MBP) share: three header lines (the
// program title, the version line, the kind of file) and song numbers of the database that
// wrote them. Neither file is ever converted: one of another version is refused.
namespace Austauschdatei {

inline constexpr int Max_Nummern = 5000;

struct Art {
    QString Kennung;       // line 3
    QString keine_Meldung; // "Diese Datei ist keine ...!"
    QString Titel;         // the caption of the header messages
};

// Checks the three header lines of the open reader; false after the message (information icon,
// art.Titel). A reader that fails while reading them answers false without a message: the
// caller reports the read error.
bool pruefe_Kopf(rt::LineReader& datei, const Art& art);

// A song number line: decimal digits, 1..Anzahl_Lieder of the open database. False for
// anything else.
bool Nummer(const QString& zeile, std::int32_t& nummer);

} // namespace Austauschdatei
