// What a tap on a touch screen means to the program, from where it falls and how the mouse
// driver holds the pointer at that moment.
#include <gtest/gtest.h>

#include "machine/host.h"
#include "machine/mouse_driver.h"

namespace {

struct TapCase {
  const char* name;
  int min_x, min_y, max_x, max_y;  // the driver's range
  bool mouse;
  int x, y;
  TapMeaning meaning;
};

// (4, 0)-(200, 204): the range of a pull-down list of 16 entries under the first head.
const TapCase kTapCases[] = {
    {"OnAFreeScreenIsAClick", 0, 0, 639, 479, true, 320, 240, TapMeaning::kClick},
    {"OnTheScreenCornerAfterAListClosedIsAClick", 1, 1, 639, 479, true, 0, 0, TapMeaning::kClick},
    {"BesideAFreeScreenIsNothing", 1, 1, 639, 479, true, -20, 100, TapMeaning::kNothing},
    {"BelowAFreeScreenIsNothing", 0, 0, 639, 479, true, 300, 480, TapMeaning::kNothing},
    {"InsideAnOpenListIsAClick", 4, 0, 200, 204, true, 60, 46, TapMeaning::kClick},
    {"OnTheListsRangeBorderIsAClick", 4, 0, 200, 204, true, 200, 204, TapMeaning::kClick},
    {"BesideAnOpenListIsEsc", 4, 0, 200, 204, true, 201, 100, TapMeaning::kEscape},
    {"BelowAnOpenListIsEsc", 4, 0, 200, 204, true, 60, 205, TapMeaning::kEscape},
    {"BesideTheScreenWithAListOpenIsEsc", 4, 0, 200, 204, true, -5, 50, TapMeaning::kEscape},
    {"OnlyAHeightLimitIsStillAConfinement", 1, 1, 639, 300, true, 100, 400, TapMeaning::kEscape},
    {"WithoutAMouseARangeMeansNothing", 4, 0, 200, 204, false, 300, 300, TapMeaning::kClick},
    {"WithoutAMouseBesideTheScreenIsNothing", 4, 0, 200, 204, false, 700, 300,
     TapMeaning::kNothing},
};

class TouchTap : public ::testing::TestWithParam<TapCase> {
 protected:
  void TearDown() override {
    mouse_driver = MouseDriverState{};
    machine::set_mouse_present(true);
  }
};

TEST_P(TouchTap, MeansWhatTheConfinementSays) {
  const TapCase& c = GetParam();
  mouse_driver = MouseDriverState{};
  mouse_driver.min_x = c.min_x;
  mouse_driver.min_y = c.min_y;
  mouse_driver.max_x = c.max_x;
  mouse_driver.max_y = c.max_y;
  machine::set_mouse_present(c.mouse);
  EXPECT_EQ(tap_meaning(c.x, c.y), c.meaning);
}

INSTANTIATE_TEST_SUITE_P(Cases, TouchTap, ::testing::ValuesIn(kTapCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
