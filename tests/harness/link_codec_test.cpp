// The session link: every script comes back byte for byte, a recorded five-minute lesson fits
// the page address, and a damaged or foreign fragment is refused whole.
#include "harness/link_codec.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "harness/script.h"
#include "machine/cp437.h"
#include "texts/language.h"

namespace {

using harness::decode_session_link;
using harness::encode_session_link;

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool all_base64url(const std::string& s) {
  for (unsigned char c : s)
    if (!std::isalnum(c) && c != '-' && c != '_') return false;
  return true;
}

// An independent base64url codec, to build fragments with a chosen header.
const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
std::string to_base64url(const std::string& bytes) {
  std::string out;
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    for (int k = 3; k >= 0; --k) out += kAlphabet[v >> (6 * k) & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    for (std::size_t k = 0; k <= rest; ++k) out += kAlphabet[v >> (18 - 6 * k) & 63];
  }
  return out;
}
std::string from_base64url(const std::string& text) {
  std::string out;
  unsigned acc = 0;
  int bits = 0;
  for (char c : text) {
    acc = acc << 6 | static_cast<unsigned>(kAlphabet.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>(acc >> bits & 0xFF);
    }
  }
  return out;
}

// A session as the recorder writes one: menus by keys, a run, a dialog with typed numbers,
// the pointer gliding to a click.
std::string lesson() {
  std::string s = "# Recorded by umlaufkurven. Replay: umlaufkurven --script FILE\npolls 1\n";
  for (int i = 0; i < 4; ++i) s += "key Esc\npolls 83\n";
  s += "key Enter\nkey Down\nkey Down\nkey Enter\nkey Enter\nkey Enter\npolls 1532\n";
  for (int i = 0; i < 30; ++i)
    s += "mouse " + std::to_string(300 + 4 * i) + " " + std::to_string(200 - 3 * i) + "\npolls " +
         std::to_string(1 + i % 2) + "\n";
  s += "press left\npolls 1\nrelease left\nkey Right\nkey Enter\ntype 1.523\nkey Enter\n";
  s += "type 0,0167\nkey Enter\nkey ö\nshot umlaufkurven-1.png\npolls 12000\n";
  return s;
}

TEST(LinkCodec, EveryScriptComesBackByteForByte) {
  std::string long_line(100000, 'x');
  std::string all_bytes;
  for (int b = 0; b < 256; ++b) all_bytes += static_cast<char>(b);
  std::string long_run;
  for (int i = 0; i < 20000; ++i) long_run += "polls 1\nmouse 17 " + std::to_string(i % 480) + "\n";
  const std::vector<std::string> scripts = {
      "",
      "\n",
      "\n\n\n",
      "key Esc",  // no line end after the last line
      "key Esc\n",
      lesson(),
      "# Recorded by umlaufkurven. Replay: umlaufkurven --script FILE --no-mouse\nkey Esc\n",
      // every command, and the named keys
      "key Enter\nkey Esc\nkey Space\nkey Backspace\nkey Tab\nkey Ctrl+N\nkey Up\nkey Down\n"
      "key Left\nkey Right\nkey Home\nkey End\nkey PgUp\nkey PgDn\nkey Ins\nkey Del\n",
      "click\nclick left\nclick right\nclick middle\npress left\npress right\npress middle\n"
      "release left\nrelease right\nrelease middle\nquit\npause\npause Hier sieht man die "
      "Ellipse.\nspeed 25\nshot a.png\nstate dir/b c.json\n",
      // umlauts and other characters of several bytes
      "key ä\nkey Ö\nkey ß\nkey ü\ntype Größe 3,5 m²\ntype αβ½ \nkey §\n",
      // numbers: the short polls, their edges, and the largest a token holds
      "polls 0\npolls 127\npolls 128\npolls 16383\npolls 16384\npolls 999999999999999999\n"
      "polls 9999999999999999999\nspeed 0\nspeed 18446744073709551615\n",
      // lines that only look like commands: kept as they stand
      "polls 007\npolls -1\npolls \npolls\npolls 1 \n polls 1\npolls\t1\nPOLLS 1\n",
      "mouse 0 0\nmouse 639 479\nmouse 99999 0\nmouse 100000 5\nmouse 05 5\nmouse 1  2\n"
      "mouse -1 3\nmouse 1\nmouse 1 2 3\nmouse\n",
      "key \ntype \nshot \nstate \n# \n#\n# comment\n\tkey Esc\nkey Esc \n",
      "key Esc\r\nkey Enter\r\n\r\n",  // written on another system
      long_line,
      all_bytes,
      std::string("a\0b\n\0\n", 6),
      long_run,
  };
  for (const std::string& s : scripts) {
    const std::string link = encode_session_link(s);
    EXPECT_TRUE(all_base64url(link)) << link.substr(0, 80);
    for (const std::string& fragment : {link, "#" + link}) {
      const harness::LinkDecodeResult r = decode_session_link(fragment);
      ASSERT_TRUE(r.ok) << r.error << " for " << harness::quoted_for_message(s);
      EXPECT_EQ(r.script, s) << harness::quoted_for_message(s);
      EXPECT_TRUE(r.error.empty());
    }
  }
}

TEST(LinkCodec, RandomScriptsOfRecordedCommandsComeBack) {
  // Mixed commands with arguments across their ranges, lines of a few shapes the tokens do
  // not cover among them.
  std::mt19937 rng(19);
  const std::vector<std::string> fixed = {
      "key Esc", "key Enter", "key Down", "click",      "press left", "release left",
      "quit",    "type 12.5", "key ä",    "shot x.png", "# note",     "pause Weiter?"};
  for (int round = 0; round < 200; ++round) {
    std::string s;
    const int lines = static_cast<int>(rng() % 300);
    for (int i = 0; i < lines; ++i) {
      switch (rng() % 5) {
        case 0:
          s += "polls " + std::to_string(rng() % (1u << (rng() % 31)));
          break;
        case 1:
          s += "mouse " + std::to_string(rng() % 640) + " " + std::to_string(rng() % 480);
          break;
        case 2:
          s += fixed[rng() % fixed.size()];
          break;
        case 3: {
          const int n = static_cast<int>(rng() % 8);
          for (int k = 0; k < n; ++k) s += static_cast<char>(rng() % 256);
          break;
        }
        default:
          s += "speed " + std::to_string(rng() % 400);
      }
      if (i + 1 < lines || rng() % 2) s += '\n';
    }
    const harness::LinkDecodeResult r = decode_session_link(encode_session_link(s));
    ASSERT_TRUE(r.ok) << r.error << " in round " << round;
    ASSERT_EQ(r.script, s) << "round " << round;
  }
}

TEST(LinkCodec, FiveMinuteRecordedLessonsFitTwoThousandCharacters) {
  // Recorded in a window under Xvfb with tools/record_lesson_fixture.sh: five minutes of a
  // teacher choosing topics by keys, running them, stopping runs and opening menus with the
  // pointer, typing numbers into a dialog. The pointer moves like a mouse (927 of 2571 lines)
  // and like a pen or a finger (POINTER=absolute, 874 of 2461 lines).
  for (const char* name : {"lesson-5min-mouse.txt", "lesson-5min-pen.txt"}) {
    const std::string script = read_file(std::string(UMLAUF_FIXTURES) + "/link/" + name);
    ASSERT_GT(script.size(), 20000u) << name;
    std::vector<harness::ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(harness::parse_script(script, commands, error)) << name << ": " << error;
    const std::string link = encode_session_link(script);
    EXPECT_LE(link.size(), 2000u) << name;
    const harness::LinkDecodeResult r = decode_session_link(link);
    ASSERT_TRUE(r.ok) << name << ": " << r.error;
    EXPECT_EQ(r.script, script) << name;
  }
}

// A link an earlier build made of every named key and the other lines that have tokens of
// their own: it opens to the same script, and the same script still makes it, so links that
// are out there keep working when the key table or the token lists change.
TEST(LinkCodec, ALinkOfAnEarlierBuildStillOpens) {
  const std::string script =
      "key Enter\nkey Esc\nkey Space\nkey Backspace\nkey Tab\nkey Ctrl+N\nkey Up\nkey Down\n"
      "key Left\nkey Right\nkey Home\nkey End\nkey PgUp\nkey PgDn\nkey Ins\nkey Del\n"
      "click\nclick left\nclick right\nclick middle\npress left\npress right\npress middle\n"
      "release left\nrelease right\nrelease middle\nquit\npause\npolls 5\nmouse 300 200\n";
  const std::string link = "UmlkAawCIRcTJNKeAiYsx71FlF7zEq_EBByb0dabHuFlE_MmuEpBaUAAAABt1z_W";
  const harness::LinkDecodeResult r = decode_session_link(link);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.script, script);
  EXPECT_EQ(encode_session_link(script), link);
}

