// The recording: input that a host delivers at any poll is handed to the program only where a
// script can place it, so the recorded script replays to the same observations, and a user's
// screenshot is taken again at that moment.
#include "harness/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "harness/screenshot.h"
#include "harness/script.h"
#include "harness/script_runner.h"
#include "harness/session_files.h"
#include "machine/console.h"
#include "machine/cp437.h"
#include "machine/input.h"
#include "machine/mouse_driver.h"
#include "machine/pace.h"
#include "machine/raster.h"

namespace {

// A host like a window: at given poll numbers it puts the user's input into the input state,
// with its own idea of the buttons, as an event loop does.
class FakeWindow final : public machine::Backend {
 public:
  explicit FakeWindow(std::map<int, std::function<void()>> events) : events_(std::move(events)) {}
  bool poll(machine::PollKind, int) override {
    if (++polls_ > 20000) throw machine::ExitRequest{0};
    if (auto it = events_.find(polls_); it != events_.end()) it->second();
    return false;
  }
  void present() override {}
  unsigned long long now_ms() override { return clock_ms_; }
  void sleep_ms(int ms) override { clock_ms_ += static_cast<unsigned long long>(ms > 0 ? ms : 0); }
  void sound(int) override {}
  void nosound() override {}

 private:
  std::map<int, std::function<void()>> events_;
  int polls_ = 0;
  unsigned long long clock_ms_ = 0;
};

// A small program: a loop that draws one pixel per pass and looks at the mouse and the
// keyboard like a run loop, then a look at the mouse and a wait for one key. It logs what it sees
// with the pass number.
std::vector<std::string> small_program() {
  std::vector<std::string> log;
  std::fill(raster.pages[raster.visual_page].begin(), raster.pages[raster.visual_page].end(), 0);
  MouseRegisters reset;
  MOUSE_INTERRUPT(reset);
  std::string last_mouse;
  for (int pass = 0; pass < 120; ++pass) {
    raster.pages[raster.visual_page][pass] = static_cast<std::uint8_t>(pass % 15 + 1);
    MouseRegisters r;
    r.ax = 3;
    MOUSE_INTERRUPT(r);
    const std::string mouse =
        std::to_string(r.bx) + " " + std::to_string(r.cx) + " " + std::to_string(r.dx);
    if (mouse != last_mouse) log.push_back(std::to_string(pass) + " mouse " + mouse);
    last_mouse = mouse;
    if (KEYPRESSED()) log.push_back(std::to_string(pass) + " key " + std::to_string(READKEY()));
  }
  // A last look at the mouse, then a wait for a key: input comes while it waits.
  MouseRegisters r;
  r.ax = 3;
  MOUSE_INTERRUPT(r);
  log.push_back("waits " + std::to_string(READKEY()));
  return log;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Recorder, ReplayMeetsTheSameInputAtTheSamePollsAndTakesTheSameShot) {
  const std::string dir = ::testing::TempDir();
  const std::string script_path = dir + "recorder_replay.txt", shot = dir + "recorder_f12.png";
  // Two polls per pass: the mouse (odd numbers), then the keyboard (even numbers).
  std::map<int, std::function<void()>> user = {
      {7, [] { input_move_mouse(100, 50); }},  // at a mouse poll
      {12, [] { input_push_key('a'); }},       // at a key check
      {21,
       [] {  // a press, a move and a key within one poll
         input_set_buttons(1);
         input_move_mouse(101, 52);
         input_push_special(scan::kUp);
       }},
      {23, [] { input_set_buttons(0); }},
      {40,
       [&] {
         std::string error;
         ASSERT_TRUE(harness::write_user_screenshot(shot, error)) << error;
       }},
      {61, [] { input_set_buttons(2); }},
      {62, [] { input_push_key(cp437::from_unicode(U'ä')); }},
      {70, [] { input_set_buttons(0); }},
      {80,
       [] {  // pasted text
         for (char c : std::string("xy z ")) input_push_key(static_cast<std::uint8_t>(c));
       }},
      {399, [] { input_move_mouse(5, 5); }},  // while the program waits for a key
      {400, [] { input_push_key(key::kEnter); }},
  };
  machine::start(
      std::make_unique<harness::Recorder>(std::make_unique<FakeWindow>(user), script_path), 0,
      true);
  const std::vector<std::string> recorded = small_program();
  machine::stop();
  const std::string recorded_shot = read_file(shot);
  std::remove(shot.c_str());

  // Nothing the user did is lost: every key, both clicks and the last pointer position.
  const std::string all = [&] {
    std::string s;
    for (const auto& l : recorded) s += l + "\n";
    return s;
  }();
  for (const char* seen :
       {" key 97\n", " key 120\n", " key 121\n", " key 32\n", " key 122\n", " key 0\n", " key 72\n",
        " key 132\n", "waits 13\n", " mouse 1 101 52\n", " mouse 2 101 52\n", " mouse 0 101 52\n"})
    EXPECT_NE(all.find(seen), std::string::npos) << seen << " in\n" << all;

  const std::string script = read_file(script_path);
  std::vector<harness::ScriptCommand> commands;
  std::string error;
  ASSERT_TRUE(harness::parse_script(script, commands, error)) << error << "\n" << script;
  EXPECT_NE(script.find("shot " + shot), std::string::npos) << script;
  EXPECT_NE(script.find("key ä\n"), std::string::npos) << script;
  EXPECT_NE(script.find("type xy z\nkey Space\n"), std::string::npos) << script;
  machine::start(std::make_unique<harness::ScriptRunner>(
                     std::make_unique<FakeWindow>(std::map<int, std::function<void()>>{}),
                     std::move(commands), false),
                 0, true);
  const std::vector<std::string> replayed = small_program();
  machine::stop();
  EXPECT_EQ(replayed, recorded) << script;
  EXPECT_FALSE(recorded_shot.empty());
  EXPECT_EQ(read_file(shot), recorded_shot) << script;
  std::remove(shot.c_str());
  std::remove(script_path.c_str());
}

TEST(Recorder, NamesEveryKeyAScriptCanTypeAndNoOther) {
  const std::vector<std::pair<std::vector<std::uint8_t>, std::string>> cases = {
      {{key::kEnter}, "Enter"},
      {{key::kEsc}, "Esc"},
      {{' '}, "Space"},
      {{key::kCtrlN}, "Ctrl+N"},
      {{0, scan::kDel}, "Del"},
      {{0, scan::kPgDn}, "PgDn"},
      {{'7'}, "7"},
      {{'#'}, "#"},
      {{static_cast<std::uint8_t>(cp437::from_unicode(U'ß'))}, "ß"},
      {{1}, ""},        // Ctrl+A has no script name
      {{0, 59}, ""},    // F1
      {{'a', 'b'}, ""}  // two keystrokes
  };
  for (const auto& [bytes, name] : cases) {
    EXPECT_EQ(harness::script_key_name(bytes), name);
    if (!name.empty()) {
      EXPECT_EQ(harness::script_key_bytes(name), bytes) << name;
    }
  }
}

}  // namespace

