// Keyboard, speaker and delays on top of the machine's input poll.
#include "machine/console.h"

#include "machine/input.h"
#include "machine/poll.h"

bool KEYPRESSED() {
  if (machine::input_poll(machine::PollKind::kKeyCheck)) return false;
  return !input.keys.empty();
}

std::uint8_t READKEY() {
  for (;;) {
    const bool hold = machine::input_poll(machine::PollKind::kKeyRead);
    if (!input.keys.empty() && !hold) break;
    // Without a host (unit tests) nothing can arrive: the program wanted more keys.
    if (!machine::backend()) throw machine::ExitRequest{0};
  }
  const std::uint8_t code = input.keys.front();
  input.keys.pop_front();
  ++input.keys_read;
  return code;
}

void DELAY(int ms) {
  if (ms <= 0) return;
  machine::present_if_due(true);
  if (machine::backend()) machine::backend()->sleep_ms(ms);
}

void SOUND(int hz) {
  if (machine::backend()) machine::backend()->sound(hz);
}

void NOSOUND() {
  if (machine::backend()) machine::backend()->nosound();
}
