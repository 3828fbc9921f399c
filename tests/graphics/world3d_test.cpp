// The oblique view: the record, the yellow axes and the x-y dot grid, the projection of the
// plotting primitives, the title-before-frame order, XOR drawing and far-away points.
#include "graphics/world3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "graphics_fixture.h"
#include "machine/cp437.h"

namespace {

constexpr int kYellow = 14;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class World3D : public GraphicsTest {
 protected:
  static void symmetric_view() {
    WELTDEF3D("Schrägbild"_cp, -5, 5, -5, 5, -5, 5, " x/AE ", "  z/AE  ");
  }
};

TEST_F(World3D, WeltdefSetsOriginScalesAndRangesAndLeavesWeltAlone) {
  WELT.MX = 123.0;
  WELTDEF3D(std::string(50, 'N'), -1, 3, -4, 4, 0, 2, "x", "z");
  EXPECT_EQ(WELT3D.X0, 205);
  EXPECT_EQ(WELT3D.Y0, 206);
  EXPECT_NEAR(WELT3D.F1, 190.5256, 1e-4);
  EXPECT_EQ(WELT3D.F2, 211);
  EXPECT_EQ(WELT3D.MX, 4);
  EXPECT_EQ(WELT3D.MY, 8);
  EXPECT_EQ(WELT3D.MZ, 2);
  EXPECT_EQ(WELT3D.NAME, std::string(42, 'N'));
  EXPECT_EQ(WELT.MX, 123.0);
}

TEST_F(World3D, AxesRunObliquelyThroughTheOriginToTheirLimits) {
  symmetric_view();
  struct End {
    int x, y;
  };
  // x from -5 to 5, y from -5 to 5, z from -5 to 5, and the origin.
  for (End e : {End{529, 200}, End{339, 306}, End{339, 200}, End{529, 306}, End{434, 359},
                End{434, 147}, End{434, 253}})
    EXPECT_EQ(px(e.x, e.y), kYellow) << e.x << "," << e.y;
  // Nothing beyond the ends in the axes' directions.
  for (End e : {End{531, 199}, End{530, 199}, End{337, 307}, End{434, 360}, End{434, 146}})
    EXPECT_EQ(px(e.x, e.y), 0) << e.x << "," << e.y;
  // The z axis is one vertical run of pixels.
  EXPECT_TRUE(all_in(kYellow, 434, 147, 434, 359));
}

struct ProjectionCase {
  const char* name;
  double x, y, z;
  int col, row;
};

void PrintTo(const ProjectionCase& c, std::ostream* os) {
  *os << c.name;
}

class Projection : public World3D, public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(Projection, PunktLightsTheProjectedPixel) {
  const ProjectionCase c = GetParam();
  symmetric_view();
  PUNKT3D(c.x, c.y, c.z, 12);
  EXPECT_EQ(px(c.col, c.row), 12);
  EXPECT_EQ(count(12), 1);
}

INSTANTIATE_TEST_SUITE_P(
    World3D, Projection,
    ::testing::Values(ProjectionCase{"Origin", 0, 0, 0, 434, 253},
                      ProjectionCase{"XLowerLimit", -5, 0, 0, 529, 200},
                      ProjectionCase{"YUpperLimit", 0, 5, 0, 529, 306},
                      ProjectionCase{"ZLowerLimit", 0, 0, -5, 434, 359},
                      // Moving +1 in xn and in yn together is exactly one z range down.
                      ProjectionCase{"FarCornerOfTheGridMeetsTheZAxisEnd", 5, 5, 0, 434, 359},
                      ProjectionCase{"GridCornerRight", -5, 5, 0, 625, 253},
                      ProjectionCase{"GridCornerLeft", 5, -5, 0, 243, 253}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(World3D, EachAxisIsNormalisedByItsOwnRange) {
  WELTDEF3D("", -1, 1, -4, 4, -1, 1, "x", "z");
  // One unit along x reaches the x limit, one along y only an eighth of the y range.
  PUNKT3D(1, 0, 0, 12);
  PUNKT3D(0, 1, 0, 13);
  EXPECT_EQ(px(339, 306), 12);
  // yn = 1/8: 205 + round(190.53 / 8) = 229 across, 206 + round(211 / 16) = 219 down.
  EXPECT_EQ(px(458, 266), 13);
}

struct GridCase {
  const char* name;
  double limit;     // x and y from -limit to limit
  bool upper_edge;  // whether the sum of ten steps stays within the upper limit
};

void PrintTo(const GridCase& c, std::ostream* os) {
  *os << c.name;
}

class DotGrid : public World3D, public ::testing::WithParamInterface<GridCase> {};

// The grid values are summed step by step; when the tenth sum lands just past the upper limit
// the last row and column are missing.
TEST_P(DotGrid, HasItsUpperRowAndColumnOnlyWhenTheSumReachesTheLimit) {
  const GridCase c = GetParam();
  WELTDEF3D("", -c.limit, c.limit, -c.limit, c.limit, -1, 1, "x", "z");
  EXPECT_EQ(px(434, 147), kYellow);  // (X1, Y1) is always there, under the z axis' end
  EXPECT_EQ(px(243, 253) == kYellow, c.upper_edge);  // (X2, Y1)
  EXPECT_EQ(px(625, 253) == kYellow, c.upper_edge);  // (X1, Y2)
}

INSTANTIATE_TEST_SUITE_P(World3D, DotGrid,
                         ::testing::Values(GridCase{"Five", 5, true},
                                           GridCase{"PointThree", 0.3, true},
                                           GridCase{"PointOne", 0.1, false},
                                           GridCase{"PointFour", 0.4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(World3D, TitleBarFrameAndLabelsShowTheXAndZRanges) {
  SETAKCOLOR(15);
  WELTDEF3D("Kepler", -5, 5, -2, 2, -1, 3, " x/AE ", "  z/AE  ");
  EXPECT_GT(count_in(kYellow, 228, 26, 300, 44), 73 * 19 / 2);
  EXPECT_TRUE(all_in(15, 228, 46, 638, 46));
  EXPECT_EQ(screen.AKCOLOR, 15);
  const auto drawn = page();

  // The same labels on a blank screen: x limits below, z limits on the left, no y limits.
  INITGRAPHIK();
  TEXTKLEINAUSGABE(196, 456, "     -5.00");
  TEXTKLEINAUSGABE(576, 456, "      5.00");
  TEXTKLEINAUSGABE(418, 456, " x/AE ");
  TEXTKLEINAUSGABE(178, 246, "  z/AE  ");
  TEXTKLEINAUSGABE(166, 46, "      3.00");
  TEXTKLEINAUSGABE(166, 445, "     -1.00");
  int differ = 0;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (x < 228 || y > 454) differ += drawn[y * kScreenWidth + x] != px(x, y);
  EXPECT_EQ(differ, 0);
}

struct PlotCall {
  const char* name;
  std::function<void()> draw;
};

void PrintTo(const PlotCall& c, std::ostream* os) {
  *os << c.name;
}

class PlotPrimitives3D : public World3D, public ::testing::WithParamInterface<PlotCall> {};

TEST_P(PlotPrimitives3D, DrawnTwiceWithMomentanLeaveTheScreenAndCopyMode) {
  symmetric_view();
  pattern();
  const auto before = page();
  screen.MOMENTAN = true;
  GetParam().draw();
  EXPECT_NE(differences(before, page()), 0);
  GetParam().draw();
  EXPECT_EQ(differences(before, page()), 0);
  EXPECT_EQ(raster.write_mode, COPY_MODE);
}

TEST_P(PlotPrimitives3D, LeaveTheWholeScreenViewportAndAkcolor) {
  symmetric_view();
  SETAKCOLOR(9);
  GetParam().draw();
  EXPECT_TRUE(viewport_is_whole_screen());
  EXPECT_EQ(GETCOLOR(), 9);
  EXPECT_EQ(px(434, 253), 12);  // each covers the origin's pixel
}

INSTANTIATE_TEST_SUITE_P(
    World3D, PlotPrimitives3D,
    ::testing::Values(PlotCall{"Dickpunkt3D", [] { DICKPUNKT3D(0, 0, 0, 12); }},
                      PlotCall{"Dpunkt3D", [] { DPUNKT3D(0, 0, 0, 12); }},
                      PlotCall{"Linie3D", [] { LINIE3D(0, 0, 0, 1, 2, 3, 12); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(World3D, ShapesCoverTheirRectanglesAroundTheProjectedPixel) {
  symmetric_view();
  DICKPUNKT3D(0, 0, 2.5, 12);  // row 206 - round(0.25 * 211) = 153, screen (434, 200)
  EXPECT_TRUE(all_in(12, 433, 199, 435, 201));
  EXPECT_EQ(count(12), 9);
  DPUNKT3D(0, 0, 2.5, 13);
  EXPECT_TRUE(all_in(13, 433, 198, 436, 202));
  EXPECT_EQ(count(13), 20);
}

TEST_F(World3D, PunktCopiesEvenWithMomentan) {
  symmetric_view();
  screen.MOMENTAN = true;
  PUNKT3D(1, 1, 1, 12);
  PUNKT3D(1, 1, 1, 12);
  EXPECT_EQ(count(12), 1);
  EXPECT_TRUE(viewport_is_whole_screen());
}

TEST_F(World3D, FarAwayPointsAreSkippedAndLinesToThemCut) {
  symmetric_view();
  const auto before = page();
  for (double far : {1e12, -1e300, kNaN}) {
    PUNKT3D(far, 0, 0, 12);
    DICKPUNKT3D(0, far, 0, 12);
    DPUNKT3D(0, 0, far, 12);
  }
  EXPECT_EQ(differences(before, page()), 0);
  // Straight up from the origin to z = 1e12: the z axis above the origin turns red.
  LINIE3D(0, 0, 0, 0, 0, 1e12, 12);
  EXPECT_TRUE(all_in(12, 434, 47, 434, 253));
  EXPECT_TRUE(viewport_is_whole_screen());
}

TEST_F(World3D, ViewWithAZeroRangeDrawsWithoutHanging) {
  WELTDEF3D("", 1, 1, 1e20, 1e20, 0, 0, "x", "z");
  PUNKT3D(1, 1, 1, 12);
  LINIE3D(0, 0, 0, 1, 1, 1, 12);
  EXPECT_TRUE(viewport_is_whole_screen());
  EXPECT_EQ(count(12), 0);
}

}  // namespace
