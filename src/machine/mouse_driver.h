// The mouse driver behind the pointer services: a register interface with the functions
// 0 (reset), 1 (show), 2 (hide), 3 (position and buttons), 4 (set position), 7 and 8
// (horizontal and vertical range) and 9 (graphics cursor). Unknown functions do nothing.
#pragma once

#include <cstdint>

struct MouseRegisters {
  std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
  const std::uint16_t* es_dx = nullptr;  // function 9: the 32-word mask block (screen, cursor)
};

void MOUSE_INTERRUPT(MouseRegisters& regs);

// Takes over a pending move of the physical pointer, within the confinement.
void follow_physical_pointer();

// What a tap on a touch screen at screen pixel (x, y), perhaps beside the screen, means: a
// click there; Esc when it falls outside the area an open list holds the pointer to, so the
// list closes without a choice; nothing beside the screen while the pointer is free.
enum class TapMeaning { kClick, kEscape, kNothing };
TapMeaning tap_meaning(int x, int y);

// What the presenter needs to draw the pointer over the visible page.
struct PointerOverlay {
  bool visible = false;
  int x = 0, y = 0;          // hot spot position in screen pixels
  int hot_x = 0, hot_y = 0;  // hot spot within the 16x16 cell
  std::uint16_t screen_mask[16] = {};
  std::uint16_t cursor_mask[16] = {};
};
PointerOverlay pointer_overlay();

// Whether two overlays look the same on the screen (two hidden pointers always do).
bool same_pointer(const PointerOverlay& a, const PointerOverlay& b);

// Applies the AND/XOR masks of the overlay to a 640x480 image of palette numbers.
void draw_pointer(const PointerOverlay& p, std::uint8_t* pixels);

// The driver's own state; tests reset it with `mouse_driver = MouseDriverState{}`.
struct MouseDriverState {
  int visibility = -1;   // pointer shown only at 0; hide lowers it, show raises it up to 0
  int x = 320, y = 240;  // pointer position, screen pixels
  int min_x = 0, max_x = 639, min_y = 0, max_y = 479;  // confinement, inclusive
  int hot_x = 0, hot_y = 0;
  std::uint16_t screen_mask[16] = {};
  std::uint16_t cursor_mask[16] = {};
};
extern MouseDriverState mouse_driver;
