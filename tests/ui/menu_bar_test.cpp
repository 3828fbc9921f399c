// The menu bar with and without a mouse: the keys, the pointer on the heads, and the drawing
// that stays on the screen.
#include "ui/menu_bar.h"

#include <string>
#include <vector>

#include "ui/menu_heads.h"
#include "ui/selection_list.h"
#include "ui_fixture.h"

namespace {

using ui_test::PrintTo;

// Heads count from 1. The empty name at index 0 keeps the two arrays in step and is not copied.
// The labels are 12 characters each, the length read back from the screen later.
TITEL make_titles() {
  TITEL t;
  const char* names[] = {"",
                         " Modell     ",
                         " Simulation ",
                         " Parameter  ",
                         " Darstellung",
                         " Einstellen ",
                         " Hilfe      "};
  for (int k = 1; k <= 6; ++k) t[static_cast<std::size_t>(k)] = names[k];
  return t;
}

// The bar starts on head ni, receives the keys in order and must return expected. The name becomes
// part of the test name, so it must be unique within its suite and free of blanks.
struct BarCase {
  const char* name;
  int ni;
  std::vector<Key> keys;
  int expected;
};

std::string case_name(const ::testing::TestParamInfo<BarCase>& info) {
  return info.param.name;
}

using MenuBar = UiTest;

class KeyboardBar : public UiTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(KeyboardBar, ChoosesAHead) {
  use_mouse(false);
  // The keys are queued before the call because the bar does not return until one of them chooses
  // a head.
  push_keys(GetParam().keys);
  EXPECT_EQ(KOPFLEISTE(GetParam().ni, make_titles()), GetParam().expected);
  // An empty queue shows that the bar did not return early on one of the keys before the last.
  EXPECT_EQ(input_pending_keys(), 0);
}

// In the second row, Right goes from 2 to 3 and P then chooses at once, without Enter. P and M
// have the character codes 80 and 77, the same numbers as the scan codes of Down and Right, and
// must act like those keys. A start outside 1 to 6, such as 9, falls back to head 1.
INSTANTIATE_TEST_SUITE_P(
    MenuBar, KeyboardBar,
    ::testing::Values(BarCase{"DownOpensTheHighlightedHead", 3, {kDownKey}, 3},
                      BarCase{"CapitalPActsAsDown", 2, {kRightKey, typed('P')}, 3},
                      BarCase{"EscDoesNothing", 4, {kEscKey, kEnterKey}, 4},
                      BarCase{"RightOnSixWrapsToOne", 6, {kRightKey, kEnterKey}, 1},
                      BarCase{"SpaceMovesRight", 2, {kSpaceKey, kEnterKey}, 3},
                      BarCase{"LeftOnOneWrapsToSix", 1, {kLeftKey, kEnterKey}, 6},
                      BarCase{"PgDnGoesToSix", 2, {kPgDnKey, kEnterKey}, 6},
                      BarCase{"PgUpGoesToOne", 5, {kPgUpKey, kEnterKey}, 1},
                      BarCase{"HomeGoesToOne", 5, {kHomeKey, kEnterKey}, 1},
                      BarCase{"EndIsNotUsed", 2, {kEndKey, kEnterKey}, 2},
                      BarCase{"CapitalMActsAsRight", 2, {typed('M'), kEnterKey}, 3},
                      BarCase{"StartOutsideTheHeadsIsHeadOne", 9, {kEnterKey}, 1}),
    case_name);

class MouseBarKeys : public UiTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(MouseBarKeys, ChooseAHeadAndLeaveThePointerHidden) {
  ScriptedUser& user = start_user(true);
  // Polls without a key between the keys: the pointer, placed by each key, must keep the
  // highlight where the key put it.
  for (const Key& k : GetParam().keys) {
    user.wait(10);
    // Special keys and characters enter the script by different calls; the flag in Key decides
    // which.
    k.special ? user.special(k.code) : user.key(k.code);
  }
  EXPECT_EQ(MKOPFLEISTE(GetParam().ni, make_titles()), GetParam().expected);
  EXPECT_TRUE(user.done());
  EXPECT_EQ(input_pending_keys(), 0);
  // The driver's counter is negative while the pointer is hidden.
  EXPECT_LT(mouse_driver.visibility, 0);
  EXPECT_EQ(mouse_driver.hot_x, -1) << "shape STANDARD";
  // A click flag left set could be taken for a fresh click by whatever reads it next.
  EXPECT_FALSE(mouse.MOUSE_CLICKED);
}

// The two bars differ on purpose in these tables: End goes to 6 here but is ignored by the
// keyboard bar, while Down is ignored here and chooses there. The Esc and Down row therefore needs
// its Enter to finish, and stays on 2.
INSTANTIATE_TEST_SUITE_P(
    MenuBar, MouseBarKeys,
    ::testing::Values(BarCase{"EnterChoosesTheHighlightedHead", 3, {kEnterKey}, 3},
                      BarCase{"EndGoesToSix", 2, {kEndKey, kEnterKey}, 6},
                      BarCase{"PgDnGoesToSix", 2, {kPgDnKey, kEnterKey}, 6},
                      BarCase{"HomeGoesToOne", 4, {kHomeKey, kEnterKey}, 1},
                      BarCase{"PgUpGoesToOne", 4, {kPgUpKey, kEnterKey}, 1},
                      BarCase{"LeftOnOneGoesToSix", 1, {kLeftKey, kEnterKey}, 6},
                      BarCase{"RightOnSixGoesToOne", 6, {kRightKey, kEnterKey}, 1},
                      BarCase{"EscAndDownDoNothing", 2, {kEscKey, kDownKey, kEnterKey}, 2},
                      BarCase{"StartOutsideTheHeadsIsHeadOne", 0, {kEnterKey}, 1}),
    case_name);

TEST_F(MenuBar, MouseBarHandsOverToTheKeyboardBarWithoutADriver) {
  use_mouse(false);
  push_keys({kRightKey, kDownKey});  // Down ends only the keyboard bar
  // Right goes from 1 to 2 and Down chooses it.
  EXPECT_EQ(MKOPFLEISTE(1, make_titles()), 2);
}

TEST_F(MenuBar, PointerRestsWhereTheHeadsRowSays) {
  ScriptedUser& user = start_user(true);
  std::vector<std::pair<int, int>> seen;
  // The lambda holds seen by reference and runs while the bar is active, so seen must live until
  // the bar returns.
  auto look = [&] { seen.emplace_back(mouse_driver.x, mouse_driver.y); };
  // Each look comes after a key has been handled: the start on 3, End to 6, Left to 5. Enter then
  // chooses 5.
  user.then(look).special(scan::kEnd).then(look).special(scan::kLeft).then(look).key(key::kEnter);
  EXPECT_EQ(MKOPFLEISTE(3, make_titles()), 5);
  std::vector<std::pair<int, int>> expected;
  for (int k : {3, kKoepfe, kKoepfe - 1})
    expected.emplace_back(menu_head(k).hot_x, menu_head(k).hot_y);
  EXPECT_EQ(seen, expected);
  // Forty pixels left of the head's right end, at mid height.
  EXPECT_EQ(expected[0], (std::pair{menu_head(3).box.X2 - 40, 6}));
}

TEST_F(MenuBar, PointerOverAHeadHighlightsItAndAClickAnywhereChoosesIt) {
  ScriptedUser& user = start_user(true);
  std::vector<std::uint8_t> shot;
  // Over head 4, then far down the screen: the bar does not confine the pointer.
  user.wait(2).move(380, 7).wait(20).then([&] { shot = page(); }).move(300, 400).wait(20);
  user.buttons(LEFTBUTTON);
  // The pointer is over no head when the button goes down, so the result is the last head
  // highlighted, not the one under the click.
  EXPECT_EQ(MKOPFLEISTE(1, make_titles()), 4);
  // The page is one byte per pixel, row by row, so this is x 323 in row 2. That row lies above the
  // label, which starts at row 4, and so shows the background: 15 for an inverse head, 0 for a
  // normal one.
  EXPECT_EQ(shot[2 * kScreenWidth + 323], 15) << "head 4 inverse";
  EXPECT_EQ(shot[2 * kScreenWidth + 2], 0) << "head 1 normal again";
  EXPECT_EQ(mouse_driver.y, 400);
}

TEST_F(MenuBar, BarStaysDrawnWithFramesLabelsAndTheChosenHead) {
  use_mouse(false);
  fill_pattern();
  const TITEL titles = make_titles();
  push_keys({kRightKey, kEnterKey});
  EXPECT_EQ(KOPFLEISTE(1, titles), 2);
  // The left edge of each head is a frame line in colour 14; the right end of the bar at 639 needs
  // its own check.
  for (const MenuHead& h : kMenuHeads) EXPECT_EQ(px(h.box.X1, 7), 14) << h.box.X1;
  EXPECT_EQ(px(639, 7), 14);
  for (int x : {1, 300, 638}) {
    EXPECT_EQ(px(x, 0), 14) << x;
    EXPECT_EQ(px(x, 14), 14) << x;
  }
  for (int k = 1; k <= kKoepfe; ++k) {
    // The label starts two pixels inside the head. Its colour is 15 on a normal head and 0 on the
    // inverse one, here head 2 after one step right from 1.
    const int x = menu_head(k).box.X1 + 2;
    // The chosen head stays inverse.
    EXPECT_EQ(read_text(x, 4, 12, k == 2 ? 0 : 15), titles[k]) << k;
  }
  EXPECT_EQ(px(109, 2), 15);
}

TEST_F(MenuBar, TheProgramsLabelsAreTheTablesAndFitTheirHeads) {
  const TITEL t = menu_head_titles();
  EXPECT_EQ(t[1], " Modell      ");
  EXPECT_EQ(t[6], " Hilfe      ");
  for (int k = 1; k <= kKoepfe; ++k) {
    EXPECT_EQ(t[k], menu_head(k).text) << k;
    // Characters are 8 pixels wide and the label is set in by 2. The 13 characters of head 1 need
    // 106 pixels, those with 12 need 98.
    EXPECT_LE(static_cast<int>(t[k].size()) * 8 + 2, menu_head(k).box.X2 - menu_head(k).box.X1);
  }
}

// Every head's list opens with its frame's top left corner where the head's row says, and
// lies on the screen: the help list, 17 characters wide, opens left of its head.
TEST_F(MenuBar, EachHeadsListOpensWhereItsRowSays) {
  ARTEINGABESTRING list;
  list[0] = " Hilfen          ";
  list[1] = " Aktuelles Thema ";
  list[2] = " Rechengr\x94\xe1en    ";
  for (bool with_mouse : {false, true}) {
    for (int k = 1; k <= kKoepfe; ++k) {
      // Each pass starts a new scripted user, so no key or pointer state carries over between
      // heads or between the two mouse modes.
      ScriptedUser& user = start_user(with_mouse);
      std::vector<std::uint8_t> shot;
      // The picture must be taken before Esc, while the list is still open; Esc then lets the call
      // below return.
      user.then([&] { shot = page(); }).key(key::kEsc);
      MFELDEINGABE_KOPF(k, 2, 1, list);
      // An empty picture would mean that the script never ran, and the reads below would go out of
      // range.
      ASSERT_FALSE(shot.empty());
      const MenuHead& h = menu_head(k);
      const int right = h.list_x + 8 * 17 + 4;
      EXPECT_LE(right, 639) << k;
      // Twenty rows below the top edge the frame is a plain vertical line, so one pixel on each
      // side is enough to locate it.
      EXPECT_EQ(shot[(h.list_y + 20) * kScreenWidth + h.list_x], 14)
          << k << " mouse " << with_mouse;
      EXPECT_EQ(shot[(h.list_y + 20) * kScreenWidth + right], 14) << k << " mouse " << with_mouse;
      EXPECT_EQ(read_text(shot, h.list_x + 2, h.list_y + 4, 17, 0), list[0]) << k;
    }
  }
}

}  // namespace
