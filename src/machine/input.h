// The input the backends and the script harness feed to the console and the mouse driver.
// Tests use the same calls to stand in for a user.
#pragma once

#include <cstdint>
#include <deque>

// Raw input waiting for the program: the keyboard buffer and the physical pointer.
struct InputState {
  std::deque<std::uint8_t> keys;     // bytes READKEY will deliver, special keys as 0 + scan code
  int mouse_x = 320, mouse_y = 240;  // physical pointer position, screen pixels
  bool mouse_moved = false;          // the physical pointer moved since the driver last looked
  std::uint16_t buttons = 0;         // physical button bits: 1 left, 2 right, 4 middle
  std::uint16_t unseen_presses = 0;  // pressed since the driver last read the buttons
  unsigned long long keys_read = 0;  // bytes READKEY has delivered so far
};
extern InputState input;

// Queues a plain key (code page 437 code, or a control code such as 13 for Enter).
void input_push_key(std::uint8_t code);
// Queues a special key: READKEY then delivers 0 and this scan code.
void input_push_special(std::uint8_t scan_code);
// Moves the physical pointer (screen pixels); the driver applies its confinement.
void input_move_mouse(int x, int y);
// Sets the physical button bits (1 left, 2 right, 4 middle).
void input_set_buttons(std::uint16_t buttons);
// The buttons as the driver reports them: held now, or pressed since its last look, so a
// press and its release between two looks still make one click.
std::uint16_t input_read_buttons();
// Drops queued keys and releases the buttons; the pointer position stays.
void input_reset();
// Number of bytes READKEY could still deliver without waiting.
int input_pending_keys();
