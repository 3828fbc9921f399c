// The two images the graphics layer holds for the title and the intro: the key cap labelled
// in the chosen language ("Taste") and the small ball, drawn as pictures and packed into the
// image-buffer layout.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// True when every row of a picture is `width` pixels of palette digits (0-9, a-f) or '.';
// pictures check it at compile time.
template <std::size_t H>
consteval bool picture_is_rectangular(const std::array<std::string_view, H>& rows,
                                      std::size_t width) {
  for (std::string_view row : rows) {
    if (row.size() != width) return false;
    for (char c : row)
      if (c != '.' && !(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'f')) return false;
  }
  return true;
}

// An image buffer from a picture: one string per row, one hex digit (palette number) per
// pixel, '.' for black. All rows have the width of the first.
std::vector<std::uint8_t> image_from_picture(const std::vector<std::string_view>& rows);

std::vector<std::uint8_t> key_cap_image();  // 58x18, BALK1P
std::vector<std::uint8_t> ball_image();     // 6x6, MINIKUGP
