// Parsing of the harness's input scripts.
#include "harness/script.h"

#include <algorithm>
#include <cstdlib>

#include "machine/cp437.h"
#include "machine/key_names.h"
#include "texts/language.h"

namespace harness {

namespace {

// Succeeds only when the number runs to the end of the text, so "12x" and "" fail. strtol itself
// skips leading blanks, takes a sign and clamps a number too big for a long, so range checks are
// left to the callers.
bool parse_long(const std::string& s, long& value) {
  if (s.empty()) return false;
  char* end = nullptr;
  value = std::strtol(s.c_str(), &end, 10);
  return end && *end == '\0';
}

// Each button is one bit of its own, so button states can be combined with | and cleared with & ~.
// On an unknown name `button` keeps its old value.
bool parse_button(const std::string& s, std::uint16_t& button) {
  if (s == "left")
    button = 1;
  else if (s == "right")
    button = 2;
  else if (s == "middle")
    button = 4;
  else
    return false;
  return true;
}

// Text made only of blanks has to return early, because there is no first or last other character
// to cut at.
std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

}  // namespace

// The limit counts characters, not bytes: an escaped control byte counts as one, and so does a
// UTF-8 sequence.
std::string quoted_for_message(const std::string& s) {
  constexpr std::size_t kMostShown = 80;
  std::string q = "'";
  std::size_t shown = 0, i = 0;
  for (; i < s.size() && shown < kMostShown; ++shown) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 32 || b == 127) {
      static const char kHex[] = "0123456789ABCDEF";
      // The high and low half of the byte each give one hex digit: byte 27 (0x1B) becomes \x1B.
      q += {'\\', 'x', kHex[b >> 4], kHex[b & 15]};
      ++i;
      continue;
    }
    // A character of several bytes is shown whole or not at all.
    std::size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80 && n < 4) ++n;
    // Only a lead byte (0xC0 and up) takes its continuation bytes along, at most three. Any other
    // byte advances by one, so malformed UTF-8 cannot stall the loop.
    q.append(s, i, b >= 0xC0 ? n : 1);
    i += b >= 0xC0 ? n : 1;
  }
  q += '\'';
  // Input is left over here only if the limit ended the loop.
  if (i < s.size()) q += "...";
  return q;
}

// Key names are tried first; only then is the text read as a single character.
std::vector<std::uint8_t> script_key_bytes(const std::string& name) {
  if (const NamedKey* k = named_key(name)) return key_bytes(*k);
  std::size_t i = 0;
  if (name.empty()) return {};
  const int b = cp437::from_unicode(cp437::decode_utf8(name, i));
  // Decoding moves `i` past one character, so "ab" stops at 1 of 2 and is refused.
  if (i != name.size() || b < 32 || b == 127) return {};
  return {static_cast<std::uint8_t>(b)};
}

// The reference points into `pause`, so it is valid only as long as that command is.
const std::string& pause_text(const ScriptCommand& pause, std::string_view lang) {
  for (const auto& [code, text] : pause.translations)
    if (code == lang) return text;
  return pause.text;
}

