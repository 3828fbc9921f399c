// Recording the user. The host's input is taken out of the input state as soon as it arrives
// and handed to the program again only at polls where a script can place it: where the last
// command has been used up, right after the key check that ends a `polls N`, or in a key read
// (the program then waits for a key and does nothing else). Each hand-over is written as the
// script commands that make it, so the replay meets the same input at the same polls, however
// fast the user and the machine were. A screenshot the user asks for is taken again at its
// hand-over, so the recorded picture and the replayed one show the same moment.
#include "harness/recorder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "harness/screenshot.h"
#include "harness/script.h"
#include "harness/session_files.h"
#include "harness/stdio_text.h"
#include "machine/cp437.h"
#include "machine/input.h"
#include "machine/key_names.h"
#include "machine/mouse_driver.h"
#include "machine/pace.h"
#include "texts/language.h"

namespace harness {
namespace {

const char* button_name(std::uint16_t bit) {
  return bit == 1 ? "left" : bit == 2 ? "right" : "middle";
}

}  // namespace

std::string script_key_name(const std::vector<std::uint8_t>& bytes) {
  for (const NamedKey& k : kNamedKeys)
    if (key_bytes(k) == bytes) return std::string(k.name);
  if (bytes.size() != 1) return "";
  const std::string name = cp437::to_utf8(std::string(1, static_cast<char>(bytes[0])));
  return script_key_bytes(name) == bytes ? name : "";
}

Recorder::Recorder(std::unique_ptr<machine::Backend> inner, const std::string& path)
    : HostLayer(std::move(inner)), path_(path), shots_seen_(user_shots.taken) {
  if (!path.empty()) {
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_)
      write_parts(stderr, {"umlaufkurven: cannot write recording '", path,
                           "': ", std::strerror(errno), "\n"});
  }
  header_ = "# Recorded by umlaufkurven. Replay: umlaufkurven --script FILE" +
            std::string(machine::mouse_present() ? "" : " --no-mouse");
  line(header_);
  session_files.recorder = this;
}

Recorder::~Recorder() {
  if (session_files.recorder == this) session_files.recorder = nullptr;
  // The polls after the last command bring the replay to where the program ended.
  if (!key_waiting_ && checks_ > 0) line("polls " + std::to_string(checks_));
  end_typing();
  close_lesson();
  if (file_) std::fclose(file_);
}

void Recorder::warp_pointer(int x, int y) {
  warps_.emplace_back(x, y);
  if (warps_.size() > 16) warps_.pop_front();
  inner_->warp_pointer(x, y);
}

std::vector<std::uint8_t> Recorder::pending_keys() const {
  std::vector<std::uint8_t> keys;
  for (const Event& e : pending_)
    if (e.kind == Event::kKey) keys.insert(keys.end(), e.keys.begin(), e.keys.end());
  return keys;
}

std::string Recorder::session_script() const {
  std::string script = session_;
  std::string typed = typed_;
  if (!typed.empty()) {
    // As end_typing() would write it.
    const std::size_t end = typed.find_last_not_of(' ') + 1;
    const std::size_t blanks = typed.size() - end;
    typed.resize(end);
    std::size_t chars = 0;
    for (char c : typed) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (chars == 1) script += "key " + typed + "\n";
    if (chars > 1) script += "type " + typed + "\n";
    for (std::size_t i = 0; i < blanks; ++i) script += "key Space\n";
  }
  if (!key_waiting_ && checks_ > 0) script += "polls " + std::to_string(checks_) + "\n";
  return script;
}

