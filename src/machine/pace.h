// The pace of the run loop's interruption poll and of the animation frames (--speed, F5/F6,
// a topic's own pace, a script's `speed`).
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

// Most paced polls per second in force; 0 = unlimited.
int pace();
// A new pace in force (F5/F6): it lasts until the next topic load.
void set_pace(int polls_per_second);
// A pace that holds (an explicit --speed, a script's `speed`): topic loads keep it.
void hold_pace(int polls_per_second);
bool pace_held();
// A topic load's own pace: it becomes the pace in force unless a pace holds.
void set_topic_pace(int polls_per_second);

// While true, paced polls take no time whatever the pace in force (a replay racing to where
// it ends, with the pace it shows left as it is).
void set_pace_unlimited(bool unlimited);
bool pace_unlimited();

// A fresh pace from now on (machine start), not held.
void restart_pace(int polls_per_second);

}  // namespace machine
