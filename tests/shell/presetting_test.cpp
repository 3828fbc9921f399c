// Loading a topic's preset, bringing back only its start state, and the menu state of a
// fresh start.
#include "shell/presetting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "core/sim_state.h"
#include "dialogs/dialog_state.h"
#include "graphics/screen_state.h"
#include "graphics/world.h"
#include "help/help_state.h"
#include "models/catalogue.h"
#include "models/presets.h"
#include "models/topic_table.h"
#include "present/display_state.h"
#include "shell/shell_state.h"

namespace {

// Values a preset must overwrite; none of them is what any topic sets.
void verstellen() {
  sim.X = sim.Y = sim.Z = 9e20;
  sim.VX = sim.VY = sim.VZ = -7e9;
  sim.T = 5e9;
  sim.DT = 1.0;
  sim.R = sim.V = sim.EKIN = sim.EPOT = sim.EGES = 3.0;
  sim.XQ = sim.YQ = sim.ZQ = sim.TA = sim.RA = sim.EK = sim.EP = sim.EG = 3.0;
  sim.SCHRITTART = 9;
  sim.GENAUIGKEIT = 0.5;
  sim.GRENZRADIUS = 1.0;
  sim.AJUP = 1.0;
  display.ANSICHTSART = 4;
  display.ZEICHENART = 9;
  display.MAX = display.MAY = display.MAZ = 0.125;
  display.TE = display.MAR = display.MAE = 0.125;
  display.FARBE1 = display.FARBE2 = display.FARBE3 = display.FARBE4 = display.FARBE5 = 1;
  display.ZEITAUSGABE_ = display.ZEITSCHRITTAUSGABE_ = !display.ZEITAUSGABE_;
  display.ORTSAUSGABE_ = display.ENERGIEAUSGABE_ = display.DREHIMPULSAUSGABE_ = true;
  // The loop runs to index 18 inclusive, so OBFARBE must hold at least 19 entries.
  for (int i = 0; i <= 18; ++i) catalogue.OBFARBE[i] = 1;
}

// Everything a preset load may change, for comparing two moments.
std::pair<SimState, DisplayState> zustand() {
  // The pair holds copies, so later changes to the globals do not reach a saved moment. catalogue,
  // shell and WELT are not in it; a test that cares about them checks them separately.
  return {sim, display};
}

// The presets work on global state that outlives a test, so the fixture puts sim, catalogue,
// display and WELT back to their defaults before each test. shell, help, dialog and screen are not
// reset here.
class PresetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The resets come before BAHNDATENLESEN(): clearing the catalogue after it would discard
    // anything the call had stored there.
    sim = SimState{};
    catalogue = Catalogue{};
    BAHNDATENLESEN();
    display = DisplayState{};
    WELT = R_REAL{};
  }

  // VORBELEGUNG() takes no argument and finds its topic through sim.NR, so the number has to be
  // set first. No range check is made here, so a test can pass any number.
  static void laden(int nr) {
    sim.NR = nr;
    VORBELEGUNG();
  }
};

// Compares by ratio, so one tolerance serves metres, m/s and J/kg alike: 30287.3 m/s with 5e-6 may
// be off by about 0.15 m/s. An expected zero cannot be divided by and has to be met exactly.
void expect_rel(double actual, double expected, double tol, const char* what) {
  if (expected == 0)
    EXPECT_EQ(actual, 0.0) << what;
  else
    EXPECT_NEAR(actual / expected, 1.0, tol) << what << ": " << actual << " vs " << expected;
}

// One topic's expected preset in readable units; the tests convert to SI with AE and 1000. tol
// covers position and speed, and the derived quantities use twice its value.
struct Row {
  int nr;
  double x, y, z;     // AE
  double vx, vy, vz;  // km/s
  double tol;         // relative; wider where the start is computed from the catalogue
  double dt;          // s
  int ansicht, zeichen, schritt;
  // massstab is the expected value of MAX, MAY and MAZ together. mar has its own column because it
  // can differ, as in topic 12 with 6 against 2.
  double massstab, mar;
  bool zeit, zeitschritt, ort, energie, drehimpuls;
};

// gtest finds this overload by argument type and prints the topic number in its messages instead
// of the raw bytes of the row.
void PrintTo(const Row& c, std::ostream* os) {
  *os << "topic " << c.nr;
}

