// The screen areas saved under the open selection list and the open comment box of a number
// field. At most one of each is open at a time; the buffers are empty while none is.
#pragma once

#include <cstdint>
#include <vector>

struct PopupBuffers {
  std::vector<std::uint8_t> MENUP_;     // image of the screen under the open list
  unsigned MENUSIZE_ = 0;               // its size in bytes
  std::vector<std::uint8_t> TEXTEINP_;  // image of the screen under the comment box
  unsigned TEXTEINSIZE_ = 0;            // its size in bytes
};
extern PopupBuffers popup;
