// Parsing of harness scripts: commands, key names and the line numbers of errors.
#include "harness/script.h"

#include <gtest/gtest.h>

#include "machine/console.h"

namespace harness {
namespace {

// Feeds literal scripts to parse_script and checks either the commands or the error text that
// comes back. A script that parses returns true and fills the vector; a refused one returns false
// and leaves its message in `error`. Where commands are inspected, the vector's size is asserted
// first, so a short result ends the test instead of being indexed past its end. Keys are compared
// as bytes: one code page 437 byte for a character, or 0 followed by a scan code for keys such as
// Up.
TEST(ScriptParse, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
  const std::string text =
      "# a comment\n\nkey 2\nkey Up\nkey \xC3\xA4\ntype 1.5e3\nmouse 10 20\nclick\nclick right\n"
      "press middle\nrelease middle\npolls 40\nshot out.png\nstate s.json\ndescribe d.json\nquit\n";
  std::vector<ScriptCommand> c;
  std::string error;
  ASSERT_TRUE(parse_script(text, c, error)) << error;
  ASSERT_EQ(c.size(), 14u);
  EXPECT_EQ(c[0].keys, (std::vector<std::uint8_t>{'2'}));
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[1].keys, (std::vector<std::uint8_t>{0, scan::kUp}));
  EXPECT_EQ(c[2].keys, (std::vector<std::uint8_t>{0x84}));  // ä in code page 437
  EXPECT_EQ(c[3].kind, ScriptCommand::kType);
  EXPECT_EQ(c[3].keys, (std::vector<std::uint8_t>{'1', '.', '5', 'e', '3'}));
  EXPECT_EQ(c[4].kind, ScriptCommand::kMouse);
  EXPECT_EQ(c[4].x, 10);
  EXPECT_EQ(c[4].y, 20);
  // A bare `click` gives button 1, `right` gives 2 and `middle` gives 4: the values double from
  // one to the next, they do not run 1, 2, 3.
  EXPECT_EQ(c[5].button, 1);
  EXPECT_EQ(c[6].button, 2);
  EXPECT_EQ(c[7].kind, ScriptCommand::kPress);
  EXPECT_EQ(c[7].button, 4);
  EXPECT_EQ(c[9].count, 40);
  EXPECT_EQ(c[10].file, "out.png");
  EXPECT_EQ(c[11].kind, ScriptCommand::kState);
  EXPECT_EQ(c[12].kind, ScriptCommand::kDescribe);
  EXPECT_EQ(c[12].file, "d.json");
  EXPECT_EQ(c[13].kind, ScriptCommand::kQuit);
}

TEST(ScriptParse, TypeKeepsBlanksOfTheTextInOneCommand) {
  std::vector<ScriptCommand> c;
  std::string error;
  ASSERT_TRUE(parse_script("type  1 \xC3\xA4 \n", c, error));
  ASSERT_EQ(c.size(), 1u);
  // One blank after `type` is the separator; the second already belongs to the text, as does the
  // one before the line end. The two UTF-8 bytes of the umlaut become the single byte 0x84, so
  // five keys result.
  EXPECT_EQ(c[0].keys, (std::vector<std::uint8_t>{' ', '1', ' ', 0x84, ' '}));
}

// A long `type` line is one command holding its text once, not one command per keystroke.
TEST(ScriptParse, ALongTypeLineIsOneCommand) {
  std::vector<ScriptCommand> c;
  std::string error;
  ASSERT_TRUE(parse_script("type " + std::string(1 << 20, 'x') + "\nkey 1\n", c, error));
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].keys.size(), std::size_t{1} << 20);
  EXPECT_EQ(c[1].line, 2);
}

TEST(ScriptParse, AScriptLongerThanTheLimitIsRefusedBeforeParsing) {
  std::vector<ScriptCommand> c;
  std::string error;
  // Newlines alone make a script of blank lines, so its length is the one thing that can get it
  // refused. Exactly kMostScriptBytes still parses; one byte more fails, with a message that has
  // no "line N:" because it concerns the whole script.
  std::string text(kMostScriptBytes, '\n');
  EXPECT_TRUE(parse_script(text, c, error)) << error;
  text += "\n";
  EXPECT_FALSE(parse_script(text, c, error));
  EXPECT_EQ(error, "a script may hold at most 16 MB");
}