// Commands are appended to `commands`, which is not cleared first. After a failure it still holds
// those parsed before the bad line.
bool parse_script(const std::string& text, std::vector<ScriptCommand>& commands,
                  std::string& error) {
  if (text.size() > kMostScriptBytes) {
    error = kScriptTooLarge;
    return false;
  }
  std::size_t next_line = 0;  // where the next line of `text` begins
  std::string raw;
  int line_no = 0;
  int previous_line = 0;     // the last line that held a command
  int translation_line = 0;  // the last `pause@CODE` line taken
  // Returns false so that a branch can set the message and leave in one statement.
  auto fail = [&](const std::string& what) {
    error = "line " + std::to_string(line_no) + ": " + what;
    return false;
  };
  while (next_line < text.size()) {
    // A last line without a newline ends at the end of the text; `next_line` then lies past it and
    // the loop stops.
    const std::size_t end = std::min(text.find('\n', next_line), text.size());
    raw.assign(text, next_line, end - next_line);
    next_line = end + 1;
    ++line_no;
    // `type` takes its text from `raw`, so the carriage return of a CRLF file must go here, not
    // just in trim().
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string line = trim(raw);
    // Blank and comment lines count for line numbers but leave `previous_line` alone, so they may
    // stand between a pause and its translations.
    if (line.empty() || line[0] == '#') continue;
    // Saved before it is overwritten, since `pause@` has to know which command line came before
    // this one.
    const int last_line = previous_line;
    previous_line = line_no;
    const auto space = line.find_first_of(" \t");
    const std::string word = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : trim(line.substr(space + 1));
    // `type` keeps the rest of the line as written, blanks included (one separator dropped).
    const std::string typed =
        space == std::string::npos ? "" : raw.substr(raw.find(word) + word.size() + 1);
    std::vector<std::string> a;
    if (word != "type") {
      // Words between blanks, as a stream reads them.
      constexpr const char* kBlanks = " \t\n\v\f\r";
      for (std::size_t b = rest.find_first_not_of(kBlanks); b != std::string::npos;) {
        const std::size_t e = std::min(rest.find_first_of(kBlanks, b), rest.size());
        a.push_back(rest.substr(b, e - b));
        b = rest.find_first_not_of(kBlanks, e);
      }
    }
    ScriptCommand c;
    c.line = line_no;
    if (word == "key") {
      if (a.size() != 1) return fail("key needs one key name or character");
      c.kind = ScriptCommand::kKey;
      c.keys = script_key_bytes(a[0]);
      if (c.keys.empty()) return fail("unknown key " + quoted_for_message(a[0]));
      commands.push_back(c);
    } else if (word == "type") {
      // Also catches `type` followed by blanks only: the trimmed line then has no separator.
      if (typed.empty()) return fail("type needs text");
      // One command for the whole text, one byte per keystroke.
      c.kind = ScriptCommand::kType;
      c.keys.reserve(typed.size());
      std::size_t i = 0;
      while (i < typed.size()) {
        // Each call moves `i` on by one character, so a two-byte "ü" becomes one keystroke.
        const int b = cp437::from_unicode(cp437::decode_utf8(typed, i));
        if (b < 32 || b == 127) return fail("type: character without a key");
        c.keys.push_back(static_cast<std::uint8_t>(b));
      }
      commands.push_back(std::move(c));
    } else if (word == "mouse") {
      long x = 0, y = 0;
      if (a.size() != 2 || !parse_long(a[0], x) || !parse_long(a[1], y) || x < 0 || y < 0 ||
          x > 639 || y > 479)
        return fail("mouse needs X (0..639) and Y (0..479)");
      c.kind = ScriptCommand::kMouse;
      c.x = static_cast<int>(x);
      c.y = static_cast<int>(y);
      commands.push_back(c);
    } else if (word == "click" || word == "press" || word == "release") {
      c.kind = word == "click"   ? ScriptCommand::kClick
               : word == "press" ? ScriptCommand::kPress
                                 : ScriptCommand::kRelease;
      if (a.size() > 1 || (word != "click" && a.size() != 1))
        return fail(word + " needs a button (left, right or middle)");
      // A bare `click` keeps the default button 1, left.
      if (!a.empty() && !parse_button(a[0], c.button))
        return fail("unknown button " + quoted_for_message(a[0]));
      commands.push_back(c);
    } else if (word == "polls") {
      if (a.size() != 1 || !parse_long(a[0], c.count) || c.count < 0)
        return fail("polls needs a count of 0 or more");
      c.kind = ScriptCommand::kPolls;
      commands.push_back(c);
    } else if (word == "shot" || word == "state" || word == "describe") {
      if (rest.empty()) return fail(word + " needs a file name");
      c.kind = word == "shot"    ? ScriptCommand::kShot
               : word == "state" ? ScriptCommand::kState
                                 : ScriptCommand::kDescribe;
      // The whole rest of the line is the name, so it may contain blanks.
      c.file = rest;
      commands.push_back(c);
    } else if (word == "pause") {
      c.kind = ScriptCommand::kPause;
      c.text = rest;
      commands.push_back(c);
    } else if (word.rfind("pause@", 0) == 0) {
      // A translation belongs to the pause on the lines just before it, one per language.
      const std::string code = word.substr(6);
      std::string others;  // the languages a pause may be translated into
      bool known = false;
      for (const std::string& other : language_list()) {
        // The first language gets no `pause@` line: its text stands on the pause itself.
        if (other == language_list().front()) continue;
        others += (others.empty() ? "" : "|") + other;
        known = known || other == code;
      }
      if (!known)
        return fail("unknown language in " + quoted_for_message(word) + " (pause@" + others + ")");
      if (commands.empty() || commands.back().kind != ScriptCommand::kPause ||
          (commands.back().line != last_line && translation_line != last_line))
        return fail(word + " must follow a pause line");
      auto& translations = commands.back().translations;
      if (std::any_of(translations.begin(), translations.end(),
                      [&](const auto& t) { return t.first == code; }))
        return fail("a second " + word + " for the same pause");
      if (rest.empty()) return fail(word + " needs text");
      translations.emplace_back(code, rest);
      translation_line = line_no;
    } else if (word == "speed") {
      if (a.size() != 1 || !parse_long(a[0], c.count) || c.count < 0 || c.count > 1000000)
        return fail("speed needs a pace of 0..1000000 (0 = unlimited)");
      c.kind = ScriptCommand::kSpeed;
      commands.push_back(c);
    } else if (word == "quit") {
      if (!a.empty()) return fail("quit takes no argument");
      // Parsing goes on after `quit`, so a bad line further down still fails the script.
      c.kind = ScriptCommand::kQuit;
      commands.push_back(c);
    } else {
      return fail("unknown command " + quoted_for_message(word));
    }
  }
  return true;
}

}  // namespace harness
