// Inside the platform: every input call passes through one poll, which runs the script,
// gathers window events, shows the screen and keeps an idle program from spinning.
#pragma once

namespace platform {

enum class PollKind { kKeyCheck, kKeyRead, kMouse };

// Runs at the start of KEYPRESSED, of every wait inside READKEY, and of the driver's
// position call. May throw ExitRequest.
void input_poll(PollKind kind);

// True while a script's `polls N` is running: KEYPRESSED answers false and the mouse
// shows no change.
bool polls_hold_input();

// Counts one KEYPRESSED call against a running `polls N`.
void count_key_poll();

// Whether the mouse driver answers its reset (no --no-mouse).
bool mouse_present();

// Presents the screen now if a frame is due (or at once when `force`).
void present_if_due(bool force);

}  // namespace platform
