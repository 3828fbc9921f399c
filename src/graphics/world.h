// The 2D world window: a rectangle of world coordinates mapped onto the plot frame KOOR, its
// drawing (frame, dot grid, axes, range values, axis texts, title) and plotting in it.
#pragma once

#include <string>
#include <string_view>

// A 2D world window. Until the first WELTDEF everything is 0 and plotting lands on the plot
// area's first pixel.
struct R_REAL {
  double X1 = 0.0;     // world x at the left edge of the frame
  double Y1 = 0.0;     // world y at the bottom edge
  double X2 = 0.0;     // world x at the right edge
  double Y2 = 0.0;     // world y at the top edge
  double MX = 0.0;     // pixels per world unit across, 410 / (X2 - X1)
  double MY = 0.0;     // pixels per world unit down, 408 / (Y2 - Y1)
  std::string X_TEXT;  // text of the horizontal axis, up to 12 characters
  std::string Y_TEXT;  // text of the vertical axis, up to 12 characters
  std::string NAME;    // title, up to 42 characters
};
extern R_REAL WELT;

// Defines the window and draws it. Both x limits come first, then both y limits.
void WELTDEF(std::string_view NAME, double XU, double XO, double YU, double YO, std::string_view XE,
             std::string_view YE);
// Outline of KOOR in the current colour, the inside cleared.
void WELTRAHMEN();
// WELT.NAME as the title bar above the frame, in UECOLOR.
void UEBERSCHRIFTSETZEN();

// Plotting in world coordinates, clipped to the plot area. PUNKT copies one pixel; the others
// draw in XOR while screen.MOMENTAN is set. Points far outside the 16-bit pixel range are
// skipped and lines are cut before they get there.
void PUNKT(double X, double Y, int FARBE);
void DICKPUNKT(double X, double Y, int FARBE);  // 3x3 pixels
void DPUNKT(double X, double Y, int FARBE);     // 4x5 pixels
void LINIE(double XA, double YA, double X, double Y, int FARBE);
