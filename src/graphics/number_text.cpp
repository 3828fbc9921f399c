// The fixed-point text of the number output: rounding, right alignment and the overflow marker.
#include "graphics/number_text.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "graphics/screen.h"

namespace {

// The text field holds at most this many characters; a wider field is cut to it.
constexpr int kFieldMax = 20;
// Digits written beyond the ones kept: enough to see the exact binary value of a double past
// any tie at the rounding position.
constexpr int kGuardDigits = 25;

// |X| with NS decimals, halves rounded away from zero (so 0.125 gives 0.13 and 2.5 gives 3,
// as a reader of the readout expects, not the round-half-even of printf).
std::string magnitude_text(double magnitude, int NS) {
  // 309 integer digits at most, the point, the decimals and the guard digits.
  std::string s(320 + static_cast<std::size_t>(NS + kGuardDigits), '\0');
  const int n = std::snprintf(s.data(), s.size(), "%.*f", NS + kGuardDigits, magnitude);
  s.resize(static_cast<std::size_t>(n));

  const std::size_t point = s.find('.');
  const std::size_t cut = point + 1 + static_cast<std::size_t>(NS);  // first dropped digit
  const bool round_up = s[cut] >= '5';
  s.resize(NS == 0 ? point : cut);
  if (round_up) {
    int i = static_cast<int>(s.size()) - 1;
    for (; i >= 0; --i) {
      if (s[i] == '.') continue;
      if (s[i] == '9') {
        s[i] = '0';
      } else {
        ++s[i];
        break;
      }
    }
    if (i < 0) s.insert(s.begin(), '1');
  }
  return s;
}

}  // namespace

std::string ZAHLTEXT(double X, int AS, int NS) {
  const int width = AS < 0 ? 0 : AS > kFieldMax ? kFieldMax : AS;
  const int decimals = NS < 0 ? 0 : NS > 255 ? 255 : NS;
  const std::string overflow(static_cast<std::size_t>(width), '?');
  if (!std::isfinite(X)) return overflow;
  // A negative zero has no sign of its own here; a small negative value keeps its minus.
  std::string text = magnitude_text(std::fabs(X), decimals);
  if (X < 0.0) text.insert(text.begin(), '-');
  if (static_cast<int>(text.size()) > width) return overflow;
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}
