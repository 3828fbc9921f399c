// Selection lists with and without a mouse: keys, pointer and clicks, the geometry of the
// box, and the screen under it restored pixel for pixel.
#include "ui/selection_list.h"

#include <string>
#include <vector>

#include "machine/cp437.h"
#include "ui/cursor_shapes.h"
#include "ui/menu_bar.h"
#include "ui_fixture.h"

namespace {

using ui_test::PrintTo;

// Entries padded to 15 characters: the list is 15 characters wide.
ARTEINGABESTRING make_list(int n, int width = 15) {
  ARTEINGABESTRING l;
  l[0] = " Auswahl ";
  for (int i = 1; i <= n; ++i) {
    std::string e = " Eintrag " + std::to_string(i);
    e.resize(static_cast<std::size_t>(width), ' ');
    l[static_cast<std::size_t>(i)] = e;
  }
  return l;
}

// The positioned list most tests use: three entries at (100, 100), so XR = 224, the hit rows
// start at y = 100, 112, 124, 136 (title, entries 1..3) and the pointer may go down to 148.
constexpr int kX = 100, kY = 100, kN = 3;
int row_y(int i) {
  return kY + 12 * i + 5;
}  // a y inside hit row i
// More polls than one pass of the mouse list's loop makes (one for the pointer, one for the
// keyboard, one per hit row), so that a pass sees a move before the next step.
constexpr int kPass = 10;

class SelectionList : public UiTest {
 protected:
  // The pointer state every mouse list leaves behind.
  static void expect_pointer_left_alone() {
    EXPECT_LT(mouse_driver.visibility, 0) << "pointer hidden";
    EXPECT_EQ(mouse_driver.hot_x, -1) << "shape STANDARD";
    EXPECT_EQ(mouse_driver.min_x, 1);
    EXPECT_EQ(mouse_driver.max_x, 639);
    EXPECT_EQ(mouse_driver.min_y, 1);
    EXPECT_EQ(mouse_driver.max_y, 479);
    EXPECT_FALSE(mouse.MOUSE_CLICKED);
  }
  // Whether entry i of a list with its corner at (x, y) is drawn highlighted.
  static bool highlighted(const std::vector<std::uint8_t>& pg, int x, int y, int i) {
    return pg[(y + 12 * i + 5) * kScreenWidth + x + 2] == 15;
  }
};

struct KeyCase {
  const char* name;
  int ni;
  std::vector<Key> keys;
  int expected;
};

std::string case_name(const ::testing::TestParamInfo<KeyCase>& info) {
  return info.param.name;
}

class MouseListKeys : public SelectionList, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MouseListKeys, ChooseAndRestoreTheScreen) {
  fill_pattern();
  const auto before = page();
  ScriptedUser& user = start_user(true);
  // Passes without a key between the keys: the pointer, placed by each key, must keep the
  // highlight where the key put it.
  for (const Key& k : GetParam().keys) {
    user.wait(kPass);
    k.special ? user.special(k.code) : user.key(k.code);
  }
  EXPECT_EQ(MFELDEINGABE(kX, kY, kN, GetParam().ni, make_list(kN)), GetParam().expected);
  EXPECT_TRUE(user.done());
  EXPECT_EQ(input_pending_keys(), 0);
  EXPECT_EQ(differences(before, page()), 0);
  EXPECT_TRUE(popup.MENUP_.empty());
  EXPECT_EQ(popup.MENUSIZE_, 0u);
  expect_pointer_left_alone();
}

