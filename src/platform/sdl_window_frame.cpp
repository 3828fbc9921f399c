// The window's image of the screen, tile by tile where it changed, and its place in the window.
#include "platform/sdl_window_frame.h"

#include <algorithm>
#include <cstring>

#include "machine/raster.h"

namespace {

// Divides the 640x480 screen evenly into 40 x 30 tiles; with a remainder, the pixels past the last
// whole tile would never be compared.
constexpr int kTile = 16;  // screen pixels per side of a change tile
constexpr int kTilesX = kScreenWidth / kTile, kTilesY = kScreenHeight / kTile;

bool tile_changed(const std::uint8_t* a, const std::uint8_t* b, int tx, int ty) {
  for (int r = 0; r < kTile; ++r) {
    const int off = (ty * kTile + r) * kScreenWidth + tx * kTile;
    if (std::memcmp(a + off, b + off, kTile) != 0) return true;
  }
  return false;
}

// Screen pixels [x0, x1) x [y0, y1) as window colours.
void write_colours(const std::uint8_t* frame, std::uint32_t* image, int pitch, int x0, int y0,
                   int x1, int y1) {
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* src = frame + y * kScreenWidth;
    std::uint32_t* dst = image + static_cast<std::ptrdiff_t>(y) * pitch;
    // The mask keeps the palette index within 0 to 15 whatever the frame byte holds; `pitch`
    // counts pixels, not bytes.
    for (int x = x0; x < x1; ++x) dst[x] = 0xFF000000u | kVgaPalette[src[x] & 15];
  }
}

}  // namespace

void WindowFrame::place(int width, int height) {
  const int scale = std::max(1, std::min(width / kScreenWidth, height / kScreenHeight));
  box_ = {(width - kScreenWidth * scale) / 2, (height - kScreenHeight * scale) / 2,
          kScreenWidth * scale, kScreenHeight * scale};
}

void WindowFrame::place_in(const PixelRect& box) {
  box_ = box;
  box_.w = std::max(box_.w, 1);
  box_.h = std::max(box_.h, 1);
}

PixelRect WindowFrame::screen_rect() const {
  return box_;
}

std::vector<PixelRect> WindowFrame::update(const std::uint8_t* frame, std::uint32_t* image,
                                           int pitch) {
  std::vector<PixelRect> rects;
  // With no earlier frame to compare against, everything is written and `shown_` gets its full
  // size, which the tile comparison below needs.
  if (full_ || shown_.empty()) {
    write_colours(frame, image, pitch, 0, 0, kScreenWidth, kScreenHeight);
    shown_.assign(frame, frame + kScreenWidth * kScreenHeight);
    full_ = false;
    rects.push_back({0, 0, kScreenWidth, kScreenHeight});
    return rects;
  }
  // Runs of changed tiles along each tile row become one rectangle each.
  for (int ty = 0; ty < kTilesY; ++ty) {
    int tx = 0;
    while (tx < kTilesX) {
      if (!tile_changed(frame, shown_.data(), tx, ty)) {
        ++tx;
        continue;
      }
      // `tx` ends one past the run: if tiles 3 to 5 changed, start is 3 and tx 6, giving x 48 and
      // width 48.
      const int start = tx++;
      while (tx < kTilesX && tile_changed(frame, shown_.data(), tx, ty)) ++tx;
      write_colours(frame, image, pitch, start * kTile, ty * kTile, tx * kTile, (ty + 1) * kTile);
      // Only the run is copied, since the other tiles already match; `shown_` thus equals the
      // whole frame again when the loops end.
      for (int r = ty * kTile; r < (ty + 1) * kTile; ++r)
        std::memcpy(&shown_[r * kScreenWidth + start * kTile],
                    frame + r * kScreenWidth + start * kTile,
                    static_cast<std::size_t>((tx - start) * kTile));
      rects.push_back({start * kTile, ty * kTile, (tx - start) * kTile, kTile});
    }
  }
  return rects;
}

// In whole factors these are (wx - left) / factor and left + x * factor + factor / 2.
void WindowFrame::to_screen(int wx, int wy, int& x, int& y) const {
  x = wx < box_.x ? 0 : std::min((wx - box_.x) * kScreenWidth / box_.w, kScreenWidth - 1);
  y = wy < box_.y ? 0 : std::min((wy - box_.y) * kScreenHeight / box_.h, kScreenHeight - 1);
}

void WindowFrame::to_window(int x, int y, int& wx, int& wy) const {
  wx = box_.x + (2 * x + 1) * box_.w / (2 * kScreenWidth);
  wy = box_.y + (2 * y + 1) * box_.h / (2 * kScreenHeight);
}
