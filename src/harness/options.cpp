// Command-line options and the loading of the script file.
#include "harness/options.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "harness/lesson_files.h"
#include "harness/stdio_text.h"
#include "machine/cp437.h"
#include "texts/language.h"

#ifndef UMLAUF_VERSION
// Fills an Options object from the command line, then loads the script it names. parse_arguments
// walks argv once from left to right and writes each value as it meets it, so a later option
// overwrites an earlier one, and those before a bad argument have already taken effect when it
// returns 2. --script and --lesson share script_path, so the last of them decides. load_script
// runs on the filled Options: it reads the file through read_script_file, which keeps the size
// limit, and hands the text to parse_script. The language is no field of Options; --lang switches
// it during parsing.
#define UMLAUF_VERSION "unknown"
#endif

namespace harness {
namespace {

// The usage text, in three parts around the names of the backends and of the languages.
const char* kUsageStart =
    "Usage: umlaufkurven [OPTIONS]\n"
    "Interactive teaching program for orbits in the Sun's gravity.\n"
    "\n"
    "  --headless         run without a window and without sound (virtual clock);\n"
    "                     the same as --backend headless\n"
    "  --backend NAME     run on the backend NAME, one of:";
// Begins with a newline because kUsageStart stops in the middle of a line, which --help completes
// with the backend names.
const char* kUsageRest =
    "\n"
    "  --script FILE      feed the input script FILE to the program\n"
    "  --lesson NAME      replay the ready lesson NAME (lessons/NAME.txt); Space or\n"
    "                     Enter goes on after each of its pauses\n"
    "  --trace FILE       write every step of every run to FILE as CSV\n"
    "  --record FILE      write what the user does as a script to FILE; --script FILE\n"
    "                     replays it (with the same --no-mouse setting)\n"
    "  --describe FILE    write every announcement to FILE, one line each: the run's\n"
    "                     time in years, a tab, the text\n"
    "  --speak            say the announcements through speech-dispatcher; F3 switches\n"
    "                     speech on and off at any time\n"
    "  --no-mouse         run as if no mouse were installed\n"
    "  --scale N          window pixels per screen pixel (1..8, default 2)\n"
    "  --speed N          most run steps and animation frames per second, 0 = unlimited,\n"
    "                     for the whole session (default: each topic's own pace);\n"
    "                     F5 halves and F6 doubles it while running\n"
    "  --lang LANG        the language of the program's texts, one of:";
const char* kUsageEnd =
    "\n"
    "  --help             show this text and exit\n"
    "  --version          show the version and exit\n"
    "\n"
    "Keys of the program: cursor keys, Enter, Esc, Space, Home, End, PgUp, PgDn, Del,\n"
    "Backspace and the mouse. In the window: F3 switches speech, F4 the orbit's tone,\n"
    "F7 says the situation now (topic, time, distance, speed, the orbit), F5 halves and\n"
    "F6 doubles the pace, F8 starts and stops recording a lesson\n"
    "(umlaufkurven-lektion-YYYYMMDD-HHMMSS.txt),\n"
    "F9 starts and stops run data (umlaufkurven-bahndaten-YYYYMMDD-HHMMSS.csv), F11\n"
    "toggles fullscreen, F12 writes a screenshot umlaufkurven-YYYYMMDD-HHMMSS.png; all\n"
    "to the current folder. See umlaufkurven(1) for the script format.\n";

// Digits only: no blank, no sign, nothing after them.
bool parse_int(const char* s, int lo, int hi, int& value) {
  // strtol by itself would skip leading blanks and take a sign, so the first character is checked
  // here. An empty string fails too, its terminator being no digit.
  if (*s < '0' || *s > '9') return false;
  char* end = nullptr;
  const long v = std::strtol(s, &end, 10);
  // Text left after the digits, as in "8x", is refused. A number too long for a long comes back
  // from strtol as LONG_MAX and fails the test against hi, so errno need not be read. value is
  // written only after these tests.
  if (!end || *end || end == s || v < lo || v > hi) return false;
  value = static_cast<int>(v);
  return true;
}

// The script's text, refused when it is a folder or longer than a script may be; a pipe or a
// device is read up to that length.
bool read_script_file(const std::string& path, std::string& text, std::string& error) {
  std::error_code ec;
  // With the error code passed in, a missing path does not throw. Its status is neither folder nor
  // regular file, so it goes on to fopen, whose failure gives the message.
  const auto status = std::filesystem::status(path, ec);
  if (std::filesystem::is_directory(status)) {
    error = "is a folder, not a script";
    return false;
  }
  // The order matters: file_size sets ec, so ec is tested after it. A failed query returns the
  // largest possible number, which without the last test would be reported as a script that is too
  // large.
  if (std::filesystem::is_regular_file(status) &&
      std::filesystem::file_size(path, ec) > kMostScriptBytes && !ec) {
    error = kScriptTooLarge;
    return false;
  }
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) {
    error = "cannot read the script";
    return false;
  }
  // Read in pieces until the end, or until there is more than a script may hold.
  char piece[1 << 16];
  text.clear();
  std::size_t n = 0;
  // A text of exactly kMostScriptBytes is read once more, which tells a script that just fits from
  // one that goes on. The text passes the limit by at most one piece, 65536 bytes, even from an
  // endless device.
  while (text.size() <= kMostScriptBytes && (n = std::fread(piece, 1, sizeof piece, in)) > 0)
    text.append(piece, n);
  // Asked before fclose, after which the stream may not be used. fread returns 0 both at the end
  // and on an error, so the loop cannot tell them apart.
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) {
    error = "cannot read the script";
    return false;
  }
  // Needed besides the earlier size test: a pipe or a device has no size to ask for, and a regular
  // file may have grown since.
  if (text.size() > kMostScriptBytes) {
    error = kScriptTooLarge;
    return false;
  }
  return true;
}

}  // namespace

