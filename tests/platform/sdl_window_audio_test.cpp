// The window's sound as samples: the orbit's tone at its pitch, gliding to a new one and fading
// in and out without a crack, the click a short burst, and the speaker's square wave beside it.
#include "platform/sdl_window_audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kRate = 44100;

std::vector<std::int16_t> take(platform::WindowAudio& audio, int count) {
  std::vector<std::int16_t> out(static_cast<std::size_t>(count));
  // In the audio thread's portions.
  for (int at = 0; at < count; at += 512) audio.fill(out.data() + at, std::min(512, count - at));
  return out;
}

// Upward zero crossings: cycles of a tone.
int cycles(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  int n = 0;
  for (std::size_t i = from + 1; i < to; ++i) n += s[i - 1] < 0 && s[i] >= 0;
  return n;
}

int largest_step(const std::vector<std::int16_t>& s) {
  int step = 0;
  for (std::size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
  return step;
}

TEST(WindowAudio, TheToneSoundsAtItsPitchAndGlidesToTheNextWithoutACrack) {
  platform::WindowAudio audio(kRate);
  EXPECT_EQ(largest_step(take(audio, kRate / 10)), 0) << "silent before anything sounds";
  audio.set_tone(440.0);
  auto first = take(audio, kRate);
  EXPECT_NEAR(cycles(first, 0, first.size()), 440, 2);
  audio.set_tone(880.0);
  auto second = take(audio, kRate);
  // After the glide (a few tens of milliseconds) the new pitch holds.
  EXPECT_NEAR(cycles(second, kRate / 10, second.size()), 880 * 0.9, 3);
  audio.set_tone(0.0);
  auto after = take(audio, kRate / 10);
  EXPECT_EQ(after.back(), 0);
  // Soft, and every change smooth: no sample jumps more than a sine of that pitch can.
  for (const auto* s : {&first, &second, &after}) {
    EXPECT_LT(*std::max_element(s->begin(), s->end()), 2000);
    EXPECT_LT(largest_step(*s), 300);
  }
}

TEST(WindowAudio, AClickIsAShortBurstAndTheSpeakerSoundsBesideTheTone) {
  platform::WindowAudio audio(kRate);
  audio.click();
  auto click = take(audio, kRate / 10);
  const auto loud = [](const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    int most = 0;
    for (std::size_t i = from; i < to; ++i) most = std::max(most, std::abs(static_cast<int>(s[i])));
    return most;
  };
  EXPECT_GT(loud(click, 0, kRate / 200), 2000);
  EXPECT_EQ(loud(click, kRate / 50, click.size()), 0) << "over after 20 ms";
  audio.set_speaker(1000);
  auto square = take(audio, kRate);
  EXPECT_NEAR(cycles(square, 0, square.size()), 1000, 2);
  EXPECT_EQ(loud(square, 0, square.size()), 3000);
  audio.set_speaker(0);
  auto quiet = take(audio, 1000);
  EXPECT_EQ(loud(quiet, 0, quiet.size()), 0);
}

}  // namespace
