// The physical buttons as the mouse driver reads them: a press no read has seen yet is
// reported once even when its release came first.
#include "machine/input.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

struct LatchCase {
  const char* name;
  // Button states set between two reads, one list per read; the reads report `reported`.
  std::vector<std::vector<std::uint16_t>> between_reads;
  std::vector<std::uint16_t> reported;
};

void PrintTo(const LatchCase& c, std::ostream* os) {
  *os << c.name;
}

const LatchCase kLatchCases[] = {
    {"HeldButtonIsReportedWhileHeld", {{1}, {}, {0}}, {1, 1, 0}},
    {"PressAndReleaseBetweenReadsIsOneClick", {{1, 0}, {}}, {1, 0}},
    {"RightAndMiddleLatchLikeLeft", {{2, 0}, {4, 0}, {}}, {2, 4, 0}},
    {"TwoButtonsTappedTogether", {{1, 3, 2, 0}, {}}, {3, 0}},
    {"ReleaseOfASeenPressIsReportedAtOnce", {{1}, {0}}, {1, 0}},
    {"PressAgainAfterTapIsHeld", {{1, 0, 1}, {}, {0}}, {1, 1, 0}},
    {"OtherButtonTappedWhileOneIsHeld", {{1}, {3, 1}, {}, {0}}, {1, 3, 1, 0}},
    {"BitsAboveTheThreeButtonsAreIgnored", {{8 | 1, 0}, {}}, {1, 0}},
};

class ButtonLatch : public ::testing::TestWithParam<LatchCase> {};

TEST_P(ButtonLatch, ReadsReportEveryPress) {
  input = InputState{};
  const LatchCase& c = GetParam();
  ASSERT_EQ(c.between_reads.size(), c.reported.size());
  for (std::size_t i = 0; i < c.reported.size(); ++i) {
    for (std::uint16_t b : c.between_reads[i]) input_set_buttons(b);
    EXPECT_EQ(input_read_buttons(), c.reported[i]) << "read " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Input, ButtonLatch, ::testing::ValuesIn(kLatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonLatchReset, ResetForgetsAnUnseenPress) {
  input = InputState{};
  input_set_buttons(1);
  input_set_buttons(0);
  input_reset();
  EXPECT_EQ(input_read_buttons(), 0);
}

}  // namespace
