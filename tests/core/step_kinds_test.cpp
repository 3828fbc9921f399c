// What every step kind guarantees, in 3D and 2D: the state it leaves is consistent, a body at
// rest starts to fall, a step that cannot be made ends the run as a crash, and the orbit keeps
// its energy and angular momentum.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "core/auto_nystroem.h"
#include "core/force_law.h"
#include "core/nystroem.h"
#include "core/nystroem_fest.h"
#include "core/nystroem_step.h"
#include "core/sim_state.h"
#include "law_names.h"

namespace {

enum class Kind { kAccurate = 1, kAuto = 2, kFixed = 3 };

const char* kind_name(Kind kind) {
  switch (kind) {
    case Kind::kAccurate:
      return "accurate";
    case Kind::kAuto:
      return "auto";
    case Kind::kFixed:
      return "fixed";
  }
  return "?";
}

void PrintTo(Kind c, std::ostream* os) {
  *os << kind_name(c);
}

// One call of the step kind, as the run makes it.
void step(Kind kind, bool space) {
  switch (kind) {
    case Kind::kAccurate:
      space ? NYSTROEM(sim.DT, sim.GENAUIGKEIT) : NYSTROEM2DIM(sim.DT, sim.GENAUIGKEIT);
      break;
    case Kind::kAuto:
      space ? AUTONYSTROEM() : AUTONYSTROEM2DIM();
      break;
    case Kind::kFixed:
      space ? NYSTROEMFEST(sim.DT) : NYSTROEM2DIMFEST(sim.DT);
      break;
  }
}

// A body at perihelion 1 AE with speed v; in 3D its orbit is tilted 0.3 rad out of the x–y plane.
void start_orbit(double v, bool space, Kraftgesetz law = kraft::Sonne{}) {
  sim = SimState{};
  sim.KRAFT = law;
  sim.X = AE;
  sim.VY = space ? v * std::cos(0.3) : v;
  sim.VZ = space ? v * std::sin(0.3) : 0.0;
  sim.V = v;
  ENERGIESTART();
}

double circular_speed() {
  return std::sqrt(GAMMA / AE);
}

double angular_momentum() {
  return std::hypot(sim.Y * sim.VZ - sim.Z * sim.VY, sim.Z * sim.VX - sim.X * sim.VZ,
                    sim.X * sim.VY - sim.Y * sim.VX);
}

// EPOT of the 2D law at the current position, leaving sim as it is.
double plane_potential() {
  const SimState saved = sim;
  KRAFTGESETZ2DIM(sim.X, sim.Y);
  const double epot = sim.EPOT;
  sim = saved;
  return epot;
}

struct Form {
  bool space;
  Kraftgesetz law;
};

std::string form_name(const Form& f) {
  return f.space ? std::string("3D") : "2D_" + law_name(f.law);
}

void PrintTo(const Form& c, std::ostream* os) {
  *os << form_name(c);
}

const Form kForms[] = {{true, kraft::Sonne{}},
                       {false, kraft::Sonne{}},
                       {false, kraft::Doppelstern{}},
                       {false, kraft::Jupiter{}},
                       {false, kraft::Relativistisch{}}};

class StepInvariant : public ::testing::TestWithParam<std::tuple<Kind, Form>> {};

// After every step R, V, EKIN, EPOT and EGES describe the new state and T has grown by the step;
// the 2D forms leave Z, VZ and AZ alone. Step kind 1 here splits every interval.
TEST_P(StepInvariant, HoldsAfterEveryStep) {
  const auto [kind, form] = GetParam();
  start_orbit(1.1 * circular_speed(), form.space, form.law);
  sim.DT = kind == Kind::kAccurate ? 1296000.0 : kind == Kind::kAuto ? 43200.0 : 86400.0;
  sim.AZ = 42.0;
  for (int i = 0; i < 30; ++i) {
    const double t_before = sim.T;
    step(kind, form.space);
    SCOPED_TRACE(i);
    EXPECT_NEAR(sim.R, std::hypot(sim.X, sim.Y, sim.Z), sim.R * 1e-15);
    EXPECT_NEAR(sim.V, std::hypot(sim.VX, sim.VY, sim.VZ), sim.V * 1e-15);
    EXPECT_NEAR(sim.EKIN, sim.V * sim.V / 2, sim.EKIN * 1e-15);
    EXPECT_EQ(sim.EGES, sim.EKIN + sim.EPOT);
    EXPECT_EQ(sim.T, t_before + sim.DT);
    if (form.space) {
      EXPECT_NEAR(sim.EPOT, -GAMMA / sim.R, -sim.EPOT * 1e-15);
    } else {
      EXPECT_EQ(sim.EPOT, plane_potential());
      EXPECT_EQ(sim.Z, 0.0);
      EXPECT_EQ(sim.VZ, 0.0);
      EXPECT_EQ(sim.AZ, 42.0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndForm, StepInvariant,
                         ::testing::Combine(::testing::Values(Kind::kAccurate, Kind::kAuto,
                                                              Kind::kFixed),
                                            ::testing::ValuesIn(kForms)),
                         [](const auto& info) {
                           return std::string(kind_name(std::get<0>(info.param))) + "_" +
                                  form_name(std::get<1>(info.param));
                         });

class BodyAtRest : public ::testing::TestWithParam<std::tuple<Kind, bool>> {};

// The error measure is undefined at speed 0: the first step is one of the current DT, the same
// as the fixed step, and from then on the body falls towards the Sun under the usual control.
TEST_P(BodyAtRest, FallsTowardsTheSunWithoutHangOrNaN) {
  const auto [kind, space] = GetParam();
  start_orbit(0.0, space);
  sim.DT = 86400.0;
  space ? NYSTROEMFEST(86400.0) : NYSTROEM2DIMFEST(86400.0);
  const SimState fixed = sim;

  start_orbit(0.0, space);
  sim.DT = 86400.0;
  step(kind, space);
  EXPECT_EQ(sim.T, 86400.0);
  EXPECT_EQ(sim.DT, 86400.0);
  EXPECT_EQ(sim.X, fixed.X);
  EXPECT_EQ(sim.VX, fixed.VX);
  EXPECT_LT(sim.VX, 0.0);

  // On until the run would stop; a fall straight through the centre may also be flung out.
  double closest = sim.R;
  for (int n = 0; n < 300 && sim.R > SONNENRADIUS && sim.R < sim.GRENZRADIUS; ++n) {
    step(kind, space);
    ASSERT_TRUE(sim_state_is_finite()) << "after step " << n;
    closest = std::fmin(closest, sim.R);
  }
  EXPECT_LT(closest, 0.1 * AE);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BodyAtRest,
                         ::testing::Combine(::testing::Values(Kind::kAccurate, Kind::kAuto,
                                                              Kind::kFixed),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(kind_name(std::get<0>(info.param))) +
                                  (std::get<1>(info.param) ? "_3D" : "_2D");
                         });

enum class Singular { kAtTheSun, kOnTheCompanion, kOnJupiter, kOverflowingStep };

const char* singular_name(Singular s) {
  switch (s) {
    case Singular::kAtTheSun:
      return "AtTheSun";
    case Singular::kOnTheCompanion:
      return "OnTheCompanion";
    case Singular::kOnJupiter:
      return "OnJupiter";
    case Singular::kOverflowingStep:
      return "OverflowingStep";
  }
  return "Somewhere";
}

struct SingularCase {
  Singular where;
  Kind kind;
};

void PrintTo(const SingularCase& c, std::ostream* os) {
  *os << singular_name(c.where) << " " << kind_name(c.kind);
}

class StepThatCannotBeMade : public ::testing::TestWithParam<SingularCase> {};

// The body stays where it was, DT as before the call, every number finite, and R = 0 ends the
// run as a crash into the Sun.
TEST_P(StepThatCannotBeMade, LeavesAFiniteStateMarkedAsACrash) {
  const SingularCase c = GetParam();
  bool space = false;
  sim = SimState{};
  sim.DT = 86400.0;
  switch (c.where) {
    case Singular::kAtTheSun:
      space = true;
      sim.VY = 30000.0;
      break;
    case Singular::kOnTheCompanion:
      sim.KRAFT = kraft::Doppelstern{};
      sim.X = -sim.AJUP;
      sim.VY = 10000.0;
      break;
    case Singular::kOnJupiter:
      sim.KRAFT = kraft::Jupiter{};
      sim.X = -sim.AJUP;
      sim.VY = 10000.0;
      break;
    case Singular::kOverflowingStep:
      space = true;
      sim.X = AE;
      sim.VY = circular_speed();
      sim.DT = 1e300;
      break;
  }
  sim.V = sim.VY;
  sim.EKIN = sim.V * sim.V / 2;
  sim.EPOT = -1.0;
  sim.EGES = sim.EKIN + sim.EPOT;
  sim.T = 1000.0;
  const SimState before = sim;
  force_law_stats = ForceLawStats{};

  step(c.kind, space);
  EXPECT_TRUE(sim_state_is_finite());
  EXPECT_EQ(sim.R, 0.0);
  EXPECT_EQ(sim.X, before.X);
  EXPECT_EQ(sim.Y, before.Y);
  EXPECT_EQ(sim.VX, before.VX);
  EXPECT_EQ(sim.VY, before.VY);
  EXPECT_EQ(sim.T, before.T);
  EXPECT_EQ(sim.DT, before.DT);
  EXPECT_EQ(sim.EPOT, before.EPOT);
  EXPECT_EQ(sim.EGES, before.EGES);
  // The search for a usable step is bounded.
  EXPECT_LE(force_law_stats.evaluations, static_cast<std::uint64_t>(3 * kMaxStepChanges + 4));
}

INSTANTIATE_TEST_SUITE_P(Cases, StepThatCannotBeMade,
                         ::testing::Values(SingularCase{Singular::kAtTheSun, Kind::kAccurate},
                                           SingularCase{Singular::kAtTheSun, Kind::kAuto},
                                           SingularCase{Singular::kAtTheSun, Kind::kFixed},
                                           SingularCase{Singular::kOnTheCompanion, Kind::kAccurate},
                                           SingularCase{Singular::kOnTheCompanion, Kind::kAuto},
                                           SingularCase{Singular::kOnTheCompanion, Kind::kFixed},
                                           SingularCase{Singular::kOnJupiter, Kind::kAccurate},
                                           SingularCase{Singular::kOnJupiter, Kind::kAuto},
                                           SingularCase{Singular::kOnJupiter, Kind::kFixed},
                                           SingularCase{Singular::kOverflowingStep,
                                                        Kind::kAccurate},
                                           SingularCase{Singular::kOverflowingStep, Kind::kFixed}),
                         [](const auto& info) {
                           return std::string(singular_name(info.param.where)) + "_" +
                                  kind_name(info.param.kind);
                         });

// Puts a body at rest on the x axis near Jupiter such that its step of h ends exactly on Jupiter,
// and returns h (0 if none was found). The landing point is worked out from the trial as the step
// would: with no velocity it is the start plus the increment. It moves by about three units in
// the last place per start point, so each step length gives about one chance in three.
double start_falling_onto_jupiter() {
  const double jupiter = -SimState{}.AJUP;
  for (double h = 1000.0; h < 1100.0; h += 1.0) {
    auto landing = [h](double x0) {
      sim = SimState{};
      sim.KRAFT = kraft::Jupiter{};
      sim.X = x0;
      return (sim.VX * h + sim.X) + nystroem_trial_2dim(h).PX;
    };
    // Bisection on the distance from Jupiter: too close overshoots, too far falls short.
    double near = 3e7, far = 1e9;
    for (int i = 0; i < 100; ++i) {
      const double mid = 0.5 * (near + far);
      (landing(jupiter + mid) < jupiter ? near : far) = mid;
    }
    double x0 = jupiter + near;
    for (int k = 0; k < 20; ++k) x0 = std::nextafter(x0, 0.0);
    for (int k = 0; k < 40; ++k, x0 = std::nextafter(x0, -1e30)) {
      if (landing(x0) == jupiter) {
        sim = SimState{};
        sim.KRAFT = kraft::Jupiter{};
        sim.X = x0;
        return h;
      }
    }
  }
  return 0.0;
}

// The step ends exactly on Jupiter: the position and EPOT (the Sun's term) are finite there, the
// pull is not, so the step is not made.
TEST(StepOntoJupiter, IsNotMadeAndMarkedAsACrash) {
  const double h = start_falling_onto_jupiter();
  ASSERT_NE(h, 0.0) << "no start point found whose step ends on Jupiter";
  const SimState before = sim;
  NYSTROEM2DIMFEST(h);
  EXPECT_TRUE(sim_state_is_finite());
  EXPECT_EQ(sim.R, 0.0);
  EXPECT_EQ(sim.X, before.X);
  EXPECT_EQ(sim.T, before.T);
}

struct DriftCase {
  Kind kind;
  bool eccentric;         // 1 AE with 36 km/s instead of the circular speed
  double dt;              // s; for step kind 1 0 means a 36th of the period
  double energy_bound;    // largest relative change of EGES over 100 orbits
  double momentum_bound;  // the same for |r × v|
};

void PrintTo(const DriftCase& c, std::ostream* os) {
  *os << kind_name(c.kind) << (c.eccentric ? " eccentric" : " circular") << " dt " << c.dt;
}

class OrbitConservation : public ::testing::TestWithParam<std::tuple<DriftCase, bool>> {};

TEST_P(OrbitConservation, KeepsEnergyAndAngularMomentumOver100Orbits) {
  const auto [c, space] = GetParam();
  const double v = c.eccentric ? 36000.0 : circular_speed();
  start_orbit(v, space);
  const double a = sim.R * GAMMA / (2 * GAMMA - sim.R * v * v);
  const double period = 2 * M_PI * std::sqrt(a * a * a / GAMMA);
  sim.DT = c.dt > 0 ? c.dt : period / 36;
  const double e0 = sim.EGES;
  const double l0 = angular_momentum();
  double energy_drift = 0.0, momentum_drift = 0.0;
  while (sim.T < 100 * period) {
    step(c.kind, space);
    energy_drift = std::fmax(energy_drift, std::fabs(sim.EGES / e0 - 1));
    momentum_drift = std::fmax(momentum_drift, std::fabs(angular_momentum() / l0 - 1));
  }
  EXPECT_LT(energy_drift, c.energy_bound);
  EXPECT_LT(momentum_drift, c.momentum_bound);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, OrbitConservation,
    ::testing::Combine(::testing::Values(DriftCase{Kind::kAccurate, false, 1296000.0, 5e-7, 3e-7},
                                         DriftCase{Kind::kAuto, false, 86400.0, 2e-8, 1e-8},
                                         DriftCase{Kind::kFixed, false, 86400.0, 2e-8, 1e-8},
                                         DriftCase{Kind::kAccurate, true, 0.0, 3e-5, 4e-6},
                                         DriftCase{Kind::kAuto, true, 172800.0, 5e-5, 6e-6},
                                         DriftCase{Kind::kFixed, true, 86400.0, 5e-8, 6e-9}),
                       ::testing::Bool()),
    [](const auto& info) {
      const DriftCase& c = std::get<0>(info.param);
      return std::string(kind_name(c.kind)) + (c.eccentric ? "_eccentric" : "_circular") +
             (std::get<1>(info.param) ? "_3D" : "_2D");
    });

// EGES counts the companion's potential but not Jupiter's: passing the second mass, the first
// is kept, the second changes.
TEST(SecondMass, EnergyIsKeptWithTheCompanionButNotWithJupiter) {
  double drift[2] = {};
  const Kraftgesetz laws[2] = {kraft::Doppelstern{}, kraft::Jupiter{}};
  for (int i = 0; i < 2; ++i) {
    sim = SimState{};
    sim.KRAFT = laws[i];
    sim.X = -sim.AJUP + 0.3 * AE;
    sim.VY = -std::sqrt(GAMMA / (sim.AJUP - 0.3 * AE));
    NYSTROEM2DIMFEST(1.0);  // brings EPOT and EGES to the topic's law
    const double e0 = sim.EGES;
    for (int day = 0; day < 200; ++day) {
      NYSTROEM2DIM(TAGSEKUNDEN, 1e-6);
      drift[i] = std::fmax(drift[i], std::fabs(sim.EGES / e0 - 1));
    }
  }
  EXPECT_LT(drift[0], 1e-7);
  EXPECT_GT(drift[1], 1e-3);
}

}  // namespace
