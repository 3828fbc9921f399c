// Analytic Kepler orbits: shape and orientation from the elements, the name bar, the diagram
// views, and the three menu entries.
#include "present/analytic_orbits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "graphics/world.h"
#include "machine/input.h"
#include "machine/mouse_driver.h"
#include "models/catalogue.h"
#include "present/display_state.h"
#include "present/plotting.h"
#include "present_fixture.h"
#include "ui/cursor_shapes.h"
#include "ui/mouse.h"
#include "ui/mouse_state.h"

namespace {

constexpr int kBody = 3;
constexpr int kColour = 11;

// World coordinates of the centre of a screen pixel in the ±2 AE window.
constexpr double kScaleX = 410.0 / 4.0;
constexpr double kScaleY = 408.0 / 4.0;
double world_x(int col) {
  return (col - 229 + 0.5) / kScaleX - 2.0;
}
double world_y(int row) {
  return 2.0 - (row - 47 + 0.5) / kScaleY;
}

class Orbits : public PresentTest {
 protected:
  void SetUp() override {
    PresentTest::SetUp();
    catalogue = Catalogue{};
    mouse = MouseState{};
    mouse_driver = MouseDriverState{};
    input = InputState{};
    body(1.0, 0.0, 0.0, 0.0);
    // The list takes its width from entry 1, so every entry has the catalogue's 14 characters.
    catalogue.OBJEKT[0] = " Bahnen       ";
    for (int i = 1; i <= 18; ++i) catalogue.OBJEKT[i] = " Koerper      ";
    catalogue.OBJEKT[kBody] = " Erde         ";
    catalogue.OBJEKT[19] = " Ende         ";
    top_view();
  }

  static void body(double a, double e, double i_deg, double k_deg) {
    catalogue.ACHSE[kBody] = a;
    catalogue.EXZ[kBody] = e;
    catalogue.INKL[kBody] = i_deg;
    catalogue.KNOT[kBody] = k_deg;
    catalogue.OBFARBE[kBody] = kColour;
  }

  static void top_view() {
    display.ANSICHTSART = 2;
    WELTDEF("", -2, 2, -2, 2, "x", "y");
  }

