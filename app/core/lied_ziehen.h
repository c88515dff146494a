#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class QMimeData;

// Songs travel between the program's windows by drag and drop. The drag data name the list the
// song comes from (its tag) and the song's number in the open database.
namespace Lied_Ziehen {

// The tag of the main window's song list.
inline QString Hauptliste() { return QStringLiteral("Soravel"); }

// The data of a drag of song nr from the list with that tag.
QMimeData* Daten(const QString& tag, std::int32_t nr);

struct Lied {
    QString Tag;
    std::int32_t Nr = 0;
};
// The song a drag carries; nothing for data of any other kind.
std::optional<Lied> lies(const QMimeData* daten);

} // namespace Lied_Ziehen
