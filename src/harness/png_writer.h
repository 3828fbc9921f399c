// PNG files of the screen: 8-bit indexed, 16-entry palette, pixel value = palette number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

bool write_indexed_png(const std::string& path, int width, int height,
                       const std::vector<std::uint8_t>& pixels, const std::uint32_t* palette,
                       int palette_size, std::string& error);

// Reads back such a file (tests); false when it is not an 8-bit indexed PNG we can read.
bool read_indexed_png(const std::string& path, int& width, int& height,
                      std::vector<std::uint8_t>& pixels, std::vector<std::uint32_t>& palette);
