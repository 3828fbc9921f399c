// Mouse services: the driver reset, click detection by edges, the inclusive and unsigned hit
// test, confinement, positioning and the clamping of pointer shape numbers.
#include "ui/mouse.h"

#include <tuple>

#include "ui/cursor_shapes.h"
#include "ui_fixture.h"

namespace {

using ui_test::PrintTo;

using Mouse = UiTest;

// MOUSE_ERROR is -1 when a driver answers and 0 when none does, so a nonzero value here means
// success. This follows the result of the DOS mouse reset call.
TEST_F(Mouse, ResetWithADriverMarksItInstalled) {
  use_mouse(true);
  EXPECT_TRUE(mouse.MOUSE_INSTALLED);
  EXPECT_EQ(mouse.MOUSE_ERROR, -1);
  EXPECT_EQ(mouse.MOUSE_TYPE, 2);
}

TEST_F(Mouse, WithoutADriverEveryServiceDoesNothing) {
  use_mouse(false);
  EXPECT_FALSE(mouse.MOUSE_INSTALLED);
  EXPECT_EQ(mouse.MOUSE_ERROR, 0);
  // The simulated mouse does move and press, so the unchanged state below shows that the services
  // ignore it.
  input_move_mouse(100, 100);
  input_set_buttons(LEFTBUTTON);
  READMOUSE();
  EXPECT_EQ(mouse.MOUSEX, 1);
  EXPECT_EQ(mouse.MOUSEY, 1);
  EXPECT_FALSE(MOUSECLICK());
  // The rectangle covers the whole screen and contains the point 1, 1, so the refusal comes from
  // the absent driver and not from the position.
  EXPECT_FALSE(MOUSEIN(RE_{0, 0, 639, 479}));
  SETMOUSEPOSITION(50, 60);
  EXPECT_EQ(mouse.MOUSEX, 1);
  MAUSCURSOR(10, 10, HOURGLAS);
  EXPECT_LT(mouse_driver.visibility, 0);
}

// Button states seen by successive polls, and whether each poll reports a new click.
struct ClickCase {
  // The entries of buttons and clicked belong together by index and must be equally long, since
  // the test reads both with one counter. The last field is the button state of the latest
  // reported click, or 0 if there was none.
  const char* name;
  std::vector<std::uint16_t> buttons;
  std::vector<bool> clicked;
  std::uint16_t last_click_button;
};

class ClickEdges : public UiTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickEdges, AClickIsAChangedNonEmptyButtonState) {
  use_mouse(true);
  const ClickCase& c = GetParam();
  for (std::size_t i = 0; i < c.buttons.size(); ++i) {
    input_set_buttons(c.buttons[i]);
    // A poll sets this flag but does not clear it. Without the reset, the flag from an earlier
    // poll would look like a click in this one.
    mouse.MOUSE_CLICKED = false;
    READMOUSE();
    EXPECT_EQ(mouse.MOUSE_CLICKED, c.clicked[i]) << "poll " << i;
    EXPECT_EQ(mouse.MOUSE_BUTTONS, c.buttons[i]) << "poll " << i;
  }
  EXPECT_EQ(mouse.MOUSE_CLICK_BUTTON, c.last_click_button);
}

