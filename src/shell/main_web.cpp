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
#include <iostream>
#include <string>
#include <typeinfo>
#include <utility>

#include "harness/options.h"
#include "harness/script_runner.h"
#include "harness/state_dump.h"
#include "harness/state_writer.h"
#include "harness/trace_writer.h"
#include "machine/host.h"
#include "machine/input.h"
#include "machine/raster.h"
#include "platform/backends.h"
#include "platform/web_canvas.h"
#include "shell/program.h"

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
  return text.c_str();
}

int main(int argc, char** argv) {
  harness::Options options;
  const int early = harness::parse_arguments(argc, argv, options);
  if (early >= 0) end_program(early);
  std::vector<harness::ScriptCommand> script;
  if (!harness::load_script(options, script)) end_program(2);
  std::string error;
  auto backend = platform::open_backend(options.headless, {options.scale}, error);
  if (!backend) {
    std::cerr << "umlaufkurven: " << error << "\n";
    end_program(1);
  }
  // The page records no lessons (the recorder would take a tenth of its size); the trace it
  // writes, and the "Bahndaten" link downloads it from the in-memory file system.
  auto runner = std::make_unique<harness::ScriptRunner>(std::move(backend), std::move(script),
                                                        options.headless);
  platform::set_page_input_to_come([r = runner.get()] { return r->commands_left(); });
  std::unique_ptr<machine::Backend> host = std::move(runner);
  if (!options.trace_path.empty())
    host = std::make_unique<harness::TraceWriter>(std::move(host), options.trace_path);
  machine::start(std::move(host), options.speed, !options.no_mouse);
  end_program(PROGRAMM());
}