// Ctrl+N gives 14 because N is the 14th letter. A single letter such as P stands for itself, even
// though longer names begin with it.
TEST(ScriptParse, NamedKeysGiveTheirCodes) {
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {{"Enter", {13}},     {"Esc", {27}},     {"Space", {32}},   {"Backspace", {8}},
               {"Tab", {9}},        {"Ctrl+N", {14}},  {"Down", {0, 80}}, {"Left", {0, 75}},
               {"Right", {0, 77}},  {"Home", {0, 71}}, {"End", {0, 79}},  {"PgUp", {0, 73}},
               {"PgDn", {0, 81}},   {"Ins", {0, 82}},  {"Del", {0, 83}},  {"P", {'P'}},
               {"\xC3\x9F", {0xE1}}};
  for (const auto& k : cases) EXPECT_EQ(script_key_bytes(k.name), k.bytes) << k.name;
}

TEST(ScriptParse, ErrorsNameTheLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {{"key 2\njump\n", "line 2: unknown command 'jump'"},
               {"key Enterr\n", "line 1: unknown key 'Enterr'"},
               {"key\n", "line 1: key needs one key name or character"},
               {"\n\nmouse 640 0\n", "line 3: mouse needs X (0..639) and Y (0..479)"},
               {"mouse 1\n", "line 1: mouse needs X (0..639) and Y (0..479)"},
               {"click up\n", "line 1: unknown button 'up'"},
               {"press\n", "line 1: press needs a button (left, right or middle)"},
               {"polls -1\n", "line 1: polls needs a count of 0 or more"},
               {"polls 3x\n", "line 1: polls needs a count of 0 or more"},
               {"shot\n", "line 1: shot needs a file name"},
               {"describe\n", "line 1: describe needs a file name"},
               {"quit now\n", "line 1: quit takes no argument"},
               {"type \xE2\x82\xAC\n", "line 1: type: character without a key"},
               // Control bytes are escaped; at most 80 characters of the line are quoted.
               {"ju\x01mp\x1B[0m\n", "line 1: unknown command 'ju\\x01mp\\x1B[0m'"},
               {"key \x7F\n", "line 1: unknown key '\\x7F'"}};
  for (const auto& k : cases) {
    std::vector<ScriptCommand> c;
    std::string error;
    EXPECT_FALSE(parse_script(k.text, c, error)) << k.text;
    EXPECT_EQ(error, k.message);
  }
}

TEST(ScriptParse, ErrorsQuoteAtMost80CharactersOfTheLine) {
  const struct {
    // A std::string and not a C string, since one case consists of zero bytes, which would end a C
    // string at once.
    std::string line;
    std::string quoted;
  } cases[] = {
      {std::string(80, 'a'), "'" + std::string(80, 'a') + "'"},
      {std::string(81, 'a'), "'" + std::string(80, 'a') + "'..."},
      {std::string(1000000, '\0'), "'" +
                                       [] {
                                         // The limit counts characters of the script, not of the
                                         // output: 80 zero bytes are quoted as 80 escapes of four
                                         // characters each, 320 in all.
                                         std::string s;
                                         for (int i = 0; i < 80; ++i) s += "\\x00";
                                         return s;
                                       }() +
                                       "'..."},
      // A character of several bytes counts once and is never cut.
      {std::string(79, 'a') + "\xC3\xA4\xC3\xA4", "'" + std::string(79, 'a') + "\xC3\xA4'..."},
  };
  for (const auto& k : cases) {
    std::vector<ScriptCommand> c;
    std::string error;
    EXPECT_FALSE(parse_script(k.line + "\n", c, error));
    EXPECT_EQ(error, "line 1: unknown command " + k.quoted);
  }
}

}  // namespace
}  // namespace harness
