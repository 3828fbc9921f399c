// Loading the turning-Earth frames onto page 1 and taking single frames from there.
#include "help/frame_sheet.h"

#include "graphics/picture_files.h"
#include "machine/raster.h"

FrameCorner frame_corner(int n) {
  return {kFrameGrid * (n % 10), kFrameGrid * (n / 10)};
}

void load_frame_sheet() {
  SETACTIVEPAGE(1);
  BILDLOAD(0, 0, "pk1");
  // The first half holds three rows of frames: 3 * 62 pixels.
  BILDLOAD(0, 3 * kFrameGrid, "pk2");
  SETACTIVEPAGE(0);
}

std::vector<std::uint8_t> frame_image(int n) {
  const FrameCorner c = frame_corner(n);
  const int x2 = c.x + kFrameSize - 1, y2 = c.y + kFrameSize - 1;
  SETACTIVEPAGE(1);
  std::vector<std::uint8_t> buffer(IMAGESIZE(c.x, c.y, x2, y2));
  GETIMAGE(c.x, c.y, x2, y2, buffer.data());
  SETACTIVEPAGE(0);
  return buffer;
}
