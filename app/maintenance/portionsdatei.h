#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The backup portion file (.MBP): the header lines, one song number per line, the end line.
namespace Portionsdatei {

// Reads the song numbers of a portion file into nummern, in file order. False after the
// message when the file is not a portion file of this version, is damaged or ends early, or
// names a song the open database does not have (or more than 5000); nummern is then unchanged.
bool lies(const QString& pfad, std::vector<std::int32_t>& nummern);

} // namespace Portionsdatei
