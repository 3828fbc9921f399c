// The fixed-point text of the number output: rounding, right alignment and the overflow marker.
#include "graphics/number_text.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Digits written beyond the ones kept: enough to see the exact binary value of a double past
// any tie at the rounding position.
constexpr int kGuardDigits = 25;
constexpr int kMaxDecimals = 255;
// 309 integer digits at most, a carry digit, the point, the decimals and the guard digits.
constexpr int kDigitsMax = 320 + kMaxDecimals + kGuardDigits;

// |X| with NS decimals into `s`, halves rounded away from zero (so 0.125 gives 0.13 and 2.5
// gives 3, as a reader of the readout expects, not the round-half-even of printf). The digits
// come correctly rounded to NS + kGuardDigits decimals, as printf would write them, and are
// then cut; returns the length.
int magnitude_text(char* s, double magnitude, int NS) {
  // One place free in front for a carry out of the leading digit.
  char* digits = s + 1;
  const auto r =
      std::to_chars(digits, s + kDigitsMax, magnitude, std::chars_format::fixed, NS + kGuardDigits);
  const int n = static_cast<int>(r.ptr - digits);
  const int point =
      static_cast<int>(static_cast<const char*>(std::memchr(digits, '.', n)) - digits);
  const int cut = point + 1 + NS;  // first dropped digit
  const bool round_up = digits[cut] >= '5';
  int len = NS == 0 ? point : cut;
  if (round_up) {
    int i = len - 1;
    for (; i >= 0; --i) {
      if (digits[i] == '.') continue;
      if (digits[i] == '9') {
        digits[i] = '0';
      } else {
        ++digits[i];
        break;
      }
    }
    if (i < 0) {
      s[0] = '1';
      return len + 1;
    }
  }
  std::memmove(s, digits, static_cast<std::size_t>(len));
  return len;
}

}  // namespace

int zahl_text(char* out, double X, int AS, int NS) {
  const int width = AS < 0 ? 0 : AS > kNumberTextMax ? kNumberTextMax : AS;
  const int decimals = NS < 0 ? 0 : NS > kMaxDecimals ? kMaxDecimals : NS;
  const auto overflow = [&] {
    std::memset(out, '?', static_cast<std::size_t>(width));
    return width;
  };
  if (!std::isfinite(X)) return overflow();
  char digits[kDigitsMax + 1];
  // A negative zero has no sign of its own here; a small negative value keeps its minus.
  const int len = magnitude_text(digits, std::fabs(X), decimals);
  const int sign = X < 0.0 ? 1 : 0;
  if (len + sign > width) return overflow();
  const int pad = width - len - sign;
  std::memset(out, ' ', static_cast<std::size_t>(pad));
  if (sign) out[pad] = '-';
  std::memcpy(out + pad + sign, digits, static_cast<std::size_t>(len));
  return width;
}

std::string ZAHLTEXT(double X, int AS, int NS) {
  char text[kNumberTextMax];
  return std::string(text, static_cast<std::size_t>(zahl_text(text, X, AS, NS)));
}
