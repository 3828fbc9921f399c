// The speed of a run as a user sees it: the whole program headless (readout on, orbit drawn)
// loads each topic from the model menu and runs it; every step's key check is timed and the
// heap allocations between the run's first and last step are counted. One child process per
// topic, so each starts as fresh as the program does.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "allocation_counter.h"
#include "core/sim_state.h"
#include "describe/description.h"
#include "harness/describer.h"
#include "harness/script.h"
#include "harness/script_runner.h"
#include "machine/host.h"
#include "machine/pace.h"
#include "models/topic_table.h"
#include "shell/program.h"

namespace {

using Clock = std::chrono::steady_clock;

// What the host saw of the run. A step is the stretch from one paced key check to the next
// in which the simulated time moved on: that leaves out the menus before and after the run
// (their animations poll paced too) and the message when a run ends.
struct RunRecord {
  long long polls = 0;
  long long moving = 0;  // key checks after which the time had moved on: the run's steps
  long long steps = 0;
  double seconds = 0.0;
  std::size_t allocations = 0;
};
RunRecord g_run;

struct PollMark {
  bool set = false;
  double t = 0.0;
  Clock::time_point when;
  std::size_t allocations = 0;
};

// The headless host (a virtual clock) that also watches the run's polls.
class WatchingHost final : public machine::Backend {
 public:
  bool poll(machine::PollKind kind, int) override {
    if (kind != machine::PollKind::kKeyCheck || !machine::inside_paced_poll()) return false;
    const PollMark now{true, sim.T, Clock::now(), allocations_so_far()};
    ++g_run.polls;
    // The first steps of a run are left out: the run loop is then warm.
    if (mark_.set && now.t != mark_.t) ++g_run.moving;
    if (mark_.set && now.t != mark_.t && ++moving_ > kWarmSteps) {
      ++g_run.steps;
      g_run.seconds += std::chrono::duration<double>(now.when - mark_.when).count();
      g_run.allocations += now.allocations - mark_.allocations;
    }
    // The watching itself takes the clock's time, not heap memory.
    mark_ = now;
    mark_.when = Clock::now();
    return false;
  }
  void present() override {}
  unsigned long long now_ms() override { return clock_ms_; }
  void sleep_ms(int ms) override {
    if (ms > 0) clock_ms_ += static_cast<unsigned long long>(ms);
  }
  void sound(int) override {}
  void nosound() override {}

 private:
  static constexpr int kWarmSteps = 100;
  unsigned long long clock_ms_ = 0;
  PollMark mark_;
  int moving_ = 0;
};

// Through the intro and the title, topic `topic` from the model menu, then `steps` steps.
std::string topic_script(int topic, long long steps) {
  std::string s = "key Esc\nkey Esc\nkey Esc\nkey Esc\nkey Enter\n";
  for (int i = 1; i < topic; ++i) s += "key Down\n";
  s += "key Enter\nkey Enter\nkey Enter\npolls " + std::to_string(steps) + "\nkey Esc\n";
  return s;
}

// How the run is described: not at all (the reports ignored, no describing layer), as the
// program always does (the layer, no transcript), or with a --describe transcript as well.
struct Describing {
  bool on = true;
  std::string transcript;
};

// Runs one topic in this process and prints its line.
int measure(int topic, long long steps, bool with_mouse, const Describing& describing) {
  std::vector<harness::ScriptCommand> script;
  std::string error;
  if (!harness::parse_script(topic_script(topic, steps), script, error)) {
    std::fprintf(stderr, "script: %s\n", error.c_str());
    return 2;
  }
  std::unique_ptr<machine::Backend> host = std::make_unique<harness::ScriptRunner>(
      std::make_unique<WatchingHost>(), std::move(script), true);
  description.on = describing.on;
  if (describing.on)
    host = std::make_unique<harness::Describer>(std::move(host), describing.transcript);
  // At an unlimited pace, as --speed 0 runs: a topic's load keeps it (its own pace would pace
  // the run on the virtual clock, a path of its own through every poll).
  machine::start(std::move(host), 0, with_mouse);
  machine::hold_pace(0);
  try {
    PROGRAMM();
  } catch (const machine::ExitRequest&) {
  }
  machine::stop();
  const RunRecord& r = g_run;
  if (r.steps < 1) {
    std::printf("%5d  no run\n", topic);
    return 1;
  }
  const double per_step = 1.0 / static_cast<double>(r.steps);
  std::printf("%5d %9lld %8lld %12.0f %9.3f %11.3f\n", topic, r.moving, r.steps,
              r.steps / r.seconds, r.seconds * 1e6 * per_step,
              static_cast<double>(r.allocations) * per_step);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  long long steps = 200000;
  bool with_mouse = true;
  int only = 0;
  Describing describing;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--steps" && i + 1 < argc)
      steps = std::atoll(argv[++i]);
    else if (a == "--topic" && i + 1 < argc)
      only = std::atoi(argv[++i]);
    else if (a == "--no-mouse")
      with_mouse = false;
    else if (a == "--no-description")
      describing.on = false;
    else if (a == "--describe" && i + 1 < argc)
      describing.transcript = argv[++i];
    else {
      std::fprintf(stderr,
                   "usage: %s [--steps N] [--topic NR] [--no-mouse] [--no-description | "
                   "--describe FILE]\n",
                   argv[0]);
      return 2;
    }
  }
  // run: steps of the run; timed: the steps after the first 100.
  std::printf("topic       run    timed      steps/s   µs/step allocs/step\n");
  std::fflush(stdout);
  int status = 0;
  for (int topic = only ? only : 1; topic <= (only ? only : kThemen); ++topic) {
    const pid_t child = fork();
    if (child == 0) {
      const int rc = measure(topic, steps, with_mouse, describing);
      std::fflush(stdout);
      _exit(rc);
    }
    int rc = 0;
    waitpid(child, &rc, 0);
    if (!WIFEXITED(rc) || WEXITSTATUS(rc) != 0) status = 1;
  }
  return status;
}
