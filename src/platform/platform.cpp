// Start-up of the platform layer, the input poll every console and mouse call passes
// through, the script harness and the pace of the run and animation polls.
#include "platform/platform.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/backend.h"
#include "platform/input.h"
#include "platform/input_state.h"
#include "platform/mouse_driver.h"
#include "platform/png_writer.h"
#include "platform/poll.h"
#include "platform/raster.h"
#include "platform/script.h"
#include "platform/state_writer.h"

#ifndef UMLAUF_VERSION
#define UMLAUF_VERSION "unknown"
#endif

namespace platform {

namespace {

// Holds what the platform layer remembers between calls, in one object so that start() can reset
// it by assigning a fresh one. The fields from `started` to `mouse_polled` describe the command at
// script[next] and mean nothing once `next` moves on.
struct Core {
  std::unique_ptr<Backend> backend;
  BackendFactory window_factory = nullptr;
  Options options;
  bool mouse_present = true;
  int pace = 100;
  unsigned long long next_paced_ms = 0;
  // PacedPoll objects alive now; while it is above 0, input_poll never waits for input.
  int paced_depth = 0;
  unsigned long long last_present_ms = 0;
  // The script and where it stands.
  std::vector<ScriptCommand> script;
  std::size_t next = 0;
  bool started = false;               // the current command has begun
  unsigned long long key_target = 0;  // kKey: keys_read value at which it is used up
  long polls_left = 0;                // kPolls
  int click_phase = 0;                // kClick: 1 pressed, 2 released
  bool mouse_polled = false;  // a mouse poll has read the buttons since the click's last phase
  // Also set for a headless run without a script, whose empty list then counts as used up.
  bool have_script = false;
};
Core core;

constexpr int kIdleWaitMs = 5;
constexpr int kFrameMs = 16;

const char* kUsage =
    "Usage: umlaufkurven [OPTIONS]\n"
    "Interactive teaching program for orbits in the Sun's gravity.\n"
    "\n"
    "  --headless         run without a window and without sound (virtual clock)\n"
    "  --script FILE      feed the input script FILE to the program\n"
    "  --no-mouse         run as if no mouse were installed\n"
    "  --scale N          window pixels per screen pixel (1..8, default 2)\n"
    "  --speed N          most run steps and animation frames per second (default 100,\n"
    "                     0 = unlimited); F5 halves and F6 doubles it while running\n"
    "  --help             show this text and exit\n"
    "  --version          show the version and exit\n"
    "\n"
    "In the window: F11 toggles fullscreen, F12 writes a screenshot to the current folder.\n";

// Accepts only a whole string that is a number in lo..hi: "12x" stops at the x and "" consumes
// nothing, so both fail. `value` changes only on success.
bool parse_int(const char* s, int lo, int hi, int& value) {
  char* end = nullptr;
  const long v = std::strtol(s, &end, 10);
  if (!end || *end || end == s || v < lo || v > hi) return false;
  value = static_cast<int>(v);
  return true;
}

// Lets go of the current click's button and no other. It reads script[next], so it has to run
// before finish_command().
void release_click() {
  input_set_buttons(static_cast<std::uint16_t>(input.buttons & ~core.script[core.next].button));
}

// Clears only what the next command tests before setting it; `key_target`, `polls_left` and
// `mouse_polled` are set afresh when a command that uses them begins.
void finish_command() {
  ++core.next;
  core.started = false;
  core.click_phase = 0;
}

void run_shot(const ScriptCommand& c) {
  std::string error;
  if (!write_screenshot(c.file, error))
    std::cerr << "script line " << c.line << ": " << error << "\n";
}

// Without a state dumper the file is still written, from a writer nothing has filled. A failure is
// reported and the script goes on.
void run_state(const ScriptCommand& c) {
  StateWriter w;
  if (state_dumper()) state_dumper()(w);
  std::ofstream out(c.file);
  out << w.json();
  if (!out) std::cerr << "script line " << c.line << ": cannot write " << c.file << "\n";
}

// Runs script commands until one has to wait for the program.
void advance_script(PollKind kind) {
  // `continue` starts the next command within the same poll; `return` hands control back to the
  // program with the current command still pending.
  for (;;) {
    if (core.next >= core.script.size()) {
      // In a window a used-up script just leaves the program to the user; headless nobody could
      // ever end it.
      if (core.have_script && core.options.headless) throw ExitRequest{0};
      return;
    }
    const ScriptCommand& c = core.script[core.next];
    switch (c.kind) {
      case ScriptCommand::kKey:
        if (!core.started) {
          core.started = true;
          for (std::uint8_t b : c.keys) input.keys.push_back(b);
          // Counts bytes still queued from earlier too. With keys_read 7 and two bytes in the
          // queue the target is 9, and the command ends at the first poll after READKEY has
          // delivered the ninth.
          core.key_target = input.keys_read + input.keys.size();
          return;
        }
        if (input.keys_read < core.key_target) return;
        finish_command();
        continue;
      case ScriptCommand::kPolls:
        if (!core.started) {
          core.started = true;
          // KEYPRESSED counts this down after its poll. With `polls 3` three calls answer false
          // and take it to 0, and the fourth call's poll moves on to the next command.
          core.polls_left = c.count;
        }
        // A READKEY cannot be answered by waiting: it ends the polls.
        if (core.polls_left > 0 && kind != PollKind::kKeyRead) return;
        finish_command();
        continue;
      case ScriptCommand::kMouse:
        // The move belongs to this moment, even if `polls` freeze the pointer right after.
        input_move_mouse(c.x, c.y);
        follow_physical_pointer();
        finish_command();
        continue;
      case ScriptCommand::kPress:
        // Adds to the buttons already down: with 1 held, pressing 2 passes on 3.
        input_set_buttons(static_cast<std::uint16_t>(input.buttons | c.button));
        finish_command();
        continue;
      case ScriptCommand::kRelease:
        input_set_buttons(static_cast<std::uint16_t>(input.buttons & ~c.button));
        finish_command();
        continue;
      case ScriptCommand::kClick:
        // Without a driver nobody sees the button; a READKEY waits for keys only.
        if (!core.mouse_present || kind == PollKind::kKeyRead) {
          // A click dropped halfway must not leave its button down.
          if (core.click_phase == 1) release_click();
          finish_command();
          continue;
        }
        // Each phase waits until a mouse poll has read the buttons it set.
        if (core.click_phase == 0) {
          input_set_buttons(static_cast<std::uint16_t>(input.buttons | c.button));
          core.click_phase = 1;
          // The poll runs at the start of the driver's position call, so a mouse poll reads the
          // buttons set here right afterwards and already counts as having seen them.
          core.mouse_polled = kind == PollKind::kMouse;
          return;
        }
        if (!core.mouse_polled) {
          core.mouse_polled = kind == PollKind::kMouse;
          return;
        }
        // Polled by mouse calls alone, a click is pressed at the first, released at the second and
        // then waits; the next KEYPRESSED finishes it.
        if (core.click_phase == 1) {
          release_click();
          core.click_phase = 2;
          core.mouse_polled = kind == PollKind::kMouse;
          return;
        }
        // The program acts on a click before it looks at the keyboard again; the next
        // command waits for that, so a `state` or `shot` shows what the click did.
        if (kind == PollKind::kMouse) return;
        finish_command();
        continue;
      case ScriptCommand::kShot:
        run_shot(c);
        finish_command();
        continue;
      case ScriptCommand::kState:
        run_state(c);
        finish_command();
        continue;
      case ScriptCommand::kQuit:
        throw ExitRequest{0};
    }
  }
}

}  // namespace

// Works from left to right and stops at the first --help, --version or bad argument; options read
// before that stay in `o`. A repeated option takes its last value.
int parse_arguments(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Advances the loop's own `i`, so the value is not read again as an option. Null means it was
    // missing and has been reported.
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        std::cerr << "umlaufkurven: " << name << " needs a value\n";
        return nullptr;
      }
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--version") {
      std::cout << "umlaufkurven " << UMLAUF_VERSION << "\n";
      return 0;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--no-mouse") {
      o.no_mouse = true;
    } else if (a == "--script") {
      const char* v = value("--script");
      if (!v) return 2;
      o.script_path = v;
    } else if (a == "--scale") {
      const char* v = value("--scale");
      if (!v) return 2;
      if (!parse_int(v, 1, 8, o.scale)) {
        std::cerr << "umlaufkurven: bad value for --scale: '" << v << "' (1..8)\n";
        return 2;
      }
    } else if (a == "--speed") {
      const char* v = value("--speed");
      if (!v) return 2;
      if (!parse_int(v, 0, 1000000, o.speed)) {
        std::cerr << "umlaufkurven: bad value for --speed: '" << v << "' (0 or more)\n";
        return 2;
      }
    } else {
      std::cerr << "umlaufkurven: unknown argument '" << a << "' (see --help)\n";
      return 2;
    }
  }
  return -1;
}

