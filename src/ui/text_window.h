// A page of text in a framed window that stays until the user acknowledges it.
#pragma once

#include "ui/list_types.h"

// Shows lines 0..ANZAHL of ZEILE with the top left corner at (XPOS, YPOS), waits for a click
// or Enter, Esc or Space, and restores the screen. The width follows line 1.
void MTEXTFENSTER(int XPOS, int YPOS, int ANZAHL, ARTEINGABESTRING ZEILE);
