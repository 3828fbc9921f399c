// The files a user writes without a command line: F8 records a lesson, F9 writes run data.
// Both go to the current folder under a name with the date and time, and show their state in
// the window title (and the page).
#pragma once

#include <string>

namespace harness {

class Recorder;
class TraceWriter;

// The layers that write them; the host stack sets them, each layer clears its own on leaving.
struct SessionFiles {
  Recorder* recorder = nullptr;     // keeps the session's input from the start
  TraceWriter* run_data = nullptr;  // follows every run, writing while F9 is on
};
extern SessionFiles session_files;

// F8: starts a lesson file umlaufkurven-lektion-YYYYMMDD-HHMMSS.txt, or ends the one begun.
void toggle_lesson_recording();
// F9: starts run data umlaufkurven-bahndaten-YYYYMMDD-HHMMSS.csv, or ends the one begun.
void toggle_run_data();

}  // namespace harness
