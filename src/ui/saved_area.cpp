// Screen areas under pop-ups, cut at the edge of the screen.
#include "ui/saved_area.h"

#include <algorithm>
#include <utility>

#include "machine/raster.h"

namespace {

struct Area {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;  // viewport coordinates, inclusive
  bool empty() const { return x1 > x2 || y1 > y2; }
};

// The part of the rectangle that lies on the screen; the viewport only shifts it.
Area on_screen(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int dx = raster.view.x1, dy = raster.view.y1;
  Area a;
  a.x1 = std::max(x1, -dx);
  a.y1 = std::max(y1, -dy);
  a.x2 = std::min(x2, kScreenWidth - 1 - dx);
  a.y2 = std::min(y2, kScreenHeight - 1 - dy);
  return a;
}

}  // namespace

void save_area(int x1, int y1, int x2, int y2, std::vector<std::uint8_t>& image, unsigned& size) {
  const Area a = on_screen(x1, y1, x2, y2);
  image.clear();
  size = 0;
  if (a.empty()) return;
  size = IMAGESIZE(a.x1, a.y1, a.x2, a.y2);
  image.assign(size, 0);
  GETIMAGE(a.x1, a.y1, a.x2, a.y2, image.data());
}

void restore_area(int x1, int y1, int x2, int y2, std::vector<std::uint8_t>& image,
                  unsigned& size) {
  const Area a = on_screen(x1, y1, x2, y2);
  if (!a.empty() && !image.empty()) PUTIMAGE(a.x1, a.y1, image.data(), COPY_MODE);
  image.clear();
  image.shrink_to_fit();
  size = 0;
}
