// Showing the screen in a window: whole-factor placement, centring, the screen's image written
// only where it changed, and the window's pixels as the renderer scales that image.
#include "platform/sdl_window_frame.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "machine/host.h"
#include "machine/raster.h"
#include "platform/sdl_window.h"

namespace {

constexpr std::uint32_t kPoison = 0x12345678;

std::uint32_t colour(int palette_number) {
  return 0xFF000000u | kVgaPalette[palette_number];
}

TEST(WindowFrame, PlacesTheScreenByTheLargestWholeFactorCentred) {
  struct Case {
    int w, h, scale, x, y;
  };
  // The last window is smaller than the screen: it shows the screen's middle.
  const Case cases[] = {{1400, 1100, 2, 60, 70},  {1280, 960, 2, 0, 0},  {1920, 1440, 3, 0, 0},
                        {2000, 1440, 3, 40, 0},   {800, 600, 1, 80, 60}, {1279, 2000, 1, 319, 760},
                        {300, 200, 1, -170, -140}};
  for (const Case& c : cases) {
    WindowFrame wf;
    wf.place(c.w, c.h);
    const PixelRect r = wf.screen_rect();
    EXPECT_EQ(wf.scale(), c.scale) << c.w << "x" << c.h;
    EXPECT_EQ(r.x, c.x) << c.w << "x" << c.h;
    EXPECT_EQ(r.y, c.y) << c.w << "x" << c.h;
    EXPECT_EQ(r.w, 640 * c.scale);
    EXPECT_EQ(r.h, 480 * c.scale);
  }
}

TEST(WindowFrame, WritesOnlyTheTilesThatChanged) {
  std::vector<std::uint8_t> frame(640 * 480, 1);
  std::vector<std::uint32_t> image(640 * 480, kPoison);
  WindowFrame wf;
  auto rects = wf.update(frame.data(), image.data(), 640);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].w, 640);
  EXPECT_EQ(rects[0].h, 480);
  for (std::uint32_t p : image) ASSERT_EQ(p, colour(1));
  EXPECT_TRUE(wf.update(frame.data(), image.data(), 640).empty());

  std::fill(image.begin(), image.end(), kPoison);
  frame[100 * 640 + 300] = 14;  // tile (18, 6)
  frame[100 * 640 + 330] = 14;  // tile (20, 6), on the same tile row, one tile apart
  rects = wf.update(frame.data(), image.data(), 640);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0].x, 18 * 16);
  EXPECT_EQ(rects[0].y, 6 * 16);
  EXPECT_EQ(rects[0].w, 16);
  EXPECT_EQ(rects[0].h, 16);
  EXPECT_EQ(rects[1].x, 20 * 16);
  EXPECT_EQ(image[100 * 640 + 300], colour(14));
  EXPECT_EQ(image[100 * 640 + 301], colour(1));
  EXPECT_EQ(image[100 * 640 + 19 * 16], kPoison) << "an unchanged tile was written";
  EXPECT_EQ(image[0], kPoison);

  wf.invalidate();
  EXPECT_EQ(wf.update(frame.data(), image.data(), 640).size(), 1u);
  EXPECT_EQ(image[0], colour(1));
}

TEST(WindowFrame, PointerPositionsMapBothWays) {
  WindowFrame wf;
  wf.place(1400, 1100);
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

// The whole way through SDL (its dummy video driver, so no display is needed): every screen
// pixel is a block of scale x scale window pixels, with nothing blended at the block edges.
TEST(WindowFrame, TheWindowShowsEachScreenPixelAsAWholeBlock) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  raster = RasterState{};
  std::string error;
  auto window = platform::open_sdl_window({2}, error);
  if (!window) GTEST_SKIP() << "no window on the dummy driver: " << error;
  SDL_Window* sdl_window = nullptr;
  for (Uint32 id = 1; id < 64 && !sdl_window; ++id) sdl_window = SDL_GetWindowFromID(id);
  ASSERT_NE(sdl_window, nullptr);
  SDL_Renderer* renderer = SDL_GetRenderer(sdl_window);
  ASSERT_NE(renderer, nullptr);
  // A pattern with a colour change at every pixel of a row and of a column.
  std::vector<std::uint8_t>& page = raster.pages[raster.visual_page];
  for (int x = 0; x < 640; ++x) page[10 * 640 + x] = static_cast<std::uint8_t>(x % 16);
  for (int y = 0; y < 480; ++y) page[y * 640 + 20] = static_cast<std::uint8_t>((y * 7) % 16);
  ++raster.generation;
  struct Size {
    int w, h, scale;
  };
  for (const Size size : {Size{1280, 960, 2}, Size{2000, 1500, 3}, Size{700, 500, 1}}) {
    SDL_SetWindowSize(sdl_window, size.w, size.h);
    window->poll(machine::PollKind::kMouse, 0);  // the resize
    window->present();
    int w = 0, h = 0;
    ASSERT_EQ(SDL_GetRendererOutputSize(renderer, &w, &h), 0);
    ASSERT_EQ(w, size.w);
    ASSERT_EQ(h, size.h);
    std::vector<std::uint32_t> shown(std::size_t(w) * h);
    ASSERT_EQ(
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), w * 4), 0)
        << SDL_GetError();
    WindowFrame placed;
    placed.place(w, h);
    ASSERT_EQ(placed.scale(), size.scale);
    const int k = size.scale;
    const PixelRect r = placed.screen_rect();
    int wrong = 0;
    for (int wy = 0; wy < h; ++wy) {
      for (int wx = 0; wx < w; ++wx) {
        const int sx = wx - r.x, sy = wy - r.y;
        const bool inside = sx >= 0 && sy >= 0 && sx < 640 * k && sy < 480 * k;
        const std::uint32_t want = inside ? colour(page[(sy / k) * 640 + sx / k]) : colour(0);
        if ((shown[std::size_t(wy) * w + wx] | 0xFF000000u) != want) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << "of " << w << "x" << h << " window pixels at scale " << k;
  }
  window.reset();
  raster = RasterState{};
}

}  // namespace