bool Recorder::start_lesson(const std::string& path, std::string& error) {
  close_lesson();
  end_typing();  // into the session before the file takes it
  lesson_ = std::fopen(path.c_str(), "wb");
  if (!lesson_) {
    error = std::strerror(errno);
    return false;
  }
  lesson_path_ = path;
  lesson_marked_ = false;
  std::string head = "# Lesson recorded by umlaufkurven. Replay: umlaufkurven --script FILE" +
                     std::string(machine::mouse_present() ? "" : " --no-mouse") +
                     "\n# The session before the recording began, as fast as the machine allows\n"
                     "speed 0\n";
  // The session's lines after its own first line.
  const std::size_t after_header = session_.find('\n');
  head += after_header == std::string::npos ? "" : session_.substr(after_header + 1);
  if (std::fputs(head.c_str(), lesson_) == EOF || std::fflush(lesson_) != 0) {
    error = std::strerror(errno);
    std::fclose(lesson_);
    lesson_ = nullptr;
    return false;
  }
  Event e;
  e.kind = Event::kMark;
  pending_.push_back(e);
  return true;
}

void Recorder::stop_lesson() {
  close_lesson();
}

void Recorder::close_lesson() {
  if (!lesson_) return;
  end_typing();
  if (!lesson_marked_) write_lesson("speed " + std::to_string(machine::pace()));
  if (!key_waiting_ && checks_ > 0) write_lesson("polls " + std::to_string(checks_));
  if (lesson_ && std::fclose(lesson_) != 0)
    write_parts(
        stderr,
        {"umlaufkurven: ", say(Tx::FileLessonFailed, {lesson_path_, std::strerror(errno)}), "\n"});
  lesson_ = nullptr;
  // A mark not yet handed over has nothing left to begin.
  for (auto it = pending_.begin(); it != pending_.end();)
    it = it->kind == Event::kMark || it->kind == Event::kSpeed ? pending_.erase(it) : it + 1;
}

// A pace change while a lesson records is part of it; the notice also comes when only the
// title is to be shown again, with the pace unchanged.
void Recorder::pace_changed(int polls_per_second) {
  if (lesson_ && lesson_marked_ && polls_per_second != lesson_pace_) {
    lesson_pace_ = polls_per_second;
    Event e;
    e.kind = Event::kSpeed;
    e.pace = polls_per_second;
    pending_.push_back(e);
  }
  inner_->pace_changed(polls_per_second);
}

bool Recorder::poll(machine::PollKind kind, int wait_ms) {
  bool used_up_now = first_poll_;
  if (key_waiting_ && input.keys_read >= key_target_) {
    key_waiting_ = false;
    used_up_now = true;
    checks_ = 0;
  }
  const bool ready = may_run(kind, used_up_now);
  // What arrives in this poll is handed over in it where a script could place it, so the
  // program meets it at the same poll as it would without the recording. While a script below
  // holds the input back, the user's input waits.
  const bool hold = capture(kind, wait_ms);
  first_poll_ = false;
  if (!hold && !pending_.empty()) {
    if (ready)
      run_pending(kind);
    else if (!key_waiting_ && kind == machine::PollKind::kKeyRead)
      run_first_key();
  }

  after_ready_read_ = kind == machine::PollKind::kKeyRead && ready;
  if (kind == machine::PollKind::kMouse) buttons_seen_ = true;
  if (kind == machine::PollKind::kKeyCheck && !key_waiting_) ++checks_;
  after_key_check_ = kind == machine::PollKind::kKeyCheck;
  return hold;
}

