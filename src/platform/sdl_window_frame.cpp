// Scaling the screen into a window image, tile by tile where it changed.
#include "platform/sdl_window_frame.h"

#include <algorithm>
#include <cstring>

#include "machine/raster.h"

namespace {

constexpr int kTile = 16;  // screen pixels per side of a change tile
constexpr int kTilesX = kScreenWidth / kTile, kTilesY = kScreenHeight / kTile;

bool tile_changed(const std::uint8_t* a, const std::uint8_t* b, int tx, int ty) {
  for (int r = 0; r < kTile; ++r) {
    const int off = (ty * kTile + r) * kScreenWidth + tx * kTile;
    if (std::memcmp(a + off, b + off, kTile) != 0) return true;
  }
  return false;
}

}  // namespace

// Draws screen pixels [x0, x1) x [y0, y1) scaled, cut to the window, and reports the rectangle.
void WindowFrame::draw_tiles(const std::uint8_t* frame, std::uint32_t* target, int pitch, int x0,
                             int y0, int x1, int y1, std::vector<PixelRect>& rects) const {
  const int wx0 = std::max(0, ox_ + x0 * scale_), wx1 = std::min(width_, ox_ + x1 * scale_);
  const int wy0 = std::max(0, oy_ + y0 * scale_), wy1 = std::min(height_, oy_ + y1 * scale_);
  if (wx0 >= wx1 || wy0 >= wy1) return;
  for (int wy = wy0; wy < wy1; ++wy) {
    const std::uint8_t* src = frame + ((wy - oy_) / scale_) * kScreenWidth;
    std::uint32_t* dst = target + static_cast<std::ptrdiff_t>(wy) * pitch;
    for (int wx = wx0; wx < wx1; ++wx)
      dst[wx] = 0xFF000000u | kVgaPalette[src[(wx - ox_) / scale_] & 15];
  }
  rects.push_back({wx0, wy0, wx1 - wx0, wy1 - wy0});
}

std::vector<PixelRect> WindowFrame::update(const std::uint8_t* frame, std::uint32_t* target,
                                           int pitch, int width, int height) {
  std::vector<PixelRect> rects;
  if (width <= 0 || height <= 0) return rects;
  if (width != width_ || height != height_ || shown_.empty()) full_ = true;
  if (full_) {
    width_ = width;
    height_ = height;
    scale_ = std::max(1, std::min(width / kScreenWidth, height / kScreenHeight));
    ox_ = (width - kScreenWidth * scale_) / 2;
    oy_ = (height - kScreenHeight * scale_) / 2;
    for (int y = 0; y < height; ++y)
      std::fill(target + static_cast<std::ptrdiff_t>(y) * pitch,
                target + static_cast<std::ptrdiff_t>(y) * pitch + width, 0xFF000000u);
    draw_tiles(frame, target, pitch, 0, 0, kScreenWidth, kScreenHeight, rects);
    rects.assign(1, {0, 0, width, height});
    shown_.assign(frame, frame + kScreenWidth * kScreenHeight);
    full_ = false;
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
      const int start = tx++;
      while (tx < kTilesX && tile_changed(frame, shown_.data(), tx, ty)) ++tx;
      draw_tiles(frame, target, pitch, start * kTile, ty * kTile, tx * kTile, (ty + 1) * kTile,
                 rects);
      for (int r = ty * kTile; r < (ty + 1) * kTile; ++r)
        std::memcpy(&shown_[r * kScreenWidth + start * kTile],
                    frame + r * kScreenWidth + start * kTile,
                    static_cast<std::size_t>((tx - start) * kTile));
    }
  }
  return rects;
}

void WindowFrame::to_screen(int wx, int wy, int& x, int& y) const {
  x = std::clamp((wx - ox_) / scale_, 0, kScreenWidth - 1);
  y = std::clamp((wy - oy_) / scale_, 0, kScreenHeight - 1);
  if (wx < ox_) x = 0;
  if (wy < oy_) y = 0;
}

void WindowFrame::to_window(int x, int y, int& wx, int& wy) const {
  wx = ox_ + x * scale_ + scale_ / 2;
  wy = oy_ + y * scale_ + scale_ / 2;
}
