// Golden screens: a few screens of the program compared pixel for pixel with pictures that
// were looked at and checked in. After a deliberate change, look at NAME-actual.png in the
// folder the failing test keeps (its output names it), then run the tests with
// UMLAUF_UPDATE_GOLDEN=1 (or `shell_tests --update-golden`) to take it over.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "run_program.h"

namespace {

struct GoldenCase {
  const char* name;
  const char* args;
  std::string script;  // from the program's start; the shot is taken at its end
};

void PrintTo(const GoldenCase& c, std::ostream* os) {
  *os << c.name;
}

bool updating() {
  if (const char* v = std::getenv("UMLAUF_UPDATE_GOLDEN"); v && *v && std::string(v) != "0")
    return true;
  for (const std::string& arg : ::testing::internal::GetArgvs())
    if (arg == "--update-golden") return true;
  return false;
}

const std::string kTopic3 = "key Enter\nkey Down\nkey Down\nkey Enter\n";
const std::string kTopic2 = "key Enter\nkey Down\nkey Enter\n";
const std::string kRun = "key Enter\nkey Enter\n";

const GoldenCase kCases[] = {
    // The picture files are not in the test folder: the title waits with its continue prompt.
    {"title_screen", "", "key Esc\nkey Esc\nkey Esc\npolls 5\n"},
    {"start_screen", "", pass_title() + "polls 2\n"},
    {"model_menu", "", pass_title() + "key Enter\npolls 2\n"},
    {"topic3_oblique_run", "", pass_title() + kTopic3 + kRun + "polls 300\n"},
    {"topic2_energy_run", "", pass_title() + kTopic2 + kRun + "polls 300\n"},
    {"start_data_dialog", "",
     pass_title() + "key Right\nkey Right\nkey Enter\nkey Enter\npolls 2\n"},
    {"help_page_topic1", "--no-mouse", pass_title() + "key Left\nkey Down\nkey Enter\npolls 2\n"},
};

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, ScreenMatchesTheCheckedInPicture) {
  const GoldenCase& c = GetParam();
  const std::string dir = std::string(UMLAUF_FIXTURES) + "/golden/";
  const std::string golden = dir + c.name + ".png";
  const std::string actual = temp_path(std::string(c.name) + "-actual.png");
  const ProgramRun run = run_program(c.script + "shot " + actual + "\n", c.args);
  ASSERT_EQ(run.status, 0) << run.stderr_text;
  const auto now = read_shot(actual);
  ASSERT_EQ(now.size(), 640u * 480u);
  if (updating()) {
    std::filesystem::copy_file(actual, golden, std::filesystem::copy_options::overwrite_existing);
    return;
  }
  const auto expected = read_shot(golden);
  ASSERT_EQ(expected.size(), now.size())
      << "no golden picture " << golden << "; look at " << actual << ", then update";
  int differing = 0, first_x = -1, first_y = -1;
  for (std::size_t i = 0; i < now.size(); ++i)
    if (now[i] != expected[i] && differing++ == 0) {
      first_x = static_cast<int>(i % 640);
      first_y = static_cast<int>(i / 640);
    }
  EXPECT_EQ(differing, 0) << "first difference at (" << first_x << ", " << first_y << "); see "
                          << actual;
}

INSTANTIATE_TEST_SUITE_P(Screens, Golden, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
