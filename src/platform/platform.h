// Start-up and shutdown of the platform layer: command line, backend choice, pacing of the
// run and animation polls, and the way a poll ends the program.
#pragma once

#include <string>

namespace platform {

struct Options {
  bool headless = false;
  bool no_mouse = false;
  std::string script_path;  // empty: no script
  int scale = 2;            // window pixels per screen pixel
  int speed = 100;          // most paced polls per second; 0 = unlimited
};

// Parses the command line. Returns -1 when the program should run, otherwise the exit
// status to end with (after --help, --version or a bad argument, which is reported).
int parse_arguments(int argc, char** argv, Options& options);

// Opens the backend and loads the script. Returns false (after a one-line message on
// stderr) when that fails; `exit_status` then says how to end.
bool start(const Options& options, int& exit_status);
void stop();

// Thrown from inside an input poll or a delay when the program must end now: the headless
// script is used up, the script said `quit`, or the window was closed.
struct ExitRequest {
  int status = 0;
};

// A paced poll: the run loop's interruption poll and the animation frames. Constructing one
// waits for the next slot of the pace (--speed); polls inside it never wait for input.
class PacedPoll {
 public:
  PacedPoll();
  ~PacedPoll();
  PacedPoll(const PacedPoll&) = delete;
  PacedPoll& operator=(const PacedPoll&) = delete;
};

// Whether the mouse driver answers its reset; start() sets it from --no-mouse, tests set it.
void set_mouse_present(bool present);

// Milliseconds on the platform's clock: real time in a window, virtual time headless.
unsigned long long now_ms();

}  // namespace platform