// Lets the host deliver its input and takes it into the queue.
bool Recorder::capture(machine::PollKind kind, int wait_ms) {
  // The host works on its own pointer and buttons, the ones it last reported; the program
  // keeps what was handed over to it.
  const std::size_t keys_before = input.keys.size();
  const int program_x = input.mouse_x, program_y = input.mouse_y;
  const bool program_moved = input.mouse_moved;
  const std::uint16_t program_buttons = input.buttons;
  const std::uint16_t program_unseen = input.unseen_presses;
  const int driver_x = mouse_driver.x, driver_y = mouse_driver.y;
  if (first_poll_) {
    host_x_ = input.mouse_x;
    host_y_ = input.mouse_y;
    host_buttons_ = input.buttons;
  }
  input.mouse_x = host_x_;
  input.mouse_y = host_y_;
  input.mouse_moved = false;
  input.buttons = host_buttons_;
  input.unseen_presses = 0;
  const bool hold = inner_->poll(kind, input.keys.empty() ? wait_ms : 0);

  // What arrived goes into the queue; the input state is put back as the program had it.
  for (std::size_t i = keys_before; i < input.keys.size(); ++i) {
    key_bytes_.push_back(input.keys[i]);
    if (key_bytes_.size() == 1 && key_bytes_[0] == 0) continue;
    Event e;
    e.kind = Event::kKey;
    e.keys = key_bytes_;
    key_bytes_.clear();
    if (!script_key_name(e.keys).empty()) pending_.push_back(e);
  }
  if (machine::mouse_present()) {
    // The host reporting the pointer where the program has put it (a window's echo of the
    // program's own moves, which may come a few polls late) is no move of the user's.
    bool echo = input.mouse_x == program_x && input.mouse_y == program_y;
    for (auto it = warps_.begin(); !echo && it != warps_.end(); ++it) {
      if (it->first != input.mouse_x || it->second != input.mouse_y) continue;
      echo = true;
      warps_.erase(warps_.begin(), it + 1);
      break;
    }
    if ((input.mouse_moved || input.mouse_x != host_x_ || input.mouse_y != host_y_) && !echo) {
      if (pending_.empty() || pending_.back().kind != Event::kMove) pending_.emplace_back();
      pending_.back().kind = Event::kMove;
      // A script names screen pixels only; the program sees the same clamped place.
      pending_.back().x = std::clamp(input.mouse_x, 0, 639);
      pending_.back().y = std::clamp(input.mouse_y, 0, 479);
    }
    // A press the host let go again within this poll (a tap on a touch screen, or a press and
    // a release of a script at one poll) is a press and a release for the program to see.
    const std::uint16_t tapped = input.unseen_presses & ~input.buttons & ~host_buttons_;
    for (std::uint16_t bit = 1; bit <= 4; bit = static_cast<std::uint16_t>(bit << 1)) {
      if (tapped & bit) {
        Event e;
        e.kind = Event::kPress;
        e.button = bit;
        pending_.push_back(e);
        e.kind = Event::kRelease;
        pending_.push_back(e);
        continue;
      }
      if ((input.buttons & bit) == (host_buttons_ & bit)) continue;
      Event e;
      e.kind = (input.buttons & bit) ? Event::kPress : Event::kRelease;
      e.button = bit;
      pending_.push_back(e);
    }
  }
  host_x_ = input.mouse_x;
  host_y_ = input.mouse_y;
  host_buttons_ = input.buttons;
  input.keys.resize(keys_before);
  input.mouse_x = program_x;
  input.mouse_y = program_y;
  input.mouse_moved = program_moved;
  input.buttons = program_buttons;
  // A press of the host's is the program's only once it is handed over (and latched then).
  input.unseen_presses = program_unseen;
  mouse_driver.x = driver_x;
  mouse_driver.y = driver_y;
  if (user_shots.taken != shots_seen_) {
    shots_seen_ = user_shots.taken;
    Event e;
    e.kind = Event::kShot;
    e.file = user_shots.last_path;
    pending_.push_back(e);
  }
  return hold;
}

// A script reaches this poll with the input ready: where the last command was used up, right
// after the key check that ends `polls N`, and in a key read that follows one of these (the
// reads in between did nothing but wait).
bool Recorder::may_run(machine::PollKind kind, bool used_up_now) const {
  if (key_waiting_) return false;
  return used_up_now || (checks_ > 0 && after_key_check_) ||
         (kind == machine::PollKind::kKeyRead && after_ready_read_);
}

// The program waits for a key somewhere a script cannot place the pointer or a button: the
// next key goes first, the rest waits for its place. Placed where the `polls` end (at most at
// this read), the key reaches the same read, and a mouse poll before it does not look at keys.
void Recorder::run_first_key() {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->kind != Event::kKey) continue;
    const Event e = *it;
    pending_.erase(it);
    if (checks_ > 0) line("polls " + std::to_string(checks_));
    checks_ = 0;
    hand_over_key(e.keys);
    return;
  }
}

// A mouse poll sees each button change, unless the program is waiting for a key and does not
// look at the mouse at all.
bool Recorder::button_due(machine::PollKind kind) const {
  return buttons_seen_ || kind == machine::PollKind::kKeyRead;
}

