// Path plotting: start point, the drawing kinds in every view, the range skip, the geocentric
// shift and the flashing marker.
#include "present/plotting.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "../graphics/number_word.h"
#include "graphics/world.h"
#include "graphics/world3d.h"
#include "machine/host.h"
#include "machine/pace.h"
#include "present/display_state.h"
#include "present_fixture.h"

namespace {

constexpr int kPath = 12;
constexpr int kRadius = 13;
constexpr int kRCurve = 10;  // FARBE3: distance and potential energy
constexpr int kEkin = 11;    // FARBE4
constexpr int kEges = 9;     // FARBE5

// Body state as an integration step leaves it: position in AE, time in years, energies in
// MJ/kg; R follows from the position.
struct Body {
  double x, y, z;
  double t_years;
  double ek, ep, eg;
};

void put(const Body& b) {
  sim.X = b.x * AE;
  sim.Y = b.y * AE;
  sim.Z = b.z * AE;
  sim.R = std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z) * AE;
  sim.T = b.t_years * JAHRSEKUNDEN;
  sim.EKIN = b.ek * MEGA;
  sim.EPOT = b.ep * MEGA;
  sim.EGES = b.eg * MEGA;
}

// Start with PUNKTSAT (which recomputes the energies from position and velocity).
void start_at(const Body& b) {
  put(b);
  PUNKTSAT(sim.X, sim.Y, sim.Z, kPath);
}

void step_to(const Body& b, int kind) {
  put(b);
  LINIESAT(sim.X, sim.Y, sim.Z, kPath, kind);
}

// A window for each view: ±5 AE in space, one year of time, 0..2 AE, ±1000 MJ/kg.
void window_for(int view) {
  display.ANSICHTSART = view;
  switch (view) {
    case 1:
    case 2:
      WELTDEF("", -5, 5, -5, 5, "x", "y");
      break;
    case 3:
      WELTDEF3D("", -5, 5, -5, 5, -5, 5, "x", "z");
      break;
    case 5:
      WELTDEF("", 0, 1, 0, 2, "t", "r");
      break;
    case 6:
      WELTDEF("", 0, 1, -1000, 1000, "t", "E");
      break;
    case 7:
      WELTDEF("", 0, 2, -1000, 1000, "r", "E");
      break;
    default:
      break;
  }
}

// Times are exact binary fractions of a year, so the columns are exact too.
const Body kFirst{1.0, 0.5, 0.2, 0.125, 450.0, -800.0, -350.0};
const Body kSecond{1.5, 1.0, 0.4, 0.25, 300.0, -700.0, -400.0};

// A backend that remembers the visible page whenever the program pauses.
class PauseRecorder final : public machine::Backend {
 public:
  static inline PauseRecorder* current = nullptr;
  std::vector<int> pauses_ms;
  std::vector<std::vector<std::uint8_t>> pages;
  std::vector<bool> momentan;

  bool poll(machine::PollKind, int) override { return false; }
  void present() override {}
  unsigned long long now_ms() override { return clock_ms_; }
  void sleep_ms(int ms) override {
    clock_ms_ += ms;
    pauses_ms.push_back(ms);
    pages.push_back(raster.pages[0]);
    momentan.push_back(screen.MOMENTAN);
  }
  void sound(int) override {}
  void nosound() override {}

 private:
  unsigned long long clock_ms_ = 0;
};

class Plotting : public PresentTest {
 protected:
  void SetUp() override { reset_with_colours(); }

  static void reset_with_colours() {
    reset();
    display.FARBE2 = kRadius;
    display.FARBE3 = kRCurve;
    display.FARBE4 = kEkin;
    display.FARBE5 = kEges;
  }

  // The screen after a start at kFirst and one step to kSecond in `view` with `kind`.
  static std::vector<std::uint8_t> one_step(int view, int kind) {
    reset_with_colours();
    window_for(view);
    start_at(kFirst);
    step_to(kSecond, kind);
    return page();
  }
};

struct StartCase {
  int view;
  double x, y, z;  // AE
  int col, row;    // expected pixel, or -1 when nothing is drawn
};

void PrintTo(const StartCase& c, std::ostream* os) {
  *os << "view " << c.view << " at (" << c.x << ", " << c.y << ", " << c.z << ")";
}

