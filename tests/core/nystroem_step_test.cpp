// The shared Nyström trial: its error measure on the circular orbit at 1 AE, and that it leaves
// the body where it is.
#include "core/nystroem_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "core/sim_state.h"

namespace {

void start_circular_orbit() {
  sim = SimState{};
  sim.X = AE;
  sim.VY = std::sqrt(GAMMA / AE);
  sim.V = sim.VY;
  ENERGIESTART();
}

struct Measure {
  double h;  // s
  double E;  // expected, to the digits given
  double rel;
};

void PrintTo(const Measure& c, std::ostream* os) {
  *os << "h " << c.h << " s";
}

class TrialMeasure : public ::testing::TestWithParam<Measure> {};

// E is close to (h·a / (2·v))², so each halving lowers it by about four.
TEST_P(TrialMeasure, MatchesTheCircularOrbitEstimateIn3DAnd2D) {
  const Measure m = GetParam();
  start_circular_orbit();
  const double e3 = nystroem_measure(nystroem_trial(m.h), speed_squared());
  const double e2 = nystroem_measure_2dim(nystroem_trial_2dim(m.h), speed_squared_2dim());
  EXPECT_NEAR(e3, m.E, m.E * m.rel);
  EXPECT_EQ(e2, e3) << "the plane form of the Sun's law is the same arithmetic";
}

INSTANTIATE_TEST_SUITE_P(
    CircularOrbitAt1AE, TrialMeasure,
    ::testing::Values(Measure{1296000.0, 0.0166, 0.005}, Measure{648000.0, 0.00416, 0.002},
                      Measure{324000.0, 0.00104, 0.002}, Measure{162000.0, 0.00026, 0.01},
                      Measure{345600.0, 0.00118, 0.005}, Measure{172800.0, 0.000296, 0.002},
                      Measure{86400.0, 7.40e-5, 0.002}, Measure{43200.0, 1.85e-5, 0.002}),
    [](const auto& info) { return std::to_string(static_cast<long>(info.param.h)) + "s"; });

TEST(NystroemTrial, LeavesTheBodyStateAlone) {
  for (bool space : {true, false}) {
    start_circular_orbit();
    sim.KRAFT = kraft::Doppelstern{};  // the 2D law of the double star also writes EPOT
    sim.Y = 0.1 * AE;
    sim.VX = -1000.0;
    const SimState before = sim;
    space ? nystroem_trial(1296000.0) : nystroem_trial_2dim(1296000.0);
    EXPECT_EQ(sim.X, before.X);
    EXPECT_EQ(sim.Y, before.Y);
    EXPECT_EQ(sim.VX, before.VX);
    EXPECT_EQ(sim.VY, before.VY);
    EXPECT_EQ(sim.T, before.T);
    EXPECT_EQ(sim.V, before.V);
    EXPECT_EQ(sim.EKIN, before.EKIN);
    EXPECT_EQ(sim.EPOT, before.EPOT);
    EXPECT_EQ(sim.EGES, before.EGES);
  }
}

// A step sees a moving mass where it stands at each stage's own time: then the step is of fourth
// order, and halving it shrinks its error some 32-fold. A step whose middle stage took the mass's
// place at the start of the step falls short of 16.
TEST(NystroemStep, StagesSeeTheMovingMassAtTheirOwnTimes) {
  const auto from_start = [](double h, int steps) {
    sim = SimState{};
    sim.KRAFT = kraft::JupiterBewegt{0.0};  // Jupiter at (AJUP, 0), moving towards +y
    sim.X = sim.AJUP - 0.3 * AE;
    sim.VY = 5000.0;
    for (int i = 0; i < steps; ++i) nystroem_step_2dim(h / steps);
    return std::hypot(sim.X, sim.Y);
  };
  const double h = 40 * TAGSEKUNDEN;
  const double error_h = std::fabs(from_start(h, 1) - from_start(h, 256));
  const double error_h2 = std::fabs(from_start(h / 2, 1) - from_start(h / 2, 128));
  EXPECT_GT(error_h, 0.0);
  EXPECT_GT(error_h / error_h2, 16.0) << error_h << " " << error_h2;
}

}  // namespace
