// The window's mouse buttons and named keys as the program reads them, from SDL events pushed
// into the window's queue (on SDL's dummy video driver, so no display is needed).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "machine/input.h"
#include "machine/key_names.h"
#include "platform/sdl_window.h"

namespace {

class SdlWindowEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    input = InputState{};
    std::string error;
    window_ = platform::open_sdl_window({1}, error);
    if (!window_) GTEST_SKIP() << "no window on the dummy driver: " << error;
  }
  void TearDown() override { window_.reset(); }

  void push_button(bool down, Uint8 button) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // One poll of the window, then one look of the mouse driver at the buttons.
  std::uint16_t poll_and_read() {
    window_->poll(machine::PollKind::kMouse, 0);
    return input_read_buttons();
  }

  // The bytes the program reads after the window's key NAME (SDL's name) went down.
  std::vector<std::uint8_t> bytes_of_key(std::string_view name, Uint16 mod = KMOD_NONE) {
    input = InputState{};
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDL_GetKeyFromName(std::string(name).c_str());
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    e.key.keysym.mod = mod;
    EXPECT_NE(e.key.keysym.sym, SDLK_UNKNOWN) << "SDL knows no key " << name;
    EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    window_->poll(machine::PollKind::kKeyCheck, 0);
    return {input.keys.begin(), input.keys.end()};
  }

  std::unique_ptr<machine::Backend> window_;
};

// Every named key the window gives reaches the program as the key table says, from its own
// key and from the keypad's; with Num Lock on, the keypad's special keys are digits instead.
TEST_F(SdlWindowEvents, EveryNamedKeyArrivesAsTheKeyTableSays) {
  for (const NamedKey& k : kNamedKeys) {
    if (!k.window.empty()) {
      EXPECT_EQ(bytes_of_key(k.window), key_bytes(k)) << k.name;
    }
    if (k.keypad.empty()) continue;
    EXPECT_EQ(bytes_of_key(k.keypad), key_bytes(k)) << k.name << " on the keypad";
    const auto with_numlock = bytes_of_key(k.keypad, KMOD_NUM);
    if (k.special)
      EXPECT_TRUE(with_numlock.empty()) << k.name << " on the keypad with Num Lock";
    else
      EXPECT_EQ(with_numlock, key_bytes(k)) << k.name << " on the keypad with Num Lock";
  }
  EXPECT_TRUE(bytes_of_key("F1").empty()) << "a key the program has no name for";
}

TEST_F(SdlWindowEvents, ATapBetweenTwoPollsIsSeenOnceForEveryButton) {
  const struct {
    Uint8 sdl;
    std::uint16_t bit;
  } kButtons[] = {{SDL_BUTTON_LEFT, 1}, {SDL_BUTTON_RIGHT, 2}, {SDL_BUTTON_MIDDLE, 4}};
  for (const auto& b : kButtons) {
    push_button(true, b.sdl);
    push_button(false, b.sdl);
    EXPECT_EQ(poll_and_read(), b.bit) << "button " << int(b.sdl);
    EXPECT_EQ(poll_and_read(), 0) << "button " << int(b.sdl);
  }
}

TEST_F(SdlWindowEvents, AHeldButtonStaysDownUntilItsRelease) {
  push_button(true, SDL_BUTTON_LEFT);
  EXPECT_EQ(poll_and_read(), 1);
  EXPECT_EQ(poll_and_read(), 1);
  // A right tap while left is held: both, then left alone.
  push_button(true, SDL_BUTTON_RIGHT);
  push_button(false, SDL_BUTTON_RIGHT);
  EXPECT_EQ(poll_and_read(), 3);
  EXPECT_EQ(poll_and_read(), 1);
  push_button(false, SDL_BUTTON_LEFT);
  EXPECT_EQ(poll_and_read(), 0);
}

TEST_F(SdlWindowEvents, ExtraButtonsAreNotTheProgramsButtons) {
  push_button(true, SDL_BUTTON_X1);
  push_button(false, SDL_BUTTON_X1);
  EXPECT_EQ(poll_and_read(), 0);
}

}  // namespace
