// The browser backend: the visible page with the pointer on the page's canvas, the keyboard and
// the pointer (mouse, pen or touch) from the page's events, a square-wave speaker through
// WebAudio and the page's own keys (F5/F6 pace, F8/F9 lesson and run data, F12 screenshot; F11 is
// the page's alone), and touch taps that mean a click or Esc by where the pointer may go. The
// program's loops block, so the polls and delays hand the browser its turn (ASYNCIFY): a delay
// sleeps, an idle poll sleeps until input arrives, and a busy program yields about once a
// frame, showing the screen just before.
#include "platform/web_canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "harness/host_keys.h"
#include "machine/console.h"
#include "machine/cp437.h"
#include "machine/input.h"
#include "machine/mouse_driver.h"
#include "machine/pace.h"
#include "machine/palette.h"
#include "machine/raster.h"

// The page side, web/web_canvas.js.
extern "C" {
int web_canvas_open();
int web_canvas_next_event(int* fields, char* key, int key_size);
void web_canvas_draw(const std::uint32_t* rgba);
double web_canvas_now();
void web_canvas_sleep(int ms, int wake_on_input);
void web_canvas_yield();
void web_canvas_sound(int hz);
void web_canvas_pace(int polls_per_second);
void web_canvas_download(const char* name, const std::uint8_t* data, int size);
void web_canvas_number_field(int taking_keys, int x1, int y1, int x2, int y2);
}

namespace platform {
namespace {

// Event kinds of web_canvas_next_event.
enum EventKind { kNone = 0, kKey = 1, kMove = 2, kButtons = 3, kTap = 4 };
constexpr int kCtrl = 1;  // key modifier bit (Control without AltGr)

// A busy program hands the browser its turn this often; an animation frame is as long.
constexpr unsigned long long kYieldMs = 16;

class WebCanvas final : public machine::Backend, public harness::HostKeyTarget {
 public:
  WebCanvas() {
    for (int i = 0; i < 16; ++i) {
      // Canvas pixels are bytes R, G, B, A in memory: little-endian 0xAABBGGRR.
      const std::uint32_t c = kVgaPalette[i];
      rgba_of_[i] = 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
    }
    rgba_.assign(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, rgba_of_[0]);
  }
  ~WebCanvas() override { web_canvas_sound(0); }

  bool open() {
    if (!web_canvas_open()) return false;
    last_yield_ms_ = now_ms();
    return true;
  }

  bool poll(machine::PollKind, int wait_ms) override {
    take_events();
    if (wait_ms > 0) {
      // Waiting for the user: sleep until input arrives or the wait is over.
      present();
      web_canvas_sleep(wait_ms, 1);
      last_yield_ms_ = now_ms();
      take_events();
    } else if (now_ms() - last_yield_ms_ >= kYieldMs) {
      present();
      web_canvas_yield();
      last_yield_ms_ = now_ms();
      take_events();
    }
    return false;
  }

  void present() override {
    const PointerOverlay pointer = pointer_overlay();
    if (raster.generation == shown_generation_ && same_pointer(pointer, shown_pointer_)) return;
    shown_generation_ = raster.generation;
    shown_pointer_ = pointer;
    frame_.assign(raster.pages[raster.visual_page].begin(), raster.pages[raster.visual_page].end());
    draw_pointer(pointer, frame_.data());
    for (std::size_t i = 0; i < frame_.size(); ++i) rgba_[i] = rgba_of_[frame_[i] & 15];
    web_canvas_draw(rgba_.data());
  }

  unsigned long long now_ms() override { return static_cast<unsigned long long>(web_canvas_now()); }

  void sleep_ms(int ms) override {
    if (ms <= 0) return;
    present();
    web_canvas_sleep(ms, 0);
    last_yield_ms_ = now_ms();
  }

  // Browsers let a page sound only after a key or a click; until then the tones are silent.
  void sound(int hz) override { web_canvas_sound(hz > 0 ? hz : 0); }
  void nosound() override { web_canvas_sound(0); }

  // A page cannot move the host pointer; the next move of the mouse places it again.
  void warp_pointer(int, int) override {}

