// Reader for console bitmap fonts (PSF version 1 and 2, plain or gzip-compressed) with the
// Unicode table that tells which character each glyph draws.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct PsfFont {
  int width = 0;                                  // pixels per row
  int height = 0;                                 // rows per glyph
  std::vector<std::vector<std::uint8_t>> glyphs;  // each glyph's rows, ceil(width / 8) bytes a row
  std::map<char32_t, int> glyph_of;               // code point -> glyph index (first one wins)
};

// Reads `path`; throws std::runtime_error when the file is unreadable or not a PSF font.
PsfFont read_psf(const std::string& path);
