// The input poll and the frame clock of the presenter.
#include "machine/poll.h"

#include "machine/input.h"
#include "machine/pace.h"

namespace machine {
namespace {

constexpr int kIdleWaitMs = 5;
constexpr int kFrameMs = 16;

unsigned long long last_present_ms = 0;

}  // namespace

void present_if_due(bool force) {
  Backend* b = backend();
  if (!b) return;
  const unsigned long long now = b->now_ms();
  if (!force && now - last_present_ms < kFrameMs) return;
  last_present_ms = now;
  b->present();
}

bool input_poll(PollKind kind) {
  Backend* b = backend();
  if (!b) return false;
  // An idle program waiting for a key or watching the pointer sleeps in the host instead of
  // spinning; the host wakes it at the first event, so the pointer still follows at once.
  // A run or an animation (a paced poll) never waits here.
  const bool idle = !inside_paced_poll() && input.keys.empty();
  const bool hold = b->poll(kind, idle ? kIdleWaitMs : 0);
  present_if_due(false);
  return hold;
}

}  // namespace machine
