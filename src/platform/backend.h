// The small interface behind which the window and the headless backends sit. The platform
// core calls it from inside its input polls and delays; only backends talk to SDL.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

namespace platform {

class Backend {
 public:
  virtual ~Backend() = default;
  // Opens the output; on failure fills `error` with a one-line reason.
  virtual bool open(const Options& options, std::string& error) = 0;
  virtual void close() = 0;
  // Hands queued input events to the input layer, waiting up to `wait_ms` for the first.
  virtual void pump(int wait_ms) = 0;
  // Shows the visible page with the pointer over it.
  virtual void present() = 0;
  virtual unsigned long long now_ms() = 0;
  virtual void sleep_ms(int ms) = 0;
  virtual void sound(int hz) = 0;
  virtual void nosound() = 0;
  // The program moved the pointer: a window moves the host pointer along.
  virtual void warp_pointer(int /*x*/, int /*y*/) {}
  // The pace changed (F5/F6): a window shows it in its title.
  virtual void pace_changed(int /*polls_per_second*/) {}
  virtual bool headless() const = 0;
};

std::unique_ptr<Backend> make_headless_backend();

// The window backend lives in its own library; the program registers it at start-up.
using BackendFactory = std::unique_ptr<Backend> (*)();
void register_window_backend(BackendFactory factory);

// The backend in use (null before start and after stop).
Backend* backend();

// Pace control for the window's F5/F6 keys.
int pace();
void set_pace(int polls_per_second);

// Writes the visible page as a 640x480 indexed PNG; false with `error` on failure.
bool write_screenshot(const std::string& path, std::string& error);

}  // namespace platform
