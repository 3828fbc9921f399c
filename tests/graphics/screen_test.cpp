// The screen primitives: opening the screen, blocks and rectangles with their colour rules,
// text in three sizes, number output, viewports, the pop-up window and the warning sound.
#include "graphics/screen.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/number_text.h"
#include "graphics_fixture.h"
#include "machine/host.h"
#include "machine/pace.h"
#include "number_word.h"

namespace {

using Screen = GraphicsTest;

// Each setting made wrong here is checked again after INITGRAPHIK, so a value it forgot to write
// would show up as the leftover instead of passing by luck.
TEST_F(Screen, InitgraphikSetsColoursFlagsLayoutAndLibraryState) {
  // Leave everything wrong first, as a program restart would find it.
  screen.AKCOLOR = 3;
  screen.BKCOLOR = 5;
  screen.UECOLOR = 1;
  screen.TON_ = screen.MOMENTAN = true;
  screen.KOOR = {};
  screen.EINGABEFARBE = 9;
  screen.FENSTERP_.assign(10, 1);
  SETCOLOR(2);
  SETFILLSTYLE(FILL_SOLID, 6);
  SETTEXTSTYLE(FONT_TRIPLEX, 0, 3);
  SETVIEWPORT(10, 10, 20, 20, true);
  pattern();

  INITGRAPHIK();

  EXPECT_EQ(screen.AKCOLOR, 15);
  EXPECT_EQ(screen.BKCOLOR, 0);
  EXPECT_EQ(screen.UECOLOR, 14);
  EXPECT_FALSE(screen.TON_);
  EXPECT_FALSE(screen.MOMENTAN);
  EXPECT_EQ(screen.EINGABEFARBE, 4);
  EXPECT_TRUE(screen.FENSTERP_.empty());
  const R_INTE k = screen.KOOR;
  // These are the corners of the plot frame. FENSTER_ sets its viewport one pixel inside them, 229
  // to 637 and 47 to 453, so that clearing the plot area spares the frame.
  EXPECT_EQ(std::vector<int>({k.X1, k.Y1, k.X2, k.Y2}), std::vector<int>({228, 46, 638, 454}));
  EXPECT_NEAR(screen.CO_, std::sqrt(3.0) / 2, 1e-10);
  EXPECT_NEAR(screen.SI_, 0.5, 1e-10);

  EXPECT_EQ(GETCOLOR(), 15);
  EXPECT_EQ(raster.fill_style, FILL_EMPTY);
  EXPECT_EQ(raster.fill_color, 0);
  EXPECT_EQ(raster.bk_color, 0);
  EXPECT_EQ(raster.font, FONT_8X8);
  EXPECT_EQ(raster.font_size, 1);
  EXPECT_TRUE(viewport_is_whole_screen());
  // The viewport was 10 to 20 before the call, so a blank page also shows that the clearing was
  // not confined to that small rectangle.
  EXPECT_EQ(count(0), kScreenWidth * kScreenHeight);
}

// Width and height of an image buffer from its header words.
std::pair<int, int> image_size(const std::vector<std::uint8_t>& image) {
  // The header holds width - 1 and height - 1 as two 16-bit words, low byte first; the shift binds
  // tighter than the OR. Bytes 57, 0, 17, 0 give 58 by 18. The buffer must hold at least four
  // bytes, which is not checked here.
  return {(image[0] | image[1] << 8) + 1, (image[2] | image[3] << 8) + 1};
}

TEST_F(Screen, KeyCapImageIsAGreyCapWithBlackLettering) {
  ASSERT_EQ(image_size(screen.BALK1P), std::make_pair(58, 18));
  // IMAGESIZE takes inclusive corners, so 0 to 57 and 0 to 17 describe the same 58 by 18 image.
  ASSERT_EQ(screen.BALK1P.size(), IMAGESIZE(0, 0, 57, 17));
  PUTIMAGE(285, 456, screen.BALK1P.data(), COPY_MODE);
  const int face = count_in(7, 285, 456, 342, 473);
  EXPECT_GT(face, 58 * 18 / 2);
  // Letters in the middle of the cap, a bevel at its edges.
  EXPECT_GT(count_in(0, 295, 460, 332, 468), 20);
  // The light top row and the dark bottom row (456 + 17 = 473) are checked from 287 to 340, which
  // leaves out the two outermost columns at either end of the cap.
  EXPECT_TRUE(all_in(15, 287, 456, 340, 456));
  EXPECT_TRUE(all_in(8, 287, 473, 340, 473));
}

TEST_F(Screen, BallImageIsSixBySixWithBlackCornersForXorPuts) {
  ASSERT_EQ(image_size(screen.MINIKUGP), std::make_pair(6, 6));
  ASSERT_EQ(screen.MINIKUGP.size(), IMAGESIZE(0, 0, 5, 5));
  PUTIMAGE(50, 50, screen.MINIKUGP.data(), COPY_MODE);
  // Counting the pixels that are not 0 makes the check independent of the ball's colours: more
  // than 20 of the 36 must be lit.
  EXPECT_GT(36 - count_in(0, 50, 50, 55, 55), 20);
  // XOR with 0 changes nothing, so black corners let the square image act as a round one over any
  // picture.
  for (auto [x, y] : {std::pair{50, 50}, {55, 50}, {50, 55}, {55, 55}}) EXPECT_EQ(px(x, y), 0);
  // Put twice with XOR the ball leaves the picture under it as it was.
  pattern();
  const auto before = page();
  PUTIMAGE(50, 50, screen.MINIKUGP.data(), XOR_MODE);
  // Without this check a put that drew nothing would also pass the comparison after the second
  // one.
  EXPECT_NE(differences(before, page()), 0);
  PUTIMAGE(50, 50, screen.MINIKUGP.data(), XOR_MODE);
  EXPECT_EQ(differences(before, page()), 0);
}

// One row of the block test: farbe is passed to the call, akcolor is set on the screen beforehand,
// and expected is the colour that must fill the rectangle.
struct BlockCase {
  const char* name;
  void (*draw)(int, int, int, int, int);
  int farbe;
  int akcolor;
  int expected;
};

// GoogleTest finds this overload through the namespace of the type and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const BlockCase& c, std::ostream* os) {
  *os << c.name;
}

