// The orbit catalogue as loaded, and the perihelion start state derived from its elements.
#include "models/catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "core/sim_state.h"

namespace {

// Compares the loaded orbit table with known rows and checks the start state computed from it. The
// fixture clears the globals catalogue and sim, then calls BAHNDATENLESEN; this has to come first
// because PERIHELDATEN takes a body's elements from the catalogue and puts position and velocity
// into sim. Lengths are in AE, speeds in km/s and angles in degrees.
constexpr double kPi = 3.14159265358979323846;

class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    catalogue = Catalogue{};
    sim = SimState{};
    BAHNDATENLESEN();
  }
};

struct BodyRow {
  int i;
  const char* name;
  double achse, exz, inkl, knot;
  int farbe;
};

// GoogleTest finds this by argument lookup and prints it for a failing case instead of the raw
// bytes of the struct.
void PrintTo(const BodyRow& c, std::ostream* os) {
  *os << "body " << c.i << " '" << c.name << "'";
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second Test base
// beside the fixture's.
class CatalogueRow : public CatalogueTest, public ::testing::WithParamInterface<BodyRow> {};

TEST_P(CatalogueRow, HoldsTheElementsNameAndColourOfTheTable) {
  const BodyRow& b = GetParam();
  EXPECT_EQ(catalogue.OBJEKT[b.i], b.name);
  EXPECT_DOUBLE_EQ(catalogue.ACHSE[b.i], b.achse);
  EXPECT_DOUBLE_EQ(catalogue.EXZ[b.i], b.exz);
  EXPECT_DOUBLE_EQ(catalogue.INKL[b.i], b.inkl);
  EXPECT_DOUBLE_EQ(catalogue.KNOT[b.i], b.knot);
  EXPECT_EQ(catalogue.OBFARBE[b.i], b.farbe);
}

// A test name from `text`: its letters and digits, '.' as p and '-' as m.
std::string name_word(std::string_view text) {
  // Test names may not hold blanks, so the padding is dropped: " Komet Halley " becomes
  // KometHalley, and "-1.5" would become m1p5.
  std::string w;
  for (char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
      w += c;
    else if (c == '.')
      w += 'p';
    else if (c == '-')
      w += 'm';
  }
  return w;
}

INSTANTIATE_TEST_SUITE_P(
    SomeBodies, CatalogueRow,
    ::testing::Values(BodyRow{1, " Merkur       ", 0.387099, 0.205624, 7.00385, -25.4, 13},
                      BodyRow{3, " Erde         ", 1, 0.01673, 0, 0, 11},
                      BodyRow{5, " Jupiter      ", 5.20276, 0.048913, 1.3069, -88.4, 14},
                      BodyRow{9, " Pluto        ", 39.374, 0.2488, 17.17, 121.9, 7},
                      BodyRow{11, " Komet Halley ", 17.952, 0.96729, 162.22, 9.8, 14},
                      BodyRow{14, " Amor         ", 1.922, 0.45, 11.9, 255, 12},
                      BodyRow{18, " Hidalgo      ", 5.794, 0.65, 42.5, 304, 13}),
    [](const auto& info) { return name_word(info.param.name); });

TEST_F(CatalogueTest, ColoursOfAllSlotsFromDoubleStarToTheUnusedLast) {
  // Slot 0 is the list's title and has no orbit, yet it carries a colour, 14.
  const int expected[20] = {14, 13, 10, 11, 12, 14, 3, 2, 9, 7, 14, 14, 3, 2, 12, 9, 15, 7, 13, 0};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(catalogue.OBFARBE[i], expected[i]) << "slot " << i;
}

TEST_F(CatalogueTest, SlotNineteenIsNoBodyAndStaysZero) {
  EXPECT_EQ(catalogue.ACHSE[19], 0.0);
  EXPECT_EQ(catalogue.EXZ[19], 0.0);
  EXPECT_EQ(catalogue.INKL[19], 0.0);
  EXPECT_EQ(catalogue.KNOT[19], 0.0);
  EXPECT_EQ(catalogue.OBFARBE[19], 0);
  EXPECT_EQ(catalogue.OBJEKT[19], " Ende         ");
}

TEST_F(CatalogueTest, NameListHasTitleEighteenNamesAndEndAllFourteenWide) {
  EXPECT_EQ(catalogue.OBJEKT[0], " Bahnen       ");
  for (int i = 0; i <= 19; ++i) {
    const std::string& name = catalogue.OBJEKT[i];
    EXPECT_EQ(name.size(), 14u) << "entry " << i;
    // Stops before name[1] is read from an empty string.
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(name[0], ' ') << "entry " << i;
    EXPECT_NE(name[1], ' ') << "entry " << i;
  }
  // The loader leaves these slots as the fresh Catalogue made them.
  for (int i = 20; i <= 22; ++i) EXPECT_TRUE(catalogue.OBJEKT[i].empty()) << "entry " << i;
}

TEST_F(CatalogueTest, ReloadingBringsBackChangedColoursAndWritesNothingElse) {
  for (int i = 1; i <= 15; ++i) catalogue.OBFARBE[i] = 1;
  catalogue.OBFARBE[0] = 4;
  catalogue.OBJEKT[21] = "left alone";
  sim.X = 123.0;
  BAHNDATENLESEN();
  EXPECT_EQ(catalogue.OBFARBE[0], 14);
  EXPECT_EQ(catalogue.OBFARBE[4], 12);
  EXPECT_EQ(catalogue.OBFARBE[15], 9);
  EXPECT_EQ(catalogue.OBJEKT[21], "left alone");
  EXPECT_EQ(sim.X, 123.0);
}

TEST_F(CatalogueTest, EarthPerihelionStartsOnThePositiveXAxisMovingTowardsPositiveY) {
  PERIHELDATEN(3);
  EXPECT_NEAR(sim.X, 0.98327, 1e-12);  // q = a(1 − e) exactly
  // Exact zeros can be asked for because Earth's inclination and node angle are both 0, and sin 0
  // is exactly 0.
  EXPECT_EQ(sim.Y, 0.0);
  EXPECT_EQ(sim.Z, 0.0);
  EXPECT_EQ(sim.VX, 0.0);
  EXPECT_EQ(sim.VZ, 0.0);
  EXPECT_NEAR(sim.VY / 30.2873, 1.0, 2e-6);
  // w, the perihelion speed without the factor 1 + e
  EXPECT_NEAR(sim.VY / (1 + 0.01673) / 29.7889, 1.0, 2e-6);
}

TEST_F(CatalogueTest, HalleyPerihelionLiesOppositeItsAzimuthBelowThePlaneAndIsRetrograde) {
  PERIHELDATEN(11);
  const double q = 17.952 * (1 - 0.96729);
  // The direction is (cos i cos k, cos i sin k, -sin i) with i = 162.22 and k = 9.8 degrees. Here
  // cos i is about -0.952 and cos k about 0.985, which gives -0.938 for X.
  EXPECT_NEAR(sim.X / q, -0.9384, 1e-4);
  EXPECT_NEAR(sim.Y / q, -0.1621, 1e-4);
  EXPECT_NEAR(sim.Z / q, -0.3054, 1e-4);
  const double k = 9.8 * kPi / 180;
  const double v = std::hypot(sim.VX, sim.VY);
  // The velocity lies in the reference plane along (-sin k, cos k), at right angles to the radius.
  EXPECT_NEAR(sim.VX / v, -std::sin(k), 1e-9);
  EXPECT_NEAR(sim.VY / v, std::cos(k), 1e-9);
  EXPECT_EQ(sim.VZ, 0.0);
  // This z part of the angular momentum has the sign of cos i, negative for an inclination above
  // 90 degrees.
  EXPECT_LT(sim.X * sim.VY - sim.Y * sim.VX, 0.0);  // clockwise seen from +z
}

// Each body starts at its perihelion distance a(1 − e) with the vis-viva speed there, moving
// at right angles to the radius.
class PerihelionOfEveryBody : public CatalogueTest, public ::testing::WithParamInterface<int> {};

TEST_P(PerihelionOfEveryBody, HasPerihelionDistanceVisVivaSpeedAndRightAngle) {
  const int i = GetParam();
  PERIHELDATEN(i);
  const double a = catalogue.ACHSE[i];
  const double e = catalogue.EXZ[i];
  const double r = std::sqrt(sim.X * sim.X + sim.Y * sim.Y + sim.Z * sim.Z);
  const double v = std::sqrt(sim.VX * sim.VX + sim.VY * sim.VY + sim.VZ * sim.VZ);
  EXPECT_NEAR(r / (a * (1 - e)), 1.0, 1e-12);
  // r and a are turned from AE into metres for GAMMA, and the root from m/s into km/s to match
  // sim.
  const double vis_viva = std::sqrt(GAMMA * (2 / (r * AE) - 1 / (a * AE))) / 1000;
  EXPECT_NEAR(v / vis_viva, 1.0, 1e-9);
  // Divided by both lengths, the dot product is the cosine of the angle, so one tolerance suits
  // near and far orbits.
  EXPECT_NEAR((sim.X * sim.VX + sim.Y * sim.VY + sim.Z * sim.VZ) / (r * v), 0.0, 1e-9);
}

// Range leaves out its end, so this runs bodies 1 to 18.
INSTANTIATE_TEST_SUITE_P(EveryBody, PerihelionOfEveryBody, ::testing::Range(1, 19),
                         [](const auto& info) { return "Body" + std::to_string(info.param); });

TEST_F(CatalogueTest, PerihelionOfANonBodyLeavesTheStateAlone) {
  // The title slot, the end slot and one index beyond each end of the table.
  for (int i : {0, 19, -1, 20}) {
    sim.X = 7.0;
    sim.VY = 8.0;
    PERIHELDATEN(i);
    EXPECT_EQ(sim.X, 7.0) << "I = " << i;
    EXPECT_EQ(sim.VY, 8.0) << "I = " << i;
  }
}

}  // namespace
