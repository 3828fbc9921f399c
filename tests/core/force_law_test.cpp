// The force laws against values worked out independently, topic by topic.
#include "core/force_law.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <variant>

#include "core/sim_state.h"
#include "law_names.h"

namespace {

constexpr double kRel = 1e-14;  // a few roundings of the law's own arithmetic

void expect_rel(double actual, double expected, double rel) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * rel) << "expected " << expected;
}

TEST(KRAFTGESETZ, PullsTowardsTheSunAtOneAEAndLeavesEPOT) {
  sim = SimState{};
  sim.EPOT = 123.0;
  KRAFTGESETZ(AE, 0, 0);
  EXPECT_EQ(sim.R, AE);
  expect_rel(sim.AX, -5.9301e-3, 1e-4);
  EXPECT_EQ(sim.AY, 0.0);
  EXPECT_EQ(sim.AZ, 0.0);
  EXPECT_EQ(sim.EPOT, 123.0);
}

TEST(KRAFTGESETZ, IsTheInverseSquarePullOfTheSunWhateverTheTopic) {
  const double x = 0.7 * AE, y = -0.4 * AE, z = 0.25 * AE;
  const double r = std::hypot(x, y, z);
  const double g = -GAMMA / (r * r * r);
  for (const Kraftgesetz law : kAlleKraftgesetze) {
    sim = SimState{};
    sim.KRAFT = law;
    KRAFTGESETZ(x, y, z);
    SCOPED_TRACE(law_name(law));
    expect_rel(sim.R, r, kRel);
    expect_rel(sim.AX, g * x, kRel);
    expect_rel(sim.AY, g * y, kRel);
    expect_rel(sim.AZ, g * z, kRel);
  }
}

class KraftGesetz2Dim : public ::testing::TestWithParam<Kraftgesetz> {};

// A point 0.1 AE from the second mass, where its pull is strong.
TEST_P(KraftGesetz2Dim, FollowsTheTopicsLawAndLeavesAZ) {
  const Kraftgesetz law = GetParam();
  sim = SimState{};
  sim.KRAFT = law;
  sim.AZ = 7.0;
  const double x = -sim.AJUP + 0.08 * AE, y = 0.06 * AE;
  KRAFTGESETZ2DIM(x, y);

  const double r = std::hypot(x, y);
  const double xj = x + sim.AJUP;
  const double rj = std::hypot(xj, y);
  const double sun = -GAMMA / (r * r * r);
  double ax = sun * x, ay = sun * y, epot = -GAMMA / r;
  if (std::holds_alternative<kraft::Doppelstern>(law)) {
    const double k2 = -0.5 * GAMMA / (rj * rj * rj);
    ax += k2 * xj;
    ay += k2 * y;
    epot += -0.5 * GAMMA / rj;
  } else if (std::holds_alternative<kraft::Jupiter>(law) ||
             std::holds_alternative<kraft::JupiterBewegt>(law)) {
    // The moving Jupiter of kAlleKraftgesetze stands at (−AJUP, 0) at T = 0 too.
    const double k2 = -GAMMAJUP / (rj * rj * rj);
    ax += k2 * xj;
    ay += k2 * y;  // EPOT keeps the Sun's term alone
  } else if (std::holds_alternative<kraft::Relativistisch>(law)) {
    const double factor = 1 + 5e9 / r;
    ax *= factor;
    ay *= factor;
    epot *= factor;
  }
  expect_rel(sim.R, r, kRel);
  expect_rel(sim.AX, ax, 1e-12);  // the two pulls partly cancel in x
  expect_rel(sim.AY, ay, kRel);
  expect_rel(sim.EPOT, epot, kRel);
  EXPECT_EQ(sim.AZ, 7.0);
}

INSTANTIATE_TEST_SUITE_P(EveryLaw, KraftGesetz2Dim, ::testing::ValuesIn(kAlleKraftgesetze),
                         [](const auto& info) { return law_name(info.param); });

// The bits of R, the accelerations and EPOT at 32 points, folded into one number. The expected
// folds were worked out separately in IEEE double arithmetic with the laws' order of operations;
// a regrouped sum or a division replaced by a product changes bits at some of the points.
std::uint64_t fold(std::uint64_t h, double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return ((h << 7) | (h >> 57)) ^ b;
}

double point_x(int i) {
  return (-6.0 + 0.37 * i) * AE;
}
double point_y(int i) {
  return (0.05 + 0.11 * i) * AE;
}
double point_z(int i) {
  return (0.3 - 0.07 * i) * AE;
}

struct Golden {
  Kraftgesetz law;
  std::uint64_t folded;
};

void PrintTo(const Golden& c, std::ostream* os) {
  *os << law_name(c.law);
}

class ForceLawBits : public ::testing::TestWithParam<Golden> {};

TEST_P(ForceLawBits, Match2DLawToTheBit) {
  const Golden g = GetParam();
  std::uint64_t h = 0;
  for (int i = 0; i < 32; ++i) {
    sim = SimState{};
    sim.KRAFT = g.law;
    sim.AJUP = 5.20276 * AE;
    KRAFTGESETZ2DIM(point_x(i), point_y(i));
    for (double v : {sim.R, sim.AX, sim.AY, sim.EPOT}) h = fold(h, v);
  }
  EXPECT_EQ(h, g.folded);
}

INSTANTIATE_TEST_SUITE_P(Laws, ForceLawBits,
                         ::testing::Values(Golden{kraft::Sonne{}, 0x04e55a3682d22ee1},
                                           Golden{kraft::Doppelstern{}, 0x8f1bb77af162205f},
                                           Golden{kraft::Jupiter{}, 0xa28eed38a4e9c43d},
                                           Golden{kraft::Relativistisch{}, 0x34adac2419232eea}),
                         [](const auto& info) { return law_name(info.param.law); });

