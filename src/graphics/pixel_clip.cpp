// Liang-Barsky clipping of a segment to the square of side 2 * kPixelBox.
#include "graphics/pixel_clip.h"

#include <cmath>

bool in_pixel_box(double x, double y) {
  return std::fabs(x) <= kPixelBox && std::fabs(y) <= kPixelBox;  // false for NaN too
}

bool clip_to_pixel_box(double& x1, double& y1, double& x2, double& y2) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
    return false;
  if (in_pixel_box(x1, y1) && in_pixel_box(x2, y2)) return true;
  const double dx = x2 - x1, dy = y2 - y1;
  if (!std::isfinite(dx) || !std::isfinite(dy)) return false;
  double t0 = 0.0, t1 = 1.0;
  // Each edge as p * t <= q.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 + kPixelBox, kPixelBox - x1, y1 + kPixelBox, kPixelBox - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      if (t > t1) return false;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t;
    }
  }
  const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
  const double bx = x1 + t1 * dx, by = y1 + t1 * dy;
  x1 = ax;
  y1 = ay;
  x2 = bx;
  y2 = by;
  // Rounding at the cut may leave a coordinate a hair outside; the box is generous.
  return std::fabs(x1) <= kPixelBox + 1 && std::fabs(y1) <= kPixelBox + 1 &&
         std::fabs(x2) <= kPixelBox + 1 && std::fabs(y2) <= kPixelBox + 1;
}
