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
    // Line 1 is not the program title.
    QString fremd_Meldung = QStringLiteral("Diese Datei ist nicht von diesem Programm erstellt!");
    // Line 2 is another version.
    QString Version_Meldung = QStringLiteral("Diese Datei ist von einer anderen Version dieses Programms erstellt "
                                             "worden.\r\rBringen sie beide Datenbanken auf den gleichen "
                                             "Versionsstand um die Anforderungs-Datenbank erstellen zu lassen.");
};

// Checks the three header lines of the open reader; false after the message (information icon,
// art.Titel). A reader that fails while reading them answers false without a message: the
// caller reports the read error.
bool pruefe_Kopf(rt::LineReader& datei, const Art& art);

// A song number line: decimal digits, 1..Anzahl_Lieder of the open database. False for
// anything else.
bool Nummer(const QString& zeile, std::int32_t& nummer);

} // namespace Austauschdatei
