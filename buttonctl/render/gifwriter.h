#pragma once

#include "buttonctl/render/color.h"

#include <cstdint>
#include <vector>

class QIODevice;

// Writes one picture as a GIF file (version 89a, one image, one global colour table of up to
// 256 colours, LZW-compressed). indices holds width x height palette indices, top row first.
// Answers false for sizes the format cannot hold, indices outside the palette and write errors.
bool WriteGif(QIODevice& out, int width, int height, const std::vector<std::uint8_t>& indices,
              const std::vector<COLORREF>& palette);
