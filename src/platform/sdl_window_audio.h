// The window's sound, mixed into 16-bit mono samples: the speaker's square wave and the orbit's
// soft tone with its clicks. The program's thread sets what sounds; SDL's audio thread fills.
#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

class WindowAudio {
 public:
  explicit WindowAudio(int samples_per_second) : rate_(samples_per_second) {}

  // The program's side.
  void set_speaker(int hz) { speaker_hz_.store(hz > 0 ? hz : 0); }
  void set_tone(double hz) { tone_hz_.store(hz > 0.0 ? hz : 0.0); }
  void click() { clicks_.fetch_add(1); }

  // The audio thread's side: the next `count` samples.
  void fill(std::int16_t* out, int count);

 private:
  const int rate_;
  std::atomic<int> speaker_hz_{0};
  std::atomic<double> tone_hz_{0.0};
  std::atomic<unsigned> clicks_{0};

  // The audio thread's own.
  double speaker_phase_ = 0.0;  // 0..1
  double tone_phase_ = 0.0;     // 0..1
  double tone_now_hz_ = 0.0;    // glides to the tone's pitch, so a new step makes no jump
  double tone_level_ = 0.0;     // 0..1, fades in and out, so switching makes no crack
  unsigned clicks_played_ = 0;
  int click_left_ = 0;  // samples of the click still to sound
};

}  // namespace platform
