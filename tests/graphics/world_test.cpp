// The 2D world window: the record, frame, dot grid, axes, labels and title, the world-to-pixel
// transform of the four plotting primitives, XOR drawing and far-away points.
#include "graphics/world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "graphics_fixture.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The screen columns and rows of the dot grid inside the frame (the tenth of each lies on it).
constexpr int kGridColumns[] = {269, 310, 351, 392, 433, 474, 515, 556, 597};
constexpr int kGridRows[] = {413, 372, 332, 291, 250, 209, 168, 128, 87};

class World : public GraphicsTest {
 protected:
  // A window of one pixel per world unit: world (x, y) is plot-area pixel (x, 408 - y).
  static void unit_window() { WELTDEF("", 0, 410, 0, 408, "x", "y"); }

  // The lit pixels (not 0) strictly inside the frame.
  static std::set<std::pair<int, int>> lit_inside_frame() {
    std::set<std::pair<int, int>> lit;
    for (int y = 47; y <= 453; ++y)
      for (int x = 229; x <= 637; ++x)
        if (px(x, y) != 0) lit.insert({x, y});
    return lit;
  }
};

TEST_F(World, WeltdefFillsTheRecordXLimitsFirst) {
  WELTDEF(std::string(50, 'N'), -5, 5, -2, 8, "0123456789abcdef", "  y/AE  ");
  EXPECT_EQ(WELT.X1, -5);
  EXPECT_EQ(WELT.X2, 5);
  EXPECT_EQ(WELT.Y1, -2);
  EXPECT_EQ(WELT.Y2, 8);
  EXPECT_DOUBLE_EQ(WELT.MX, 41.0);
  EXPECT_DOUBLE_EQ(WELT.MY, 40.8);
  EXPECT_EQ(WELT.NAME, std::string(42, 'N'));
  EXPECT_EQ(WELT.X_TEXT, "0123456789ab");
  EXPECT_EQ(WELT.Y_TEXT, "  y/AE  ");
}

struct AxesCase {
  const char* name;
  double x1, x2, y1, y2;
  int column;  // screen column of the vertical axis, -1 for none
  int row;     // screen row of the horizontal axis, -1 for none
};

void PrintTo(const AxesCase& c, std::ostream* os) {
  *os << c.name;
}

class Axes : public World, public ::testing::WithParamInterface<AxesCase> {};

// Inside the frame only the grid dots and the axes are lit; whatever was there is cleared.
TEST_P(Axes, InsideTheFrameOnlyTheDotGridAndTheAxesThroughTheOriginAreLit) {
  const AxesCase c = GetParam();
  pattern();
  SETAKCOLOR(15);
  WELTDEF("Titel", c.x1, c.x2, c.y1, c.y2, "x", "y");
  std::set<std::pair<int, int>> expected;
  for (int x : kGridColumns)
    for (int y : kGridRows) expected.insert({x, y});
  if (c.column >= 0)
    for (int y = 47; y <= 453; ++y) expected.insert({c.column, y});
  if (c.row >= 0)
    for (int x = 229; x <= 637; ++x) expected.insert({x, c.row});
  EXPECT_EQ(lit_inside_frame(), expected);
  EXPECT_EQ(count_in(15, 229, 47, 637, 453), static_cast<int>(expected.size()));
  // The axes reach the frame.
  if (c.column >= 0) {
    EXPECT_EQ(px(c.column, 46), 15);
    EXPECT_EQ(px(c.column, 454), 15);
  }
}

