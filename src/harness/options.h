// The command line of the program and the script file it names.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "harness/script.h"

namespace harness {

struct Options {
  std::string backend;  // --backend NAME (--headless: "headless"); empty: the edition's window
  bool no_mouse = false;
  std::string script_path;    // empty: no script
  std::string trace_path;     // empty: no trace of the runs
  std::string record_path;    // empty: the user's input is not recorded
  std::string describe_path;  // empty: no transcript of the announcements
  bool speak = false;         // --speak: the announcements are spoken from the start
  int scale = 2;              // window pixels per screen pixel
  int speed = 100;            // most paced polls per second; 0 = unlimited
  bool speed_given = false;   // --speed holds its pace through topic loads
};

// Parses the command line. Returns -1 when the program should run, otherwise the exit status to
// end with (after --help, --version or a bad argument, which is reported on stderr).
// `backends` are the names --backend accepts, which --help lists; none: any name is taken.
int parse_arguments(int argc, char** argv, Options& options,
                    std::span<const std::string_view> backends = {});

// Reads and parses the script the options name (none: an empty list). On failure reports one
// line on stderr and returns false.
bool load_script(const Options& options, std::vector<ScriptCommand>& commands);

}  // namespace harness
