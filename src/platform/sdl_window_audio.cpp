// The window's sound: a square wave for the speaker, a sine for the orbit's tone that glides
// to each new pitch and fades in and out over a few milliseconds, and a click that is a short
// decaying burst.
#include "platform/sdl_window_audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr double kSpeakerAmplitude = 3000.0;
constexpr double kToneAmplitude = 1800.0;  // soft beside the speaker
constexpr double kClickAmplitude = 5000.0;
constexpr double kGlideSeconds = 0.010;  // time constant of the pitch's glide
constexpr double kFadeSeconds = 0.008;   // time to fade in or out
constexpr double kClickSeconds = 0.012;
constexpr double kClickHz = 2400.0;

}  // namespace

void WindowAudio::fill(std::int16_t* out, int count) {
  const int speaker_hz = speaker_hz_.load();
  const double tone_hz = tone_hz_.load();
  const unsigned clicks = clicks_.load();
  if (clicks != clicks_played_) {
    clicks_played_ = clicks;
    click_left_ = static_cast<int>(kClickSeconds * rate_);
  }
  const double glide = 1.0 - std::exp(-1.0 / (kGlideSeconds * rate_));
  const double fade = 1.0 / (kFadeSeconds * rate_);
  const int click_length = static_cast<int>(kClickSeconds * rate_);
  if (tone_now_hz_ <= 0.0) tone_now_hz_ = tone_hz;  // a tone starts at its pitch
  for (int i = 0; i < count; ++i) {
    double sample = 0.0;
    if (speaker_hz > 0) {
      speaker_phase_ += static_cast<double>(speaker_hz) / rate_;
      if (speaker_phase_ >= 1.0) speaker_phase_ -= 1.0;
      sample += speaker_phase_ < 0.5 ? kSpeakerAmplitude : -kSpeakerAmplitude;
    }
    tone_level_ =
        tone_hz > 0.0 ? std::min(1.0, tone_level_ + fade) : std::max(0.0, tone_level_ - fade);
    if (tone_level_ > 0.0) {
      if (tone_hz > 0.0) tone_now_hz_ += (tone_hz - tone_now_hz_) * glide;
      tone_phase_ += tone_now_hz_ / rate_;
      if (tone_phase_ >= 1.0) tone_phase_ -= 1.0;
      sample += kToneAmplitude * tone_level_ * std::sin(2.0 * std::numbers::pi * tone_phase_);
    } else {
      tone_now_hz_ = tone_hz;
    }
    if (click_left_ > 0) {
      const int t = click_length - click_left_;
      const double decay = std::exp(-6.0 * t / click_length);
      sample += kClickAmplitude * decay * std::sin(2.0 * std::numbers::pi * kClickHz * t / rate_);
      --click_left_;
    }
    out[i] = static_cast<std::int16_t>(std::lround(sample));
  }
}

}  // namespace platform
