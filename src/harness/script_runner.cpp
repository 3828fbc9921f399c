// Runs script commands at the program's input polls: keys wait until the program has read
// them, `polls N` until it has checked the keyboard N times, a click until a mouse poll has
// seen each of its phases; shots and state reports are written at once.
#include "harness/script_runner.h"

#include "describe/description_json.h"
#include "harness/screenshot.h"
#include "harness/session_status.h"
#include "harness/state_dump.h"
#include "harness/state_writer.h"
#include "harness/stdio_text.h"
#include "machine/console.h"
#include "machine/input.h"
#include "machine/mouse_driver.h"
#include "machine/pace.h"
#include "machine/poll.h"
#include "texts/language.h"

namespace harness {
namespace {

// A pause looks for the user's key this often.
constexpr int kPauseWaitMs = 50;

void cannot_write(const ScriptCommand& c) {
  write_parts(stderr, {"script line ", std::to_string(c.line), ": cannot write ",
                       quoted_for_message(c.file), "\n"});
}

void run_shot(const ScriptCommand& c) {
  std::string error;
  if (!write_screenshot(c.file, error)) cannot_write(c);
}

void run_state(const ScriptCommand& c) {
  StateWriter w;
  dump_program_state(w);
  if (!write_whole_file(c.file, w.json())) cannot_write(c);
}

void run_describe(const ScriptCommand& c) {
  if (!write_whole_file(c.file, description_json())) cannot_write(c);
}

}  // namespace

ScriptRunner::ScriptRunner(std::unique_ptr<machine::Backend> inner,
                           std::vector<ScriptCommand> script, bool end_when_done)
    : HostLayer(std::move(inner)), script_(std::move(script)), end_when_done_(end_when_done) {}

bool ScriptRunner::poll(machine::PollKind kind, int wait_ms) {
  advance(kind);
  if (session_status.racing && !replaying()) {
    session_status.racing = false;
    machine::set_pace_unlimited(false);
  }
  // Keys the script just queued are the program's to read, not a reason to wait; and while
  // commands are left nobody is to be waited for: a recorded idle wait takes no time.
  const bool hold = inner_->poll(kind, input.keys.empty() && !replaying() ? wait_ms : 0);
  if (holding()) {
    if (kind == machine::PollKind::kKeyCheck) --polls_left_;
    return true;
  }
  return hold;
}

bool ScriptRunner::holding() const {
  return next_ < script_.size() && started_ && script_[next_].kind == ScriptCommand::kPolls &&
         polls_left_ > 0;
}

void ScriptRunner::sleep_ms(int ms) {
  const bool unlimited = machine::pace() == 0 || machine::pace_unlimited();
  if (replaying() && unlimited && !machine::inside_paced_poll()) return;
  inner_->sleep_ms(ms);
}

// The lesson stops here until the user presses Space or Enter (or the page's button): the
// program is held inside this poll, the screen stays as it is, and nothing the user does
// meanwhile reaches the program, so the rest of the lesson meets the input it was made for.
void ScriptRunner::pause(const ScriptCommand& c, machine::PollKind kind) {
  session_status.pause_text = pause_text(c, language_code());
  session_status.pausing = true;
  session_status.continue_asked = false;
  show_session_status();
  const InputState program = input;
  const int driver_x = mouse_driver.x, driver_y = mouse_driver.y;
  bool go_on = false;
  while (!go_on && !session_status.continue_asked) {
    machine::present_if_due(true);
    inner_->poll(kind, kPauseWaitMs);
    for (std::size_t i = program.keys.size(); i < input.keys.size(); ++i)
      go_on = go_on || input.keys[i] == key::kSpace || input.keys[i] == key::kEnter;
    input = program;
    mouse_driver.x = driver_x;
    mouse_driver.y = driver_y;
  }
  session_status.pausing = false;
  session_status.continue_asked = false;
  show_session_status();
}

void ScriptRunner::release_click() {
  input_set_buttons(static_cast<std::uint16_t>(input.buttons & ~script_[next_].button));
}

void ScriptRunner::finish_command() {
  ++next_;
  started_ = false;
  click_phase_ = 0;
}

// Runs script commands until one has to wait for the program.
void ScriptRunner::advance(machine::PollKind kind) {
  using machine::PollKind;
  for (;;) {
    if (next_ >= script_.size()) {
      if (end_when_done_) throw machine::ExitRequest{0};
      return;
    }
    const ScriptCommand& c = script_[next_];
    switch (c.kind) {
      case ScriptCommand::kKey:
        if (!started_) {
          started_ = true;
          for (std::uint8_t b : c.keys) input.keys.push_back(b);
          key_target_ = input.keys_read + input.keys.size();
          return;
        }
        if (input.keys_read < key_target_) return;
        finish_command();
        continue;
      case ScriptCommand::kType:
        // Each keystroke waits until the program has read the one before, as `key` does.
        if (!started_) {
          started_ = true;
          typed_ = 0;
        } else if (input.keys_read < key_target_) {
          return;
        } else {
          ++typed_;
        }
        if (typed_ < c.keys.size()) {
          input.keys.push_back(c.keys[typed_]);
          key_target_ = input.keys_read + input.keys.size();
          return;
        }
        finish_command();
        continue;
      case ScriptCommand::kPolls:
        if (!started_) {
          started_ = true;
          polls_left_ = c.count;
        }
        // A READKEY cannot be answered by waiting: it ends the polls.
        if (polls_left_ > 0 && kind != PollKind::kKeyRead) return;
        finish_command();
        continue;
      case ScriptCommand::kMouse:
        // The move belongs to this moment, even if `polls` freeze the pointer right after.
        input_move_mouse(c.x, c.y);
        follow_physical_pointer();
        finish_command();
        continue;
      case ScriptCommand::kPress:
        input_set_buttons(static_cast<std::uint16_t>(input.buttons | c.button));
        finish_command();
        continue;
      case ScriptCommand::kRelease:
        input_set_buttons(static_cast<std::uint16_t>(input.buttons & ~c.button));
        finish_command();
        continue;
      case ScriptCommand::kClick:
        // Without a driver nobody sees the button; a READKEY waits for keys only.
        if (!machine::mouse_present() || kind == PollKind::kKeyRead) {
          if (click_phase_ == 1) release_click();
          finish_command();
          continue;
        }
        // Each phase waits until a mouse poll has read the buttons it set.
        if (click_phase_ == 0) {
          input_set_buttons(static_cast<std::uint16_t>(input.buttons | c.button));
          click_phase_ = 1;
          mouse_polled_ = kind == PollKind::kMouse;
          return;
        }
        if (!mouse_polled_) {
          mouse_polled_ = kind == PollKind::kMouse;
          return;
        }
        if (click_phase_ == 1) {
          release_click();
          click_phase_ = 2;
          mouse_polled_ = kind == PollKind::kMouse;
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
      case ScriptCommand::kDescribe:
        run_describe(c);
        finish_command();
        continue;
      case ScriptCommand::kSpeed:
        machine::hold_pace(static_cast<int>(c.count));
        finish_command();
        continue;
      case ScriptCommand::kPause:
        // With nobody to wait for, a pause passes at once.
        finish_command();
        if (!end_when_done_) pause(script_[next_ - 1], kind);
        continue;
      case ScriptCommand::kQuit:
        throw machine::ExitRequest{0};
    }
  }
}

bool script_ends_program(const machine::Backend& backend) {
  return !backend.user_present();
}

}  // namespace harness
