// The host keys and what they do.
#include "harness/host_keys.h"

#include <algorithm>

#include "describe/description.h"
#include "harness/orbit_tone.h"
#include "harness/screenshot.h"
#include "harness/session_files.h"
#include "harness/session_status.h"
#include "harness/stdio_text.h"
#include "machine/pace.h"

namespace harness {
namespace {

// Halving from unlimited starts at a pace a run can still be watched at; doubling past the
// top gives unlimited again, and unlimited stays as it is.
constexpr int kSlowedFromUnlimited = 800;
constexpr int kFastestLimited = 51200;

void tone(HostKeyTarget&) {
  toggle_orbit_tone();
}

void slower(HostKeyTarget&) {
  machine::set_pace(slower_pace(machine::pace()));
}

void faster(HostKeyTarget&) {
  const int pace = faster_pace(machine::pace());
  if (pace != machine::pace()) machine::set_pace(pace);
}

// The page downloads either file when it closes (it watches the session status).
void lesson_recording(HostKeyTarget&) {
  toggle_lesson_recording();
}

void run_data(HostKeyTarget&) {
  toggle_run_data();
}

// Speech on or off; the host's speech layer follows at its next poll.
void speech(HostKeyTarget&) {
  session_status.speech = !session_status.speech;
}

// The situation now in words: topic, time, distance, speed and the orbit's elements.
void situation_now(HostKeyTarget&) {
  describe_now();
}

void fullscreen(HostKeyTarget& target) {
  target.toggle_fullscreen();
}

void screenshot(HostKeyTarget& target) {
  const std::string name = screenshot_name(std::time(nullptr));
  std::string error;
  if (!write_user_screenshot(name, error)) {
    write_parts(stderr, {"umlaufkurven: ", error, "\n"});
    return;
  }
  target.screenshot_written(name);
}

constexpr HostKey kHostKeys[] = {
    {"F3", speech, false}, {"F4", tone},          {"F5", slower},
    {"F6", faster},        {"F7", situation_now}, {"F8", lesson_recording},
    {"F9", run_data},      {"F11", fullscreen},   {"F12", screenshot},
};

}  // namespace

std::span<const HostKey> host_keys() {
  return kHostKeys;
}

bool handle_host_key(std::string_view name, HostKeyTarget& target) {
  for (const HostKey& k : kHostKeys) {
    if (k.name != name) continue;
    k.act(target);
    return true;
  }
  return false;
}

int slower_pace(int polls_per_second) {
  return polls_per_second == 0 ? kSlowedFromUnlimited : std::max(1, polls_per_second / 2);
}

int faster_pace(int polls_per_second) {
  if (polls_per_second <= 0) return polls_per_second;
  return polls_per_second >= kFastestLimited ? 0 : polls_per_second * 2;
}

std::string host_file_name(std::string_view kind, std::string_view ext, std::time_t t) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&t));
  std::string name = "umlaufkurven-";
  if (!kind.empty()) name.append(kind).append("-");
  return name.append(stamp).append(".").append(ext);
}

std::string screenshot_name(std::time_t t) {
  return host_file_name("", "png", t);
}

}  // namespace harness
