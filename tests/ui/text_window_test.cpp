// The text window: its page, the wait with and without a mouse, and the screen restored,
// also when the page is cut at the bottom or right edge of the screen.
#include "ui/text_window.h"

#include <string>
#include <vector>

#include "ui_fixture.h"

namespace {

using ui_test::PrintTo;

ARTEINGABESTRING make_page(int lines, int width) {
  ARTEINGABESTRING p;
  for (int i = 0; i <= lines; ++i) {
    std::string s = " Zeile " + std::to_string(i);
    s.resize(static_cast<std::size_t>(width), ' ');
    p[static_cast<std::size_t>(i)] = s;
  }
  return p;
}

using TextWindow = UiTest;

TEST_F(TextWindow, ShowsDarkLinesOnALightPageInAYellowFrame) {
  ScriptedUser& user = start_user(false);
  const ARTEINGABESTRING lines = make_page(3, 20);
  std::vector<std::uint8_t> shot;
  user.then([&] { shot = page(); }).key(key::kEnter);
  MTEXTFENSTER(50, 60, 3, lines);
  // The window is (50, 60)-(218, 112): XR = 50 + 8 * 20 + 8, YB = 60 + 12 * 3 + 16.
  auto at = [&](int x, int y) { return shot[y * kScreenWidth + x]; };
  EXPECT_EQ(at(50, 60), 14);
  EXPECT_EQ(at(218, 112), 14);
  EXPECT_EQ(at(51, 61), 0);
  EXPECT_EQ(at(216, 110), 15);
  for (int i = 0; i <= 3; ++i)
    EXPECT_EQ(read_text(shot, 52, 64 + 12 * i, 20, 0), lines[static_cast<std::size_t>(i)]) << i;
}

struct WaitCase {
  const char* name;
  bool with_mouse;
  std::vector<Key> keys;  // the last one ends the wait
};

class TextWindowWait : public UiTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(TextWindowWait, EndsOnItsKeysAndRestoresTheScreen) {
  fill_pattern();
  const auto before = page();
  start_user(GetParam().with_mouse);
  push_keys(GetParam().keys);
  MTEXTFENSTER(50, 60, 3, make_page(3, 20));
  EXPECT_EQ(input_pending_keys(), 0);
  EXPECT_EQ(differences(before, page()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    TextWindow, TextWindowWait,
    ::testing::Values(WaitCase{"KeyboardEnter", false, {typed('x'), kDownKey, kEnterKey}},
                      WaitCase{"KeyboardEsc", false, {kEscKey}},
                      WaitCase{"KeyboardSpace", false, {kSpaceKey}},
                      WaitCase{"MouseEnter", true, {typed('x'), kDownKey, kEnterKey}},
                      WaitCase{"MouseEsc", true, {kEscKey}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextWindow, AClickEndsTheWaitWithAMouse) {
  ScriptedUser& user = start_user(true);
  user.wait(5).buttons(LEFTBUTTON);
  MTEXTFENSTER(50, 60, 3, make_page(3, 20));
  EXPECT_TRUE(user.done());
}

TEST_F(TextWindow, PageCutAtTheScreenEdgesIsRestored) {
  fill_pattern();
  const auto before = page();
  ScriptedUser& user = start_user(false);
  std::vector<std::uint8_t> shot;
  user.then([&] { shot = page(); }).key(key::kEnter);
  // 22 lines from y = 300 would end at 580; the bottom is held at 479. 30 characters from
  // x = 500 would end at 748.
  MTEXTFENSTER(500, 300, 22, make_page(22, 30));
  EXPECT_EQ(shot[479 * kScreenWidth + 500], 14);
  EXPECT_EQ(shot[300 * kScreenWidth + 639], 14);
  EXPECT_EQ(shot[477 * kScreenWidth + 501], 0);
  EXPECT_EQ(differences(before, page()), 0);
}

}  // namespace
