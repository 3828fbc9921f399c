// Every input call of the machine passes through one poll, which lets the host deliver input,
// shows the screen when a frame is due and keeps an idle program from spinning.
#pragma once

#include "machine/host.h"

namespace machine {

// Runs at the start of KEYPRESSED, of every wait inside READKEY, and of the driver's position
// call. Returns true while the host holds input back. May throw ExitRequest.
bool input_poll(PollKind kind);

// Presents the screen now if a frame is due (or at once when `force`).
void present_if_due(bool force);

}  // namespace machine
