// Whole-program runs through the parameter dialogs: settings chosen in the menus of heads 3
// to 5 reach the state and shape the next run's drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace {

constexpr double kAE = 149597870000.0;

// From the menu bar on head 1: `n` steps right and open that head.
std::string open_head(int n) {
  std::string s;
  for (int i = 1; i < n; ++i) s += "key Right\n";
  return s + "key Enter\n";
}
std::string keys(const std::string& name, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += "key " + name + "\n";
  return s;
}
// One number field answered with `text` typed from its first cell, or confirmed if empty.
std::string field(const std::string& text = "") {
  return (text.empty() ? "" : "type " + text + "\n") + "key Enter\n";
}

// Pixels of the plot area (229, 47)-(637, 453) whose 3x3 neighbourhood all has `colour`.
std::vector<int> thick_point_rows(const std::vector<unsigned char>& px, int colour) {
  std::vector<int> rows;
  for (int y = 48; y <= 452; ++y)
    for (int x = 230; x <= 636; ++x) {
      bool all = true;
      for (int dy = -1; dy <= 1 && all; ++dy)
        for (int dx = -1; dx <= 1 && all; ++dx) all = px[(y + dy) * 640 + x + dx] == colour;
      if (all) rows.push_back(y);
    }
  return rows;
}

int count_in_plot_area(const std::vector<unsigned char>& px, int colour) {
  int n = 0;
  for (int y = 47; y <= 453; ++y)
    for (int x = 229; x <= 637; ++x) n += px[y * 640 + x] == colour;
  return n;
}

TEST(DialogsProgram, SideViewAndThickPointsChosenInTheDisplayMenuShapeTheNextRun) {
  const std::string s = temp_path("s.json"), shot = temp_path("run.png");
  // Topic 1 starts in the oblique view with drawing kind " Punktlinie ". The display menu
  // opens on " Zeichenart ", two up is " Darstellungsart "; the view list opens on
  // " Schrägbild ", two up is " Seitenansicht ". The bar stays on head 4: the drawing-kind
  // list opens on " Punktlinie ", one up is " Dickpunkte ". Then head 2, " Neustart CLS ".
  const std::string script = pass_title() + open_head(4) + keys("Up", 2) + "key Enter\n" +
                             keys("Up", 2) + "key Enter\n" + "key Enter\nkey Enter\nkey Up\n" +
                             "key Enter\n" + keys("Left", 2) + "key Enter\nkey Enter\n" +
                             "polls 200\nkey Esc\nstate " + s + "\nshot " + shot + "\n";
  const ProgramRun run = run_program(script);
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  auto state = read_state(s);
  EXPECT_EQ(state["ANSICHTSART"], 1);
  EXPECT_EQ(state["ZEICHENART"], 4);
  EXPECT_GT(state["T"], 0.0);
  const auto px = read_shot(shot);
  ASSERT_EQ(px.size(), 640u * 480u);
  // The Earth's orbit lies in the x-y plane: seen from the side it is the row z = 0, the
  // middle of the frame, drawn as 3x3 points in the path colour.
  const auto rows = thick_point_rows(px, static_cast<int>(state["FARBE1"]));
  EXPECT_GT(rows.size(), 20u);
  for (int y : rows) EXPECT_NEAR(y, 250, 2);
}

TEST(DialogsProgram, StartDataTypedInTheParameterMenuAreStoredInSIUnits) {
  const std::string s = temp_path("s.json");
  // " Startdaten " is one up from the preselected " akt. Daten ".
  const std::string script = pass_title() + open_head(3) + "key Up\nkey Enter\n" + field() +
                             field("2") + field() + field() + field() + field("11") + field() +
                             "state " + s + "\n";
  const ProgramRun run = run_program(script);
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  auto state = read_state(s);
  EXPECT_EQ(state["T"], 0.0);
  EXPECT_EQ(state["X"], 2 * kAE);
  EXPECT_EQ(state["VY"], 11000.0);
  EXPECT_EQ(state["R"], 2 * kAE);
  EXPECT_NEAR(state["EKIN"], 60.5e6, 1e-6);
  EXPECT_NEAR(state["EGES"], -383.065e6, 1e3);
}

