// The session link: script lines to tokens, tokens through LZ and an adaptive binary range
// coder, the packed bytes with their header as base64url. Every decoding step checks its input
// and its output size, so a damaged link fails in one place without a partial script.
#include "harness/link_codec.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "harness/crc32.h"
#include "harness/script.h"
#include "machine/key_names.h"
#include "texts/language.h"

namespace harness {
namespace {

using Bytes = std::string;  // byte strings, as the tokens and the packed form are

// ---- Tokens ------------------------------------------------------------------------------
// One token per line. A line becomes a short token only where the token writes it back to the
// same bytes; any other line is kept whole, so every text comes back exactly.

constexpr std::uint8_t kEmptyLine = 0x00;
constexpr std::uint8_t kLiteral = 0x01;  // length, bytes
// Pointer moves (see Pointer): the steps from the last place or from the one before it, as
// zigzag numbers, or a move exactly to one of four guesses, with nothing more.
constexpr std::uint8_t kMouse = 0x02;
constexpr std::uint8_t kMouseBack = 0x03;
constexpr std::uint8_t kMouseAt = 0x04;  // + the guess
constexpr int kGuesses = 4;
constexpr std::uint8_t kNumberBase = 0x08;
constexpr std::uint8_t kTextBase = 0x10;
constexpr std::uint8_t kExactBase = 0x20;
constexpr std::uint8_t kShortPollsBase = 0x80;  // `polls 0` to `polls 127` in one byte
constexpr int kMostCoordinate = 99999;
// Where the first pointer step starts: the middle of the screen, near where a pointer starts.
constexpr int kFirstX = 320, kFirstY = 240;

// Lines written by a command name and a number.
constexpr std::array<std::string_view, 2> kNumberPrefixes = {"polls ", "speed "};
// Lines written by a command name and the rest of the line as it stands.
constexpr std::array<std::string_view, 6> kTextPrefixes = {"key ",   "type ",  "shot ",
                                                           "state ", "pause ", "# "};
// Whole lines a recording writes often: these, then `key NAME` for each named key in the
// order of the key table (a line's token is its place in the list).
constexpr std::array<std::string_view, 14> kOftenLines = {
    "# Recorded by umlaufkurven. Replay: umlaufkurven --script FILE",
    "# Recorded by umlaufkurven. Replay: umlaufkurven --script FILE --no-mouse",
    "quit",
    "pause",
    "click",
    "click left",
    "click right",
    "click middle",
    "press left",
    "press right",
    "press middle",
    "release left",
    "release right",
    "release middle",
};
constexpr std::size_t kExactCount = kOftenLines.size() + std::size(kNamedKeys);

const std::vector<std::string>& exact_lines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> l(kOftenLines.begin(), kOftenLines.end());
    for (const NamedKey& k : kNamedKeys) l.push_back("key " + std::string(k.name));
    return l;
  }();
  return lines;
}

static_assert(kNumberBase + kNumberPrefixes.size() <= kTextBase);
static_assert(kTextBase + kTextPrefixes.size() <= kExactBase);
static_assert(kExactBase + kExactCount <= kShortPollsBase);

void put_number(Bytes& out, std::uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<char>(0x80 | (v & 0x7F)));
    v >>= 7;
  }
  out.push_back(static_cast<char>(v));
}

bool get_number(std::string_view in, std::size_t& pos, std::uint64_t& v) {
  v = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    if (pos >= in.size()) return false;
    const auto b = static_cast<std::uint8_t>(in[pos++]);
    if (shift == 63 && b > 1) return false;
    v |= std::uint64_t{b & 0x7Fu} << shift;
    if (!(b & 0x80)) return true;
  }
  return false;
}

std::uint64_t zigzag(std::int64_t v) {
  return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}
std::int64_t unzigzag(std::uint64_t v) {
  return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
}

// A decimal number as std::to_string writes it (no sign, no leading zero), at most 18 digits.
bool canonical_number(std::string_view s, std::uint64_t& v) {
  if (s.empty() || s.size() > 18 || (s[0] == '0' && s.size() > 1)) return false;
  v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return true;
}

bool starts_with(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// The pointer's last two places. The program puts the pointer back where it was on one axis
// or both when it holds it (a menu to its column, the screen to its edges), so the moves of a
// hand against the hold alternate between two places: a move often lands exactly where one
// axis or both were a move or two ago, and otherwise near one of the last two places.
struct Pointer {
  std::array<int, 2> x = {kFirstX, kFirstX}, y = {kFirstY, kFirstY};  // the last place first
  // The guesses: the last place, the one before it, and the two mixtures of their axes.
  int guess_x(int k) const { return x[k & 1]; }
  int guess_y(int k) const { return y[(k ^ k >> 1) & 1]; }
  void move(int to_x, int to_y) {
    x = {to_x, x[0]};
    y = {to_y, y[0]};
  }
};

bool mouse_line(std::string_view line, int& x, int& y) {
  if (!starts_with(line, "mouse ")) return false;
  line.remove_prefix(6);
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) return false;
  std::uint64_t a = 0, b = 0;
  if (!canonical_number(line.substr(0, space), a) || !canonical_number(line.substr(space + 1), b))
    return false;
  if (a > kMostCoordinate || b > kMostCoordinate) return false;
  x = static_cast<int>(a);
  y = static_cast<int>(b);
  return true;
}

