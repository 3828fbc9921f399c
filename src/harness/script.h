// The input script of the harness: one command per line, run one after another at the
// program's input polls (see the README for the command list).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace harness {

struct ScriptCommand {
  enum Kind {
    kKey,
    kMouse,
    kClick,
    kPress,
    kRelease,
    kPolls,
    kShot,
    kState,
    kQuit,
    kType,
    kPause,
    kSpeed,
    kDescribe
  };
  Kind kind = kKey;
  int line = 0;  // line number in the file, for messages
  // kKey: the bytes READKEY delivers (0 and a scan code for special keys); kType: one byte
  // per keystroke, typed one after another.
  std::vector<std::uint8_t> keys;
  int x = 0, y = 0;          // kMouse
  std::uint16_t button = 1;  // kClick, kPress, kRelease
  long count = 0;            // kPolls; kSpeed: the pace
  std::string file;          // kShot, kState, kDescribe
  std::string text;          // kPause: what the pause shows (UTF-8), German
  // kPause: the same in other languages, (code, text) from the `pause@CODE` lines after it.
  std::vector<std::pair<std::string, std::string>> translations;
};

// The text a pause shows in language `lang` ("de", "en", ...): the lesson's text in that
// language where it has one, otherwise the German one.
const std::string& pause_text(const ScriptCommand& pause, std::string_view lang);

// The most bytes a script may hold; a longer one is refused before it is parsed.
constexpr std::size_t kMostScriptBytes = std::size_t{16} << 20;
// The refusal of a longer script.
inline constexpr const char* kScriptTooLarge = "a script may hold at most 16 MB";

// Parses script text. On an unknown command or a bad argument returns false with
// "line N: ..." in `error`, quoting at most 80 characters of the line's text.
bool parse_script(const std::string& text, std::vector<ScriptCommand>& commands,
                  std::string& error);

// Up to 80 characters of `text` in single quotes for a message, control bytes written as \xHH
// and "..." after the quote when the text is longer.
std::string quoted_for_message(const std::string& text);

// Key bytes for a key name or a single character (UTF-8); empty when unknown.
std::vector<std::uint8_t> script_key_bytes(const std::string& name);

}  // namespace harness
