#pragma once

// Flags of companion windows that other windows read: each is set by its window's load and
// cleared by its unload.
namespace Fensterflags {

inline bool Splash_geladen = false;
inline bool Alben_Verwaltung_geladen = false;

inline void reset() {
    Splash_geladen = false;
    Alben_Verwaltung_geladen = false;
}

} // namespace Fensterflags