void put_line(Bytes& out, std::string_view line, Pointer& pointer) {
  const std::vector<std::string>& exact = exact_lines();
  for (std::size_t i = 0; i < exact.size(); ++i)
    if (line == exact[i]) {
      out.push_back(static_cast<char>(kExactBase + i));
      return;
    }
  int x = 0, y = 0;
  if (mouse_line(line, x, y)) {
    int at = -1;  // the first guess that is right
    for (int k = kGuesses - 1; k >= 0; --k)
      if (x == pointer.guess_x(k) && y == pointer.guess_y(k)) at = k;
    if (at >= 0) {
      out.push_back(static_cast<char>(kMouseAt + at));
    } else {
      const bool back = std::abs(x - pointer.x[1]) + std::abs(y - pointer.y[1]) <
                        std::abs(x - pointer.x[0]) + std::abs(y - pointer.y[0]);
      out.push_back(static_cast<char>(back ? kMouseBack : kMouse));
      put_number(out, zigzag(x - pointer.x[back]));
      put_number(out, zigzag(y - pointer.y[back]));
    }
    pointer.move(x, y);
    return;
  }
  for (std::size_t i = 0; i < kNumberPrefixes.size(); ++i) {
    std::uint64_t n = 0;
    if (!starts_with(line, kNumberPrefixes[i]) ||
        !canonical_number(line.substr(kNumberPrefixes[i].size()), n))
      continue;
    if (i == 0 && n < 0x80) {
      out.push_back(static_cast<char>(kShortPollsBase + n));
    } else {
      out.push_back(static_cast<char>(kNumberBase + i));
      put_number(out, n);
    }
    return;
  }
  for (std::size_t i = 0; i < kTextPrefixes.size(); ++i) {
    if (!starts_with(line, kTextPrefixes[i])) continue;
    const std::string_view rest = line.substr(kTextPrefixes[i].size());
    out.push_back(static_cast<char>(kTextBase + i));
    put_number(out, rest.size());
    out.append(rest);
    return;
  }
  if (line.empty()) {
    out.push_back(static_cast<char>(kEmptyLine));
    return;
  }
  out.push_back(static_cast<char>(kLiteral));
  put_number(out, line.size());
  out.append(line);
}

Bytes tokens_of(std::string_view text) {
  Bytes out;
  Pointer pointer;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t end = text.find('\n', begin);
    put_line(out, text.substr(begin, end == std::string_view::npos ? end : end - begin), pointer);
    if (end == std::string_view::npos) break;
    begin = end + 1;
  }
  return out;
}

// The script of a token stream, lines joined by '\n'; false on a malformed token or when the
// text would grow past `most` bytes.
bool text_of(std::string_view tokens, std::size_t most, std::string& text) {
  text.clear();
  Pointer pointer;
  std::size_t pos = 0;
  auto add = [&](std::string_view s) {
    if (s.size() > most - text.size()) return false;
    text.append(s);
    return true;
  };
  auto add_number = [&](std::uint64_t n) { return add(std::to_string(n)); };
  auto add_bytes = [&](std::uint64_t n) {
    if (n > tokens.size() - pos) return false;
    const bool fits = add(tokens.substr(pos, static_cast<std::size_t>(n)));
    pos += static_cast<std::size_t>(n);
    return fits;
  };
  if (tokens.empty()) return false;
  while (pos < tokens.size()) {
    if (pos > 0 && !add("\n")) return false;
    const auto op = static_cast<std::uint8_t>(tokens[pos++]);
    std::uint64_t n = 0;
    if (op >= kShortPollsBase) {
      if (!add("polls ") || !add_number(op - kShortPollsBase)) return false;
    } else if (op >= kExactBase) {
      if (static_cast<std::size_t>(op - kExactBase) >= kExactCount ||
          !add(exact_lines()[op - kExactBase]))
        return false;
    } else if (op >= kTextBase) {
      if (static_cast<std::size_t>(op - kTextBase) >= kTextPrefixes.size() ||
          !add(kTextPrefixes[op - kTextBase]) || !get_number(tokens, pos, n) || !add_bytes(n))
        return false;
    } else if (op >= kNumberBase) {
      if (static_cast<std::size_t>(op - kNumberBase) >= kNumberPrefixes.size() ||
          !add(kNumberPrefixes[op - kNumberBase]) || !get_number(tokens, pos, n) || !add_number(n))
        return false;
    } else if (op >= kMouseAt && op < kMouseAt + kGuesses) {
      pointer.move(pointer.guess_x(op - kMouseAt), pointer.guess_y(op - kMouseAt));
      if (!add("mouse ") || !add_number(pointer.x[0]) || !add(" ") || !add_number(pointer.y[0]))
        return false;
    } else if (op == kMouse || op == kMouseBack) {
      std::uint64_t zx = 0, zy = 0;
      if (!get_number(tokens, pos, zx) || !get_number(tokens, pos, zy)) return false;
      const std::int64_t dx = unzigzag(zx), dy = unzigzag(zy);
      if (dx < -kMostCoordinate || dx > kMostCoordinate || dy < -kMostCoordinate ||
          dy > kMostCoordinate)
        return false;
      const std::int64_t x = pointer.x[op == kMouseBack] + dx;
      const std::int64_t y = pointer.y[op == kMouseBack] + dy;
      if (x < 0 || x > kMostCoordinate || y < 0 || y > kMostCoordinate) return false;
      pointer.move(static_cast<int>(x), static_cast<int>(y));
      if (!add("mouse ") || !add_number(pointer.x[0]) || !add(" ") || !add_number(pointer.y[0]))
        return false;
    } else if (op == kLiteral) {
      if (!get_number(tokens, pos, n) || !add_bytes(n)) return false;
    } else if (op != kEmptyLine) {
      return false;
    }
  }
  return true;
}

