// The command line and the script file it names: what is refused, with one line and status 2.
#include "harness/options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs parse_arguments on `args`; returns its status and what it wrote to stderr.
int parse(std::vector<std::string> args, std::string& err, harness::Options& o) {
  args.insert(args.begin(), "umlaufkurven");
  // argv points into the strings of args, which is a copy owned by this function and stays
  // unchanged until parse_arguments has returned.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  ::testing::internal::CaptureStderr();
  const int status = harness::parse_arguments(static_cast<int>(argv.size()), argv.data(), o);
  err = ::testing::internal::GetCapturedStderr();
  return status;
}

// A number has to consist of digits alone and lie in its range. strtol would skip the blank of "
// 3", take the sign of "+3" and stop quietly after the 3 of "3 ", so these rows pin a stricter
// reading. "-0" is refused for its sign although 0 is in range, and the speed of twenty nines does
// not fit in 64 bits, so it must not wrap round to something acceptable.
TEST(Options, MalformedOrOutOfRangeNumbersAreRefusedInOneLine) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } kCases[] = {
      {{"--scale", " 3"}, "umlaufkurven: bad value for --scale: ' 3' (1..8)\n"},
      {{"--scale", "+3"}, "umlaufkurven: bad value for --scale: '+3' (1..8)\n"},
      {{"--scale", "3 "}, "umlaufkurven: bad value for --scale: '3 ' (1..8)\n"},
      {{"--scale", "-1"}, "umlaufkurven: bad value for --scale: '-1' (1..8)\n"},
      {{"--scale", "0x3"}, "umlaufkurven: bad value for --scale: '0x3' (1..8)\n"},
      {{"--scale", ""}, "umlaufkurven: bad value for --scale: '' (1..8)\n"},
      {{"--scale", "9"}, "umlaufkurven: bad value for --scale: '9' (1..8)\n"},
      {{"--speed", "1000001"},
       "umlaufkurven: bad value for --speed: '1000001' (0..1000000, 0 = unlimited)\n"},
      {{"--speed", "-0"},
       "umlaufkurven: bad value for --speed: '-0' (0..1000000, 0 = unlimited)\n"},
      {{"--speed", "99999999999999999999"},
       "umlaufkurven: bad value for --speed: '99999999999999999999' (0..1000000, 0 = unlimited)\n"},
      {{"--script", ""}, "umlaufkurven: --script needs a file name\n"},
  };
  for (const auto& c : kCases) {
    harness::Options o;
    std::string err;
    // The failure text shows the value under test, so every row needs an option followed by a
    // value; a row with the option alone would index past the end of args.
    EXPECT_EQ(parse(c.args, err, o), 2) << c.args[1];
    EXPECT_EQ(err, c.message);
  }
}

TEST(Options, TheLimitsThemselvesAreAccepted) {
  harness::Options o;
  std::string err;
  EXPECT_EQ(parse({"--scale", "8", "--speed", "1000000"}, err, o), -1) << err;
  EXPECT_EQ(o.scale, 8);
  EXPECT_EQ(o.speed, 1000000);
  // The same Options object is parsed into again, so the lower limits must replace the 8 and
  // 1000000 left by the first call.
  EXPECT_EQ(parse({"--scale", "1", "--speed", "0"}, err, o), -1) << err;
  EXPECT_EQ(o.scale, 1);
  EXPECT_EQ(o.speed, 0);
}

class ScriptFile : public ::testing::Test {
 protected:
  // The process id and the test name go into the folder name, so test programs running at the same
  // time, and the tests within one, do not delete each other's files in TearDown.
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("harness_options_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // load_script on `path`: whether it loaded, and the one line it wrote otherwise.
  bool load(const std::string& path, std::string& err,
            std::vector<harness::ScriptCommand>& commands) {
    // Everything but the script path keeps its default. Commands land in the caller's vector and
    // the error line in err.
    harness::Options o;
    o.script_path = path;
    ::testing::internal::CaptureStderr();
    const bool ok = harness::load_script(o, commands);
    err = ::testing::internal::GetCapturedStderr();
    return ok;
  }
  fs::path dir_;
};

TEST_F(ScriptFile, AFolderIsNoScript) {
  std::vector<harness::ScriptCommand> c;
  std::string err;
  // On Linux a folder can be opened like a file and fails only when read, so it gets a message of
  // its own instead of the one for an unreadable script.
  EXPECT_FALSE(load(dir_.string(), err, c));
  EXPECT_EQ(err, "umlaufkurven: " + dir_.string() + ": is a folder, not a script\n");
}

TEST_F(ScriptFile, MoreThan16MBIsRefusedWithTheLimitNamed) {
  const std::string big = (dir_ / "big.txt").string();
  std::vector<harness::ScriptCommand> c;
  std::string err;
  // A file of blank lines exactly at the limit loads; one byte more does not.
  std::ofstream(big) << std::string(harness::kMostScriptBytes - 5, '\n') << "quit\n";
  // The stream was a temporary that closed at the end of its statement, so the file is complete
  // here. Its size is (limit - 5) line feeds plus the 5 bytes of "quit" and its line feed, exactly
  // the limit, and the blank lines yield no commands.
  EXPECT_TRUE(load(big, err, c)) << err;
  EXPECT_EQ(c.size(), 1u);
  // resize_file lengthens the file with a zero byte, which takes it one past the limit without
  // writing the text again.
  fs::resize_file(big, harness::kMostScriptBytes + 1);
  EXPECT_FALSE(load(big, err, c));
  EXPECT_EQ(err, "umlaufkurven: " + big + ": a script may hold at most 16 MB\n");
  // A file far too large is refused without being read.
  fs::resize_file(big, std::uintmax_t{1} << 40);
  EXPECT_FALSE(load(big, err, c));
  EXPECT_EQ(err, "umlaufkurven: " + big + ": a script may hold at most 16 MB\n");
}

TEST_F(ScriptFile, AnEndlessDeviceIsReadOnlyUpToTheLimit) {
  std::vector<harness::ScriptCommand> c;
  std::string err;
  // A device has no length that could be checked beforehand, so the limit has to take effect
  // during the reading; otherwise this call would not return.
  EXPECT_FALSE(load("/dev/zero", err, c));
  EXPECT_EQ(err, "umlaufkurven: /dev/zero: a script may hold at most 16 MB\n");
}

TEST_F(ScriptFile, AMissingFileCannotBeRead) {
  std::vector<harness::ScriptCommand> c;
  std::string err;
  // SetUp made the folder afresh for this test, so no file of this name is in it.
  const std::string path = (dir_ / "fehlt.txt").string();
  EXPECT_FALSE(load(path, err, c));
  EXPECT_EQ(err, "umlaufkurven: " + path + ": cannot read the script\n");
}

}  // namespace
