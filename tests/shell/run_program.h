// Runs the program headless with a script, the way a user of the harness does, and reads
// back what it wrote.
#pragma once

#include <map>
#include <string>
#include <vector>

struct ProgramRun {
  int status = -1;     // exit status
  std::string stderr_text;
};

// Writes `script` to a file in the test's temp folder and runs the program on it.
ProgramRun run_program(const std::string& script, const std::string& extra_args = "");

// A file in the test's temp folder, named after the running test.
std::string temp_path(const std::string& name);

// The top-level numbers and booleans (as 0/1) of a `state` file; arrays as NAME[i].
std::map<std::string, double> read_state(const std::string& path);

// The pixels of a `shot` file (palette numbers), empty if unreadable.
std::vector<unsigned char> read_shot(const std::string& path);
