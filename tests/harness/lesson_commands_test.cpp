// The commands lessons use: a pause holds the program until Space or Enter (the key does not
// reach it), `speed` sets a pace that topic loads keep, and a replay spends no time in the
// recorded idle waits.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "harness/script.h"
#include "harness/script_runner.h"
#include "harness/session_status.h"
#include "machine/console.h"
#include "machine/input.h"
#include "machine/pace.h"
#include "texts/language.h"

namespace {

// A window-like host: at given poll numbers it runs the user's doings; it adds up the time
// the program asked it to wait for input and to sleep.
class CountingWindow final : public machine::Backend {
 public:
  explicit CountingWindow(std::map<int, std::function<void()>> events)
      : events_(std::move(events)) {}
  bool poll(machine::PollKind, int wait_ms) override {
    if (++polls_ > 200000) throw machine::ExitRequest{3};
    waited_ms += wait_ms;
    if (auto it = events_.find(polls_); it != events_.end()) it->second();
    return false;
  }
  void present() override {}
  unsigned long long now_ms() override { return clock_ms_; }
  void sleep_ms(int ms) override {
    slept_ms += ms;
    clock_ms_ += static_cast<unsigned long long>(ms > 0 ? ms : 0);
  }
  void sound(int) override {}
  void nosound() override {}
  void pace_changed(int) override { titles.push_back(harness::window_title(machine::pace())); }

  long long waited_ms = 0, slept_ms = 0;
  std::vector<std::string> titles;

