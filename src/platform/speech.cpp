// The speech layer: one connection to speech-dispatcher while speech is on, in the program's
// language. Entries, events and the run's start replace what is still being said of their kind
// (the newest matters); prompts, stops and F7's situation are said in turn.
#include "platform/speech.h"

#include <cstdlib>
#include <iostream>
#include <string>

#include "describe/json_text.h"
#include "harness/host_layer.h"
#include "harness/session_status.h"
#include "machine/cp437.h"
#include "texts/language.h"

#ifdef UMLAUF_SPEECHD
#include <libspeechd.h>

#if defined(__SANITIZE_ADDRESS__)
// The speech library and its glib keep a few bytes of their own until the process ends; the
// leak checker of the sanitizer build is not to count them as ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libglib-2.0.so\nleak:libspeechd.so\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif
#endif

namespace platform {
namespace {

// The service's message on one line: its line ends become blanks, and it ends in no blank.
std::string one_line(const char* text) {
  std::string s(text);
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

class Speech final : public harness::HostLayer {
 public:
  explicit Speech(std::unique_ptr<machine::Backend> inner) : HostLayer(std::move(inner)) {}
  ~Speech() override { disconnect(); }
  Speech(const Speech&) = delete;
  Speech& operator=(const Speech&) = delete;

  bool poll(machine::PollKind kind, int wait_ms) override {
    follow_switch();
    return inner_->poll(kind, wait_ms);
  }

  bool listens() const override {
    return speaking_ || harness::session_status.speech || inner_->listens();
  }

  void announce(machine::Announce kind, const std::string& utf8_text) override {
    follow_switch();
    say(kind, utf8_text);
    inner_->announce(kind, utf8_text);
  }

 private:
  // Speech was switched since the last look: connect (and say so) or say so and let go.
  void follow_switch() {
    const bool wanted = harness::session_status.speech;
    if (wanted == speaking_) return;
    if (wanted) {
      speaking_ = connect();
      harness::session_status.speech = speaking_;
      if (speaking_) say(machine::Announce::kNow, said(Tx::SaySpeechOn));
    } else {
      say(machine::Announce::kNow, said(Tx::SaySpeechOff));
      disconnect();
      speaking_ = false;
    }
  }

  static std::string said(Tx id) { return cp437::to_utf8(trimmed(tx(id))); }

#ifdef UMLAUF_SPEECHD
  bool connect() {
    if (connection_) return true;
    char* error = nullptr;
    // The address comes from SPEECHD_ADDRESS or the service's usual socket. Only the usual
    // socket's service is started when it is not running, as the desktop does: the service
    // refuses to start for another address anyway, and its failed start leaks its message.
    const int start_service = std::getenv("SPEECHD_ADDRESS") == nullptr ? 1 : 0;
    connection_ = spd_open2("umlaufkurven", "announcements", nullptr, SPD_MODE_SINGLE, nullptr,
                            start_service, &error);
    if (!connection_) {
      std::cerr << "umlaufkurven: speech: speech-dispatcher cannot be reached"
                << (error ? " (" + one_line(error) + ")" : std::string())
                << "; running on without speech\n";
      std::free(error);
      return false;
    }
    std::free(error);
    spd_set_language(connection_, language_code().c_str());
    return true;
  }

  void disconnect() {
    if (connection_) spd_close(connection_);
    connection_ = nullptr;
  }

  void say(machine::Announce kind, const std::string& utf8_text) {
    if (!connection_ || utf8_text.empty()) return;
    const bool newest_only = kind == machine::Announce::kEntry ||
                             kind == machine::Announce::kEvent || kind == machine::Announce::kRun;
    if (spd_say(connection_, newest_only ? SPD_TEXT : SPD_MESSAGE, utf8_text.c_str()) < 0) {
      std::cerr << "umlaufkurven: speech: speech-dispatcher stopped answering; running on "
                << "without speech\n";
      disconnect();
      speaking_ = false;
      harness::session_status.speech = false;
    }
  }

  SPDConnection* connection_ = nullptr;
#else
  bool connect() {
    std::cerr << "umlaufkurven: speech: this build has no speech (libspeechd was missing when it "
                 "was built); running on without speech\n";
    return false;
  }
  void disconnect() {}
  void say(machine::Announce, const std::string&) {}
#endif

  bool speaking_ = false;
};

}  // namespace

std::unique_ptr<machine::Backend> with_speech(std::unique_ptr<machine::Backend> host) {
  return std::make_unique<Speech>(std::move(host));
}

bool speech_built() {
#ifdef UMLAUF_SPEECHD
  return true;
#else
  return false;
#endif
}

}  // namespace platform
