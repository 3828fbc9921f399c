// Recording (--record) through the whole program: a session driven by a script is recorded,
// and the recording replayed headless ends on the same screen and the same state, after the
// same steps.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "run_program.h"

namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Session {
  const char* name;
  const char* args;
  std::string input;     // after the title
  std::string recorded;  // a line the recording must hold
};

void PrintTo(const Session& c, std::ostream* os) {
  *os << c.name;
}

class RecordAndReplay : public ::testing::TestWithParam<Session> {};

TEST_P(RecordAndReplay, EndsOnTheSameScreenAndState) {
  const Session& s = GetParam();
  const std::string recording = temp_path("recording.txt");
  const std::string shot1 = temp_path("1.png"), state1 = temp_path("1.json");
  const std::string shot2 = temp_path("2.png"), state2 = temp_path("2.json");
  const std::string trace1 = temp_path("1.csv"), trace2 = temp_path("2.csv");
  // The session ends in a menu waiting for the user, where more polls change nothing.
  const ProgramRun rec =
      run_program(pass_title() + s.input + "polls 100\nshot " + shot1 + "\nstate " + state1 + "\n",
                  std::string(s.args) + " --record '" + recording + "' --trace '" + trace1 + "'");
  ASSERT_EQ(rec.status, 0) << rec.stderr_text;
  const std::string script = read_file(recording);
  ASSERT_NE(script.find(s.recorded), std::string::npos) << script;
  const ProgramRun replay = run_program(script + "shot " + shot2 + "\nstate " + state2 + "\n",
                                        std::string(s.args) + " --trace '" + trace2 + "'");
  ASSERT_EQ(replay.status, 0) << replay.stderr_text << script;
  EXPECT_FALSE(read_file(state1).empty());
  EXPECT_EQ(read_file(state2), read_file(state1)) << script;
  EXPECT_EQ(read_file(shot2), read_file(shot1)) << script;
  // Every step of every run alike.
  EXPECT_GT(read_file(trace1).size(), 10000u);
  EXPECT_EQ(read_file(trace2), read_file(trace1));
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, RecordAndReplay,
    ::testing::Values(
        // Topic 2 by the mouse: the model menu, a run stopped by a click, the display menu.
        Session{"Mouse", "",
                "mouse 30 8\nclick\nmouse 40 40\nclick\nkey Enter\nkey Enter\npolls 250\n"
                "mouse 300 300\nclick\npolls 30\nmouse 200 8\nclick\npolls 5\nkey Esc\n",
                "press left\npolls 1\nrelease left\n"},
        // Topic 5 from the keyboard: a run, a restart, and a number typed into the start data.
        Session{"Keyboard", "--no-mouse",
                "key Enter\nkey Down\nkey Down\nkey Down\nkey Down\nkey Enter\nkey Enter\n"
                "key Enter\npolls 123\nkey Space\nkey Enter\nkey Up\nkey Enter\npolls 77\n"
                "key Esc\nkey Right\nkey Right\nkey Enter\nkey Down\nkey Enter\ntype 12\n",
                "key Space\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