TEST(DialogsProgram, RocketImpulseKeepsTheRunsPositionAndTime) {
  const std::string a = temp_path("a.json"), b = temp_path("b.json"), c = temp_path("c.json");
  // Run topic 1 for a while; then head 3, " Raketenschub " two down, velocity (0, 0, 0);
  // then head 2, where the simulation menu preselects " Weiter " after a cleared run.
  const std::string script = pass_title() + open_head(2) + "key Enter\npolls 60\nkey Esc\n" +
                             "state " + a + "\nkey Right\nkey Enter\n" + keys("Down", 2) +
                             "key Enter\n" + field("0") + field("0") + field("0") + "state " + b +
                             "\n" + "key Left\nkey Enter\nkey Enter\n" +
                             "polls 2\nkey Esc\nstate " + c + "\n";
  const ProgramRun run = run_program(script);
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  auto before = read_state(a), after = read_state(b), continued = read_state(c);
  ASSERT_GT(before["T"], 0.0);
  for (const char* name : {"X", "Y", "Z", "T", "R"}) EXPECT_EQ(after[name], before[name]) << name;
  EXPECT_EQ(after["V"], 0.0);
  EXPECT_EQ(after["EKIN"], 0.0);
  // The continued run starts from rest at that point and falls towards the Sun (a free fall
  // from 1 AE takes about 65 days; topic 1 steps 15 days at a time).
  EXPECT_GT(continued["T"], before["T"]);
  EXPECT_LT(continued["R"], before["R"]);
}

TEST(DialogsProgram, PathColourChosenInTheSettingsMenuDrawsTheNextRun) {
  const std::string s = temp_path("s.json"), shot = temp_path("run.png");
  // Head 5, " Farbwahl " one down; the colour menu opens on " Iter - Graph "; the colour list
  // on white (15), three up is light red (12). Then head 2, " Neustart CLS ".
  const std::string script = pass_title() + open_head(5) + "key Down\nkey Enter\nkey Enter\n" +
                             keys("Up", 3) + "key Enter\n" + keys("Left", 3) +
                             "key Enter\nkey Enter\npolls 200\nkey Esc\nstate " + s + "\nshot " +
                             shot + "\n";
  const ProgramRun run = run_program(script);
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  auto state = read_state(s);
  EXPECT_EQ(state["FARBE1"], 12);
  EXPECT_EQ(state["FARBKENNART"], 16);
  const auto px = read_shot(shot);
  ASSERT_EQ(px.size(), 640u * 480u);
  EXPECT_GT(count_in_plot_area(px, 12), 50);
}

TEST(DialogsProgram, EnergyReadoutSwitchedOnDrawsItsBox) {
  const std::string s = temp_path("s.json"), shot = temp_path("panel.png");
  // Head 4, " Ausgabearten " one down; " Energie " is entry 4; Esc leaves the re-opened list.
  const std::string script = pass_title() + open_head(4) + "key Down\nkey Enter\n" +
                             keys("Down", 3) + "key Enter\nkey Esc\nstate " + s + "\nshot " + shot +
                             "\n";
  const ProgramRun run = run_program(script);
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  EXPECT_EQ(read_state(s)["ENERGIEAUSGABE_"], 1);
  const auto px = read_shot(shot);
  ASSERT_EQ(px.size(), 640u * 480u);
  EXPECT_EQ(px[270 * 640 + 0], 14) << "the energy box has its yellow frame";
  EXPECT_EQ(px[346 * 640 + 160], 14);
  EXPECT_EQ(px[300 * 640 + 80], 13) << "the E(pot) bar is light magenta";
}

TEST(DialogsProgram, TimeStepDialogWorksWithoutAMouse) {
  const std::string s = temp_path("s.json");
  // The keyboard bar opens a head with Enter; in the keyboard list Down moves.
  const std::string script =
      pass_title() + open_head(3) + "key Down\nkey Enter\n" + field("3") + "state " + s + "\n";
  const ProgramRun run = run_program(script, "--no-mouse");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  EXPECT_EQ(read_state(s)["DT"], 3 * 86400.0);
}

// A time step too large for seconds is refused: the field comes back, the next answer is
// taken, and the run that follows makes its steps instead of stopping at once.
TEST(DialogsProgram, AnOverflowingTimeStepIsOfferedAgainAndTheRunGoesOn) {
  for (const char* huge : {"1e308", "-3e305", "2e304"}) {
    const std::string a = temp_path("a.json"), b = temp_path("b.json");
    const std::string script = pass_title() + open_head(3) + "key Down\nkey Enter\n" + field(huge) +
                               field("2") + "state " + a + "\n" +
                               "key Left\nkey Enter\nkey Enter\npolls 50\nkey Esc\nstate " + b +
                               "\n";
    const ProgramRun run = run_program(script);
    ASSERT_EQ(run.status, 0) << run.stderr_text;
    EXPECT_EQ(read_state(a)["DT"], 2 * 86400.0) << huge;
    auto after = read_state(b);
    EXPECT_GT(after["T"], 40 * 2 * 86400.0) << huge;
    EXPECT_NEAR(after["R"], kAE, 0.02 * kAE) << huge;
  }
}

}  // namespace
