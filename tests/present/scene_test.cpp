// Scene set-up: the world window of each view and the central bodies.
#include "present/scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "graphics/world.h"
#include "graphics/world3d.h"
#include "models/catalogue.h"
#include "models/topic_lists.h"
#include "models/topic_table.h"
#include "present/display_state.h"
#include "present_fixture.h"

namespace {

// Checks that NEUWELT sets up the world window for the chosen view and that GRAPHIKVORBEREITEN
// then draws the central bodies into it. Both work on shared globals, so a test first sets
// display, and where needed sim and lists, then calls NEUWELT and after it GRAPHIKVORBEREITEN,
// because the window decides where a body lands and how large it is. Results are read from WELT,
// WELT3D and the pixels. Where axes share a body's colour, a page copied between the two calls
// tells them apart.
constexpr int kYellow = 14;

class Scene : public PresentTest {
 protected:
  void SetUp() override {
    PresentTest::SetUp();
    lists.MODELLARTEN[1] = " 3-dimensionale Erdbahn (Kepler I)   ";
    lists.MODELLARTEN[9] = " Bahn im Feld eines Doppelsterns     ";
    lists.MODELLARTEN[12] = " Swing by Jupiter            (2-dim) ";
    catalogue = Catalogue{};
    catalogue.OBFARBE[0] = 13;  // companion star, distinct from the Sun's yellow
    catalogue.OBFARBE[5] = 11;  // Jupiter
    // Six different scales, so a window built from the wrong one gives a wrong number.
    display.MAX = 2;
    display.MAY = 3;
    display.MAZ = 4;
    display.TE = 5;
    display.MAR = 6;
    display.MAE = 700;
  }

  // Pixels of `colour` inside the plot area.
  static int in_plot(int colour) { return count(colour, 229, 47, 637, 453); }