INSTANTIATE_TEST_SUITE_P(
    World, Axes,
    ::testing::Values(AxesCase{"Symmetric", -5, 5, -5, 5, 433, 251},
                      AxesCase{"TimeAxisHasNoVerticalAxis", 0, 10, -5, 5, -1, 251},
                      AxesCase{"NoAxesWithoutNegativeLimits", 0, 10, 0, 10, -1, -1},
                      // 454 - 407 * 3 / 4 = 148.75: the axis row counts 407 rows, not 408.
                      // 228 + 410 / 4 = 330.5 rounds away from zero.
                      AxesCase{"HorizontalAxisUses407Rows", -1, 3, -3, 1, 331, 149}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(World, FrameIsOutlinedInTheDrawingColourAndTheRestOfTheScreenIsLeftAlone) {
  pattern();
  const auto before = page();
  SETAKCOLOR(11);
  WELTDEF("Titel", -5, 5, -5, 5, "x", "y");
  EXPECT_TRUE(all_in(11, 228, 46, 638, 46));
  EXPECT_TRUE(all_in(11, 228, 454, 638, 454));
  EXPECT_TRUE(all_in(11, 228, 46, 228, 454));
  EXPECT_TRUE(all_in(11, 638, 46, 638, 454));
  // The menu bar above the title and the readout panel left of the labels are untouched.
  EXPECT_EQ(changed_outside(before, 160, 20, 639, 479), 0);
  EXPECT_EQ(GETCOLOR(), 11);
}

struct LabelCase {
  const char* name;
  double x1, x2, y1, y2;
  const char* left;   // x1 at (196, 456)
  const char* right;  // x2 at (576, 456)
  const char* upper;  // y2 at (166, 46)
  const char* lower;  // y1 at (166, 445)
};

void PrintTo(const LabelCase& c, std::ostream* os) {
  *os << c.name;
}

class Labels : public World, public ::testing::WithParamInterface<LabelCase> {
 protected:
  // The screen with the frame and the title area blanked: what remains are the labels.
  static std::vector<std::uint8_t> outside_frame_and_title() {
    auto p = page();
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        if (x >= 228 && y <= 454) p[y * kScreenWidth + x] = 0;
    return p;
  }
};

TEST_P(Labels, RangeValuesAndAxisTextsStandAroundTheFrame) {
  const LabelCase c = GetParam();
  SETAKCOLOR(15);
  WELTDEF("Titel", c.x1, c.x2, c.y1, c.y2, " x/AE ", "  y/AE  ");
  const auto drawn = outside_frame_and_title();

  INITGRAPHIK();
  TEXTKLEINAUSGABE(196, 456, c.left);
  TEXTKLEINAUSGABE(576, 456, c.right);
  TEXTKLEINAUSGABE(418, 456, " x/AE ");
  TEXTKLEINAUSGABE(178, 246, "  y/AE  ");  // ends at x = 226
  TEXTKLEINAUSGABE(166, 46, c.upper);
  TEXTKLEINAUSGABE(166, 445, c.lower);
  EXPECT_EQ(differences(drawn, outside_frame_and_title()), 0);
}

INSTANTIATE_TEST_SUITE_P(World, Labels,
                         ::testing::Values(LabelCase{"Symmetric", -5, 5, -5, 5, "     -5.00",
                                                     "      5.00", "      5.00", "     -5.00"},
                                           LabelCase{"LimitsThatDoNotFitShowQuestionMarks", -1e9, 2,
                                                     0, 12345678, "??????????", "      2.00",
                                                     "??????????", "      0.00"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(World, TitleBarIsInUecolorAndAkcolorIsKept) {
  SETAKCOLOR(10);
  screen.UECOLOR = 14;
  WELTDEF("Kepler", -5, 5, -5, 5, "x", "y");
  // Bar (228, 26)-(300, 44): yellow with black letters.
  EXPECT_EQ(count_in(14, 228, 26, 300, 44) + count_in(0, 228, 26, 300, 44), 73 * 19);
  EXPECT_GT(count_in(14, 228, 26, 300, 44), 73 * 19 / 2);
  EXPECT_GT(count_in(0, 228, 26, 300, 44), 30);
  EXPECT_EQ(count_in(14, 301, 26, 310, 44), 0);
  EXPECT_EQ(screen.AKCOLOR, 10);
  EXPECT_EQ(screen.AKCOLORALT, 10);
  EXPECT_EQ(GETCOLOR(), 10);
}

struct PointCase {
  const char* name;
  double x, y;
  int col, row;  // screen pixel, -1 when clipped
};

void PrintTo(const PointCase& c, std::ostream* os) {
  *os << c.name;
}

class Punkt : public World, public ::testing::WithParamInterface<PointCase> {};

TEST_P(Punkt, TruncatesTheColumnAndRoundsTheRow) {
  const PointCase c = GetParam();
  unit_window();
  const auto before = page();
  PUNKT(c.x, c.y, 12);
  if (c.col < 0) {
    EXPECT_EQ(differences(before, page()), 0);
  } else {
    EXPECT_EQ(px(c.col, c.row), 12);
    EXPECT_EQ(differences(before, page()), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    World, Punkt,
    ::testing::Values(PointCase{"Corner", 0, 408, 229, 47},
                      PointCase{"ColumnTruncatesRowRoundsUp", 10.7, 408 - 20.6, 239, 68},
                      PointCase{"RowRoundsDown", 10.2, 408 - 20.4, 239, 67},
                      PointCase{"TowardZeroLeftOfTheWindow", -0.5, 408, 229, 47},
                      PointCase{"RoundsHalfAPixelAboveTheWindowOut", 5, 408.6, -1, -1},
                      PointCase{"RightEdgeIsClipped", 410, 200, -1, -1},
                      PointCase{"BottomEdgeIsClipped", 200, 0, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(World, PunktAtTheOriginOfASymmetricWindowIsRightOfTheAxis) {
  WELTDEF("", -5, 5, -5, 5, "x", "y");
  const auto before = page();
  PUNKT(0, 0, 12);
  EXPECT_EQ(px(434, 251), 12);
  EXPECT_EQ(differences(before, page()), 1);
}

struct ShapeCase {
  const char* name;
  std::function<void(double, double, int)> draw;
  int left, right, up, down;  // extent around the truncated pixel
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << c.name;
}

class Shapes : public World, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(Shapes, CoverTheirRectangleAroundTheTruncatedPixel) {
  const ShapeCase c = GetParam();
  unit_window();
  // (100.9, 408 - 200.9) truncates to plot pixel (100, 200), screen (329, 247).
  c.draw(100.9, 408 - 200.9, 12);
  const int n = (c.left + c.right + 1) * (c.up + c.down + 1);
  EXPECT_TRUE(all_in(12, 329 - c.left, 247 - c.up, 329 + c.right, 247 + c.down));
  EXPECT_EQ(count(12), n);
}

TEST_P(Shapes, AreCutByThePlotAreaAtItsFirstColumn) {
  const ShapeCase c = GetParam();
  unit_window();
  SETAKCOLOR(15);
  c.draw(-0.7, 200, 12);                       // truncated toward zero: plot column 0
  EXPECT_TRUE(all_in(15, 228, 46, 228, 454));  // the frame keeps its colour
  // Columns -1 and below fall on the frame or outside; columns 0 to c + right remain.
  EXPECT_EQ(count(12), (c.right + 1) * (c.up + c.down + 1));
}

INSTANTIATE_TEST_SUITE_P(World, Shapes,
                         ::testing::Values(ShapeCase{"Dickpunkt", DICKPUNKT, 1, 1, 1, 1},
                                           ShapeCase{"Dpunkt", DPUNKT, 1, 2, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(World, LinieJoinsTheTruncatedPixelsOfItsEnds) {
  unit_window();
  LINIE(10.9, 408 - 20.9, 50.2, 408 - 30.7, 12);
  const auto drawn = page();
  unit_window();
  FENSTER_();
  SETCOLOR(12);
  LINE(10, 20, 50, 30);
  FENSTER0();
  EXPECT_EQ(differences(drawn, page()), 0);
  EXPECT_EQ(px(239, 67), 12);
  EXPECT_EQ(px(279, 77), 12);
}

struct PlotCall {
  const char* name;
  std::function<void()> draw;
};

void PrintTo(const PlotCall& c, std::ostream* os) {
  *os << c.name;
}

class PlotPrimitives : public World, public ::testing::WithParamInterface<PlotCall> {};

TEST_P(PlotPrimitives, DrawnTwiceWithMomentanLeaveTheScreenAndCopyMode) {
  WELTDEF("", -5, 5, -5, 5, "x", "y");
  pattern();
  const auto before = page();
  screen.MOMENTAN = true;
  GetParam().draw();
  EXPECT_NE(differences(before, page()), 0);
  EXPECT_EQ(raster.write_mode, COPY_MODE);
  GetParam().draw();
  EXPECT_EQ(differences(before, page()), 0);
  EXPECT_EQ(raster.write_mode, COPY_MODE);
}

TEST_P(PlotPrimitives, WithoutMomentanCopyEvenWhenXorWasLeftOn) {
  WELTDEF("", -5, 5, -5, 5, "x", "y");
  pattern();
  SETWRITEMODE(XOR_MODE);
  GetParam().draw();
  EXPECT_EQ(raster.write_mode, COPY_MODE);
  EXPECT_EQ(px(434, 251), 12);  // every shape covers the plot pixel of (0, 0)
}

TEST_P(PlotPrimitives, LeaveTheWholeScreenViewportAndAkcolor) {
  WELTDEF("", -5, 5, -5, 5, "x", "y");
  SETAKCOLOR(9);
  GetParam().draw();
  EXPECT_TRUE(viewport_is_whole_screen());
  EXPECT_EQ(GETCOLOR(), 9);
}

INSTANTIATE_TEST_SUITE_P(World, PlotPrimitives,
                         ::testing::Values(PlotCall{"Dickpunkt", [] { DICKPUNKT(0, 0, 12); }},
                                           PlotCall{"Dpunkt", [] { DPUNKT(0, 0, 12); }},
                                           PlotCall{"Linie", [] { LINIE(0, 0, 3, 0.01, 12); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(World, PunktCopiesEvenWithMomentanAndLeavesTheViewport) {
  WELTDEF("", -5, 5, -5, 5, "x", "y");
  pattern();
  screen.MOMENTAN = true;
  PUNKT(0, 0, 12);
  PUNKT(0, 0, 12);
  EXPECT_EQ(px(434, 251), 12);
  EXPECT_TRUE(viewport_is_whole_screen());
}

TEST_F(World, LinesAreClippedToThePlotArea) {
  SETAKCOLOR(15);
  WELTDEF("", -5, 5, -5, 5, "x", "y");
  const auto before = page();
  LINIE(-100, 1, 100, 1, 12);
  const int row = 47 + static_cast<int>(std::trunc(4 * 40.8));
  EXPECT_TRUE(all_in(12, 229, row, 637, row));
  EXPECT_EQ(px(228, row), 15);
  EXPECT_EQ(px(638, row), 15);
  EXPECT_EQ(changed_outside(before, 229, row, 637, row), 0);
}

TEST_F(World, FarAwayPointsAreSkipped) {
  unit_window();
  const auto before = page();
  for (double far : {1e12, -1e12, 1e300, -1e300, kInf, -kInf, kNaN}) {
    PUNKT(far, 100, 12);
    PUNKT(100, far, 12);
    DICKPUNKT(far, far, 12);
    DPUNKT(far, 100, 12);
    LINIE(far, 100, far, 200, 12);
  }
  EXPECT_EQ(differences(before, page()), 0);
  EXPECT_TRUE(viewport_is_whole_screen());
}

TEST_F(World, LinesToFarAwayPointsKeepTheirDirection) {
  unit_window();
  // From plot pixel (100, 200) with a slope of one row per two columns, to 1e12 units away.
  LINIE(100, 208, 100 + 2e12, 208 - 1e12, 12);
  for (int k = 0; k <= 150; k += 10) EXPECT_EQ(px(329 + 2 * k, 247 + k), 12) << k;
  // Both ends far away on either side: the whole row.
  LINIE(-1e15, 300, 1e15, 300, 13);
  EXPECT_TRUE(all_in(13, 229, 155, 637, 155));
  // An end that is not a number draws nothing.
  const auto before = page();
  LINIE(100, 100, kNaN, 100, 14);
  LINIE(kInf, 100, 100, 100, 14);
  EXPECT_EQ(differences(before, page()), 0);
}

}  // namespace