void expect_refused(const std::string& fragment, Tx message, const std::string& what) {
  const harness::LinkDecodeResult r = decode_session_link(fragment);
  EXPECT_FALSE(r.ok) << what;
  EXPECT_TRUE(r.script.empty()) << what;
  EXPECT_EQ(r.error, say(message)) << what;
}

TEST(LinkCodec, EveryChangedCharacterIsRefused) {
  const std::string link = encode_session_link(lesson());
  for (std::size_t i = 0; i < link.size(); ++i)
    for (int step : {1, 32}) {
      std::string bad = link;
      bad[i] = kAlphabet[(kAlphabet.find(bad[i]) + step) % 64];
      const harness::LinkDecodeResult r = decode_session_link(bad);
      EXPECT_FALSE(r.ok) << "character " << i << " of " << link.size();
      EXPECT_TRUE(r.script.empty());
      // Within the mark the link is foreign; in the version it is a newer or a broken one.
      if (i < 4) {
        EXPECT_EQ(r.error, say(harness::kLinkForeign)) << i;
      } else if (r.error != say(harness::kLinkNewer) && r.error != say(harness::kLinkTooLarge)) {
        EXPECT_EQ(r.error, say(harness::kLinkDamaged)) << i;
      }
    }
}

TEST(LinkCodec, EveryShortenedOrLengthenedLinkIsRefused) {
  const std::string link = encode_session_link(lesson());
  for (std::size_t n = 1; n < link.size(); ++n)
    expect_refused(link.substr(0, n), harness::kLinkDamaged, "first " + std::to_string(n));
  for (const char* tail : {"A", "AA", "AAAA", "-", "=", "==", " ", "\n", "%20", "&x=1"})
    expect_refused(link + tail, harness::kLinkDamaged, std::string("with ") + tail);
  expect_refused(link.substr(0, 4) + link.substr(5), harness::kLinkDamaged, "a character less");
}

