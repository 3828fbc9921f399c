// The browser backend: the visible page with the pointer on the page's canvas, the keyboard and
// the pointer (mouse, pen or touch) from the page's events, a square-wave speaker and the orbit's
// tone through WebAudio and the page's own keys (F4 the orbit's tone, F5/F6 pace, F8/F9 lesson
// and run data, F12 screenshot; F11 is the page's alone), and touch taps that mean a click or Esc
// by where the pointer may go. The program's loops block, so the polls and delays hand the browser
// its turn (ASYNCIFY): a delay sleeps, a busy program yields about once a frame, and an idle poll
// sleeps until input arrives, for a short while as long as the screen still changes, without a
// timer once the program waits and nothing changes. The canvas is drawn just before the browser
// gets its turn, the only moment the browser can show it, and only the rows that changed.
#include "platform/web_canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "describe/description_json.h"
#include "harness/host_keys.h"
#include "harness/stdio_text.h"
#include "machine/console.h"
#include "machine/cp437.h"
#include "machine/input.h"
#include "machine/key_names.h"
#include "machine/mouse_driver.h"
#include "machine/pace.h"
#include "machine/palette.h"
#include "machine/raster.h"

// The page side, web/web_canvas.js.
extern "C" {
int web_canvas_open(int* events_waiting, const char* host_keys);
int web_canvas_next_event(int* fields, char* key, int key_size);
void web_canvas_draw(const std::uint32_t* rgba, int first_row, int rows);
double web_canvas_now();
void web_canvas_sleep(int ms, int wake_on_input);  // ms < 0: until input, no timer
void web_canvas_yield();
void web_canvas_sound(int hz);
void web_canvas_pace(int polls_per_second);
void web_canvas_download(const char* name, const std::uint8_t* data, int size);
void web_canvas_number_field(int taking_keys, int x1, int y1, int x2, int y2);
void web_canvas_announce(int kind, const char* utf8_text);
void web_canvas_words(const char* json);
void web_canvas_orbit_tone(double hz, int clicks);
}

namespace platform {
namespace {

// Event kinds of web_canvas_next_event.
enum EventKind { kNone = 0, kKey = 1, kMove = 2, kButtons = 3, kTap = 4 };
constexpr int kCtrl = 1;  // key modifier bit (Control without AltGr)

// A busy program hands the browser its turn this often; an animation frame is as long.
constexpr unsigned long long kYieldMs = 16;

struct PageHooks {
  std::function<bool()> input_to_come;
};
PageHooks page_hooks;

// Whether two rows of palette numbers are the same, eight pixels at a time.
bool same_row(const std::uint8_t* a, const std::uint8_t* b) {
  for (int x = 0; x < kScreenWidth; x += 8) {
    std::uint64_t u, v;
    std::memcpy(&u, a + x, 8);
    std::memcpy(&v, b + x, 8);
    if (u != v) return false;
  }
  return true;
}

class WebCanvas final : public machine::Backend, public harness::HostKeyTarget {
 public:
  WebCanvas() {
    for (int i = 0; i < 16; ++i) {
      // Canvas pixels are bytes R, G, B, A in memory: little-endian 0xAABBGGRR.
      const std::uint32_t c = kVgaPalette[i];
      rgba_of_[i] = 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
    }
    rgba_.assign(kPixels, rgba_of_[0]);
    frame_.assign(kPixels, 0);
  }
  ~WebCanvas() override {
    draw_frame();  // the screen the program ended on
    web_canvas_sound(0);
  }

  bool open() {
    // The page leaves the browser every function key the host does not take.
    std::string host_keys;
    for (const harness::HostKey& k : harness::host_keys())
      if (k.on_page) host_keys += std::string(k.name) + " ";
    if (!web_canvas_open(&events_waiting_, host_keys.c_str())) return false;
    last_yield_ms_ = now_ms();
    return true;
  }

  // A run polls after every step: such a poll only looks at a word the page sets when input
  // arrives, and at the clock the machine last read (it reads it about once a millisecond
  // while polls come quickly); calling into the page for either would cost more than a step.
  bool poll(machine::PollKind, int wait_ms) override {
    if (events_waiting_) take_events();
    if (wait_ms > 0) {
      wait_for_input(wait_ms);
    } else if (last_now_ms_ - last_yield_ms_ >= kYieldMs) {
      draw_frame();
      web_canvas_yield();
      busy_ = true;
      last_yield_ms_ = now_ms();
      if (events_waiting_) take_events();
    }
    return false;
  }

  // The canvas changes only when the browser gets its turn, so the frame is drawn then.
  void present() override {}

  unsigned long long now_ms() override {
    return last_now_ms_ = static_cast<unsigned long long>(web_canvas_now());
  }

  void sleep_ms(int ms) override {
    if (ms <= 0) return;
    draw_frame();
    web_canvas_sleep(ms, 0);
    busy_ = true;
    last_yield_ms_ = now_ms();
  }

  // Browsers let a page sound only after a key or a click; until then the tones are silent.
  void sound(int hz) override { web_canvas_sound(hz > 0 ? hz : 0); }
  void nosound() override { web_canvas_sound(0); }

  // A page cannot move the host pointer; the next move of the mouse places it again.
  void warp_pointer(int, int) override {}

  void pace_changed(int polls_per_second) override { web_canvas_pace(polls_per_second); }

  // The orbit's tone changes with every step of a run: what it should be is kept here and
  // handed to the page when the browser gets its turn, at most once a frame.
  void orbit_tone(double hz) override { tone_hz_ = hz; }
  void orbit_click() override { ++tone_clicks_; }

