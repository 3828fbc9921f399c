// Pointer state of the dialog toolkit: what the last poll of the mouse driver saw, the last
// detected click, and the record types for hit tests, confinement and pointer shapes.
#pragma once

#include <cstdint>

// A pixel rectangle for hit tests and confinement; both corners belong to it.
struct RE_ {
  std::int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// One pointer shape in the form the driver's graphics-cursor call takes.
struct MASKTYPE {
  std::uint16_t DEF[2][16] = {};  // [0] screen mask (AND), [1] cursor mask (XOR); bit 15 = left
  std::int16_t HOTX = 0;          // hot spot column within the 16x16 cell
  std::int16_t HOTY = 0;          // hot spot row
};

// Button bits as the driver reports them.
inline constexpr std::uint16_t LEFTBUTTON = 1;
inline constexpr std::uint16_t RIGHTBUTTON = 2;
inline constexpr std::uint16_t CENTERBUTTON = 4;

// Numbers of the pointer shapes (see cursor_shapes.cpp).
inline constexpr int STANDARD = 1;
inline constexpr int LHAND = 2;
inline constexpr int RHAND = 3;
inline constexpr int STOPHAND = 4;
inline constexpr int FACE = 5;
inline constexpr int CHECKMARK = 6;
inline constexpr int HUMAN = 7;
inline constexpr int PENCIL = 8;
inline constexpr int SCHRAUBER = 9;
inline constexpr int DISK = 10;
inline constexpr int UHR = 11;
inline constexpr int HOURGLAS = 12;
inline constexpr int RECTLINE = 13;
inline constexpr int RECTBOX = 14;
inline constexpr int TARGETCROSS = 15;
inline constexpr int QUESTIONMARK = 16;
inline constexpr int STOP = 17;
inline constexpr int MAXMOUSECURSORSHAPE = 17;

struct MouseState {
  bool MOUSE_INSTALLED = false;          // a driver answered the reset call
  std::int16_t MOUSE_ERROR = 0;          // status word of the reset (-1: driver present, 0: none)
  std::int16_t MOUSE_TYPE = 0;           // second word of the reset (button code), not interpreted
  bool MOUSE_CLICKED = false;            // a new button press was seen since the flag was cleared
  std::uint16_t MOUSE_BUTTONS = 0;       // button bits seen at the last poll
  std::uint16_t MOUSE_CLICK_BUTTON = 0;  // button bits of the last detected press
  std::uint16_t CLICK_MOUSEX = 1;        // pointer x at the last detected press, pixels
  std::uint16_t CLICK_MOUSEY = 1;        // pointer y at the last detected press, pixels
  std::uint16_t MOUSEX = 1;              // pointer x at the last poll or positioning, pixels
  std::uint16_t MOUSEY = 1;              // pointer y at the last poll or positioning, pixels
};
extern MouseState mouse;
