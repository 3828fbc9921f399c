// The same script in German and in English: other words on the screen, the same numbers in
// the state, and the same keys and clicks doing the same things.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "run_program.h"

namespace {

std::string read_text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Topic 2 run for a while, the start data changed by typing, the readouts switched, the
// colours changed and a help page opened, with and without the mouse; the state at the end.
const char* kSession =
    "key Enter\nkey Down\nkey Enter\nkey Enter\nkey Enter\npolls 400\nkey Esc\n"
    "key Right\nkey Enter\nkey Home\nkey Enter\nkey Enter\ntype 1.5\nkey Enter\nkey Enter\n"
    "key Enter\nkey Enter\ntype 25\nkey Enter\nkey Enter\nkey Enter\n"
    "key Right\nkey Enter\nkey End\nkey Up\nkey Enter\nkey Down\nkey Enter\nkey Esc\n"
    "key Right\nkey Enter\nkey Down\nkey Enter\nkey Down\nkey Down\nkey Enter\nkey End\n"
    "key Enter\nkey Right\nkey Enter\nkey Enter\npolls 2\nkey Esc\n"
    "key Home\nkey Right\nkey Enter\nkey Enter\npolls 300\nkey Esc\n"
    "mouse 300 200\nclick\npolls 3\n";

TEST(Languages, TheSameScriptGivesTheSameNumbersInEveryLanguage) {
  for (const char* mouse : {"", " --no-mouse"}) {
    const std::string de = temp_path("de.json"), en = temp_path("en.json");
    const std::string script = pass_title() + kSession;
    const ProgramRun a = run_program(script + "state " + de + "\n", mouse);
    const ProgramRun b =
        run_program(script + "state " + en + "\n", std::string("--lang en") + mouse);
    ASSERT_EQ(a.status, 0) << a.stderr_text;
    ASSERT_EQ(b.status, 0) << b.stderr_text;
    const auto numbers_de = read_state(de), numbers_en = read_state(en);
    ASSERT_GT(numbers_de.size(), 50u);
    EXPECT_EQ(numbers_de, numbers_en) << mouse;
    // The texts the state reports are the language's own.
    EXPECT_NE(read_text(de).find("Erhaltungss"), std::string::npos);
    EXPECT_NE(read_text(en).find("Conservation laws"), std::string::npos);
    EXPECT_NE(read_text(de).find(" r/AE "), std::string::npos);
    EXPECT_NE(read_text(en).find(" r/AU "), std::string::npos);
  }
}

TEST(Languages, GermanIsTheDefaultAndLangDeChangesNoPixel) {
  const std::string plain = temp_path("plain.png"), de = temp_path("de.png");
  const std::string script = pass_title() +
                             "key Enter\nkey Down\nkey Enter\nkey Enter\nkey Enter\n"
                             "polls 200\nkey Esc\nkey Right\nkey Enter\npolls 2\n";
  ASSERT_EQ(run_program(script + "shot " + plain + "\n").status, 0);
  ASSERT_EQ(run_program(script + "shot " + de + "\n", "--lang de").status, 0);
  const auto a = read_shot(plain), b = read_shot(de);
  ASSERT_EQ(a.size(), 640u * 480u);
  EXPECT_EQ(a, b);
}

}  // namespace