  struct Extent {
    double x_min = 1e9, x_max = -1e9, y_min = 1e9, y_max = -1e9;
    int pixels = 0;
  };
  // Where the orbit colour lies inside the plot area, in world coordinates.
  static Extent orbit_extent() {
    Extent e;
    for (int row = 47; row <= 453; ++row)
      for (int col = 229; col <= 637; ++col) {
        if (px(col, row) != kColour) continue;
        ++e.pixels;
        e.x_min = std::min(e.x_min, world_x(col));
        e.x_max = std::max(e.x_max, world_x(col));
        e.y_min = std::min(e.y_min, world_y(row));
        e.y_max = std::max(e.y_max, world_y(row));
      }
    return e;
  }
};

TEST_F(Orbits, CircularOrbitInThePlaneIsACircleOfRadiusA) {
  BAHN(kBody);
  bool sector_hit[36] = {};
  int pixels = 0;
  for (int row = 47; row <= 453; ++row)
    for (int col = 229; col <= 637; ++col) {
      if (px(col, row) != kColour) continue;
      ++pixels;
      const double x = world_x(col), y = world_y(row);
      EXPECT_NEAR(std::hypot(x, y), 1.0, 0.02) << col << "," << row;
      const double deg = std::atan2(y, x) * 180.0 / 3.141592653589793 + 180.0;
      sector_hit[std::min(35, static_cast<int>(deg / 10.0))] = true;
    }
  EXPECT_GT(pixels, 500);
  for (int s = 0; s < 36; ++s) EXPECT_TRUE(sector_hit[s]) << "sector " << s;
  // 102 points: the path ends at 2.02 pi, one chord past the perihelion.
  EXPECT_NEAR(sim.XQ, std::cos(0.02 * 3.1415926536), 1e-9);
  EXPECT_NEAR(sim.YQ, std::sin(0.02 * 3.1415926536), 1e-9);
}

struct OrientationCase {
  const char* label;
  int view;  // 1 side (x, z), 2 top (x, y)
  double e, i_deg, k_deg;
  double x_min, x_max, y_min, y_max;  // expected extent of the picture, AE
};

void PrintTo(const OrientationCase& c, std::ostream* os) {
  *os << c.label;
}

class Orientation : public Orbits, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(Orientation, PerihelionLiesAtAzimuthKAndBelowThePlaneByI) {
  const OrientationCase& c = GetParam();
  body(1.0, c.e, c.i_deg, c.k_deg);
  display.ANSICHTSART = c.view;
  BAHN(kBody);
  const Extent e = orbit_extent();
  ASSERT_GT(e.pixels, 0);
  const double tol = 0.025;
  EXPECT_NEAR(e.x_min, c.x_min, tol);
  EXPECT_NEAR(e.x_max, c.x_max, tol);
  EXPECT_NEAR(e.y_min, c.y_min, tol);
  EXPECT_NEAR(e.y_max, c.y_max, tol);
}

// a = 1, e = 0.5: perihelion 0.5, aphelion 1.5, semi-minor axis 0.866.
INSTANTIATE_TEST_SUITE_P(
    Elements, Orientation,
    ::testing::Values(
        OrientationCase{"perihelion_on_plus_x", 2, 0.5, 0, 0, -1.5, 0.5, -0.866, 0.866},
        OrientationCase{"perihelion_on_plus_y", 2, 0.5, 0, 90, -0.866, 0.866, -1.5, 0.5},
        OrientationCase{"perihelion_on_minus_x", 2, 0.5, 0, 180, -0.5, 1.5, -0.866, 0.866},
        // Standing upright: in the top view a segment along y.
        OrientationCase{"upright_top_view", 2, 0.5, 90, 0, -0.01, 0.01, -0.866, 0.866},
        // Seen from the side the perihelion is 0.5 below the plane.
        OrientationCase{"upright_side_view", 1, 0.5, 90, 0, -0.01, 0.01, -0.5, 1.5}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Orbits, NameIsShownMeanwhileAndCoveredByBlueAfterwards) {
  BAHN(kBody);
  EXPECT_TRUE(all_of(0, 240, 140, 252, [](int c) { return c == 1; }));
  EXPECT_EQ(screen.AKCOLOR, 15);
}

TEST_F(Orbits, DiagramViewsDrawNothing) {
  for (int view : {4, 5, 6, 7}) {
    SCOPED_TRACE(view);
    display.ANSICHTSART = view;
    const auto before = page();
    const SimState state = sim;
    BAHN(kBody);
    EXPECT_EQ(differences(before, page()), 0);
    EXPECT_EQ(sim.XQ, state.XQ);
    EXPECT_EQ(sim.EK, state.EK);
  }
}

TEST_F(Orbits, PlanetsAndWholeCatalogueDrawTheirBodiesInOrder) {
  BAHNDATENLESEN();
  WELTDEF("", -40, 40, -40, 40, "x", "y");
  PLANETENZEICHNEN();
  const auto planets = page();
  const SimState after_planets = sim;
  reset();
  display.ANSICHTSART = 2;
  WELTDEF("", -40, 40, -40, 40, "x", "y");
  for (int i = 1; i <= 9; ++i) BAHN(i);
  EXPECT_EQ(differences(planets, page()), 0);
  EXPECT_EQ(sim.XQ, after_planets.XQ);  // Pluto was drawn last

  BAHNENZEICHNEN();
  const auto all = page();
  reset();
  display.ANSICHTSART = 2;
  WELTDEF("", -40, 40, -40, 40, "x", "y");
  for (int i = 1; i <= 18; ++i) BAHN(i);
  EXPECT_EQ(differences(all, page()), 0);
}

TEST_F(Orbits, HourglassIsSwitchedBackEvenWhenNothingIsDrawn) {
  INITMOUSE();
  ASSERT_TRUE(mouse.MOUSE_INSTALLED);
  display.ANSICHTSART = 5;
  const int visibility = mouse_driver.visibility;
  const auto before = page();
  PLANETENZEICHNEN();
  EXPECT_EQ(differences(before, page()), 0);
  EXPECT_EQ(mouse_driver.visibility, visibility);
  EXPECT_EQ(mouse_driver.x, 190);
  EXPECT_EQ(mouse_driver.y, 200);
  const MASKTYPE& standard = cursor_shape(STANDARD);
  for (int r = 0; r < 16; ++r) EXPECT_EQ(mouse_driver.cursor_mask[r], standard.DEF[1][r]);
}

void keys(std::initializer_list<std::uint8_t> codes) {
  for (std::uint8_t c : codes) input.keys.push_back(c);
}

TEST_F(Orbits, BodyListDrawsEachChoiceUntilLeftWithoutOne) {
  // Keyboard list under head 4, opened on " Ende ": PgUp to body 1, two down to body 3, Enter;
  // it opens again on body 3, and Esc leaves it.
  keys({0, 73, 0, 80, 0, 80, 13, 27});
  BAHNZEICHNEN();
  EXPECT_TRUE(input.keys.empty());
  EXPECT_GT(orbit_extent().pixels, 500);
}

TEST_F(Orbits, BodyListEndsOnEnde) {
  keys({13});  // Enter on the preselected " Ende "
  const auto before = page();
  BAHNZEICHNEN();
  EXPECT_TRUE(input.keys.empty());
  EXPECT_EQ(differences(before, page()), 0);
}

}  // namespace
