// The program chooses its backend by name: --backend headless is --headless, and a name the
// edition lacks stops the program before it starts.
#include <gtest/gtest.h>

#include <string>

#include "run_program.h"

namespace {

TEST(BackendByName, BackendHeadlessRunsAScriptToTheSameStateAsHeadless) {
  const std::string a = temp_path("a.json"), b = temp_path("b.json");
  const std::string steps = pass_title() +
                            "key Enter\nkey Down\nkey Enter\nkey Enter\nkey Enter\n"
                            "polls 200\nkey Esc\n";
  // The runner's own --headless comes first; the later --backend takes over from it, and the
  // script's end still ends the program: nobody sits at a headless host.
  const ProgramRun first = run_program(steps + "state " + a + "\n");
  const ProgramRun second = run_program(steps + "state " + b + "\n", "--backend headless");
  ASSERT_EQ(first.status, 0) << first.stderr_text;
  ASSERT_EQ(second.status, 0) << second.stderr_text;
  const auto sa = read_state(a), sb = read_state(b);
  ASSERT_FALSE(sa.empty());
  EXPECT_EQ(sa, sb);
  EXPECT_EQ(sb.at("NR"), 2);
}

TEST(BackendByName, AnUnknownNameEndsWithStatusTwoNamingTheBackends) {
  const ProgramRun run = run_program("quit\n", "--backend nowhere");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.stderr_text.find("unknown backend 'nowhere' (headless, "), std::string::npos)
      << run.stderr_text;
}

}  // namespace
