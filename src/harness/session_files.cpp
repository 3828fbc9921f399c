// F8 and F9: the session's lesson and run data written on the user's word.
#include "harness/session_files.h"

#include <ctime>
#include <iostream>

#include "harness/recorder.h"
#include "harness/session_status.h"
#include "harness/trace_writer.h"

namespace harness {

SessionFiles session_files;

std::string timestamped_name(const char* prefix, const char* ext) {
  char stamp[32];
  const std::time_t t = std::time(nullptr);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&t));
  return std::string(prefix) + "-" + stamp + "." + ext;
}

namespace {

void finished(std::string& current) {
  session_status.finished_file = current;
  ++session_status.finished;
  current.clear();
}

}  // namespace

void toggle_lesson_recording() {
  Recorder* r = session_files.recorder;
  if (!r) return;
  if (!session_status.lesson_file.empty()) {
    r->stop_lesson();
    finished(session_status.lesson_file);
  } else {
    const std::string name = timestamped_name("umlaufkurven-lektion", "txt");
    std::string error;
    if (r->start_lesson(name, error))
      session_status.lesson_file = name;
    else
      std::cerr << "umlaufkurven: " << error << "\n";
  }
  show_session_status();
}

void toggle_run_data() {
  TraceWriter* t = session_files.run_data;
  if (!t) return;
  if (!session_status.run_data_file.empty()) {
    t->stop_file();
    finished(session_status.run_data_file);
  } else {
    const std::string name = timestamped_name("umlaufkurven-bahndaten", "csv");
    if (t->start_file(name)) session_status.run_data_file = name;
  }
  show_session_status();
}

}  // namespace harness
