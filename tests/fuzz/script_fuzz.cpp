// The script parser on any text. Checks: an accepted script holds only commands the runner
// can carry out; a refused one gets one short printable line naming where.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "harness/script.h"

namespace {

// Aborting is how a broken check reaches libFuzzer, which then saves the input that led there.
[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
  std::abort();
}

// last_line runs through the calls for one script, starting at 0, so commands must come in line
// order; equal lines pass, since only a smaller one fails.
void check_command(const harness::ScriptCommand& c, int lines, int& last_line) {
  using C = harness::ScriptCommand;
  if (c.line < last_line || c.line < 1 || c.line > lines) fail("line out of order", "");
  last_line = c.line;
  switch (c.kind) {
    case C::kKey:
      if (c.keys.empty() || c.keys.size() > 2) fail("key bytes", std::to_string(c.keys.size()));
      // Two bytes stand for a special key: a 0, then a second byte that is not checked. A single
      // byte may be neither 0 nor 127.
      if (c.keys.size() == 2 && c.keys[0] != 0) fail("special key without 0", "");
      if (c.keys.size() == 1 && (c.keys[0] == 0 || c.keys[0] == 127)) fail("key byte", "");
      break;
    case C::kType:
      if (c.keys.empty()) fail("type without keys", "");
      for (std::uint8_t b : c.keys)
        if (b < 32 || b == 127) fail("typed control byte", std::to_string(b));
      break;
    case C::kMouse:
      if (c.x < 0 || c.x > 639 || c.y < 0 || c.y > 479) fail("pointer off the screen", "");
      break;
    case C::kClick:
    case C::kPress:
    case C::kRelease:
      // Each button is one bit, so a sum such as 3 fails.
      if (c.button != 1 && c.button != 2 && c.button != 4) fail("button", "");
      break;
    case C::kPolls:
      if (c.count < 0) fail("negative polls", "");
      break;
    case C::kShot:
    case C::kState:
      if (c.file.empty()) fail("no file name", "");
      break;
    case C::kQuit:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<harness::ScriptCommand> commands;
  std::string error;
  int lines = 1;
  // One more than the newlines: a text with one newline gives 2, the highest line a command may
  // name.
  for (char ch : text) lines += ch == '\n';
  if (harness::parse_script(text, commands, error)) {
    if (!error.empty()) fail("accepted with a message", error);
    int last = 0;
    for (const auto& c : commands) check_command(c, lines, last);
    return 0;
  }
  // "line N: " and a reason quoting at most 80 characters, escaped: no control byte, short.
  if (error.rfind("line ", 0) != 0) fail("message names no line", error);
  // With four characters for each quoted one, the limit is 120 + 320 = 440 bytes.
  if (error.size() > 120 + 80 * 4) fail("message too long", std::to_string(error.size()));
  // Read as unsigned: where char is signed, 0xC3 would be negative and count as a control byte.
  for (unsigned char ch : error)
    if (ch < 32 || ch == 127) fail("control byte in message", error);
  return 0;
}
