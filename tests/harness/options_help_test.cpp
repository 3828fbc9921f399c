// The command line: the help text names every option and the window's keys, --trace and
// --record take a file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/options.h"

namespace {

// Runs the argument parser inside the test process and checks its return status, the text it
// prints and the fields it fills in harness::Options. The tests go through parse_capturing, which
// turns a list of strings into an argv and gathers the output. The status tells the outcomes
// apart: 0 after --help or --version, -1 when the options are accepted, 2 when one is refused.
int parse_capturing(std::vector<std::string> args, harness::Options& o,
                    std::string* out = nullptr) {
  args.insert(args.begin(), "umlaufkurven");
  std::vector<char*> argv;
  // These pointers lead into the strings of args, so the program name has to go in first: a later
  // insert could move the strings and leave argv dangling.
  for (std::string& a : args) argv.push_back(a.data());
  // The messages go through the C library's streams, taken here at their descriptors.
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const int status = harness::parse_arguments(static_cast<int>(argv.size()), argv.data(), o);
  const std::string said = ::testing::internal::GetCapturedStdout();
  const std::string complained = ::testing::internal::GetCapturedStderr();
  if (out) *out = said + complained;
  return status;
}

TEST(Options, HelpNamesEveryOptionAndTheWindowKeys) {
  harness::Options o;
  std::string text;
  ASSERT_EQ(parse_capturing({"--help"}, o, &text), 0);
  for (const char* word : {"--headless",
                           "--script FILE",
                           "--trace FILE",
                           "--record FILE",
                           "--describe FILE",
                           "--no-mouse",
                           "--scale N",
                           "--speed N",
                           "--lesson NAME",
                           "--help",
                           "--version",
                           "F5",
                           "F6",
                           "F7",
                           "F8",
                           "F9",
                           "F11",
                           "F12",
                           "Esc",
                           "mouse"})
    EXPECT_NE(text.find(word), std::string::npos) << word;
  ASSERT_EQ(parse_capturing({"--version"}, o, &text), 0);
  // Searching backwards from position 0 can match only at the very start, so 0 means the text
  // begins with the program name; a match further in would give npos.
  EXPECT_EQ(text.rfind("umlaufkurven ", 0), 0u) << text;
}

TEST(Options, TraceRecordAndDescribeTakeAFileEach) {
  harness::Options o;
  EXPECT_EQ(parse_capturing({"--trace", "run.csv", "--record", "lesson.txt", "--describe",
                             "said.txt", "--headless"},
                            o),
            -1);
  EXPECT_EQ(o.trace_path, "run.csv");
  EXPECT_EQ(o.record_path, "lesson.txt");
  EXPECT_EQ(o.describe_path, "said.txt");
  // Here each option is the last argument, so no file name follows it, and the message has to name
  // the option concerned.
  for (const char* option : {"--trace", "--record", "--describe"}) {
    harness::Options fresh;
    std::string text;
    EXPECT_EQ(parse_capturing({option}, fresh, &text), 2) << option;
    EXPECT_NE(text.find(option), std::string::npos) << text;
  }
}

}  // namespace
