// The orbit described against Kepler: osculating elements of known conics, and the events of
// runs of ellipses whose turning points and period are known in closed form, in 2D and 3D and
// under every step kind.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/auto_nystroem.h"
#include "core/force_law.h"
#include "core/nystroem.h"
#include "core/nystroem_fest.h"
#include "core/sim_state.h"
#include "describe/announcements.h"
#include "describe/description.h"
#include "describe/orbit_elements.h"
#include "describe/screen_words.h"

namespace {

constexpr double kPi = std::numbers::pi;

// An ellipse of eccentricity E with perihelion distance Q, inclined by INC about the x axis,
// started at its perihelion on the +x axis.
struct Ellipse {
  double q, e, inc;
  double a() const { return q / (1 - e); }
  double Q() const { return a() * (1 + e); }
  double T() const { return 2 * kPi * std::sqrt(a() * a() * a() / GAMMA); }
  double v_peri() const { return std::sqrt(GAMMA * (1 + e) / q); }
};

void start_at_perihelion(const Ellipse& o) {
  sim = SimState{};
  sim.X = o.q;
  sim.VY = o.v_peri() * std::cos(o.inc);
  sim.VZ = o.v_peri() * std::sin(o.inc);
  sim.V = o.v_peri();
  ENERGIESTART();
}

TEST(OsculatingElements, OfKnownConics) {
  struct Case {
    const char* what;
    double x, y, z, vx, vy, vz;
    bool bound;
    double a, e, q;  // a in AE (0: not checked), q in AE
  };
  const double vc = std::sqrt(GAMMA / AE);  // circular speed at 1 AE
  const Case cases[] = {
      {"circle", AE, 0, 0, 0, vc, 0, true, 1, 0, 1},
      {"ellipse at perihelion", AE, 0, 0, 0, vc * std::sqrt(1.3), 0, true, 1 / 0.7, 0.3, 1},
      {"ellipse at aphelion", 0, -2 * AE, 0, vc * std::sqrt(0.5 / 2), 0, 0, true, 4.0 / 3, 0.5,
       2.0 / 3},
      {"inclined circle", AE, 0, 0, 0, vc * std::cos(0.5), vc * std::sin(0.5), true, 1, 0, 1},
      {"hyperbola at perihelion", AE, 0, 0, 0, vc * std::sqrt(3), 0, false, -1, 2, 1},
  };
  for (const Case& c : cases) {
    const OrbitElements o = osculating_elements(c.x, c.y, c.z, c.vx, c.vy, c.vz);
    ASSERT_TRUE(o.valid) << c.what;
    EXPECT_EQ(o.bound, c.bound) << c.what;
    EXPECT_NEAR(o.a / AE, c.a, 1e-9) << c.what;
    EXPECT_NEAR(o.e, c.e, 1e-9) << c.what;
    EXPECT_NEAR(o.q / AE, c.q, 1e-9) << c.what;
    if (c.bound) {
      EXPECT_NEAR(o.Q / AE, c.a * (1 + c.e), 1e-9) << c.what;
      EXPECT_NEAR(o.T, 2 * kPi * std::sqrt(std::pow(c.a * AE, 3) / GAMMA), o.T * 1e-9) << c.what;
    } else {
      EXPECT_TRUE(std::isnan(o.T) && std::isnan(o.Q)) << c.what;
    }
  }
  EXPECT_FALSE(osculating_elements(0, 0, 0, 1, 0, 0).valid);
}

// Runs the body for TURNS periods with step kind KIND, reporting each step as the run loop does.
void run_turns(const Ellipse& o, int kind, double turns) {
  description = Description{};
  announcements = AnnouncementStream{};
  words = ScreenWords{};
  start_at_perihelion(o);
  sim.SCHRITTART = kind;
  sim.DT = o.T() / 200;
  sim.GENAUIGKEIT = 1e-6;
  const bool two_dim = o.inc == 0;
  describe_run_started(1, two_dim);
  while (sim.T < turns * o.T()) {
    if (two_dim) {
      if (kind == 1) NYSTROEM2DIM(sim.DT, sim.GENAUIGKEIT);
      if (kind == 2) AUTONYSTROEM2DIM();
      if (kind == 3) NYSTROEM2DIMFEST(sim.DT);
    } else {
      if (kind == 1) NYSTROEM(sim.DT, sim.GENAUIGKEIT);
      if (kind == 2) AUTONYSTROEM();
      if (kind == 3) NYSTROEMFEST(sim.DT);
    }
    describe_step();
  }
  describe_run_stopped(StopReason::User);
}

std::vector<OrbitEvent> events_of(EventKind kind) {
  std::vector<OrbitEvent> out;
  for (const OrbitEvent& e : description.events)
    if (e.kind == kind) out.push_back(e);
  return out;
}

struct KeplerCase {
  const char* name;
  Ellipse orbit;
  int step_kind;
};

class KeplerRun : public ::testing::TestWithParam<KeplerCase> {};

// Turning points at whole and half periods with r = q and Q and the vis-viva speeds; each turn
// takes one period; nothing else is said.
TEST_P(KeplerRun, EventsComeOncePerOrbitAtTheKeplerMoments) {
  const Ellipse& o = GetParam().orbit;
  run_turns(o, GetParam().step_kind, 3.25);
  const auto peri = events_of(EventKind::Perihelion);
  const auto aph = events_of(EventKind::Aphelion);
  const auto turns = events_of(EventKind::Turn);
  ASSERT_EQ(peri.size(), 3u);
  ASSERT_EQ(aph.size(), 3u);
  ASSERT_EQ(turns.size(), 3u);
  ASSERT_EQ(description.events.size(), 10u) << "three of each and the stop";
  // The step that is said lies within one output interval of the moment.
  const double step = GetParam().step_kind == 2 ? o.T() / 20 : o.T() / 200;
  const double v_aph = std::sqrt(GAMMA * (1 - o.e) / o.Q());
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(aph[k].t, (k + 0.5) * o.T(), step) << k;
    EXPECT_NEAR(peri[k].t, (k + 1) * o.T(), step) << k;
    EXPECT_NEAR(aph[k].r, o.Q(), o.Q() * 1e-3) << k;
    EXPECT_NEAR(peri[k].r, o.q, o.q * 2e-3) << k;
    EXPECT_NEAR(aph[k].v, v_aph, v_aph * 2e-3) << k;
    EXPECT_NEAR(peri[k].v, o.v_peri(), o.v_peri() * 2e-3) << k;
    EXPECT_EQ(turns[k].turn, k + 1);
    EXPECT_NEAR(turns[k].took, o.T(), o.T() * 1e-3) << k;
  }
  EXPECT_EQ(description.events.back().kind, EventKind::Stop);
}

