// The intro: the blinking spot under the hand, the ball on its orbit, the orbit itself and the
// Earth frames taken from the sheet on page 1, each stage ended by its own key or click.
#include <gtest/gtest.h>

#include <cstdlib>

#include "title_fixture.h"
#include "ui/cursor_shapes.h"

namespace {

class Intro : public TitleTest {
 protected:
  // Starts the watching user with the recorder attached.
  WatchingUser& start(bool with_mouse) {
    WatchingUser& u = start_watching(with_mouse);
    recorder.attach(u);
    return u;
  }
  std::vector<Flash> flashes_of_size(int w, int h) const {
    std::vector<Flash> out;
    for (const Flash& f : recorder.flashes)
      if (f.x1 >= 0 && f.width() == w && f.height() == h) out.push_back(f);
    return out;
  }
  PauseRecorder recorder;
};

TEST_F(Intro, SpotUnderTheHandBlinksYellowAndGreyOnBlackWithoutTheGalaxy) {
  fill_pattern();
  WatchingUser& u = start(true);
  u.user.wait(6).key(key::kEsc).key(key::kEsc).key(key::kEsc);
  VORSPANN();
  // The galaxy is missing: the screen was cleared, and only the nine pixels of the spot show.
  ASSERT_GE(recorder.blink_pages.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& pg = recorder.blink_pages[i];
    const int colour = i % 2 == 0 ? 14 : 7;
    int others = 0;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) {
        const bool spot = std::abs(x - 170) <= 1 && std::abs(y - 270) <= 1;
        if (spot)
          EXPECT_EQ(pg[y * kScreenWidth + x], colour) << "blink " << i << " at " << x << "," << y;
        else
          others += pg[y * kScreenWidth + x] != 0;
      }
    EXPECT_EQ(others, 0) << "blink " << i;
    EXPECT_TRUE(recorder.blink_pointer_visible[i]) << "the hand shows during the blink";
  }
  EXPECT_GE(screen.warntone_count, 1);
}

TEST_F(Intro, HandPointsAtTheSpotAndIsHiddenAfterTheStage) {
  WatchingUser& u = start(true);
  PointerOverlay during{};
  u.user.then([&] { during = pointer_overlay(); }).key(key::kEsc).key(key::kEsc).key(key::kEsc);
  VORSPANN();
  EXPECT_TRUE(during.visible);
  EXPECT_EQ(during.x, 175);
  EXPECT_EQ(during.y, 275);
  const MASKTYPE& hand = cursor_shape(LHAND);
  EXPECT_EQ(during.hot_x, hand.HOTX);
  for (int r = 0; r < 16; ++r) EXPECT_EQ(during.cursor_mask[r], hand.DEF[1][r]) << r;
  EXPECT_FALSE(pointer_overlay().visible);
}

TEST_F(Intro, AKeyWaitingAtTheStartEndsTheGalaxyAfterOneBlinkCycle) {
  start(true);
  push_keys({kEnterKey, kEnterKey, kEnterKey});
  VORSPANN();
  EXPECT_EQ(recorder.count_pauses(200), 2);
}

TEST_F(Intro, BallStartsAtTheRightEndOfTheOrbitAndRunsCounterClockwise) {
  WatchingUser& u = start(true);
  // Two polls per ball position with a mouse: at least 101 positions before the second key.
  std::vector<std::uint8_t> stage;
  u.user.key(key::kEsc).then([&] { stage = page(); }).wait(260).key(key::kEsc).key(key::kEsc);
  VORSPANN();
  const std::vector<Flash> balls = flashes_of_size(6, 6);
  ASSERT_GT(balls.size(), 100u);
  const struct { int k, x, y; } expected[] = {{0, 581, 280}, {1, 581, 279}, {100, 452, 196}};
  for (const auto& e : expected) {
    EXPECT_EQ(balls[e.k].x1, e.x) << "position " << e.k;
    EXPECT_EQ(balls[e.k].y1, e.y) << "position " << e.k;
  }
  // What was put and taken away again is the ball.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(balls[0].at(x, y), image_pixel(screen.MINIKUGP, x, y)) << x << "," << y;
  for (std::size_t k = 1; k < 100; ++k) EXPECT_LE(balls[k].y1, balls[k - 1].y1) << "upwards first";
  // The stage's line in yellow over the orbit in light red, on black without the Sun picture.
  ASSERT_FALSE(stage.empty());
  EXPECT_EQ(read_text(stage, 30, 32, 58, 14),
            " Unser Planet Erde umkreist einen Gasriesen, unsere Sonne ");
  EXPECT_EQ(stage[280 * kScreenWidth + 581], 12);
  EXPECT_EQ(stage[280 * kScreenWidth + 301], 0);
}