// ---- Range coder -------------------------------------------------------------------------
// Binary decisions with adaptive probabilities, the coder's state in 32 bits. A session is
// short and many of its contexts see only a few decisions, so a probability learns fast from
// its first ones: the mean of two estimates that move by 1/(n + 1.5) after n decisions, one
// down to 2/7 (it follows changes), the other down to about a hundredth (it settles).

constexpr int kProbBits = 16;
constexpr std::uint32_t kProbOne = 1u << kProbBits;
constexpr std::uint32_t kTop = 1u << 24;

// All zero bits are the first state (even odds, nothing seen), so that large tables of these
// can come from zeroed memory, of which a short session touches only a few pages.
class Prob {
 public:
  // Of a zero, in 1/65536.
  std::uint32_t zero() const {
    return (static_cast<std::uint32_t>(fast_ ^ kHalf) + static_cast<std::uint32_t>(slow_ ^ kHalf)) /
           2;
  }
  int seen() const { return seen_; }

  void update(unsigned b) {
    fast_ = moved(fast_ ^ kHalf, b, kStep[std::min<int>(seen_, kFastSteps - 1)]) ^ kHalf;
    slow_ = moved(slow_ ^ kHalf, b, kStep[seen_]) ^ kHalf;
    if (seen_ + 1 < kSlowSteps) ++seen_;
  }

 private:
  static constexpr std::uint16_t kHalf = kProbOne / 2;
  static constexpr int kFastSteps = 3, kSlowSteps = 100;
  static constexpr std::array<std::uint32_t, kSlowSteps> kStep = [] {
    std::array<std::uint32_t, kSlowSteps> t{};
    for (int n = 0; n < kSlowSteps; ++n) t[n] = static_cast<std::uint32_t>(2 * 65536 / (2 * n + 3));
    return t;
  }();

  static std::uint16_t moved(std::uint32_t q, unsigned b, std::uint32_t step) {
    // Never certain: a decision against the odds must stay possible to code.
    constexpr std::uint32_t kLeast = 32, kMost = kProbOne - 32;
    if (b == 0)
      q += static_cast<std::uint32_t>((std::uint64_t{kMost - q} * step) >> 16);
    else
      q -= static_cast<std::uint32_t>((std::uint64_t{q - kLeast} * step) >> 16);
    return static_cast<std::uint16_t>(q);
  }

  // The two estimates of a zero, each stored as its value xor kHalf.
  std::uint16_t fast_, slow_;
  std::uint8_t seen_;  // decisions so far, up to kSlowSteps - 1
};
static_assert(std::is_trivial_v<Prob>);

// A table of values whose first state is all zero bits, from zeroed memory.
template <class T>
class ZeroTable {
  static_assert(std::is_trivial_v<T>);

 public:
  explicit ZeroTable(std::size_t n) : items_(static_cast<T*>(std::calloc(n, sizeof(T)))) {
    if (!items_) std::abort();  // as a vector would on running out of memory
  }
  ~ZeroTable() { std::free(items_); }
  ZeroTable(const ZeroTable&) = delete;
  ZeroTable& operator=(const ZeroTable&) = delete;
  T& operator[](std::size_t i) { return items_[i]; }
  const T& operator[](std::size_t i) const { return items_[i]; }

 private:
  T* items_;
};

// A decision's probability from its contexts, narrowest first. Each narrower estimate counts
// for the decisions it has seen against two for what the wider ones say: a context met for
// the first time borrows what the wider ones have learnt, a well-known one speaks for itself.
std::uint32_t blended(const Prob& p) {
  return p.zero();
}
template <class... Wider>
std::uint32_t blended(const Prob& narrow, const Wider&... wider) {
  const std::uint64_t n = static_cast<std::uint64_t>(narrow.seen()), k = 2;
  return static_cast<std::uint32_t>((narrow.zero() * n + blended(wider...) * k) / (n + k));
}

