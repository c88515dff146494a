#pragma once

#include <QString>

// The program's command line. Switches are found by a search for their letters anywhere in the
// upper-cased text, so they may run together.
namespace Kommandozeile {

// The whole command line after the program name, as given at start.
inline QString Text;

// True when the upper-cased command line holds the switch.
inline bool enthaelt(const QString& schalter) { return Text.toUpper().contains(schalter); }

} // namespace Kommandozeile
