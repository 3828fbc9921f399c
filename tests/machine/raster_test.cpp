// The raster: XOR lines cancel, clipping keeps drawing inside the viewport, saved images
// come back exactly.
#include "machine/raster.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "machine/fonts.h"

namespace {

// Checks drawing by its effect on the pixels: each test draws through the graphics calls and then
// reads pages, single pixels or column stamps back. Pages, viewport, colours and write mode live
// in the global raster, so the order of calls inside a test matters, and the fixture sets the
// graphics mode again before each test. Faster paths are checked against slower ones: a page is
// copied, drawn on, put back and drawn on again the plain way, and both results must match.
// Viewport coordinates are relative to its top left corner, and its right and bottom edges belong
// to it.
class RasterTest : public ::testing::Test {
 protected:
  // Tests that expect 0 at untouched pixels rely on this call to leave page 0 black.
  void SetUp() override { INITGRAPH(9, 2, ""); }

  // Fills the active page with a pattern so that XOR and copy errors show.
  static void pattern() {
    // The generator is seeded anew in each call, so every call gives the same pixels. They go to
    // page 0 directly, past viewport and write mode.
    std::mt19937 rng(7);
    for (auto& p : raster.pages[0]) p = static_cast<std::uint8_t>(rng() % 16);
  }
  static int count_color(int color) {
    int n = 0;
    for (auto p : raster.pages[0]) n += p == color;
    return n;
  }
};

struct Segment {
  int x1, y1, x2, y2;
};

TEST_F(RasterTest, XorLineDrawnTwiceRestoresEveryOctantAndClippedLines) {
  // The first eight segments take one octant each. Then come a single point, lines leaving the
  // screen on opposite sides, one with far-off ends, a horizontal and a vertical.
  const Segment segments[] = {
      {100, 100, 200, 130}, {100, 100, 130, 200},  {100, 100, 70, 200},
      {100, 100, 0, 130},   {100, 100, 0, 70},     {100, 100, 70, 0},
      {100, 100, 130, 0},   {100, 100, 200, 70},   {5, 5, 5, 5},
      {-50, 240, 700, 250}, {320, -100, 330, 600}, {-30000, -20000, 30000, 20000},
      {10, 10, 300, 10},    {10, 10, 10, 300}};
  pattern();
  const auto before = raster.pages[0];
  SETCOLOR(13);
  SETWRITEMODE(XOR_MODE);
  for (const Segment& s : segments) {
    LINE(s.x1, s.y1, s.x2, s.y2);
    // XOR with 13 changes any pixel it touches once, so even the single point at (5, 5) must show.
    EXPECT_NE(raster.pages[0], before) << "line did not draw: " << s.x1 << "," << s.y1;
    LINE(s.x1, s.y1, s.x2, s.y2);
    EXPECT_EQ(raster.pages[0], before) << "line did not cancel: " << s.x1 << "," << s.y1;
  }
  // The same inside a small viewport, where most lines are cut.
  SETVIEWPORT(50, 60, 150, 140, true);
  // There is no check that a line shows here, because some miss the viewport: the first runs from
  // relative y 100 to 130, while the last row is 140 - 60 = 80.
  for (const Segment& s : segments) {
    LINE(s.x1, s.y1, s.x2, s.y2);
    LINE(s.x1, s.y1, s.x2, s.y2);
    EXPECT_EQ(raster.pages[0], before);
  }
}

TEST_F(RasterTest, LineHitsBothEndsAndDrawsEachPixelOnce) {
  SETCOLOR(15);
  LINE(10, 20, 40, 31);
  EXPECT_EQ(screen_pixel(0, 10, 20), 15);
  EXPECT_EQ(screen_pixel(0, 40, 31), 15);
  // Columns 10 to 40 inclusive make 31. A stray pixel of colour 15 elsewhere on the page would
  // also raise the count.
  EXPECT_EQ(count_color(15), 31);  // one pixel per column of the major axis
}

TEST_F(RasterTest, ViewportClipsDrawingAndOffsetsCoordinates) {
  SETVIEWPORT(229, 47, 637, 453, true);
  SETCOLOR(14);
  LINE(-100, 10, 1000, 10);
  SETFILLSTYLE(FILL_SOLID, 9);
  // On the screen the bar would span columns 209 to 234 and rows 147 to 2047; the viewport cuts it
  // to columns 229 to 234 and rows 147 to 453.
  BAR(-20, 100, 5, 2000);
  PUTPIXEL(0, 0, 12);
  PUTPIXEL(-1, 0, 12);
  EXPECT_EQ(screen_pixel(0, 229, 57), 14);
  EXPECT_EQ(screen_pixel(0, 637, 57), 14);
  EXPECT_EQ(screen_pixel(0, 228, 57), 0);
  EXPECT_EQ(screen_pixel(0, 638, 57), 0);
  EXPECT_EQ(screen_pixel(0, 229, 47), 12);
  EXPECT_EQ(screen_pixel(0, 228, 47), 0);
  EXPECT_EQ(screen_pixel(0, 234, 453), 9);
  EXPECT_EQ(screen_pixel(0, 234, 454), 0);
  EXPECT_EQ(screen_pixel(0, 235, 300), 0);
  // Without clipping the viewport still moves the origin, and only the screen's edge cuts.
  SETVIEWPORT(600, 0, 639, 479, false);
  SETCOLOR(10);
  // The line runs from screen column 600 to 700 and is cut after 639.
  LINE(0, 470, 100, 470);
  EXPECT_EQ(screen_pixel(0, 639, 470), 10);
  EXPECT_EQ(screen_pixel(0, 599, 470), 0);
}

TEST_F(RasterTest, EmptyFillClearsToBackgroundAndClearViewportOnlyTouchesViewport) {
  pattern();
  SETFILLSTYLE(FILL_EMPTY, 0);
  BAR(10, 10, 19, 19);
  for (int y = 10; y < 20; ++y)
    for (int x = 10; x < 20; ++x) ASSERT_EQ(screen_pixel(0, x, y), 0);
  // Taken after the bar, one pixel past its corner, so that only CLEARVIEWPORT could still change
  // it.
  const auto outside = screen_pixel(0, 20, 20);
  SETVIEWPORT(100, 100, 110, 105, true);
  CLEARVIEWPORT();
  EXPECT_EQ(screen_pixel(0, 110, 105), 0);
  EXPECT_EQ(screen_pixel(0, 20, 20), outside);
}

TEST_F(RasterTest, SavedImageComesBackAnywhereAndXorPutTwiceRestores) {
  pattern();
  const int x1 = 13, y1 = 7, x2 = 13 + 632, y2 = 7 + 196;  // odd width, the largest pop-up's size
  // Cut at column 639 the area is 627 by 197 pixels. Two pixels share a byte, so a row takes 314
  // bytes and the image 4 + 314 * 197 = 61862, which still fits in 16 bits.
  const unsigned size = IMAGESIZE(x1, y1, std::min(x2, 639), y2);
  ASSERT_LE(size, 65535u);
  std::vector<std::uint8_t> image(IMAGESIZE(100, 100, 150, 130));
  GETIMAGE(100, 100, 150, 130, image.data());
  EXPECT_EQ(image[0] | image[1] << 8, 50);  // width - 1
  EXPECT_EQ(image[2] | image[3] << 8, 30);  // height - 1
  const auto before = raster.pages[0];
  PUTIMAGE(300, 200, image.data(), COPY_MODE);
  for (int y = 0; y <= 30; ++y)
    for (int x = 0; x <= 50; ++x)
      ASSERT_EQ(screen_pixel(0, 300 + x, 200 + y), before[(100 + y) * 640 + 100 + x]);
  // The copy stays on the page, so the XOR pair is compared with this state and not with the first
  // pattern.
  const auto after_copy = raster.pages[0];
  PUTIMAGE(10, 400, image.data(), XOR_MODE);
  PUTIMAGE(10, 400, image.data(), XOR_MODE);
  EXPECT_EQ(raster.pages[0], after_copy);
}

TEST_F(RasterTest, ImageNibblesAreLeftPixelHighAndRowsPadded) {
  PUTPIXEL(0, 0, 0xA);
  PUTPIXEL(1, 0, 0x3);
  PUTPIXEL(2, 0, 0x7);
  PUTPIXEL(0, 1, 0x1);
  // Three pixels need two bytes per row, the second one half padding; two such rows follow the
  // 4-byte header.
  std::vector<std::uint8_t> image(IMAGESIZE(0, 0, 2, 1));
  ASSERT_EQ(image.size(), 4u + 2 * 2);
  GETIMAGE(0, 0, 2, 1, image.data());
  EXPECT_EQ(image[4], 0xA3);
  EXPECT_EQ(image[5], 0x70);
  EXPECT_EQ(image[6], 0x10);
}

TEST_F(RasterTest, SecondPageIsDrawnWithoutTouchingTheVisibleOne) {
  SETACTIVEPAGE(1);
  SETCOLOR(4);
  LINE(0, 0, 10, 0);
  std::vector<std::uint8_t> image(IMAGESIZE(0, 0, 10, 0));
  GETIMAGE(0, 0, 10, 0, image.data());
  // GETIMAGE has read page 1 while it was active. From here on PUTIMAGE writes to page 0, which
  // shows that an image carries over between pages.
  SETACTIVEPAGE(0);
  EXPECT_EQ(screen_pixel(0, 5, 0), 0);
  EXPECT_EQ(screen_pixel(1, 5, 0), 4);
  PUTIMAGE(20, 20, image.data(), COPY_MODE);
  EXPECT_EQ(screen_pixel(0, 25, 20), 4);
}

}  // namespace

