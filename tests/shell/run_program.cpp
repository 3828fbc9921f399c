// Helpers of the whole-program tests.
#include "run_program.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "harness/png_writer.h"

std::string pass_title() {
  return "key Esc\nkey Esc\nkey Esc\nkey Esc\n";
}

std::string temp_path(const std::string& name) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string test = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : test)
    if (c == '/') c = '_';
  return ::testing::TempDir() + test + "_" + name;
}

ProgramRun run_program(const std::string& script, const std::string& extra_args) {
  const std::string script_path = temp_path("script.txt");
  const std::string err_path = temp_path("stderr.txt");
  std::ofstream(script_path) << script;
  const std::string cmd = std::string("'") + UMLAUF_BINARY + "' --headless --script '" +
                          script_path + "' " + extra_args + " 2>'" + err_path + "' >/dev/null";
  ProgramRun run;
  const int raw = std::system(cmd.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream err(err_path);
  std::stringstream text;
  text << err.rdbuf();
  run.stderr_text = text.str();
  return run;
}

std::map<std::string, double> read_state(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  std::map<std::string, double> values;
  static const std::regex entry(R"re("([^"]+)": (\[[^\]]*\]|[-+0-9.eE]+|true|false|null))re");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), entry); it != std::sregex_iterator();
       ++it) {
    const std::string name = (*it)[1], value = (*it)[2];
    if (value == "true" || value == "false") {
      values[name] = value == "true";
    } else if (value[0] == '[') {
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
  if (!read_indexed_png(path, w, h, pixels, palette) || w != 640 || h != 480) return {};
  return {pixels.begin(), pixels.end()};
}
