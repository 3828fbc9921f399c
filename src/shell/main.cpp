// Program entry: the platform is opened from the command line, then the program runs until
// it ends itself or a poll ends it (script used up, window closed).
#include <iostream>

#include "platform/platform.h"
#include "platform/sdl_backend.h"
#include "platform/state_writer.h"
#include "shell/program.h"
#include "shell/state_dump.h"

int main(int argc, char** argv) {
  platform::Options options;
  const int early = platform::parse_arguments(argc, argv, options);
  if (early >= 0) return early;
  platform::register_window_backend(platform::make_sdl_backend);
  int status = 0;
  if (!platform::start(options, status)) return status;
  set_state_dumper(dump_program_state);
  try {
    status = PROGRAMM();
  } catch (const platform::ExitRequest& request) {
    status = request.status;
  }
  platform::stop();
  return status;
}