INSTANTIATE_TEST_SUITE_P(Orbits, KeplerRun,
                         ::testing::Values(KeplerCase{"Flat_Accurate", {AE, 0.3, 0}, 1},
                                           KeplerCase{"Flat_Adaptive", {AE, 0.3, 0}, 2},
                                           KeplerCase{"Flat_Fixed", {AE, 0.3, 0}, 3},
                                           KeplerCase{"Inclined_Accurate", {0.6 * AE, 0.6, 0.4}, 1},
                                           KeplerCase{"Inclined_Adaptive", {0.6 * AE, 0.6, 0.4}, 2},
                                           KeplerCase{"Eccentric_Fixed", {0.5 * AE, 0.5, 0}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OrbitEvents, ACircleHasTurnsButNoTurningPoints) {
  run_turns({AE, 0, 0}, 3, 2.5);
  EXPECT_TRUE(events_of(EventKind::Perihelion).empty());
  EXPECT_TRUE(events_of(EventKind::Aphelion).empty());
  EXPECT_EQ(events_of(EventKind::Turn).size(), 2u);
}

TEST(OrbitEvents, WeiterGoesOnWithThePathAndANewPathStartsAfresh) {
  const Ellipse o{AE, 0.3, 0};
  run_turns(o, 3, 0.75);  // past the aphelion
  ASSERT_EQ(events_of(EventKind::Aphelion).size(), 1u);
  // Weiter from where the run stopped: the same path, the turn goes on.
  describe_run_started(1, true);
  while (sim.T < 1.1 * o.T()) {
    NYSTROEM2DIMFEST(sim.DT);
    describe_step();
  }
  describe_run_stopped(StopReason::User);
  EXPECT_EQ(events_of(EventKind::Perihelion).size(), 1u);
  ASSERT_EQ(events_of(EventKind::Turn).size(), 1u);
  EXPECT_NEAR(events_of(EventKind::Turn)[0].took, o.T(), o.T() * 1e-3);
  // Neustart: the path's events are gone.
  describe_run_started(2, true);
  EXPECT_TRUE(description.events.empty());
  EXPECT_EQ(description.steps, 0u);
}

// Flybys of a second mass: the closest approach said is the smallest distance of the steps
// around it, measured from where the program keeps the mass: the companion at (−AJUP, 0) for two
// values of AJUP, and a Jupiter that moves on its circle.
TEST(OrbitEvents, ClosestApproachToTheSecondMassIsTheSmallestDistanceStepped) {
  struct Case {
    const char* name;
    Kraftgesetz law;
    double ajup;
    SecondMass mass;
  };
  const Case cases[] = {
      {"companion at 5.2 AE", kraft::Doppelstern{}, 5.20276 * AE, SecondMass::Companion},
      {"companion at 3 AE", kraft::Doppelstern{}, 3 * AE, SecondMass::Companion},
      {"moving Jupiter", kraft::JupiterBewegt{2.5}, 5.20276 * AE, SecondMass::Jupiter},
  };
  for (const Case& c : cases) {
    description = Description{};
    description.mass = c.mass;
    sim = SimState{};
    sim.KRAFT = c.law;
    sim.AJUP = c.ajup;
    sim.X = 1 * AE;
    sim.VY = 37e3;
    sim.V = sim.VY;
    sim.SCHRITTART = 3;
    sim.DT = 2 * TAGSEKUNDEN;
    ENERGIESTART();
    describe_run_started(1, true);
    std::vector<double> d;
    for (int i = 0; i < 3000 && sim.R > SONNENRADIUS && sim.R < 200 * AE; ++i) {
      NYSTROEM2DIMFEST(sim.DT);
      describe_step();
      const MassenOrt m = *ZWEITE_MASSE(sim.T);
      d.push_back(std::hypot(sim.X - m.x, sim.Y - m.y));
    }
    const auto closest = events_of(EventKind::Closest);
    ASSERT_FALSE(closest.empty()) << c.name;
    for (const OrbitEvent& e : closest) {
      ASSERT_GE(e.step, 2u);
      const std::size_t i = e.step - 1;  // d[i] is the distance after step i + 1
      ASSERT_LT(i + 1, d.size());
      EXPECT_DOUBLE_EQ(e.d, d[i]) << c.name;
      EXPECT_LT(d[i], d[i - 1]) << c.name;
      EXPECT_LE(d[i], d[i + 1]) << c.name;
      EXPECT_EQ(e.mass, c.mass) << c.name;
    }
  }
}

TEST(OrbitEvents, NoClosestApproachWithoutASecondMassOrInA3DRun) {
  const Ellipse o{AE, 0.3, 0};
  run_turns(o, 3, 1.2);
  EXPECT_TRUE(events_of(EventKind::Closest).empty());
  description.mass = SecondMass::Jupiter;
  describe_run_started(7, false);
  for (int i = 0; i < 400; ++i) {
    NYSTROEM2DIMFEST(sim.DT);
    describe_step();
  }
  EXPECT_TRUE(events_of(EventKind::Closest).empty());
}

TEST(OrbitEvents, AStepThatCouldNotBeMadeIsNoEvent) {
  run_turns({AE, 0.3, 0}, 3, 0.2);
  const std::size_t before = description.events.size();
  describe_run_started(1, true);
  sim.R = 0;  // the rule of a step that could not be made
  describe_step();
  EXPECT_EQ(description.events.size(), before);
}

}  // namespace
