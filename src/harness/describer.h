// The description's way out of the program: at each poll it sends an announcement whose time has
// come and tells the host when the screen's words changed; it writes every announcement to the
// --describe transcript before handing it on.
#pragma once

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "harness/host_layer.h"

namespace harness {

// The host hears of changed readout numbers at most this often; of other words at once.
inline constexpr unsigned long long kReadoutNoticeMs = 500;
inline constexpr unsigned kMostPollsUnclocked = 64;

class Describer final : public HostLayer {
 public:
  // TRANSCRIPT: the --describe file (none when empty); a failure to open or write it is said
  // once on stderr and the program runs on.
  Describer(std::unique_ptr<machine::Backend> inner, const std::string& transcript);
  ~Describer() override;
  Describer(const Describer&) = delete;
  Describer& operator=(const Describer&) = delete;

  bool poll(machine::PollKind kind, int wait_ms) override;
  unsigned long long now_ms() override {
    polls_unclocked_ = 0;
    return clock_ms_ = inner_->now_ms();
  }
  void announce(machine::Announce kind, const std::string& utf8_text) override;
  bool listens() const override { return file_ || inner_->listens(); }

 private:
  // A poll that owes something: the waiting announcement, the file's lines, the notice of new
  // words; then the poll. Out of line, so that a poll owing nothing stays a few instructions.
  [[gnu::noinline]] bool catch_up(machine::PollKind kind, int wait_ms);
  void fail(const char* what);
  void flush();

  std::string path_;
  std::FILE* file_ = nullptr;
  unsigned long long words_seen_ = 0;
  unsigned long long readout_seen_ = 0;
  unsigned long long readout_noticed_ms_ = 0;
  // The host's clock as last read through this layer: a paced run reads it at every poll, the
  // frames about once a millisecond. Where nobody read it for kMostPollsUnclocked polls, the
  // layer reads it itself.
  unsigned long long clock_ms_ = 0;
  unsigned polls_unclocked_ = 0;
  std::chrono::steady_clock::time_point flushed_{};
  bool unflushed_ = false;
};

}  // namespace harness