  void pace_changed(int polls_per_second) override { web_canvas_pace(polls_per_second); }

  // The page shows its keypad while a field takes keys.
  void number_field(bool taking_keys, int x1, int y1, int x2, int y2) override {
    web_canvas_number_field(taking_keys ? 1 : 0, x1, y1, x2, y2);
  }

 private:
  void take_events() {
    int fields[2] = {0, 0};
    char key[32];
    for (;;) {
      const int kind = web_canvas_next_event(fields, key, sizeof key);
      if (kind == kNone) return;
      if (kind == kKey) {
        key_down(key, (fields[0] & kCtrl) != 0);
      } else if (kind == kMove) {
        input_move_mouse(fields[0], fields[1]);
      } else if (kind == kButtons) {
        input_set_buttons(static_cast<std::uint16_t>(fields[0] & 7));
      } else if (kind == kTap) {
        tap(fields[0], fields[1]);
      }
    }
  }

  // A touch tap, decided when the program takes it, so a list it opened a moment ago counts.
  static void tap(int x, int y) {
    switch (tap_meaning(x, y)) {
      case TapMeaning::kClick:
        input_move_mouse(x, y);
        input_set_buttons(1);
        input_set_buttons(0);
        break;
      case TapMeaning::kEscape:
        input_push_key(key::kEsc);
        break;
      case TapMeaning::kNothing:
        break;
    }
  }

  // `name` is the page's key name: a character, or a name such as "ArrowUp" or "Enter".
  void key_down(std::string_view name, bool ctrl) {
    if (harness::handle_host_key(name, *this)) return;
    struct Named {
      std::string_view name;
      std::uint8_t code;
      bool special;
    };
    static constexpr Named kNamed[] = {
        {"Enter", key::kEnter, false},         {"Escape", key::kEsc, false},
        {"Backspace", key::kBackspace, false}, {"Tab", key::kTab, false},
        {"ArrowUp", scan::kUp, true},          {"ArrowDown", scan::kDown, true},
        {"ArrowLeft", scan::kLeft, true},      {"ArrowRight", scan::kRight, true},
        {"Home", scan::kHome, true},           {"End", scan::kEnd, true},
        {"PageUp", scan::kPgUp, true},         {"PageDown", scan::kPgDn, true},
        {"Insert", scan::kIns, true},          {"Delete", scan::kDel, true},
    };
    for (const Named& n : kNamed) {
      if (n.name != name) continue;
      if (n.special)
        input_push_special(n.code);
      else
        input_push_key(n.code);
      return;
    }
    // One character: its code page 437 code; with Control a letter gives its control code
    // (Ctrl+N = 14).
    std::size_t i = 0;
    const char32_t c = name.empty() ? 0 : cp437::decode_utf8(name, i);
    if (name.empty() || i != name.size()) return;
    if (ctrl) {
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        input_push_key(static_cast<std::uint8_t>((c | 0x20) - 'a' + 1));
      return;
    }
    const int b = cp437::from_unicode(c);
    if (b >= 32 && b != 127) input_push_key(static_cast<std::uint8_t>(b));
  }

  // The same file as the window's F12, handed to the browser as a download. F11 is the page's
  // alone, so fullscreen needs nothing here.
  void screenshot_written(const std::string& name) override {
    std::vector<std::uint8_t> bytes;
    {
      std::ifstream file(name, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(file), {});
    }
    std::remove(name.c_str());
    web_canvas_download(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
  }

  std::uint32_t rgba_of_[16] = {};
  std::vector<std::uint8_t> frame_;  // the visible page with the pointer
  std::vector<std::uint32_t> rgba_;  // the same as canvas pixels
  std::uint64_t shown_generation_ = ~0ull;
  PointerOverlay shown_pointer_;
  unsigned long long last_yield_ms_ = 0;
};

}  // namespace

std::unique_ptr<machine::Backend> open_web_canvas(const BackendSettings&, std::string& error) {
  auto page = std::make_unique<WebCanvas>();
  if (!page->open()) {
    error = "the page has no canvas";
    return nullptr;
  }
  return page;
}

}  // namespace platform
