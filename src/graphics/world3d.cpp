// The oblique view: definition, drawing and the projected plotting primitives.
//
// Far-away points are handled as in the 2D window: the projection's offsets from the origin
// are computed in floating point; a point whose offset lies outside +-16000 pixels (or is not
// finite) is skipped, and a line is cut to that box before its ends are rounded.
#include "graphics/world3d.h"

#include <cmath>

#include "graphics/pixel_clip.h"
#include "graphics/plot_shapes.h"
#include "graphics/screen.h"
#include "graphics/world.h"
#include "machine/palette.h"
#include "machine/raster.h"

R3D_REAL WELT3D;

namespace {

constexpr std::size_t kNameMax = 42;
constexpr std::size_t kAxisTextMax = 12;
// A grid line has 11 dots at most (10 steps from the lower limit); the cap only matters for a
// range too small to move the sum, which would otherwise never end.
constexpr int kGridDotsMax = 11;

// Offsets of the projected point from the origin's pixel, before rounding: u to the right,
// v upwards.
struct Offset {
  double u, v;
};
Offset project(double x, double y, double z) {
  const double xn = x / WELT3D.MX, yn = y / WELT3D.MY, zn = z / WELT3D.MZ;
  return {(yn - xn) * WELT3D.F1, (zn - (xn + yn) * screen.SI_) * WELT3D.F2};
}

// The plot-area pixel of an offset, rounded halves away from zero.
int column(double u) {
  return WELT3D.X0 + static_cast<int>(std::round(u));
}
int row(double v) {
  return WELT3D.Y0 - static_cast<int>(std::round(v));
}

bool projected_pixel(double x, double y, double z, int& c, int& r) {
  const Offset o = project(x, y, z);
  if (!in_pixel_box(o.u, o.v)) return false;
  c = column(o.u);
  r = row(o.v);
  return true;
}

void dot_grid(double x1, double x2, double y1, double y2) {
  const double dx = (x2 - x1) / 10, dy = (y2 - y1) / 10;
  // The values are summed step by step: a row has 11 dots when the sum meets the upper limit
  // exactly and 10 when rounding carries it just past.
  double x = x1;
  for (int i = 0; i < kGridDotsMax && x <= x2; ++i) {
    double y = y1;
    for (int j = 0; j < kGridDotsMax && y <= y2; ++j) {
      PUNKT3D(x, y, 0.0, YELLOW);
      y = y + dy;
    }
    x = x + dx;
  }
}

}  // namespace

void WELTDEF3D(std::string_view NAME, double X1, double X2, double Y1, double Y2, double Z1,
               double Z2, std::string_view XE, std::string_view YE) {
  const R_INTE& k = screen.KOOR;
  WELT3D.X0 = (k.X2 - k.X1) / 2;
  WELT3D.Y0 = (k.Y2 - k.Y1) / 2 + 2;
  WELT3D.F1 = 220 * screen.CO_;
  WELT3D.F2 = 211;
  WELT3D.NAME = std::string(NAME.substr(0, kNameMax));
  WELT3D.MX = X2 - X1;
  WELT3D.MY = Y2 - Y1;
  WELT3D.MZ = Z2 - Z1;
  const std::string xe(XE.substr(0, kAxisTextMax)), ye(YE.substr(0, kAxisTextMax));

  // Here the title comes before the frame.
  screen.AKCOLORALT = screen.AKCOLOR;
  SETAKCOLOR(screen.UECOLOR);
  TEXTGROSSINVERSE(k.X1, k.Y1 - 20, WELT3D.NAME);
  SETAKCOLOR(screen.AKCOLORALT);
  WELTRAHMEN();

  LINIE3D(X1, 0, 0, X2, 0, 0, YELLOW);
  LINIE3D(0, Y1, 0, 0, Y2, 0, YELLOW);
  LINIE3D(0, 0, Z1, 0, 0, Z2, YELLOW);
  dot_grid(X1, X2, Y1, Y2);

  // The z range stands on the vertical side; the y limits are not written.
  ZAHLKLEINAUSGABE(k.X1 - 32, k.Y2 + 2, X1, 10, 2);
  ZAHLKLEINAUSGABE(k.X2 - 62, k.Y2 + 2, X2, 10, 2);
  TEXTKLEINAUSGABE(k.X1 + 190, k.Y2 + 2, xe);
  TEXTKLEINAUSGABE(k.X1 - 6 * static_cast<int>(ye.size()) - 2, k.Y1 + 200, ye);
  ZAHLKLEINAUSGABE(k.X1 - 62, k.Y1, Z2, 10, 2);
  ZAHLKLEINAUSGABE(k.X1 - 62, k.Y2 - 9, Z1, 10, 2);
}

void PUNKT3D(double X, double Y, double Z, int FARBE) {
  FENSTER_();
  int c = 0, r = 0;
  if (projected_pixel(X, Y, Z, c, r)) PUTPIXEL(c, r, FARBE);
  FENSTER0();
}

void DICKPUNKT3D(double X, double Y, double Z, int FARBE) {
  FENSTER_();
  int c = 0, r = 0;
  if (projected_pixel(X, Y, Z, c, r)) thick_point(c, r, FARBE);
  FENSTER0();
}

void DPUNKT3D(double X, double Y, double Z, int FARBE) {
  FENSTER_();
  int c = 0, r = 0;
  if (projected_pixel(X, Y, Z, c, r)) large_point(c, r, FARBE);
  FENSTER0();
}

void LINIE3D(double XA, double YA, double ZA, double X, double Y, double Z, int FARBE) {
  FENSTER_();
  const Offset a = project(XA, YA, ZA), b = project(X, Y, Z);
  double ua = a.u, va = a.v, ub = b.u, vb = b.v;
  if (clip_to_pixel_box(ua, va, ub, vb)) line(column(ua), row(va), column(ub), row(vb), FARBE);
  FENSTER0();
}
