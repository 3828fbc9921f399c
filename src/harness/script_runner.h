// The script harness as a host: it stands between the machine and the real backend, feeds
// the script's commands in at the program's input polls and hands everything else on.
#pragma once

#include <memory>
#include <vector>

#include "harness/host_layer.h"
#include "harness/script.h"
#include "machine/host.h"

namespace harness {

class ScriptRunner final : public HostLayer {
 public:
  // `end_when_done`: the program ends (status 0) at the first poll after the last command, as a
  // headless run does; otherwise the user takes over.
  ScriptRunner(std::unique_ptr<machine::Backend> inner, std::vector<ScriptCommand> script,
               bool end_when_done);

  bool poll(machine::PollKind kind, int wait_ms) override;
  // Whether commands are still to run (and need the program's polls to come).
  bool commands_left() const { return next_ < script_.size(); }

 private:
  void advance(machine::PollKind kind);
  void finish_command();
  void release_click();
  bool holding() const;

  std::vector<ScriptCommand> script_;
  bool end_when_done_ = false;
  std::size_t next_ = 0;
  bool started_ = false;               // the current command has begun
  unsigned long long key_target_ = 0;  // kKey, kType: keys_read value at which it is used up
  std::size_t typed_ = 0;              // kType: keystrokes of the text the program has read
  long polls_left_ = 0;                // kPolls
  int click_phase_ = 0;                // kClick: 1 pressed, 2 released
  bool mouse_polled_ = false;  // a mouse poll has read the buttons since the click's last phase
};

}  // namespace harness
