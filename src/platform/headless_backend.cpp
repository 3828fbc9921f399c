// The headless backend: no window, no sound, and a virtual clock that delays advance.
#include "platform/backend.h"

namespace platform {
namespace {

class HeadlessBackend final : public Backend {
 public:
  bool open(const Options&, std::string&) override { return true; }
  void close() override {}
  void pump(int) override {}
  void present() override {}
  unsigned long long now_ms() override { return clock_ms_; }
  void sleep_ms(int ms) override {
    if (ms > 0) clock_ms_ += static_cast<unsigned long long>(ms);
  }
  void sound(int) override {}
  void nosound() override {}
  bool headless() const override { return true; }

 private:
  unsigned long long clock_ms_ = 0;
};

}  // namespace

std::unique_ptr<Backend> make_headless_backend() {
  return std::make_unique<HeadlessBackend>();
}

}  // namespace platform
