// Step kind 2: DT halved or doubled until the trial's measure lies in [5e-5, 0.001].
#include "core/auto_nystroem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "core/force_law.h"
#include "core/nystroem_fest.h"
#include "core/nystroem_step.h"
#include "core/sim_state.h"

namespace {

void start_circular_orbit() {
  sim = SimState{};
  sim.X = AE;
  sim.VY = std::sqrt(GAMMA / AE);
  sim.V = sim.VY;
  ENERGIESTART();
  force_law_stats = ForceLawStats{};
}

void auto_step(bool space) {
  space ? AUTONYSTROEM() : AUTONYSTROEM2DIM();
}

double measure(double h, bool space) {
  return space ? nystroem_measure(nystroem_trial(h), speed_squared())
               : nystroem_measure_2dim(nystroem_trial_2dim(h), speed_squared_2dim());
}

struct Adaptation {
  double dt_before;  // s
  double dt_after;   // s
  int trials;
};

void PrintTo(const Adaptation& c, std::ostream* os) {
  *os << "dt " << c.dt_before << " s";
}

class AutoNystroemOnCircularOrbit : public ::testing::TestWithParam<std::tuple<Adaptation, bool>> {
};

// At 1 AE the measure is about 7.40e-5 at 86400 s, 1.85e-5 at 43200 s, 0.00118 at 345600 s;
// steps between about 71000 s and 318000 s are kept.
TEST_P(AutoNystroemOnCircularOrbit, KeepsDoublesOrHalvesTheStep) {
  const auto [c, space] = GetParam();
  start_circular_orbit();
  space ? NYSTROEMFEST(c.dt_after) : NYSTROEM2DIMFEST(c.dt_after);
  const SimState expected = sim;

  start_circular_orbit();
  sim.DT = c.dt_before;
  auto_step(space);
  EXPECT_EQ(sim.DT, c.dt_after);
  EXPECT_EQ(sim.T, c.dt_after);
  EXPECT_EQ(sim.X, expected.X);
  EXPECT_EQ(sim.Y, expected.Y);
  EXPECT_EQ(sim.VX, expected.VX);
  EXPECT_EQ(sim.VY, expected.VY);
  EXPECT_EQ(sim.EGES, expected.EGES);
  // The accepted step is the last trial: no work is repeated.
  EXPECT_EQ(force_law_stats.evaluations, static_cast<std::uint64_t>(3 * c.trials + !space));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, AutoNystroemOnCircularOrbit,
    ::testing::Combine(
        ::testing::Values(Adaptation{86400.0, 86400.0, 1}, Adaptation{43200.0, 86400.0, 2},
                          Adaptation{345600.0, 172800.0, 2}, Adaptation{72000.0, 72000.0, 1},
                          Adaptation{317000.0, 317000.0, 1}, Adaptation{70000.0, 140000.0, 2},
                          Adaptation{320000.0, 160000.0, 2}, Adaptation{10800.0, 86400.0, 4}),
        ::testing::Bool()),
    [](const auto& info) {
      return std::to_string(static_cast<long>(std::get<0>(info.param).dt_before)) + "s" +
             (std::get<1>(info.param) ? "3D" : "2D");
    });

// Puts the body at 1 AE with a speed near the circular one and returns a step length whose
// measure there is exactly `target`, or 0. Rounding scatters E over a few units in the last place
// as h moves by one, so among the consecutive doubles around the solution of E(h) = target some
// usually hit it; a slightly different speed gives a fresh chance.
double state_and_step_with_measure(double target, bool space) {
  for (int attempt = 0; attempt < 50; ++attempt) {
    start_circular_orbit();
    sim.VY *= 1 + 0.003 * attempt;
    sim.V = sim.VY;
    ENERGIESTART();
    double h = 86400.0;
    for (int i = 0; i < 60; ++i) h *= std::sqrt(target / measure(h, space));
    for (int k = 0; k < 500; ++k) h = std::nextafter(h, 0.0);
    for (int k = 0; k < 1000; ++k, h = std::nextafter(h, 1e30)) {
      if (measure(h, space) == target) return h;
    }
  }
  return 0.0;
}

class AutoNystroemBand : public ::testing::TestWithParam<std::tuple<double, bool>> {};

TEST_P(AutoNystroemBand, AcceptsAMeasureExactlyOnTheBound) {
  const auto [bound, space] = GetParam();
  const double h = state_and_step_with_measure(bound, space);
  ASSERT_NE(h, 0.0) << "no step length with that exact measure found";
  ASSERT_EQ(measure(h, space), bound);
  const double t_before = sim.T;
  sim.DT = h;
  force_law_stats = ForceLawStats{};
  auto_step(space);
  EXPECT_EQ(sim.DT, h);
  EXPECT_EQ(sim.T, t_before + h);
  EXPECT_EQ(force_law_stats.evaluations, space ? 3u : 4u) << "the first trial is the step";
}

INSTANTIATE_TEST_SUITE_P(Bounds, AutoNystroemBand,
                         ::testing::Combine(::testing::Values(kAutoUpperMeasure, kAutoLowerMeasure),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) > 1e-4 ? "upper" : "lower") +
                                  (std::get<1>(info.param) ? "3D" : "2D");
                         });

class AutoNystroemFarOff : public ::testing::TestWithParam<std::tuple<double, bool>> {};

// Steps far too long or short for the orbit are brought into the band within one call, however
// many halvings or doublings that takes; at 1e300 s the first trials overflow, which counts as
// too large.
TEST_P(AutoNystroemFarOff, ReachesTheBandInOneCall) {
  const auto [dt, space] = GetParam();
  start_circular_orbit();
  sim.DT = dt;
  auto_step(space);
  EXPECT_TRUE(sim_state_is_finite());
  EXPECT_GT(sim.R, SONNENRADIUS);
  EXPECT_EQ(sim.T, sim.DT);
  EXPECT_GE(sim.DT, 71000.0);
  EXPECT_LE(sim.DT, 318000.0);
}

INSTANTIATE_TEST_SUITE_P(Steps, AutoNystroemFarOff,
                         ::testing::Combine(::testing::Values(1e12, 1e300, 1e-3),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           const double dt = std::get<0>(info.param);
                           return std::string(dt >= 1e300 ? "Huge"
                                              : dt >= 1   ? "Long"
                                                          : "Tiny") +
                                  "Step" + (std::get<1>(info.param) ? "3D" : "2D");
                         });

// Doubling cannot bring a zero step into the band; the call does nothing, at no cost.
TEST(AUTONYSTROEM, ZeroStepChangesNothingAndCostsNothing) {
  start_circular_orbit();
  sim.DT = 0.0;
  const SimState before = sim;
  AUTONYSTROEM();
  AUTONYSTROEM2DIM();
  EXPECT_EQ(sim.X, before.X);
  EXPECT_EQ(sim.VY, before.VY);
  EXPECT_EQ(sim.T, before.T);
  EXPECT_EQ(sim.DT, 0.0);
  EXPECT_EQ(force_law_stats.evaluations, 0u);
}

}  // namespace
