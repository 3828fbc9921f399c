// Shared set-up of the dialog toolkit tests: fresh screen, pointer and input state, a
// stand-in user that acts between the controls' input polls, and helpers that read the page.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "graphics/screen.h"
#include "machine/console.h"
#include "machine/fonts.h"
#include "machine/host.h"
#include "machine/input.h"
#include "machine/mouse_driver.h"
#include "machine/pace.h"
#include "machine/raster.h"
#include "ui/mouse.h"
#include "ui/popup_state.h"

// A backend that plays a user: each step runs at an input poll once every key given so far
// has been read and its wait (in polls) is over, so a step sees the effect of the keys before
// it. A control still polling long after the last step ends the test with ExitRequest{99}
// instead of hanging it.
class ScriptedUser final : public machine::Backend {
 public:
  static constexpr long kPollsAfterLastStep = 5000;

  ScriptedUser& key(std::uint8_t c) {
    return then([c] { input_push_key(c); });
  }
  ScriptedUser& special(std::uint8_t scan_code) {
    return then([scan_code] { input_push_special(scan_code); });
  }
  ScriptedUser& type(const std::string& text) {
    for (char c : text) key(static_cast<std::uint8_t>(c));
    return *this;
  }
  ScriptedUser& move(int x, int y) {
    return then([x, y] { input_move_mouse(x, y); });
  }
  ScriptedUser& buttons(std::uint16_t b) {
    return then([b] { input_set_buttons(b); });
  }
  // The next step waits this many more polls.
  ScriptedUser& wait(int polls) {
    pending_wait_ += polls;
    return *this;
  }
  ScriptedUser& then(std::function<void()> act) {
    steps_.push_back({pending_wait_, std::move(act)});
    pending_wait_ = 0;
    return *this;
  }
  bool done() const { return steps_.empty(); }

  bool poll(machine::PollKind, int) override {
    while (!steps_.empty()) {
      if (input_pending_keys() > 0) return false;
      if (steps_.front().wait > 0) {
        --steps_.front().wait;
        return false;
      }
      auto act = std::move(steps_.front().act);
      steps_.pop_front();
      act();
    }
    if (++idle_polls_ > kPollsAfterLastStep) throw machine::ExitRequest{99};
    return false;
  }
  void present() override {}
  unsigned long long now_ms() override { return clock_ms_; }
  void sleep_ms(int ms) override { clock_ms_ += static_cast<unsigned long long>(ms > 0 ? ms : 0); }
  void sound(int) override {}
  void nosound() override {}
  // What the controls told the host about number fields, as "on x1 y1 x2 y2" or "off ...".
  void number_field(bool taking_keys, int x1, int y1, int x2, int y2) override {
    field_calls.push_back((taking_keys ? "on " : "off ") + std::to_string(x1) + " " +
                          std::to_string(y1) + " " + std::to_string(x2) + " " + std::to_string(y2));
  }
  std::vector<std::string> field_calls;

 private:
  struct Step {
    int wait = 0;
    std::function<void()> act;
  };
  std::deque<Step> steps_;
  int pending_wait_ = 0;
  long idle_polls_ = 0;
  unsigned long long clock_ms_ = 0;
};

namespace ui_test {
// Table cases with a name print as that name in failure messages (test files bring this in
// with `using ui_test::PrintTo;`).
template <typename Case>
requires requires(const Case& c) {
  std::string(c.name);
}
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}
}  // namespace ui_test

// A key as the keyboard delivers it: a plain code, or a special key (0 and the scan code).
struct Key {
  std::uint8_t code = 0;
  bool special = false;
};
inline const Key kEnterKey{key::kEnter}, kEscKey{key::kEsc}, kSpaceKey{key::kSpace},
    kBackspaceKey{key::kBackspace}, kCtrlNKey{key::kCtrlN}, kUpKey{scan::kUp, true},
    kDownKey{scan::kDown, true}, kLeftKey{scan::kLeft, true}, kRightKey{scan::kRight, true},
    kHomeKey{scan::kHome, true}, kEndKey{scan::kEnd, true}, kPgUpKey{scan::kPgUp, true},
    kPgDnKey{scan::kPgDn, true}, kDelKey{scan::kDel, true};
inline Key typed(char c) {
  return Key{static_cast<std::uint8_t>(c)};
}

inline void push_keys(const std::vector<Key>& keys) {
  for (const Key& k : keys) k.special ? input_push_special(k.code) : input_push_key(k.code);
}

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    raster = RasterState{};
    screen = ScreenState{};
    INITGRAPHIK();
    mouse = MouseState{};
    popup = PopupBuffers{};
    mouse_driver = MouseDriverState{};
    input = InputState{};
    machine::set_mouse_present(true);
  }
  void TearDown() override {
    machine::stop();
    machine::set_mouse_present(true);
  }

  // Without a backend: keys come only from the queue (READKEY on an empty queue ends the
  // test), the pointer only from input_move_mouse and input_set_buttons.
  static void use_mouse(bool present) {
    machine::set_mouse_present(present);
    INITMOUSE();
  }

  // Starts the platform with a stand-in user and resets the mouse driver. `pace` is the
  // number of paced polls per second (0: unlimited).
  static ScriptedUser& start_user(bool with_mouse, int pace = 0) {
    machine::start(std::make_unique<ScriptedUser>(), pace, with_mouse);
    INITMOUSE();
    return *static_cast<ScriptedUser*>(machine::backend());
  }

  static int px(int x, int y) { return screen_pixel(0, x, y); }
  static std::vector<std::uint8_t> page() { return raster.pages[0]; }

  // Covers the visible page with a pattern that uses all 16 colours.
  static void fill_pattern() {
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        raster.pages[0][y * kScreenWidth + x] = static_cast<std::uint8_t>((x * 7 + y * 13) % 16);
  }

  static int differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) ++n;
    return n;
  }

  // Differences outside the rectangle (x1, y1)-(x2, y2).
  static int differences_outside(const std::vector<std::uint8_t>& a,
                                 const std::vector<std::uint8_t>& b, int x1, int y1, int x2,
                                 int y2) {
    int n = 0;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        if ((x < x1 || x > x2 || y < y1 || y > y2) &&
            a[y * kScreenWidth + x] != b[y * kScreenWidth + x])
          ++n;
    return n;
  }

  // Reads `n` characters of 8x8 text whose glyph cells start at (x, y) on `page`, the glyph
  // pixels being `ink`. An unrecognised cell reads as '\1'.
  static std::string read_text(const std::vector<std::uint8_t>& pg, int x, int y, int n, int ink) {
    std::string s;
    for (int i = 0; i < n; ++i) {
      std::uint8_t rows[8] = {};
      for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
          if (pg[(y + r) * kScreenWidth + x + 8 * i + c] == ink)
            rows[r] = static_cast<std::uint8_t>(rows[r] | (0x80 >> c));
      char found = '\1';
      // Printable ASCII first, so a blank reads as ' ' and not as another empty glyph.
      for (int code = 32; code < 127 && found == '\1'; ++code)
        if (std::equal(rows, rows + 8, glyph_8x8(static_cast<std::uint8_t>(code))))
          found = static_cast<char>(code);
      s += found;
    }
    return s;
  }
  static std::string read_text(int x, int y, int n, int ink) {
    return read_text(raster.pages[0], x, y, n, ink);
  }
};
