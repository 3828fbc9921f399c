// Exact fixed-point text by integer arithmetic.
#include "describe/fixed_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

using Wide = unsigned __int128;

// Beyond these the text comes from snprintf itself (never for the numbers said).
constexpr int kMostDecimals = 4;
constexpr double kLargest = 1e14;  // · 10^4 stays below 2^64

}  // namespace

int fixed_text(char* out, double x, int decimals) {
  const double magnitude = std::fabs(x);
  if (decimals < 0 || decimals > kMostDecimals || !(magnitude < kLargest))
    return std::snprintf(out, kFixedTextMax, "%.*f", decimals, x);
  // x = m · 2^e with a 53-bit m: m · 10^decimals is exact in 128 bits, and so is its rounding.
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);
  const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  std::uint64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const Wide scaled = static_cast<Wide>(m) * scale;
  const int shift = 53 - exponent;  // at least 6 below kLargest
  std::uint64_t value = 0;
  if (shift < 128) {
    value = static_cast<std::uint64_t>(scaled >> shift);
    const Wide rest = scaled - (static_cast<Wide>(value) << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    if (rest > half || (rest == half && (value & 1) != 0)) ++value;
  }  // else below 2^-74: rounds to zero
  char digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0 || n <= decimals);
  int length = 0;
  if (std::signbit(x)) out[length++] = '-';
  while (n > decimals) out[length++] = digits[--n];
  if (decimals > 0) out[length++] = '.';
  while (n > 0) out[length++] = digits[--n];
  return length;
}