class StartPoint : public Plotting, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartPoint, LightsOnePixelInSpatialViewsOnly) {
  const StartCase c = GetParam();
  window_for(c.view);
  const auto before = page();
  start_at({c.x, c.y, c.z, 0.0, 0.0, 0.0, 0.0});
  if (c.col < 0) {
    EXPECT_EQ(differences(before, page()), 0);
  } else {
    EXPECT_EQ(px(c.col, c.row), kPath);
    EXPECT_EQ(count(kPath), 1);
  }
  EXPECT_DOUBLE_EQ(sim.XQ, c.x);
  EXPECT_DOUBLE_EQ(sim.YQ, c.y);
  EXPECT_DOUBLE_EQ(sim.ZQ, c.z);
}

INSTANTIATE_TEST_SUITE_P(
    Views, StartPoint,
    ::testing::Values(StartCase{2, 0, 0, 0, 434, 251},  // world origin of the ±5 window
                      StartCase{2, 2, 3, 0, 516, 129},  // column trunc(7·41), row round(2·40.8)
                      StartCase{1, 2, 0, 3, 516, 129},  // side view: z is plotted upwards
                      StartCase{3, 5, 5, 0, 434, 359},  // oblique view
                      StartCase{5, 1, 0, 0, -1, -1}, StartCase{6, 1, 0, 0, -1, -1},
                      StartCase{7, 1, 0, 0, -1, -1}, StartCase{4, 1, 0, 0, -1, -1}),
    [](const auto& info) {
      return "View" + std::to_string(info.param.view) + "_" + std::to_string(info.index);
    });

TEST_F(Plotting, StartPointRefreshesEnergiesAndRemembersThemInDisplayUnits) {
  window_for(2);
  sim.VY = 30000.0;
  sim.T = 0.5 * JAHRSEKUNDEN;
  start_at({1.0, 0.0, 0.0, 0.5, 0.0, 0.0, 0.0});
  // put() set the energies to 0; PUNKTSAT recomputes them from the state.
  EXPECT_DOUBLE_EQ(sim.EKIN, 450e6);
  EXPECT_DOUBLE_EQ(sim.EK, 450.0);
  EXPECT_NEAR(sim.EP, -GAMMA / AE / 1e6, 1e-9);
  EXPECT_NEAR(sim.EG, 450.0 - GAMMA / AE / 1e6, 1e-9);
  EXPECT_DOUBLE_EQ(sim.TA, 0.5);
  EXPECT_DOUBLE_EQ(sim.RA, 1.0);
}

TEST_F(Plotting, LineRunsFromRememberedPointToNewOne) {
  window_for(2);
  start_at({1, 1, 0, 0, 0, 0, 0});
  step_to({2, 2, 0, 0, 0, 0, 0}, 2);
  // (1,1) → column trunc(6·41) = 246, row trunc(4·40.8) = 163; (2,2) → 287, 122.
  EXPECT_EQ(px(229 + 246, 47 + 163), kPath);
  EXPECT_EQ(px(229 + 287, 47 + 122), kPath);
  EXPECT_EQ(count(kPath, 229 + 246, 47 + 122, 229 + 287, 47 + 163), count(kPath));
  EXPECT_GT(count(kPath), 40);
  EXPECT_DOUBLE_EQ(sim.XQ, 2.0);
  EXPECT_DOUBLE_EQ(sim.YQ, 2.0);
}

TEST_F(Plotting, PointsAndThickPointsMarkOnlyTheNewPosition) {
  window_for(2);
  start_at({1, 1, 0, 0, 0, 0, 0});
  step_to({2, 2, 0, 0, 0, 0, 0}, 1);
  EXPECT_EQ(px(516, 169), kPath);  // PUNKT rounds its row: round(3·40.8) = 122
  EXPECT_EQ(count(kPath), 2);      // and the start point
  step_to({-2, -2, 0, 0, 0, 0, 0}, 4);
  // (-2,-2) → column 123, row trunc(7·40.8) = 285: a 3 x 3 block around (352, 332).
  EXPECT_EQ(count(kPath, 351, 331, 353, 333), 9);
  EXPECT_EQ(count(kPath), 11);
}

TEST_F(Plotting, KeplerKindAddsRadiusLineFromSunInSpatialViews) {
  for (int view : {1, 2, 3}) {
    SCOPED_TRACE(view);
    const auto kepler = one_step(view, 3);
    const int radius_pixels = count(kRadius);
    EXPECT_GT(radius_pixels, 10);
    const auto lines = one_step(view, 2);
    // Apart from the radius line the picture is that of plain lines.
    int other = 0;
    for (std::size_t i = 0; i < kepler.size(); ++i)
      if (kepler[i] != lines[i] && kepler[i] != kRadius) ++other;
    EXPECT_EQ(other, 0);
  }
  // The radius line starts at the Sun: the origin pixel of the top view.
  one_step(2, 3);
  EXPECT_EQ(px(434, 251), kRadius);
}

