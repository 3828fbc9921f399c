// Runtime text conversions between UTF-8 and code page 437.
#include "machine/cp437.h"

namespace cp437 {

std::string from_utf8(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    // decode_utf8 moves i on by at least one byte even on malformed input, so the loop ends. Its
    // 0xFFFFFFFF is in no table, so from_unicode gives -1 and '?' comes out.
    const int b = from_unicode(decode_utf8(utf8, i));
    out.push_back(static_cast<char>(b < 0 ? '?' : b));
  }
  return out;
}

std::string to_utf8(std::string_view text) {
  std::string out;
  for (char ch : text) {
    const char32_t c = to_unicode(static_cast<std::uint8_t>(ch));
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      // Byte 0x81 is U+00FC, which becomes 0xC3 0xBC.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      // Three bytes suffice, as the table's highest code point is U+25A0.
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace cp437