namespace {

// The 8x8 text the slow way: every glyph pixel through the viewport and screen tests.
void reference_text(int x, int y, std::string_view text, int size, int color) {
  const Viewport& v = raster.view;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast keeps characters such as 0x84 from becoming negative where char is signed.
    const std::uint8_t* rows = glyph_8x8(static_cast<std::uint8_t>(text[i]));
    for (int r = 0; r < 8 * size; ++r)
      for (int c = 0; c < 8 * size; ++c) {
        // The high bit is the leftmost pixel, and dividing by size repeats each bit: at size 3,
        // column 7 tests bit 0x80 >> 2. Unset bits leave the background as it was.
        if (!(rows[r / size] & (0x80 >> (c / size)))) continue;
        const int px = x + static_cast<int>(i) * 8 * size + c, py = y + r;
        // Relative coordinates run from 0 to x2 - x1 inclusive. The screen test below still
        // applies when clipping is off.
        if (v.clip && (px < 0 || py < 0 || px > v.x2 - v.x1 || py > v.y2 - v.y1)) continue;
        const int sx = px + v.x1, sy = py + v.y1;
        if (sx < 0 || sy < 0 || sx >= kScreenWidth || sy >= kScreenHeight) continue;
        raster.pages[raster.active_page][sy * kScreenWidth + sx] = static_cast<std::uint8_t>(color);
      }
  }
}

