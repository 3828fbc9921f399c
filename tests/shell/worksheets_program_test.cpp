// The worksheets: every ready lesson has one, in German and English, with 3 to 6 tasks and
// their answers; every number a task or an answer names is what the program shows at the
// lesson's pause it names, in each language; and the build renders each as an A4 PDF of 1 to
// 3 pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "lesson_moments.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;

// One language's texts of a sheet, and the sheet's picture pause.
struct Sheet {
  std::map<std::string, std::string> title, intro;
  struct Task {
    std::map<std::string, std::string> task, answer;
  };
  std::vector<Task> tasks;
  int picture = 1;
  std::string error;
};

Sheet read_sheet(const fs::path& path) {
  Sheet sheet;
  std::ifstream in(path);
  if (!in) sheet.error = "missing";
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t space = line.find(' ');
    const std::string word = line.substr(0, space), text = line.substr(space + 1);
    const std::size_t at = word.find('@');
    const std::string key = word.substr(0, at),
                      lang = at == std::string::npos ? "de" : word.substr(at + 1);
    if (key == "title")
      sheet.title[lang] = text;
    else if (key == "intro")
      sheet.intro[lang] = text;
    else if (key == "task" && lang == "de")
      sheet.tasks.push_back({{{"de", text}}, {}});
    else if (key == "task" && !sheet.tasks.empty())
      sheet.tasks.back().task[lang] = text;
    else if (key == "answer" && !sheet.tasks.empty())
      sheet.tasks.back().answer[lang] = text;
    else if (key == "picture")
      sheet.picture = std::stoi(text);
    else if (key != "room")
      sheet.error = "unknown entry " + word;
  }
  return sheet;
}

std::vector<std::string> lessons() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(UMLAUF_LESSONS))
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

fs::path sheet_path(const std::string& lesson) {
  return fs::path(UMLAUF_LESSONS) / "worksheets" / (lesson + ".sheet");
}

struct Mark {
  std::string number, quantity;
  int pause = 0;  // 1-based; 0 for the lesson's last
};

// The numbers a text names: each must be a mark {NUMBER|QUANTITY@PAUSE}, no digit outside one
// but a formula's.
std::vector<Mark> marks_in(const std::string& text, std::string& stray) {
  static const std::regex mark(R"(\{([^|{}]*)\|([^@{}]*)@(\w+)\})");
  std::vector<Mark> found;
  for (std::sregex_iterator it(text.begin(), text.end(), mark), end; it != end; ++it) {
    const std::string pause = (*it)[3];
    found.push_back({(*it)[1], (*it)[2], pause == "last" ? 0 : std::atoi(pause.c_str())});
  }
  // A formula's own numbers ("/ {=2}") need no check.
  static const std::regex constant(R"(\{=[^{}]*\})");
  const std::string rest = std::regex_replace(std::regex_replace(text, mark, ""), constant, "");
  stray = std::any_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isdigit(c); })
              ? rest
              : "";
  return found;
}

TEST(Worksheets, EveryLessonHasOneInGermanAndEnglishWithThreeToSixTasks) {
  for (const std::string& lesson : lessons()) {
    const Sheet sheet = read_sheet(sheet_path(lesson));
    ASSERT_EQ(sheet.error, "") << lesson;
    for (const char* lang : {"de", "en"}) {
      EXPECT_FALSE(sheet.title.count(lang) == 0) << lesson << " " << lang << ": no title";
      EXPECT_FALSE(sheet.intro.count(lang) == 0) << lesson << " " << lang << ": no intro";
      for (const Sheet::Task& t : sheet.tasks) {
        EXPECT_TRUE(t.task.count(lang)) << lesson << " " << lang << ": a task untranslated";
        EXPECT_TRUE(t.answer.count(lang)) << lesson << " " << lang << ": a task without answer";
      }
    }
    EXPECT_GE(sheet.tasks.size(), 3u) << lesson;
    EXPECT_LE(sheet.tasks.size(), 6u) << lesson;
  }
}

TEST(Worksheets, EveryNumberATaskOrAnswerNamesIsWhatTheProgramShowsAtItsPause) {
  for (const std::string& lesson : lessons()) {
    const Sheet sheet = read_sheet(sheet_path(lesson));
    if (!sheet.error.empty()) continue;  // the test above names it
    const LessonReplay replay = replay_lesson(lesson);
    ASSERT_EQ(replay.error, "") << lesson;
    const int pauses = static_cast<int>(replay.pauses.size());
    EXPECT_LE(sheet.picture, pauses) << lesson << ": no such pause for the picture";
    std::vector<const std::map<std::string, std::string>*> texts;
    for (const Sheet::Task& t : sheet.tasks) texts.insert(texts.end(), {&t.task, &t.answer});
    texts.insert(texts.end(), {&sheet.title, &sheet.intro});
    for (const auto* text : texts) {
      std::map<std::string, std::multiset<std::string>> named;  // language -> quantities
      for (const auto& [lang, words] : *text) {
        const std::string where = lesson + " " + lang + ": " + words;
        std::string stray;
        for (const Mark& m : marks_in(words, stray)) {
          named[lang].insert(m.quantity + "@" + std::to_string(m.pause));
          ASSERT_LE(m.pause, pauses) << where;
          const int index = m.pause == 0 ? pauses - 1 : m.pause - 1;
          // The decimal sign of the language: a comma in German and French.
          EXPECT_EQ(m.number.find(lang == "en" ? ',' : '.'), std::string::npos) << where;
          std::string error;
          const double value = lesson_quantity(replay, index, m.quantity, error);
          ASSERT_EQ(error, "") << where;
          EXPECT_TRUE(rounds_to(m.number, value))
              << where << "\n  " << m.number << " but " << m.quantity << " is " << value;
        }
        EXPECT_EQ(stray, "") << lesson << " " << lang << ": a number without its check";
      }
      // Each language names the same quantities.
      for (const auto& [lang, quantities] : named)
        EXPECT_EQ(quantities, named["de"]) << lesson << " " << lang << ": " << text->at(lang);
    }
  }
}

// The PDFs of the build (where it found the renderer): A4, one to three pages each.
TEST(Worksheets, EachRendersToAnA4PdfOfOneToThreePages) {
  const fs::path folder = UMLAUF_WORKSHEET_PDFS;
  if (folder.empty()) GTEST_SKIP() << "the build found no weasyprint to render worksheets";
  for (const std::string& lesson : lessons()) {
    const Sheet sheet = read_sheet(sheet_path(lesson));
    for (const char* lang : {"de", "en", "fr"}) {
      if (!sheet.title.count(lang)) continue;
      const fs::path pdf = folder / (lesson + "." + lang + ".pdf");
      ASSERT_TRUE(fs::exists(pdf)) << pdf;
      const std::string info = temp_path("pdfinfo.txt");
      ASSERT_EQ(std::system(("pdfinfo '" + pdf.string() + "' >'" + info + "'").c_str()), 0) << pdf;
      std::ifstream in(info);
      std::string line;
      int pages = 0;
      std::string size;
      while (std::getline(in, line)) {
        if (line.rfind("Pages:", 0) == 0) pages = std::atoi(line.substr(6).c_str());
        if (line.rfind("Page size:", 0) == 0) size = line;
      }
      EXPECT_GE(pages, 1) << pdf;
      EXPECT_LE(pages, 3) << pdf;
      EXPECT_NE(size.find("(A4)"), std::string::npos) << pdf << ": " << size;
    }
  }
}

}  // namespace
