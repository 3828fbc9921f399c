// A lesson's pause in the window: its panel beside or below the screen in any window, never
// over it, with text a class reads from the back, and the screen's pixels as they were.
#include "platform/sdl_window_panel.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>

#include "harness/session_status.h"
#include "machine/cp437.h"
#include "machine/host.h"
#include "machine/raster.h"
#include "platform/sdl_window.h"

namespace {

// One of the longest pauses the lessons have.
constexpr const char* kPause =
    "Die Bahn ist eine Ellipse mit großer Halbachse a = 1,43 AE, die Umlaufzeit beträgt "
    "T = 1,72 Jahre: T² = 1,72² = 2,96 und a³ = 1,43³ = 2,92. Das dritte Keplersche Gesetz.";

TEST(PausePanel, WritesTheCubeAsAPowerOfThree) {
  EXPECT_EQ(pause_panel_text("a³ = 1,43³ = 2,92; T² über"),
            cp437::from_utf8("a^3 = 1,43^3 = 2,92; T² über"));
}

bool inside(const PixelRect& r, int w, int h) {
  return r.x >= 0 && r.y >= 0 && r.x + r.w <= w && r.y + r.h <= h;
}
bool overlap(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(PausePanel, LiesBesideOrBelowTheScreenWithTextAThirtiethOfTheWindowHigh) {
  struct Case {
    int w, h;
    int factor;  // the screen's whole factor beside the panel (0: shrunk, no whole one fits)
  };
  // A window smaller than the screen and a panel of this text's lines shrinks the screen.
  const Case cases[] = {{1280, 960, 1}, {1920, 1080, 1}, {2560, 1440, 2}, {1024, 768, 0},
                        {1366, 768, 1}, {3840, 2160, 3}, {800, 1200, 0},  {640, 480, 0}};
  const std::string text = pause_panel_text(kPause);
  for (const Case& c : cases) {
    const PausePanel p = lay_out_pause_panel(c.w, c.h, text, "Weiter mit Leertaste oder Enter");
    const std::string size = std::to_string(c.w) + "x" + std::to_string(c.h);
    EXPECT_TRUE(inside(p.screen, c.w, c.h)) << size;
    EXPECT_TRUE(inside(p.panel, c.w, c.h)) << size;
    EXPECT_FALSE(overlap(p.screen, p.panel)) << size;
    EXPECT_EQ(p.screen.w * 3, p.screen.h * 4) << size;
    if (c.factor > 0) {
      EXPECT_EQ(p.screen.w, 640 * c.factor) << size;
    } else {
      EXPECT_LT(p.screen.w, 640) << size;
    }
    EXPECT_GE(p.text_scale * kPanelCapitalRows * 30, c.h) << size;
    // All of the text, in order, then the line that says how to go on.
    std::string words;
    for (std::size_t i = 0; i < p.lines.size(); ++i)
      if (p.kinds[i] == PanelLine::kPause && !p.lines[i].empty())
        words += (words.empty() ? "" : " ") + p.lines[i];
    EXPECT_EQ(words, text) << size;
    ASSERT_FALSE(p.lines.empty());
    EXPECT_EQ(p.kinds.back(), PanelLine::kGoOn) << size;
    for (const PanelLine kind : {PanelLine::kPause, PanelLine::kGoOn})
      for (const PixelRect& r : pause_panel_ink(p, kind)) {
        ASSERT_TRUE(inside(r, c.w, c.h)) << size << " ink at " << r.x << "," << r.y;
        ASSERT_FALSE(overlap(r, p.screen)) << size << " ink on the screen";
        ASSERT_TRUE(overlap(r, p.panel)) << size << " ink outside the panel";
      }
  }
}

// The orbit's elements come between the pause and how to go on where the screen keeps its
// factor with them, and are left out where it would not.
TEST(PausePanel, TheOrbitsElementsShareThePanelOnlyWhereTheScreenKeepsItsSize) {
  const std::string text = pause_panel_text(kPause);
  const std::string elements =
      "Ellipse mit a = 1,43 AE, e = 0,302, Umlaufzeit 1,72 Jahre, Perihel 1,00 AE, Aphel 1,87 AE";
  const std::string go_on = "Weiter mit Leertaste oder Enter";
  for (const auto& [w, h, shown] :
       {std::tuple{1920, 1080, true}, std::tuple{2560, 1440, true}, std::tuple{1280, 960, false}}) {
    const PausePanel plain = lay_out_pause_panel(w, h, text, go_on);
    const PausePanel with = lay_out_pause_panel(w, h, text, go_on, elements);
    EXPECT_EQ(with.screen.w, plain.screen.w) << w << "x" << h;
    const bool has = std::count(with.kinds.begin(), with.kinds.end(), PanelLine::kElements) > 0;
    EXPECT_EQ(has, shown) << w << "x" << h;
    if (!has) continue;
    std::string said;
    for (std::size_t i = 0; i < with.lines.size(); ++i)
      if (with.kinds[i] == PanelLine::kElements) said += (said.empty() ? "" : " ") + with.lines[i];
    EXPECT_EQ(said, elements);
    EXPECT_EQ(with.kinds.back(), PanelLine::kGoOn);
  }
}

TEST(PausePanel, CutsOnlyWordsLongerThanALine) {
  const std::string word(100, 'x');
  const PausePanel p = lay_out_pause_panel(1280, 960, "a " + word + " b", "go on");
  ASSERT_GE(p.lines.size(), 4u);
  EXPECT_EQ(p.lines[0], "a");
  EXPECT_EQ(p.lines[1], word.substr(0, p.columns));
  std::string joined;
  for (const std::string& line : p.lines) {
    EXPECT_LE(line.size(), std::size_t(p.columns)) << line;
    joined += line;
  }
  joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
  EXPECT_EQ(joined, "a" + word + "bgoon");
}

std::uint32_t colour(int palette_number) {
  return 0xFF000000u | kVgaPalette[palette_number];
}

// The whole way through SDL (dummy video driver, software renderer read back): while a pause
// shows, the screen is whole blocks of its pixels where the panel leaves room, and the panel
// holds the text, a capital at least 1/30 of the window high.
TEST(PausePanel, TheWindowShowsThePauseBesideAnUnchangedScreen) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  raster = RasterState{};
  harness::session_status = harness::SessionStatus{};
  std::string error;
  auto window = platform::open_sdl_window({2}, error);
  if (!window) GTEST_SKIP() << "no window on the dummy driver: " << error;
  SDL_Window* sdl_window = nullptr;
  for (Uint32 id = 1; id < 64 && !sdl_window; ++id) sdl_window = SDL_GetWindowFromID(id);
  ASSERT_NE(sdl_window, nullptr);
  SDL_Renderer* renderer = SDL_GetRenderer(sdl_window);
  std::vector<std::uint8_t>& page = raster.pages[raster.visual_page];
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) page[y * 640 + x] = static_cast<std::uint8_t>((x / 3 + y) % 16);
  ++raster.generation;