INSTANTIATE_TEST_SUITE_P(
    SelectionList, MouseListKeys,
    ::testing::Values(
        KeyCase{"EnterChoosesTheStartEntry", 2, {kEnterKey}, 2},
        KeyCase{"UpOnEntryOneReturnsZero", 1, {kUpKey}, 0},
        KeyCase{"UpMovesUp", 3, {kUpKey, kEnterKey}, 2},
        KeyCase{"DownThreeTimesWrapsToEntryOne", 1, {kDownKey, kDownKey, kDownKey, kEnterKey}, 1},
        KeyCase{"DownOnTheLastEntryWraps", 3, {kDownKey, kEnterKey}, 1},
        KeyCase{"EscReturnsZero", 2, {kDownKey, kEscKey}, 0},
        KeyCase{"HomeAndPgUpGoToTheFirst", 3, {kHomeKey, kEnterKey}, 1},
        KeyCase{"PgUpGoesToTheFirst", 3, {kPgUpKey, kEnterKey}, 1},
        KeyCase{"EndGoesToTheLastWithoutChoosing", 1, {kEndKey, kEnterKey}, 3},
        KeyCase{"PgDnGoesToTheLast", 1, {kPgDnKey, kEnterKey}, 3},
        KeyCase{"CapitalPActsAsDown", 1, {typed('P'), kEnterKey}, 2},
        KeyCase{"CapitalHActsAsUp", 2, {typed('H'), kEnterKey}, 1},
        KeyCase{"OtherKeysChangeNothing", 2, {typed('x'), kSpaceKey, kEnterKey}, 2}),
    case_name);

