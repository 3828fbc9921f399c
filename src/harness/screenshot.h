// The visible page as a PNG file: the harness's `shot` and the window's F12.
#pragma once

#include <string>

namespace harness {

// Writes the visible page as a 640x480 indexed PNG; false with `error` on failure.
bool write_screenshot(const std::string& path, std::string& error);

// The screenshots the user asked for (F12), so that a recording can replay them.
struct UserShots {
  unsigned long long taken = 0;  // written so far
  std::string last_path;         // the file of the last one
};
extern UserShots user_shots;

// A screenshot the user asked for: written like write_screenshot and counted in user_shots.
bool write_user_screenshot(const std::string& path, std::string& error);

}  // namespace harness