  const auto shown_screen_errors = [&](int w, int h, const PixelRect& r,
                                       std::vector<std::uint32_t>& shown) {
    shown.assign(std::size_t(w) * h, 0);
    EXPECT_EQ(
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), w * 4), 0);
    int wrong = 0;
    for (int sy = 0; sy < r.h; ++sy)
      for (int sx = 0; sx < r.w; ++sx) {
        const std::uint32_t want = colour(page[(sy * 480 / r.h) * 640 + sx * 640 / r.w]);
        if ((shown[std::size_t(r.y + sy) * w + r.x + sx] | 0xFF000000u) != want) ++wrong;
      }
    return wrong;
  };
  for (const auto& [w, h] : {std::pair{1280, 960}, std::pair{1920, 1080}}) {
    SDL_SetWindowSize(sdl_window, w, h);
    window->poll(machine::PollKind::kMouse, 0);
    harness::session_status.pausing = true;
    harness::session_status.pause_text = kPause;
    window->present();
    const PausePanel p =
        lay_out_pause_panel(w, h, pause_panel_text(kPause), "Weiter mit Leertaste oder Enter");
    std::vector<std::uint32_t> shown;
    EXPECT_EQ(shown_screen_errors(w, h, p.screen, shown), 0) << w << "x" << h;
    // The first line's ink, from its top row to its bottom row, and the two colours.
    int top = -1, bottom = -1, yellow = 0;
    for (int y = p.panel.y; y < p.panel.y + p.panel.h; ++y) {
      bool white = false;
      for (int x = p.panel.x; x < p.panel.x + p.panel.w; ++x) {
        const std::uint32_t c = shown[std::size_t(y) * w + x] | 0xFF000000u;
        white = white || c == colour(15);
        yellow += c == colour(14);
        EXPECT_TRUE(c == colour(1) || c == colour(15) || c == colour(14)) << x << "," << y;
      }
      if (white && top < 0) top = y;
      if (!white && top >= 0 && bottom < 0) bottom = y - 1;
    }
    ASSERT_GE(top, 0) << "no text in the panel";
    EXPECT_GE((bottom - top + 1) * 30, h) << "text " << bottom - top + 1 << " px high";
    EXPECT_GT(yellow, 0) << "no line says how to go on";

    // After the pause the screen takes the whole window again.
    harness::session_status.pausing = false;
    window->present();
    WindowFrame alone;
    alone.place(w, h);
    EXPECT_EQ(shown_screen_errors(w, h, alone.screen_rect(), shown), 0) << w << "x" << h;
  }
  window.reset();
  raster = RasterState{};
  harness::session_status = harness::SessionStatus{};
}

}  // namespace
