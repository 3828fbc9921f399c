// Every input call of the machine passes through one poll, which lets the host deliver input,
// shows the screen when a frame is due and keeps an idle program from spinning.
#pragma once

#include "machine/host.h"

namespace machine {

// What the poll keeps from one poll to the next; machine::start resets it.
struct PollState {
  unsigned long long last_present_ms = 0;    // host clock of the last frame shown
  unsigned long long last_idle_wait_ms = 0;  // when an idle poll last waited in the host
  // A run polls after every step, and reading the host's clock can cost more than the rest of
  // the poll. So while polls come quickly the frame clock is read only every `stride` polls,
  // the stride adapting to about one reading per millisecond; a poll that may wait reads it
  // every time.
  struct ClockSampling {
    unsigned stride = 1;
    unsigned left = 0;
    unsigned long long last_ms = 0;
  } sampling;
};
extern PollState poll_state;

// Runs at the start of KEYPRESSED, of every wait inside READKEY, and of the driver's position
// call. Returns true while the host holds input back. May throw ExitRequest.
bool input_poll(PollKind kind);

// Presents the screen now if a frame is due (or at once when `force`).
void present_if_due(bool force);

}  // namespace machine
