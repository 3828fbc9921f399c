// The host behind the machine and the few facts the machine keeps about it.
#include "machine/host.h"

#include "machine/input.h"
#include "machine/pace.h"
#include "machine/poll.h"

namespace machine {
namespace {

struct HostState {
  std::unique_ptr<Backend> backend;
  bool mouse_present = true;
};
HostState host_state;

}  // namespace

void start(std::unique_ptr<Backend> host, int pace, bool mouse_present) {
  host_state.backend = std::move(host);
  host_state.mouse_present = mouse_present;
  // Keys, buttons and pointer position left over from an earlier host must not reach the new one,
  // so both states go back to their defaults.
  input = InputState{};
  poll_state = PollState{};
  restart_pace(pace);
}

void stop() {
  // The speaker is silenced first, because after the reset no backend is left to ask. A second
  // stop finds null and does nothing.
  if (host_state.backend) host_state.backend->nosound();
  host_state.backend.reset();
}

Backend* backend() {
  return host_state.backend.get();
}

bool mouse_present() {
  return host_state.mouse_present;
}

void set_mouse_present(bool present) {
  host_state.mouse_present = present;
}

unsigned long long now_ms() {
  return host_state.backend ? host_state.backend->now_ms() : 0;
}

}  // namespace machine
