// Mouse services: driver reset, pointer visibility, polling with click detection,
// positioning, confinement, pointer shapes and the rectangle hit test. Without a driver
// every call does nothing and the hit test answers false.
#pragma once

#include <cstdint>

#include "ui/mouse_state.h"

void INITMOUSE();
void SHOWMOUSE();
void HIDEMOUSE();
// Polls position and buttons; a changed, non-empty button state is a click.
void READMOUSE();
void SETMOUSEPOSITION(std::uint16_t X, std::uint16_t Y);
void SETMOUSEAREA(const RE_& R);
// SHAPE is clamped into 1..MAXMOUSECURSORSHAPE.
void MOUSEGRAPHICCURSOR(int SHAPE);
// Polls, then tests the pointer against R, corners included, as unsigned 16-bit values.
bool MOUSEIN(const RE_& R);
// Returns MOUSE_CLICKED and clears it.
bool MOUSECLICK();
void BOXGRENZEN(int X1, int Y1, int X2, int Y2);
void MAUSCURSOR(int XPOS, int YPOS, int SHAPE);
