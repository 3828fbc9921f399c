// Parsing of harness scripts: commands, key names and the line numbers of errors.
#include "harness/script.h"

#include <gtest/gtest.h>

#include "machine/console.h"

namespace harness {
namespace {

TEST(ScriptParse, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
  const std::string text =
      "# a comment\n\nkey 2\nkey Up\nkey \xC3\xA4\ntype 1.5e3\nmouse 10 20\nclick\nclick right\n"
      "press middle\nrelease middle\npolls 40\nshot out.png\nstate s.json\nquit\n";
  std::vector<ScriptCommand> c;
  std::string error;
  ASSERT_TRUE(parse_script(text, c, error)) << error;
  ASSERT_EQ(c.size(), 17u);
  EXPECT_EQ(c[0].keys, (std::vector<std::uint8_t>{'2'}));
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[1].keys, (std::vector<std::uint8_t>{0, scan::kUp}));
  EXPECT_EQ(c[2].keys, (std::vector<std::uint8_t>{0x84}));  // ä in code page 437
  for (int i = 3; i < 8; ++i) EXPECT_EQ(c[i].kind, ScriptCommand::kKey);
  EXPECT_EQ(c[7].keys, (std::vector<std::uint8_t>{'3'}));
  EXPECT_EQ(c[8].kind, ScriptCommand::kMouse);
  EXPECT_EQ(c[8].x, 10);
  EXPECT_EQ(c[8].y, 20);
  EXPECT_EQ(c[9].button, 1);
  EXPECT_EQ(c[10].button, 2);
  EXPECT_EQ(c[11].kind, ScriptCommand::kPress);
  EXPECT_EQ(c[11].button, 4);
  EXPECT_EQ(c[13].count, 40);
  EXPECT_EQ(c[14].file, "out.png");
  EXPECT_EQ(c[15].kind, ScriptCommand::kState);
  EXPECT_EQ(c[16].kind, ScriptCommand::kQuit);
}

TEST(ScriptParse, TypeKeepsBlanksOfTheText) {
  std::vector<ScriptCommand> c;
  std::string error;
  ASSERT_TRUE(parse_script("type 1 2\n", c, error));
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[1].keys, (std::vector<std::uint8_t>{' '}));
}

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
               {"quit now\n", "line 1: quit takes no argument"},
               {"type \xE2\x82\xAC\n", "line 1: type: character without a key"}};
  for (const auto& k : cases) {
    std::vector<ScriptCommand> c;
    std::string error;
    EXPECT_FALSE(parse_script(k.text, c, error)) << k.text;
    EXPECT_EQ(error, k.message);
  }
}

}  // namespace
}  // namespace harness
