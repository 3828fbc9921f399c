// F8 and F9: the session's lesson and run data written on the user's word.
#include "harness/session_files.h"

#include <ctime>

#include "harness/host_keys.h"
#include "harness/recorder.h"
#include "harness/session_status.h"
#include "harness/stdio_text.h"
#include "harness/trace_writer.h"
#include "texts/language.h"

namespace harness {

// Uses the file names in session_status as on/off switches: an empty name makes a toggle start a
// file, a set one makes it stop. A name is stored only once the start has succeeded, so a failed
// start leaves the switch off. Without a layer set, a toggle does nothing.
SessionFiles session_files;

namespace {

// `current` refers to the status field itself, so its name is copied before clear() empties it.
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
    const std::string name = host_file_name("lektion", "txt", std::time(nullptr));
    std::string error;
    if (r->start_lesson(name, error))
      session_status.lesson_file = name;
    else
      write_parts(stderr, {"umlaufkurven: ", say(Tx::FileLessonFailed, {name, error}), "\n"});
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
    const std::string name = host_file_name("bahndaten", "csv", std::time(nullptr));
    // start_file() reports its own failure on stderr, so none is printed here.
    if (t->start_file(name)) session_status.run_data_file = name;
  }
  show_session_status();
}

}  // namespace harness