// The position is relative to the view's corner: (450, 380) in a view at (100, 100) starts at
// screen row 480, just below the screen, so nothing may appear.
struct TextPlace {
  int x, y, size;
  Viewport view;
};

}  // namespace

// Whole strings, strings cut by the viewport or the screen on each side, and every size.
TEST_F(RasterTest, BitmapTextMatchesPixelByPixelDrawingWhereverItIsCut) {
  const std::string text = "Zeit \x84\x94\x81\xDB\xB0 0.3499 AE ?!";
  const Viewport whole{};
  const Viewport box{229, 47, 637, 453, true};
  const Viewport unclipped{100, 100, 200, 200, false};
  const TextPlace places[] = {
      {4, 62, 1, whole},        {0, 0, 1, whole},    {-3, 10, 1, whole},
      {600, 470, 1, whole},     {500, -4, 1, whole}, {-5, -5, 1, box},
      {380, 200, 1, box},       {100, 403, 1, box},  {-150, -101, 1, unclipped},
      {450, 380, 1, unclipped}, {10, 10, 2, whole},  {-7, 300, 3, whole},
      {200, 440, 4, whole},     {50, 50, 2, box},    {0, 0, 10, unclipped}};
  for (const TextPlace& p : places) {
    for (const int page : {0, 1}) {
      pattern();
      // Both pages start alike, and each is compared afterwards, so text landing on the wrong page
      // shows up.
      raster.pages[1] = raster.pages[0];
      SETACTIVEPAGE(page);
      raster.view = p.view;
      const std::vector<std::uint8_t> before[2] = {raster.pages[0], raster.pages[1]};
      SETCOLOR(11);
      SETTEXTSTYLE(FONT_8X8, 0, p.size);
      OUTTEXTXY(p.x, p.y, text);
      const std::vector<std::uint8_t> drawn[2] = {raster.pages[0], raster.pages[1]};
      raster.pages[0] = before[0];
      raster.pages[1] = before[1];
      // Viewport and active page are still those of OUTTEXTXY, and reference_text reads both from
      // the raster.
      reference_text(p.x, p.y, text, p.size, 11);
      EXPECT_EQ(drawn[page], raster.pages[page]) << p.x << "," << p.y << " size " << p.size;
      EXPECT_EQ(drawn[1 - page], before[1 - page]) << "other page touched";
    }
  }
}

