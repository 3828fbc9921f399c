// The keys the host keeps for itself (the program never sees them): speech, the orbit's tone,
// the pace, the situation said now, a lesson recording, run data, fullscreen and a screenshot. The
// window and the page both hand every key here first, so what a key does and what its file is
// called is decided once.
#pragma once

#include <ctime>
#include <span>
#include <string>
#include <string_view>

namespace harness {

// What a host key asks of the backend beyond what the harness does itself.
class HostKeyTarget {
 public:
  virtual ~HostKeyTarget() = default;
  virtual void toggle_fullscreen() {}
  // A screenshot was written to `path` (the window leaves it there, the page downloads it).
  virtual void screenshot_written(const std::string& /*path*/) {}
};

// One host key: its name as the backends spell it ("F5") and what it does.
struct HostKey {
  std::string_view name;
  void (*act)(HostKeyTarget& target);
  bool on_page = true;  // the page takes it too (speech is the desktop's; the page has its own)
};

// Every host key, one row each.
std::span<const HostKey> host_keys();

// Does what the host key `name` asks and returns true; false when `name` belongs to the program.
bool handle_host_key(std::string_view name, HostKeyTarget& target);

// The pace after F5 (slower) and F6 (faster); 0 = unlimited.
int slower_pace(int polls_per_second);
int faster_pace(int polls_per_second);

// The name of a file the host's keys write at local time `t`:
// umlaufkurven[-KIND]-YYYYMMDD-HHMMSS.EXT (F12's screenshot has no kind).
std::string host_file_name(std::string_view kind, std::string_view ext, std::time_t t);

// The file name of a screenshot taken at local time `t`: umlaufkurven-YYYYMMDD-HHMMSS.png.
std::string screenshot_name(std::time_t t);

}  // namespace harness
