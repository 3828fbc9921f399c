// Run control and waits: the poll that lets the user stop a running simulation, the waits for
// a key or a click, and the busy pointer.
#pragma once

// Polled once per integration step; never waits. True when the user wants the run to stop:
// with a mouse a new button press or Enter, Esc or Space (other keys are consumed); without
// one any key, which stays in the keyboard buffer for the next control.
bool INTERAKTION();

// Waits for Enter, Esc or Space; every other key is read and ignored.
void TASTE();
// Waits for a click or Enter, Esc or Space, with the pointer at the lower right corner.
void MTASTE();
// Waits for a click or Enter, Esc or Space.
void WEITER();
// WEITER with the tick-mark pointer shown at the lower right corner.
void WEITERBLAETTERN();

// AN = 1 shows the hourglass pointer at (XPOS, YPOS); any other AN puts back the standard
// shape there and hides the pointer.
void UHRGLAS(int XPOS, int YPOS, int AN);
