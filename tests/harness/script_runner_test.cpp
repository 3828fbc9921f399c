// The headless harness: script commands run at the program's input polls, in order, and the
// program ends at the first poll after the script is used up.
#include "harness/script_runner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "harness/options.h"
#include "harness/png_writer.h"
#include "machine/console.h"
#include "machine/input.h"
#include "machine/mouse_driver.h"
#include "machine/pace.h"
#include "machine/raster.h"

namespace {

// The harness's own host for these tests: nothing but a virtual clock.
class VirtualClock final : public machine::Backend {
 public:
  // The host itself delivers no input, so whatever a test sees at a poll comes from the script.
  bool poll(machine::PollKind, int) override { return false; }
  void present() override {}
  unsigned long long now_ms() override { return clock_ms_; }
  // Time moves by the requested sleeps and nothing else, which makes elapsed times exact: after
  // sleep_ms(20) the clock reads 20 more. Zero or negative values leave it where it is.
  void sleep_ms(int ms) override { clock_ms_ += static_cast<unsigned long long>(ms > 0 ? ms : 0); }
  void sound(int) override {}
  void nosound() override {}

 private:
  unsigned long long clock_ms_ = 0;
};

class Harness : public ::testing::Test {
 protected:
  // Has to be called first in a test: it writes the script to a file, loads it as the command line
  // would, starts the machine with a ScriptRunner around the virtual clock, and then opens the
  // graphics and resets the mouse. The test body afterwards plays the program, and its polls drive
  // the script forward.
  void start(const std::string& script, bool no_mouse = false) {
    path_ = ::testing::TempDir() + "harness_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    std::ofstream(path_) << script;
    harness::Options o;
    o.backend = "headless";
    o.script_path = path_;
    std::vector<harness::ScriptCommand> commands;
    ASSERT_TRUE(harness::load_script(o, commands));
    machine::start(std::make_unique<harness::ScriptRunner>(std::make_unique<VirtualClock>(),
                                                           std::move(commands), true),
                   100, !no_mouse);
    INITGRAPH(9, 2, "");
    MouseRegisters r;
    // The reset does not use up a poll of the script: after it, a script opening with "polls 3"
    // still answers three key checks with false.
    MOUSE_INTERRUPT(r);  // reset
  }
  void TearDown() override {
    machine::stop();
    // One test starts without a mouse, and that setting is global, so it is put back for the tests
    // that follow.
    machine::set_mouse_present(true);
    std::remove(path_.c_str());
  }
  // Function 3 of the mouse driver returns the buttons in bx as a sum of left 1, right 2 and
  // middle 4, and the pointer position in cx and dx.
  static MouseRegisters mouse_poll() {
    MouseRegisters r;
    r.ax = 3;
    MOUSE_INTERRUPT(r);
    return r;
  }
  std::string path_;
};

TEST_F(Harness, KeysArriveInOrderAndSpecialKeysInTwoCalls) {
  start("key A\nkey Down\ntype x y\n");
  EXPECT_TRUE(KEYPRESSED());
  EXPECT_EQ(READKEY(), 'A');
  // A special key is two bytes, a 0 and then the scan code, here 80 for Down. The second READKEY
  // fetches the rest of the same key before the script moves on to `type`.
  EXPECT_EQ(READKEY(), 0);
  EXPECT_EQ(READKEY(), 80);
  EXPECT_EQ(READKEY(), 'x');
  EXPECT_EQ(READKEY(), ' ');
  EXPECT_EQ(READKEY(), 'y');
  // With the last key read the script is used up, so this poll ends the program by an exception
  // instead of answering false.
  EXPECT_THROW(KEYPRESSED(), machine::ExitRequest);
}

TEST_F(Harness, NextCommandWaitsUntilTheKeyIsRead) {
  start("key 1\nkey 2\n");
  EXPECT_TRUE(KEYPRESSED());
  EXPECT_TRUE(KEYPRESSED());  // still only the first key
  EXPECT_EQ(READKEY(), '1');
  EXPECT_EQ(READKEY(), '2');
}

TEST_F(Harness, TypedKeysComeOneAtATimeAsTheProgramReadsThem) {
  start("type ab\nkey 1\n");
  EXPECT_TRUE(KEYPRESSED());
  // Both letters belong to one `type` command, yet the second is not queued until the first has
  // been read. A program that empties its key buffer therefore loses one keystroke at most.
  EXPECT_EQ(input_pending_keys(), 1);
  EXPECT_EQ(READKEY(), 'a');
  EXPECT_TRUE(KEYPRESSED());
  EXPECT_EQ(input_pending_keys(), 1);
  EXPECT_EQ(READKEY(), 'b');
  EXPECT_EQ(READKEY(), '1');
}

// A tap in the script: press and release at one poll are still seen by the next mouse poll.
TEST_F(Harness, PressAndReleaseAtOnePollAreSeenAsOneClick) {
  start("press right\nrelease right\npolls 2\n");
  // The release is held back until one mouse poll has seen the button down. The "polls 2" at the
  // end keeps the script from running out during these two looks.
  EXPECT_EQ(mouse_poll().bx, 2);
  EXPECT_EQ(mouse_poll().bx, 0);
}

TEST_F(Harness, PollsAnswerFalseNTimesAndAReadKeyEndsThem) {
  start("polls 3\nkey Enter\npolls 100\nkey Esc\n");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(KEYPRESSED()) << i;
  EXPECT_TRUE(KEYPRESSED());
  EXPECT_EQ(READKEY(), 13);
  // This uses one of the 100 pending polls. The READKEY below cannot answer "no key", so it drops
  // the remaining ones and moves on to Esc.
  EXPECT_FALSE(KEYPRESSED());
  EXPECT_EQ(READKEY(), 27);  // met the pending polls and ended them
}

TEST_F(Harness, ClickIsSeenPressedByOneMousePollAndReleasedByTheNext) {
  start("mouse 100 200\nclick right\nkey Enter\n");
  MouseRegisters r = mouse_poll();
  EXPECT_EQ(r.cx, 100);
  EXPECT_EQ(r.dx, 200);
  EXPECT_EQ(r.bx, 2);
  EXPECT_FALSE(KEYPRESSED());  // a key poll in between does not count for the click
  EXPECT_EQ(mouse_poll().bx, 0);
  EXPECT_EQ(mouse_poll().bx, 0);
  EXPECT_EQ(input_pending_keys(), 0) << "the key comes only after the program looked at the keys";
  EXPECT_TRUE(KEYPRESSED());
  EXPECT_EQ(READKEY(), 13);
}

TEST_F(Harness, PressAndReleaseChangeOneButtonEach) {
  start("press left\npress middle\npolls 1\nrelease left\npolls 1\n");
  // Left 1 and middle 4 add up to 5. The key check then uses up "polls 1", the release runs at the
  // next poll, and 4 remains.
  EXPECT_EQ(mouse_poll().bx, 5);
  EXPECT_FALSE(KEYPRESSED());
  EXPECT_EQ(mouse_poll().bx, 4);
}

TEST_F(Harness, MouseFollowsTheDriversConfinement) {
  start("polls 1\nmouse 600 400\npolls 1\n");
  MouseRegisters r;
  // Functions 7 and 8 confine the pointer to 10..300 across and 20..100 down. The first "polls 1"
  // holds the mouse command back until both are set, and the target 600, 400 is then cut to 300,
  // 100.
  r.ax = 7;
  r.cx = 10;
  r.dx = 300;
  MOUSE_INTERRUPT(r);
  r.ax = 8;
  r.cx = 20;
  r.dx = 100;
  MOUSE_INTERRUPT(r);
  EXPECT_FALSE(KEYPRESSED());
  r = mouse_poll();
  EXPECT_EQ(r.cx, 300);
  EXPECT_EQ(r.dx, 100);
}

TEST_F(Harness, WithoutMouseTheResetFailsAndClicksPassAtOnce) {
  start("click\nkey q\n", /*no_mouse=*/true);
  MouseRegisters r;
  MOUSE_INTERRUPT(r);
  EXPECT_EQ(r.ax, 0);
  // Without a driver no mouse poll would ever see the click, so waiting for one would block the
  // script; the click is passed over and q arrives at the first read.
  EXPECT_EQ(READKEY(), 'q');
}

TEST_F(Harness, ShotWritesTheVisiblePageAsIndexedPng) {
  const std::string shot = ::testing::TempDir() + "harness_shot.png";
  start("shot " + shot + "\nquit\n");
  SETCOLOR(12);
  LINE(0, 0, 639, 479);
  PUTPIXEL(5, 0, 9);
  // The shot is taken at this poll, so all drawing has to come before it. The same poll then
  // reaches `quit`, which throws.
  EXPECT_THROW(KEYPRESSED(), machine::ExitRequest);
  int w = 0, h = 0;
  std::vector<std::uint8_t> pixels;
  std::vector<std::uint32_t> palette;
  ASSERT_TRUE(read_indexed_png(shot, w, h, pixels, palette));
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  ASSERT_EQ(palette.size(), 16u);
  EXPECT_EQ(palette[14], 0xFFFF55u);
  EXPECT_EQ(pixels[0], 12);
  EXPECT_EQ(pixels[5], 9);
  // Pixels lie row by row, 640 to a row, so 479 * 640 + 639 = 307199 is the bottom right corner,
  // where the line ends. The line falls about 0.75 rows per column and has left row 0 by x = 1,
  // which is why pixels[1] is still background.
  EXPECT_EQ(pixels[479 * 640 + 639], 12);
  EXPECT_EQ(pixels[1], 0);
  std::remove(shot.c_str());
}

TEST_F(Harness, DelayAndPaceAdvanceTheVirtualClockOnly) {
  start("polls 5\n");
  const auto t0 = machine::now_ms();
  DELAY(20);
  EXPECT_EQ(machine::now_ms() - t0, 20u);
  for (int i = 0; i < 3; ++i) {
    machine::PacedPoll paced;
    EXPECT_FALSE(KEYPRESSED());
  }
  // At 100 polls per second the gap is 10 ms. The delay of 20 ms and two gaps make 40, so the
  // bound holds even if the first paced poll does not wait.
  EXPECT_GE(machine::now_ms() - t0, 40u);  // 100 paced polls per second by default
}

}  // namespace
