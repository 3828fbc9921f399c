// The number text against the formatter it replaced (kept here as the reference): a table of
// edge values with their texts, and a large random comparison over every kind of double.
#include "graphics/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// The former formatter: printf with 25 guard digits, then halves rounded away from zero.
std::string reference_magnitude(double magnitude, int NS) {
  std::string s(320 + static_cast<std::size_t>(NS + 25), '\0');
  const int n = std::snprintf(s.data(), s.size(), "%.*f", NS + 25, magnitude);
  s.resize(static_cast<std::size_t>(n));
  const std::size_t point = s.find('.');
  const std::size_t cut = point + 1 + static_cast<std::size_t>(NS);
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

std::string reference(double X, int AS, int NS) {
  const int width = AS < 0 ? 0 : AS > 20 ? 20 : AS;
  const int decimals = NS < 0 ? 0 : NS > 255 ? 255 : NS;
  const std::string overflow(static_cast<std::size_t>(width), '?');
  if (!std::isfinite(X)) return overflow;
  std::string text = reference_magnitude(std::fabs(X), decimals);
  // Zero is written without a sign, also when a small negative value rounds to it.
  if (X < 0.0 && text.find_first_of("123456789") == std::string::npos) X = 0.0;
  if (X < 0.0) text.insert(text.begin(), '-');
  if (static_cast<int>(text.size()) > width) return overflow;
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

// Both entry points must give the same text.
std::string buffered(double X, int AS, int NS) {
  char out[kNumberTextMax + 1];
  std::memset(out, '#', sizeof out);
  const int n = zahl_text(out, X, AS, NS);
  EXPECT_EQ(out[kNumberTextMax], '#') << "wrote past the field";
  return std::string(out, static_cast<std::size_t>(n));
}

struct Edge {
  double x;
  int as, ns;
  const char* text;
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

TEST(NumberTextFast, GivesTheFormerTextForEdgeValues) {
  const Edge edges[] = {
      // Exact binary halves round away from zero at every position.
      {0.5, 3, 0, "  1"},
      {1.5, 3, 0, "  2"},
      {2.5, 3, 0, "  3"},
      {-2.5, 4, 0, "  -3"},
      {0.125, 6, 2, "  0.13"},
      {-0.125, 6, 2, " -0.13"},
      {0.375, 6, 2, "  0.38"},
      {1.0625, 8, 3, "   1.063"},
      {0.03125, 8, 4, "  0.0313"},
      // Decimal "halves" that are a little below in binary stay down.
      {9.995, 6, 2, "  9.99"},
      {0.045, 6, 2, "  0.04"},
      {2.675, 6, 2, "  2.67"},
      // ... or a little above, and go up.
      {0.035, 6, 2, "  0.04"},
      {0.015, 6, 2, "  0.01"},
      // The neighbours of an exact half.
      {std::nextafter(0.5, 0.0), 3, 0, "  0"},
      {std::nextafter(0.125, 0.0), 6, 2, "  0.12"},
      {std::nextafter(0.125, 1.0), 6, 2, "  0.13"},
      // Carries through every digit and into a new one, and out of the field.
      {9.5, 3, 0, " 10"},
      {99.995000001, 7, 2, " 100.00"},
      {999.9996, 8, 3, "1000.000"},
      {9999.9996, 8, 3, "????????"},
      {-999.9996, 8, 3, "????????"},
      // Small values, signs and zeros: a negative value that rounds to zero keeps its minus.
      {-0.0, 4, 1, " 0.0"},
      {0.0, 7, 5, "0.00000"},
      {0.0, 6, 5, "??????"},
      {-0.00001, 8, 3, "   0.000"},
      {-0.0004, 8, 3, "   0.000"},
      {-0.0005, 8, 3, "  -0.001"},
      {kTiny, 8, 5, " 0.00000"},
      {-kTiny, 8, 5, " 0.00000"},
      {-0.4, 4, 0, "   0"},
      {-0.5, 4, 0, "  -1"},
      {-0.00004, 7, 4, " 0.0000"},
      {-0.0001, 7, 4, "-0.0001"},
      {1e-300, 12, 5, "     0.00000"},
      // Around the smallest values whose scaled bits still reach the rounding position.
      {0x1p-11, 8, 3, "   0.000"},
      {0x1p-10, 8, 3, "   0.001"},
      {0x1.fffffffffffffp-65, 8, 3, "   0.000"},
      // Large values and non-finite ones.
      {123456789012.0, 12, 0, "123456789012"},
      {1234567890123.0, 12, 0, "????????????"},
      {4503599627370495.5, 17, 0, " 4503599627370496"},
      {1e19, 20, 0, "10000000000000000000"},
      {1e20, 20, 0, "????????????????????"},
      {kMax, 20, 2, "????????????????????"},
      {kInf, 4, 0, "????"},
      {-kInf, 8, 2, "????????"},
      {std::numeric_limits<double>::quiet_NaN(), 6, 1, "??????"},
      // Field limits: none, too many, cut to 20; decimals below zero count as none.
      {3.0, 0, 0, ""},
      {3.0, -4, 0, ""},
      {3.14, 25, 2, "                3.14"},
      {3.7, 4, -2, "   4"},
      {0.1, 20, 18, "0.100000000000000006"},
      {0.1, 20, 255, "????????????????????"},
  };
  for (const Edge& e : edges) {
    EXPECT_EQ(reference(e.x, e.as, e.ns), e.text) << e.x << " " << e.as << ":" << e.ns;
    EXPECT_EQ(buffered(e.x, e.as, e.ns), e.text) << e.x << " " << e.as << ":" << e.ns;
    EXPECT_EQ(ZAHLTEXT(e.x, e.as, e.ns), e.text) << e.x << " " << e.as << ":" << e.ns;
  }
}

// Huge magnitudes with many decimals fill the working buffer to its end.
TEST(NumberTextFast, HandlesTheLongestDigitStrings) {
  for (const double x : {kMax, -kMax, 1e308, kTiny, 0.1})
    for (const int ns : {0, 100, 254, 255, 300})
      EXPECT_EQ(buffered(x, 20, ns), reference(x, 20, ns)) << x << ":" << ns;
}

TEST(NumberTextFast, GivesTheFormerTextForRandomValues) {
  std::mt19937_64 rng(20261224);
  std::uniform_int_distribution<int> width(0, 22), decimals(0, 9), digits(0, 12);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  int mismatches = 0;
  for (int i = 0; i < 300000 && mismatches < 10; ++i) {
    double x = 0.0;
    const int ns = decimals(rng);
    switch (i % 4) {
      case 0: {  // any bit pattern: every exponent, subnormals, NaNs and infinities
        const std::uint64_t bits = rng();
        std::memcpy(&x, &bits, sizeof x);
        break;
      }
      case 1:  // readout-sized values over many decades
        x = unit(rng) * std::pow(10.0, digits(rng) - 6);
        break;
      case 2: {  // a decimal tie at the rounding position, and its neighbours
        const double tie =
            (std::floor(unit(rng) * 1e6) + 0.5) / std::pow(10.0, static_cast<double>(ns));
        const int step = static_cast<int>(rng() % 5) - 2;
        x = tie;
        for (int k = 0; k < std::abs(step); ++k) x = std::nextafter(x, step > 0 ? kInf : -kInf);
        break;
      }
      default:  // exact binary fractions: halves at every position
        x = std::ldexp(std::floor(unit(rng) * 1e9), -static_cast<int>(rng() % 40));
        break;
    }
    const int as = width(rng);
    const std::string want = reference(x, as, ns);
    const std::string got = buffered(x, as, ns);
    if (got != want) {
      ++mismatches;
      ADD_FAILURE() << "x=" << x << " as=" << as << " ns=" << ns << ": '" << got << "' not '"
                    << want << "'";
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
