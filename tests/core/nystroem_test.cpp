// Step kind 1: the interval split by halving until the trial at its start meets the bound.
#include "core/nystroem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "core/force_law.h"
#include "core/nystroem_fest.h"
#include "core/nystroem_step.h"
#include "core/sim_state.h"

namespace {

// The circular orbit at 1 AE in the x–y plane: v ≈ 29.8 km/s, a ≈ 5.93e-3 m/s².
void start_circular_orbit(Kraftgesetz law = kraft::Sonne{}) {
  sim = SimState{};
  sim.KRAFT = law;
  sim.X = AE;
  sim.VY = std::sqrt(GAMMA / AE);
  sim.V = sim.VY;
  ENERGIESTART();
  force_law_stats = ForceLawStats{};
}

void expect_same_body(const SimState& a, const SimState& b) {
  EXPECT_EQ(a.X, b.X);
  EXPECT_EQ(a.Y, b.Y);
  EXPECT_EQ(a.Z, b.Z);
  EXPECT_EQ(a.VX, b.VX);
  EXPECT_EQ(a.VY, b.VY);
  EXPECT_EQ(a.VZ, b.VZ);
  EXPECT_EQ(a.T, b.T);
  EXPECT_EQ(a.R, b.R);
  EXPECT_EQ(a.V, b.V);
  EXPECT_EQ(a.EKIN, b.EKIN);
  EXPECT_EQ(a.EPOT, b.EPOT);
  EXPECT_EQ(a.EGES, b.EGES);
}

// The state after n fixed steps of length h from the state now in sim; sim is left unchanged.
SimState after_fixed_steps(int n, double h, bool space) {
  const SimState saved = sim;
  for (int i = 0; i < n; ++i) space ? NYSTROEMFEST(h) : NYSTROEM2DIMFEST(h);
  const SimState result = sim;
  sim = saved;
  return result;
}

struct Interval {
  double dt;     // s
  int substeps;  // expected split
};

void PrintTo(const Interval& c, std::ostream* os) {
  *os << "dt " << c.dt << " s";
}

class NystroemOnCircularOrbit : public ::testing::TestWithParam<std::tuple<Interval, bool>> {};

// Trials of 1296000, 648000, 324000 s exceed 0.001 (measures about 0.0166, 0.00416, 0.00104);
// 162000 s (0.00026) meets it. Up to about 3.18e5 s no halving is needed.
TEST_P(NystroemOnCircularOrbit, SplitsTheIntervalIntoTheFewestHalvingsThatMeetTheBound) {
  const auto [interval, space] = GetParam();
  start_circular_orbit();
  const SimState expected =
      after_fixed_steps(interval.substeps, interval.dt / interval.substeps, space);
  force_law_stats = ForceLawStats{};
  space ? NYSTROEM(interval.dt, 0.001) : NYSTROEM2DIM(interval.dt, 0.001);
  expect_same_body(sim, expected);
  EXPECT_EQ(sim.T, interval.dt);

  // Each trial costs three evaluations, the accepted one is reused as the first substep, and
  // every further substep costs three (four in 2D, with the new position's potential).
  const int trials = static_cast<int>(std::log2(interval.substeps)) + 1;
  const int per_substep = space ? 3 : 4;
  EXPECT_EQ(force_law_stats.evaluations,
            static_cast<std::uint64_t>(3 * trials + per_substep * interval.substeps - 3));
}

INSTANTIATE_TEST_SUITE_P(
    Intervals, NystroemOnCircularOrbit,
    ::testing::Combine(::testing::Values(Interval{1296000.0, 8}, Interval{310000.0, 1},
                                         Interval{330000.0, 2}, Interval{86400.0, 1}),
                       ::testing::Bool()),
    [](const auto& info) {
      return std::to_string(static_cast<long>(std::get<0>(info.param).dt)) + "s" +
             (std::get<1>(info.param) ? "3D" : "2D");
    });

class NystroemBound : public ::testing::TestWithParam<bool> {};

TEST_P(NystroemBound, AcceptsAMeasureExactlyEqualToTheBound) {
  const bool space = GetParam();
  start_circular_orbit(kraft::Doppelstern{});
  const double dt = 1296000.0;
  const double e = space ? nystroem_measure(nystroem_trial(dt), speed_squared())
                         : nystroem_measure_2dim(nystroem_trial_2dim(dt), speed_squared_2dim());

  SimState expected = after_fixed_steps(1, dt, space);
  space ? NYSTROEM(dt, e) : NYSTROEM2DIM(dt, e);
  expect_same_body(sim, expected);

  start_circular_orbit(kraft::Doppelstern{});
  expected = after_fixed_steps(2, dt / 2, space);
  const double just_below = std::nextafter(e, 0.0);
  space ? NYSTROEM(dt, just_below) : NYSTROEM2DIM(dt, just_below);
  expect_same_body(sim, expected);
}

INSTANTIATE_TEST_SUITE_P(Forms, NystroemBound, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "3D" : "2D"; });

TEST(NYSTROEM, LeavesTheGlobalTimeStepAndBoundAlone) {
  start_circular_orbit();
  sim.DT = 1296000.0;
  NYSTROEM(sim.DT, sim.GENAUIGKEIT);
  EXPECT_EQ(sim.DT, 1296000.0);
  EXPECT_EQ(sim.GENAUIGKEIT, 0.001);
}

// 16 halvings: more substeps than a 16-bit count could hold, each of exactly DT / 2^16.
TEST(NYSTROEM, HalvesAsOftenAsTheBoundNeeds) {
  start_circular_orbit();
  const double dt = 1296000.0;
  const int substeps = 1 << 16;
  const SimState expected = after_fixed_steps(substeps, dt / substeps, true);
  force_law_stats = ForceLawStats{};
  NYSTROEM(dt, 1e-11);  // the measure falls from 0.0166 by about 4 per halving
  expect_same_body(sim, expected);
  EXPECT_EQ(sim.T, dt);
  EXPECT_EQ(force_law_stats.evaluations, 3u * 17 + 3u * (substeps - 1));
}

// A bound no trial can meet: the interval is still made in full, in the most substeps allowed,
// and the call is bounded.
TEST(NYSTROEM, MakesTheWholeIntervalWhenTheBoundCannotBeMet) {
  start_circular_orbit();
  const double dt = 1296000.0;
  NYSTROEM(dt, 0.0);
  EXPECT_EQ(sim.T, dt);
  EXPECT_TRUE(sim_state_is_finite());
  const std::uint64_t substeps = std::uint64_t{1} << kMaxHalvings;
  EXPECT_EQ(force_law_stats.evaluations, 3 * (kMaxHalvings + 1) + 3 * (substeps - 1));
  // So fine a split is far more accurate than the 8 substeps the usual bound asks for.
  start_circular_orbit();
  const double angle = dt * std::sqrt(GAMMA / (AE * AE * AE));
  NYSTROEM(dt, 0.0);
  EXPECT_NEAR(sim.X, AE * std::cos(angle), AE * 1e-9);
  EXPECT_NEAR(sim.Y, AE * std::sin(angle), AE * 1e-9);
}

// A zero interval has a measure of 0/0; it is not halved in vain.
TEST(NYSTROEM, ZeroIntervalChangesNothingAndCostsNothing) {
  start_circular_orbit();
  const SimState before = sim;
  NYSTROEM(0.0, 0.001);
  NYSTROEM2DIM(0.0, 0.001);
  expect_same_body(sim, before);
  EXPECT_EQ(force_law_stats.evaluations, 0u);
}

}  // namespace