// Not zero, because converting AE and km/s to SI rounds in the last binary digits.
constexpr double kExakt = 1e-12;
// Wide enough for starts written here with rounded digits: 13.0580 km/s may be off by 0.00005, a
// relative error of 3.8e-6.
constexpr double kGerundet = 5e-6;
constexpr bool J = true;
constexpr bool N = false;

// clang-format off
constexpr Row kRows[] = {
  // nr x        y         z         vx     vy       vz    tol        dt          an ze sc scale mar   Z  ZS O  E  D
  {1,  0.98327,  0,        0,        0,     30.2873, 0,    kGerundet, 1296000,    3, 5, 3, 1,    1,    J, J, J, N, N},
  {2,  2,        0,        0,        0,     11,      0,    kExakt,    657461.664, 7, 5, 1, 2,    2,    J, J, J, J, J},
  {3,  1,        0,        0,        0,     34,      0,    kExakt,    172800,     3, 2, 2, 2,    2,    J, J, J, N, N},
  {4,  1,        0,        0,        0,     36,      0,    kExakt,    2214593.65, 2, 3, 1, 2.5,  2.5,  J, J, J, N, N},
  {5,  -0.551,   -0.09522, -0.17931, -7.9,  53.715,  -4.5, kExakt,    86400,      3, 2, 2, 25,   25,   J, J, J, N, N},
  {6,  1,        0,        0,        0,     42.1215, 0,    kExakt,    86400,      3, 2, 2, 5,    5,    J, J, J, J, N},
  {7,  1,        0,        0,        0,     42.1215, 0,    kExakt,    86400,      2, 2, 2, 100,  100,  J, J, J, N, N},
  {8,  20,       0,        0,        0,     6,       0,    kExakt,    864000,     3, 2, 2, 40,   40,   J, J, J, N, N},
  {9,  1,        0,        0,        0,     35.5,    0,    kExakt,    172800,     2, 2, 2, 10,   10,   J, J, N, N, N},
  {10, 5.20276,  0,        0,        0,     13.0580, 0,    kGerundet, 172800,     3, 2, 2, 5,    5,    J, J, N, N, N},
  {11, 1,        0,        0,        0,     4,       0,    kExakt,    86400,      2, 2, 2, 1,    1,    J, J, J, J, N},
  {12, 0.98327,  0,        0,        0,     38.96,   0,    kExakt,    172800,     2, 2, 2, 6,    2,    J, J, J, J, N},
  {13, 0.4,      0,        0,        0,     20,      0,    kExakt,    86400,      2, 2, 2, 0.5,  0.5,  J, J, N, N, N},
  {14, 0.98327,  0,        0,        0,     32.72,   0,    kGerundet, 86400,      2, 2, 2, 1.5,  2,    J, J, J, J, N},
  {15, 0.98327,  0,        0,        0,     30.2873, 0,    kGerundet, 86400,      3, 2, 2, 2,    2,    J, J, J, N, N},
  {16, 40,       40,       0,        -7.57, -5,      0,    kExakt,    86400,      2, 2, 2, 25,   2,    J, J, J, J, N},
  {17, 0.98327,  0,        0,        0,     38.96,   0,    kExakt,    172800,     2, 2, 2, 10,   2,    J, J, J, J, N},
};
// clang-format on

class TopicPreset : public PresetsTest, public ::testing::WithParamInterface<Row> {};

