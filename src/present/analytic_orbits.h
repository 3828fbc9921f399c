// Kepler ellipses of the catalogue bodies, drawn straight from their orbital elements into
// the current spatial view as a background for comparison.
#pragma once

// Draws the orbit of catalogue body I (1..18) in its colour, its name shown meanwhile in the
// gap of the readout panel. Nothing in the diagram views.
void BAHN(int I);

// Lets the user pick bodies from the body list under menu-bar head 4 until " Ende " or no choice.
void BAHNZEICHNEN();
// The nine planets, and the whole catalogue, under the hourglass pointer.
void PLANETENZEICHNEN();
void BAHNENZEICHNEN();
