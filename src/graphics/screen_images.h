// The two images the graphics layer holds for the title and the intro: the key cap labelled
// "Taste" and the small ball, drawn as pictures and packed into the image-buffer layout.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// An image buffer from a picture: one string per row, one hex digit (palette number) per
// pixel, '.' for black. All rows have the width of the first.
std::vector<std::uint8_t> image_from_picture(const std::vector<std::string_view>& rows);

std::vector<std::uint8_t> key_cap_image();  // 58x18, BALK1P
std::vector<std::uint8_t> ball_image();     // 6x6, MINIKUGP