// The encoder, the decoder and the packer's pricing share one way of coding: bit(b, probs...)
// codes the decision b with the blend of `probs` and returns it; the decoder ignores b and
// returns the decision it reads.
class RangeEncoder {
 public:
  template <class... P>
  unsigned bit(unsigned b, P&... probs) {
    const std::uint32_t bound = (range_ >> kProbBits) * blended(probs...);
    if (b == 0) {
      range_ = bound;
    } else {
      low_ += bound;
      range_ -= bound;
    }
    while (range_ < kTop) {
      range_ <<= 8;
      shift_low();
    }
    (probs.update(b), ...);
    return b;
  }
  // The packed bytes. The coder's first byte is always zero and is left out.
  Bytes finish() {
    for (int i = 0; i < 5; ++i) shift_low();
    return out_.substr(1);
  }

 private:
  void shift_low() {
    if (static_cast<std::uint32_t>(low_) < 0xFF000000u || (low_ >> 32) != 0) {
      const auto carry = static_cast<std::uint8_t>(low_ >> 32);
      std::uint8_t byte = cache_;
      do {
        out_.push_back(static_cast<char>(static_cast<std::uint8_t>(byte + carry)));
        byte = 0xFF;
      } while (--pending_ != 0);
      cache_ = static_cast<std::uint8_t>(low_ >> 24);
    }
    ++pending_;
    low_ = (low_ & 0x00FFFFFFu) << 8;
  }

  std::uint64_t low_ = 0;
  std::uint32_t range_ = 0xFFFFFFFFu;
  std::uint8_t cache_ = 0;
  std::uint64_t pending_ = 1;
  Bytes out_;
};

class RangeDecoder {
 public:
  explicit RangeDecoder(std::string_view in) : in_(in) {
    for (int i = 0; i < 4; ++i) code_ = code_ << 8 | next();
  }
  template <class... P>
  unsigned bit(unsigned /*read, not written*/, P&... probs) {
    const std::uint32_t bound = (range_ >> kProbBits) * blended(probs...);
    unsigned b;
    if (code_ < bound) {
      range_ = bound;
      b = 0;
    } else {
      code_ -= bound;
      range_ -= bound;
      b = 1;
    }
    while (range_ < kTop) {
      range_ <<= 8;
      code_ = code_ << 8 | next();
    }
    (probs.update(b), ...);
    return b;
  }
  // Whether the packed bytes were read exactly to their end, no further.
  bool used_exactly() const { return !overrun_ && pos_ == in_.size(); }
  bool overrun() const { return overrun_; }

 private:
  std::uint32_t next() {
    if (pos_ < in_.size()) return static_cast<std::uint8_t>(in_[pos_++]);
    overrun_ = true;
    return 0;
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  std::uint32_t code_ = 0;
  std::uint32_t range_ = 0xFFFFFFFFu;
  bool overrun_ = false;
};

// What decisions would cost now, in bits, learning nothing: the packer's way to weigh a copy
// against coding the same bytes on their own. Only the packer looks at it, so it may use
// floating point.
class Pricer {
 public:
  template <class... P>
  unsigned bit(unsigned b, P&... probs) {
    static const std::array<float, 4097> kBits = [] {
      std::array<float, 4097> t{};
      for (int i = 1; i <= 4096; ++i) t[i] = static_cast<float>(-std::log2(i / 4096.0));
      t[0] = t[1];
      return t;
    }();
    const std::uint32_t zero = blended(probs...);
    bits += kBits[(b ? kProbOne - zero : zero) >> 4];
    return b;
  }
  double bits = 0;
};

// ---- Packing -----------------------------------------------------------------------------
// LZ over the token bytes: where a token or text begins, bytes may be copied from earlier, at
// a new distance or at the last one again; every other byte is coded on its own, with what
// the token reader knows of its place. Both sides read the same bytes, so they agree on every
// context.

// Numbers of any size up to 2^32 - 1: the count of binary digits in a tree of six decisions,
// then the digits below the first, each with a probability of its own.
struct NumberModel {
  std::array<Prob, 64> width{};
  std::array<std::array<Prob, 32>, 33> digits{};
};

// False on a number no encoder writes.
template <class Coder>
bool code_number(Coder& c, NumberModel& m, std::uint32_t& v) {
  const std::uint64_t n = std::uint64_t{v} + 1;
  unsigned w = 0;  // binary digits after the first
  while (n >> (w + 1)) ++w;
  unsigned node = 1;
  for (int i = 5; i >= 0; --i) node = node << 1 | c.bit(w >> i & 1, m.width[node]);
  w = node - 64;
  if (w > 32) return false;
  std::uint64_t got = 1;
  for (int i = static_cast<int>(w) - 1; i >= 0; --i)
    got = got << 1 | c.bit(static_cast<unsigned>(n >> i & 1), m.digits[w][i]);
  if (got - 1 > 0xFFFFFFFFu) return false;
  v = static_cast<std::uint32_t>(got - 1);
  return true;
}

class TokenReader {
 public:
  enum Place { kOpcode, kMouseX, kMouseY, kNumber, kLength, kText, kPlaces };
  static constexpr std::size_t kOpcodeContexts = 512;
  static constexpr std::size_t kByteContexts = kOpcodeContexts + 256;
  static constexpr std::size_t kNumberContexts = 2 * 10 + 2 * 10 * 10 + 2 + 2 * 8 * 4;
  static constexpr std::size_t kWideByteContexts = 257;
  static constexpr std::size_t kWideNumberContexts = kPlaces * 8;

