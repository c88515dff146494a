#pragma once

#include <QByteArray>

#include <cstdint>

class QWidget;

// The check of the open database against its own song files, written as a text report (.MVE):
// every song whose file is missing, or whose file's tag names or size differ from its record, gets
// a block with what the database holds and what the file holds.
namespace Pruefbericht {

struct Bericht {
    QByteArray Inhalt;
    std::int32_t Fehler = 0; // the songs with a block
};

// Reads every song file of the open database (with progress) and makes the report.
Bericht pruefe();

// The menu command: asks where to write the report, asks before replacing a file, checks the
// database, writes the report and tells how many songs are faulty. False when nothing was written
// (cancelled, or after the message about the failed write, which leaves no partial file).
bool schreiben(QWidget* besitzer);

} // namespace Pruefbericht