// A whole character cell is what clearing the cell and drawing the character leave, for every
// character, in any colours and viewport; a cell the limits cut is left to those two.
TEST_F(RasterTest, TextCellIsTheClearedCellWithItsCharacter) {
  const Viewport box{229, 47, 637, 453, true};
  // The pairs sit on either side of the limit. The box is 409 columns wide, 0 to 408: a cell at
  // 401 ends on 408 and is whole, one at 402 ends on 409 and is cut.
  const struct {
    int x, y;
    Viewport view;
    bool whole;
  } cells[] = {{4, 62, Viewport{}, true},
               {632, 472, Viewport{}, true},
               {633, 10, Viewport{}, false},
               {0, -1, Viewport{}, false},
               {0, 0, box, true},
               {402, 399, box, false},
               {401, 399, box, true},
               {-3, 5, box, false}};
  for (const auto& cell : cells) {
    // Steps of 7 take 37 codes from 0 to 252 and still bring every ink and every paper colour.
    // Code 77, for example, gives ink 13 and paper 9.
    for (int c = 0; c < 256; c += 7) {
      pattern();
      raster.view = cell.view;
      SETTEXTSTYLE(FONT_8X8, 0, 1);
      const std::vector<std::uint8_t> before = raster.pages[0];
      const auto ch = static_cast<std::uint8_t>(c);
      const int ink = c % 16, paper = (c / 16 + 5) % 16;
      ASSERT_EQ(text_cell(cell.x, cell.y, ch, ink, paper), cell.whole) << cell.x << "," << cell.y;
      // A refused cell must be left untouched, not half drawn, since the caller then draws it by
      // other means.
      if (!cell.whole) {
        EXPECT_EQ(raster.pages[0], before);
        continue;
      }
      const std::vector<std::uint8_t> drawn = raster.pages[0];
      raster.pages[0] = before;
      // The empty fill paints in the background colour, so the paper has to be set before the bar
      // clears the cell.
      SETBKCOLOR(paper);
      SETFILLSTYLE(FILL_EMPTY, 0);
      BAR(cell.x, cell.y, cell.x + 7, cell.y + 7);
      SETCOLOR(ink);
      OUTTEXTXY(cell.x, cell.y, std::string(1, static_cast<char>(ch)));
      EXPECT_EQ(drawn, raster.pages[0]) << "character " << c << " at " << cell.x << "," << cell.y;
    }
  }
}

// The column stamp moves with every write that reaches the columns asked about, on that page,
// and with nothing else; a reset raster never answers an earlier stamp again.
TEST_F(RasterTest, ColumnStampMovesOnlyWithWritesInItsColumns) {
  SETGRAPHMODE(2);
  // The header holds width - 1 and height - 1, low byte first. The array is static so that the
  // lambdas below can use it without a capture, which they need to convert to plain function
  // pointers.
  static const std::uint8_t image[] = {1, 0, 1, 0, 0x12, 0x34};  // 2x2 pixels
  // Column 100 is the last one asked about, and the nearest write that must not count is at 130;
  // columns 101 to 129 are left open.
  const struct {
    const char* label;
    void (*draw)();
    bool reaches;  // columns 0..100 of page 0
  } cases[] = {
      {"pixel", [] { PUTPIXEL(100, 5, 3); }, true},
      {"pixel beside", [] { PUTPIXEL(130, 5, 3); }, false},
      {"line through", [] { LINE(300, 10, 90, 200); }, true},
      {"line beside", [] { LINE(300, 10, 200, 470); }, false},
      {"line cut by the viewport",
       [] {
         // Uncut, the line would cover screen columns 29 to 329 and reach the range; the viewport
         // leaves only 229 to 329. The full viewport is set again because later cases share the
         // raster.
         SETVIEWPORT(229, 47, 637, 453, true);
         LINE(-200, 10, 100, 10);
         SETVIEWPORT(0, 0, 639, 479, true);
       },
       false},
      {"bar", [] { BAR(99, 0, 140, 3); }, true},
      {"text", [] { OUTTEXTXY(-5, 100, "ab"); }, true},
      {"text beside", [] { OUTTEXTXY(200, 100, "ab"); }, false},
      {"rectangle", [] { RECTANGLE(50, 50, 400, 60); }, true},
      {"image", [] { PUTIMAGE(96, 300, image, COPY_MODE); }, true},
      {"clear", [] { CLEARVIEWPORT(); }, true},
      {"other page",
       [] {
         // Page 0 has to be active again for the cases that follow.
         SETACTIVEPAGE(1);
         CLEARVIEWPORT();
         SETACTIVEPAGE(0);
       },
       false},
      {"reads", [] { GETPIXEL(5, 5); }, false},
  };
  for (const auto& c : cases) {
    // Read anew for each case, so that an earlier write does not count for a later one.
    const std::uint64_t before = column_stamp(0, 0, 100);
    c.draw();
    EXPECT_EQ(column_stamp(0, 0, 100) != before, c.reaches) << c.label;
  }
  // Both resets are compared with this same older stamp, so neither may bring back a value handed
  // out before them.
  const std::uint64_t before = column_stamp(0, 0, 100);
  INITGRAPH(9, 2, "");
  EXPECT_NE(column_stamp(0, 0, 100), before);
  SETGRAPHMODE(2);
  EXPECT_NE(column_stamp(0, 0, 100), before);
  EXPECT_NE(column_stamp(0, 0, 100), 0u);
}