  Place place() const { return place_; }
  // For an opcode, the last three opcodes (for a table shared by all, keyed by a hash).
  std::uint32_t deep_key() const {
    return ((op_ * 0x9E3779B1u) ^ (last_op_ * 0x85EBCA77u) ^ (last2_op_ * 0xC2B2AE3Du)) *
           0x27D4EB2Fu;
  }
  // The last opcode where a token begins.
  unsigned last_opcode() const { return place_ == kOpcode ? op_ : 255; }
  // Copies start at a token or within text, not inside a number.
  bool may_copy() const { return place_ == kOpcode || place_ == kText; }
  bool in_number() const { return place_ != kOpcode && place_ != kText; }

  // For an opcode: the last opcode; for text: any text.
  std::size_t wide_byte_context() const { return place_ == kOpcode ? op_ : 256; }
  // The place, and for counts and lengths their command.
  std::size_t wide_number_context() const {
    return place_ * 8 + (place_ == kNumber || place_ == kLength ? kind_ : 0);
  }
  // For an opcode: the last two opcodes; for text: the character before.
  std::size_t byte_context() const {
    if (place_ == kOpcode)
      return (op_ * 0x9E3779B1u ^ last_op_ * 0x85EBCA77u) >> 7 & (kOpcodeContexts - 1);
    return kOpcodeContexts + prev_;
  }

  // For a pointer step: the size of the step the last move of its kind took (from the last
  // place, or from the one before it), and for the second step the size of the first; for
  // counts and lengths their command.
  std::size_t number_context() const {
    const unsigned back = op_ == kMouseBack;
    if (index_ > 0 && (place_ == kMouseX || place_ == kMouseY))
      return 2 * 10 + 2 * 10 * 10 + (place_ == kMouseY);
    if (place_ == kMouseX) return back * 10 + width(step_x_[back]);
    if (place_ == kMouseY) return 2 * 10 + back * 100 + width(step_y_[back]) * 10 + width(x_);
    const std::size_t c = 2 * 10 + 2 * 10 * 10 + 2;
    return c + (place_ == kLength) * 32 + kind_ * 4 + std::min(index_, 3);
  }

  void feed(std::uint8_t b) {
    switch (place_) {
      case kOpcode:
        last2_op_ = last_op_;
        last_op_ = op_;
        op_ = b;
        index_ = 0;
        value_ = 0;
        if (b == kMouse || b == kMouseBack) {
          place_ = kMouseX;
        } else if (b >= kExactBase || b == kEmptyLine) {
          place_ = kOpcode;
        } else if (b >= kTextBase) {
          place_ = kLength;
          kind_ = (b - kTextBase) & 7;
        } else if (b >= kNumberBase) {
          place_ = kNumber;
          kind_ = (b - kNumberBase) & 7;
        } else if (b == kLiteral) {
          place_ = kLength;
          kind_ = 7;
        }
        break;
      case kMouseX:
      case kMouseY:
        if (index_ == 0) (place_ == kMouseX ? x_ : y_) = b;
        if (b & 0x80) {
          ++index_;
        } else {
          if (place_ == kMouseY) {
            step_x_ = {x_, step_x_[0]};
            step_y_ = {y_, step_y_[0]};
          }
          place_ = place_ == kMouseX ? kMouseY : kOpcode;
          index_ = 0;
        }
        break;
      case kNumber:
        ++index_;
        if (!(b & 0x80)) place_ = kOpcode;
        break;
      case kLength:
        if (index_ < 9) value_ |= std::uint64_t{b & 0x7Fu} << (7 * index_);
        ++index_;
        if (!(b & 0x80)) {
          remaining_ = value_;
          place_ = remaining_ ? kText : kOpcode;
          prev_ = 0;
        }
        break;
      case kText:
        prev_ = b;
        if (--remaining_ == 0) place_ = kOpcode;
        break;
      case kPlaces:
        break;
    }
  }

 private:
  // Binary digits of a byte's value + 1, less one: 0..8.
  static unsigned width(unsigned byte) {
    unsigned w = 0;
    while ((byte + 1) >> (w + 1)) ++w;
    return w;
  }

