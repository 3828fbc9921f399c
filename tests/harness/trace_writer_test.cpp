// Run data begun during a run (F9): the file numbers the run's steps as a trace from the start
// would, gives that run no start row (it began before the file), and starts the next run with
// its own.
#include "harness/trace_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "shell/shell_state.h"

namespace {

class Quiet final : public machine::Backend {
 public:
  bool poll(machine::PollKind, int) override { return false; }
  void present() override {}
  unsigned long long now_ms() override { return 0; }
  void sleep_ms(int) override {}
  void sound(int) override {}
  void nosound() override {}
};

// The run loop's poll after each step.
void step(harness::TraceWriter& w) {
  ++shell.steps_made;
  w.poll(machine::PollKind::kKeyCheck, 0);
}

// Each row's run and step, "run,step".
std::vector<std::string> runs_and_steps(const std::string& path) {
  std::vector<std::string> out;
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    const auto second = line.find(',', line.find(',') + 1);
    out.push_back(line.substr(0, second));
  }
  return out;
}

TEST(RunDataBegunDuringARun, NumbersTheRunsStepsAndGivesTheNextRunItsStartRow) {
  shell = ShellState{};
  const std::string path = ::testing::TempDir() + "run_data_during_a_run.csv";
  harness::TraceWriter w(std::make_unique<Quiet>(), "");
  ++shell.paths_started;  // Neustart
  w.poll(machine::PollKind::kKeyCheck, 0);
  for (int i = 0; i < 5; ++i) step(w);
  ASSERT_TRUE(w.start_file(path));  // F9 after five steps
  step(w);
  step(w);
  ++shell.paths_started;  // Neustart again
  w.poll(machine::PollKind::kKeyCheck, 0);
  step(w);
  w.stop_file();
  EXPECT_EQ(runs_and_steps(path), (std::vector<std::string>{"1,6", "1,7", "2,0", "2,1"}));
  std::remove(path.c_str());
  shell = ShellState{};
}

}  // namespace
