// The fixed-point text of the announcements against the C library's own "%.*f".
#include "describe/fixed_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

std::string printed(double x, int decimals) {
  char buf[kFixedTextMax + 1];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  return buf;
}

std::string fixed(double x, int decimals) {
  char buf[kFixedTextMax];
  return std::string(buf, static_cast<std::size_t>(fixed_text(buf, x, decimals)));
}

TEST(FixedText, WritesWhatPrintfWritesAtTheEdges) {
  struct Case {
    double x;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {0.125, 2, "0.12"},  // an exact half goes to the even digit
      {0.375, 2, "0.38"},
      {2.5, 0, "2"},
      {3.5, 0, "4"},
      {0.5, 0, "0"},
      {1.005, 2, "1.00"},    // 1.005 is a little below it in binary
      {-0.001, 2, "-0.00"},  // the sign stays where the digits round to zero
      {-0.0, 1, "-0.0"},
      {0.0, 0, "0"},
      {9.99995, 4, "10.0000"},
      {99999.99996, 4, "100000.0000"},
      {1e-300, 3, "0.000"},
      {5e-324, 4, "0.0000"},
      {-31558153.0, 4, "-31558153.0000"},
      {1e14, 2, "100000000000000.00"},  // beyond the integer path: snprintf's own
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fixed(c.x, c.decimals), c.text) << c.x;
    EXPECT_EQ(fixed(c.x, c.decimals), printed(c.x, c.decimals)) << c.x;
  }
  EXPECT_EQ(fixed(std::numeric_limits<double>::infinity(), 2), "inf");
  EXPECT_EQ(fixed(std::nan(""), 2), printed(std::nan(""), 2));
}

// Values of every size the announcements say (years, AE, km/s, eccentricities), halves of the
// last decimal among them, in both signs.
TEST(FixedText, AgreesWithPrintfOnManyValues) {
  std::mt19937_64 random(20270102);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> power(-12, 13);
  int disagreements = 0;
  for (int i = 0; i < 200000; ++i) {
    const int decimals = i % 5;
    double x = mantissa(random) * std::pow(10.0, power(random));
    if (i % 7 == 0) x = std::round(x * 1000) / 1000 + 0.00005;  // near a half of 4 decimals
    if (i % 11 == 0) x = std::ldexp(std::round(std::ldexp(x, 10)), -10);  // exact halves
    if (i % 2 == 1) x = -x;
    if (fixed(x, decimals) != printed(x, decimals) && ++disagreements <= 5)
      ADD_FAILURE() << printed(x, 17) << " with " << decimals << ": " << fixed(x, decimals)
                    << " instead of " << printed(x, decimals);
  }
  EXPECT_EQ(disagreements, 0);
}

}  // namespace