  Place place_ = kOpcode;
  unsigned op_ = 0, last_op_ = 0, last2_op_ = 0;  // the last three opcodes
  unsigned kind_ = 0;                             // which number or text command
  int index_ = 0;                                 // byte of the number being read
  std::uint64_t value_ = 0, remaining_ = 0;
  unsigned x_ = 0, y_ = 0;                       // first bytes of this move's steps
  std::array<unsigned, 2> step_x_{}, step_y_{};  // of the last two moves
  unsigned prev_ = 0;
};

constexpr int kMinMatch = 6;
constexpr int kMinRepeat = 4;
constexpr std::size_t kWindow = std::size_t{1} << 16;

// A byte of a number: the count of binary digits of its value + 1 (1..9) in a tree of four
// decisions, then the digits below the first.
struct ByteNumberModel {
  std::array<Prob, 16> width;
  std::array<std::array<Prob, 8>, 9> digits;  // no initialisers: its tables start zeroed
};

struct Model {
  // Whether a copy starts here: after this opcode (narrow) and at this place (wide), each
  // after the last two choices.
  std::array<std::array<Prob, 4>, 256> copy_after{};
  std::array<std::array<Prob, 4>, TokenReader::kPlaces> copy_here{}, repeat_here{};
  ZeroTable<Prob> bytes{TokenReader::kByteContexts * 256};
  ZeroTable<Prob> wide_bytes{TokenReader::kWideByteContexts * 256};
  ZeroTable<Prob> deep_opcodes{1 << 16};
  ZeroTable<ByteNumberModel> numbers{TokenReader::kNumberContexts};
  ZeroTable<ByteNumberModel> wide_numbers{TokenReader::kWideNumberContexts};
  NumberModel length, repeat_length, distance;

  TokenReader reader;
  unsigned state = 0;      // the last two choices, copy or not
  std::size_t repeat = 0;  // the last copy's distance, 0 before the first
  void chose(bool copy) { state = (state << 1 | copy) & 3; }

  Prob& deep_opcode(const TokenReader& r, unsigned node) {
    return deep_opcodes[((r.deep_key() + node * 0x9E3779B1u) * 0x85EBCA77u) >> 16];
  }
};

template <class Coder>
unsigned code_copy_flag(Coder& c, Model& m, const TokenReader& r, unsigned state, unsigned copy) {
  return c.bit(copy, m.copy_after[r.last_opcode()][state], m.copy_here[r.place()][state]);
}

// One byte coded on its own at the reader's place; false on a value no encoder writes.
template <class Coder>
bool code_byte(Coder& c, Model& m, const TokenReader& r, std::uint8_t& byte) {
  if (r.in_number()) {
    ByteNumberModel& narrow = m.numbers[r.number_context()];
    ByteNumberModel& wide = m.wide_numbers[r.wide_number_context()];
    const unsigned n = byte + 1u;
    unsigned w = 0;  // binary digits after the first
    while (n >> (w + 1)) ++w;
    unsigned node = 1;
    for (int i = 3; i >= 0; --i)
      node = node << 1 | c.bit(w >> i & 1, narrow.width[node], wide.width[node]);
    w = node - 16;
    if (w > 8) return false;
    unsigned got = 1;
    for (int i = static_cast<int>(w) - 1; i >= 0; --i)
      got = got << 1 | c.bit(n >> i & 1, narrow.digits[w][i], wide.digits[w][i]);
    if (got > 256) return false;
    byte = static_cast<std::uint8_t>(got - 1);
    return true;
  }
  Prob* narrow = &m.bytes[r.byte_context() * 256];
  Prob* wide = &m.wide_bytes[r.wide_byte_context() * 256];
  const bool opcode = r.place() == TokenReader::kOpcode;
  unsigned node = 1;
  for (int i = 7; i >= 0; --i) {
    const unsigned b = byte >> i & 1;
    node = node << 1 | (opcode ? c.bit(b, m.deep_opcode(r, node), narrow[node], wide[node])
                               : c.bit(b, narrow[node], wide[node]));
  }
  byte = static_cast<std::uint8_t>(node);
  return true;
}

// Copies stop at this length (a longer run takes several), which bounds the search's work.
constexpr std::size_t kMostMatch = 4096;

std::size_t match_length(const Bytes& s, std::size_t a, std::size_t b) {
  std::size_t n = 0;
  while (n < kMostMatch && b + n < s.size() && s[a + n] == s[b + n]) ++n;
  return n;
}

class MatchFinder {
 public:
  explicit MatchFinder(const Bytes& s) : s_(s), head_(kHashSize), prev_(kWindow) {}

  // The longest earlier match at `pos` within the window (length 0 when none).
  void find(std::size_t pos, std::size_t& length, std::size_t& distance) const {
    length = 0;
    distance = 0;
    if (pos + kMinMatch > s_.size()) return;
    // The chain lives in a ring as long as the window: a link older than the window may
    // have been written over, and the distance test ends the walk before it is followed.
    std::uint32_t link = head_[hash(pos)];
    for (int tries = 0; link != 0 && tries < kMostTries; ++tries) {
      const std::size_t candidate = link - 1;
      if (pos - candidate > kWindow) break;
      const std::size_t n = match_length(s_, candidate, pos);
      if (n > length) {
        length = n;
        distance = pos - candidate;
        if (n == kMostMatch) break;
      }
      link = prev_[candidate % kWindow];
    }
  }
  void insert(std::size_t pos) {
    if (pos + kMinMatch > s_.size()) return;
    const std::size_t h = hash(pos);
    prev_[pos % kWindow] = head_[h];
    head_[h] = static_cast<std::uint32_t>(pos + 1);
  }

