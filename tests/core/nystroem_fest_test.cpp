// Step kind 3: one uncontrolled step. Its order shows whether the scheme is the fourth-order one.
#include "core/nystroem_fest.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/sim_state.h"

namespace {

// The body at perihelion (1 AE, 0, 0) with speed v along y; returns the orbital period.
double start_orbit(double v) {
  sim = SimState{};
  sim.X = AE;
  sim.VY = v;
  sim.V = v;
  ENERGIESTART();
  const double a = sim.R * GAMMA / (2 * GAMMA - sim.R * v * v);  // vis-viva
  return 2 * M_PI * std::sqrt(a * a * a / GAMMA);
}

// Distance from the start point after one period made in n equal fixed steps, in AE.
double one_orbit_error(double v, int n, bool space) {
  const double period = start_orbit(v);
  for (int i = 0; i < n; ++i) space ? NYSTROEMFEST(period / n) : NYSTROEM2DIMFEST(period / n);
  return std::hypot(sim.X - AE, sim.Y, sim.Z) / AE;
}

class FixedStepOrder : public ::testing::TestWithParam<std::tuple<bool, bool>> {};

// Halving h lowers the error about 16-fold: log2 of the ratio lies near 4, well away from the
// 2 or 3 of a scheme with a wrong coefficient.
TEST_P(FixedStepOrder, IsFourthOrder) {
  const auto [eccentric, space] = GetParam();
  const double v = eccentric ? 36000.0 : std::sqrt(GAMMA / AE);
  const double e100 = one_orbit_error(v, 100, space);
  const double e200 = one_orbit_error(v, 200, space);
  const double e400 = one_orbit_error(v, 400, space);
  EXPECT_NEAR(std::log2(e100 / e200), 4.0, 0.3);
  EXPECT_NEAR(std::log2(e200 / e400), 4.0, 0.3);
}

INSTANTIATE_TEST_SUITE_P(CircularAndEccentric, FixedStepOrder,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "eccentric" : "circular") +
                                  (std::get<1>(info.param) ? "3D" : "2D");
                         });

TEST(NYSTROEMFEST, AdvancesTimeByExactlyTheStepAndLeavesTheGlobalStep) {
  start_orbit(30000.0);
  sim.DT = 86400.0;
  for (int i = 1; i <= 10; ++i) {
    NYSTROEMFEST(86400.0);
    NYSTROEM2DIMFEST(43200.0);
    EXPECT_EQ(sim.T, i * 129600.0);
  }
  EXPECT_EQ(sim.DT, 86400.0);
}

// A 3D run in the Jupiter topic feels the Sun alone.
TEST(NYSTROEMFEST, IgnoresTheSecondMassIn3D) {
  start_orbit(30000.0);
  sim.Z = 0.1 * AE;
  sim.NR = 12;
  NYSTROEMFEST(86400.0);
  const SimState jupiter = sim;
  start_orbit(30000.0);
  sim.Z = 0.1 * AE;
  sim.NR = 1;
  NYSTROEMFEST(86400.0);
  EXPECT_EQ(jupiter.X, sim.X);
  EXPECT_EQ(jupiter.VX, sim.VX);
  EXPECT_EQ(jupiter.EPOT, sim.EPOT);
}

}  // namespace