  // The page shows its keypad while a field takes keys.
  void number_field(bool taking_keys, int x1, int y1, int x2, int y2) override {
    web_canvas_number_field(taking_keys ? 1 : 0, x1, y1, x2, y2);
  }

  // The page's live region and its text of the screen. Announcements go to the page when the
  // browser gets its turn, as the frame does: a run at an unlimited pace passes thousands of
  // turning points a second, each a line of the live region, of which the page keeps the last
  // few; so does this queue.
  void announce(machine::Announce kind, const std::string& utf8_text) override {
    if (announcements_.size() == kKeptAnnouncements) announcements_.pop_front();
    announcements_.emplace_back(kind, utf8_text);
  }
  void words_changed() override { web_canvas_words(words_json().c_str()); }
  bool listens() const override { return true; }

 private:
  static constexpr std::size_t kPixels = static_cast<std::size_t>(kScreenWidth) * kScreenHeight;

  // An idle poll. The program's waits look at the keyboard and the pointer in a loop and read
  // no clock, so once a pass of that loop (from one idle poll to the next) took no input, left
  // the screen as it was and neither slept nor yielded, every further pass does the same: the
  // poll then sleeps until input arrives, without a timer. Until then it comes back after
  // `wait_ms`.
  void wait_for_input(int wait_ms) {
    draw_frame();
    const bool quiet = !busy_ && !(page_hooks.input_to_come && page_hooks.input_to_come());
    busy_ = false;
    web_canvas_sleep(quiet ? -1 : wait_ms, 1);
    last_yield_ms_ = now_ms();
    if (events_waiting_) take_events();
  }

  // Draws the rows of the visible page (with the pointer) that differ from the canvas, and
  // gives the page the orbit's tone when it changed.
  void draw_frame() {
    if (tone_hz_ != told_tone_hz_ || tone_clicks_) {
      told_tone_hz_ = tone_hz_;
      web_canvas_orbit_tone(tone_hz_, tone_clicks_);
      tone_clicks_ = 0;
    }
    for (const auto& [kind, text] : announcements_)
      web_canvas_announce(static_cast<int>(kind), text.c_str());
    announcements_.clear();
    const std::vector<std::uint8_t>& page = raster.pages[raster.visual_page];
    const PointerOverlay pointer = pointer_overlay();
    if (raster.generation == drawn_generation_ && same_pointer(pointer, drawn_pointer_) &&
        raster.visual_page == drawn_page_)
      return;
    drawn_generation_ = raster.generation;
    drawn_pointer_ = pointer;
    drawn_page_ = raster.visual_page;
    composed_.assign(page.begin(), page.end());
    draw_pointer(pointer, composed_.data());
    int first = kScreenHeight, last = -1;
    for (int y = 0; y < kScreenHeight; ++y) {
      const std::size_t row = static_cast<std::size_t>(y) * kScreenWidth;
      if (same_row(&composed_[row], &frame_[row])) continue;
      std::memcpy(&frame_[row], &composed_[row], kScreenWidth);
      for (int x = 0; x < kScreenWidth; ++x) rgba_[row + x] = rgba_of_[frame_[row + x] & 15];
      first = std::min(first, y);
      last = y;
    }
    if (last < 0 && drawn_once_) return;
    if (!drawn_once_) first = 0, last = kScreenHeight - 1;
    drawn_once_ = true;
    busy_ = true;
    web_canvas_draw(rgba_.data(), first, last - first + 1);
  }

  // Hands the page's queued input to the input layer.
  void take_events() {
    events_waiting_ = 0;
    busy_ = true;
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

  // `name` is the browser's key name: a character, or a name such as "ArrowUp" or "Enter".
  void key_down(std::string_view name, bool ctrl) {
    if (harness::handle_host_key(name, *this)) return;
    // The page's own buttons name their keys as scripts do ("Esc", "Del").
    const NamedKey* named = page_key(name);
    if (!named) named = named_key(name);
    if (named) {
      push_named_key(*named);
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
    std::string bytes;
    harness::read_whole_file(name, bytes);
    std::remove(name.c_str());
    web_canvas_download(name.c_str(), reinterpret_cast<const std::uint8_t*>(bytes.data()),
                        static_cast<int>(bytes.size()));
  }

  std::uint32_t rgba_of_[16] = {};
  std::vector<std::uint8_t> composed_;  // the visible page with the pointer, now
  std::vector<std::uint8_t> frame_;     // the same as on the canvas
  std::vector<std::uint32_t> rgba_;     // the canvas's pixels
  std::uint64_t drawn_generation_ = ~0ull;
  PointerOverlay drawn_pointer_;
  int drawn_page_ = -1;
  bool drawn_once_ = false;
  int events_waiting_ = 0;  // set by the page when it queues input
  bool busy_ = false;       // input, drawing, a sleep or a yield since the last idle poll
  unsigned long long last_now_ms_ = 0;  // the clock as last read
  unsigned long long last_yield_ms_ = 0;
  double tone_hz_ = 0.0;                                // the orbit's tone now, 0 when silent
  double told_tone_hz_ = 0.0;                           // as the page was last told
  int tone_clicks_ = 0;                                 // clicks the page has not been told of
  static constexpr std::size_t kKeptAnnouncements = 8;  // lines the page's live region keeps
  std::deque<std::pair<machine::Announce, std::string>> announcements_;  // not yet told
};

}  // namespace

void set_page_input_to_come(std::function<bool()> input_to_come) {
  page_hooks.input_to_come = std::move(input_to_come);
}

std::unique_ptr<machine::Backend> open_web_canvas(const BackendSettings&, std::string& error) {
  auto page = std::make_unique<WebCanvas>();
  if (!page->open()) {
    error = "the page has no canvas";
    return nullptr;
  }
  return page;
}

}  // namespace platform