 private:
  static constexpr std::size_t kHashSize = 1 << 15;
  static constexpr int kMostTries = 48;
  std::size_t hash(std::size_t pos) const {
    std::uint32_t v = 0;
    for (int i = 0; i < kMinMatch; ++i)
      v = v * 0x01000193u ^ static_cast<std::uint8_t>(s_[pos + i]);
    return (v * 2654435761u) >> 17;
  }
  const Bytes& s_;
  // Links are positions + 1, and 0 is the end of a chain, so that both start zeroed.
  ZeroTable<std::uint32_t> head_, prev_;
};

// The bytes s[pos, pos + length) coded on their own from here, in bits; past the first
// kMostPriced bytes, as dear as those on average (which bounds the work per byte).
constexpr std::size_t kMostPriced = 64;

double own_price(Model& m, const Bytes& s, std::size_t pos, std::size_t length) {
  const std::size_t priced = std::min(length, kMostPriced);
  Pricer price;
  TokenReader reader = m.reader;
  unsigned state = m.state;
  for (std::size_t k = 0; k < priced; ++k) {
    auto byte = static_cast<std::uint8_t>(s[pos + k]);
    if (reader.may_copy()) code_copy_flag(price, m, reader, state, 0);
    code_byte(price, m, reader, byte);
    state = (state << 1) & 3;
    reader.feed(byte);
  }
  return price.bits * static_cast<double>(length) / static_cast<double>(priced);
}

Bytes pack(const Bytes& s) {
  RangeEncoder rc;
  Model m;
  MatchFinder finder(s);
  std::size_t pos = 0;
  auto copy = [&](std::size_t length) {
    m.chose(true);
    for (std::size_t i = 0; i < length; ++i) {
      m.reader.feed(static_cast<std::uint8_t>(s[pos]));
      finder.insert(pos++);
    }
  };
  while (pos < s.size()) {
    const bool may_copy = m.reader.may_copy();
    const std::size_t repeat_length =
        may_copy && m.repeat ? match_length(s, pos - m.repeat, pos) : 0;
    std::size_t length = 0, distance = 0;
    if (may_copy) finder.find(pos, length, distance);
    std::uint32_t repeat_code = static_cast<std::uint32_t>(repeat_length - kMinRepeat);
    std::uint32_t length_code = static_cast<std::uint32_t>(length - kMinMatch);
    std::uint32_t distance_code = static_cast<std::uint32_t>(distance - 1);
    // The choice that saves the most bits against coding the same bytes on their own.
    enum { kOwn, kRepeat, kNew } choice = kOwn;
    if (repeat_length >= kMinRepeat || length >= kMinMatch) {
      Pricer repeat, fresh;
      code_copy_flag(repeat, m, m.reader, m.state, 1);
      fresh.bits = repeat.bits;
      repeat.bit(1, m.repeat_here[m.reader.place()][m.state]);
      fresh.bit(0, m.repeat_here[m.reader.place()][m.state]);
      double best = 0;
      if (repeat_length >= kMinRepeat) {
        code_number(repeat, m.repeat_length, repeat_code);
        const double saved = own_price(m, s, pos, repeat_length) - repeat.bits;
        if (saved > best) best = saved, choice = kRepeat;
      }
      if (length >= kMinMatch) {
        code_number(fresh, m.length, length_code);
        code_number(fresh, m.distance, distance_code);
        const double saved = own_price(m, s, pos, length) - fresh.bits;
        if (saved > best) best = saved, choice = kNew;
      }
    }
    if (choice != kOwn) {
      code_copy_flag(rc, m, m.reader, m.state, 1);
      rc.bit(choice == kRepeat, m.repeat_here[m.reader.place()][m.state]);
      if (choice == kRepeat) {
        code_number(rc, m.repeat_length, repeat_code);
        copy(repeat_length);
      } else {
        code_number(rc, m.length, length_code);
        code_number(rc, m.distance, distance_code);
        m.repeat = distance;
        copy(length);
      }
      continue;
    }
    if (may_copy) code_copy_flag(rc, m, m.reader, m.state, 0);
    auto byte = static_cast<std::uint8_t>(s[pos]);
    code_byte(rc, m, m.reader, byte);
    m.chose(false);
    m.reader.feed(byte);
    finder.insert(pos++);
  }
  return rc.finish();
}

// The `size` bytes packed in `in`; false when they are not there exactly.
bool unpack(std::string_view in, std::size_t size, Bytes& out) {
  out.clear();
  if (in.size() < 4) return false;
  RangeDecoder rc(in);
  Model m;
  while (out.size() < size) {
    if (rc.overrun()) return false;
    if (!m.reader.may_copy() || !code_copy_flag(rc, m, m.reader, m.state, 0)) {
      std::uint8_t byte = 0;
      if (!code_byte(rc, m, m.reader, byte)) return false;
      out.push_back(static_cast<char>(byte));
      m.chose(false);
      m.reader.feed(byte);
      continue;
    }
    std::uint32_t length = 0;
    if (rc.bit(0, m.repeat_here[m.reader.place()][m.state])) {
      if (!code_number(rc, m.repeat_length, length)) return false;
      length += kMinRepeat;
    } else {
      std::uint32_t distance = 0;
      if (!code_number(rc, m.length, length) || !code_number(rc, m.distance, distance))
        return false;
      length += kMinMatch;
      m.repeat = std::size_t{distance} + 1;
    }
    if (m.repeat == 0 || m.repeat > out.size() || m.repeat > kWindow || length > size - out.size())
      return false;
    m.chose(true);
    for (std::size_t i = 0, from = out.size() - m.repeat; i < length; ++i) {
      out.push_back(out[from + i]);
      m.reader.feed(static_cast<std::uint8_t>(out.back()));
    }
  }
  return rc.used_exactly();
}

// ---- Checksum, base64url, header ---------------------------------------------------------

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string base64url(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() * 4 + 2) / 3);
  std::uint32_t acc = 0;
  int bits = 0;
  for (char ch : bytes) {
    acc = acc << 8 | static_cast<std::uint8_t>(ch);
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out.push_back(kAlphabet[acc >> bits & 63]);
    }
  }
  if (bits > 0) out.push_back(kAlphabet[acc << (6 - bits) & 63]);
  return out;
}

