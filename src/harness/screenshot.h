// The visible page as a PNG file: the harness's `shot` and the window's F12.
#pragma once

#include <string>

namespace harness {

// Writes the visible page as a 640x480 indexed PNG; false with `error` on failure.
bool write_screenshot(const std::string& path, std::string& error);

}  // namespace harness
