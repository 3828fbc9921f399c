// Topic 17, the swing-by at a moving Jupiter, run as a user runs it: Jupiter goes round its circle
// at the pace Kepler's third law gives, meets the craft, and the craft keeps the energy it gained
// about the Sun; with Jupiter at rest (topic 12) the same craft gets none to keep.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

constexpr double kAE = 149597870000.0;
constexpr double kJahr = 31558153.0;
constexpr double kGM = 1.32712752e20;

struct Row {
  double t, x, y, r, eges;  // s, m, m, m, J/kg
};

// The rows of the first run of a trace: T_s, X_m, Y_m, R_m, EGES_J/kg.
std::vector<Row> first_run(const std::string& csv) {
  std::ifstream in(csv);
  std::string line;
  std::getline(in, line);
  std::vector<Row> rows;
  while (std::getline(in, line)) {
    std::vector<double> c;
    std::stringstream cs(line);
    for (std::string cell; std::getline(cs, cell, ',');) c.push_back(std::stod(cell));
    if (c[0] != 1.0) break;
    rows.push_back({c[2], c[3], c[4], c[9], c[14]});
  }
  return rows;
}

std::vector<Row> run_topic(int nr, int polls, const std::string& state) {
  const std::string trace = temp_path("trace.csv");
  std::string script = pass_title() + "key Enter\n";
  for (int i = 1; i < nr; ++i) script += "key Down\n";
  script += "key Enter\nkey Enter\nkey Enter\npolls " + std::to_string(polls) + "\nkey Esc\n";
  script += "state " + state + "\n";
  const ProgramRun run = run_program(script, "--trace '" + trace + "'");
  EXPECT_EQ(run.status, 0) << run.stderr_text;
  return first_run(trace);
}

// Where topic 17's Jupiter stands, worked out here from the start angle and Kepler's third law.
struct Ort {
  double x, y;
};
Ort jupiter(double ajup, double t) {
  const double period = 2 * M_PI * std::sqrt(ajup * ajup * ajup / kGM);
  const double phi = 102 * M_PI / 180 + 2 * M_PI * t / period;
  return {ajup * std::cos(phi), ajup * std::sin(phi)};
}

struct Vorbeiflug {
  std::size_t at = 0;  // row of the closest approach
  double distance = 1e300;
};

Vorbeiflug closest(const std::vector<Row>& rows, double ajup) {
  Vorbeiflug v;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Ort j = jupiter(ajup, rows[i].t);
    const double d = std::hypot(rows[i].x - j.x, rows[i].y - j.y);
    if (d < v.distance) v = {i, d};
  }
  return v;
}

TEST(MovingJupiter, TheCraftMeetsJupiterWhereKeplerPutsItAndKeepsTheEnergyItGains) {
  const std::string state = temp_path("state.json");
  const std::vector<Row> rows = run_topic(17, 600, state);
  ASSERT_GT(rows.size(), 500u);
  const double ajup = read_state(state).at("AJUP");
  EXPECT_NEAR(ajup / kAE, 5.2, 0.01);

  // The fly-by: close to where Jupiter stands by Kepler III, 2.3 years after the start, near
  // the far side of the Sun. A Jupiter that ran at another pace would be some 0.1 AE off for
  // every per cent.
  const Vorbeiflug v = closest(rows, ajup);
  EXPECT_LT(v.distance / kAE, 0.05);
  EXPECT_NEAR(rows[v.at].t / kJahr, 2.3, 0.1);
  EXPECT_LT(rows[v.at].x, -5 * kAE);

  // Before the fly-by the Sun alone nearly rules: the energy is the start's to 1 MJ/kg. After
  // it the energy stays some 60 MJ/kg higher, orbit after orbit, as far as the run goes.
  const double start = rows.front().eges;
  EXPECT_NEAR(start / 1e6, -143.3, 0.1);
  for (const Row& r : rows) {
    if (r.t < rows[v.at].t - 0.5 * kJahr) {
      EXPECT_NEAR(r.eges, start, 1e6) << r.t / kJahr;
    } else if (r.t > rows[v.at].t + 0.5 * kJahr) {
      EXPECT_GT(r.eges - start, 55e6) << r.t / kJahr;
    }
  }
  const double after = rows.back().eges;
  EXPECT_GT(rows.back().t / kJahr, 15.0);  // a turn and a half of the new orbit
  EXPECT_NEAR(after / 1e6, -80, 3);
  // The orbit the gain gives reaches out beyond Jupiter's: a = GM / (2 |E|) ≈ 5.5 AE.
  EXPECT_NEAR(kGM / (2 * -after) / kAE, 5.5, 0.3);
}

TEST(MovingJupiter, WithJupiterAtRestTheSameCraftKeepsNoGain) {
  const std::string state = temp_path("state.json");
  const std::vector<Row> rows = run_topic(12, 600, state);
  ASSERT_GT(rows.size(), 500u);
  double closest_r = 1e300;
  std::size_t at = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double d = std::hypot(rows[i].x + 5.20276 * kAE, rows[i].y);
    if (d < closest_r) closest_r = d, at = i;
  }
  // Far from the fixed Jupiter again, the energy is where it started: a field at rest keeps it.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double d = std::hypot(rows[i].x + 5.20276 * kAE, rows[i].y);
    if (i > at && d > 2 * kAE) {
      EXPECT_NEAR(rows[i].eges, rows.front().eges, 2e6) << rows[i].t / kJahr;
    }
  }
}

}  // namespace
