// Golden screens: a few screens of the program compared pixel for pixel with pictures that
// were looked at and checked in. After a deliberate change, look at NAME-actual.png in the
// folder the failing test keeps (its output names it), then run the tests with
// UMLAUF_UPDATE_GOLDEN=1 (or `shell_tests --update-golden`) to take it over.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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
// The menu bar's heads from the first: Simulation, Parameter, Display, Settings.
const std::string kHead2 = "key Right\n", kHead3 = kHead2 + kHead2, kHead4 = kHead3 + kHead2,
                  kHead5 = kHead4 + kHead2;
// After a topic load the bar stands on Simulation: the readouts list of Display, each switch
// turned on (the three of the preset are toggled twice), then back to Simulation.
const std::string kEveryReadout =
    "key Right\nkey Right\nkey Enter\nkey Down\nkey Down\nkey Down\nkey Enter\n"
    "key Enter\nkey Down\nkey Enter\nkey Down\nkey Enter\nkey Down\nkey Enter\nkey Down\n"
    "key Enter\nkey Esc\nkey Home\nkey Right\n";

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
    // English: the same places, other words.
    {"en_title_screen", "--lang en", "key Esc\nkey Esc\nkey Esc\npolls 5\n"},
    {"en_menu_bar", "--lang en", pass_title() + "polls 2\n"},
    {"en_model_list", "--lang en", pass_title() + "key Enter\npolls 2\n"},
    {"en_simulation_list", "--lang en", pass_title() + kHead2 + "key Enter\npolls 2\n"},
    {"en_parameter_list", "--lang en", pass_title() + kHead3 + "key Enter\npolls 2\n"},
    {"en_display_list", "--lang en", pass_title() + kHead4 + "key Enter\npolls 2\n"},
    {"en_settings_list", "--lang en", pass_title() + kHead5 + "key Enter\npolls 2\n"},
    {"en_help_list", "--lang en", pass_title() + "key Left\nkey Enter\npolls 2\n"},
    {"en_end_list", "--lang en", pass_title() + "key Enter\nkey End\nkey Enter\npolls 2\n"},
    {"en_view_list", "--lang en",
     pass_title() + kHead4 + "key Enter\nkey Home\nkey Enter\npolls 2\n"},
    {"en_drawing_kind_list", "--lang en",
     pass_title() + kHead4 + "key Enter\nkey Home\nkey Down\nkey Down\nkey Enter\npolls 2\n"},
    {"en_readouts_list", "--lang en",
     pass_title() + kHead4 + "key Enter\nkey End\nkey Up\nkey Enter\npolls 2\n"},
    {"en_body_list", "--lang en",
     pass_title() + kHead4 + "key Enter\nkey End\nkey Enter\npolls 2\n"},
    {"en_step_kind_list", "--lang en", pass_title() + kHead5 + "key Enter\nkey Enter\npolls 2\n"},
    {"en_colours_list", "--lang en",
     pass_title() + kHead5 + "key Enter\nkey Down\nkey Enter\npolls 2\n"},
    {"en_colour_list", "--lang en",
     pass_title() + kHead5 + "key Enter\nkey Down\nkey Enter\nkey End\nkey Enter\npolls 2\n"},
    {"en_start_data_dialog", "--lang en",
     pass_title() + kHead3 + "key Enter\nkey Home\nkey Enter\npolls 2\n"},
    {"en_time_step_dialog", "--lang en",
     pass_title() + kHead3 + "key Enter\nkey Home\nkey Down\nkey Down\nkey Enter\npolls 2\n"},
    {"en_rocket_dialog", "--lang en",
     pass_title() + kHead3 + "key Enter\nkey End\nkey Enter\npolls 2\n"},
    {"en_scales_dialog", "--lang en",
     pass_title() + kHead4 + "key Enter\nkey Home\nkey Down\nkey Enter\npolls 2\n"},
    {"en_help_page_topic1", "--no-mouse --lang en",
     pass_title() + "key Left\nkey Down\nkey Enter\npolls 2\n"},
    {"en_help_page_planets", "--lang en",
     pass_title() + "key Left\nkey Enter\nkey Down\nkey Down\nkey Enter\npolls 2\n"},
    {"en_topic2_run_every_readout", "--lang en",
     pass_title() + kTopic2 + kEveryReadout + kRun + "polls 300\n"},
};

std::string golden_path(const GoldenCase& c) {
  return std::string(UMLAUF_FIXTURES) + "/golden/" + c.name + ".png";
}

// The screen of case C as the program shows it now, written to NAME-actual.png in the test's
// folder; empty when the program failed.
std::vector<unsigned char> screen_now(const GoldenCase& c, std::string& actual) {
  actual = temp_path(std::string(c.name) + "-actual.png");
  const ProgramRun run = run_program(c.script + "shot " + actual + "\n", c.args);
  EXPECT_EQ(run.status, 0) << run.stderr_text;
  return read_shot(actual);
}

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, ScreenMatchesTheCheckedInPicture) {
  const GoldenCase& c = GetParam();
  const std::string golden = golden_path(c);
  std::string actual;
  const auto now = screen_now(c, actual);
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

// The tests may be started from any folder, the build folder too, where the intro's pictures
// lie: what they compare with the goldens, and what an update takes over, is the same screen.
TEST(GoldenUpdate, TakesTheSameScreensFromAFolderThatHoldsTheIntrosPictures) {
  namespace fs = std::filesystem;
  const fs::path pictures = temp_path("pictures");
  fs::create_directories(pictures);
  for (const char* name : {"galax2.pic", "sonne1.pic", "pk1.spr", "pk2.spr"})
    fs::copy_file(fs::path(UMLAUF_PICTURES_DIR) / name, pictures / name);
  const fs::path before = fs::current_path();
  fs::current_path(pictures);
  for (const GoldenCase& c : kCases) {
    if (std::string(c.name).find("title_screen") == std::string::npos) continue;
    std::string actual;
    const auto now = screen_now(c, actual);
    EXPECT_EQ(now, read_shot(golden_path(c))) << c.name << ": see " << actual;
  }
  fs::current_path(before);
}

}  // namespace