// The page shows the refusal as it comes, so it is said in the program's language.
TEST(LinkCodec, TheRefusalIsInTheChosenLanguage) {
  for (const TextCatalogue* c : all_catalogues()) {
    ASSERT_TRUE(choose_language(c->code));
    const harness::LinkDecodeResult r = decode_session_link("hello");
    EXPECT_EQ(r.error, cp437::to_utf8((*c)[Tx::LinkForeign])) << c->code;
  }
  language = Language{};
}

TEST(LinkCodec, ForeignAndEmptyFragmentsAreRefused) {
  expect_refused("", harness::kLinkEmpty, "empty");
  expect_refused("#", harness::kLinkEmpty, "only #");
  for (const std::string& f : std::vector<std::string>{
           "hello", "#abschnitt-2", "https://example.org/#x", "SGFsbG8gV2VsdA", "umlk", "Umk",
           "{\"speed\":3}", "##Umlk", " Umlk", std::string(3000000, 'Q')})
    expect_refused(f, harness::kLinkForeign, harness::quoted_for_message(f));
  // Our mark with nothing sound after it.
  for (const std::string& f :
       std::vector<std::string>{"Umlk", "UmlkAQ", "Umlk" + std::string(100000, 'A'),
                                "UmlkAQ" + std::string(3000000, '_'), "Umlk!!!!"})
    expect_refused(f, harness::kLinkDamaged, harness::quoted_for_message(f.substr(0, 20)));
}

// A link's bytes with the version byte and the script length set as given.
std::string with_header(const std::string& link, int version, std::uint64_t script_size) {
  std::string bytes = from_base64url(link);
  std::string header = bytes.substr(0, 3) + static_cast<char>(version);
  for (; script_size >= 0x80; script_size >>= 7)
    header += static_cast<char>(0x80 | (script_size & 0x7F));
  header += static_cast<char>(script_size);
  std::size_t old_size_end = 4;
  while (static_cast<unsigned char>(bytes[old_size_end]) & 0x80) ++old_size_end;
  return to_base64url(header + bytes.substr(old_size_end + 1));
}

TEST(LinkCodec, OtherVersionsAndOversizedSessionsAreRefused) {
  const std::string script = lesson();
  const std::string link = encode_session_link(script);
  // The helper rebuilds the link it was given unchanged.
  ASSERT_EQ(with_header(link, 1, script.size()), link);
  expect_refused(with_header(link, 2, script.size()), harness::kLinkNewer, "version 2");
  expect_refused(with_header(link, 255, script.size()), harness::kLinkNewer, "version 255");
  expect_refused(with_header(link, 0, script.size()), harness::kLinkDamaged, "version 0");
  expect_refused(with_header(link, 1, harness::kMostScriptBytes + 1), harness::kLinkTooLarge,
                 "17 MB");
  expect_refused(with_header(link, 1, std::uint64_t{1} << 62), harness::kLinkTooLarge, "2^62");
  expect_refused(with_header(link, 1, script.size() + 1), harness::kLinkDamaged, "one more");
  expect_refused(with_header(link, 1, script.size() - 1), harness::kLinkDamaged, "one less");
}

TEST(LinkCodec, AScriptOfTheMostBytesComesBackAndOneMoreIsRefused) {
  std::string script;
  while (script.size() < harness::kMostScriptBytes) script += "polls 1\nmouse 320 240\n";
  script.resize(harness::kMostScriptBytes);
  std::string link = encode_session_link(script);
  const harness::LinkDecodeResult r = decode_session_link(link);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.script, script);
  script += "\n";
  expect_refused(encode_session_link(script), harness::kLinkTooLarge, "16 MB and a byte");
}

}  // namespace
