// The session's status line, for the window title and the page.
#include "harness/session_status.h"

#include "machine/host.h"
#include "machine/pace.h"

namespace harness {

SessionStatus session_status;

std::string window_title(int polls_per_second) {
  std::string title = "Umlaufkurven - Tempo ";
  title += polls_per_second > 0 ? std::to_string(polls_per_second) + " Schritte/s" : "unbegrenzt";
  title += " (F5/F6)";
  if (!session_status.lesson_file.empty()) title += " - Aufnahme läuft (F8)";
  if (!session_status.run_data_file.empty()) title += " - Bahndaten (F9)";
  if (session_status.pausing) {
    title += " - Pause";
    if (!session_status.pause_text.empty()) title += ": " + session_status.pause_text;
    title += session_status.lang == "en" ? " (Space: go on)" : " (Leertaste: weiter)";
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
