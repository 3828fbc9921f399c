// Keeping world points and lines whose pixels lie far off the plot area inside the range the
// raster's integer coordinates can take.
#pragma once

// Half the side of the box, in pixels around the viewport origin, that plotted coordinates
// are kept in: forty times the plot area, so nothing visible changes, and far from the 16-bit
// limit.
inline constexpr double kPixelBox = 16000.0;

// True when (x, y) is finite and inside the box.
bool in_pixel_box(double x, double y);

// Cuts the segment to the box (in floating point, before any rounding, so the visible part
// keeps its direction). False when no part of it lies in the box or an end is not finite.
bool clip_to_pixel_box(double& x1, double& y1, double& x2, double& y2);
