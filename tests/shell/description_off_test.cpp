// The description only looks on: a run with it and one without end in the same state, the same
// readout and the same pixels, for topics with and without a second mass and in 3D.
#include <gtest/gtest.h>

#include "../ui/ui_fixture.h"
#include "core/sim_state.h"
#include "describe/announcements.h"
#include "describe/description.h"
#include "describe/screen_words.h"
#include "models/catalogue.h"
#include "present/display_state.h"
#include "present/readout.h"
#include "present/readout_panel.h"
#include "shell/iteration.h"
#include "shell/presetting.h"
#include "shell/shell_state.h"

namespace {

struct RunResult {
  SimState sim;
  std::vector<std::uint8_t> page;
  unsigned long long steps = 0;
  std::size_t events = 0;
};

class DescriptionOff : public UiTest {
 protected:
  RunResult run_topic(int nr, bool described) {
    UiTest::SetUp();
    sim = SimState{};
    display = DisplayState{};
    shell = ShellState{};
    readout_memory = ReadoutMemory{};
    description = Description{};
    description.on = described;
    announcements = AnnouncementStream{};
    words = ScreenWords{};
    sim.NR = nr;
    STARTPARAMETER();
    BAHNDATENLESEN();
    VORBELEGUNG();
    INITFENSTER();
    ScriptedUser& user = start_user(/*with_mouse=*/true);
    user.wait(1500).key(key::kEsc);
    if (sim.Z == 0.0 && sim.VZ == 0.0)
      ITERATION2DIM();
    else
      ITERATION();
    return {sim, page(), shell.steps_made, description.events.size()};
  }
};

TEST_F(DescriptionOff, ARunIsTheSameWithTheDescriptionOnAndOff) {
  for (const int nr : {3, 5, 9, 12, 16}) {
    const RunResult off = run_topic(nr, false);
    const RunResult on = run_topic(nr, true);
    EXPECT_EQ(off.events, 0u) << nr;
    EXPECT_GT(on.events, 1u) << nr << ": the run said something";
    EXPECT_GT(on.steps, 300u) << nr << " steps: " << on.steps;
    EXPECT_EQ(on.steps, off.steps) << nr;
    EXPECT_TRUE(on.sim == off.sim) << nr;
    EXPECT_TRUE(on.page == off.page) << nr;
  }
}

}  // namespace
