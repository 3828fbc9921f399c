// Announcements to the transcript and the host, and the notice of changed words.
#include "harness/describer.h"

#include <cstdio>

#include "core/sim_state.h"
#include "describe/announcements.h"
#include "describe/fixed_text.h"
#include "describe/screen_words.h"
#include "harness/stdio_text.h"

namespace harness {

Describer::Describer(std::unique_ptr<machine::Backend> inner, const std::string& transcript)
    : HostLayer(std::move(inner)), path_(transcript) {
  words_seen_ = words.version;
  readout_seen_ = words.readout_version;
  if (path_.empty()) return;
  file_ = std::fopen(path_.c_str(), "wb");
  if (!file_) fail("cannot open");
}

Describer::~Describer() {
  if (file_ && std::fclose(file_) != 0) fail("cannot write");
}

void Describer::fail(const char* what) {
  write_parts(stderr, {"umlaufkurven: --describe: ", what, " '", path_, "'\n"});
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

void Describer::flush() {
  unflushed_ = false;
  flushed_ = std::chrono::steady_clock::now();
  if (file_ && std::fflush(file_) != 0) fail("cannot write");
}

bool Describer::poll(machine::PollKind kind, int wait_ms) {
  // Most polls of a run owe nothing and pass with a few tests. The readout changes at every
  // step; its notice waits for a poll of the keys, which a run makes after the pointer's.
  const bool keys = kind != machine::PollKind::kMouse;
  if (announcements.waiting || words.version != words_seen_ ||
      (keys && ((unflushed_ && kind == machine::PollKind::kKeyRead) ||
                ++polls_unclocked_ >= kMostPollsUnclocked ||
                (words.readout_version != readout_seen_ &&
                 clock_ms_ - readout_noticed_ms_ >= kReadoutNoticeMs))))
    return catch_up(kind, wait_ms);
  return inner_->poll(kind, wait_ms);
}

bool Describer::catch_up(machine::PollKind kind, int wait_ms) {
  if (polls_unclocked_ >= kMostPollsUnclocked) now_ms();
  if (announcements.waiting) announcements_poll();
  // The program waits for a key: a good moment to hand the lines to the file.
  if (unflushed_ && kind == machine::PollKind::kKeyRead) flush();
  if (words.version != words_seen_) {
    words_seen_ = words.version;
    readout_seen_ = words.readout_version;
    readout_noticed_ms_ = now_ms();
    inner_->words_changed();
  } else if (words.readout_version != readout_seen_ &&
             clock_ms_ - readout_noticed_ms_ >= kReadoutNoticeMs) {
    // A run changes the readout at every step: the clock as last read spares a reading at
    // every poll.
    readout_seen_ = words.readout_version;
    readout_noticed_ms_ = clock_ms_;
    inner_->words_changed();
  }
  return inner_->poll(kind, wait_ms);
}

void Describer::announce(machine::Announce kind, const std::string& utf8_text) {
  if (file_) {
    // The run's time in years, a tab, the text, a line end.
    char t[kFixedTextMax + 1];
    const auto n = static_cast<std::size_t>(fixed_text(t, sim.T / JAHRSEKUNDEN, 4));
    t[n] = '\t';
    if (std::fwrite(t, 1, n + 1, file_) != n + 1 ||
        std::fwrite(utf8_text.data(), 1, utf8_text.size(), file_) != utf8_text.size() ||
        std::fputc('\n', file_) == EOF) {
      fail("cannot write");
    } else {
      // A fast run says thousands of events a second: the lines reach the file at least every
      // second and whenever the program waits for a key.
      unflushed_ = true;
      if (std::chrono::steady_clock::now() - flushed_ >= std::chrono::seconds(1)) flush();
    }
  }
  inner_->announce(kind, utf8_text);
}

}  // namespace harness
