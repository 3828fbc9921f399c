// The search for picture files. The installed data folder is found from the program's own
// folder (the build knows the path from one to the other), so a moved installation works too.
#include "graphics/picture_paths.h"

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

bool is_file(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// The folder of the running program; empty where the system does not say (it is known on
// Linux through /proc, elsewhere the search simply skips it).
fs::path program_folder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

}  // namespace

std::string picture_path(const std::string& name) {
  if (name.empty() || is_file(name) || fs::path(name).is_absolute()) return name;
  static const fs::path folder = program_folder();
  if (folder.empty()) return name;
#ifdef UMLAUF_DATA_FROM_PROGRAM
  if (const fs::path p = folder / UMLAUF_DATA_FROM_PROGRAM / name; is_file(p)) return p.string();
#endif
  if (const fs::path p = folder / name; is_file(p)) return p.string();
  return name;
}
