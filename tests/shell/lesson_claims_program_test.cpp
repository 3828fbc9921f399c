// The lessons on the conservation laws, the geocentric loops, the shot at the Sun and the
// Hohmann transfer say at each pause what the screen shows then: every number a pause names is
// the readout's (or a named topic's preset) rounded to the digits written, in each language,
// and the events it names (closest point, running backwards, loops) happen at that moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "lesson_moments.h"

namespace {

struct Claim {
  int pause;             // 1-based, as a teacher counts them
  const char* shown;     // the number as the German text writes it ("" for an event)
  const char* quantity;  // what it is (see lesson_quantity)
  double event = 0;      // for an event: the quantity's value
};

struct LessonClaims {
  const char* lesson;
  std::vector<Claim> claims;
};

const LessonClaims kLessons[] = {
    {"erhaltung",
     {{1, "2", "r"},
      {1, "11", "v"},
      {2, "0,32", "r"},
      {2, "", "r_is_min", 1},
      {2, "69,6", "v"},
      {2, "2420", "ek"},
      {2, "-2803", "ep"},
      {3, "1", "years"},
      {3, "91", "days"},
      {3, "2", "r"},
      {3, "-383,06", "eg.min"},
      {3, "-383,06", "eg.max"},
      {3, "22,000", "c.min"},
      {3, "22,000", "c.max"}}},
    {"geozentrisch",
     {{1, "5,2", "r"},
      {2, "400", "t_d"},
      {2, "", "retro", 1},
      {2, "", "loops", 1},
      {3, "11,8", "t_a"},
      {3, "", "loops", 10},
      {3, "400", "loop_days"}}},
    {"sonnenschuss",
     {{1, "1", "r"},
      {1, "4", "v"},
      {2, "-879,1", "eg"},
      {2, "-443,6", "topic1.eg"},
      {2, "0", "topic6.eg"},
      {2, "435,6", "topic1.eg - eg"},
      {2, "443,6", "-topic1.eg"},
      {3, "65", "t_d"},
      {3, "0,0091", "r"},
      {3, "", "r_is_min", 1},
      {3, "1,4", "r_mkm"},
      {3, "439,5", "v"}}},
    {"hohmann",
     {{1, "0,983", "r"},           {1, "32,72", "v"},          {1, "30,29", "topic1.v"},
      {1, "2,43", "v - topic1.v"}, {2, "535,3", "ek"},         {2, "-366,9", "eg"},
      {2, "458,7", "topic1.ek"},   {2, "-443,6", "topic1.eg"}, {2, "76,6", "ek - topic1.ek"},
      {3, "243", "t_d"},           {3, "1,43", "r"},           {3, "", "r_is_max", 1},
      {3, "22,43", "v"},           {3, "-366,9", "eg.min"},    {3, "-366,9", "eg.max"},
      {4, "485", "t_d"},           {4, "1", "years"},          {4, "120", "days"},
      {4, "0,983", "r"},           {4, "1,43", "r.max"}}},
};

std::string english(std::string number) {
  std::replace(number.begin(), number.end(), ',', '.');
  return number;
}

TEST(LessonClaims, EveryNumberAPauseNamesIsWhatTheProgramShowsThen) {
  for (const LessonClaims& lesson : kLessons) {
    const LessonReplay replay = replay_lesson(lesson.lesson);
    ASSERT_EQ(replay.error, "") << lesson.lesson;
    for (std::size_t p = 0; p < replay.pauses.size(); ++p) {
      const LessonMoment& m = replay.pauses[p];
      const std::string where = std::string(lesson.lesson) + " pause " + std::to_string(p + 1);
      std::vector<std::string> claimed;
      for (const Claim& c : lesson.claims) {
        if (c.pause != static_cast<int>(p + 1)) continue;
        std::string error;
        const double value = lesson_quantity(replay, c.pause - 1, c.quantity, error);
        ASSERT_EQ(error, "") << where;
        if (*c.shown == 0) {
          EXPECT_EQ(value, c.event) << where << ": " << c.quantity;
          continue;
        }
        claimed.push_back(c.shown);
        EXPECT_TRUE(rounds_to(c.shown, value))
            << where << ": " << c.shown << " but " << c.quantity << " is " << value;
      }
      // Each language names the same numbers, and none goes unchecked.
      const auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
        return v;
      };
      std::vector<std::string> claimed_en;
      for (const std::string& n : claimed) claimed_en.push_back(english(n));
      EXPECT_EQ(sorted(numbers_in(m.de, ',')), sorted(claimed)) << where << ": " << m.de;
      ASSERT_FALSE(m.en.empty()) << where << ": no English text";
      EXPECT_EQ(sorted(numbers_in(m.en, '.')), sorted(claimed_en)) << where << ": " << m.en;
      if (!m.fr.empty()) {
        EXPECT_EQ(sorted(numbers_in(m.fr, ',')), sorted(claimed)) << where << ": " << m.fr;
      }
    }
  }
}

// The quantities themselves catch a lesson that moves: a pause one step late shows other
// numbers, and a claim on a number the text does not write fails.
TEST(LessonClaims, AClaimOffByOneStepOrDigitFails) {
  const LessonReplay replay = replay_lesson("erhaltung");
  ASSERT_EQ(replay.error, "");
  std::string error;
  const double r = lesson_quantity(replay, 1, "r", error);
  EXPECT_TRUE(rounds_to("0,32", r));
  EXPECT_FALSE(rounds_to("0,31", r));
  EXPECT_FALSE(rounds_to("0,316", r + 0.001));
  EXPECT_FALSE(std::isnan(lesson_quantity(replay, 1, "topic2.eg - eg", error)));
  EXPECT_NEAR(lesson_quantity(replay, 1, "topic2.eg - eg", error), 0.0, 0.01);
  lesson_quantity(replay, 1, "nonsense", error);
  EXPECT_NE(error, "");
}

}  // namespace