TEST_F(Plotting, TimeEnergyViewDrawsThreeCurvesAndNoRadiusLine) {
  const auto kepler = one_step(6, 3);
  EXPECT_EQ(count(kRadius), 0);
  // New points at t = 0.25 a (column trunc(0.25·410) = 102): ek 300, ep -700, eg -400 MJ/kg,
  // rows trunc((1000 - E)·0.204).
  EXPECT_EQ(px(229 + 102, 47 + 142), kEkin);
  EXPECT_EQ(px(229 + 102, 47 + 346), kRCurve);
  EXPECT_EQ(px(229 + 102, 47 + 285), kEges);
  EXPECT_EQ(count(kPath), 0);  // the path colour is not used in diagrams
  EXPECT_EQ(differences(kepler, one_step(6, 2)), 0);
}

TEST_F(Plotting, DiagramsUseTheirAbscissaAndCurveColours) {
  one_step(5, 1);  // t–r: one pixel at (0.25 a, |kSecond| AE)
  const double r2 = std::sqrt(1.5 * 1.5 + 1.0 + 0.16);
  EXPECT_EQ(px(229 + 102, 47 + static_cast<int>(std::round((2 - r2) * 204))), kRCurve);
  EXPECT_EQ(count(kRCurve), 1);
  one_step(7, 4);  // r–E: three thick points at abscissa r
  const int col = 229 + static_cast<int>(r2 * 205);
  EXPECT_EQ(count(kEkin, col - 1, 47 + 141, col + 1, 47 + 143), 9);
  EXPECT_EQ(count(kRCurve, col - 1, 47 + 345, col + 1, 47 + 347), 9);
  EXPECT_EQ(count(kEges, col - 1, 47 + 284, col + 1, 47 + 286), 9);
  EXPECT_DOUBLE_EQ(sim.RA, r2);
  EXPECT_DOUBLE_EQ(sim.TA, 0.25);
  EXPECT_DOUBLE_EQ(sim.EK, 300.0);
  EXPECT_DOUBLE_EQ(sim.EP, -700.0);
  EXPECT_DOUBLE_EQ(sim.EG, -400.0);
}

struct SkipCase {
  double x, y, z;
  bool skipped;
};

void PrintTo(const SkipCase& c, std::ostream* os) {
  *os << "(" << c.x << ", " << c.y << ", " << c.z << ")";
}

class RangeLimit : public Plotting, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(RangeLimit, FarPositionsAlongXOrYAreNeitherDrawnNorRemembered) {
  const SkipCase c = GetParam();
  window_for(2);
  start_at({1, 1, 0, 0, 0, 0, 0});
  const auto before = page();
  const SimState remembered = sim;
  step_to({c.x, c.y, c.z, 0.2, 1, 2, 3}, 2);
  if (c.skipped) {
    EXPECT_EQ(differences(before, page()), 0);
    EXPECT_EQ(sim.XQ, remembered.XQ);
    EXPECT_EQ(sim.YQ, remembered.YQ);
    EXPECT_EQ(sim.ZQ, remembered.ZQ);
    EXPECT_EQ(sim.TA, remembered.TA);
    EXPECT_EQ(sim.EK, remembered.EK);
  } else {
    EXPECT_DOUBLE_EQ(sim.XQ, c.x);
    EXPECT_DOUBLE_EQ(sim.ZQ, c.z);
    EXPECT_DOUBLE_EQ(sim.TA, 0.2);
  }
}

INSTANTIATE_TEST_SUITE_P(Limits, RangeLimit,
                         ::testing::Values(SkipCase{40000, 0, 0, true},
                                           SkipCase{0, -40000, 0, true},
                                           SkipCase{32767, 0, 0, true},
                                           SkipCase{-32766.5, 0, 0, false},
                                           SkipCase{0, 0, 40000, false}),
                         [](const auto& info) {
                           return "X" + number_word(info.param.x) + "Y" +
                                  number_word(info.param.y) + "Z" + number_word(info.param.z);
                         });

TEST_F(Plotting, SegmentAfterSkippedPointStartsFromLastPointInside) {
  window_for(2);
  start_at({1, 1, 0, 0, 0, 0, 0});
  step_to({40000, 0, 0, 0, 0, 0, 0}, 2);
  step_to({2, 2, 0, 0, 0, 0, 0}, 2);
  // All path pixels lie in the box spanned by (1,1) and (2,2).
  EXPECT_EQ(count(kPath, 475, 169, 516, 210), count(kPath));
  EXPECT_EQ(px(475, 210), kPath);
}

