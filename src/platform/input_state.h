// Raw input waiting for the program: the keyboard buffer and the physical pointer.
#pragma once

#include <cstdint>
#include <deque>

struct InputState {
  std::deque<std::uint8_t> keys;     // bytes READKEY will deliver, special keys as 0 + scan code
  int mouse_x = 320, mouse_y = 240;  // physical pointer position, screen pixels
  bool mouse_moved = false;          // the physical pointer moved since the driver last looked
  std::uint16_t buttons = 0;         // physical button bits: 1 left, 2 right, 4 middle
  unsigned long long keys_read = 0;  // bytes READKEY has delivered so far
};
extern InputState input;