 private:
  std::map<int, std::function<void()>> events_;
  int polls_ = 0;
  unsigned long long clock_ms_ = 0;
};

class LessonCommands : public ::testing::Test {
 protected:
  CountingWindow* start(const std::string& script, bool headless,
                        std::map<int, std::function<void()>> user = {}, int pace = 100) {
    std::vector<harness::ScriptCommand> commands;
    std::string error;
    EXPECT_TRUE(harness::parse_script(script, commands, error)) << error;
    auto window = std::make_unique<CountingWindow>(std::move(user));
    CountingWindow* w = window.get();
    machine::start(
        std::make_unique<harness::ScriptRunner>(std::move(window), std::move(commands), headless),
        pace, true);
    return w;
  }
  void TearDown() override {
    machine::stop();
    harness::session_status = harness::SessionStatus{};
  }
};

TEST_F(LessonCommands, APauseHoldsTheProgramUntilSpaceOrEnterWhichNeverReachIt) {
  for (const std::uint8_t go_on : {key::kSpace, key::kEnter}) {
    bool paused_with_text = false;
    CountingWindow* w = start("key A\npause Die Bahn ist eine Ellipse.\nkey B\n", false,
                              {{3, [] { input_push_key('x'); }},  // no key to go on with
                               {5,
                                [&] {
                                  paused_with_text = harness::session_status.pausing &&
                                                     harness::session_status.pause_text ==
                                                         "Die Bahn ist eine Ellipse.";
                                }},
                               {8, [=] { input_push_key(go_on); }}});
    EXPECT_EQ(READKEY(), 'A');
    // The next poll meets the pause: it returns only after the key that goes on.
    EXPECT_EQ(READKEY(), 'B');
    EXPECT_TRUE(paused_with_text);
    EXPECT_FALSE(harness::session_status.pausing);
    EXPECT_TRUE(input.keys.empty()) << "the user's keys of the pause reached the program";
    ASSERT_GE(w->titles.size(), 3u);  // the start's, the pause's, and after it
    EXPECT_NE(w->titles[1].find("Pause: Die Bahn ist eine Ellipse."), std::string::npos)
        << w->titles[1];
    EXPECT_EQ(w->titles.back().find("Pause"), std::string::npos) << w->titles.back();
    machine::stop();
  }
}

TEST_F(LessonCommands, ThePagesButtonEndsAPauseAndHeadlessAPausePassesAtOnce) {
  start("pause\nkey B\n", false, {{4, [] { harness::session_status.continue_asked = true; }}});
  EXPECT_EQ(READKEY(), 'B');
  machine::stop();
  // Headless nobody presses a key: the pause passes without a single wait.
  CountingWindow* w = start("pause Warte\nkey B\n", true);
  EXPECT_EQ(READKEY(), 'B');
  EXPECT_EQ(w->waited_ms, 0);
  EXPECT_TRUE(w->titles.size() <= 1u);  // the start's title only
}

TEST_F(LessonCommands, APauseTextIsChosenByLanguageAndFallsBackToGerman) {
  std::vector<harness::ScriptCommand> c;
  std::string error;
  // Every language of the list but German may translate a pause, each once, in any order.
  std::string script = "pause Erst hier\n# a comment between\n";
  for (const TextCatalogue* l : all_catalogues())
    if (l != all_catalogues().front()) script += "pause@" + l->code + " Hier auf " + l->code + "\n";
  script += "pause Nur deutsch\n";
  ASSERT_TRUE(harness::parse_script(script, c, error)) << error;
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(harness::pause_text(c[0], "de"), "Erst hier");
  for (const TextCatalogue* l : all_catalogues()) {
    if (l == all_catalogues().front()) continue;
    EXPECT_EQ(harness::pause_text(c[0], l->code), "Hier auf " + l->code);
    EXPECT_EQ(harness::pause_text(c[1], l->code), "Nur deutsch");
  }
  EXPECT_EQ(harness::pause_text(c[0], "xx"), "Erst hier");
  // Codes outside the list ("xx", German itself, a wrong case) are refused like typing errors.
  for (const char* bad :
       {"pause@en Alone\n", "key A\npause@en After a key\n", "pause A\npause@en B\npause@en C\n",
        "pause A\npause@en\n", "pause A\npause@xx B\n", "pause A\npause@de B\n",
        "pause A\npause@EN B\n", "pause A\npause@ B\n", "pause A\nkey B\npause@en C\n", "speed\n",
        "speed -1\n", "speed 1000001\n", "speed 5 6\n"}) {
    c.clear();
    EXPECT_FALSE(harness::parse_script(bad, c, error)) << bad;
    EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
  }
}

TEST_F(LessonCommands, SpeedHoldsItsPaceAgainstTopicLoadsButF5AndF6StillChangeIt) {
  start("speed 7\nkey A\n", false);
  machine::set_topic_pace(30);
  EXPECT_EQ(machine::pace(), 30) << "no pace holds before the line";
  EXPECT_EQ(READKEY(), 'A');
  EXPECT_EQ(machine::pace(), 7);
  machine::set_topic_pace(30);
  EXPECT_EQ(machine::pace(), 7);
  machine::set_pace(14);  // F6
  EXPECT_EQ(machine::pace(), 14);
  machine::stop();
  // Without a held pace each topic load brings its own, and F5/F6 last until the next load.
  start("", false);
  machine::set_topic_pace(5);
  EXPECT_EQ(machine::pace(), 5);
  machine::set_pace(10);
  EXPECT_EQ(machine::pace(), 10);
  machine::set_topic_pace(5);
  EXPECT_EQ(machine::pace(), 5);
}

TEST_F(LessonCommands, AReplaySpendsNoTimeInIdleWaitsOnlyRunsKeepTheirPace) {
  // A long recorded wait in a menu: a hundred thousand idle key checks and blinking delays.
  CountingWindow* w = start("polls 100000\nkey A\n", false, {}, 0);
  for (int i = 0; i < 100000; ++i) {
    KEYPRESSED();
    if (i % 1000 == 0) DELAY(20);
  }
  EXPECT_EQ(READKEY(), 'A');
  EXPECT_EQ(w->waited_ms, 0);
  EXPECT_EQ(w->slept_ms, 0);
  // Once the script is used up the user is waited for again.
  KEYPRESSED();
  EXPECT_GT(w->waited_ms, 0);
  machine::stop();

  // At a pace, the run's paced polls still take their time during the replay.
  w = start("polls 50\nkey A\n", false, {}, 10);
  for (int i = 0; i < 50; ++i) {
    const machine::PacedPoll paced;
    KEYPRESSED();
  }
  EXPECT_EQ(READKEY(), 'A');
  EXPECT_GE(w->slept_ms, 49 * 100);
  EXPECT_EQ(w->waited_ms, 0);
}

TEST_F(LessonCommands, AScriptRacedThroughTakesNoTimeThenTheUserHasThePaceInForce) {
  CountingWindow* w = start("polls 100\nkey A\n", false, {}, 10);
  harness::race_through_script();
  for (int i = 0; i < 100; ++i) {
    {
      const machine::PacedPoll paced;
      KEYPRESSED();
    }
    if (i % 10 == 0) DELAY(20);  // a run's flashing marker
  }
  EXPECT_EQ(READKEY(), 'A');
  EXPECT_EQ(w->slept_ms, 0);
  EXPECT_EQ(w->waited_ms, 0);
  EXPECT_EQ(machine::pace(), 10) << "the pace shown stays the one in force";
  // Used up: the runs keep the pace again.
  for (int i = 0; i < 10; ++i) {
    const machine::PacedPoll paced;
    KEYPRESSED();
  }
  EXPECT_FALSE(harness::session_status.racing);
  EXPECT_GE(w->slept_ms, 8 * 100);
}

}  // namespace