TEST_F(Intro, OrbitIsRedrawnOnAClearedScreenAndEndsTwoPixelsAboveItsStart) {
  WatchingUser& u = start(true);
  std::vector<std::uint8_t> shot;
  // The first poll after the ball stage's key is the turning Earth's first one.
  u.user.key(key::kEsc).key(key::kEsc).then([&] { shot = page(); }).key(key::kEsc);
  VORSPANN();
  ASSERT_FALSE(shot.empty());
  auto at = [&](int x, int y) { return static_cast<int>(shot[y * kScreenWidth + x]); };
  // Start, far left, top and bottom of the ellipse around (301, 280).
  for (auto [x, y] : {std::pair{581, 280}, {21, 280}, {301, 180}, {301, 380}})
    EXPECT_EQ(at(x, y), 12) << x << "," << y;
  // The 63rd piece runs from (580, 288) up to (581, 278); 62 pieces would leave this gap open.
  EXPECT_EQ(at(581, 278), 12);
  EXPECT_EQ(at(580, 286), 12);
  EXPECT_EQ(at(582, 280), 0);
  // The ball's line is gone: the screen was cleared, and the Earth's two lines replace it.
  EXPECT_EQ(at(301, 280), 0);
  EXPECT_EQ(read_text(shot, 30, 32, 20, 14), " Die Erde uml\1uft in");
  EXPECT_EQ(read_text(shot, 30, 52, 16, 14), " dabei etwa 365.");
}

TEST_F(Intro, EarthFramesComeFromTheSheetInTurnAlongTheOrbit) {
  paint_sheet();
  const std::vector<std::uint8_t> sheet = raster.pages[1];
  WatchingUser& u = start(true);
  u.user.key(key::kEsc).key(key::kEsc).wait(2 * 60).key(key::kEsc);
  VORSPANN();
  const std::vector<Flash> frames = flashes_of_size(63, 63);
  ASSERT_GT(frames.size(), 50u);
  // Frame k shows sheet frame k mod 48, whose corner is (62 (n mod 10), 62 (n div 10)).
  const struct {
    int k, sheet_x, sheet_y;
  } sources[] = {{0, 0, 0}, {1, 62, 0}, {10, 0, 62}, {47, 434, 248}, {48, 0, 0}};
  for (const auto& s : sources) {
    int wrong = 0;
    for (int y = 0; y < 63; ++y)
      for (int x = 0; x < 63; ++x)
        wrong += frames[s.k].at(x, y) != sheet[(s.sheet_y + y) * kScreenWidth + s.sheet_x + x];
    EXPECT_EQ(wrong, 0) << "frame " << s.k;
  }
  // Placed by the top left corner on the orbit: (550, 250) first, then counter-clockwise.
  const struct { int k, x, y; } places[] = {{0, 550, 250}, {25, 516, 202}, {50, 421, 166}};
  for (const auto& p : places) {
    EXPECT_EQ(frames[p.k].x1, p.x) << "frame " << p.k;
    EXPECT_EQ(frames[p.k].y1, p.y) << "frame " << p.k;
  }
  // Page 1 still holds the sheet and page 0 is the active page again.
  EXPECT_EQ(raster.pages[1], sheet);
  EXPECT_EQ(raster.active_page, 0);
}

TEST_F(Intro, WithAMouseEachStageWaitsForItsOwnKey) {
  paint_sheet();
  start(true);
  push_keys({kEnterKey});
  // Nobody answers the ball stage: the stand-in user gives up long before its 32001 positions.
  EXPECT_THROW(VORSPANN(), machine::ExitRequest);
  EXPECT_GT(flashes_of_size(6, 6).size(), 1000u);
  EXPECT_TRUE(flashes_of_size(63, 63).empty());
}

TEST_F(Intro, WithoutAMouseOneKeyEndsEveryStageAfterItsFirstPosition) {
  paint_sheet();
  start(false);
  push_keys({typed('x')});
  VORSPANN();
  EXPECT_EQ(recorder.count_pauses(200), 2);
  EXPECT_EQ(flashes_of_size(6, 6).size(), 1u);
  EXPECT_EQ(flashes_of_size(63, 63).size(), 1u);
  EXPECT_EQ(input_pending_keys(), 1) << "the key is still waiting";
}

TEST_F(Intro, MissingPicturesSoundFourWarningsAndTheIntroStillEnds) {
  start(true);
  push_keys({kEnterKey, kEnterKey, kEnterKey});
  VORSPANN();
  EXPECT_EQ(screen.warntone_count, 4);  // galax2, pk1, pk2, sonne1
  EXPECT_TRUE(pictures.BILDLADENNICHTMOEGLICH);
  EXPECT_EQ(raster.active_page, 0);
}

}  // namespace
