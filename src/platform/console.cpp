// Keyboard, speaker and delays on top of the platform's input poll.
#include "platform/console.h"

#include "platform/backend.h"
#include "platform/input_state.h"
#include "platform/poll.h"

bool KEYPRESSED() {
  platform::input_poll(platform::PollKind::kKeyCheck);
  if (platform::polls_hold_input()) {
    platform::count_key_poll();
    return false;
  }
  return !input.keys.empty();
}

std::uint8_t READKEY() {
  for (;;) {
    platform::input_poll(platform::PollKind::kKeyRead);
    if (!input.keys.empty() && !platform::polls_hold_input()) break;
    // Without a backend (unit tests) nothing can arrive: the program wanted more keys.
    if (!platform::backend()) throw platform::ExitRequest{0};
  }
  const std::uint8_t code = input.keys.front();
  input.keys.pop_front();
  ++input.keys_read;
  return code;
}

void DELAY(int ms) {
  if (ms <= 0) return;
  platform::present_if_due(true);
  if (platform::backend()) platform::backend()->sleep_ms(ms);
}

void SOUND(int hz) {
  if (platform::backend()) platform::backend()->sound(hz);
}

void NOSOUND() {
  if (platform::backend()) platform::backend()->nosound();
}
