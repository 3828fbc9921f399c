// Shared set-up of the presentation tests: fresh simulation, screen and raster state, the
// graphics initialised, and small helpers that read the visible page.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "core/sim_state.h"
#include "graphics/screen.h"
#include "graphics/screen_state.h"
#include "machine/raster.h"

class PresentTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }

  // Back to a freshly opened screen and a default simulation state.
  static void reset() {
    raster = RasterState{};
    screen = ScreenState{};
    sim = SimState{};
    INITGRAPHIK();
  }

  static int px(int x, int y) { return screen_pixel(0, x, y); }

  // Number of pixels of `colour` in the rectangle, borders included.
  static int count(int colour, int x1 = 0, int y1 = 0, int x2 = kScreenWidth - 1,
                   int y2 = kScreenHeight - 1) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (px(x, y) == colour) ++n;
    return n;
  }

  // True when every pixel of the rectangle satisfies `ok`.
  static bool all_of(int x1, int y1, int x2, int y2, const std::function<bool(int)>& ok) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (!ok(px(x, y))) return false;
    return true;
  }

  // The visible page as it is now.
  static std::vector<std::uint8_t> page() { return raster.pages[0]; }

  // Pixels that differ between two pages.
  static int differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) ++n;
    return n;
  }
};
