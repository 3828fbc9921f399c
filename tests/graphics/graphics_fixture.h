// Shared set-up of the graphics tests: a freshly opened screen and helpers that look at the
// visible page directly.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "graphics/picture_files.h"
#include "graphics/screen.h"
#include "graphics/world.h"
#include "graphics/world3d.h"
#include "machine/raster.h"

class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = ScreenState{};
    WELT = R_REAL{};
    WELT3D = R3D_REAL{};
    pictures = PictureFileState{};
    INITGRAPHIK();
  }

  static int px(int x, int y) { return screen_pixel(0, x, y); }
  static std::vector<std::uint8_t> page() { return raster.pages[0]; }

  // Random colours over the whole page, so that a wrong clear, copy or XOR shows.
  static void pattern(unsigned seed = 7) {
    std::mt19937 rng(seed);
    for (auto& p : raster.pages[0]) p = static_cast<std::uint8_t>(rng() % 16);
  }

  // Pixels of `color` in the screen rectangle (x1, y1)-(x2, y2), borders included.
  static int count_in(int color, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += px(x, y) == color;
    return n;
  }
  static int count(int color) { return count_in(color, 0, 0, kScreenWidth - 1, kScreenHeight - 1); }

  static int differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
  }

  // Pixels outside the screen rectangle (x1, y1)-(x2, y2) that differ from `before`.
  static int changed_outside(const std::vector<std::uint8_t>& before, int x1, int y1, int x2,
                             int y2) {
    int n = 0;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        if (x < x1 || x > x2 || y < y1 || y > y2) n += px(x, y) != before[y * kScreenWidth + x];
    return n;
  }

  // True when every pixel of the rectangle has `color`.
  static bool all_in(int color, int x1, int y1, int x2, int y2) {
    return count_in(color, x1, y1, x2, y2) == (x2 - x1 + 1) * (y2 - y1 + 1);
  }

  static bool viewport_is_whole_screen() {
    const Viewport& v = raster.view;
    return v.x1 == 0 && v.y1 == 0 && v.x2 == kScreenWidth - 1 && v.y2 == kScreenHeight - 1 &&
           v.clip;
  }
};