TEST(ForceLawBits, Match3DLawToTheBit) {
  std::uint64_t h = 0;
  for (int i = 0; i < 32; ++i) {
    sim = SimState{};
    KRAFTGESETZ(point_x(i), point_y(i), point_z(i));
    for (double v : {sim.R, sim.AX, sim.AY, sim.AZ}) h = fold(h, v);
  }
  EXPECT_EQ(h, 0xb58ed15ed8edece8);
}

TEST(KRAFTGESETZ2DIM, CompanionPullsABodyAtXZeroTowardsNegativeX) {
  sim = SimState{};
  sim.KRAFT = kraft::Doppelstern{};
  const double y = AE;
  KRAFTGESETZ2DIM(0, y);
  const double rj = std::hypot(sim.AJUP, y);
  // The Sun pulls straight down the y axis, so AX is the companion's pull alone.
  expect_rel(sim.AX, -0.5 * GAMMA * sim.AJUP / (rj * rj * rj), kRel);
  EXPECT_LT(sim.AX, 0.0);
  expect_rel(sim.AY, -GAMMA / (y * y) - 0.5 * GAMMA * y / (rj * rj * rj), kRel);
}

TEST(KRAFTGESETZ2DIM, RelativisticTermDoublesThePullAt5e9Metres) {
  sim = SimState{};
  sim.KRAFT = kraft::Relativistisch{};
  const double r = 5e9;
  KRAFTGESETZ2DIM(r, 0);
  expect_rel(sim.AX, 2 * (-GAMMA / (r * r)), kRel);
  expect_rel(sim.EPOT, -2 * GAMMA / r, kRel);
}

TEST(KRAFTGESETZ2DIM, RelativisticFactorIsAbout1_0836AtPoint4AE) {
  sim = SimState{};
  sim.KRAFT = kraft::Relativistisch{};
  const double r = 0.4 * AE;
  KRAFTGESETZ2DIM(0, r);
  expect_rel(sim.AY / (-GAMMA / (r * r)), 1.0836, 1e-4);
}

}  // namespace

namespace {

// The moving Jupiter: its place from the start angle and Kepler's third law, worked out here.
double kepler_period(double a) {
  return 2 * 3.141592653589793 * std::sqrt(a * a * a / GAMMA);
}

TEST(JupiterBewegt, StandsWhereKeplersThirdLawPutsItAtEveryTime) {
  sim = SimState{};
  const double phase = 0.3;
  sim.KRAFT = kraft::JupiterBewegt{phase};
  const double period = kepler_period(sim.AJUP);
  EXPECT_NEAR(period / JAHRSEKUNDEN, 11.86, 0.01);  // Jupiter's year
  for (double share : {0.0, 0.25, 0.5, 1.0, 2.7}) {
    const double phi = phase + 2 * 3.141592653589793 * share;
    const auto ort = ZWEITE_MASSE(share * period);
    ASSERT_TRUE(ort.has_value());
    EXPECT_NEAR(ort->x, sim.AJUP * std::cos(phi), 1e-9 * sim.AJUP) << share;
    EXPECT_NEAR(ort->y, sim.AJUP * std::sin(phi), 1e-9 * sim.AJUP) << share;
  }
  // The laws at rest keep their mass on the negative x axis at any time, the Sun alone has none.
  for (const Kraftgesetz law : {Kraftgesetz{kraft::Jupiter{}}, Kraftgesetz{kraft::Doppelstern{}}}) {
    const auto ort = ZWEITE_MASSE(law, 1e9);
    ASSERT_TRUE(ort.has_value());
    EXPECT_EQ(ort->x, -sim.AJUP);
    EXPECT_EQ(ort->y, 0.0);
  }
  EXPECT_FALSE(ZWEITE_MASSE(Kraftgesetz{kraft::Sonne{}}, 0).has_value());
  EXPECT_FALSE(ZWEITE_MASSE(Kraftgesetz{kraft::Relativistisch{}}, 0).has_value());
}

// 0.1 AE from where Jupiter stands at T its pull outweighs the Sun's tenfold; at another time
// Jupiter is elsewhere and only the Sun pulls there.
TEST(JupiterBewegt, PullsFromWhereJupiterStandsAtTheTimeAsked) {
  sim = SimState{};
  sim.KRAFT = kraft::JupiterBewegt{0.0};
  const double period = kepler_period(sim.AJUP);
  const double t = period / 4;  // Jupiter at (0, AJUP)
  const double x = 0.1 * AE, y = sim.AJUP;
  KRAFTGESETZ2DIM(x, y, t);
  const double r = std::hypot(x, y);
  const double sun = -GAMMA / (r * r * r);
  const double jup = -GAMMAJUP / (0.1 * AE * 0.1 * AE * 0.1 * AE);
  expect_rel(sim.AX, sun * x + jup * 0.1 * AE, 1e-6);
  EXPECT_NEAR(sim.AY, sun * y, 1e-6 * std::fabs(sun * y));
  expect_rel(sim.EPOT, -GAMMA / r, kRel);  // the Sun's term only
  KRAFTGESETZ2DIM(x, y, 0.0);              // Jupiter at (AJUP, 0), 7.4 AE away
  expect_rel(sim.AX, sun * x, 0.05);
  EXPECT_LT(std::fabs(sim.AX), 0.5 * std::fabs(jup * 0.1 * AE));
}

}  // namespace
