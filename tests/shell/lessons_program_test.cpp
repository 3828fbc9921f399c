// The ready lessons: each replays headless to its end, with and without a mouse, explains in
// German and English at its pauses, and `--lesson NAME` finds a lesson in the lessons folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "harness/script.h"
#include "run_program.h"
#include "texts/catalogue.h"
#include "texts/language.h"

namespace {

namespace fs = std::filesystem;

// Reads the bytes unchanged, and gives an empty string when the file cannot be opened, so a
// missing file shows up in the checks of the caller.
std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<fs::path> shipped_lessons() {
  std::vector<fs::path> lessons;
  for (const auto& entry : fs::directory_iterator(UMLAUF_LESSONS))
    if (entry.path().extension() == ".txt") lessons.push_back(entry.path());
  // A directory is listed in no fixed order; sorting makes failures come in the same order on each
  // machine.
  std::sort(lessons.begin(), lessons.end());
  return lessons;
}

TEST(Lessons, EachShippedLessonReplaysToItsEndWithAndWithoutAMouse) {
  const auto lessons = shipped_lessons();
  ASSERT_GE(lessons.size(), 8u);
  for (const fs::path& lesson : lessons) {
    const std::string text = read_text(lesson);
    EXPECT_EQ(text.rfind("# ", 0), 0u) << lesson << ": no header comment saying what it shows";
    std::vector<harness::ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(harness::parse_script(text, commands, error)) << lesson << ": " << error;
    // Every pause in English; a lesson begun in another language has all its pauses in it
    // (where it has none, the German text shows).
    int pauses = 0;
    std::set<std::string> languages = {"en"};
    for (const auto& c : commands)
      for (const auto& [code, translated] : c.translations) languages.insert(code);
    for (const auto& c : commands) {
      if (c.kind != harness::ScriptCommand::kPause) continue;
      ++pauses;
      EXPECT_FALSE(c.text.empty()) << lesson << " line " << c.line;
      for (const std::string& code : languages)
        EXPECT_NE(&harness::pause_text(c, code), &c.text)
            << lesson << " line " << c.line << ": no pause@" << code;
    }
    EXPECT_GE(pauses, 2) << lesson;
    for (const char* args : {"", "--no-mouse"}) {
      const std::string state = temp_path("state.json");
      std::remove(state.c_str());
      const ProgramRun run = run_program(text + "\nstate " + state + "\n", args);
      EXPECT_EQ(run.status, 0) << lesson << " " << args << ": " << run.stderr_text;
      EXPECT_EQ(run.stderr_text, "") << lesson << " " << args;
      const auto s = read_state(state);
      EXPECT_GT(s.count("T") ? s.at("T") : 0.0, 0.0) << lesson << " " << args << ": no run";
    }
  }
}

// Every pause of every ready lesson in every language of the list, so that a pupil who starts
// the program in a language never meets a German pause in it.
TEST(Lessons, EveryPauseOfEveryLessonSpeaksEveryLanguageOfTheList) {
  for (const fs::path& lesson : shipped_lessons()) {
    std::vector<harness::ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(harness::parse_script(read_text(lesson), commands, error))
        << lesson << ": " << error;
    for (const auto& c : commands) {
      if (c.kind != harness::ScriptCommand::kPause) continue;
      for (const TextCatalogue* language : all_catalogues()) {
        if (language == all_catalogues().front()) continue;  // German, the pause line itself
        const std::string& text = harness::pause_text(c, language->code);
        EXPECT_NE(&text, &c.text) << lesson << " line " << c.line << ": no pause@"
                                  << language->code;
        EXPECT_FALSE(text.empty()) << lesson << " line " << c.line << ": " << language->code;
      }
    }
  }
}

// Starts the program from inside folder, so that relative paths are looked up there. The shell
// splits args, so a caller must quote a name that is empty or has special characters. Returns the
// exit code, or -1 when the command did not exit normally; err gets what was written to stderr.
int run_in(const fs::path& folder, const std::string& args, std::string& err) {
  const std::string err_path = temp_path("stderr.txt");
  const std::string cmd = "cd '" + folder.string() + "' && '" + UMLAUF_BINARY + "' --headless " +
                          args + " 2>'" + err_path + "' >/dev/null";
  const int raw = std::system(cmd.c_str());
  err = read_text(err_path);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(Lessons, TheLessonOptionFindsALessonByNameInTheLessonsFolder) {
  const fs::path folder = temp_path("folder");
  fs::create_directories(folder / "lessons");
  const std::string state = temp_path("state.json");
  // The unnamed stream is closed at the end of the statement, so the file is complete before the
  // program reads it.
  std::ofstream(folder / "lessons" / "probe.txt")
      << pass_title() << "pause Hier\npause@en Here\nstate " << state << "\n";
  std::string err;
  for (const char* name : {"probe", "probe.txt"}) {
    // Both names write the same state file; removing it first makes its existence prove that this
    // run played the lesson.
    std::remove(state.c_str());
    EXPECT_EQ(run_in(folder, std::string("--lesson ") + name, err), 0) << err;
    EXPECT_TRUE(fs::exists(state)) << name;
  }
  // Only a name from the folder: no other file, no way out of it.
  std::ofstream(folder / "outside.txt") << "quit\n";
  // "../outside" and "lessons/probe" lead to files that do exist, so their refusal is not just a
  // failed open. The quotes keep the empty name as an argument of its own.
  for (const char* name : {"missing", "../outside", "lessons/probe", ""}) {
    EXPECT_EQ(run_in(folder, std::string("--lesson '") + name + "'", err), 2) << name;
    // One newline means the refusal is a single line of text.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  fs::remove_all(folder);
  std::remove(state.c_str());
}

}  // namespace
