// The trace of the runs (--trace): a start row and one row per step that match the state
// before the run and after the same steps, the run counter over a restart and a topic change, and a
// file that cannot be written.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../ui/ui_fixture.h"
#include "core/sim_state.h"
#include "harness/trace_writer.h"
#include "machine/console.h"
#include "models/catalogue.h"
#include "present/readout_panel.h"
#include "present/scene.h"
#include "run_program.h"
#include "shell/iteration.h"
#include "shell/presetting.h"
#include "shell/shell_state.h"

namespace {

struct Trace {
  std::vector<std::string> header;
  std::vector<std::map<std::string, std::string>> rows;
};

std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  return cells;
}

Trace read_trace(const std::string& path) {
  Trace t;
  std::ifstream in(path);
  std::string line;
  if (!std::getline(in, line)) return t;
  t.header = split(line);
  while (std::getline(in, line)) {
    const auto cells = split(line);
    EXPECT_EQ(cells.size(), t.header.size()) << line;
    std::map<std::string, std::string> row;
    for (std::size_t i = 0; i < cells.size() && i < t.header.size(); ++i)
      row[t.header[i]] = cells[i];
    t.rows.push_back(row);
  }
  return t;
}

double num(const std::map<std::string, std::string>& row, const std::string& column) {
  return std::stod(row.at(column));
}

// The columns of the body state and the names the state report gives them.
const std::vector<std::pair<std::string, std::string>> kColumns = {
    {"T_s", "T"},          {"X_m", "X"},          {"Y_m", "Y"},
    {"Z_m", "Z"},          {"VX_m/s", "VX"},      {"VY_m/s", "VY"},
    {"VZ_m/s", "VZ"},      {"R_m", "R"},          {"V_m/s", "V"},
    {"DT_s", "DT"},        {"EKIN_J/kg", "EKIN"}, {"EPOT_J/kg", "EPOT"},
    {"EGES_J/kg", "EGES"}, {"topic", "NR"},       {"step_kind", "SCHRITTART"}};

std::string load_topic(int nr) {
  std::string s = "key Enter\n";
  for (int i = 1; i < nr; ++i) s += "key Down\n";
  return s + "key Enter\n";
}

TEST(TraceProgram, StartsEachRunWithItsStartStateThenOneRowPerStepToTheStateAfterIt) {
  const std::string trace = temp_path("trace.csv"), before = temp_path("before.json"),
                    state = temp_path("state.json");
  // Topic 4 runs with step kind 1 and a fixed output interval: after n steps T = n DT.
  const ProgramRun run =
      run_program(pass_title() + load_topic(4) + "state " + before +
                      "\nkey Enter\nkey Enter\npolls 400\nkey Esc\nstate " + state + "\n",
                  "--trace '" + trace + "'");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  const Trace t = read_trace(trace);
  ASSERT_EQ(t.header.size(), 18u);
  EXPECT_EQ(t.header[0], "run");
  EXPECT_EQ(t.header[1], "step");
  EXPECT_EQ(t.header[16], "step_kind");
  EXPECT_EQ(t.header[17], "L_m^2/s");
  ASSERT_GT(t.rows.size(), 300u);
  auto s = read_state(state);
  EXPECT_EQ(static_cast<double>(t.rows.size() - 1), std::round(s["T"] / s["DT"]));
  for (std::size_t i = 0; i < t.rows.size(); ++i) {
    EXPECT_EQ(t.rows[i].at("run"), "1");
    EXPECT_EQ(t.rows[i].at("step"), std::to_string(i));
    EXPECT_NEAR(num(t.rows[i], "T_s"), i * s["DT"], 1e-9 * (i + 1) * s["DT"]);
  }
  auto b = read_state(before);
  for (const auto& [column, name] : kColumns) {
    EXPECT_EQ(num(t.rows.front(), column), b[name]) << "start row, " << column;
    EXPECT_EQ(num(t.rows.back(), column), s[name]) << "last row, " << column;
  }
  // The angular momentum per unit mass is |r x v|; in the plane it is x vy - y vx.
  for (const auto& row : t.rows) {
    const double l = num(row, "X_m") * num(row, "VY_m/s") - num(row, "Y_m") * num(row, "VX_m/s");
    EXPECT_NEAR(num(row, "L_m^2/s"), std::fabs(l), 1e-12 * std::fabs(l));
  }
}

