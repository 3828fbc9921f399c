// The 17 pointer shapes of the toolkit.
#pragma once

#include "ui/mouse_state.h"

// The table entry of a shape number, clamped into 1..MAXMOUSECURSORSHAPE.
const MASKTYPE& cursor_shape(int shape);
