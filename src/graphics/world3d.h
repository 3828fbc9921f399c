// The oblique view: a fixed 30-degree parallel projection of (x, y, z) onto the plot frame,
// each coordinate normalised by its axis's full range; its drawing and plotting in it.
#pragma once

#include <string>
#include <string_view>

// The oblique view. Until the first WELTDEF3D the ranges are 0 and nothing is plotted.
struct R3D_REAL {
  int X0 = 0;        // plot-area column of the world origin, 205
  int Y0 = 0;        // plot-area row of the world origin, 206
  double F1 = 0.0;   // pixels across per unit of normalised coordinate, 220 * cos 30 degrees
  double F2 = 0.0;   // pixels down per unit of normalised coordinate, 211
  double MX = 0.0;   // full x range X2 - X1, world units
  double MY = 0.0;   // full y range Y2 - Y1
  double MZ = 0.0;   // full z range Z2 - Z1
  std::string NAME;  // title, up to 42 characters
};
extern R3D_REAL WELT3D;

// Defines the view and draws it; the limits come as lower, upper pairs for x, y and z.
void WELTDEF3D(std::string_view NAME, double X1, double X2, double Y1, double Y2, double Z1,
               double Z2, std::string_view XE, std::string_view YE);

// Plotting at projected points, clipped to the plot area; as their 2D twins (PUNKT copies,
// the others draw in XOR while screen.MOMENTAN is set).
void PUNKT3D(double X, double Y, double Z, int FARBE);
void DICKPUNKT3D(double X, double Y, double Z, int FARBE);
void DPUNKT3D(double X, double Y, double Z, int FARBE);
void LINIE3D(double XA, double YA, double ZA, double X, double Y, double Z, int FARBE);