// verstellen() has to run before the load: a position, speed or scale that the preset forgets to
// write then keeps its odd value and fails, instead of passing by a lucky default.
TEST_P(TopicPreset, LoadsItsRowOverWhateverWasSetBefore) {
  const Row& r = GetParam();
  verstellen();
  laden(r.nr);

  expect_rel(sim.X, r.x * AE, r.tol, "X");
  expect_rel(sim.Y, r.y * AE, r.tol, "Y");
  expect_rel(sim.Z, r.z * AE, r.tol, "Z");
  expect_rel(sim.VX, r.vx * 1000, r.tol, "VX");
  expect_rel(sim.VY, r.vy * 1000, r.tol, "VY");
  expect_rel(sim.VZ, r.vz * 1000, r.tol, "VZ");
  // The step ignores the row's own tol. Topic 4 gets 1e-8 because its step is derived from the
  // orbit and the row gives it to 0.01 s, a rounding of about 2e-9 relative.
  expect_rel(sim.DT, r.dt, r.nr == 4 ? 1e-8 : kExakt, "DT");
  EXPECT_EQ(display.ANSICHTSART, r.ansicht);
  EXPECT_EQ(display.ZEICHENART, r.zeichen);
  EXPECT_EQ(sim.SCHRITTART, r.schritt);
  EXPECT_EQ(display.MAX, r.massstab);
  EXPECT_EQ(display.MAY, r.massstab);
  EXPECT_EQ(display.MAZ, r.massstab);
  EXPECT_EQ(display.MAR, r.mar);
  EXPECT_EQ(display.ZEITAUSGABE_, r.zeit);
  EXPECT_EQ(display.ZEITSCHRITTAUSGABE_, r.zeitschritt);
  EXPECT_EQ(display.ORTSAUSGABE_, r.ort);
  EXPECT_EQ(display.ENERGIEAUSGABE_, r.energie);
  EXPECT_EQ(display.DREHIMPULSAUSGABE_, r.drehimpuls);
}

TEST_P(TopicPreset, SetsTheCommonSettings) {
  verstellen();
  laden(GetParam().nr);
  // The number is 5.20276 AE in metres: 5.20276 * 149597870000 = 778321814121.2.
  EXPECT_NEAR(sim.AJUP / 778321814121.2, 1.0, 1e-12);
  EXPECT_EQ(sim.GRENZRADIUS, 8227882850000000.0);
  // Topic 13 is the one exception to the common bound, so the other presets have to write 0.001
  // themselves.
  EXPECT_EQ(sim.GENAUIGKEIT, GetParam().nr == 13 ? 10.0 : 0.001);
  EXPECT_EQ(display.TE, 4.0);
  EXPECT_EQ(display.MAE, 2500.0);
  EXPECT_EQ(display.FARBE1, 15);
  EXPECT_EQ(display.FARBE2, 12);
  EXPECT_EQ(display.FARBE3, 10);
  EXPECT_EQ(display.FARBE4, 11);
  EXPECT_EQ(display.FARBE5, 12);
}

// Recomputes the derived fields from the row alone, not from sim.X or sim.VX, so a wrong start
// value cannot hide behind energies that merely agree with it.
TEST_P(TopicPreset, DerivesDistanceSpeedEnergiesAndTheFirstPlottedPoint) {
  const Row& r = GetParam();
  verstellen();
  laden(r.nr);
  const double dist = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z) * AE;
  const double speed = std::sqrt(r.vx * r.vx + r.vy * r.vy + r.vz * r.vz) * 1000;
  // Per kilogram and in MJ: 34 km/s gives 34000² / 2 = 5.78e8 J/kg, or 578 MJ/kg. EK, EP and EG
  // hold this unit, EKIN, EPOT and EGES plain J/kg.
  const double ek = speed * speed / 2 / 1e6;
  const double ep = -GAMMA / dist / 1e6;
  // Squaring the speed doubles its relative error, so the kinetic energy needs twice the row's
  // tolerance.
  const double tol = 2 * r.tol;
  EXPECT_EQ(sim.T, 0.0);
  EXPECT_EQ(sim.TA, 0.0);
  expect_rel(sim.R, dist, tol, "R");
  expect_rel(sim.V, speed, tol, "V");
  expect_rel(sim.RA, dist / AE, tol, "RA");
  expect_rel(sim.EKIN, ek * 1e6, tol, "EKIN");
  expect_rel(sim.EPOT, ep * 1e6, tol, "EPOT");
  expect_rel(sim.EK, ek, tol, "EK");
  expect_rel(sim.EP, ep, tol, "EP");
  // The bound is tied to the potential energy, not to the sum, because the two parts can nearly
  // cancel: topic 6 has about 887.11 - 887.13, and a tolerance relative to that tiny rest would be
  // far too strict.
  EXPECT_NEAR(sim.EG, sim.EK + sim.EP, 1e-9 * std::abs(sim.EP));
  EXPECT_NEAR(sim.EGES, sim.EKIN + sim.EPOT, 1e-9 * std::abs(sim.EPOT));
  // The plotted point is in AE, so it is compared with the row's numbers unscaled.
  expect_rel(sim.XQ, r.x, r.tol, "XQ");
  expect_rel(sim.YQ, r.y, r.tol, "YQ");
  expect_rel(sim.ZQ, r.z, r.tol, "ZQ");
}

