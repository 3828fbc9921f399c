// The orbit's tone: its pitch rule, and that the host stack plays it during runs only, gives way
// to the speaker, and never exists headless.
#include "harness/orbit_tone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "describe/description.h"
#include "harness/host_keys.h"
#include "harness/host_stack.h"
#include "harness/script.h"
#include "harness/session_status.h"

namespace {

TEST(OrbitTone, PitchIs220HzAt10KmPerSecondAnOctavePerDoublingHeldTo110To1760) {
  struct Case {
    double speed_m_s, hz;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {10000, 220}, {20000, 440},      {40000, 880},   {80000, 1760}, {5000, 110},
      {34000, 748}, {14142.1, 311.13}, {160000, 1760}, {1e300, 1760}, {4999, 110},
      {0, 110},     {-30000, 110},     {nan, 110},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(harness::orbit_tone_hz(c.speed_m_s), c.hz, 0.01) << c.speed_m_s << " m/s";
}

// A host that keeps what the tone layer tells it, in order.
class Listener final : public machine::Backend {
 public:
  Listener(std::vector<std::string>& heard, bool present) : heard_(heard), present_(present) {}
  bool poll(machine::PollKind, int) override { return false; }
  void present() override {}
  unsigned long long now_ms() override { return 0; }
  void sleep_ms(int) override {}
  void sound(int hz) override { heard_.push_back("speaker " + std::to_string(hz)); }
  void nosound() override { heard_.push_back("speaker off"); }
  bool user_present() const override { return present_; }
  void orbit_tone(double hz) override {
    heard_.push_back("tone " + std::to_string(static_cast<int>(std::lround(hz))));
  }
  void orbit_click() override { heard_.push_back("click"); }

 private:
  std::vector<std::string>& heard_;
  bool present_;
};

struct ToneFixture : ::testing::Test {
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    description = Description{};
    harness::session_status = harness::SessionStatus{};
  }
  // Headless, the program ends when its script is used up: this one lasts the test.
  std::unique_ptr<machine::Backend> stack(bool present) {
    std::vector<harness::ScriptCommand> script;
    std::string error;
    EXPECT_TRUE(harness::parse_script("polls 100\n", script, error)) << error;
    return harness::host_stack(std::make_unique<Listener>(heard, present), std::move(script),
                               harness::Options{});
  }
  // One step of a run at speed `v` as the description has it, then the run loop's poll.
  static void step(machine::Backend& host, double v) {
    description.running = true;
    description.v = v;
    ++description.steps;
    host.poll(machine::PollKind::kKeyCheck, 0);
  }
  // The run ends; the program waits in a menu.
  static void idle(machine::Backend& host) {
    description.running = false;
    host.poll(machine::PollKind::kKeyCheck, 5);
  }
  // The description passes a perihelion or an aphelion.
  static void turned() { ++description.turning_points; }
  std::vector<std::string> heard;
};

TEST_F(ToneFixture, FollowsTheSpeedDuringARunAndFallsSilentWhenTheRunEnds) {
  auto host = stack(true);
  harness::HostKeyTarget target;
  ASSERT_TRUE(harness::handle_host_key("F4", target));
  EXPECT_TRUE(harness::session_status.tone);
  EXPECT_EQ(harness::window_title(30), "Umlaufkurven - Tempo 30 Schritte/s (F5/F6) - Ton (F4)");
  idle(*host);
  step(*host, 34000);
  step(*host, 34000);  // the same pitch is not told again
  step(*host, 18000);
  idle(*host);
  step(*host, 20000);
  harness::handle_host_key("F4", target);  // off during the run
  EXPECT_EQ(harness::window_title(30).find("Ton"), std::string::npos);
  step(*host, 40000);
  idle(*host);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"tone 748", "tone 396", "tone 0", "tone 440", "tone 0"}));
}

TEST_F(ToneFixture, ClicksOnceAtEachTurningPointWhileTheToneSounds) {
  auto host = stack(true);
  step(*host, 30000);
  turned();  // the tone is off: no click, and none owed
  step(*host, 30000);
  harness::session_status.tone = true;
  step(*host, 18000);
  turned();
  step(*host, 20000);
  step(*host, 30000);
  turned();
  turned();  // two within one step make one click
  step(*host, 32000);
  EXPECT_EQ(heard, (std::vector<std::string>{"tone 396", "tone 440", "click", "tone 660",
                                             "tone 704", "click"}));
}

TEST_F(ToneFixture, AStepSoundsWhileThePaceWaitsForTheNextSlot) {
  auto host = stack(true);
  harness::session_status.tone = true;
  step(*host, 10000);
  description.v = 20000;
  ++description.steps;
  host->sleep_ms(16);  // the pace's wait comes before the run loop's poll
  EXPECT_EQ(heard, (std::vector<std::string>{"tone 220", "tone 440"}));
}

TEST_F(ToneFixture, TheProgramsWarningToneGoesBefore) {
  auto host = stack(true);
  harness::session_status.tone = true;
  step(*host, 10000);
  host->sound(880);
  step(*host, 20000);  // the run goes on under the warning tone: no tone of its own
  host->nosound();
  step(*host, 20000);
  EXPECT_EQ(heard, (std::vector<std::string>{"tone 220", "tone 0", "speaker 880", "speaker off",
                                             "tone 440"}));
}

TEST_F(ToneFixture, IsNeverMadeHeadless) {
  auto host = stack(false);
  harness::session_status.tone = true;
  for (double v : {10000.0, 30000.0, 60000.0}) step(*host, v);
  idle(*host);
  EXPECT_TRUE(heard.empty()) << heard.front();
}

}  // namespace
