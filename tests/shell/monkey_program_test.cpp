// A user who presses anything: random keys, pointer moves and clicks through every menu and
// dialog must never crash or hang the program.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>

#include "run_program.h"

namespace {

std::string random_script(unsigned seed, int commands) {
  static const char* const kKeys[] = {"Enter",     "Esc",    "Space", "Up",   "Down", "Left",
                                      "Right",     "Home",   "End",   "PgUp", "PgDn", "Del",
                                      "Backspace", "Ctrl+N", "Tab",   "Ins"};
  static const char kTyped[] = "0123456789.-+eExXPKMSHQ";
  std::mt19937 rng(seed);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::string s = pass_title();
  for (int i = 0; i < commands; ++i) {
    const int what = pick(100);
    if (what < 45) {
      s += std::string("key ") + kKeys[pick(sizeof kKeys / sizeof *kKeys)] + "\n";
    } else if (what < 70) {
      s += std::string("key ") + kTyped[pick(sizeof kTyped - 1)] + "\n";
    } else if (what < 82) {
      s += "mouse " + std::to_string(pick(640)) + " " + std::to_string(pick(480)) + "\n";
    } else if (what < 92) {
      static const char* const kButtons[] = {"left", "right", "middle"};
      s += std::string("click ") + kButtons[pick(3)] + "\n";
    } else {
      s += "polls " + std::to_string(1 + pick(200)) + "\n";
    }
  }
  return s;
}

class Monkey : public ::testing::TestWithParam<unsigned> {};

TEST_P(Monkey, RandomInputNeverCrashesTheProgram) {
  for (const char* args : {"", "--no-mouse"}) {
    const std::string state = temp_path("state.json");
    // A run takes well under a second; one that takes this long hangs.
    constexpr int kSecondsAtMost = 20;
    const ProgramRun run = run_program_within(
        kSecondsAtMost, random_script(GetParam(), 600) + "state " + state + "\n", args);
    EXPECT_FALSE(run.timed_out) << "seed " << GetParam() << " " << args << ": still running after "
                                << kSecondsAtMost << " s";
    EXPECT_EQ(run.status, 0) << "seed " << GetParam() << " " << args << "\n" << run.stderr_text;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Range(1u, 13u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

// The limit itself: a run that would take hours is stopped after its second.
TEST(MonkeyTimeLimit, StopsARunThatDoesNotEnd) {
  const auto start = std::chrono::steady_clock::now();
  const ProgramRun run = run_program_within(1, pass_title() + "polls 1000000000000\n");
  EXPECT_TRUE(run.timed_out);
  EXPECT_EQ(run.status, -1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

}  // namespace
