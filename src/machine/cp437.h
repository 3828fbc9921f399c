// Text inside the program is one byte per character in code page 437, the repertoire the
// screen fonts draw. Literals are written in UTF-8 and converted at compile time: "Größe"_cp.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cp437 {

// Unicode code point of each byte 128..255.
inline constexpr std::array<char32_t, 128> kHigh = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Code page 437 byte for a code point; -1 where the code page has none.
constexpr int from_unicode(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == c) return static_cast<int>(128 + i);
  return -1;
}

constexpr char32_t to_unicode(std::uint8_t b) {
  return b < 0x80 ? b : kHigh[b - 128];
}

// Decodes one UTF-8 sequence at s[i]; advances i. Returns 0xFFFFFFFF on malformed input.
constexpr char32_t decode_utf8(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 6 ? 1 : (b0 >> 4) == 14 ? 2 : (b0 >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
    ++i;
    return 0xFFFFFFFF;
  }
  char32_t c = extra == 0 ? b0 : extra == 1 ? (b0 & 0x1F) : extra == 2 ? (b0 & 0x0F) : (b0 & 0x07);
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b >> 6) != 2) {
      i += k;
      return 0xFFFFFFFF;
    }
    c = (c << 6) | (b & 0x3F);
  }
  i += extra + 1;
  return c;
}

// Runtime conversions, for text that comes from outside (scripts, the keyboard).
// Characters the code page lacks are replaced by '?'.
std::string from_utf8(std::string_view utf8);
std::string to_utf8(std::string_view text);

template <std::size_t N>
struct Utf8Literal {
  char chars[N]{};
  constexpr Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = s[i];
  }
  constexpr std::string_view view() const { return {chars, N - 1}; }
};

template <std::size_t N>
struct Text {
  char chars[N + 1]{};
  std::size_t length = 0;
  constexpr std::string_view view() const { return {chars, length}; }
  constexpr operator std::string_view() const { return view(); }
  operator std::string() const { return std::string(view()); }
  constexpr std::size_t size() const { return length; }
};

template <Utf8Literal L>
consteval auto convert() {
  Text<sizeof(L.chars)> out;
  const std::string_view s = L.view();
  std::size_t i = 0;
  while (i < s.size()) {
    const int b = from_unicode(decode_utf8(s, i));
    if (b < 0) throw "character has no code page 437 form";  // a compile error in consteval
    out.chars[out.length++] = static_cast<char>(b);
  }
  return out;
}

}  // namespace cp437

template <cp437::Utf8Literal L>
consteval auto operator""_cp() {
  return cp437::convert<L>();
}

namespace cp437 {
// A converted literal with a place of its own, so that tables can hold views of it.
template <Utf8Literal L>
inline constexpr auto kStored = convert<L>();
}  // namespace cp437

// The text as a view of converted bytes kept for the whole program: "Größe"_cpv.
template <cp437::Utf8Literal L>
consteval std::string_view operator""_cpv() {
  return cp437::kStored<L>.view();
}
