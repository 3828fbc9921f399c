// Program entry of the browser edition: the page hands over the options of its address as the
// command line (a script it fetched, the pace, no mouse), the page's backend goes behind the
// harness, and the program runs until it ends. The page reads the program's state and the
// visible page through the exported calls below.
//
// The edition is built without exception handling, so a throw cannot unwind to here: it ends
// the program where it happens. A poll's ExitRequest ends it with its status, any other throw
// as a failure.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <typeinfo>
#include <utility>

#include "describe/description_json.h"
#include "harness/host_stack.h"
#include "harness/link_codec.h"
#include "harness/options.h"
#include "harness/recorder.h"
#include "harness/script_runner.h"
#include "harness/session_files.h"
#include "harness/session_status.h"
#include "harness/state_dump.h"
#include "harness/state_writer.h"
#include "harness/stdio_text.h"
#include "machine/host.h"
#include "machine/input.h"
#include "machine/pace.h"
#include "machine/raster.h"
#include "platform/backends.h"
#include "platform/web_canvas.h"
#include "shell/program.h"
#include "texts/language.h"

extern "C" void web_page_ended(int status);  // web/web_canvas.js

namespace {

[[noreturn]] void end_program(int status) {
  machine::stop();
  web_page_ended(status);
  emscripten_force_exit(status);
  __builtin_unreachable();
}

}  // namespace

extern "C" [[noreturn]] void __cxa_throw(void* thrown, std::type_info* type, void (*)(void*)) {
  const bool exit_request = type && *type == typeid(machine::ExitRequest);
  end_program(exit_request ? static_cast<machine::ExitRequest*>(thrown)->status : 1);
}

// The program's variables as JSON, as the harness's `state` writes them.
extern "C" EMSCRIPTEN_KEEPALIVE const char* umlauf_state() {
  static std::string json;
  StateWriter w;
  harness::dump_program_state(w);
  json = w.json();
  return json.c_str();
}

// The description at this moment, as the harness's `describe` writes it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* umlauf_describe() {
  static std::string json;
  json = description_json();
  return json.c_str();
}

// The visible page, 640x480 palette numbers, as the harness's `shot` writes it.
extern "C" EMSCRIPTEN_KEEPALIVE const std::uint8_t* umlauf_visible_page() {
  return raster.pages[raster.visual_page].data();
}

// The keyboard bytes the program has not read yet, as decimal numbers with a space after each
// (special keys as 0 and the scan code): what the page made of the keys pressed.
extern "C" EMSCRIPTEN_KEEPALIVE const char* umlauf_pending_keys() {
  static std::string text;
  text.clear();
  for (const std::uint8_t b : input.keys) text += std::to_string(b) + " ";
  // Those the session's recording holds until the program may be handed them come after.
  if (harness::session_files.recorder)
    for (const std::uint8_t b : harness::session_files.recorder->pending_keys())
      text += std::to_string(b) + " ";
  return text.c_str();
}

// What the page shows beside the screen, as JSON: the pace, a lesson's pause and its text, the
// lesson recording (F8) and run data (F9) being written, the last file either closed (the page
// downloads it), and whether the orbit's tone (F4) is on.
extern "C" EMSCRIPTEN_KEEPALIVE const char* umlauf_session_status() {
  static std::string json;
  const harness::SessionStatus& s = harness::session_status;
  // The texts are UTF-8 (a lesson's pause) or plain file names.
  auto quoted = [](const std::string& text) {
    std::string q = "\"";
    for (char c : text) {
      if (c == '"' || c == '\\') q += '\\';
      if (static_cast<unsigned char>(c) >= 0x20) q += c;
    }
    return q + "\"";
  };
  // The page's title is the window's.
  json = "{\"pace\": " + std::to_string(machine::pace()) +
         ", \"title\": " + quoted(harness::window_title(machine::pace())) +
         ", \"pausing\": " + (s.pausing ? "true" : "false") +
         ", \"pause\": " + quoted(s.pause_text) + ", \"lesson\": " + quoted(s.lesson_file) +
         ", \"runData\": " + quoted(s.run_data_file) +
         ", \"finished\": " + std::to_string(s.finished) +
         ", \"finishedFile\": " + quoted(s.finished_file) +
         ", \"tone\": " + (s.tone ? "true" : "false") + "}";
  return json.c_str();
}