void Recorder::run_pending(machine::PollKind kind) {
  const Event::Kind first = pending_.front().kind;
  if ((first == Event::kPress || first == Event::kRelease) && !button_due(kind)) return;
  if (checks_ > 0) line("polls " + std::to_string(checks_));
  checks_ = 0;
  while (!pending_.empty()) {
    const Event& e = pending_.front();
    switch (e.kind) {
      case Event::kKey:
        hand_over_key(e.keys);
        pending_.pop_front();
        return;  // the next command waits until the program has read it
      case Event::kMove:
        input_move_mouse(e.x, e.y);
        follow_physical_pointer();
        line("mouse " + std::to_string(e.x) + " " + std::to_string(e.y));
        break;
      case Event::kPress:
      case Event::kRelease:
        if (!button_due(kind)) return;
        input_set_buttons(static_cast<std::uint16_t>(
            e.kind == Event::kPress ? input.buttons | e.button : input.buttons & ~e.button));
        buttons_seen_ = false;
        line(std::string(e.kind == Event::kPress ? "press " : "release ") + button_name(e.button));
        break;
      case Event::kShot: {
        std::string error;
        if (!write_screenshot(e.file, error)) write_parts(stderr, {"umlaufkurven: ", error, "\n"});
        line("shot " + e.file);
        break;
      }
      case Event::kMark:
        end_typing();
        lesson_marked_ = true;
        lesson_pace_ = machine::pace();
        write_lesson("# From here on as recorded");
        write_lesson("speed " + std::to_string(lesson_pace_));
        break;
      case Event::kSpeed:
        end_typing();
        write_lesson("speed " + std::to_string(e.pace));
        break;
    }
    pending_.pop_front();
  }
}

void Recorder::hand_over_key(const std::vector<std::uint8_t>& keys) {
  for (std::uint8_t b : keys) input.keys.push_back(b);
  key_target_ = input.keys_read + input.keys.size();
  key_waiting_ = true;
  // Characters one after another, with no polls between, are typed text.
  if (keys.size() == 1 && keys[0] >= 32 && keys[0] != 127) {
    typed_ += cp437::to_utf8(std::string(1, static_cast<char>(keys[0])));
    return;
  }
  line("key " + script_key_name(keys));
}

// Writes the typed text: one character as a key, more as a `type` line, blanks at its end as
// keys of their own (an editor would drop them).
void Recorder::end_typing() {
  if (typed_.empty()) return;
  std::string text;
  std::swap(text, typed_);
  const std::size_t end = text.find_last_not_of(' ') + 1;  // 0 when all blanks
  const std::size_t blanks = text.size() - end;
  text.resize(end);
  std::size_t chars = 0;
  for (char c : text) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  if (chars == 1)
    write_line("key " + text);
  else if (chars > 1)
    write_line("type " + text);
  for (std::size_t i = 0; i < blanks; ++i) write_line("key Space");
}

void Recorder::line(const std::string& text) {
  end_typing();
  write_line(text);
}

void Recorder::write_lesson(const std::string& text) {
  if (!lesson_) return;
  if (std::fputs(text.c_str(), lesson_) == EOF || std::fputc('\n', lesson_) == EOF ||
      std::fflush(lesson_) != 0) {
    write_parts(stderr,
                {"umlaufkurven: cannot write '", lesson_path_, "': ", std::strerror(errno), "\n"});
    std::fclose(lesson_);
    lesson_ = nullptr;
  }
}

void Recorder::write_line(const std::string& text) {
  session_ += text;
  session_ += '\n';
  write_lesson(text);
  if (!file_) return;
  if (std::fputs(text.c_str(), file_) == EOF || std::fputc('\n', file_) == EOF ||
      std::fflush(file_) != 0) {
    write_parts(stderr, {"umlaufkurven: cannot write recording '", path_,
                         "': ", std::strerror(errno), "\n"});
    std::fclose(file_);
    file_ = nullptr;
  }
}

}  // namespace harness