class KeyboardListKeys : public SelectionList, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyboardListKeys, ChooseAndRestoreTheScreen) {
  use_mouse(false);
  fill_pattern();
  const auto before = page();
  push_keys(GetParam().keys);
  EXPECT_EQ(FELDEINGABE(kX, kY, kN, GetParam().ni, make_list(kN)), GetParam().expected);
  EXPECT_EQ(input_pending_keys(), 0);
  EXPECT_EQ(differences(before, page()), 0);
  EXPECT_TRUE(popup.MENUP_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    SelectionList, KeyboardListKeys,
    ::testing::Values(
        KeyCase{"EnterChoosesTheStartEntry", 2, {kEnterKey}, 2},
        KeyCase{"UpOnEntryOneReturnsZero", 1, {kUpKey}, 0},
        KeyCase{"DownThreeTimesWrapsToEntryOne", 1, {kDownKey, kDownKey, kDownKey, kEnterKey}, 1},
        KeyCase{"SpaceMovesDownAndWraps", 3, {kSpaceKey, kEnterKey}, 1},
        KeyCase{"EndChoosesTheHighlightedEntry", 2, {kEndKey}, 2},
        KeyCase{"CapitalOActsAsEnd", 1, {kDownKey, typed('O')}, 2},
        KeyCase{"HomeDoesNothing", 2, {kHomeKey, kEnterKey}, 2},
        KeyCase{"EscReturnsZero", 2, {kDownKey, kEscKey}, 0},
        KeyCase{"PgDnGoesToTheLast", 1, {kPgDnKey, kEnterKey}, 3},
        KeyCase{"PgUpGoesToTheFirst", 3, {kPgUpKey, kEnterKey}, 1},
        KeyCase{"CapitalPActsAsDown", 1, {typed('P'), kEnterKey}, 2},
        KeyCase{"CapitalQActsAsPgDn", 1, {typed('Q'), kEnterKey}, 3}),
    case_name);

TEST_F(SelectionList, MouseFormHandsOverToTheKeyboardListWithoutADriver) {
  use_mouse(false);
  push_keys({kDownKey, kEndKey});  // End ends only the keyboard list
  EXPECT_EQ(MFELDEINGABE(kX, kY, kN, 1, make_list(kN)), 2);
  push_keys({kEndKey});
  EXPECT_EQ(MFELDEINGABE_KOPF(2, kN, 3, make_list(kN)), 3);
}

TEST_F(SelectionList, PointerPlacedOnTheStartEntryAndConfinedToTheRows) {
  ScriptedUser& user = start_user(true);
  MouseDriverState seen;
  user.then([&] { seen = mouse_driver; }).key(key::kEnter);
  EXPECT_EQ(MFELDEINGABE(kX, kY, kN, 2, make_list(kN)), 2);
  EXPECT_EQ(seen.x, 214);  // XR - 10
  EXPECT_EQ(seen.y, 130);  // centre of hit row 2
  EXPECT_EQ(seen.min_x, 102);
  EXPECT_EQ(seen.max_x, 254);
  EXPECT_EQ(seen.min_y, 100);
  EXPECT_EQ(seen.max_y, 148);
  EXPECT_EQ(seen.visibility, 0) << "shown while the list is open";
  EXPECT_EQ(seen.hot_x, cursor_shape(LHAND).HOTX);
  EXPECT_EQ(seen.screen_mask[0], cursor_shape(LHAND).DEF[0][0]);
}

TEST_F(SelectionList, PointerMovingOntoTheTitleLineClosesWithZero) {
  fill_pattern();
  const auto before = page();
  ScriptedUser& user = start_user(true);
  user.wait(3).move(150, row_y(0));
  EXPECT_EQ(MFELDEINGABE(kX, kY, kN, 2, make_list(kN)), 0);
  EXPECT_TRUE(user.done());
  EXPECT_EQ(differences(before, page()), 0);
  expect_pointer_left_alone();
}

TEST_F(SelectionList, PointerOverARowHighlightsItAndAnyButtonChoosesIt) {
  for (const std::uint16_t button : {LEFTBUTTON, RIGHTBUTTON, CENTERBUTTON}) {
    SCOPED_TRACE(button);
    SetUp();
    ScriptedUser& user = start_user(true);
    std::vector<std::uint8_t> shot;
    user.wait(2).move(150, row_y(3)).wait(kPass).then([&] { shot = page(); }).buttons(button);
    EXPECT_EQ(MFELDEINGABE(kX, kY, kN, 1, make_list(kN)), 3);
    EXPECT_TRUE(highlighted(shot, kX, kY, 3));
    EXPECT_FALSE(highlighted(shot, kX, kY, 1));
    expect_pointer_left_alone();
    TearDown();
  }
}

TEST_F(SelectionList, ClickBelowTheLastRowChoosesTheEntryHighlightedLast) {
  ScriptedUser& user = start_user(true);
  int confined_y = 0;
  // Far below the list the pointer is held at y = 148, in no hit row.
  user.wait(2).move(150, row_y(3)).wait(kPass).move(150, 400).wait(kPass);
  user.then([&] { confined_y = mouse_driver.y; }).buttons(LEFTBUTTON);
  EXPECT_EQ(MFELDEINGABE(kX, kY, kN, 1, make_list(kN)), 3);
  EXPECT_EQ(confined_y, 148);
}

TEST_F(SelectionList, ListIsDrawnWithTitleFrameAndEntries) {
  ScriptedUser& user = start_user(false);
  const ARTEINGABESTRING list = make_list(kN);
  const ARTEINGABESTRING copy = list;
  std::vector<std::uint8_t> shot;
  user.then([&] { shot = page(); }).key(key::kEnter);
  EXPECT_EQ(FELDEINGABE(kX, kY, kN, 2, list), 2);
  EXPECT_EQ(list, copy);
  // Frame (100, 100)-(224, 153) and the line under the title, in yellow.
  EXPECT_EQ(shot[100 * kScreenWidth + 100], 14);
  EXPECT_EQ(shot[153 * kScreenWidth + 224], 14);
  EXPECT_EQ(shot[115 * kScreenWidth + 160], 14);
  EXPECT_EQ(shot[154 * kScreenWidth + 224], 0);
  // Title inverse, entries white, entry 2 inverse.
  EXPECT_EQ(read_text(shot, 102, 104, 9, 0), list[0]);
  EXPECT_EQ(read_text(shot, 102, row_y(1) + 2, 15, 15), list[1]);
  EXPECT_EQ(read_text(shot, 102, row_y(2) + 2, 15, 0), list[2]);
  EXPECT_TRUE(highlighted(shot, kX, kY, 2));
  EXPECT_EQ(read_text(shot, 102, row_y(3) + 2, 15, 15), list[3]);
}

TEST_F(SelectionList, CodePage437EntriesAreDrawnAsGiven) {
  ScriptedUser& user = start_user(false);
  ARTEINGABESTRING list;
  list[0] = " Größe "_cp;
  list[1] = " Maßstab "_cp;
  std::vector<std::uint8_t> shot;
  user.then([&] { shot = page(); }).key(key::kEnter);
  FELDEINGABE(kX, kY, 1, 1, list);
  // The glyph of the sharp s stands in the fourth cell of entry 1.
  const std::uint8_t* sz = glyph_8x8(static_cast<std::uint8_t>(list[1][3]));
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      EXPECT_EQ(shot[(row_y(1) + 2 + r) * kScreenWidth + 102 + 24 + c] == 0,
                static_cast<bool>(sz[r] & (0x80 >> c)));
}

// Which list form, and where its right edge lies for entries five characters wide at x = 100.
struct WidthCase {
  const char* name;
  bool with_mouse;
  bool under_head;
  int right_edge;
};

class NarrowLists : public SelectionList, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(NarrowLists, OnlyTheKeyboardPositionedListWidensToThirteenCharacters) {
  const WidthCase& c = GetParam();
  ScriptedUser& user = start_user(c.with_mouse);
  ARTEINGABESTRING list;
  list[0] = " T ";
  list[1] = " abc ";
  std::vector<std::uint8_t> shot;
  user.then([&] { shot = page(); }).key(key::kEnter);
  if (c.under_head)  // head 1 puts the list at x = 2; 98 more gives the same edge as x = 100
    c.with_mouse ? MFELDEINGABE_KOPF(1, 1, 1, list) : FELDEINGABE_KOPF(1, 1, 1, list);
  else
    c.with_mouse ? MFELDEINGABE(100, 100, 1, 1, list) : FELDEINGABE(100, 100, 1, 1, list);
  const int x_shift = c.under_head ? 98 : 0, y = c.under_head ? 20 : 120;
  EXPECT_EQ(shot[y * kScreenWidth + c.right_edge - x_shift], 14);
  EXPECT_NE(shot[y * kScreenWidth + c.right_edge - x_shift + 1], 14);
}

INSTANTIATE_TEST_SUITE_P(SelectionList, NarrowLists,
                         ::testing::Values(WidthCase{"Keyboard", false, false, 208},
                                           WidthCase{"Mouse", true, false, 144},
                                           WidthCase{"KeyboardUnderHead", false, true, 144},
                                           WidthCase{"MouseUnderHead", true, true, 144}),
                         [](const auto& info) { return std::string(info.param.name); });

class BothForms : public SelectionList, public ::testing::WithParamInterface<bool> {};

TEST_P(BothForms, TwentyEntriesUnderHeadFiveEndAtY257) {
  ScriptedUser& user = start_user(GetParam());
  const ARTEINGABESTRING list = make_list(20, 12);
  std::vector<std::uint8_t> shot;
  unsigned saved = 0;
  user.then([&] {
        shot = page();
        saved = popup.MENUSIZE_;
      })
      .key(key::kEnter);
  MFELDEINGABE_KOPF(5, 20, 1, list);
  const int xl = 430, xr = 430 + 8 * 12 + 4;
  EXPECT_EQ(shot[257 * kScreenWidth + xl], 14);
  EXPECT_EQ(shot[257 * kScreenWidth + xr], 14);
  EXPECT_EQ(shot[258 * kScreenWidth + xl], 0);
  EXPECT_EQ(saved, IMAGESIZE(xl, 0, xr, 257));
}

TEST_P(BothForms, ListPastTheScreenEdgesIsCutThereAndRestored) {
  fill_pattern();
  const auto before = page();
  ScriptedUser& user = start_user(GetParam());
  unsigned saved = 0;
  user.then([&] { saved = popup.MENUSIZE_; }).key(key::kEnter);
  // 20 characters wide and 10 entries at (600, 400): the box would reach (764, 537).
  EXPECT_EQ(MFELDEINGABE(600, 400, 10, 1, make_list(10, 20)), 1);
  EXPECT_EQ(saved, IMAGESIZE(600, 400, 639, 479));
  EXPECT_EQ(differences(before, page()), 0);
  EXPECT_TRUE(popup.MENUP_.empty());
}

INSTANTIATE_TEST_SUITE_P(SelectionList, BothForms, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Mouse" : "Keyboard"; });

}  // namespace
