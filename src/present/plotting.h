// Drawing the body's path while it is computed: the start point, then one point, segment or
// curve piece per step, in the current view and drawing kind.
#pragma once

// Starts a path at (X, Y, Z) in metres: refreshes the energies (ENERGIESTART), draws the start
// point in FARBE in the spatial views and remembers it in XQ..EG.
void PUNKTSAT(double X, double Y, double Z, int FARBE);

// Continues the path to (X, Y, Z) in metres with drawing kind ZEICHENART (1 points, 2 lines,
// 3 lines and radius lines, 4 thick points, 5 lines with a flashing marker); R, T and the
// energies must belong to the same state. Other kinds draw nothing but still advance the
// remembered point.
void LINIESAT(double X, double Y, double Z, int FARBE, int ZEICHENART);

// Positions at or beyond this many AE from the Sun along x or y are not plotted at all.
inline constexpr double kPlotLimitAE = 32767.0;