int parse_arguments(int argc, char** argv, Options& o, std::span<const std::string_view> backends) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument, whatever it looks like, and moves i past it: in "--script --speak"
    // the file name is "--speak". Without a next argument it reports that and returns null, on
    // which the callers return 2.
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        write_parts(stderr, {"umlaufkurven: ", name, " needs a value\n"});
        return nullptr;
      }
      return argv[++i];
    };
    // Ends the parsing at once, so arguments after --help are not looked at, while a bad one
    // before it has already ended the program with 2.
    if (a == "--help" || a == "-h") {
      write_parts(stdout, {kUsageStart});
      for (std::size_t k = 0; k < backends.size(); ++k)
        write_parts(stdout, {(k ? ", " : " "), backends[k]});
      write_parts(stdout, {kUsageRest});
      // The languages in the catalogues' order, German the default, each by its own name.
      for (const TextCatalogue* c : all_catalogues())
        write_parts(stdout, {c == all_catalogues().front() ? "\n                     " : ", ",
                             c->code, " (", cp437::to_utf8((*c)[Tx::LanguageName]),
                             c == all_catalogues().front() ? ", the default)" : ")"});
      write_parts(stdout, {kUsageEnd});
      return 0;
    } else if (a == "--version") {
      write_parts(stdout, {"umlaufkurven ", UMLAUF_VERSION, "\n"});
      return 0;
    } else if (a == "--headless") {
      // Set directly, without the lookup in backends that --backend makes.
      o.backend = "headless";
    } else if (a == "--backend") {
      const char* v = value("--backend");
      if (!v) return 2;
      // The comparison is by content, since the list holds string_views. An empty list skips the
      // test and takes the name as it is.
      if (!backends.empty() && std::find(backends.begin(), backends.end(), v) == backends.end()) {
        write_parts(stderr, {"umlaufkurven: unknown backend '", v, "' ("});
        for (std::size_t k = 0; k < backends.size(); ++k)
          write_parts(stderr, {(k ? ", " : ""), backends[k]});
        write_parts(stderr, {")\n"});
        return 2;
      }
      o.backend = v;
    } else if (a == "--speak") {
      o.speak = true;
    } else if (a == "--no-mouse") {
      o.no_mouse = true;
    } else if (a == "--script") {
      const char* v = value("--script");
      if (!v) return 2;
      // An empty script_path means "no script" to load_script, so an empty name would pass without
      // a word if it were not refused here.
      if (!*v) {
        write_parts(stderr, {"umlaufkurven: --script needs a file name\n"});
        return 2;
      }
      o.script_path = v;
    } else if (a == "--lesson") {
      const char* v = value("--lesson");
      if (!v) return 2;
      // From here on a lesson is an ordinary script file. An empty path from lesson_path counts as
      // "no such lesson".
      o.script_path = lesson_path(v);
      if (o.script_path.empty()) {
        write_parts(stderr, {"umlaufkurven: no lesson '", v, "' in lessons/ (see --help)\n"});
        return 2;
      }
    } else if (a == "--trace" || a == "--record" || a == "--describe") {
      const char* v = value(a.c_str());
      if (!v) return 2;
      // Only --describe refuses an empty name here. For --trace and --record it leaves the path
      // empty, which stands for no file.
      if (!*v && a == "--describe") {
        write_parts(stderr, {"umlaufkurven: --describe needs a file name\n"});
        return 2;
      }
      (a == "--trace" ? o.trace_path : a == "--record" ? o.record_path : o.describe_path) = v;
    } else if (a == "--scale") {
      const char* v = value("--scale");
      if (!v) return 2;
      if (!parse_int(v, 1, 8, o.scale)) {
        write_parts(stderr, {"umlaufkurven: bad value for --scale: '", v, "' (1..8)\n"});
        return 2;
      }
    } else if (a == "--speed") {
      const char* v = value("--speed");
      if (!v) return 2;
      if (!parse_int(v, 0, 1000000, o.speed)) {
        write_parts(stderr, {"umlaufkurven: bad value for --speed: '", v,
                             "' (0..1000000, 0 = unlimited)\n"});
        return 2;
      }
      // Tells "--speed 100" from no --speed at all, as speed is 100 in both cases.
      o.speed_given = true;
    } else if (a == "--lang") {
      const char* v = value("--lang");
      if (!v) return 2;
      const auto& list = language_list();
      if (std::find(list.begin(), list.end(), v) == list.end()) {
        write_parts(stderr, {"umlaufkurven: unknown language for --lang: '", v, "' (",
                             language_codes(), ")\n"});
        return 2;
      }
      // A language of the list whose catalogue is not there (the page could not fetch its
      // file) leaves German, said in one line.
      if (!choose_language(v))
        write_parts(stderr, {"umlaufkurven: the texts of '", v, "' are missing; German instead\n"});
    } else {
      write_parts(stderr, {"umlaufkurven: unknown argument '", a, "' (see --help)\n"});
      return 2;
    }
  }
  return -1;
}

bool load_script(const Options& options, std::vector<ScriptCommand>& commands) {
  // Cleared before anything else, so that no commands of an earlier load remain when there is no
  // script or the file cannot be read.
  commands.clear();
  if (options.script_path.empty()) return true;
  std::string text, error;
  // The parser runs only on a text that was read completely. Both steps put their reason into the
  // same error string, so one message serves for either failure.
  if (!read_script_file(options.script_path, text, error) || !parse_script(text, commands, error)) {
    write_parts(stderr, {"umlaufkurven: ", options.script_path, ": ", error, "\n"});
    return false;
  }
  return true;
}

}  // namespace harness
