// The readout panel: boxes on and off, their bars and frames, the step-kind box and the
// colour its bar inherits from the last box.
#include "present/readout_panel.h"

#include <gtest/gtest.h>

#include <ostream>

#include "models/topic_lists.h"
#include "present/display_state.h"
#include "present/readout_layout.h"
#include "present_fixture.h"

namespace {

using readout_layout::Box;
using readout_layout::kBoxes;
constexpr Box kRechenart = readout_layout::kRechenartBox;

struct Switches {
  bool zeit, schritt, ort, energie, drehimpuls;
};

void set(const Switches& s) {
  display.ZEITAUSGABE_ = s.zeit;
  display.ZEITSCHRITTAUSGABE_ = s.schritt;
  display.ORTSAUSGABE_ = s.ort;
  display.ENERGIEAUSGABE_ = s.energie;
  display.DREHIMPULSAUSGABE_ = s.drehimpuls;
}

class Panel : public PresentTest {
 protected:
  void SetUp() override {
    PresentTest::SetUp();
    lists.SCHRITTARTEN[1] = " fest genau     ";
    lists.SCHRITTARTEN[2] = " auto.optimiert ";
    lists.SCHRITTARTEN[3] = " fest frei      ";
  }

  static bool framed(const Box& b, int colour) {
    for (int x = b.x1; x <= b.x2; ++x)
      if (px(x, b.y1) != colour || px(x, b.y2) != colour) return false;
    for (int y = b.y1; y <= b.y2; ++y)
      if (px(b.x1, y) != colour || px(b.x2, y) != colour) return false;
    return true;
  }

