// Run control and waits: the interruption poll with and without a mouse, the key and click
// waits, and the busy pointer.
#include "ui/run_control.h"

#include <string>
#include <vector>

#include "ui/cursor_shapes.h"
#include "ui_fixture.h"

namespace {

using ui_test::PrintTo;

struct PollCase {
  const char* name;
  bool with_mouse;
  std::vector<Key> keys;
  std::uint16_t buttons;  // held at the poll
  bool stops;
  // A special key counts as two bytes, a zero and then its code.
  int keys_left;  // bytes still in the keyboard buffer afterwards
};

class Interaktion : public UiTest, public ::testing::WithParamInterface<PollCase> {};

TEST_P(Interaktion, AnswersWhetherTheRunShouldStop) {
  const PollCase& c = GetParam();
  use_mouse(c.with_mouse);
  push_keys(c.keys);
  input_set_buttons(c.buttons);
  EXPECT_EQ(INTERAKTION(), c.stops);
  EXPECT_EQ(input_pending_keys(), c.keys_left);
  // The poll reports a press through its result and must not leave the click flag set, or a later
  // wait such as WEITER would end at once.
  EXPECT_FALSE(mouse.MOUSE_CLICKED);
}

// Without a mouse the poll just looks: the key stays queued, both bytes of a special key included.
// With a mouse it takes one byte per call, so Down yields its zero, does not stop the run and
// leaves its code behind.
INSTANTIATE_TEST_SUITE_P(
    RunControl, Interaktion,
    ::testing::Values(
        PollCase{"NoMouseNothingWaiting", false, {}, 0, false, 0},
        PollCase{"NoMouseAnyKeyStopsAndStaysForTheMenuBar", false, {typed('X')}, 0, true, 1},
        PollCase{"NoMouseSpecialKeyStops", false, {kDownKey}, 0, true, 2},
        PollCase{"MouseNothingWaiting", true, {}, 0, false, 0},
        PollCase{"MouseOtherKeyIsConsumedAndIgnored", true, {typed('X')}, 0, false, 0},
        PollCase{"MouseEnterStops", true, {kEnterKey}, 0, true, 0},
        PollCase{"MouseEscStops", true, {kEscKey}, 0, true, 0},
        PollCase{"MouseSpaceStops", true, {kSpaceKey}, 0, true, 0},
        PollCase{"MouseSpecialKeyGivesOnlyItsZero", true, {kDownKey}, 0, false, 1},
        PollCase{"MouseButtonPressStops", true, {}, RIGHTBUTTON, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

using RunControl = UiTest;

// What counts is the change from up to down between two polls. The release has to be seen by a
// poll of its own before the next press stops the run again.
TEST_F(RunControl, AButtonHeldSinceTheLastPollDoesNotStopTheRunAgain) {
  use_mouse(true);
  input_set_buttons(LEFTBUTTON);
  EXPECT_TRUE(INTERAKTION());
  EXPECT_FALSE(INTERAKTION());
  input_set_buttons(0);
  EXPECT_FALSE(INTERAKTION());
  input_set_buttons(LEFTBUTTON);
  EXPECT_TRUE(INTERAKTION());
}

TEST_F(RunControl, InteraktionIsPacedByThePlatform) {
  start_user(true, 100);  // 100 polls per second: 10 ms apart on the virtual clock
  for (int i = 0; i < 5; ++i) INTERAKTION();
  // Five polls have four full gaps of 10 ms between them, hence 40 and not 50.
  EXPECT_GE(machine::now_ms(), 40u);
}

TEST_F(RunControl, TasteIgnoresAllButEnterEscAndSpaceAndBothHalvesOfSpecialKeys) {
  use_mouse(false);
  // Alt+D arrives as 0 and 32: its second half is no Space.
  push_keys({Key{32, true}, typed('x'), kDownKey, kEnterKey, typed('y')});
  TASTE();
  // The one byte left is the 'y', so the wait took everything up to Enter and nothing after it.
  EXPECT_EQ(input_pending_keys(), 1);
  for (const Key k : {kEscKey, kSpaceKey}) {
    input_reset();
    push_keys({k, typed('y')});
    TASTE();
    EXPECT_EQ(input_pending_keys(), 1);
  }
}

TEST_F(RunControl, WaitsWithoutAMouseAreTaste) {
  use_mouse(false);
  // The three waits share one signature, so a single loop can call them through pointers. Each
  // skips the 'a', ends on Space and leaves the 'y'.
  for (auto wait : {&MTASTE, &WEITER, &WEITERBLAETTERN}) {
    input_reset();
    push_keys({typed('a'), kSpaceKey, typed('y')});
    wait();
    EXPECT_EQ(input_pending_keys(), 1);
  }
}

TEST_F(RunControl, MtasteMovesThePointerAndEndsAtOnceOnAButtonAlreadyHeld) {
  ScriptedUser& user = start_user(true);
  input_set_buttons(LEFTBUTTON);
  READMOUSE();  // the press is old news ...
  mouse.MOUSE_CLICKED = false;
  MTASTE();  // ... but MTASTE forgets the buttons first
  // The wait puts the pointer at this fixed place itself; the script contains no move.
  EXPECT_EQ(mouse_driver.x, 600);
  EXPECT_EQ(mouse_driver.y, 465);
  EXPECT_FALSE(mouse.MOUSE_CLICKED);
  EXPECT_TRUE(user.done());
}

TEST_F(RunControl, MtasteWithAMouseEndsOnItsKeys) {
  ScriptedUser& user = start_user(true);
  user.key('a').special(scan::kDown).key(key::kEsc).key('y');
  MTASTE();
  // Both bytes of the special key were read, and neither ended the wait.
  EXPECT_EQ(input_pending_keys(), 0);
  EXPECT_FALSE(user.done()) << "the key after Esc is not asked for";
}

TEST_F(RunControl, WeiterEndsAtOnceOnAClickSeenBeforeItAndClearsIt) {
  start_user(true);
  // The script is empty, so this flag is what ends the wait. WEITERBLAETTERN differs: it drops an
  // earlier click and needs a new one.
  mouse.MOUSE_CLICKED = true;
  WEITER();
  EXPECT_FALSE(mouse.MOUSE_CLICKED);
}

TEST_F(RunControl, WeiterblaetternShowsTheTickWhileWaiting) {
  ScriptedUser& user = start_user(true);
  MouseDriverState seen;
  // The state is copied during the wait, because the pointer is hidden and its shape reset before
  // the call returns. The button comes a few polls later.
  user.then([&] { seen = mouse_driver; }).wait(3).buttons(LEFTBUTTON);
  mouse.MOUSE_CLICKED = true;  // cleared first: an old click does not end this wait
  WEITERBLAETTERN();
  EXPECT_TRUE(user.done());
  EXPECT_EQ(seen.visibility, 0);
  EXPECT_EQ(seen.x, 620);
  EXPECT_EQ(seen.y, 465);
  EXPECT_EQ(seen.hot_x, cursor_shape(CHECKMARK).HOTX);
  // The second block of DEF holds the cursor mask; one of its rows is compared to identify the
  // shape.
  EXPECT_EQ(seen.cursor_mask[2], cursor_shape(CHECKMARK).DEF[1][2]);
  EXPECT_LT(mouse_driver.visibility, 0);
  EXPECT_EQ(mouse_driver.hot_x, -1) << "shape STANDARD";
  EXPECT_FALSE(mouse.MOUSE_CLICKED);
}

TEST_F(RunControl, UhrglasShowsTheHourglassAndPutsTheStandardShapeBack) {
  use_mouse(true);
  // The last argument switches the hourglass: 1 shows it at the given point, 0 hides the pointer
  // and restores the shape.
  UHRGLAS(190, 200, 1);
  EXPECT_EQ(mouse_driver.visibility, 0);
  EXPECT_EQ(mouse_driver.x, 190);
  EXPECT_EQ(mouse_driver.y, 200);
  EXPECT_EQ(mouse_driver.hot_x, 8);
  EXPECT_EQ(mouse_driver.screen_mask[4], 0xC003);
  UHRGLAS(190, 200, 0);
  EXPECT_LT(mouse_driver.visibility, 0);
  EXPECT_EQ(mouse_driver.hot_x, -1);
}

TEST_F(RunControl, UhrglasDoesNothingWithoutAMouse) {
  use_mouse(false);
  UHRGLAS(190, 200, 1);
  // Compared with a freshly made state, so the test does not depend on the default position.
  EXPECT_EQ(mouse_driver.x, MouseDriverState{}.x);
  EXPECT_LT(mouse_driver.visibility, 0);
}

}  // namespace
