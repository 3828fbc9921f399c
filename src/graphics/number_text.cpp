// The fixed-point text of the number output: rounding, right alignment and the overflow marker.
#include "graphics/number_text.h"

#include <cmath>
#include <cstdint>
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

// MAGNITUDE as m · 2^(exponent - 53) with a 53-bit m (frexp's exponent). Normal numbers are
// read from their bits: frexp and ldexp are calls.
void split(double magnitude, int& exponent, unsigned long long& m) {
  unsigned long long bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biased = static_cast<int>(bits >> 52) & 0x7FF;
  if (biased != 0) {
    exponent = biased - 1022;
    m = (bits & ((1ull << 52) - 1)) | (1ull << 52);
    return;
  }
  const double fraction = std::frexp(magnitude, &exponent);
  m = static_cast<unsigned long long>(std::ldexp(fraction, 53));
}

// The readout's usual case, a few decimals of a number below 2^53: m · 10^NS < 2^63, so the
// rounding needs no 128-bit arithmetic, which a browser's code only emulates.
bool rounded_scaled_narrow(int exponent, unsigned long long m, int NS, Wide& out) {
  constexpr unsigned long long kNarrowPowers[] = {1, 10, 100, 1000};
  const int shift = 53 - exponent;
  if (NS > 3 || shift <= 0) return false;
  const unsigned long long scaled = m * kNarrowPowers[NS];
  if (shift >= 64) {
    out = 0;  // scaled < 2^63 <= 2^(shift - 1): less than a half
    return true;
  }
  const unsigned long long whole = scaled >> shift;
  const unsigned long long rest = scaled - (whole << shift);
  out = whole + (rest >= (1ull << (shift - 1)) ? 1 : 0);
  return true;
}

// |X| · 10^NS rounded to an integer, halves away from zero (so 0.125 gives 0.13 and 2.5 gives
// 3, as a reader of the readout expects, not the round-half-even of printf). Exact: the double
// is m · 2^e with a 53-bit m, and m · 10^NS fits 113 bits, so the tie is decided on the true
// binary value. `magnitude` < 1e20 and NS <= 18 keep the result below 2^127.
Wide rounded_scaled(double magnitude, int NS) {
  int exponent = 0;
  unsigned long long m = 0;
  split(magnitude, exponent, m);
  Wide narrow = 0;
  if (rounded_scaled_narrow(exponent, m, NS, narrow)) return narrow;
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
  // Below 10^19 (nearly always) the split needs no 128-bit division.
  const bool narrow = value < kTenTo19;
  unsigned long long low = static_cast<unsigned long long>(narrow ? value : value % kTenTo19);
  unsigned long long high = narrow ? 0 : static_cast<unsigned long long>(value / kTenTo19);
  // The low 19 digits first; they are all written when there is a high part. A readout's
  // number fits 32 bits, whose division by ten is a multiplication everywhere (a browser has
  // no such trick for 64 bits).
  if (high == 0 && low <= 0xFFFFFFFFu) {
    for (auto small = static_cast<std::uint32_t>(low); small != 0 || n < min_digits; small /= 10)
      reversed[n++] = static_cast<char>('0' + small % 10);
    low = 0;
  }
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