  // Colour of the " Rechenart " bar: its first pixel, left of the letters.
  static int rechenart_bar() { return px(4, 440); }
};

TEST_F(Panel, AllSwitchesOffGiveFiveBlueBlocksAndTheStepKindBox) {
  set({false, false, false, false, false});
  INITFENSTER();
  for (const auto& [on, b, lines] : kBoxes) {
    SCOPED_TRACE(b.y1);
    EXPECT_TRUE(all_of(b.x1, b.y1, b.x2, b.y2, [](int c) { return c == 1; }));
  }
  // The gaps between the boxes stay black.
  EXPECT_TRUE(all_of(0, 143, 160, 162, [](int c) { return c == 0; }));
  EXPECT_TRUE(all_of(0, 413, 160, 437, [](int c) { return c == 0; }));
  EXPECT_TRUE(framed(kRechenart, 14));
  EXPECT_GT(count(15, 4, 452, 131, 462), 0);
}

TEST_F(Panel, SwitchedOnBoxesAreFramedWithColouredBars) {
  set({true, true, true, true, true});
  INITFENSTER();
  for (const auto& b : kBoxes) EXPECT_TRUE(framed(b.box, 14)) << b.box.y1;
  struct Bar {
    int y, colour;
  };
  const Bar expected[] = {{50, 10},  {92, 11},  {165, 10}, {193, 11},
                          {272, 12}, {296, 13}, {320, 14}, {350, 9}};
  std::vector<Bar> bars;
  for (const auto& b : kBoxes)
    for (const auto& l : b.lines)
      if (l.kind != readout_layout::LineKind::Label) bars.push_back({l.y, l.colour});
  ASSERT_EQ(bars.size(), std::size(expected));
  for (std::size_t i = 0; i < bars.size(); ++i) {
    EXPECT_EQ(bars[i].y, expected[i].y);
    EXPECT_EQ(bars[i].colour, expected[i].colour);
  }
  for (const Bar& bar : bars) {
    SCOPED_TRACE(bar.y);
    // Bar from x = 4, 19 characters wide, 11 rows; letters in black.
    EXPECT_EQ(px(4, bar.y), bar.colour);
    EXPECT_EQ(px(156, bar.y + 10), bar.colour);
    EXPECT_TRUE(
        all_of(4, bar.y, 156, bar.y + 10, [&](int c) { return c == bar.colour || c == 0; }));
  }
  // Unit lines are white on black, e.g. the "a" of the time line and "MJ/kg" of the energies.
  EXPECT_GT(count(15, 124, 62, 131, 72), 0);
  EXPECT_GT(count(15, 116, 284, 155, 294), 0);
  EXPECT_TRUE(all_of(4, 62, 123, 72, [](int c) { return c == 0; }));  // blank number columns
}

TEST_F(Panel, TimeStepLabelsAreWhiteWhileItsColourStaysLightCyan) {
  set({false, true, false, false, false});
  INITFENSTER();
  // The unit letters a, d, h are white although AKCOLOR was left light cyan.
  EXPECT_GT(count(15, 124, 104, 131, 114), 0);
  EXPECT_GT(count(15, 124, 116, 131, 126), 0);
  EXPECT_GT(count(15, 124, 128, 131, 138), 0);
  EXPECT_EQ(count(11, 4, 104, 156, 138), 0);
  EXPECT_TRUE(framed(kBoxes[1].box, 14));
}

struct BarCase {
  Switches on;
  int bar_colour;
};

void PrintTo(const BarCase& c, std::ostream* os) {
  *os << "switches " << c.on.zeit << c.on.schritt << c.on.ort << c.on.energie << c.on.drehimpuls;
}

class RechenartBar : public Panel, public ::testing::WithParamInterface<BarCase> {};

TEST_P(RechenartBar, TakesTheColourTheLastBoxLeft) {
  set(GetParam().on);
  SETAKCOLOR(12);
  INITFENSTER();
  EXPECT_EQ(rechenart_bar(), GetParam().bar_colour);
  EXPECT_EQ(screen.AKCOLOR, 15);
  EXPECT_EQ(raster.color, 15);
}

INSTANTIATE_TEST_SUITE_P(
    LastBox, RechenartBar,
    ::testing::Values(BarCase{{false, false, false, false, false}, 12},  // the caller's colour
                      BarCase{{false, true, false, false, false}, 11},   // time step last: cyan
                      BarCase{{true, true, false, false, false}, 11},
                      BarCase{{false, true, true, false, false}, 15},  // later box sets white
                      BarCase{{true, false, false, false, false}, 15},
                      BarCase{{true, true, true, true, true}, 15}),
    [](const auto& info) {
      const Switches& s = info.param.on;
      std::string name = "On";
      for (bool b : {s.zeit, s.schritt, s.ort, s.energie, s.drehimpuls}) name += b ? '1' : '0';
      return name;
    });

TEST_F(Panel, StepKindBoxNamesTheStepKind) {
  set({false, false, false, false, false});
  sim.SCHRITTART = 2;
  SETAKCOLOR(12);
  ITERATIONSARTAUSGABE();
  EXPECT_EQ(rechenart_bar(), 12);
  EXPECT_TRUE(framed(kRechenart, 14));
  EXPECT_EQ(screen.AKCOLOR, 15);
  const auto drawn = page();

  // The same texts written by hand on a fresh screen.
  reset();
  SETAKCOLOR(12);
  TEXTINVERSE(4, 440, " Rechenart         ");
  SETAKCOLOR(15);
  TEXTAUSGABE(4, 452, " auto.optimiert ");
  const auto expected = page();
  for (int y = 439; y <= 465; ++y)
    for (int x = 1; x <= 159; ++x)
      ASSERT_EQ(drawn[y * 640 + x], expected[y * 640 + x]) << x << "," << y;
}

TEST_F(Panel, StepKindBoxIsClearedBeforeItIsRedrawn) {
  const Box& b = kRechenart;
  FARBBLOCK(b.x1, b.y1, b.x2, b.y2, 6);
  sim.SCHRITTART = 3;
  ITERATIONSARTAUSGABE();
  EXPECT_EQ(count(6, b.x1, b.y1, b.x2, b.y2), 0);
}

}  // namespace
