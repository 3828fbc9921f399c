// Program entry: options and script from the command line, the edition's backend behind the
// harness, then the program until it ends itself or a poll ends it (script used up, window
// closed).
#include <iostream>
#include <utility>

#include "harness/options.h"
#include "harness/recorder.h"
#include "harness/script_runner.h"
#include "harness/trace_writer.h"
#include "machine/host.h"
#include "platform/backends.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  harness::Options options;
  const int early = harness::parse_arguments(argc, argv, options);
  if (early >= 0) return early;
  std::vector<harness::ScriptCommand> script;
  if (!harness::load_script(options, script)) return 2;
  std::string error;
  auto backend = platform::open_backend(options.headless, {options.scale}, error);
  if (!backend) {
    std::cerr << "umlaufkurven: cannot open a window (" << error << "); try --headless\n";
    return 1;
  }
  // The recorder sees what the script and the user do; the trace looks before anyone may end
  // the program at a poll.
  std::unique_ptr<machine::Backend> host = std::make_unique<harness::ScriptRunner>(
      std::move(backend), std::move(script), options.headless);
  machine::set_mouse_present(!options.no_mouse);
  if (!options.record_path.empty())
    host = std::make_unique<harness::Recorder>(std::move(host), options.record_path);
  if (!options.trace_path.empty())
    host = std::make_unique<harness::TraceWriter>(std::move(host), options.trace_path);
  machine::start(std::move(host), options.speed, !options.no_mouse);
  int status = 0;
  try {
    status = PROGRAMM();
  } catch (const machine::ExitRequest& request) {
    status = request.status;
  }
  machine::stop();
  return status;
}