int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '-') return 62;
  if (c == '_') return 63;
  return -1;
}

// Strict: every character from the alphabet, no lone last character, unused bits zero, so
// that one text stands for one byte string only.
bool from_base64url(std::string_view text, Bytes& out) {
  out.clear();
  if (text.size() % 4 == 1) return false;
  out.reserve(text.size() / 4 * 3 + 2);
  std::uint32_t acc = 0;
  int bits = 0;
  for (char c : text) {
    const int v = sextet(c);
    if (v < 0) return false;
    acc = (acc << 6 | static_cast<std::uint32_t>(v)) & 0xFFFFFF;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>(acc >> bits & 0xFF));
    }
  }
  return (acc & ((1u << bits) - 1)) == 0;
}

// The fragment of every link starts with this mark (three bytes, four characters).
constexpr std::string_view kMark = "Umlk";
constexpr std::uint8_t kVersion = 1;
// Tokens are at most half as long again as their text, plus a little.
constexpr std::uint64_t kMostTokenBytes = kMostScriptBytes / 2 * 3 + 16;

void put_u32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
}

LinkDecodeResult refusal(Tx message) {
  LinkDecodeResult r;
  r.error = say(message);
  return r;
}

}  // namespace

std::string encode_session_link(std::string_view script_text) {
  const Bytes tokens = tokens_of(script_text);
  Bytes bytes;
  from_base64url(kMark, bytes);
  bytes.push_back(static_cast<char>(kVersion));
  put_number(bytes, script_text.size());
  put_number(bytes, tokens.size());
  bytes += pack(tokens);
  put_u32(bytes, crc32(bytes, crc32(script_text)));
  return base64url(bytes);
}

LinkDecodeResult decode_session_link(std::string_view fragment) {
  if (!fragment.empty() && fragment[0] == '#') fragment.remove_prefix(1);
  if (fragment.empty()) return refusal(kLinkEmpty);
  // Cut short before the mark is whole, it may still be one of ours.
  if (!starts_with(fragment, kMark))
    return refusal(starts_with(kMark, fragment) ? kLinkDamaged : kLinkForeign);
  Bytes bytes;
  if (!from_base64url(fragment, bytes)) return refusal(kLinkDamaged);
  std::size_t pos = kMark.size() / 4 * 3;
  if (pos >= bytes.size()) return refusal(kLinkDamaged);
  const auto version = static_cast<std::uint8_t>(bytes[pos++]);
  if (version > kVersion) return refusal(kLinkNewer);
  if (version != kVersion) return refusal(kLinkDamaged);
  std::uint64_t script_size = 0, token_size = 0;
  if (!get_number(bytes, pos, script_size) || !get_number(bytes, pos, token_size))
    return refusal(kLinkDamaged);
  if (script_size > kMostScriptBytes) return refusal(kLinkTooLarge);
  if (token_size > kMostTokenBytes || pos + 4 > bytes.size()) return refusal(kLinkDamaged);
  const std::size_t end = bytes.size() - 4;
  std::uint32_t crc = 0;
  for (int i = 0; i < 4; ++i)
    crc |= std::uint32_t{static_cast<std::uint8_t>(bytes[end + i])} << (8 * i);
  const std::string_view packed = std::string_view(bytes).substr(pos, end - pos);
  Bytes tokens;
  LinkDecodeResult r;
  if (!unpack(packed, static_cast<std::size_t>(token_size), tokens) ||
      !text_of(tokens, static_cast<std::size_t>(script_size), r.script) ||
      r.script.size() != script_size ||
      crc32(std::string_view(bytes).substr(0, end), crc32(r.script)) != crc)
    return refusal(kLinkDamaged);
  r.ok = true;
  return r;
}

}  // namespace harness
