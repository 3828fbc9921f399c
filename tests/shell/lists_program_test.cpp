// The menu bar and the selection lists as a user drives them through the harness, with and
// without a mouse: what each way of leaving a list chooses, and the screen it leaves behind.
#include <gtest/gtest.h>

#include <string>

#include "models/topic_lists.h"
#include "run_program.h"

namespace {

struct ListCase {
  const char* name;
  const char* args;    // extra program arguments
  std::string script;  // from the menu bar on head 1, after the title screen
  int nr;              // topic loaded afterwards
  bool ran_before;     // the script ran topic 3 first, so T > 0 tells that no topic was loaded
};

void PrintTo(const ListCase& c, std::ostream* os) {
  *os << c.name;
}

// Loads topic 3 and runs it a few steps; the bar is then on head 2.
#define RUN_TOPIC_3 \
  "key Enter\nkey Down\nkey Down\nkey Enter\nkey Enter\nkey Enter\npolls 5\nkey Esc\n"

// Space as often as the topic list has entries (the topics, the separator, the end) and once
// more: from entry 1 once round and one further.
std::string spaces_round_and_one() {
  std::string s;
  for (int i = 0; i < kProgrammBeenden + 1; ++i) s += "key Space\n";
  return s;
}

const ListCase kCases[] = {
    // With a mouse. Rows of the topic list are 12 pixels high from y = 0 (the title line).
    {"ClickOnARowChoosesIt", "", "key Enter\nmouse 100 42\npolls 2\nclick\n", 3, false},
    // A press and its release at one poll are still a click.
    {"TapOnARowChoosesIt", "",
     "key Enter\nmouse 100 42\npolls 2\npress right\nrelease right\npolls 2\n", 3, false},
    {"ClickBelowTheLastRowChoosesTheHighlightedEntry", "",
     "key Enter\nkey Down\nkey Down\nmouse 100 " + std::to_string(12 * (kProgrammBeenden + 1)) +
         "\npolls 2\nclick\n",
     3, false},
    {"PointerOnTheTitleLineClosesWithNothing", "",
     RUN_TOPIC_3 "key Left\nkey Enter\nmouse 100 5\npolls 2\n", 3, true},
    {"UpOnTheFirstEntryClosesWithNothing", "",
     RUN_TOPIC_3 "key Left\nkey Enter\nkey Up\nkey Up\nkey Up\n", 3, true},
    {"EndAndUpMoveTheHighlightEnterChooses", "",
     "key Enter\nkey Down\nkey End\nkey Up\nkey Up\nkey Enter\n", kThemen, false},
    // Without a mouse: Down opens the bar's head; P is Down; End chooses; Home does nothing.
    {"KeyboardBarOpensWithDownAndPActsAsDown", "--no-mouse", "key Down\nkey P\nkey P\nkey End\n", 3,
     false},
    {"KeyboardListIgnoresHome", "--no-mouse", "key Down\nkey Down\nkey Down\nkey Home\nkey Enter\n",
     3, false},
    {"KeyboardListSpaceMovesDownAndWraps", "--no-mouse",
     "key Down\n" + spaces_round_and_one() + "key Enter\n", 2, false},
    {"KeyboardListUpOnTheFirstEntryClosesWithNothing", "--no-mouse",
     RUN_TOPIC_3 "key Left\nkey Down\nkey Up\nkey Up\nkey Up\n", 3, true},
};

class Lists : public ::testing::TestWithParam<ListCase> {};

TEST_P(Lists, LeaveTheListAsTheUserChose) {
  const ListCase& c = GetParam();
  const std::string state = temp_path("state.json");
  const ProgramRun run = run_program(pass_title() + c.script + "state " + state + "\n", c.args);
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  auto s = read_state(state);
  EXPECT_EQ(s["NR"], c.nr);
  if (c.ran_before)
    EXPECT_GT(s["T"], 0.0) << "a topic was loaded although nothing was chosen";
  else
    EXPECT_EQ(s["T"], 0.0);
}

INSTANTIATE_TEST_SUITE_P(Harness, Lists, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A press and its release that no mouse poll saw apart open a head as a click does.
TEST(ListsScreen, ATapBetweenTwoPollsOpensTheHeadLikeAClick) {
  for (const char* x : {"20", "180", "600"}) {
    for (const char* b : {"left", "right", "middle"}) {
      const std::string none = temp_path("none.png"), tap = temp_path("tap.png"),
                        click = temp_path("click.png");
      const std::string at = pass_title() + "mouse " + x + " 5\n";
      const std::string wait = "polls 3\nshot ";
      ASSERT_EQ(run_program(at + wait + none + "\n").status, 0);
      ASSERT_EQ(run_program(at + "press " + b + "\nrelease " + b + "\n" + wait + tap + "\n").status,
                0);
      ASSERT_EQ(run_program(at + "click " + b + "\n" + wait + click + "\n").status, 0);
      const auto opened = read_shot(click);
      ASSERT_FALSE(opened.empty());
      EXPECT_NE(read_shot(none), opened) << "x " << x << " " << b;
      EXPECT_EQ(read_shot(tap), opened) << "x " << x << " " << b;
    }
  }
}

TEST(ListsScreen, ClosingAListRestoresEverythingButTheBar) {
  for (const char* args : {"", "--no-mouse"}) {
    const std::string before = temp_path("before.png"), open = temp_path("open.png"),
                      after = temp_path("after.png");
    // Open and leave the simulation list (head 2); the bar keeps head 2 highlighted.
    const std::string script = pass_title() + "key Right\npolls 2\nshot " + before +
                               "\nkey Enter\npolls 2\nshot " + open + "\nkey Esc\npolls 2\nshot " +
                               after + "\n";
    const ProgramRun run = run_program(script, args);
    ASSERT_EQ(run.status, 0) << run.stderr_text;
    const auto a = read_shot(before), b = read_shot(open), c = read_shot(after);
    ASSERT_EQ(a.size(), 640u * 480u);
    ASSERT_EQ(b.size(), a.size());
    ASSERT_EQ(c.size(), a.size());
    EXPECT_NE(a, b) << "the list was not drawn (" << args << ")";
    EXPECT_EQ(a, c) << "the list left traces (" << args << ")";
  }
}

}  // namespace
