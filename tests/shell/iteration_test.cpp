// The run loop's ends: a start inside the Sun or beyond the outer limit, a step that cannot be
// made, the two messages, and the forced model choice that follows them.
#include "shell/iteration.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../ui/ui_fixture.h"
#include "core/sim_state.h"
#include "models/catalogue.h"
#include "models/presets.h"
#include "models/topic_lists.h"
#include "present/display_state.h"
#include "present/readout_panel.h"
#include "present/scene.h"
#include "shell/model_menu.h"
#include "shell/presetting.h"
#include "shell/shell_state.h"
#include "shell/simulation_menu.h"
#include "shell/top_menu.h"

namespace {

class Iteration : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    sim = SimState{};
    display = DisplayState{};
    shell = ShellState{};
    sim.NR = 3;
    STARTPARAMETER();
    BAHNDATENLESEN();
    VORBELEGUNG();
    INITFENSTER();
  }

  // Runs a 2D orbit and its stop report while a user answers the message with Enter; returns
  // the message text, or "" when no message window was shown.
  std::string run_and_read_message() {
    ScriptedUser& user = start_user(/*with_mouse=*/true);
    std::string message;
    std::vector<std::uint8_t> before_report;
    ITERATION2DIM();
    before_report = page();
    // The user reads the window's text at the first poll of the wait, then presses Enter.
    user.then([&] { message = read_text(242, 64, 24, screen.BKCOLOR); }).key(key::kEnter);
    ABBRUCHBEDINGUNGEN();
    if (message.empty()) return "";
    EXPECT_EQ(page(), before_report) << "the message window must leave the screen as it was";
    return message;
  }
};

TEST_F(Iteration, StartInsideTheSunMakesNoStepAndReportsACrash) {
  sim.X = 0.004 * AE;  // 5.98e8 m, inside the Sun's radius
  const double t0 = sim.T;
  EXPECT_EQ(run_and_read_message(), " Absturz in die Sonne   ");
  EXPECT_EQ(sim.T, t0);
  EXPECT_EQ(sim.X, 0.004 * AE);
  EXPECT_TRUE(shell.ABBRUCH_);
  EXPECT_EQ(shell.KOPFART, 1);
}

TEST_F(Iteration, StartBeyondTheOuterLimitReportsLeavingTheSolarSystem) {
  sim.X = 56000.0 * AE;
  EXPECT_EQ(run_and_read_message(), " Sonnensystem verlassen ");
  EXPECT_TRUE(shell.ABBRUCH_);
}

TEST_F(Iteration, DistanceExactlyAtTheOuterLimitEndsWithoutAMessage) {
  sim.X = sim.GRENZRADIUS;
  shell.KOPFART = 4;
  ScriptedUser& user = start_user(true);
  ITERATION2DIM();
  ABBRUCHBEDINGUNGEN();
  EXPECT_EQ(sim.R, sim.GRENZRADIUS);
  EXPECT_FALSE(shell.ABBRUCH_);
  EXPECT_EQ(shell.KOPFART, 4);
  EXPECT_TRUE(user.done());
}

TEST_F(Iteration, StepThatCannotBeMadeEndsTheRunAsACrash) {
  sim.SCHRITTART = 3;
  sim.DT = 1e300;  // the first step overflows
  EXPECT_EQ(run_and_read_message(), " Absturz in die Sonne   ");
  for (double v : {sim.X, sim.Y, sim.VX, sim.VY, sim.EGES, sim.EKIN}) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(Iteration, UserInterruptionLeavesTheStopFlagAlone) {
  ScriptedUser& user = start_user(true);
  user.wait(50).key(key::kSpace);
  ITERATION2DIM();
  ABBRUCHBEDINGUNGEN();
  EXPECT_GT(sim.T, 0.0);
  EXPECT_FALSE(shell.ABBRUCH_);
}

TEST_F(Iteration, AfterAStopOnlyTheModelMenuIsOfferedUntilATopicIsLoaded) {
  shell.ABBRUCH_ = true;
  shell.KOPFART = 1;
  ScriptedUser& user = start_user(true);
  bool list_reopened = false;
  // Esc leaves the topic list with no choice; it opens again at once (its title line on the
  // bar's first head), and Enter there loads the highlighted topic.
  user.key(key::kEsc).wait(2).then(
      [&] { list_reopened = read_text(4, 4, 18, screen.BKCOLOR) == " Themenschwerpunkt"; });
  user.key(key::kEnter);
  KOPFLEISTENMENU();
  EXPECT_TRUE(list_reopened);
  EXPECT_FALSE(shell.ABBRUCH_);
  EXPECT_EQ(sim.NR, 3);
  EXPECT_TRUE(user.done());
}

}  // namespace
