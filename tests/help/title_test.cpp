// The title screen and its animation: what the screen shows while it waits, the turning Earth
// over the logo, the continue prompt without the frame sheet, and what KOPF leaves behind.
#include <gtest/gtest.h>

#include <cstdio>

#include "help/help_state.h"
#include "title_fixture.h"
#include "ui/cursor_shapes.h"

namespace {

using ui_test::PrintTo;

class Title : public TitleTest {};

// Keys that take KOPF through the three waiting intro stages with a mouse.
void pass_intro(ScriptedUser& user) {
  user.key(key::kEsc).key(key::kEsc).key(key::kEsc);
}

TEST_F(Title, ImagesHaveTheirSizes) {
  const struct {
    const std::vector<std::uint8_t>* image;
    int w, h;
  } images[] = {
      {&title_images.LOGOP, 71, 80}, {&title_images.HOHP, 39, 37}, {&title_images.BAYP, 37, 33}};
  for (const auto& i : images) {
    ASSERT_GE(i.image->size(), 4u);
    EXPECT_EQ(image_width(*i.image), i.w);
    EXPECT_EQ(image_height(*i.image), i.h);
    EXPECT_EQ(i.image->size(), 4u + static_cast<std::size_t>((i.w + 1) / 2 * i.h));
  }
}

TEST_F(Title, ScreenShowsLogoFramesPanelDedicationCreditsAndKeyCap) {
  WatchingUser& u = start_watching(true);
  std::vector<std::uint8_t> shot;
  pass_intro(u.user);
  // Without the frame sheet the title waits at the continue prompt.
  u.user.then([&] { shot = page(); }).key(key::kEnter);
  KOPF();
  ASSERT_FALSE(shot.empty());
  auto at = [&](int x, int y) { return static_cast<int>(shot[y * kScreenWidth + x]); };
  // Two yellow frames round the screen.
  for (auto [x, y] : {std::pair{0, 0}, {639, 479}, {4, 4}, {635, 475}, {320, 0}, {320, 475}})
    EXPECT_EQ(at(x, y), 14) << x << "," << y;
  EXPECT_EQ(at(2, 2), 0);
  // White outline, a black gap, the white panel; black title letters, blue subtitles.
  EXPECT_EQ(at(26, 100), 15);
  EXPECT_EQ(at(604, 340), 15);
  EXPECT_EQ(at(28, 102), 0);
  EXPECT_EQ(at(30, 104), 15);
  EXPECT_EQ(at(600, 336), 15);
  auto count = [&](int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += at(x, y) == colour;
    return n;
  };
  EXPECT_GT(count(50, 120, 600, 200, 0), 500) << "title";
  EXPECT_EQ(count(50, 120, 600, 200, 1), 0);
  EXPECT_GT(count(140, 210, 600, 300, 1), 500) << "subtitles";
  EXPECT_GT(count(70, 380, 630, 430, 15), 300) << "dedication";
  // The images, on black.
  EXPECT_TRUE(shows_image(shot, title_images.LOGOP, 8, 8));
  EXPECT_TRUE(shows_image(shot, title_images.HOHP, 8, 438));
  EXPECT_TRUE(shows_image(shot, title_images.BAYP, 400, 438));
  EXPECT_TRUE(shows_image(shot, screen.BALK1P, 285, 456));
  // Credits in light green: a left column, and the right column from the 51st character.
  EXPECT_EQ(read_text(shot, 52, 442, 12, 10), "Umlaufkurven");
  EXPECT_EQ(read_text(shot, 452, 452, 21, 10), "das Umlaufkurven-Team");
}

TEST_F(Title, KopfEndsOnABlueScreenWithPageZeroActiveAndThePointerHidden) {
  WatchingUser& u = start_watching(true);
  pass_intro(u.user);
  u.user.key(key::kEnter);
  SETAKCOLOR(3);
  KOPF();
  EXPECT_TRUE(u.user.done());
  int not_blue = 0;
  for (std::uint8_t p : raster.pages[0]) not_blue += p != 1;
  EXPECT_EQ(not_blue, 0);
  EXPECT_EQ(raster.active_page, 0);
  EXPECT_EQ(raster.visual_page, 0);
  EXPECT_FALSE(pointer_overlay().visible);
  EXPECT_EQ(screen.AKCOLOR, 15);
  EXPECT_EQ(raster.font, FONT_8X8);
  EXPECT_EQ(raster.write_mode, COPY_MODE);
}

TEST_F(Title, MissingPictureFilesSoundSixWarningsAndTheSequenceCompletes) {
  WatchingUser& u = start_watching(true);
  pass_intro(u.user);
  u.user.key(key::kSpace);
  KOPF();
  // galax2, pk1 and pk2 of the intro, sonne1, pk1 and pk2 of the title.
  EXPECT_EQ(screen.warntone_count, 6);
  EXPECT_TRUE(u.user.done());
}

TEST_F(Title, TurningEarthShowsTheFramesOfTheSheetInTurnOverTheLogo) {
  write_sheet_files();
  // The sheet colours as they were written, for comparison.
  paint_sheet();
  const std::vector<std::uint8_t> sheet = raster.pages[1];
  raster.pages[1].assign(sheet.size(), 0);
  WatchingUser& u = start_watching(true);
  // The frames in the order they appear at (12, 10), one per change of that square.
  std::vector<std::vector<std::uint8_t>> shown;
  u.on_poll = [&] {
    std::vector<std::uint8_t> square;
    for (int y = 0; y < 63; ++y)
      for (int x = 0; x < 63; ++x)
        square.push_back(raster.pages[0][(10 + y) * kScreenWidth + 12 + x]);
    if (shown.empty() || shown.back() != square) shown.push_back(std::move(square));
  };
  u.user.wait(2 * 55).buttons(LEFTBUTTON);
  MINIROT();
  EXPECT_TRUE(u.user.done()) << "a click ends the animation";
  ASSERT_GT(shown.size(), 50u);
  auto sheet_frame = [&](int sx, int sy) {
    std::vector<std::uint8_t> square;
    for (int y = 0; y < 63; ++y)
      for (int x = 0; x < 63; ++x) square.push_back(sheet[(sy + y) * kScreenWidth + sx + x]);
    return square;
  };
  // Frames 0, 1, ... 47 and frame 0 again.
  EXPECT_EQ(shown[0], sheet_frame(0, 0));
  EXPECT_EQ(shown[1], sheet_frame(62, 0));
  EXPECT_EQ(shown[10], sheet_frame(0, 62)) << "frame 10";
  EXPECT_EQ(shown[47], sheet_frame(434, 248)) << "frame 47";
  EXPECT_EQ(shown[48], sheet_frame(0, 0)) << "frame 0 after frame 47";
  // Both halves were loaded onto page 1, the visible page untouched by the load.
  for (int y = 0; y <= 310; ++y)
    for (int x = 0; x <= 620; ++x)
      ASSERT_EQ(raster.pages[1][y * kScreenWidth + x], sheet[y * kScreenWidth + x])
          << x << "," << y;
  EXPECT_TRUE(shows_image(raster.pages[0], screen.BALK1P, 285, 456));
  EXPECT_EQ(raster.active_page, 0);
  EXPECT_EQ(screen.warntone_count, 0);
}

TEST_F(Title, WithoutTheSecondHalfOfTheSheetTheTitleWaitsAtTheContinuePrompt) {
  write_sheet_files();
  std::remove("pk2.spr");
  WatchingUser& u = start_watching(true);
  PointerOverlay prompt{};
  u.user.then([&] { prompt = pointer_overlay(); }).key(key::kEnter);
  MINIROT();
  EXPECT_TRUE(u.user.done());
  EXPECT_EQ(screen.warntone_count, 1);
  EXPECT_TRUE(prompt.visible);
  EXPECT_EQ(prompt.x, 620);
  EXPECT_EQ(prompt.y, 465);
  const MASKTYPE& tick = cursor_shape(CHECKMARK);
  for (int r = 0; r < 16; ++r) EXPECT_EQ(prompt.cursor_mask[r], tick.DEF[1][r]) << r;
  // No frame was drawn over the logo's place.
  for (int y = 10; y < 73; ++y)
    for (int x = 12; x < 75; ++x) ASSERT_EQ(px(x, y), 0) << x << "," << y;
}

struct OneKeyCase {
  const char* name;
  bool sheet_files;  // pk1 and pk2 present
  int keys_left;     // after KOPF, for the menu bar
};

class TitleWithoutMouse : public TitleTest, public ::testing::WithParamInterface<OneKeyCase> {};

TEST_P(TitleWithoutMouse, OneKeyEndsTheIntroAndTheTitle) {
  if (GetParam().sheet_files) write_sheet_files();
  start_watching(false);
  PauseRecorder recorder;
  recorder.attach(*static_cast<WatchingUser*>(machine::backend()));
  push_keys({kEnterKey});
  KOPF();
  // One blink cycle, one ball position, one Earth frame.
  EXPECT_EQ(recorder.count_pauses(200), 2);
  EXPECT_EQ(recorder.count_pauses(10), 2);
  // With the sheet the title animation ends after its first frame and leaves the key to the
  // menu bar; without it the continue prompt reads it.
  EXPECT_EQ(input_pending_keys(), GetParam().keys_left);
  EXPECT_EQ(px(320, 240), 1);
}

INSTANTIATE_TEST_SUITE_P(Title, TitleWithoutMouse,
                         ::testing::Values(OneKeyCase{"WithTheFrameSheet", true, 1},
                                           OneKeyCase{"WithoutPictureFiles", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
