// The ready lessons: scripts in a folder `lessons/`, found like the intro's pictures (the
// current folder, then the installation's data folder, then beside the program).
#pragma once

#include <string>

namespace harness {

// The file of lesson `name` (with or without ".txt"); empty when there is none.
std::string lesson_path(const std::string& name);

}  // namespace harness