TEST_P(TopicPreset, StartStateComesBackAfterARunWithoutTouchingTheSettings) {
  const Row& r = GetParam();
  laden(r.nr);
  // A copy taken before anything is disturbed; the expected start state below is built from it.
  const SimState geladen = sim;

  // What a run and the dialogs may have changed since.
  sim.X = 1e12;
  sim.Y = -3e11;
  sim.Z = 2e10;
  sim.VX = sim.VY = sim.VZ = 123.0;
  sim.T = 4e8;
  sim.R = sim.V = sim.EKIN = sim.EPOT = sim.EGES = 5.0;
  sim.XQ = sim.YQ = sim.ZQ = sim.TA = sim.RA = sim.EK = sim.EP = sim.EG = 5.0;
  // Unlike the values above, AX and DT are no part of the start state: BAHNVORBELEGUNG() has to
  // leave them as set here.
  sim.AX = 0.25;
  sim.DT = 777.0;
  display.MAX = 3.5;
  display.MAR = 7.0;
  display.ANSICHTSART = 6;
  display.ZEICHENART = 4;
  sim.SCHRITTART = 3;
  display.FARBE2 = 5;
  display.ENERGIEAUSGABE_ = !display.ENERGIEAUSGABE_;
  sim.GENAUIGKEIT = 0.02;
  sim.OMEGA = 42.0;
  sim.AJUP = 9.0;
  shell.KOPFART = 3;
  catalogue.OBFARBE[5] = 2;

  // Begins as the disturbed state, and the lines below put back only what the reload restores. Any
  // field not listed is thus expected to keep its changed value, for instance DT at 777 and OMEGA
  // at 42. A new field of the start state needs its line here.
  SimState erwartet = sim;
  erwartet.X = geladen.X;
  erwartet.Y = geladen.Y;
  erwartet.Z = geladen.Z;
  erwartet.VX = geladen.VX;
  erwartet.VY = geladen.VY;
  erwartet.VZ = geladen.VZ;
  erwartet.T = 0;
  erwartet.R = geladen.R;
  erwartet.V = geladen.V;
  erwartet.EKIN = geladen.EKIN;
  erwartet.EPOT = geladen.EPOT;
  erwartet.EGES = geladen.EGES;
  erwartet.XQ = geladen.XQ;
  erwartet.YQ = geladen.YQ;
  erwartet.ZQ = geladen.ZQ;
  erwartet.TA = geladen.TA;
  erwartet.RA = geladen.RA;
  erwartet.EK = geladen.EK;
  erwartet.EP = geladen.EP;
  erwartet.EG = geladen.EG;

  BAHNVORBELEGUNG();
  // The result has to be copied before sim is overwritten with erwartet, or it would be lost.
  const auto nachher = zustand();
  sim = erwartet;
  EXPECT_EQ(nachher, zustand());
  // The catalogue is outside zustand(), hence a check of its own.
  EXPECT_EQ(catalogue.OBFARBE[5], 2);
}

// Topic names become test names, so each must be unique and made of characters gtest accepts, and
// THEMA must know every number in kRows.
INSTANTIATE_TEST_SUITE_P(EveryTopic, TopicPreset, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(THEMA(info.param.nr)->name); });

// The worked rows above are written out on their own, so that they check the table; a topic
// added to the table needs its row here too.
TEST(TopicPresetRows, CoverEveryTopicOfTheTableInOrder) {
  // ASSERT, not EXPECT: with fewer rows than topics the loop below would read past the end of
  // kRows.
  ASSERT_EQ(std::size(kRows), static_cast<std::size_t>(kThemen));
  for (int nr = 1; nr <= kThemen; ++nr) EXPECT_EQ(kRows[nr - 1].nr, nr);
}

struct Energies {
  int nr;
  double ek, ep, eg;  // MJ/kg
};

void PrintTo(const Energies& c, std::ostream* os) {
  *os << "topic " << c.nr;
}