TEST(TraceProgram, CountsARunAtEachRestartAndTopicLoadButNotWhenARunGoesOn) {
  const std::string trace = temp_path("trace.csv");
  // Run topic 3, go on with "Weiter", restart with "Neustart", then load topic 2 (one up in the
  // model menu) and run it.
  const std::string script = pass_title() + load_topic(3) +
                             "key Enter\nkey Enter\npolls 20\nkey Esc\n"
                             "key Enter\nkey Enter\npolls 10\nkey Esc\n"
                             "key Enter\nkey Up\nkey Enter\npolls 15\nkey Esc\n"
                             "key Left\nkey Enter\nkey Up\nkey Enter\n"
                             "key Enter\nkey Enter\npolls 5\nkey Esc\n";
  const ProgramRun run = run_program(script, "--trace '" + trace + "'");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  const Trace t = read_trace(trace);
  std::map<std::string, int> rows_of_run;
  for (const auto& row : t.rows) ++rows_of_run[row.at("run")];
  // Each run: its start row and one row per step; going on with "Weiter" adds no start row.
  ASSERT_EQ(rows_of_run.size(), 3u);
  EXPECT_EQ(rows_of_run["1"], 31);
  EXPECT_EQ(rows_of_run["2"], 16);
  EXPECT_EQ(rows_of_run["3"], 6);
  EXPECT_EQ(t.rows[21].at("step"), "21");
  // The restart sets the clock back to 0: it starts from T = 0 again.
  EXPECT_EQ(t.rows[31].at("step"), "0");
  EXPECT_EQ(t.rows[31].at("T_s"), "0");
  EXPECT_EQ(t.rows[32].at("T_s"), t.rows[1].at("T_s"));
  EXPECT_EQ(t.rows[47].at("topic"), "2");
  EXPECT_EQ(t.rows[47].at("step"), "0");
  EXPECT_EQ(t.rows[46].at("topic"), "3");
}

TEST(TraceProgram, AWriteErrorIsReportedOnceAndTheProgramRunsOn) {
  for (const std::string file : {"/dev/full", "/nonexistent-folder/trace.csv"}) {
    const std::string state = temp_path("state.json");
    const ProgramRun run =
        run_program(pass_title() + load_topic(3) +
                        "key Enter\nkey Enter\npolls 3000\nkey Esc\nstate " + state + "\n",
                    "--trace " + file);
    EXPECT_EQ(run.status, 0) << file;
    EXPECT_NE(run.stderr_text.find("Die Bahndaten " + file + " lassen sich nicht schreiben"),
              std::string::npos)
        << run.stderr_text;
    EXPECT_EQ(run.stderr_text.find('\n'), run.stderr_text.size() - 1) << run.stderr_text;
    EXPECT_GT(read_state(state)["T"], 0.0) << file;
  }
}

// The last step of a run that a stop condition ends is traced too, and is in the file as soon
// as the program looks at the keyboard again.
class TraceOfAStoppedRun : public UiTest {};

TEST_F(TraceOfAStoppedRun, EndsWithTheStepThatReachedTheSun) {
  sim = SimState{};
  shell = ShellState{};
  sim.NR = 3;
  STARTPARAMETER();
  BAHNDATENLESEN();
  VORBELEGUNG();
  INITFENSTER();
  sim.X = 0.1 * AE;  // at rest: the body falls into the Sun within a few days
  sim.Y = sim.VX = sim.VY = 0.0;
  const std::string path = temp_path("fall.csv");
  machine::start(std::make_unique<harness::TraceWriter>(std::make_unique<ScriptedUser>(), path), 0,
                 true);
  INITMOUSE();
  ITERATION2DIM();
  const SimState end = sim;
  const unsigned long long steps = shell.steps_made;
  // The next look at the keyboard after the run hands its rows to the file.
  KEYPRESSED();
  const Trace t = read_trace(path);
  machine::stop();
  ASSERT_LE(end.R, SONNENRADIUS);
  ASSERT_EQ(t.rows.size(), steps);
  ASSERT_GT(steps, 1u);
  const auto& last = t.rows.back();
  for (auto [column, value] : std::vector<std::pair<std::string, double>>{{"T_s", end.T},
                                                                          {"X_m", end.X},
                                                                          {"VX_m/s", end.VX},
                                                                          {"R_m", end.R},
                                                                          {"EGES_J/kg", end.EGES}})
    EXPECT_EQ(num(last, column), value) << column;
}

}  // namespace
