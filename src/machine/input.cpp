// The keyboard buffer and the physical pointer state that backends and scripts fill.
#include "machine/input.h"

#include <deque>

InputState input;

void input_push_key(std::uint8_t code) {
  // A 0 byte would read as the start of a special key; such keys are dropped.
  if (code == 0) return;
  input.keys.push_back(code);
}

void input_push_special(std::uint8_t scan_code) {
  if (scan_code == 0) return;
  input.keys.push_back(0);
  input.keys.push_back(scan_code);
}

void input_move_mouse(int x, int y) {
  input.mouse_x = x;
  input.mouse_y = y;
  input.mouse_moved = true;
}

void input_set_buttons(std::uint16_t buttons) {
  buttons &= 7;
  input.unseen_presses |= static_cast<std::uint16_t>(buttons & ~input.buttons);
  input.buttons = buttons;
}

std::uint16_t input_read_buttons() {
  const std::uint16_t reported = input.buttons | input.unseen_presses;
  input.unseen_presses = 0;
  return reported;
}

void input_reset() {
  input.keys.clear();
  input.buttons = 0;
  input.unseen_presses = 0;
}

int input_pending_keys() {
  return static_cast<int>(input.keys.size());
}
