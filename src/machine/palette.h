// The 16 standard colours of the screen: their palette numbers, as the program names them, and
// their RGB values for whoever shows the page.
#pragma once

#include <cstdint>

inline constexpr int BLACK = 0;
inline constexpr int BLUE = 1;
inline constexpr int GREEN = 2;
inline constexpr int CYAN = 3;
inline constexpr int RED = 4;
inline constexpr int MAGENTA = 5;
inline constexpr int BROWN = 6;
inline constexpr int LIGHTGRAY = 7;
inline constexpr int DARKGRAY = 8;
inline constexpr int LIGHTBLUE = 9;
inline constexpr int LIGHTGREEN = 10;
inline constexpr int LIGHTCYAN = 11;
inline constexpr int LIGHTRED = 12;
inline constexpr int LIGHTMAGENTA = 13;
inline constexpr int YELLOW = 14;
inline constexpr int WHITE = 15;

// The standard 16 VGA colours as 0xRRGGBB, indexed by palette number.
extern const std::uint32_t kVgaPalette[16];
