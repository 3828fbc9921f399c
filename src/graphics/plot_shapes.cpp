// Thick points, large points and lines inside the plot area, in XOR while MOMENTAN is set.
#include "graphics/plot_shapes.h"

#include "graphics/screen.h"
#include "machine/raster.h"

namespace {

// Colour FARBE and the write mode MOMENTAN asks for; afterwards AKCOLOR and copy again.
template <typename Draw>
void in_plot_mode(int farbe, Draw draw) {
  SETCOLOR(farbe);
  SETWRITEMODE(screen.MOMENTAN ? XOR_MODE : COPY_MODE);
  draw();
  SETCOLOR(screen.AKCOLOR);
  if (screen.MOMENTAN) SETWRITEMODE(COPY_MODE);
}

}  // namespace

void thick_point(int c, int r, int farbe) {
  in_plot_mode(farbe, [&] {
    for (int row = r - 1; row <= r + 1; ++row) LINE(c - 1, row, c + 1, row);
  });
}

void large_point(int c, int r, int farbe) {
  in_plot_mode(farbe, [&] {
    for (int row = r - 2; row <= r + 2; ++row) LINE(c - 1, row, c + 2, row);
  });
}

void line(int ca, int ra, int c, int r, int farbe) {
  in_plot_mode(farbe, [&] { LINE(ca, ra, c, r); });
}
