// Runs the program headless with a script, the way a user of the harness does, and reads
// back what it wrote.
#pragma once

#include <map>
#include <string>
#include <vector>

struct ProgramRun {
  int status = -1;  // exit status
  std::string stderr_text;
  bool timed_out = false;  // run_program_within: killed at its time limit
};

// Writes `script` to a file in the test's temp folder and runs the program on it, in that
// folder.
ProgramRun run_program(const std::string& script, const std::string& extra_args = "");
// The same, but the program is killed after `seconds` of real time (status -1, timed_out).
ProgramRun run_program_within(int seconds, const std::string& script,
                              const std::string& extra_args = "");

// Script lines that take a fresh start (or a restart) through the intro and the title screen
// to the menu bar, with or without a mouse, with or without the picture files: four Esc.
// With a mouse each of the three waiting intro stages and the title screen takes one; without
// one the first Esc ends every stage (it stays in the keyboard buffer) and the title's
// continue prompt reads it, or, when the frame sheet was there, the menu bar, which ignores
// Esc like the other three.
std::string pass_title();

// The running test's own folder under the temporary folder (with a trailing slash), made at the
// first call and removed when the test ends, unless it failed or UMLAUF_KEEP_TEST_FILES=1 is
// set: then the test's output names the folder it kept.
std::string test_folder();
// A file in the running test's folder.
std::string temp_path(const std::string& name);

// The top-level numbers and booleans (as 0/1) of a `state` file; arrays as NAME[i].
std::map<std::string, double> read_state(const std::string& path);

// The pixels of a `shot` file (palette numbers), empty if unreadable.
std::vector<unsigned char> read_shot(const std::string& path);
