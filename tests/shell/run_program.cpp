// Helpers of the whole-program tests.
#include "run_program.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "harness/png_writer.h"

std::string pass_title() {
  return "key Esc\nkey Esc\nkey Esc\nkey Esc\n";
}

namespace {

// Each whole-program test writes into a folder of its own under the temporary folder, made at
// its first file and removed when the test ends, unless it failed or UMLAUF_KEEP_TEST_FILES is
// set: then the folder stays and the test says where.
struct TestFolders : ::testing::EmptyTestEventListener {
  // Ends in a slash so that a file name can be appended directly; empty means the running test has
  // not asked for a file yet.
  std::string current;  // the running test's folder, once made

  void OnTestEnd(const ::testing::TestInfo& info) override {
    if (current.empty()) return;
    const char* keep = std::getenv("UMLAUF_KEEP_TEST_FILES");
    // An unset or empty variable and the value 0 all count as off; any other value keeps the
    // folder.
    if (info.result()->Failed() || (keep && *keep && std::string(keep) != "0")) {
      std::printf("[  FILES   ] %s\n", current.c_str());
    } else {
      // With an error code a failed removal does not throw out of the listener.
      std::error_code ec;
      std::filesystem::remove_all(current, ec);
    }
    // Cleared in both cases, so the next test makes a folder of its own instead of writing into
    // this one.
    current.clear();
  }
};

TestFolders& test_folders() {
  // Registered with the first use; the test runner owns and deletes it.
  static TestFolders* folders = [] {
    auto* f = new TestFolders;
    ::testing::UnitTest::GetInstance()->listeners().Append(f);
    return f;
  }();
  return *folders;
}

// Made before the tests start, so that the first test's folder is removed as well.
const bool kFoldersRegistered = (test_folders(), true);

}  // namespace

// Must be called while a test is running, because the folder takes its name from the current test.
std::string test_folder() {
  TestFolders& folders = test_folders();
  if (folders.current.empty()) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised tests carry slashes in both names, which would nest folders:
    // Sessions/RecordAndReplay with EndsOnTheSameScreenAndState/Mouse becomes
    // Sessions_RecordAndReplay_EndsOnTheSameScreenAndState_Mouse.
    std::string test = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : test)
      if (c == '/') c = '_';
    // The process id keeps test processes running at the same time out of each other's folders.
    std::string dir = ::testing::TempDir() + "umlauf-" + test + "-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    folders.current = dir + "/";
  }
  return folders.current;
}

std::string temp_path(const std::string& name) {
  return test_folder() + name;
}

namespace {

std::string program_command(const std::string& script, const std::string& extra_args,
                            const std::string& err_path) {
  const std::string script_path = temp_path("script.txt");
  std::ofstream(script_path) << script;
  // The program starts in the test's own folder, which holds no picture files, whatever folder
  // the tests were started in (the build folder holds the intro's). `exec`: the shell becomes
  // the program, so a kill reaches the program itself.
  return "cd '" + test_folder() + "' && exec '" + UMLAUF_BINARY + "' --headless --script '" +
         script_path + "' " + extra_args + " 2>'" + err_path + "' >/dev/null";
}

std::string read_text_file(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

ProgramRun run_program(const std::string& script, const std::string& extra_args) {
  const std::string err_path = temp_path("stderr.txt");
  const std::string cmd = program_command(script, extra_args, err_path);
  ProgramRun run;
  const int raw = std::system(cmd.c_str());
  // An exit code of 2 comes back as 2; death by a signal gives -1.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.stderr_text = read_text_file(err_path);
  return run;
}

ProgramRun run_program_within(int seconds, const std::string& script,
                              const std::string& extra_args) {
  const std::string err_path = temp_path("stderr.txt");
  const std::string cmd = program_command(script, extra_args, err_path);
  ProgramRun run;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Without a child the result keeps its defaults: status -1 and not timed out.
  if (pid < 0) return run;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int raw = 0;
  // Zero means the child is still running. The deadline is checked only then, and after the kill a
  // blocking wait collects the child so that no zombie stays.
  while (::waitpid(pid, &raw, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &raw, 0);
      run.timed_out = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  run.status = !run.timed_out && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.stderr_text = read_text_file(err_path);
  return run;
}

// A file that cannot be opened gives an empty map, which tests use to show that no state was
// written.
std::map<std::string, double> read_state(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  std::map<std::string, double> values;
  // Matches a quoted name, a colon, one space and a flat array, number, boolean or null; string
  // values do not match and are passed over.
  static const std::regex entry(R"re("([^"]+)": (\[[^\]]*\]|[-+0-9.eE]+|true|false|null))re");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), entry); it != std::sregex_iterator();
       ++it) {
    const std::string name = (*it)[1], value = (*it)[2];
    if (value == "true" || value == "false") {
      values[name] = value == "true";
    } else if (value[0] == '[') {
      // The brackets are cut off and the rest split at commas: "A": [3, 4] gives A[0] = 3 and A[1]
      // = 4, and an empty array adds nothing.
      std::stringstream items(value.substr(1, value.size() - 2));
      std::string item;
      for (int i = 0; std::getline(items, item, ','); ++i)
        values[name + "[" + std::to_string(i) + "]"] = std::strtod(item.c_str(), nullptr);
    } else if (value != "null") {
      values[name] = std::strtod(value.c_str(), nullptr);
    }
  }
  return values;
}

std::vector<unsigned char> read_shot(const std::string& path) {
  int w = 0, h = 0;
  std::vector<std::uint8_t> pixels;
  std::vector<std::uint32_t> palette;
  // Any size but 640 by 480 counts as unreadable, so callers can index with y * 640 + x once they
  // have checked the length.
  if (!read_indexed_png(path, w, h, pixels, palette) || w != 640 || h != 480) return {};
  return {pixels.begin(), pixels.end()};
}