namespace {

// F8 in the middle of a session: the lesson file holds the session from its start, the part
// before the key to be replayed at once and the rest at the recorded pace with its changes,
// and it replays to what the program saw.
TEST(Recorder, ALessonBegunMidwayHoldsTheWholeSessionAndReplaysIt) {
  const std::string lesson = ::testing::TempDir() + "recorder_lesson.txt";
  std::map<int, std::function<void()>> user = {
      {12, [] { input_push_key('a'); }},
      {31,
       [&] {
         std::string error;
         ASSERT_TRUE(harness::session_files.recorder->start_lesson(lesson, error)) << error;
       }},
      {41, [] { input_push_key('b'); }},
      {61, [] { machine::set_pace(25); }},  // F5
      {81, [] { input_move_mouse(100, 50); }},
      {120, [] { harness::session_files.recorder->stop_lesson(); }},
      {400, [] { input_push_key(key::kEnter); }},
  };
  machine::start(std::make_unique<harness::Recorder>(std::make_unique<FakeWindow>(user), ""), 50,
                 true);
  const std::vector<std::string> recorded = small_program();
  machine::stop();
  EXPECT_EQ(harness::session_files.recorder, nullptr);

  const std::string text = read_file(lesson);
  std::remove(lesson.c_str());
  const std::size_t fast = text.find("\nspeed 0\n"), key_a = text.find("key a\n"),
                    as_recorded = text.find("\nspeed 50\n"), key_b = text.find("key b\n"),
                    slower = text.find("\nspeed 25\n");
  ASSERT_NE(fast, std::string::npos) << text;
  ASSERT_NE(as_recorded, std::string::npos) << text;
  ASSERT_NE(slower, std::string::npos) << text;
  EXPECT_LT(fast, key_a) << text;
  EXPECT_LT(key_a, as_recorded) << text;
  EXPECT_LT(as_recorded, key_b) << text;
  EXPECT_LT(key_b, slower) << text;
  EXPECT_EQ(text.find("key Enter"), std::string::npos) << "recorded after the lesson ended";

  std::vector<harness::ScriptCommand> commands;
  std::string error;
  ASSERT_TRUE(harness::parse_script(text, commands, error)) << error << "\n" << text;
  // The Enter the program waits for at its end, after the lesson: the wait ends the polls.
  std::vector<harness::ScriptCommand> tail;
  ASSERT_TRUE(harness::parse_script("polls 1000000\nkey Enter\n", tail, error));
  commands.insert(commands.end(), tail.begin(), tail.end());
  machine::start(std::make_unique<harness::ScriptRunner>(
                     std::make_unique<FakeWindow>(std::map<int, std::function<void()>>{}),
                     std::move(commands), false),
                 100, true);
  const std::vector<std::string> replayed = small_program();
  const int pace_after = machine::pace();
  machine::stop();
  EXPECT_EQ(replayed, recorded) << text;
  EXPECT_EQ(pace_after, 25);
}

}  // namespace
