// The fixed-point text of the number output: rounding, right alignment and the overflow marker.
#include "graphics/number_text.h"

#include <cmath>
#include <cstring>

namespace {

// Decimals beyond this never fit a field: "0." and 19 digits are 21 characters.
constexpr int kMaxDecimals = 18;
constexpr unsigned long long kTenTo19 = 10000000000000000000ull;

using Wide = unsigned __int128;

Wide power_of_ten(int n) {
  Wide p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// |X| · 10^NS rounded to an integer, halves away from zero (so 0.125 gives 0.13 and 2.5 gives
// 3, as a reader of the readout expects, not the round-half-even of printf). Exact: the double
// is m · 2^e with a 53-bit m, and m · 10^NS fits 113 bits, so the tie is decided on the true
// binary value. `magnitude` < 1e20 and NS <= 18 keep the result below 2^127.
Wide rounded_scaled(double magnitude, int NS) {
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);
  const auto m = static_cast<unsigned long long>(std::ldexp(fraction, 53));
  const int e = exponent - 53;
  const Wide scaled = static_cast<Wide>(m) * power_of_ten(NS);
  if (e >= 0) return scaled << e;
  const int shift = -e;
  if (shift >= 128) return 0;  // below 2^-14 of a unit: less than a half
  const Wide whole = scaled >> shift;
  const Wide rest = scaled - (whole << shift);
  return whole + (rest >= (static_cast<Wide>(1) << (shift - 1)) ? 1 : 0);
}

// The decimal digits of `value`, at least `min_digits` of them (leading zeros), into `s`;
// returns their count.
int decimal_digits(char* s, Wide value, int min_digits) {
  char reversed[40];
  int n = 0;
  unsigned long long low = static_cast<unsigned long long>(value % kTenTo19);
  unsigned long long high = static_cast<unsigned long long>(value / kTenTo19);
  // The low 19 digits first; they are all written when there is a high part.
  for (int i = 0; i < 19 && (low != 0 || high != 0 || n < min_digits); ++i) {
    reversed[n++] = static_cast<char>('0' + low % 10);
    low /= 10;
  }
  while (high != 0) {
    reversed[n++] = static_cast<char>('0' + high % 10);
    high /= 10;
  }
  while (n < min_digits) reversed[n++] = '0';
  for (int i = 0; i < n; ++i) s[i] = reversed[n - 1 - i];
  return n;
}

// |X| with NS decimals into `s`; returns the length, or -1 when it cannot fit any field.
int magnitude_text(char* s, double magnitude, int NS) {
  if (NS > kMaxDecimals || !(magnitude < 1e20)) return -1;
  char digits[40];
  const int n = decimal_digits(digits, rounded_scaled(magnitude, NS), NS + 1);
  const int whole = n - NS;
  std::memcpy(s, digits, static_cast<std::size_t>(whole));
  if (NS == 0) return whole;
  s[whole] = '.';
  std::memcpy(s + whole + 1, digits + whole, static_cast<std::size_t>(NS));
  return n + 1;
}

}  // namespace

int zahl_text(char* out, double X, int AS, int NS) {
  const int width = AS < 0 ? 0 : AS > kNumberTextMax ? kNumberTextMax : AS;
  const int decimals = NS < 0 ? 0 : NS;
  const auto overflow = [&] {
    std::memset(out, '?', static_cast<std::size_t>(width));
    return width;
  };
  if (!std::isfinite(X)) return overflow();
  char digits[48];
  const int len = magnitude_text(digits, std::fabs(X), decimals);
  // Zero has no sign, whether it was -0 or a small negative value that rounds to it.
  bool zero = true;
  for (int i = 0; i < len; ++i) zero = zero && (digits[i] == '0' || digits[i] == '.');
  const int sign = X < 0.0 && !zero ? 1 : 0;
  if (len < 0 || len + sign > width) return overflow();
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
