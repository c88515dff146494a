#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// The backup portion file (.MBP): the header lines, one song number per line, the end line.
namespace Portionsdatei {

// The path of portion n of a backup: the folder, the name the user gave (made a valid file name),
// " - Portion ", n and ".MBP".
QString Pfad(const QString& ordner, const QString& name, int n);

// The bytes of a portion file that lists these song numbers in this order.
QByteArray Inhalt(const std::vector<std::int32_t>& nummern);

// Reads the song numbers of a portion file into nummern, in file order. A line between the
// header and the end line whose value (as Val reads it) is not greater than 0 names no song and is
// passed over; the others are rounded to a song number. False after the message (which names the
// file) when the file is not a portion file of this version, is damaged or ends early, or names a
// song the open database does not have (or more than 5000); nummern is then unchanged.
bool lies(const QString& pfad, std::vector<std::int32_t>& nummern);

} // namespace Portionsdatei
