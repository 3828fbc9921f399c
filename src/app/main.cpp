// Program entry: options and script from the command line, the edition's backend behind the
// harness, then the program until it ends itself or a poll ends it (script used up, window
// closed).
#include <iostream>
#include <utility>

#include "harness/host_stack.h"
#include "harness/options.h"
#include "harness/session_status.h"
#include "machine/host.h"
#include "machine/pace.h"
#include "platform/backends.h"
#include "platform/speech.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  harness::Options options;
  const int early = harness::parse_arguments(argc, argv, options, platform::backend_names());
  if (early >= 0) return early;
  std::vector<harness::ScriptCommand> script;
  if (!harness::load_script(options, script)) return 2;
  std::string error;
  const std::string_view name =
      options.backend.empty() ? platform::default_backend() : std::string_view(options.backend);
  auto backend = platform::open_backend(name, {options.scale}, error);
  if (!backend) {
    std::cerr << "umlaufkurven: cannot open " << name << " (" << error << "); try --headless\n";
    return 1;
  }
  machine::set_mouse_present(!options.no_mouse);
  // Speech listens beside the backend; --speak switches it on at the first poll.
  harness::session_status.speech = options.speak;
  auto host =
      harness::host_stack(platform::with_speech(std::move(backend)), std::move(script), options);
  machine::start(std::move(host), options.speed, !options.no_mouse);
  if (options.speed_given) machine::hold_pace(options.speed);
  int status = 0;
  try {
    status = PROGRAMM();
  } catch (const machine::ExitRequest& request) {
    status = request.status;
  }
  machine::stop();
  return status;
}
