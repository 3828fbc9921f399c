// Step kind 3: one uncontrolled step, bit for bit the scheme as written; its order of convergence
// shows whether the scheme is the fourth-order one.
#include "core/nystroem_fest.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/nystroem_step.h"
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

// The scheme written out on its own, each sum grouped as the algorithm states it, for the Sun
// alone: the step kinds must agree with it to the last bit.
struct Reference {
  double x, y, z, vx, vy, vz, v, ekin, r, epot, eges;
  double measure;  // the error measure of the trial
};

void reference_pull(double x, double y, double z, double a[3]) {
  const double r = std::sqrt((x * x + y * y) + z * z);
  const double k = ((-GAMMA / r) / r) / r;
  a[0] = x * k, a[1] = y * k, a[2] = z * k;
}

Reference reference_step(const double p[3], const double v[3], double h) {
  const double h2 = h / 2, q = h2 * h2, c = (h * h) / 6, q1 = q / 2, q2 = q * 2;
  double a1[3], a2[3], a3[3], s[3];
  reference_pull(p[0], p[1], p[2], a1);
  for (int i = 0; i < 3; ++i) s[i] = (v[i] * h2 + p[i]) + q1 * a1[i];
  reference_pull(s[0], s[1], s[2], a2);
  for (int i = 0; i < 3; ++i) s[i] = (v[i] * h + p[i]) + q2 * a2[i];
  reference_pull(s[0], s[1], s[2], a3);
  double np[3], nv[3], inc[3];
  for (int i = 0; i < 3; ++i) {
    inc[i] = (2 * a2[i] + a1[i]) * c;
    np[i] = (v[i] * h + p[i]) + inc[i];
    nv[i] = v[i] + (((4 * a2[i] + a1[i]) + a3[i]) * h) / 6;
  }
  Reference out{};
  const double p2 = (inc[0] * inc[0] + inc[1] * inc[1]) + inc[2] * inc[2];
  const double v2 = (v[0] * v[0] + v[1] * v[1]) + v[2] * v[2];
  out.measure = ((p2 / h) / h) / v2;
  out.x = np[0], out.y = np[1], out.z = np[2];
  out.vx = nv[0], out.vy = nv[1], out.vz = nv[2];
  const double w = (nv[0] * nv[0] + nv[1] * nv[1]) + nv[2] * nv[2];
  out.v = std::sqrt(w);
  out.ekin = w / 2;
  out.r = std::sqrt((np[0] * np[0] + np[1] * np[1]) + np[2] * np[2]);
  out.epot = -GAMMA / out.r;
  out.eges = out.ekin + out.epot;
  return out;
}

void expect_matches(const Reference& ref) {
  EXPECT_EQ(sim.X, ref.x);
  EXPECT_EQ(sim.Y, ref.y);
  EXPECT_EQ(sim.Z, ref.z);
  EXPECT_EQ(sim.VX, ref.vx);
  EXPECT_EQ(sim.VY, ref.vy);
  EXPECT_EQ(sim.VZ, ref.vz);
  EXPECT_EQ(sim.V, ref.v);
  EXPECT_EQ(sim.EKIN, ref.ekin);
  EXPECT_EQ(sim.R, ref.r);
  EXPECT_EQ(sim.EPOT, ref.epot);
  EXPECT_EQ(sim.EGES, ref.eges);
}

// Step lengths with full mantissas, so that h/6 and h·h round and every grouping shows.
double odd_step(int i) {
  return 345600.123456789 * (1 + 0.0137 * i);
}

// Along 50 steps of an eccentric orbit, so that a regrouped sum cannot pass by luck.
TEST(NYSTROEMFEST, MatchesTheSchemeWrittenOutToTheBit) {
  sim = SimState{};
  sim.X = 1.1 * AE, sim.Y = -0.35 * AE, sim.Z = 0.2 * AE;
  sim.VX = 8000.0, sim.VY = 27000.0, sim.VZ = -3500.0;
  for (int i = 0; i < 50; ++i) {
    const double p[3] = {sim.X, sim.Y, sim.Z};
    const double v[3] = {sim.VX, sim.VY, sim.VZ};
    const Reference ref = reference_step(p, v, odd_step(i));
    SCOPED_TRACE(i);
    EXPECT_EQ(nystroem_measure(nystroem_trial(odd_step(i)), speed_squared()), ref.measure);
    NYSTROEMFEST(odd_step(i));
    expect_matches(ref);
  }
}

// In the plane the Sun's 2D law is the same arithmetic as the 3D one with z = 0.
TEST(NYSTROEM2DIMFEST, MatchesTheSchemeWrittenOutToTheBit) {
  sim = SimState{};
  sim.X = 1.1 * AE, sim.Y = -0.35 * AE;
  sim.VX = 8000.0, sim.VY = 27000.0;
  for (int i = 0; i < 50; ++i) {
    const double p[3] = {sim.X, sim.Y, 0.0};
    const double v[3] = {sim.VX, sim.VY, 0.0};
    const Reference ref = reference_step(p, v, odd_step(i));
    SCOPED_TRACE(i);
    EXPECT_EQ(nystroem_measure_2dim(nystroem_trial_2dim(odd_step(i)), speed_squared_2dim()),
              ref.measure);
    NYSTROEM2DIMFEST(odd_step(i));
    expect_matches(ref);
  }
}

// The build forbids fused multiply-adds: with one, a·a − (1 + 2^-29) below would keep the 2^-60
// that the rounded product drops, and every orbit would change in its last bits.
TEST(NYSTROEMFEST, BuildRoundsEveryProductOnItsOwn) {
  volatile double a = 1.0 + 0x1p-30;
  const double x = a;
  EXPECT_EQ(x * x - (1.0 + 0x1p-29), 0.0);
}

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

// A 3D run under the Jupiter law feels the Sun alone.
TEST(NYSTROEMFEST, IgnoresTheSecondMassIn3D) {
  start_orbit(30000.0);
  sim.Z = 0.1 * AE;
  sim.KRAFT = kraft::Jupiter{};
  NYSTROEMFEST(86400.0);
  const SimState jupiter = sim;
  start_orbit(30000.0);
  sim.Z = 0.1 * AE;
  sim.KRAFT = kraft::Sonne{};
  NYSTROEMFEST(86400.0);
  EXPECT_EQ(jupiter.X, sim.X);
  EXPECT_EQ(jupiter.VX, sim.VX);
  EXPECT_EQ(jupiter.EPOT, sim.EPOT);
}

}  // namespace
