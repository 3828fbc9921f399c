// The session's status line, for the window title and the page.
#include "harness/session_status.h"

#include "machine/cp437.h"
#include "machine/host.h"
#include "machine/pace.h"
#include "texts/language.h"

namespace harness {

SessionStatus session_status;

namespace {

// A catalogue text for the title, in UTF-8 and without the blanks that pad it.
std::string shown(Tx id) {
  std::string text = cp437::to_utf8(tx(id));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

std::string window_title(int polls_per_second) {
  std::string title = "Umlaufkurven - " + shown(Tx::WindowPace) + " ";
  title += polls_per_second > 0
               ? std::to_string(polls_per_second) + " " + shown(Tx::WindowStepsPerSecond)
               : shown(Tx::WindowUnlimited);
  title += " (F5/F6)";
  if (!session_status.lesson_file.empty()) title += shown(Tx::WindowRecording);
  if (!session_status.run_data_file.empty()) title += shown(Tx::WindowRunData);
  if (session_status.tone) title += shown(Tx::WindowTone);
  if (session_status.pausing) {
    title += shown(Tx::WindowPause);
    if (!session_status.pause_text.empty()) title += ": " + session_status.pause_text;
    title += shown(Tx::WindowPauseGoOn);
  }
  return title;
}

void race_through_script() {
  session_status.racing = true;
  machine::set_pace_unlimited(true);
}

void show_session_status() {
  if (machine::Backend* b = machine::backend()) b->pace_changed(machine::pace());
}

}  // namespace harness
