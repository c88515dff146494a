#pragma once

#include <QString>

namespace rt {

// Renames a file unless the new name already exists; never replaces anything.
bool renameNoReplace(const QString& from, const QString& to);

// The name of the regular file in the folder whose name equals name regardless of case (an
// exact match first); empty when there is none.
QString findFileIgnoringCase(const QString& folder, const QString& name);

} // namespace rt
