// The headless backend: no window, no sound, and a virtual clock that delays advance.
#include "platform/headless.h"

namespace platform {
namespace {

class Headless final : public machine::Backend {
 public:
  bool poll(machine::PollKind, int) override { return false; }
  void present() override {}
  unsigned long long now_ms() override { return clock_ms_; }
  void sleep_ms(int ms) override {
    if (ms > 0) clock_ms_ += static_cast<unsigned long long>(ms);
  }
  void sound(int) override {}
  void nosound() override {}
  // Nobody takes over: the program ends when its script is used up.
  bool user_present() const override { return false; }

 private:
  unsigned long long clock_ms_ = 0;
};

}  // namespace

std::unique_ptr<machine::Backend> open_headless(const BackendSettings&, std::string&) {
  return std::make_unique<Headless>();
}

}  // namespace platform
