// The animated intro before the title screen.
#pragma once

// The intro: galaxy with a blinking spot, the frame sheet loaded onto page 1, the ball
// circling the Sun, and the Earth turning on its orbit.
void VORSPANN();
