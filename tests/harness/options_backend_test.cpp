// --backend takes a name of the edition's list, --headless is the short form of the first,
// and --help lists the names.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "harness/options.h"

namespace {

// Runs the argument parser on made-up command lines and checks the returned status, the chosen
// backend and the printed text. The tests go through parse, which passes this list to
// parse_arguments and captures both output streams. Status -1 comes with accepted arguments, 0
// with the help text and 2 with a refusal.
constexpr std::string_view kNames[] = {"headless", "sdl_window", "frame_buffer"};

int parse(std::vector<std::string> args, harness::Options& o, std::string* out = nullptr) {
  args.insert(args.begin(), "umlaufkurven");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  // The messages go through the C library's streams, taken here at their descriptors.
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const int status =
      harness::parse_arguments(static_cast<int>(argv.size()), argv.data(), o, kNames);
  const std::string said = ::testing::internal::GetCapturedStdout();
  const std::string complained = ::testing::internal::GetCapturedStderr();
  if (out) *out = said + complained;
  return status;
}

TEST(BackendOption, TakesEveryNameOfTheList) {
  for (std::string_view name : kNames) {
    harness::Options o;
    EXPECT_EQ(parse({"--backend", std::string(name)}, o), -1) << name;
    EXPECT_EQ(o.backend, name);
  }
}

TEST(BackendOption, HeadlessIsTheShortFormAndWithoutEitherTheEditionChooses) {
  harness::Options o;
  EXPECT_EQ(parse({}, o), -1);
  EXPECT_EQ(o.backend, "");
  EXPECT_EQ(parse({"--headless"}, o), -1);
  EXPECT_EQ(o.backend, "headless");
  // The last of the two counts, as with every other option.
  EXPECT_EQ(parse({"--headless", "--backend", "frame_buffer"}, o), -1);
  EXPECT_EQ(o.backend, "frame_buffer");
}

TEST(BackendOption, AnUnknownOrMissingNameIsRefusedWithTheList) {
  harness::Options o;
  std::string text;
  EXPECT_EQ(parse({"--backend", "window"}, o, &text), 2);
  // Compared whole, so any further output on either stream fails the test.
  EXPECT_EQ(text, "umlaufkurven: unknown backend 'window' (headless, sdl_window, frame_buffer)\n");
  EXPECT_EQ(parse({"--backend"}, o, &text), 2);
  EXPECT_NE(text.find("--backend needs a value"), std::string::npos) << text;
}

TEST(BackendOption, HelpListsTheNames) {
  harness::Options o;
  std::string text;
  ASSERT_EQ(parse({"--help"}, o, &text), 0);
  EXPECT_NE(text.find("--backend NAME"), std::string::npos) << text;
  EXPECT_NE(text.find("one of: headless, sdl_window, frame_buffer\n"), std::string::npos) << text;
}

}  // namespace
