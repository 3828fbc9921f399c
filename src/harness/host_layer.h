// A harness layer around the host: the script runner, the recorder and the trace each stand
// between the machine and the real backend, look at the polls and hand everything on.
#pragma once

#include <memory>

#include "machine/host.h"

namespace harness {

class HostLayer : public machine::Backend {
 public:
  explicit HostLayer(std::unique_ptr<machine::Backend> inner);

  bool poll(machine::PollKind kind, int wait_ms) override { return inner_->poll(kind, wait_ms); }
  void present() override { inner_->present(); }
  unsigned long long now_ms() override { return inner_->now_ms(); }
  void sleep_ms(int ms) override { inner_->sleep_ms(ms); }
  void sound(int hz) override { inner_->sound(hz); }
  void nosound() override { inner_->nosound(); }
  void warp_pointer(int x, int y) override { inner_->warp_pointer(x, y); }
  void pace_changed(int polls_per_second) override { inner_->pace_changed(polls_per_second); }
  bool user_present() const override { return inner_->user_present(); }
  void number_field(bool taking_keys, int x1, int y1, int x2, int y2) override {
    inner_->number_field(taking_keys, x1, y1, x2, y2);
  }
  void announce(machine::Announce kind, const std::string& utf8_text) override {
    inner_->announce(kind, utf8_text);
  }
  void words_changed() override { inner_->words_changed(); }
  bool listens() const override { return inner_->listens(); }
  void orbit_tone(double hz) override { inner_->orbit_tone(hz); }
  void orbit_click() override { inner_->orbit_click(); }

  machine::Backend& inner() { return *inner_; }

 protected:
  std::unique_ptr<machine::Backend> inner_;
};

}  // namespace harness
