#pragma once

#include <QString>

#include <optional>

// What the database chooser of the start shows about a database folder before it is opened:
// the numbers of songs and categories, the total size and the total playing time. The file is
// read on its own; the tables of the open database are not touched.
namespace Datenbank_Info {

// The text about the database in the folder, or why there is none:
// no access to the folder, no database in it, or a file of another program or version.
// std::nullopt when the file is damaged or cannot be read; the message about it was shown.
std::optional<QString> Informationen(const QString& ordner);

} // namespace Datenbank_Info
