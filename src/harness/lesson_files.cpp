// The search for a lesson's script.
#include "harness/lesson_files.h"

#include <filesystem>
#include <system_error>

#include "graphics/picture_paths.h"

namespace harness {

std::string lesson_path(const std::string& name) {
  // A lesson is named, not a path: nothing outside the lesson folders.
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.front() == '.')
    return "";
  const bool has_suffix = name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0;
  const std::string path = picture_path("lessons/" + name + (has_suffix ? "" : ".txt"));
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec) ? path : "";
}

}  // namespace harness
