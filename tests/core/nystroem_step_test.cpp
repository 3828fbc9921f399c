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
    sim.KRAFT = Kraftgesetz::Doppelstern;  // the 2D law of the double star also writes EPOT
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

}  // namespace
