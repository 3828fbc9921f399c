// The harness's recording: a host decorator that writes what the user does as a script which
// `--script` replays to the same screens and state.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "harness/host_layer.h"
#include "machine/host.h"

namespace harness {

// The script name of one keystroke's bytes (as READKEY delivers them); empty when a script
// cannot name it.
std::string script_key_name(const std::vector<std::uint8_t>& bytes);

class Recorder final : public HostLayer {
 public:
  // Writes the script to `path` (none when empty); a failure is reported on stderr and the
  // program runs on. The session's script is kept in memory as well, from the first poll.
  Recorder(std::unique_ptr<machine::Backend> inner, const std::string& path);
  ~Recorder() override;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  bool poll(machine::PollKind kind, int wait_ms) override;
  void pace_changed(int polls_per_second) override;
  void warp_pointer(int x, int y) override;

  // The keys the user typed that the program has not been handed yet.
  std::vector<std::uint8_t> pending_keys() const;
  // Whether input of the host waits here for a poll where the program may meet it.
  bool holds_input() const { return !pending_.empty(); }

  // The session so far as a script that replays it from a fresh start.
  std::string session_script() const;

  // A lesson file: the session so far, to be replayed as fast as the machine allows, then
  // from the next moment a script can name on as recorded, pace changes included, until
  // stop_lesson(). False with a reason when the file cannot be written.
  bool start_lesson(const std::string& path, std::string& error);
  void stop_lesson();

 private:
  struct Event {
    // kMark: the lesson file's recording begins; kSpeed: the pace changed while it records.
    enum Kind { kKey, kMove, kPress, kRelease, kShot, kMark, kSpeed } kind = kKey;
    std::vector<std::uint8_t> keys;  // kKey
    int x = 0, y = 0;                // kMove
    std::uint16_t button = 0;        // kPress, kRelease
    std::string file;                // kShot
    int pace = 0;                    // kSpeed
  };

  bool may_run(machine::PollKind kind, bool used_up_now) const;
  bool button_due(machine::PollKind kind) const;
  void run_pending(machine::PollKind kind);
  void run_first_key();
  bool capture(machine::PollKind kind, int wait_ms);
  void hand_over_key(const std::vector<std::uint8_t>& keys);
  void end_typing();
  void line(const std::string& text);
  void write_line(const std::string& text);
  void write_lesson(const std::string& text);
  void close_lesson();

  std::string path_;
  std::FILE* file_ = nullptr;
  std::string session_;          // every line written, from the first
  std::string header_;           // the first line
  std::FILE* lesson_ = nullptr;  // the lesson file being written (F8)
  std::string lesson_path_;
  bool lesson_marked_ = false;  // the lesson's recorded part has begun
  int lesson_pace_ = -1;        // the pace last written to the lesson
  std::deque<Event> pending_;   // what the user did, not yet handed to the program
  std::string typed_;           // characters handed over one after another, not yet written (UTF-8)
  std::vector<std::uint8_t> key_bytes_;  // bytes of a special key whose second byte is due
  bool first_poll_ = true;
  bool key_waiting_ = false;           // the last command is a key the program has not read
  unsigned long long key_target_ = 0;  // keys_read value at which it is read
  long checks_ = 0;                    // key checks since the last command was used up
  bool after_key_check_ = false;       // the previous poll was a key check
  bool after_ready_read_ = false;      // the previous poll was a key read where a script is ready
  bool buttons_seen_ = true;           // a mouse poll has read the last button change
  int host_x_ = 0, host_y_ = 0;        // the pointer as the host last reported it
  std::uint16_t host_buttons_ = 0;     // the buttons as the host last reported them
  unsigned long long shots_seen_ = 0;  // user_shots.taken at the last look
  std::deque<std::pair<int, int>> warps_;  // the program's pointer moves the host may echo
};

}  // namespace harness
