// Pictures (".pic": blocks of row, size and image) and sprites (".spr": one image) read from
// the current directory and put on the active drawing page. A missing file sounds the warning
// and raises BILDLADENNICHTMOEGLICH; the callers carry on without the picture.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct PictureFileState {
  std::vector<std::uint8_t> GRAFP_;     // load buffer; allocated and freed within each load
  unsigned GRAFSIZE_ = 0;               // bytes of the last image block or sprite read
  bool BILDLADENNICHTMOEGLICH = false;  // the last load could not open its file
};
extern PictureFileState pictures;

// Draws NAME + ".pic" (NAME cut to 12 characters): each block's image at (0, Y). A missing
// file clears the current viewport instead.
void GRAFLOAD(std::string_view NAME);
// Puts the image of NAME + ".spr" (NAME cut to 28 characters) with its top left at (X1, Y1).
void BILDLOAD(int X1, int Y1, std::string_view NAME);