// A poll is a click when the state differs from the previous one and is not 0. The states 1, 0, 1
// give click, none, click. The states 3, 1 give two clicks, because letting go of one button
// leaves a changed state that is not empty. After 2, 0, 0 the remembered button is still 2, as a
// release does not overwrite it.
INSTANTIATE_TEST_SUITE_P(
    Mouse, ClickEdges,
    ::testing::Values(
        ClickCase{"HoldingIsOneClick", {1, 1, 1}, {true, false, false}, 1},
        ClickCase{"PressAgainAfterReleaseIsASecondClick", {1, 0, 1}, {true, false, true}, 1},
        ClickCase{"SecondButtonWhileHeldIsANewClick", {1, 3, 3}, {true, true, false}, 3},
        ClickCase{"ReleasingOneOfTwoIsANewClick", {3, 1}, {true, true}, 1},
        ClickCase{"FullReleaseIsNoClick", {2, 0, 0}, {true, false, false}, 2},
        ClickCase{"NoButtonNoClick", {0, 0}, {false, false}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Mouse, ClickRemembersWhereItHappenedAndStaysSetUntilCleared) {
  use_mouse(true);
  input_move_mouse(40, 50);
  input_set_buttons(RIGHTBUTTON);
  READMOUSE();
  input_move_mouse(300, 310);  // dragging with the button held
  // The button state is the same as in the first poll, so this is no new click: the pointer moves
  // on to 300, 310 while the click position stays at 40, 50.
  READMOUSE();
  EXPECT_EQ(mouse.MOUSEX, 300);
  EXPECT_EQ(mouse.CLICK_MOUSEX, 40);
  EXPECT_EQ(mouse.CLICK_MOUSEY, 50);
  EXPECT_TRUE(mouse.MOUSE_CLICKED);
  // The first call reports the click and clears it. The button is still held, yet the second call
  // finds nothing new.
  EXPECT_TRUE(MOUSECLICK());
  EXPECT_FALSE(MOUSECLICK());
}

// Pointer position and whether it lies in (100, 50)-(200, 80).
class HitTest : public UiTest, public ::testing::WithParamInterface<std::tuple<int, int, bool>> {};

TEST_P(HitTest, BordersBelongToTheRectangle) {
  use_mouse(true);
  const auto [x, y, inside] = GetParam();
  input_move_mouse(x, y);
  EXPECT_EQ(MOUSEIN(RE_{100, 50, 200, 80}), inside);
  // No READMOUSE was called here, so the current position in the state shows that MOUSEIN reads
  // the pointer itself.
  EXPECT_EQ(mouse.MOUSEX, x);  // the test polls the pointer
}

// Two opposite corners and an inner point are inside; the other four points lie one pixel beyond
// the left, right, top and bottom edge in turn.
INSTANTIATE_TEST_SUITE_P(Mouse, HitTest,
                         ::testing::Values(std::tuple{100, 50, true}, std::tuple{200, 80, true},
                                           std::tuple{150, 65, true}, std::tuple{99, 60, false},
                                           std::tuple{201, 60, false}, std::tuple{150, 49, false},
                                           std::tuple{150, 81, false}),
                         [](const auto& info) {
                           return "X" + std::to_string(std::get<0>(info.param)) + "Y" +
                                  std::to_string(std::get<1>(info.param)) +
                                  (std::get<2>(info.param) ? "Inside" : "Outside");
                         });

// Corners are compared as unsigned numbers, so -5 or -1 becomes a value far above any pointer
// position and the lower bound is never met. The first check, with the corner at 0, 0, shows that
// the point is otherwise inside. Callers must clip a rectangle that hangs over the left or top
// edge before testing it.
TEST_F(Mouse, ARectangleWithANegativeCornerContainsNoPoint) {
  use_mouse(true);
  input_move_mouse(10, 10);
  EXPECT_TRUE(MOUSEIN(RE_{0, 0, 200, 100}));
  EXPECT_FALSE(MOUSEIN(RE_{-5, 0, 200, 100}));
  EXPECT_FALSE(MOUSEIN(RE_{0, -1, 200, 100}));
}

TEST_F(Mouse, ConfinementHoldsThePointerAndPositioningSetsTheState) {
  use_mouse(true);
  // The arguments are left, top, right, bottom, so x is held to 10..30 and y to 20..40.
  BOXGRENZEN(10, 20, 30, 40);
  EXPECT_EQ(mouse_driver.min_x, 10);
  EXPECT_EQ(mouse_driver.max_x, 30);
  EXPECT_EQ(mouse_driver.min_y, 20);
  EXPECT_EQ(mouse_driver.max_y, 40);
  input_move_mouse(100, 100);
  READMOUSE();
  // The move to 100, 100 is cut to the nearest allowed point on each axis, 30 and 40.
  EXPECT_EQ(mouse.MOUSEX, 30);
  EXPECT_EQ(mouse.MOUSEY, 40);
  SETMOUSEPOSITION(15, 25);
  EXPECT_EQ(mouse_driver.x, 15);
  EXPECT_EQ(mouse_driver.y, 25);
  // SETMOUSEPOSITION updates the state along with the driver, so no poll is needed before reading
  // the new position.
  EXPECT_EQ(mouse.MOUSEX, 15);
  EXPECT_EQ(mouse.MOUSEY, 25);
}

TEST_F(Mouse, MauscursorKeepsAShownPointerShownWithTheNewShapeAndPosition) {
  use_mouse(true);
  SHOWMOUSE();
  MAUSCURSOR(190, 200, HOURGLAS);
  // The counter is 0 for a shown pointer, so any hiding during the change must be matched by one
  // showing. An extra hide would leave it negative.
  EXPECT_EQ(mouse_driver.visibility, 0);
  EXPECT_EQ(mouse_driver.x, 190);
  EXPECT_EQ(mouse_driver.y, 200);
  EXPECT_EQ(mouse_driver.hot_x, 8);
  EXPECT_EQ(mouse_driver.hot_y, 8);
}

// Shape number asked for and the table entry the driver gets.
class ShapeNumbers : public UiTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(ShapeNumbers, AreClampedIntoTheTable) {
  use_mouse(true);
  const auto [asked, shown] = GetParam();
  MOUSEGRAPHICCURSOR(asked);
  const MASKTYPE& m = cursor_shape(shown);
  EXPECT_EQ(mouse_driver.hot_x, m.HOTX);
  EXPECT_EQ(mouse_driver.hot_y, m.HOTY);
  // Comparing the hot spot alone would not be enough: UHR, QUESTIONMARK and STOP share 7, 7, so
  // the mask words are needed to tell which entry arrived.
  for (int r = 0; r < 16; ++r) {
    EXPECT_EQ(mouse_driver.screen_mask[r], m.DEF[0][r]) << "row " << r;
    EXPECT_EQ(mouse_driver.cursor_mask[r], m.DEF[1][r]) << "row " << r;
  }
}

// Numbers below the table give its first shape and numbers above it the last: 0 and -3 become
// STANDARD, 40 becomes STOP. The shapes at both ends and one between pass through unchanged.
INSTANTIATE_TEST_SUITE_P(Mouse, ShapeNumbers,
                         ::testing::Values(std::tuple{0, STANDARD}, std::tuple{-3, STANDARD},
                                           std::tuple{STANDARD, STANDARD},
                                           std::tuple{CHECKMARK, CHECKMARK}, std::tuple{STOP, STOP},
                                           std::tuple{40, STOP}),
                         [](const auto& info) {
                           // A minus sign is not allowed in a test name, so -3 is written as
                           // "Shapem3".
                           const int given = std::get<0>(info.param);
                           return "Shape" + (given < 0 ? "m" + std::to_string(-given)
                                                       : std::to_string(given));
                         });

TEST_F(Mouse, StandardShapeHotSpotReachesTheDriverAsMinusOne) {
  use_mouse(true);
  // Setting LHAND first puts the hot spot at 0, 0, so the -1 below must come from the second call.
  // It also shows that the sign survives on the way to the driver.
  MOUSEGRAPHICCURSOR(LHAND);
  MOUSEGRAPHICCURSOR(STANDARD);
  EXPECT_EQ(mouse_driver.hot_x, -1);
  EXPECT_EQ(mouse_driver.hot_y, -1);
}

}  // namespace
