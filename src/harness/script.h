// The input script of the harness: one command per line, run one after another at the
// program's input polls (see the README for the command list).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace harness {

struct ScriptCommand {
  enum Kind { kKey, kMouse, kClick, kPress, kRelease, kPolls, kShot, kState, kQuit };
  Kind kind = kKey;
  int line = 0;  // line number in the file, for messages
  std::vector<std::uint8_t>
      keys;          // kKey: the bytes READKEY delivers (0 and a scan code for special keys)
  int x = 0, y = 0;  // kMouse
  std::uint16_t button = 1;  // kClick, kPress, kRelease
  long count = 0;            // kPolls
  std::string file;          // kShot, kState
};

// Parses script text. On an unknown command or a bad argument returns false with
// "line N: ..." in `error`.
bool parse_script(const std::string& text, std::vector<ScriptCommand>& commands,
                  std::string& error);

// Key bytes for a key name or a single character (UTF-8); empty when unknown.
std::vector<std::uint8_t> script_key_bytes(const std::string& name);

}  // namespace harness