// The page's buttons: Aufnahme (F8), Bahndaten (F9) and Weiter (the end of a pause).
extern "C" EMSCRIPTEN_KEEPALIVE void umlauf_toggle_recording() {
  harness::toggle_lesson_recording();
}
extern "C" EMSCRIPTEN_KEEPALIVE void umlauf_toggle_run_data() {
  harness::toggle_run_data();
}
extern "C" EMSCRIPTEN_KEEPALIVE void umlauf_continue() {
  harness::session_status.continue_asked = true;
}

// The session so far as the fragment of an address that replays it from a fresh start.
extern "C" EMSCRIPTEN_KEEPALIVE const char* umlauf_session_link() {
  static std::string link;
  link = harness::encode_session_link(
      harness::session_files.recorder ? harness::session_files.recorder->session_script() : "");
  return link.c_str();
}

namespace {

// The session of a link the page was opened with (the page leaves its fragment in this file).
// Only a whole, valid session is taken; anything else is said in one line, and the program
// starts as it would without it.
bool take_link(std::vector<harness::ScriptCommand>& script) {
  const char* kFile = "/session-link.txt";
  std::string fragment;
  if (!harness::read_whole_file(kFile, fragment)) return false;
  std::remove(kFile);
  const harness::LinkDecodeResult link = harness::decode_session_link(fragment);
  std::vector<harness::ScriptCommand> commands;
  std::string error = link.error;
  if (link.ok && !harness::parse_script(link.script, commands, error))
    error = say(Tx::LinkInvalid, {error});
  else if (link.ok)
    error.clear();
  if (!error.empty()) {
    harness::write_parts(stderr, {say(Tx::LinkStartsWithout, {error}), "\n"});
    return false;
  }
  script = std::move(commands);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  harness::Options options;
  const int early = harness::parse_arguments(argc, argv, options, platform::backend_names());
  if (early >= 0) end_program(early);
  std::vector<harness::ScriptCommand> script;
  if (!harness::load_script(options, script)) end_program(2);
  const bool from_link = take_link(script);
  std::string error;
  auto backend = platform::open_backend(
      options.backend.empty() ? platform::default_backend() : options.backend, {options.scale},
      error);
  if (!backend) {
    harness::write_parts(stderr, {"umlaufkurven: ", error, "\n"});
    end_program(1);
  }
  // The page keeps the session's input (F8 and the link replay it) and follows every run for
  // F9; the files land in the in-memory file system, and the page downloads them. The page's
  // trace is F9's run data from the start, so its one button "Bahndaten" ends and downloads it.
  const bool run_data_from_start = !options.trace_path.empty();
  options.trace_path.clear();
  const harness::ScriptRunner* runner = nullptr;
  auto host = harness::host_stack(std::move(backend), std::move(script), options, &runner);
  // The page may sleep without a timer only when nothing is on its way to the program: neither
  // a replay's next command nor the user's input the recorder holds for the next poll.
  platform::set_page_input_to_come([runner] {
    const harness::Recorder* recorder = harness::session_files.recorder;
    return runner->replaying() || (recorder && recorder->holds_input());
  });
  machine::start(std::move(host), options.speed, !options.no_mouse);
  if (run_data_from_start) harness::toggle_run_data();
  if (options.speed_given) machine::hold_pace(options.speed);
  // A link replays as fast as the machine allows; then the user has the pace in force.
  if (from_link) harness::race_through_script();
  end_program(PROGRAMM());
}
