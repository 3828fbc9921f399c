// Showing the screen in a window: whole-factor scaling, centring, and redrawing only what changed.
#include "platform/sdl_window_frame.h"

#include <gtest/gtest.h>

#include "machine/raster.h"

namespace {

constexpr std::uint32_t kPoison = 0x12345678;

struct Window {
  int w, h;
  std::vector<std::uint32_t> pixels;
  Window(int width, int height)
      : w(width), h(height), pixels(std::size_t(width) * height, kPoison) {}
  std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * w + x]; }
};

std::uint32_t colour(int palette_number) {
  return 0xFF000000u | kVgaPalette[palette_number];
}

TEST(WindowFrame, ScalesByTheLargestWholeFactorAndCentresOnBlack) {
  std::vector<std::uint8_t> frame(640 * 480, 1);
  frame[20 * 640 + 10] = 12;
  Window win(1400, 1100);  // room for 2x: 1280x960, 60 and 70 pixels of border
  WindowFrame wf;
  const auto rects = wf.update(frame.data(), win.pixels.data(), win.w, win.w, win.h);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].w, 1400);
  EXPECT_EQ(rects[0].h, 1100);
  EXPECT_EQ(wf.scale(), 2);
  EXPECT_EQ(win.at(0, 0), colour(0));
  EXPECT_EQ(win.at(59, 70), colour(0));
  EXPECT_EQ(win.at(60, 70), colour(1));
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx) EXPECT_EQ(win.at(60 + 20 + dx, 70 + 40 + dy), colour(12));
  EXPECT_EQ(win.at(60 + 22, 70 + 40), colour(1));
  EXPECT_EQ(win.at(1339, 1029), colour(1));
  EXPECT_EQ(win.at(1340, 1030), colour(0));
}

TEST(WindowFrame, RedrawsOnlyTheTilesThatChanged) {
  std::vector<std::uint8_t> frame(640 * 480, 0);
  Window win(1280, 960);
  WindowFrame wf;
  wf.update(frame.data(), win.pixels.data(), win.w, win.w, win.h);
  EXPECT_TRUE(wf.update(frame.data(), win.pixels.data(), win.w, win.w, win.h).empty());
  std::fill(win.pixels.begin(), win.pixels.end(), kPoison);
  frame[100 * 640 + 300] = 14;  // tile (18, 6)
  frame[100 * 640 + 320] = 14;  // tile (20, 6), next to it on the same tile row
  const auto rects = wf.update(frame.data(), win.pixels.data(), win.w, win.w, win.h);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0].x, 18 * 32);
  EXPECT_EQ(rects[0].y, 6 * 32);
  EXPECT_EQ(rects[0].w, 32);
  EXPECT_EQ(rects[1].x, 20 * 32);
  EXPECT_EQ(win.at(600, 200), colour(14));
  EXPECT_EQ(win.at(18 * 32, 6 * 32), colour(0));
  EXPECT_EQ(win.at(19 * 32, 6 * 32), kPoison) << "an unchanged tile was drawn";
  EXPECT_EQ(win.at(0, 0), kPoison);
}

TEST(WindowFrame, ANewSizeOrAnExposeRedrawsEverything) {
  std::vector<std::uint8_t> frame(640 * 480, 3);
  Window big(1920, 1440), small(800, 600);
  WindowFrame wf;
  wf.update(frame.data(), big.pixels.data(), big.w, big.w, big.h);
  EXPECT_EQ(wf.scale(), 3);
  const auto rects = wf.update(frame.data(), small.pixels.data(), small.w, small.w, small.h);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(wf.scale(), 1);
  EXPECT_EQ(small.at(80, 60), colour(3));
  EXPECT_EQ(small.at(79, 60), colour(0));
  wf.invalidate();
  EXPECT_EQ(wf.update(frame.data(), small.pixels.data(), small.w, small.w, small.h).size(), 1u);
}

TEST(WindowFrame, AWindowSmallerThanTheScreenShowsItsMiddle) {
  std::vector<std::uint8_t> frame(640 * 480, 0);
  frame[240 * 640 + 320] = 9;
  Window win(300, 200);
  WindowFrame wf;
  wf.update(frame.data(), win.pixels.data(), win.w, win.w, win.h);
  // The screen is 340 and 280 pixels too large: it starts 170 and 140 pixels off the window.
  EXPECT_EQ(win.at(150, 100), colour(9));
  for (auto p : win.pixels) EXPECT_NE(p, kPoison);
}

TEST(WindowFrame, PointerPositionsMapBothWays) {
  std::vector<std::uint8_t> frame(640 * 480, 0);
  Window win(1400, 1100);
  WindowFrame wf;
  wf.update(frame.data(), win.pixels.data(), win.w, win.w, win.h);
  int x = 0, y = 0, wx = 0, wy = 0;
  wf.to_window(100, 200, wx, wy);
  EXPECT_EQ(wx, 60 + 200 + 1);
  EXPECT_EQ(wy, 70 + 400 + 1);
  wf.to_screen(wx, wy, x, y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 200);
  wf.to_screen(10, 10, x, y);  // on the border: held to the screen's edge
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  wf.to_screen(1399, 1099, x, y);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 479);
}

}  // namespace
