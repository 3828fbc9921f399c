// The energy refresh at the start of a path, and the finiteness check of the body state.
#include "core/sim_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Checks ENERGIESTART and sim_state_is_finite on the global sim that both work on. Each test
// resets it with SimState{} first, so no value carries over from an earlier one. Computed numbers
// are compared with a tolerance relative to the expected value; at an expected 0 that tolerance
// vanishes, so such values go through EXPECT_EQ instead.
void expect_rel(double actual, double expected, double rel) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * rel) << "expected " << expected;
}

TEST(ENERGIESTART, GivesTheEnergiesOfABodyAtOneAEWith34KmPerSecond) {
  sim = SimState{};
  sim.X = AE;
  sim.VY = 34000.0;
  // Contradicts VY on purpose, so that a speed recomputed from the components would show.
  sim.V = 7.0;
  ENERGIESTART();
  EXPECT_EQ(sim.R, AE);
  // 34000² / 2 = 5.78e8 J/kg, and EK counts in units of 1e6. EP and EG are compared with figures
  // rounded to two decimals, hence their looser bounds.
  expect_rel(sim.EK, 578.0, 1e-15);
  expect_rel(sim.EP, -887.13, 1e-5);
  expect_rel(sim.EG, -309.13, 1e-4);
  EXPECT_EQ(sim.RA, 1.0);
  EXPECT_EQ(sim.TA, 0.0);
  EXPECT_EQ(sim.V, 7.0) << "the speed is not recomputed";
}

TEST(ENERGIESTART, UsesTheSunAloneAndAllThreeComponentsInEveryTopic) {
  sim = SimState{};
  sim.KRAFT = kraft::Doppelstern{};  // the double star: its companion does not enter here
  sim.X = 1.5 * AE, sim.Y = -0.5 * AE, sim.Z = 0.2 * AE;
  sim.VX = 3000.0, sim.VY = 25000.0, sim.VZ = -4000.0;
  sim.T = 1.5 * JAHRSEKUNDEN;
  ENERGIESTART();
  const double r = std::hypot(sim.X, sim.Y, sim.Z);
  const double ekin = 0.5 * (3000.0 * 3000.0 + 25000.0 * 25000.0 + 4000.0 * 4000.0);
  expect_rel(sim.R, r, 1e-15);
  expect_rel(sim.EKIN, ekin, 1e-15);
  expect_rel(sim.EPOT, -GAMMA / r, 1e-15);
  EXPECT_EQ(sim.EGES, sim.EKIN + sim.EPOT);
  expect_rel(sim.RA, r / AE, 1e-15);
  expect_rel(sim.TA, 1.5, 1e-15);
  expect_rel(sim.EK, ekin / 1e6, 1e-15);
  expect_rel(sim.EP, -GAMMA / r / 1e6, 1e-15);
  expect_rel(sim.EG, sim.EGES / 1e6, 1e-15);
}

TEST(SimStateIsFinite, FailsForAnyNonFiniteNumberOfTheBodyState) {
  double SimState::*const members[] = {
      &SimState::X,  &SimState::Y,    &SimState::Z,    &SimState::VX,  &SimState::VY, &SimState::VZ,
      &SimState::T,  &SimState::DT,   &SimState::R,    &SimState::V,   &SimState::AX, &SimState::AY,
      &SimState::AZ, &SimState::EKIN, &SimState::EPOT, &SimState::EGES};
  sim = SimState{};
  // The default state has to pass, or every EXPECT_FALSE below would hold whatever the member.
  EXPECT_TRUE(sim_state_is_finite());
  for (auto member : members) {
    for (double bad :
         {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
      // Reset for each value, so that exactly one member is bad when the check runs.
      sim = SimState{};
      sim.*member = bad;
      EXPECT_FALSE(sim_state_is_finite())
          << "member at offset "
          << reinterpret_cast<std::size_t>(&(sim.*member)) - reinterpret_cast<std::size_t>(&sim);
    }
  }
}

}  // namespace