  // The centre of the pixels of `colour` in the plot area.
  struct Mitte {
    double col = 0, row = 0;
  };
  static Mitte mitte(int colour) {
    Mitte m;
    int n = 0;
    for (int y = 47; y <= 453; ++y)
      for (int x = 229; x <= 637; ++x)
        if (px(x, y) == colour) m.col += x, m.row += y, ++n;
    if (n) m.col /= n, m.row /= n;
    return m;
  }
};

struct WindowCase {
  int view;
  double x1, x2, y1, y2;
  const char* x_text;
  const char* y_text;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << "view " << c.view;
}

class ViewWindow : public Scene, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(ViewWindow, SpansTheScalesOfTheView) {
  const WindowCase& c = GetParam();
  display.ANSICHTSART = c.view;
  NEUWELT();
  EXPECT_EQ(WELT.X1, c.x1);
  EXPECT_EQ(WELT.X2, c.x2);
  EXPECT_EQ(WELT.Y1, c.y1);
  EXPECT_EQ(WELT.Y2, c.y2);
  EXPECT_EQ(std::string(WELT.X_TEXT), c.x_text);
  EXPECT_EQ(std::string(WELT.Y_TEXT), c.y_text);
  EXPECT_EQ(std::string(WELT.NAME), lists.MODELLARTEN[1]);
  EXPECT_EQ(px(228, 46), 15);       // frame
  EXPECT_EQ(px(230, 28), kYellow);  // title bar
}

// With the fixture's scales, view 1 spans ±MAX by ±MAZ and view 2 ±MAX by ±MAY. The diagrams start
// at zero on the horizontal axis: TE for views 5 and 6, MAR for view 7. Energies run over ±MAE.
INSTANTIATE_TEST_SUITE_P(Views, ViewWindow,
                         ::testing::Values(WindowCase{1, -2, 2, -4, 4, " x/AE ", "  z/AE  "},
                                           WindowCase{2, -2, 2, -3, 3, " x/AE ", "  y/AE  "},
                                           WindowCase{5, 0, 5, 0, 6, " t/a  ", "  r/AE  "},
                                           WindowCase{6, 0, 5, -700, 700, " t/a  ", "E/ MJ/kg"},
                                           WindowCase{7, 0, 6, -700, 700, " r/AE ", "E/ MJ/kg"}),
                         [](const auto& info) { return "View" + std::to_string(info.param.view); });

TEST_F(Scene, ObliqueViewNormalisesByTheFullRangeOfEachAxis) {
  display.ANSICHTSART = 2;
  NEUWELT();
  const R_REAL flat = WELT;
  display.ANSICHTSART = 3;
  NEUWELT();
  // Each axis runs from minus to plus its scale, so the full range is twice that: 2·2, 2·3 and
  // 2·4.
  EXPECT_EQ(WELT3D.MX, 4);
  EXPECT_EQ(WELT3D.MY, 6);
  EXPECT_EQ(WELT3D.MZ, 8);
  EXPECT_EQ(std::string(WELT3D.NAME), lists.MODELLARTEN[1]);
  EXPECT_EQ(WELT.X1, flat.X1);  // the 2D window is left alone
  EXPECT_EQ(WELT.Y2, flat.Y2);
}

TEST_F(Scene, SeparatorViewDefinesNoWindow) {
  display.ANSICHTSART = 2;
  NEUWELT();
  display.ANSICHTSART = 3;
  NEUWELT();
  const R_REAL flat = WELT;
  const R3D_REAL oblique = WELT3D;
  const auto before = page();
  // Without a changed scale, a window wrongly rebuilt for view 4 would have the old limits and go
  // unnoticed.
  display.MAX = 9;
  display.ANSICHTSART = 4;
  NEUWELT();
  GRAPHIKVORBEREITEN();
  EXPECT_EQ(differences(before, page()), 0);
  EXPECT_EQ(WELT.X1, flat.X1);
  EXPECT_EQ(WELT.X2, flat.X2);
  EXPECT_EQ(WELT3D.MX, oblique.MX);
}

TEST_F(Scene, SmallWindowShowsTheSunAsPolygonOfItsTrueRadius) {
  display.ANSICHTSART = 2;
  // The limit between polygon and point lies above 0.2 and not above 0.25, the value the next test
  // uses.
  display.MAX = display.MAY = 0.2;
  NEUWELT();
  GRAPHIKVORBEREITEN();
  // 0.00465 AE at 1025 px/AE horizontally, 1020 vertically: about 4.8 pixels around (434, 251).
  int yellow = 0;
  for (int y = 47; y <= 453; ++y)
    for (int x = 229; x <= 637; ++x) {
      if (px(x, y) != kYellow) continue;
      ++yellow;
      // The band leaves room for rounding to whole pixels and for polygon sides, which run
      // slightly inside the circle.
      EXPECT_LE(std::hypot(x - 434, y - 251), 6.0) << x << "," << y;
      EXPECT_GE(std::hypot(x - 434, y - 251), 3.5) << x << "," << y;
    }
  EXPECT_GT(yellow, 20);
  EXPECT_EQ(px(438, 251), kYellow);  // the vertex on +x
  EXPECT_EQ(px(434, 246), kYellow);  // the vertex on +y
  // A thick point would fill this pixel, so this also tells the two ways of drawing apart.
  EXPECT_NE(px(434, 251), kYellow);  // hollow
}

TEST_F(Scene, LargerWindowShowsTheSunAsThickPoint) {
  display.ANSICHTSART = 2;
  display.MAX = display.MAY = 0.25;
  NEUWELT();
  GRAPHIKVORBEREITEN();
  // Nine in the whole plot and nine in the 3x3 block together mean no yellow pixel lies elsewhere.
  EXPECT_EQ(in_plot(kYellow), 9);
  EXPECT_EQ(count(kYellow, 433, 250, 435, 252), 9);
}

TEST_F(Scene, ObliqueViewDrawsTheSunWithThe3DPrimitives) {
  display.ANSICHTSART = 3;
  display.MAX = display.MAY = display.MAZ = 0.25;
  NEUWELT();
  const int axes = in_plot(kYellow);  // axes and grid of the oblique view are yellow too
  const auto before = page();
  GRAPHIKVORBEREITEN();
  EXPECT_GT(differences(before, page()), 0);
  EXPECT_EQ(count(kYellow, 433, 252, 435, 254), 9);  // thick point at the origin (434, 253)
  // At most nine are new, since some pixels of the point may fall on axes that were yellow before.
  EXPECT_LE(in_plot(kYellow) - axes, 9);

  // Sets the fixture up again, so the second half starts from its settings and not from those of
  // the first.
  SetUp();
  display.ANSICHTSART = 3;
  display.MAX = display.MAY = display.MAZ = 0.2;
  NEUWELT();
  const auto bare = page();
  GRAPHIKVORBEREITEN();
  // The polygon in the x–y plane: a small flat ring around the origin.
  int changed = 0;
  for (int y = 47; y <= 453; ++y)
    for (int x = 229; x <= 637; ++x)
      if (px(x, y) != bare[y * 640 + x]) {
        ++changed;
        EXPECT_EQ(px(x, y), kYellow);
        EXPECT_LE(std::abs(x - 434), 6);
        // The projection flattens the circle, hence the smaller limit vertically than
        // horizontally.
        EXPECT_LE(std::abs(y - 253), 4);
      }
  EXPECT_GT(changed, 8);
}

struct BodyCase {
  int topic;
  int view;
  int colour;  // expected colour of the second mass, 0: none
};

void PrintTo(const BodyCase& c, std::ostream* os) {
  *os << "topic " << c.topic << " view " << c.view;
}

class SecondMass : public Scene, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(SecondMass, IsAThickPointOnTheNegativeXAxis) {
  const BodyCase& c = GetParam();
  sim.NR = c.topic;
  lists.MODELLARTEN[c.topic] = " Thema                               ";
  display.ANSICHTSART = c.view;
  // Wide enough to hold a body 5.2 AE from the Sun on each axis.
  display.MAX = display.MAY = display.MAZ = 10;
  sim.AJUP = 5.20276 * AE;
  NEUWELT();
  GRAPHIKVORBEREITEN();
  // Both colours are counted, so a body drawn in the other one's colour fails twice: once as
  // missing and once as unexpected.
  for (int colour : {11, 13}) {
    const int expected = colour == c.colour ? 9 : 0;
    EXPECT_EQ(in_plot(colour), expected) << "colour " << colour;
  }
  if (c.colour == 0) return;
  // x = -5.20276 AE: top view column trunc(4.79724·20.5) = 98, row 204; oblique (484, 226).
  const int col = c.view == 2 ? 327 : 484;
  const int row = c.view == 2 ? 251 : 226;
  EXPECT_EQ(count(c.colour, col - 1, row - 1, col + 1, row + 1), 9);
}

// Topic 17: Jupiter stands 102° from the +x axis at the start and a quarter of its Kepler period
// (11.86 years) later 90° further on; the picture that follows it leaves no trace behind.
TEST_F(Scene, MovingJupiterIsDrawnWhereItStandsAndFollowsTheRun) {
  sim.NR = 17;
  sim.KRAFT = THEMA(17)->kraft;
  lists.MODELLARTEN[17] = " Thema                               ";
  display.ANSICHTSART = 2;
  display.MAX = display.MAY = display.MAZ = 10;
  sim.AJUP = 5.20276 * AE;
  sim.T = 0;
  NEUWELT();
  SONNEZEICHNEN();
  const auto bare = page();
  GRAPHIKVORBEREITEN();
  // Top view 10 AE: column 229 + (x + 10)·20.5, row 47 + (10 − y)·20.4.
  const auto expect_at = [this](double degrees) {
    const double phi = degrees * 3.141592653589793 / 180;
    const double x = 5.20276 * std::cos(phi), y = 5.20276 * std::sin(phi);
    EXPECT_EQ(in_plot(11), 9) << degrees;
    const Mitte m = mitte(11);
    EXPECT_NEAR(m.col, 229 + (x + 10) * 20.5, 1.0) << degrees;
    EXPECT_NEAR(m.row, 47 + (10 - y) * 20.4, 1.0) << degrees;
  };
  expect_at(102);
  const double period = 2 * 3.141592653589793 * std::sqrt(std::pow(5.20276 * AE, 3) / GAMMA);
  EXPECT_NEAR(period / JAHRSEKUNDEN, 11.86, 0.01);
  sim.T = period / 4;
  BEWEGTE_MASSE_WEG();
  EXPECT_EQ(page(), bare);
  BEWEGTE_MASSE_HIN();
  expect_at(192);
  // A second HIN at the same time draws nothing more; WEG then takes the one picture away.
  BEWEGTE_MASSE_HIN();
  expect_at(192);
  BEWEGTE_MASSE_WEG();
  EXPECT_EQ(page(), bare);
}

// Topic 9 takes the companion's colour, topics 12 and 16 Jupiter's, and topics 1 and 10 have no
// second mass. Topic 12 comes twice, so the test name needs the view to stay unique.
INSTANTIATE_TEST_SUITE_P(Topics, SecondMass,
                         ::testing::Values(BodyCase{9, 2, 13}, BodyCase{12, 2, 11},
                                           BodyCase{16, 2, 11}, BodyCase{12, 3, 11},
                                           BodyCase{1, 2, 0}, BodyCase{10, 2, 0}),
                         [](const auto& info) {
                           return std::string(THEMA(info.param.topic)->name) + "_View" +
                                  std::to_string(info.param.view);
                         });

TEST_F(Scene, DiagramViewsGetNoBodies) {
  for (int topic : {1, 9, 12}) {
    for (int view : {5, 6, 7}) {
      // Puts topic and view into one number: 125 is topic 12 in view 5.
      SCOPED_TRACE(topic * 10 + view);
      sim.NR = topic;
      display.ANSICHTSART = view;
      NEUWELT();
      // Copied after NEUWELT, so the diagram's own axes are not counted as a change.
      const auto before = page();
      GRAPHIKVORBEREITEN();
      EXPECT_EQ(differences(before, page()), 0);
    }
  }
}

}  // namespace
