// The 2D world window: definition, drawing and the plotting primitives.
//
// Far-away points: the transform is done in floating point; a point whose pixel lies outside
// a box of +-16000 pixels around the plot area's origin (or is not finite) is skipped, and a
// line is cut to that box in floating point before its ends are truncated to pixels. Both
// keep every coordinate in the 16-bit range and change nothing that can be seen.
#include "graphics/world.h"

#include <cmath>

#include "graphics/pixel_clip.h"
#include "graphics/plot_shapes.h"
#include "graphics/screen.h"
#include "machine/raster.h"

R_REAL WELT;

namespace {

constexpr std::size_t kNameMax = 42;
constexpr std::size_t kAxisTextMax = 12;

std::string first(std::string_view s, std::size_t n) {
  return std::string(s.substr(0, n));
}

// Plot-area pixel of a world point, before truncation.
double column_of(double x) {
  return (x - WELT.X1) * WELT.MX;
}
double row_of(double y) {
  return (WELT.Y2 - y) * WELT.MY;
}

// A screen position computed from the window, as an integer; positions far off the screen
// are held at the box edge, where they stay invisible.
int pixel(double v) {
  if (v > kPixelBox) return static_cast<int>(kPixelBox);
  if (v < -kPixelBox) return -static_cast<int>(kPixelBox);
  return static_cast<int>(v);
}

// Truncated plot-area pixel of a world point; false when it is to be skipped.
bool truncated_pixel(double x, double y, int& c, int& r) {
  const double cf = std::trunc(column_of(x)), rf = std::trunc(row_of(y));
  if (!in_pixel_box(cf, rf)) return false;
  c = static_cast<int>(cf);
  r = static_cast<int>(rf);
  return true;
}

void dot_grid() {
  const R_INTE& k = screen.KOOR;
  const int color = GETCOLOR();
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j) {
      const int x = static_cast<int>(std::round(k.X1 + (k.X2 - k.X1) * j / 10.0));
      const int y = static_cast<int>(std::round(k.Y2 - (k.Y2 - k.Y1) * i / 10.0));
      PUTPIXEL(x, y, color);
    }
}

void axes() {
  const R_INTE& k = screen.KOOR;
  if (WELT.X1 < 0) {
    const double x0 = std::round(k.X1 - (k.X2 - k.X1) * WELT.X1 / (WELT.X2 - WELT.X1));
    if (std::isfinite(x0)) LINE(pixel(x0), k.Y1, pixel(x0), k.Y2);
  }
  if (WELT.Y1 < 0) {
    // 407, not 408: the lower edge belongs to the frame, so the axis is placed among the
    // rows between the edges; in a symmetric window that is the row PUNKT plots y = 0 on.
    const double y0 = std::round(k.Y2 + (k.Y2 - 1 - k.Y1) * WELT.Y1 / (WELT.Y2 - WELT.Y1));
    if (std::isfinite(y0)) LINE(k.X1, pixel(y0), k.X2, pixel(y0));
  }
}

}  // namespace

void WELTDEF(std::string_view NAME, double XU, double XO, double YU, double YO, std::string_view XE,
             std::string_view YE) {
  const R_INTE& k = screen.KOOR;
  WELT.X1 = XU;
  WELT.Y1 = YU;
  WELT.X2 = XO;
  WELT.Y2 = YO;
  WELT.X_TEXT = first(XE, kAxisTextMax);
  WELT.Y_TEXT = first(YE, kAxisTextMax);
  WELT.NAME = first(NAME, kNameMax);
  WELT.MX = (k.X2 - k.X1) / (WELT.X2 - WELT.X1);
  WELT.MY = (k.Y2 - k.Y1) / (WELT.Y2 - WELT.Y1);

  WELTRAHMEN();
  dot_grid();
  axes();
  ZAHLKLEINAUSGABE(k.X1 - 32, k.Y2 + 2, WELT.X1, 10, 2);
  ZAHLKLEINAUSGABE(k.X2 - 62, k.Y2 + 2, WELT.X2, 10, 2);
  TEXTKLEINAUSGABE(k.X1 + 190, k.Y2 + 2, WELT.X_TEXT);
  TEXTKLEINAUSGABE(k.X1 - 6 * static_cast<int>(WELT.Y_TEXT.size()) - 2, k.Y1 + 200, WELT.Y_TEXT);
  UEBERSCHRIFTSETZEN();
  ZAHLKLEINAUSGABE(k.X1 - 62, k.Y1, WELT.Y2, 10, 2);
  ZAHLKLEINAUSGABE(k.X1 - 62, k.Y2 - 9, WELT.Y1, 10, 2);
}

void WELTRAHMEN() {
  const R_INTE& k = screen.KOOR;
  RECTANGLE(k.X1, k.Y1, k.X2, k.Y2);
  BLOCK(k.X1 + 1, k.Y1 + 1, k.X2 - 1, k.Y2 - 1, 0);
}

void UEBERSCHRIFTSETZEN() {
  screen.AKCOLORALT = screen.AKCOLOR;
  SETAKCOLOR(screen.UECOLOR);
  TEXTGROSSINVERSE(screen.KOOR.X1, screen.KOOR.Y1 - 20, WELT.NAME);
  SETAKCOLOR(screen.AKCOLORALT);
}

void PUNKT(double X, double Y, int FARBE) {
  FENSTER_();
  // The row alone is rounded, halves away from zero.
  const double cf = std::trunc(column_of(X)), rf = std::round(row_of(Y));
  if (in_pixel_box(cf, rf)) PUTPIXEL(static_cast<int>(cf), static_cast<int>(rf), FARBE);
  FENSTER0();
}

void DICKPUNKT(double X, double Y, int FARBE) {
  FENSTER_();
  int c = 0, r = 0;
  if (truncated_pixel(X, Y, c, r)) thick_point(c, r, FARBE);
  FENSTER0();
}

void DPUNKT(double X, double Y, int FARBE) {
  FENSTER_();
  int c = 0, r = 0;
  if (truncated_pixel(X, Y, c, r)) large_point(c, r, FARBE);
  FENSTER0();
}

void LINIE(double XA, double YA, double X, double Y, int FARBE) {
  FENSTER_();
  double ca = column_of(XA), ra = row_of(YA), c = column_of(X), r = row_of(Y);
  if (clip_to_pixel_box(ca, ra, c, r)) {
    line(static_cast<int>(ca), static_cast<int>(ra), static_cast<int>(c), static_cast<int>(r),
         FARBE);
  }
  FENSTER0();
}
