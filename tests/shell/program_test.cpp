// Whole-program runs through the headless harness: topics load and run, the simulation menu
// remembers its preselection, the end question restarts or ends the program.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "models/topic_table.h"
#include "run_program.h"
#include "shell/simulation_menu.h"

namespace {

// From the menu bar on head 1: open the model menu and choose topic `nr`.
std::string load_topic(int nr) {
  std::string s = "key Enter\n";
  for (int i = 1; i < nr; ++i) s += "key Down\n";
  return s + "key Enter\n";
}

// From the menu bar on head 2 (after loading a topic): the preselected simulation item.
const char* kRunPreselected = "key Enter\nkey Enter\n";

class Topics : public ::testing::TestWithParam<int> {};

TEST_P(Topics, LoadsItsPresetAndRunsSomeHundredStepsWithoutStop) {
  const int nr = GetParam();
  const std::string loaded = temp_path("loaded.json"), ran = temp_path("ran.json"),
                    shot = temp_path("run.png");
  const std::string script = pass_title() + load_topic(nr) + "state " + loaded + "\n" +
                             kRunPreselected + "polls 300\nkey Esc\nstate " + ran + "\nshot " +
                             shot + "\n";
  const ProgramRun run = run_program(script);
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  auto before = read_state(loaded), after = read_state(ran);
  EXPECT_EQ(before["NR"], nr);
  EXPECT_EQ(before["T"], 0.0);
  EXPECT_EQ(before["KOPFART"], 2);
  EXPECT_EQ(before["SIMULATIONSART"], 2);
  EXPECT_EQ(after["ABBRUCH_"], 0) << "topic " << nr << " ended by a stop condition";
  EXPECT_GT(after["T"], 0.0);
  EXPECT_EQ(after["SIMULATIONSART"], 3);
  for (const char* name : {"X", "Y", "Z", "VX", "VY", "VZ", "R", "EGES"})
    EXPECT_TRUE(std::isfinite(after[name])) << name;
  // The run drew its path: the plot area holds the path colour.
  const auto pixels = read_shot(shot);
  ASSERT_EQ(pixels.size(), 640u * 480u);
  int path = 0;
  for (int y = 47; y <= 453; ++y)
    for (int x = 229; x <= 637; ++x) path += pixels[y * 640 + x] == after["FARBE1"];
  EXPECT_GT(path, 20) << "topic " << nr;
}

INSTANTIATE_TEST_SUITE_P(EveryTopic, Topics, ::testing::Range(1, kThemen + 1),
                         [](const auto& info) { return std::string(THEMA(info.param)->name); });

TEST(Program, TopicFiveRunsInThreeDimensionsAndTopicThreeInTwo) {
  const std::string s5 = temp_path("t5.json"), s3 = temp_path("t3.json");
  const ProgramRun run =
      run_program(pass_title() + load_topic(5) + kRunPreselected + "polls 50\nkey Esc\nstate " +
                  s5 + "\nkey Left\nkey Enter\nkey Up\nkey Up\nkey Enter\n" + kRunPreselected +
                  "polls 50\nkey Esc\nstate " + s3 + "\n");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  auto five = read_state(s5), three = read_state(s3);
  EXPECT_NE(five["Z"], -0.17931 * 149597870000.0) << "the 3D body moved out of its start";
  EXPECT_NE(five["VZ"], 0.0);
  EXPECT_EQ(three["NR"], 3);
  EXPECT_EQ(three["Z"], 0.0);
  EXPECT_EQ(three["VZ"], 0.0);
}

TEST(Program, RestartClearsTheClockButKeepsPositionAndVelocity) {
  const std::string a = temp_path("a.json"), b = temp_path("b.json");
  // After a run the bar is on head 2 and the simulation menu preselects " Weiter         ";
  // two steps up is " Neustart CLS   ". The state is taken at the restarted run's first poll.
  const ProgramRun run =
      run_program(pass_title() + load_topic(3) + kRunPreselected + "polls 40\nkey Esc\nstate " + a +
                  "\nkey Enter\nkey Up\nkey Up\nkey Enter\nstate " + b + "\nkey Esc\n");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  auto before = read_state(a), after = read_state(b);
  EXPECT_GT(before["T"], 0.0);
  EXPECT_EQ(after["T"], 0.0);
  for (const char* name : {"X", "Y", "VX", "VY"}) EXPECT_EQ(after[name], before[name]) << name;
}

TEST(Program, SimulationMenuPreselectsTheNextSensibleItem) {
  const std::string s1 = temp_path("1.json"), s2 = temp_path("2.json"), s3 = temp_path("3.json"),
                    s4 = temp_path("4.json");
  const ProgramRun run = run_program(
      pass_title() + load_topic(2) + "state " + s1 + "\n" + kRunPreselected +
      "polls 5\nkey Esc\nstate " + s2 + "\n" + kRunPreselected + "polls 5\nkey Esc\nstate " + s3 +
      "\n" + "key Enter\nkey Down\nkey Down\nkey Enter\nstate " + s4 + "\n");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  // After loading: go on on a cleared screen; after that: go on; after going on: go on on a
  // cleared screen again. Two rows down from there, the separator does nothing but stays.
  EXPECT_EQ(read_state(s1)["SIMULATIONSART"], simulation_row(Tx::SimContinueCls));
  EXPECT_EQ(read_state(s2)["SIMULATIONSART"], simulation_row(Tx::SimContinue));
  EXPECT_EQ(read_state(s3)["SIMULATIONSART"], simulation_row(Tx::SimContinueCls));
  EXPECT_EQ(read_state(s4)["SIMULATIONSART"], simulation_row(Tx::SimRule));
  EXPECT_EQ(simulation_row(Tx::SimRule), simulation_row(Tx::SimContinueCls) + 2);
}

TEST(Program, EscInTheEndQuestionKeepsTheProgramRunning) {
  const std::string s = temp_path("s.json");
  // End of the topic list is " Programm beenden                    ".
  const ProgramRun run =
      run_program(pass_title() + "key Enter\nkey End\nkey Enter\nkey Esc\nstate " + s + "\n");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  auto state = read_state(s);
  EXPECT_EQ(state["MENUENDE"], 0);
  EXPECT_EQ(state["ENDE"], 0);
}

TEST(Program, EndQuestionEndsTheProgramWithStatusZero) {
  // Nothing after the confirmation: were the program still running, the harness would end it
  // at its next poll anyway, so the state file proves that no further poll happened.
  const std::string s = temp_path("never.json");
  const ProgramRun run = run_program(
      pass_title() + "key Enter\nkey End\nkey Enter\nkey Down\nkey Enter\nstate " + s + "\n");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  EXPECT_TRUE(read_state(s).empty());
}

TEST(Program, RestartFromTheEndQuestionResetsEverythingToTopicOne) {
  const std::string s = temp_path("s.json");
  const ProgramRun run = run_program(
      pass_title() + load_topic(13) + kRunPreselected + "polls 20\nkey Esc\n" +
      "key Left\nkey Enter\nkey End\nkey Enter\nkey Enter\n" + pass_title() + "state " + s + "\n");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  auto state = read_state(s);
  EXPECT_EQ(state["NR"], 1);
  EXPECT_EQ(state["KOPFART"], 1);
  EXPECT_EQ(state["SIMULATIONSART"], 1);
  EXPECT_EQ(state["GENAUIGKEIT"], 0.001);
  EXPECT_EQ(state["T"], 0.0);
  EXPECT_EQ(state["DT"], 1296000.0);
}

TEST(Program, WorksWithoutAMouse) {
  const std::string s = temp_path("s.json");
  // Without a mouse any key interrupts a run and stays for the menu bar, where X does nothing.
  const ProgramRun run = run_program(
      pass_title() + load_topic(4) + kRunPreselected + "polls 30\nkey X\nstate " + s + "\n",
      "--no-mouse");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  auto state = read_state(s);
  EXPECT_EQ(state["NR"], 4);
  EXPECT_EQ(state["MOUSE_INSTALLED"], 0);
  EXPECT_GT(state["T"], 0.0);
}

TEST(Program, OpensWithTheIntroAndShowsTheHelpPageOfTheCurrentTopic) {
  const std::string intro = temp_path("intro.png"), help = temp_path("help.png"),
                    title = temp_path("title.json"), s = temp_path("s.json");
  // The first poll is the galaxy stage's, after one blink cycle: the spot is grey.
  const ProgramRun run =
      run_program("shot " + intro + "\n" + pass_title() + "state " + title +
                  "\nkey End\nkey Enter\nkey Enter\nshot " + help + "\nkey Esc\nstate " + s + "\n");
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  const auto first = read_shot(intro);
  ASSERT_EQ(first.size(), 640u * 480u);
  EXPECT_EQ(first[270 * 640 + 170], 7);
  EXPECT_EQ(first[300 * 640 + 300], 0) << "no galaxy picture: the screen was cleared";
  // No picture files beside the tests: galax2, pk1, pk2, sonne1, then pk1 and pk2 again.
  EXPECT_EQ(read_state(title)["warntone_count"], 6);
  const auto page = read_shot(help);
  ASSERT_EQ(page.size(), 640u * 480u);
  EXPECT_EQ(page[150 * 640 + 1], 14);
  EXPECT_EQ(page[346 * 640 + 633], 14);
  EXPECT_EQ(read_state(s)["HILFEART"], 1);
}

TEST(Program, BadScriptsAndArgumentsEndWithStatusTwo) {
  const ProgramRun bad_command = run_program("key Enter\nfly away\n");
  EXPECT_EQ(bad_command.status, 2);
  EXPECT_NE(bad_command.stderr_text.find("line 2"), std::string::npos) << bad_command.stderr_text;
  const ProgramRun bad_argument = run_program("quit\n", "--frobnicate");
  EXPECT_EQ(bad_argument.status, 2);
  EXPECT_NE(bad_argument.stderr_text.find("--frobnicate"), std::string::npos);
}

}  // namespace
