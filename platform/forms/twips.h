#pragma once

namespace forms {

// The toolkit measures positions and sizes in twips. The program is laid out for screens of
// 96 dots per inch: 15 twips per pixel in both directions, whatever the screen says.
inline constexpr int TwipsPerPixelX = 15;
inline constexpr int TwipsPerPixelY = 15;

} // namespace forms
