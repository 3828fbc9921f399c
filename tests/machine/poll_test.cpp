// The poll keeps its frame clock between polls; a fresh start of the machine starts it afresh.
#include "machine/poll.h"

#include <gtest/gtest.h>

#include <memory>

#include "machine/host.h"
#include "machine/pace.h"

namespace {

// A host whose clock moves by `step_ms` at every reading and that counts the frames shown.
struct ClockHost : machine::Backend {
  ClockHost(unsigned long long start_ms, unsigned long long step_ms, int* presents)
      : now(start_ms), step(step_ms), shown(presents) {}
  bool poll(machine::PollKind, int) override { return false; }
  void present() override { ++*shown; }
  unsigned long long now_ms() override { return now += step; }
  void sleep_ms(int) override {}
  void sound(int) override {}
  void nosound() override {}
  unsigned long long now, step;
  int* shown;
};

TEST(PollState, StartForgetsTheClockOfTheHostBefore) {
  // A host with a stopped clock makes the poll read it ever more rarely and remember a late
  // frame time; the next host, whose clock starts lower and runs, must get a frame at once.
  int first = 0, second = 0;
  machine::start(std::make_unique<ClockHost>(1'000'000, 0, &first), 0, true);
  // Polls of a run (inside a paced poll) read the clock only now and then.
  const auto run_poll = [] {
    const machine::PacedPoll paced;
    machine::input_poll(machine::PollKind::kKeyCheck);
  };
  for (int i = 0; i < 5000; ++i) run_poll();
  EXPECT_GT(machine::poll_state.sampling.stride, 1u);
  machine::start(std::make_unique<ClockHost>(0, 20, &second), 0, true);
  EXPECT_EQ(machine::poll_state.sampling.stride, 1u);
  EXPECT_EQ(machine::poll_state.last_present_ms, 0u);
  run_poll();
  EXPECT_EQ(second, 1);
  machine::stop();
}

}  // namespace
