// Pacing on the host's clock: a slot per paced poll, and a pace that fell behind starts again
// from now instead of racing to catch up.
#include "machine/pace.h"

#include <algorithm>

#include "machine/host.h"

namespace machine {
namespace {

struct PaceState {
  int pace = 100;
  bool held = false;
  bool unlimited = false;
  unsigned long long next_paced_ms = 0;
  int paced_depth = 0;
};
PaceState pace_state;

// A negative pace becomes 0, which paced polls treat as no limit. Moving the slot to now keeps a
// wait left over from the old pace out of the new one.
void change(int polls_per_second) {
  pace_state.pace = polls_per_second < 0 ? 0 : polls_per_second;
  if (Backend* b = backend()) {
    pace_state.next_paced_ms = b->now_ms();
    b->pace_changed(pace_state.pace);
  }
}

}  // namespace

PacedPoll::PacedPoll() {
  // Counted before the early return below, because the destructor takes one off in every case; a
  // count instead of a flag also keeps nested polls right.
  ++pace_state.paced_depth;
  Backend* b = backend();
  if (!b || pace_state.pace <= 0 || pace_state.unlimited) return;
  const unsigned long long slot_ms = 1000 / static_cast<unsigned long long>(pace_state.pace);
  const unsigned long long now = b->now_ms();
  if (pace_state.next_paced_ms > now) b->sleep_ms(static_cast<int>(pace_state.next_paced_ms - now));
  // At pace 100 a slot is 10 ms: with the slot at 1000 and now at 995, the poll sleeps 5 ms and
  // the next slot is 1010; with now at 1050 it is 1060.
  pace_state.next_paced_ms = std::max(pace_state.next_paced_ms, now) + slot_ms;
  if (slot_ms == 0) pace_state.next_paced_ms = now;
}

PacedPoll::~PacedPoll() {
  --pace_state.paced_depth;
}

bool inside_paced_poll() {
  return pace_state.paced_depth > 0;
}

int pace() {
  return pace_state.pace;
}

void set_pace(int polls_per_second) {
  change(polls_per_second);
}

void hold_pace(int polls_per_second) {
  pace_state.held = true;
  change(polls_per_second);
}

bool pace_held() {
  return pace_state.held;
}

void set_topic_pace(int polls_per_second) {
  if (!pace_state.held && polls_per_second != pace_state.pace) change(polls_per_second);
}

void set_pace_unlimited(bool unlimited) {
  pace_state.unlimited = unlimited;
  if (Backend* b = backend()) pace_state.next_paced_ms = b->now_ms();
}

bool pace_unlimited() {
  return pace_state.unlimited;
}

void restart_pace(int polls_per_second) {
  // This zeroes the depth too, so no PacedPoll may be alive here: its destructor would take the
  // count to -1.
  pace_state = PaceState{};
  pace_state.pace = polls_per_second < 0 ? 0 : polls_per_second;
  if (backend()) {
    backend()->pace_changed(pace_state.pace);
    pace_state.next_paced_ms = backend()->now_ms();
  }
}

}  // namespace machine
