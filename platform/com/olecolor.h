#pragma once

#include <cstdint>
#include <optional>

namespace com {

// An OLE colour as a caller or a container gives it, translated to a colour (red in the low
// byte): plain colours stay, the palette-relative form loses its flag byte, and a system colour
// (high bit set, index in the low bits) becomes that system colour of the classic desktop scheme.
// 0xFFFFFFFF stays as it is (automatic). nullopt for anything else (an unknown system colour
// index, a palette index).
std::optional<std::uint32_t> TranslateOleColor(std::uint32_t ole);

} // namespace com
