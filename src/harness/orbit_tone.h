// The orbit heard: while a run goes, a soft tone whose pitch follows the body's speed, so that
// the fast passage near the Sun sounds high and the slow far end low. F4 switches it (off at
// the start); the program's own warning tones go before it.
#pragma once

#include <memory>

#include "harness/host_layer.h"
#include "machine/host.h"

namespace harness {

// The tone's pitch for a speed: 220 Hz at 10 km/s and an octave per doubling of the speed
// (proportional to it), held between 110 Hz (5 km/s and slower) and 1760 Hz (80 km/s and
// faster). A speed that is no number gives the lowest pitch.
double orbit_tone_hz(double speed_m_s);

// F4: the tone on or off (session_status.tone), shown with the session's status.
void toggle_orbit_tone();

// The layer that plays the tone from the description of the orbit: while a run goes it hands the
// backend the pitch of the body's speed after each step (at the poll after it, and at the wait
// for the pace's next slot) and a click for each perihelion and aphelion passed, and silence as
// soon as the run ends, the tone is switched off or the speaker sounds. Only stacked where
// somebody listens: never headless.
class OrbitToneLayer final : public HostLayer {
 public:
  explicit OrbitToneLayer(std::unique_ptr<machine::Backend> inner);

  bool poll(machine::PollKind kind, int wait_ms) override;
  void sleep_ms(int ms) override;
  void sound(int hz) override;
  void nosound() override;

 private:
  void follow_run();
  void play(double hz);

  unsigned long long turning_points_seen_ = 0;  // the description's count at the last look
  bool speaker_ = false;                        // the program's own speaker sounds
  double playing_hz_ = 0.0;                     // what the backend was last told
};

}  // namespace harness