class TopicEnergies : public PresetsTest, public ::testing::WithParamInterface<Energies> {};

// The bound is absolute, in MJ/kg, and matches half a unit in the second decimal, to which values
// such as -887.13 are rounded.
TEST_P(TopicEnergies, MatchTheWorkedValues) {
  const Energies& e = GetParam();
  laden(e.nr);
  EXPECT_NEAR(sim.EK, e.ek, 5e-3);
  EXPECT_NEAR(sim.EP, e.ep, 5e-3);
  EXPECT_NEAR(sim.EG, e.eg, 5e-3);
  EXPECT_EQ(sim.TA, 0.0);
}

// Topic 2 starts at twice topic 3's distance, so its potential energy is half: -887.13 / 2 =
// -443.565. With 11000² / 2 = 60.5 MJ/kg this adds up to -383.065.
INSTANTIATE_TEST_SUITE_P(KeplerAndConservation, TopicEnergies,
                         ::testing::Values(Energies{3, 578.0, -887.13, -309.13},
                                           Energies{2, 60.5, -443.565, -383.065}),
                         [](const auto& info) { return std::string(THEMA(info.param.nr)->name); });

TEST_F(PresetsTest, KeplerEllipseStartsAtOneAstronomicalUnit) {
  laden(3);
  EXPECT_EQ(sim.X, 149597870000.0);
  EXPECT_EQ(sim.VY, 34000.0);
  EXPECT_EQ(sim.RA, 1.0);
}

TEST_F(PresetsTest, AreaLawStepIsOneThirtySixthOfThePeriodAndSurvivesTheStartStateReload) {
  laden(4);
  EXPECT_NEAR(sim.DT / 2214593.65, 1.0, 1e-8);
  // Semi-major axis from distance and speed by the vis-viva equation. With 1 AE and 36 km/s, R *
  // V² is about 1.939e20 and 2 * GAMMA about 2.654e20, which leaves a = 1.855 AE.
  const double a = sim.R * GAMMA / (2 * GAMMA - sim.R * sim.V * sim.V);
  EXPECT_NEAR(a / AE, 1.85491, 1e-5);
  const double periode = 2 * 3.14159265358979323846 * std::sqrt(a * a * a / GAMMA);
  EXPECT_NEAR(sim.DT / (periode / 36), 1.0, 1e-9);

  // A step other than the preset's, so that a reload which derived the step anew would show.
  sim.DT = 172800.0;
  BAHNVORBELEGUNG();
  EXPECT_EQ(sim.DT, 172800.0);
}

TEST_F(PresetsTest, RelativisticTopicRaisesTheAccuracyBoundAndEveryOtherTopicResetsIt) {
  for (int nr = 1; nr <= kThemen; ++nr) {
    if (nr == 13) continue;
    // Topic 13 is loaded again before each other topic, so the 0.001 can only come from the load
    // under test, not from the one before.
    laden(13);
    EXPECT_EQ(sim.GENAUIGKEIT, 10.0);
    laden(nr);
    EXPECT_EQ(sim.GENAUIGKEIT, 0.001) << "topic " << nr;
  }
}

TEST_F(PresetsTest, HohmannStartsAtEarthPerihelionFasterThanTheEarth) {
  laden(14);
  // Topics 1 and 15 start at the same distance with 30.2873 km/s, against 32.72 km/s here.
  EXPECT_NEAR(sim.X / AE, 0.98327, 1e-12);
  EXPECT_EQ(sim.VX, 0.0);
  EXPECT_NEAR(sim.VY, 32720.0, 1e-9);
  EXPECT_EQ(sim.Z, 0.0);
}

TEST_F(PresetsTest, GeocentricTopicSetsTheEarthsAngularVelocityOnlyWhenLoaded) {
  laden(10);
  EXPECT_NEAR(sim.OMEGA / 1.99070738e-7, 1.0, 1e-8);
  EXPECT_NEAR(sim.X / AE, 5.20276, 1e-12);
  // The speed of a circular orbit at this radius, sqrt(GAMMA / r), about 13.058 km/s.
  EXPECT_NEAR(sim.VY / std::sqrt(GAMMA / (5.20276 * AE)), 1.0, 1e-12);

  sim.OMEGA = 1.0;
  BAHNVORBELEGUNG();
  EXPECT_EQ(sim.OMEGA, 1.0);
}

