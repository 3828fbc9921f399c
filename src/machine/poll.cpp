// The input poll and the frame clock of the presenter.
#include "machine/poll.h"

#include <algorithm>

#include "machine/input.h"
#include "machine/pace.h"

namespace machine {

PollState poll_state;

namespace {

constexpr int kIdleWaitMs = 5;
constexpr int kFrameMs = 16;
constexpr unsigned kMaxStride = 1024;

bool clock_reading_due(bool waits) {
  auto& sampling = poll_state.sampling;
  if (!waits && sampling.left > 0) {
    --sampling.left;
    return false;
  }
  return true;
}

void clock_read(unsigned long long now) {
  auto& sampling = poll_state.sampling;
  if (now == sampling.last_ms)
    sampling.stride = std::min(sampling.stride * 2, kMaxStride);
  else if (now - sampling.last_ms > 1)
    sampling.stride = std::max(sampling.stride / 2, 1u);
  sampling.left = sampling.stride - 1;
  sampling.last_ms = now;
}

void present_when_due(Backend* b, bool force) {
  const unsigned long long now = b->now_ms();
  if (!force) clock_read(now);
  if (!force && now - poll_state.last_present_ms < kFrameMs) return;
  poll_state.last_present_ms = now;
  b->present();
}

}  // namespace

void present_if_due(bool force) {
  Backend* b = backend();
  if (!b) return;
  present_when_due(b, force);
}

bool input_poll(PollKind kind) {
  Backend* b = backend();
  if (!b) return false;
  // An idle program waiting for a key or watching the pointer sleeps in the host instead of
  // spinning; the host wakes it at the first event, so the pointer still follows at once.
  // A run or an animation (a paced poll) never waits here. A list looks at the pointer once
  // for each of its rows in every pass and at the keyboard once: it sleeps once a pass, in
  // the key check, so that a click lands between two passes, never between two rows. Only a
  // loop that watches the pointer alone sleeps in a mouse poll, once per wait.
  bool idle = !inside_paced_poll() && input.keys.empty();
  if (idle && kind == PollKind::kMouse)
    idle = b->now_ms() - poll_state.last_idle_wait_ms >= kIdleWaitMs;
  const bool hold = b->poll(kind, idle ? kIdleWaitMs : 0);
  if (idle) poll_state.last_idle_wait_ms = b->now_ms();
  if (clock_reading_due(idle)) present_when_due(b, false);
  return hold;
}

}  // namespace machine
