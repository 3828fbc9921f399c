// The orbit's tone: its pitch rule and the layer that plays it during runs.
#include "harness/orbit_tone.h"

#include <algorithm>

#include "describe/description.h"
#include "harness/session_status.h"

namespace harness {
namespace {

constexpr double kReferenceSpeedMs = 10000.0;
constexpr double kReferenceHz = 220.0;
constexpr double kLowestHz = 110.0;
constexpr double kHighestHz = 1760.0;

}  // namespace

double orbit_tone_hz(double speed_m_s) {
  const double hz = kReferenceHz * speed_m_s / kReferenceSpeedMs;
  if (!(hz > kLowestHz)) return kLowestHz;  // NaN too
  return std::min(hz, kHighestHz);
}

void toggle_orbit_tone() {
  session_status.tone = !session_status.tone;
  show_session_status();
}

OrbitToneLayer::OrbitToneLayer(std::unique_ptr<machine::Backend> inner)
    : HostLayer(std::move(inner)), turning_points_seen_(description.turning_points) {}

bool OrbitToneLayer::poll(machine::PollKind kind, int wait_ms) {
  follow_run();
  return inner_->poll(kind, wait_ms);
}

// A paced run waits for its next slot before it polls: the step just made sounds meanwhile.
void OrbitToneLayer::sleep_ms(int ms) {
  follow_run();
  inner_->sleep_ms(ms);
}

void OrbitToneLayer::sound(int hz) {
  speaker_ = hz > 0;
  if (speaker_) play(0.0);
  inner_->sound(hz);
}

void OrbitToneLayer::nosound() {
  speaker_ = false;
  inner_->nosound();
}

void OrbitToneLayer::follow_run() {
  const Description& d = description;
  const bool turned = d.turning_points != turning_points_seen_;
  turning_points_seen_ = d.turning_points;
  if (!d.running || !session_status.tone || speaker_) {
    play(0.0);
    return;
  }
  play(orbit_tone_hz(d.v));
  if (turned) inner_->orbit_click();
}

void OrbitToneLayer::play(double hz) {
  if (hz == playing_hz_) return;
  playing_hz_ = hz;
  inner_->orbit_tone(hz);
}

}  // namespace harness
