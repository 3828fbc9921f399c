// The point shapes and the colour and write-mode handling the 2D and the oblique plotting
// share, in plot-area pixels.
#pragma once

// 3x3 pixels around (c, r), as three lines top to bottom.
void thick_point(int c, int r, int farbe);
// Columns c - 1 to c + 2, rows r - 2 to r + 2, as five lines top to bottom.
void large_point(int c, int r, int farbe);
void line(int ca, int ra, int c, int r, int farbe);
