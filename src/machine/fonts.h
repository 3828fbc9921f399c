// Glyphs of the three screen fonts: the 8x8 bitmap font and the two stroked fonts (triplex
// sizes 1..4, small size 4). Tables are generated at build time from Debian's font data.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Eight rows of the 8x8 glyph of a code page 437 character; bit 7 is the leftmost pixel.
const std::uint8_t* glyph_8x8(std::uint8_t code);

// One stroke of a stroked glyph, in pixels relative to the top-left corner of the text.
struct StrokeLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Appends the strokes of `text` (code page 437) in `font` (FONT_TRIPLEX or FONT_SMALL) at
// `size`, laid out left to right from (0, 0).
void stroked_text_lines(int font, int size, std::string_view text, std::vector<StrokeLine>& out);

// Horizontal advance in pixels of `text` in that font and size.
int stroked_text_width(int font, int size, std::string_view text);
