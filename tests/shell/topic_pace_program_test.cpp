// Each topic's own pace makes its preset watchable: one orbit (or, where the run ends by itself
// before one, the whole run) takes 5 to 15 s of wall time at it. The steps come from a headless
// trace.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "models/topic_table.h"
#include "run_program.h"

namespace {

struct Orbit {
  long steps = 0;      // steps of the first turn round the Sun, or of the whole run
  bool ended = false;  // the run ended by itself: it is the whole run that is watched
};

// The first run of a trace made with more polls than it needs: the steps of its first full turn
// round the Sun, or the whole run when it ended by itself before one.
Orbit first_orbit(const std::string& csv, long polls) {
  std::ifstream in(csv);
  std::string line;
  std::getline(in, line);
  Orbit o;
  double angle = 0.0, last = 0.0;
  bool first = true;
  long turn = 0;
  while (std::getline(in, line)) {
    std::vector<double> cells;
    std::stringstream cs(line);
    for (std::string c; std::getline(cs, c, ',');) cells.push_back(std::stod(c));
    if (cells[0] != 1.0) break;
    const double a = std::atan2(cells[4], cells[3]);  // Y_m, X_m
    if (!first) {
      double d = a - last;
      if (d > M_PI) d -= 2 * M_PI;
      if (d < -M_PI) d += 2 * M_PI;
      angle += d;
    }
    first = false;
    last = a;
    o.steps = static_cast<long>(cells[1]);
    if (turn == 0 && std::fabs(angle) >= 2 * M_PI) turn = o.steps;
  }
  // The polls keep a run going that does not end by itself; one that ends stops short of them.
  o.ended = turn == 0 && o.steps < polls - 10;
  if (turn > 0) o.steps = turn;
  if (turn == 0 && !o.ended) o.steps = 0;
  return o;
}

TEST(TopicPace, OneOrbitOrTheWholeRunTakesFiveToFifteenSecondsAtTheTopicsPace) {
  for (int topic = 1; topic <= kThemen; ++topic) {
    const std::string trace = temp_path("trace.csv");
    std::string script = pass_title() + "key Enter\n";
    for (int i = 1; i < topic; ++i) script += "key Down\n";
    constexpr long kPolls = 6000;
    script += "key Enter\nkey Enter\nkey Enter\npolls " + std::to_string(kPolls) + "\n";
    const ProgramRun run = run_program(script, "--trace '" + trace + "'");
    ASSERT_EQ(run.status, 0) << run.stderr_text;
    const Orbit o = first_orbit(trace, kPolls);
    ASSERT_GT(o.steps, 0) << "topic " << topic << ": no whole turn in " << kPolls << " steps";
    const double seconds = static_cast<double>(o.steps) / THEMENTEMPO(topic);
    EXPECT_GE(seconds, 5.0) << "topic " << topic << ": " << o.steps << " steps"
                            << (o.ended ? " (the whole run)" : "");
    EXPECT_LE(seconds, 15.0) << "topic " << topic << ": " << o.steps << " steps"
                             << (o.ended ? " (the whole run)" : "");
    std::remove(trace.c_str());
  }
}

}  // namespace
