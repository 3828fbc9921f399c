// The number field's text: reading what a user may type, and writing a value to offer.
//
// Input: byte 0 the field width, byte 1 the decimals, bytes 2..9 a double to write; all of it
// also as typed text. Checks:
// - text the field accepts converts to a finite value;
// - an offered text has the field's width, never shows inf, nan or a signed zero, and a value
//   that fits reads back to within half a unit of its last decimal.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ui/number_entry.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& text) {
  std::fprintf(stderr, "%s: '%s'\n", what, text.c_str());
  std::abort();
}

void check_reading(const std::string& typed) {
  const NumberText t = read_number_text(typed);
  if (t.valid && !std::isfinite(t.value)) fail("accepted text is not finite", typed);
  if (!t.valid && (t.bad_position < 1 || t.bad_position > static_cast<int>(typed.size()) + 1))
    fail("bad position outside the text", typed);
}

void check_writing(double x, int as, int ns) {
  const std::string s = number_field_text(x, as, ns);
  if (static_cast<int>(s.size()) != as) fail("width", s);
  if (s.find_first_of("aAiInN") != std::string::npos) fail("inf or nan shown", s);
  if (!std::isfinite(x)) {
    if (s.find_first_not_of(' ') != std::string::npos) fail("no number, yet a text", s);
    return;
  }
  // A text cut to the field's width says nothing about the value; one that fits must read
  // back to it, and a zero must have no sign.
  char full[400];
  const int n = std::snprintf(full, sizeof full, "%.*f", ns, x);
  std::string digits = full;
  if (digits[0] == '-' && digits.find_first_of("123456789") == std::string::npos)
    digits.erase(0, 1);
  if (static_cast<int>(digits.size()) > as || n <= 0) return;
  std::string t;
  for (char c : s)
    if (c != ' ') t += c;
  if (t != digits) fail("offered text is not the value's", s);
  const NumberText r = read_number_text(t);
  if (!r.valid) fail("offered text does not read back", s);
  if (r.value == 0 && t.find('-') != std::string::npos) fail("signed zero", s);
  const double half_unit = 0.5 * std::pow(10.0, -ns);
  const double slack = half_unit * 1e-9 + std::fabs(x) * 4e-16;
  if (std::fabs(r.value - x) > half_unit + slack) fail("read back differs", s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string typed(reinterpret_cast<const char*>(data), size);
  check_reading(typed);
  // A field holds 20 cells; the blanks are dropped before reading.
  std::string cells;
  for (std::size_t i = 0; i < size && cells.size() < 20; ++i)
    if (data[i] != ' ') cells += static_cast<char>(data[i]);
  check_reading(cells);
  if (size >= 10) {
    double x = 0;
    std::memcpy(&x, data + 2, sizeof x);
    check_writing(x, 1 + data[0] % 20, data[1] % 12);
    // The same digits as a typed value: what the user typed is offered again.
    const NumberText t = read_number_text(cells);
    if (t.valid) check_writing(t.value, 1 + data[0] % 20, data[1] % 12);
  }
  return 0;
}