class UnknownKind : public Plotting, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(UnknownKind, DrawsNothingButAdvancesMemory) {
  const auto [view, kind] = GetParam();
  window_for(view);
  start_at(kFirst);
  const auto before = page();
  step_to(kSecond, kind);
  EXPECT_EQ(differences(before, page()), 0);
  EXPECT_DOUBLE_EQ(sim.XQ, kSecond.x);
  EXPECT_DOUBLE_EQ(sim.YQ, kSecond.y);
  EXPECT_DOUBLE_EQ(sim.ZQ, kSecond.z);
  EXPECT_DOUBLE_EQ(sim.TA, kSecond.t_years);
  EXPECT_DOUBLE_EQ(sim.EK, kSecond.ek);
  EXPECT_DOUBLE_EQ(sim.EP, kSecond.ep);
  EXPECT_DOUBLE_EQ(sim.EG, kSecond.eg);
  EXPECT_EQ(raster.write_mode, COPY_MODE);
}

INSTANTIATE_TEST_SUITE_P(KindsAndViews, UnknownKind,
                         ::testing::Combine(::testing::Values(2, 6), ::testing::Values(0, 6)),
                         [](const auto& info) {
                           return "View" + std::to_string(std::get<0>(info.param)) + "Kind" +
                                  std::to_string(std::get<1>(info.param));
                         });

TEST_F(Plotting, SeparatorViewDrawsNothingInAnyKind) {
  window_for(2);
  display.ANSICHTSART = 4;
  start_at(kFirst);
  const auto before = page();
  for (int kind = 1; kind <= 5; ++kind) step_to(kSecond, kind);
  EXPECT_EQ(differences(before, page()), 0);
  EXPECT_DOUBLE_EQ(sim.XQ, kSecond.x);
}

TEST_F(Plotting, GeocentricTopicPlotsBodyRelativeToEarth) {
  window_for(2);
  sim.NR = 10;
  sim.OMEGA = 2 * 3.1415926536 / JAHRSEKUNDEN;
  sim.T = 0;
  start_at({1, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(px(434, 251), kPath);
  EXPECT_DOUBLE_EQ(sim.XQ, 0.0);
  EXPECT_DOUBLE_EQ(sim.YQ, 0.0);
  EXPECT_DOUBLE_EQ(sim.RA, 1.0);  // the distance from the Sun is not shifted
  step_to({1, 1, 0, 0, 0, 0, 0}, 1);
  EXPECT_EQ(px(434, 210), kPath);  // (0, 1) from the Earth
  EXPECT_DOUBLE_EQ(sim.RA, std::sqrt(2.0));
}

class FlashingMarker : public Plotting, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    reset_with_colours();
    auto b = std::make_unique<PauseRecorder>();
    PauseRecorder::current = b.get();
    machine::start(std::move(b), 100, true);
  }
  void TearDown() override {
    machine::stop();
    PauseRecorder::current = nullptr;
  }
};

TEST_P(FlashingMarker, ShowsWhiteXorPointsForTwentyMillisecondsThenLeavesTheLinesAlone) {
  const int view = GetParam();
  const auto lines_only = one_step(view, 2);
  PauseRecorder& rec = *PauseRecorder::current;
  rec.pauses_ms.clear();
  rec.pages.clear();
  rec.momentan.clear();
  const auto with_marker = one_step(view, 5);

  EXPECT_EQ(differences(lines_only, with_marker), 0);
  ASSERT_EQ(rec.pauses_ms.size(), 1u);
  EXPECT_EQ(rec.pauses_ms[0], 20);
  EXPECT_TRUE(rec.momentan[0]);
  EXPECT_FALSE(screen.MOMENTAN);
  EXPECT_EQ(raster.write_mode, COPY_MODE);

  // During the pause each marker is a 4 x 5 block of pixels inverted against white.
  const auto& shown = rec.pages[0];
  int changed = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == with_marker[i]) continue;
    ++changed;
    EXPECT_EQ(shown[i], with_marker[i] ^ 15) << "pixel " << i;
  }
  const int markers = (view == 6 || view == 7) ? 3 : 1;
  EXPECT_EQ(changed, 20 * markers);
}

INSTANTIATE_TEST_SUITE_P(EveryView, FlashingMarker, ::testing::Values(1, 2, 3, 5, 6, 7),
                         [](const auto& info) { return "View" + std::to_string(info.param); });

}  // namespace