// The script is read and parsed before a backend is made, so a bad script ends with status 2
// without a window ever appearing. Status 1 means that no output could be opened.
bool start(const Options& options, int& exit_status) {
  // The factory is registered before start(), and assigning a fresh Core would lose it.
  const BackendFactory factory = core.window_factory;
  core = Core{};
  core.window_factory = factory;
  core.options = options;
  core.mouse_present = !options.no_mouse;
  core.pace = options.speed;
  input = InputState{};
  if (!options.script_path.empty()) {
    std::ifstream in(options.script_path, std::ios::binary);
    if (!in) {
      std::cerr << "umlaufkurven: cannot read script '" << options.script_path << "'\n";
      exit_status = 2;
      return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!parse_script(text.str(), core.script, error)) {
      std::cerr << "umlaufkurven: " << options.script_path << ": " << error << "\n";
      exit_status = 2;
      return false;
    }
    core.have_script = true;
  }
  if (options.headless) {
    core.have_script = true;  // headless without a script ends at the first poll
    core.backend = make_headless_backend();
  } else if (core.window_factory) {
    core.backend = core.window_factory();
  }
  if (!core.backend) {
    std::cerr << "umlaufkurven: no window available; try --headless\n";
    exit_status = 1;
    return false;
  }
  std::string error;
  // A backend that fails to open is dropped without close(), so open() has to release whatever it
  // had acquired.
  if (!core.backend->open(options, error)) {
    std::cerr << "umlaufkurven: cannot open a window (" << error << "); try --headless\n";
    core.backend.reset();
    exit_status = 1;
    return false;
  }
  // Comes after open() because the window backend needs its window to set the title.
  core.backend->pace_changed(core.pace);
  core.next_paced_ms = core.backend->now_ms();
  return true;
}