// GraphicsTest is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class Blocks : public GraphicsTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(Blocks, FillBordersIncludedAndLeaveColourAndEmptyFill) {
  const BlockCase c = GetParam();
  pattern();
  screen.AKCOLOR = c.akcolor;
  SETCOLOR(3);  // the blocks neither use nor restore the library colour
  const auto before = page();
  c.draw(100, 50, 140, 60, c.farbe);
  EXPECT_TRUE(all_in(c.expected, 100, 50, 140, 60));
  EXPECT_EQ(changed_outside(before, 100, 50, 140, 60), 0);
  EXPECT_EQ(raster.fill_style, FILL_EMPTY);
  EXPECT_EQ(raster.fill_color, 0);
  EXPECT_EQ(GETCOLOR(), 3);
}

// The cases set the two rules apart. With farbe 5 and AKCOLOR 10, BLOCK gives 10 and FARBBLOCK
// gives 5. With farbe 0 both clear, so for BLOCK the argument merely chooses between AKCOLOR and
// clearing.
INSTANTIATE_TEST_SUITE_P(
    Screen, Blocks,
    ::testing::Values(BlockCase{"BlockFillsWithAkcolorNotFarbe", BLOCK, 5, 10, 10},
                      BlockCase{"FarbblockFillsWithFarbe", FARBBLOCK, 5, 10, 5},
                      BlockCase{"BlockWithZeroClears", BLOCK, 0, 10, 0},
                      BlockCase{"FarbblockWithZeroClears", FARBBLOCK, 0, 10, 0},
                      BlockCase{"BlockWithAkcolorZeroClears", BLOCK, 7, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Screen, RechteckDrawsOnlyTheOutlineAndRestoresAkcolor) {
  pattern();
  screen.AKCOLOR = 11;
  const auto before = page();
  // The outline colour 4 differs from AKCOLOR 11, so reading 11 afterwards proves that the library
  // colour was set back.
  RECHTECK(10, 20, 30, 40, 4);
  EXPECT_TRUE(all_in(4, 10, 20, 30, 20));
  EXPECT_TRUE(all_in(4, 10, 40, 30, 40));
  EXPECT_TRUE(all_in(4, 10, 20, 10, 40));
  EXPECT_TRUE(all_in(4, 30, 20, 30, 40));
  // The inside, columns 11 to 29 and rows 21 to 39, must still show the pattern. The saved page is
  // stored row by row, hence y * width + x.
  for (int y = 21; y < 40; ++y)
    for (int x = 11; x < 30; ++x) ASSERT_EQ(px(x, y), before[y * kScreenWidth + x]);
  EXPECT_EQ(GETCOLOR(), 11);
}

// The bounding box of the pixels of `color` in a screen rectangle; empty when none.
struct Box {
  // The limits start inside out, so the first matching pixel replaces all four. If none matches,
  // x2 stays -1, which is what empty() tests.
  int x1 = 10000, y1 = 10000, x2 = -1, y2 = -1;
  bool empty() const { return x2 < 0; }
};
Box box_of(int color, int x1, int y1, int x2, int y2) {
  Box b;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (screen_pixel(0, x, y) == color) {
        b.x1 = std::min(b.x1, x);
        b.y1 = std::min(b.y1, y);
        b.x2 = std::max(b.x2, x);
        b.y2 = std::max(b.y2, y);
      }
  return b;
}

TEST_F(Screen, TextausgabeClearsItsFieldAndWritesInTheCurrentColour) {
  pattern();
  SETCOLOR(12);  // not AKCOLOR: the text takes whatever colour is set
  // Four letters of 8 pixels plus one closing column make the field 33 wide, from 40 to 72, and it
  // is 11 rows high.
  TEXTAUSGABE(40, 100, "WWWW");
  // Field (40, 100)-(72, 110): cleared, letters in 12, nothing else.
  EXPECT_EQ(count_in(0, 40, 100, 72, 110) + count_in(12, 40, 100, 72, 110), 33 * 11);
  const Box letters = box_of(12, 40, 100, 72, 110);
  ASSERT_FALSE(letters.empty());
  // The 8-row letters sit two rows below the top of the field and leave its last row and last
  // column clear.
  EXPECT_GE(letters.y1, 102);
  EXPECT_LE(letters.y2, 109);
  EXPECT_LT(letters.x2, 72);
  EXPECT_EQ(GETCOLOR(), 12);
}

TEST_F(Screen, TextausgabeFieldIsCutAtTheScreenEdge) {
  pattern();
  const auto before = page();
  const std::string long_text(79, ' ');
  // 79 characters would reach column 600 + 79 * 8 = 1232. Blanks are used so that the clearing
  // alone is visible.
  TEXTAUSGABE(600, 100, long_text);
  EXPECT_TRUE(all_in(0, 600, 100, 639, 110));
  EXPECT_EQ(changed_outside(before, 600, 100, 639, 110), 0);
  // Two blanks end at 10 + 16 = 26, while the bottom at 475 + 10 = 485 is cut to 479.
  TEXTAUSGABE(10, 475, "  ");
  EXPECT_TRUE(all_in(0, 10, 475, 26, 479));
}

TEST_F(Screen, TextinverseWritesBackgroundLettersOnAnAkcolorBar) {
  screen.AKCOLOR = 14;
  SETCOLOR(2);
  TEXTINVERSE(630, 470, "Ab");  // the bar is cut at the screen edge
  EXPECT_TRUE(all_in(14, 630, 470, 639, 471));
  EXPECT_GT(count_in(0, 630, 472, 639, 479), 0);
  // Uncut, the bar would run to (646, 480); the part on the screen is 10 by 10 pixels and may hold
  // no colour but 14 and 0.
  EXPECT_EQ(count_in(14, 630, 470, 639, 479) + count_in(0, 630, 470, 639, 479), 10 * 10);
  // Unlike TEXTAUSGABE, which keeps the colour it finds, this call leaves AKCOLOR set in place of
  // the 2 chosen before.
  EXPECT_EQ(GETCOLOR(), 14);
  EXPECT_EQ(raster.fill_style, FILL_EMPTY);
  EXPECT_EQ(raster.fill_color, 0);
}

TEST_F(Screen, TextgrossinverseDrawsATriplexTitleOnAnAkcolorBar) {
  screen.AKCOLOR = 14;
  // A triplex letter takes 12 pixels here: 228 + 6 * 12 = 300, so the bar is 73 by 19.
  TEXTGROSSINVERSE(228, 26, "Kepler");
  // Bar (228, 26)-(300, 44) in yellow, black triplex letters inside it.
  EXPECT_EQ(count_in(14, 228, 26, 300, 44) + count_in(0, 228, 26, 300, 44), 73 * 19);
  EXPECT_GT(count_in(0, 228, 26, 300, 44), 30);
  // More than half the bar must stay yellow, which would fail if letters and ground were swapped.
  EXPECT_GT(count_in(14, 228, 26, 300, 44), 73 * 19 / 2);
  EXPECT_EQ(count_in(14, 301, 26, 301, 44), 0);
  EXPECT_EQ(GETCOLOR(), 14);
  EXPECT_EQ(raster.font, FONT_8X8);
  EXPECT_EQ(raster.font_size, 1);
}

TEST_F(Screen, TextgrossinverseWithAkcolorZeroClearsItsBar) {
  pattern();
  screen.AKCOLOR = 0;
  TEXTGROSSINVERSE(100, 100, "Titel");
  // Five letters end at 100 + 5 * 12 = 160. Letters and bar are both 0 here, so the whole field is
  // blank.
  EXPECT_TRUE(all_in(0, 100, 100, 160, 118));
  EXPECT_EQ(GETCOLOR(), 0);
}

TEST_F(Screen, TextkleinausgabeClearsItsFieldWritesSmallLettersAndResetsTheFont) {
  pattern();
  SETCOLOR(10);
  // Small letters advance by 6 pixels: 300 + 4 * 6 = 324, which gives a field of 25 by 13.
  TEXTKLEINAUSGABE(300, 200, "x/AE");
  // Field (300, 200)-(324, 212).
  EXPECT_EQ(count_in(0, 300, 200, 324, 212) + count_in(10, 300, 200, 324, 212), 25 * 13);
  EXPECT_GT(count_in(10, 300, 200, 324, 212), 10);
  EXPECT_EQ(raster.font, FONT_8X8);
  EXPECT_EQ(raster.font_size, 1);
  EXPECT_EQ(GETCOLOR(), 10);
}

// The value x is written into a field of as characters with ns decimals; text is the exact result,
// leading blanks included.
struct NumberCase {
  double x;
  int as, ns;
  const char* text;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << c.x << " in " << c.as << "." << c.ns;
}

class NumberText : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberText, IsRoundedRightAlignedOrQuestionMarks) {
  const NumberCase c = GetParam();
  EXPECT_EQ(ZAHLTEXT(c.x, c.as, c.ns), c.text) << c.x << " " << c.as << ":" << c.ns;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A number that does not fit fills its field with question marks. 99999.99 needs exactly 8
// characters and fits, 100000.00 needs 9 and does not. The width is judged after rounding, and a
// minus sign takes up a place too.
INSTANTIATE_TEST_SUITE_P(
    Screen, NumberText,
    ::testing::Values(NumberCase{3.14159, 10, 2, "      3.14"},
                      NumberCase{123456789.0, 10, 2, "??????????"}, NumberCase{-0.5, 5, 1, " -0.5"},
                      NumberCase{99999.99, 8, 2, "99999.99"},
                      NumberCase{100000.0, 8, 2, "????????"},
                      NumberCase{99999.996, 8, 2, "????????"},  // rounds up out of the field
                      NumberCase{-5.0, 10, 2, "     -5.00"},
                      NumberCase{2.0, 3, 0, "  2"},  // no decimal point
                      NumberCase{0.5, 3, 0, "  1"},  // halves away from zero
                      NumberCase{-2.5, 4, 0, "  -3"}, NumberCase{0.125, 6, 2, "  0.13"},
                      NumberCase{0.124999, 6, 2, "  0.12"},
                      NumberCase{9.995, 6, 2, "  9.99"},  // 9.99499... in binary
                      NumberCase{-0.0, 4, 1, " 0.0"}, NumberCase{1e300, 10, 2, "??????????"},
                      NumberCase{kNaN, 6, 1, "??????"}, NumberCase{kInf, 4, 0, "????"},
                      NumberCase{-kInf, 8, 2, "????????"},
                      // The field holds 20 characters at most.
                      NumberCase{3.14, 25, 2, "                3.14"},
                      NumberCase{1e25, 25, 0, "????????????????????"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names and wants them
      // unique, so a value such as -0.5 cannot be used as it stands. Width and decimals are added
      // to tell apart cases that share a value.
      return number_word(info.param.x) + "_W" + std::to_string(info.param.as) + "D" +
             std::to_string(info.param.ns);
    });

TEST_F(Screen, ZahlausgabeWritesItsTextLikeTextausgabe) {
  const struct {
    double x;
    int as, ns;
    const char* text;
  } cases[] = {{-0.5, 5, 1, " -0.5"},
               {99999.99, 8, 2, "99999.99"},
               {1e9, 6, 1, "??????"},
               // A value that rounds to zero shows no sign.
               {-0.00004, 9, 4, "   0.0000"},
               {-0.4, 3, 0, "  0"},
               {-0.0, 2, 0, " 0"}};
  for (const auto& c : cases) {
    pattern();
    SETCOLOR(13);
    // The number is drawn over the pattern, then the expected text is drawn over a fresh copy of
    // it in the same colour. Equal pages mean the same characters in the same field.
    ZAHLAUSGABE(50, 60, c.x, c.as, c.ns);
    const auto drawn = page();
    pattern();
    SETCOLOR(13);
    TEXTAUSGABE(50, 60, c.text);
    EXPECT_EQ(differences(drawn, page()), 0) << c.text;

    pattern();
    ZAHLKLEINAUSGABE(50, 60, c.x, c.as, c.ns);
    const auto small = page();
    pattern();
    TEXTKLEINAUSGABE(50, 60, c.text);
    EXPECT_EQ(differences(small, page()), 0) << c.text;
  }
}

TEST_F(Screen, ClsClearsOnlyTheCurrentViewportAndFensterUnderscoreIsThePlotArea) {
  pattern();
  FENSTER_();
  EXPECT_EQ(raster.view.x1, 229);
  EXPECT_EQ(raster.view.y1, 47);
  EXPECT_EQ(raster.view.x2, 637);
  EXPECT_EQ(raster.view.y2, 453);
  EXPECT_TRUE(raster.view.clip);
  const auto before = page();
  // CLS runs while the plot area is the viewport, so the comparison outside it covers the frame's
  // own pixels as well.
  CLS();
  EXPECT_TRUE(all_in(0, 229, 47, 637, 453));
  EXPECT_EQ(changed_outside(before, 229, 47, 637, 453), 0);
  FENSTER0();
  EXPECT_TRUE(viewport_is_whole_screen());
}

// The corners (xu, yu) at the top left and (xo, yo) at the bottom right may lie off the screen;
// the saved_ values are the same corners cut to 0 to 639 and 0 to 479.
struct WindowCase {
  const char* name;
  int xu, yu, xo, yo;
  int saved_x1, saved_y1, saved_x2, saved_y2;  // the part on the screen
};

void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << c.name;
}

class PopupWindow : public GraphicsTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(PopupWindow, OpenDrawCloseLeavesTheScreenAsBefore) {
  const WindowCase c = GetParam();
  pattern();
  screen.AKCOLOR = 9;
  SETCOLOR(3);
  const auto before = page();

  FENSTER(c.xu, c.yu, c.xo, c.yo, 1);
  // Only the visible part is saved. For the window from (500, 400) to (700, 520) that is 140 by 80
  // pixels, not 201 by 121.
  EXPECT_EQ(screen.FENSTERSIZE_, IMAGESIZE(c.saved_x1, c.saved_y1, c.saved_x2, c.saved_y2));
  EXPECT_EQ(screen.FENSTERP_.size(), screen.FENSTERSIZE_);
  // The viewport keeps the uncut corner, even -20 and -10, so window coordinates still count from
  // the window's own edge.
  EXPECT_EQ(raster.view.x1, c.xu);
  EXPECT_EQ(raster.view.y1, c.yu);
  EXPECT_EQ(GETCOLOR(), 9);
  // Cleared inside, a yellow frame on the window's own edge.
  EXPECT_TRUE(
      all_in(0, c.saved_x1 + 1, c.saved_y1 + 1, std::min(c.xo - 1, 639), std::min(c.yo - 1, 479)));
  // A corner off the screen has no pixel to read, so the frame is checked just at the corners that
  // can be seen.
  if (c.xu >= 0 && c.yu >= 0) {
    EXPECT_EQ(px(c.xu, c.yu), 14);
  }
  if (c.xo <= 639 && c.yo <= 479) {
    EXPECT_EQ(px(c.xo, c.yo), 14);
  }

  // Contents in window coordinates, some of them past the window's edge.
  TEXTAUSGABE(8, 8, "Eingabe");
  // In the first case the window is 201 pixels wide, so this block runs past its right edge.
  // Closing puts back the saved rectangle alone; anything drawn outside it would remain and fail
  // the comparison below.
  FARBBLOCK(20, 20, 400, 30, 5);
  SETCOLOR(12);
  LINE(-50, -50, 500, 500);

  FENSTER(c.xu, c.yu, c.xo, c.yo, 0);
  EXPECT_EQ(differences(before, page()), 0);
  EXPECT_TRUE(viewport_is_whole_screen());
  EXPECT_TRUE(screen.FENSTERP_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Screen, PopupWindow,
    ::testing::Values(WindowCase{"InsideTheScreen", 100, 80, 300, 200, 100, 80, 300, 200},
                      WindowCase{"PastTheRightAndBottomEdges", 500, 400, 700, 520, 500, 400, 639,
                                 479},
                      WindowCase{"PastTheLeftAndTopEdges", -20, -10, 50, 40, 0, 0, 50, 40},
                      WindowCase{"WholeScreen", 0, 0, 639, 479, 0, 0, 639, 479}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Screen, ClosingWithoutAnOpenWindowOnlyResetsTheViewport) {
  pattern();
  const auto before = page();
  SETVIEWPORT(10, 10, 100, 100, true);
  // With no window open there is no saved picture to put back, so the page must stay as it is.
  FENSTER(10, 10, 100, 100, 0);
  EXPECT_EQ(differences(before, page()), 0);
  EXPECT_TRUE(viewport_is_whole_screen());
}

// A backend that records the speaker and the pauses.
class SoundRecorder final : public machine::Backend {
 public:
  // The recorder is handed over to the machine, so the test reads the calls through this shared
  // pointer to its own list. It must be set whenever a pause or a tone is recorded, as those
  // methods use it unchecked.
  static inline std::vector<std::string>* log = nullptr;
  bool poll(machine::PollKind, int) override { return false; }
  void present() override {}
  unsigned long long now_ms() override { return clock_ms_; }
  void sleep_ms(int ms) override {
    // Time advances by the requested pause alone, so the test sees the clock move without really
    // waiting.
    clock_ms_ += ms;
    log->push_back("delay " + std::to_string(ms));
  }
  void sound(int hz) override { log->push_back(std::to_string(hz)); }
  void nosound() override { log->push_back("off"); }

 private:
  unsigned long long clock_ms_ = 0;
};

class WarningSound : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    // The list is connected before the machine starts, so that no call to the new backend can meet
    // a null pointer.
    SoundRecorder::log = &log_;
    machine::start(std::make_unique<SoundRecorder>(), 0, true);
  }
  void TearDown() override {
    // The machine stops first, while the pointer is still valid for any call made during the stop.
    machine::stop();
    SoundRecorder::log = nullptr;
  }
  std::vector<std::string> log_;
};

TEST_F(WarningSound, IsSilentWhileTheSoundIsSwitchedOff) {
  screen.TON_ = false;
  WARNTON();
  // Not even the final "off" may be recorded when the sound is switched off.
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(screen.warntone_count, 0);
}

TEST_F(WarningSound, PlaysFiveFallingSweepsThenPausesAndStops) {
  screen.TON_ = true;
  WARNTON();
  // A sweep from 1000 down to 400 in steps of 1 has 601 tones, so five sweeps with the pause and
  // the stop make 3007 entries. The assertion also guards the indexing below.
  ASSERT_EQ(log_.size(), 5u * 601 + 2);
  for (int sweep = 0; sweep < 5; ++sweep)
    for (int i = 0; i <= 600; ++i)
      ASSERT_EQ(log_[sweep * 601 + i], std::to_string(1000 - i)) << sweep << " " << i;
  // The one pause follows the last sweep at entry 3005; the total leaves no room for pauses
  // between sweeps.
  EXPECT_EQ(log_[5 * 601], "delay 50");
  EXPECT_EQ(log_[5 * 601 + 1], "off");
  // The counter goes up once for the whole warning, not once for each sweep.
  EXPECT_EQ(screen.warntone_count, 1);
  EXPECT_TRUE(screen.TON_);
}

}  // namespace