TEST_F(PresetsTest, OnlyTheHalleyTopicStartsOutOfThePlane) {
  for (int nr = 1; nr <= kThemen; ++nr) {
    laden(nr);
    // Either a height or a vertical speed is enough to take the orbit out of the plane z = 0, so
    // both must be zero for a flat one.
    const bool raeumlich = sim.Z != 0 || sim.VZ != 0;
    EXPECT_EQ(raeumlich, nr == 5) << "topic " << nr;
  }
  // The loop ended on the last topic, so topic 5 has to be loaded again before its values are
  // read.
  laden(5);
  EXPECT_NEAR(sim.Z / AE, -0.17931, 1e-12);
  EXPECT_NEAR(sim.VZ, -4500.0, 1e-9);
}

TEST_F(PresetsTest, JupiterAndHohmannTopicsKeepTheCommonRadiusAxis) {
  for (int nr : {12, 14, 16}) {
    laden(7);  // a topic with a radius axis of its own
    EXPECT_EQ(display.MAR, 100.0);
    // 55 is neither topic 7's 100 nor the expected 2, so the load itself has to write the axis.
    // The three topics have other plot scales (6, 1.5 and 25), which must not spill over into MAR.
    display.MAR = 55.0;
    laden(nr);
    EXPECT_EQ(display.MAR, 2.0) << "topic " << nr;
  }
}

TEST_F(PresetsTest, LoadingATopicRestoresTheCatalogueColours) {
  laden(1);
  // Loading the same topic a second time has to refill the colours too; three of the fifteen
  // cleared entries are sampled.
  for (int i = 1; i <= 15; ++i) catalogue.OBFARBE[i] = 0;
  laden(1);
  EXPECT_EQ(catalogue.OBFARBE[3], 11);
  EXPECT_EQ(catalogue.OBFARBE[5], 14);
  EXPECT_EQ(catalogue.OBFARBE[15], 9);
}

TEST_F(PresetsTest, TheWorldWindowFollowsTheNewPresetButNotAReloadOfTheStartState) {
  laden(4);
  // The window spans minus to plus the topic's scale, 2.5 for topic 4.
  EXPECT_EQ(WELT.X1, -2.5);
  EXPECT_EQ(WELT.X2, 2.5);
  EXPECT_EQ(WELT.Y2, 2.5);
  // A marker no preset sets: if the reload defined the window again, it would vanish.
  WELT.X2 = 99.0;
  BAHNVORBELEGUNG();
  EXPECT_EQ(WELT.X2, 99.0) << "a reload of the start state defines no window";
}

TEST_F(PresetsTest, NumbersThatAreNoTopicChangeNothing) {
  // The neighbours of the valid range 1 to kThemen on both sides, and a negative number.
  for (int nr : {0, kThemen + 1, kThemen + 2, -1}) {
    laden(3);
    sim.NR = nr;
    // Taken after NR is set, because NR is itself part of sim and would otherwise count as a
    // change.
    const auto vorher = zustand();
    VORBELEGUNG();
    EXPECT_EQ(zustand(), vorher) << "NR " << nr;
    BAHNVORBELEGUNG();
    EXPECT_EQ(zustand(), vorher) << "NR " << nr;
  }
}

// Each field first gets a value other than the expected one, so STARTPARAMETER() has to write all
// seven for the test to pass.
TEST(StartParameters, SetTheMenuStateOfAFreshStart) {
  shell.KOPFART = 4;
  shell.DATEIART = 9;
  help.HILFEART = 3;
  shell.SIMULATIONSART = 6;
  dialog.FARBKENNART = 2;
  shell.ABBRUCH_ = true;
  screen.TON_ = false;
  STARTPARAMETER();
  EXPECT_EQ(shell.KOPFART, 1);
  EXPECT_EQ(shell.DATEIART, 1);
  EXPECT_EQ(help.HILFEART, 1);
  EXPECT_EQ(shell.SIMULATIONSART, 1);
  EXPECT_EQ(dialog.FARBKENNART, 16);
  EXPECT_FALSE(shell.ABBRUCH_);
  EXPECT_TRUE(screen.TON_);
}

}  // namespace