// Dropping the backend makes backend() null, so a second call does nothing.
void stop() {
  if (core.backend) {
    core.backend->nosound();
    core.backend->close();
  }
  core.backend.reset();
}

Backend* backend() {
  return core.backend.get();
}

void register_window_backend(BackendFactory factory) {
  core.window_factory = factory;
}

int pace() {
  return core.pace;
}

// Negative values become 0, unlimited. A slot already booked in `next_paced_ms` stays; the new
// pace counts from the next PacedPoll.
void set_pace(int polls_per_second) {
  core.pace = polls_per_second < 0 ? 0 : polls_per_second;
  if (core.backend) core.backend->pace_changed(core.pace);
}

unsigned long long now_ms() {
  return core.backend ? core.backend->now_ms() : 0;
}

bool mouse_present() {
  return core.mouse_present;
}
void set_mouse_present(bool present) {
  core.mouse_present = present;
}

// `started` matters: a READKEY can cut a `polls` short with `polls_left` above 0, and a later
// `polls` that has not begun must not inherit the rest.
bool polls_hold_input() {
  return core.next < core.script.size() && core.started &&
         core.script[core.next].kind == ScriptCommand::kPolls && core.polls_left > 0;
}

void count_key_poll() {
  if (polls_hold_input()) --core.polls_left;
}

void present_if_due(bool force) {
  Backend* b = core.backend.get();
  if (!b || b->headless()) return;
  const unsigned long long now = b->now_ms();
  // After a frame at 1000 ms, a poll at 1015 draws nothing and one at 1016 does. DELAY forces the
  // frame, so the screen is current before it sleeps.
  if (!force && now - core.last_present_ms < kFrameMs) return;
  core.last_present_ms = now;
  b->present();
}

// The script runs first: keys it queues make the program count as busy, so pump() does not wait,
// and its ExitRequest leaves before the backend is touched. Without a backend the script still
// advances.
void input_poll(PollKind kind) {
  advance_script(kind);
  Backend* b = core.backend.get();
  if (!b) return;
  // An idle program waiting for a key sleeps in the backend instead of spinning.
  const bool idle = core.paced_depth == 0 && kind != PollKind::kMouse && input.keys.empty();
  b->pump(idle ? kIdleWaitMs : 0);
  present_if_due(false);
}

// At pace 100 a slot is 10 ms. With the next slot at 1010 and the clock at 1004 it sleeps 6 ms and
// books 1020; with the clock at 1050 it goes on at once and books 1060.
PacedPoll::PacedPoll() {
  // Counted before the early return below, since the destructor takes it back in every case.
  ++core.paced_depth;
  Backend* b = core.backend.get();
  if (!b || core.pace <= 0) return;
  // Whole milliseconds: a pace above 1000 gives a slot of 0, which means no waiting.
  const unsigned long long slot_ms = 1000 / static_cast<unsigned long long>(core.pace);
  const unsigned long long now = b->now_ms();
  if (core.next_paced_ms > now) b->sleep_ms(static_cast<int>(core.next_paced_ms - now));
  // A pace that fell behind (a long step) starts again from now instead of racing to catch up.
  core.next_paced_ms = std::max(core.next_paced_ms, now) + (slot_ms ? slot_ms : 0);
  // `now` was read before the sleep, so no later poll finds this time still ahead.
  if (slot_ms == 0) core.next_paced_ms = now;
}

PacedPoll::~PacedPoll() {
  --core.paced_depth;
}

// Takes the page itself, so the pointer, which the window draws only into its own copy, is not in
// the picture.
bool write_screenshot(const std::string& path, std::string& error) {
  std::vector<std::uint8_t> pixels(raster.pages[raster.visual_page]);
  return write_indexed_png(path, kScreenWidth, kScreenHeight, pixels, kVgaPalette, 16, error);
}

}  // namespace platform
