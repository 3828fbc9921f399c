// The pace of the run loop's interruption poll and of the animation frames (--speed, F5/F6).
#pragma once

namespace machine {

// A paced poll: constructing one waits for the next slot of the pace; polls inside it never
// wait for input.
class PacedPoll {
 public:
  PacedPoll();
  ~PacedPoll();
  PacedPoll(const PacedPoll&) = delete;
  PacedPoll& operator=(const PacedPoll&) = delete;
};

// True while a PacedPoll is alive: the program is running, not waiting for the user.
bool inside_paced_poll();

// Most paced polls per second; 0 = unlimited.
int pace();
void set_pace(int polls_per_second);

// A fresh pace from now on (machine start).
void restart_pace(int polls_per_second);

}  // namespace machine
