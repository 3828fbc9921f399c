// --lang: the language of the program's texts, named in --help; an unknown one is refused in
// one line with status 2 and leaves German.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/options.h"
#include "texts/language.h"

namespace {

// Checks --lang by its effect on the program-wide language, read back with language_code(). The
// helper parse hands back standard output and standard error apart, since the help is looked for
// in the first and a refusal is compared with the whole of the second. The filled Options are
// dropped, as no test here looks at them.
int parse(std::vector<std::string> args, std::string& out, std::string& err) {
  args.insert(args.begin(), "umlaufkurven");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  harness::Options o;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const int status = harness::parse_arguments(static_cast<int>(argv.size()), argv.data(), o);
  out = ::testing::internal::GetCapturedStdout();
  err = ::testing::internal::GetCapturedStderr();
  return status;
}

class LangOption : public ::testing::Test {
 protected:
  // An accepted --lang changes a global that outlives the call, so without this reset the next
  // test in the process would start in the language chosen here.
  void TearDown() override { language = Language{}; }
};

TEST_F(LangOption, ChoosesTheCatalogue) {
  std::string out, err;
  EXPECT_EQ(parse({"--headless", "--lang", "en"}, out, err), -1) << err;
  EXPECT_EQ(language_code(), "en");
  EXPECT_EQ(parse({"--lang", "fr"}, out, err), -1) << err;
  EXPECT_EQ(language_code(), "fr");
  // German follows French, so this passes only if the option really sets it, not because it is the
  // default.
  EXPECT_EQ(parse({"--lang", "de"}, out, err), -1) << err;
  EXPECT_EQ(language_code(), "de");
}

TEST_F(LangOption, UnknownOrMissingLanguageIsOneLineAndStatusTwo) {
  // The codes are matched by case, so FR is unknown although fr is accepted. An empty string
  // counts as a value that was given, and only an absent one gets the other message.
  const struct {
    std::vector<std::string> args;
    std::string message;
  } kCases[] = {
      {{"--lang", "zz"},
       "umlaufkurven: unknown language for --lang: 'zz' (" + language_codes() + ")\n"},
      {{"--lang", "FR"},
       "umlaufkurven: unknown language for --lang: 'FR' (" + language_codes() + ")\n"},
      {{"--lang", ""},
       "umlaufkurven: unknown language for --lang: '' (" + language_codes() + ")\n"},
      {{"--lang"}, "umlaufkurven: --lang needs a value\n"},
  };
  for (const auto& c : kCases) {
    std::string out, err;
    EXPECT_EQ(parse(c.args, out, err), 2) << c.message;
    EXPECT_EQ(err, c.message);
    // TearDown does not run between the cases, so this also shows that no earlier refusal in the
    // loop changed the language.
    EXPECT_EQ(language_code(), "de");
  }
}

// Every language of the list, by its code and its own name.
TEST_F(LangOption, HelpNamesEveryLanguage) {
  std::string out, err;
  ASSERT_EQ(parse({"--help"}, out, err), 0);
  EXPECT_NE(out.find("--lang LANG"), std::string::npos) << out;
  EXPECT_NE(out.find("de (Deutsch, the default)"), std::string::npos) << out;
  EXPECT_NE(out.find("en (English)"), std::string::npos) << out;
  EXPECT_NE(out.find("fr (Français)"), std::string::npos) << out;
}

}  // namespace
