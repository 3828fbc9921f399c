// The scale window: its layout, the x scale offered to y and z, the range check of each field
// on its own, and which changes rebuild the plot window.
#include "dialogs/scales.h"

#include <string>
#include <tuple>
#include <vector>

#include "dialogs/display_menu.h"
#include "dialogs_fixture.h"
#include "machine/cp437.h"
#include "present/display_state.h"

namespace {

using ui_test::PrintTo;

constexpr int kFieldX = 200;
// Top edges of the six input fields. The index is the field number used throughout: it picks the
// entry in kRows, in the scale array of ScaleRange and in ChangeCase::row, so the order must stay
// the same in all of them.
const std::vector<int> kRows{14, 26, 38, 50, 62, 74};  // x, y, z, r, energy, time

class Scales : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The three space scales start equal because y and z are offered the x value. With unequal
    // ones, merely confirming each field would change a scale, and the "Nothing" and "TimeAlone"
    // cases could not expect an untouched page.
    display.MAX = display.MAY = display.MAZ = 2;
    display.MAR = 3;
    display.MAE = 2500;
    display.TE = 4;
    NEUWELT();
    GRAPHIKVORBEREITEN();
  }
};

TEST_F(Scales, ShowsTitleLabelsAndOffersTheXScaleForYAndZ) {
  display.MAY = 1;
  display.MAZ = 7;
  ScriptedUser& user = start_user(true);
  bool frame = false, title = false, labels = false;
  // The script is queued first and runs while MASSTABEINGABE waits for input, so the closure sees
  // the open window. It only records flags, which are checked once the dialog has returned.
  user.then([&] {
    frame = px(232, 50) == 14 && px(637, 141) == 14;
    title = inverse_at(2, 2, " Eingabe der Größe der Darstellung                "_cp);
    labels = label_at(2, 14, " Masstab x-Richtung   = ") && label_at(370, 14, " AE ") &&
             label_at(2, 26, " Masstab y-Richtung   = ") && label_at(370, 26, " AE ") &&
             label_at(2, 38, " Masstab z-Richtung   = ") && label_at(370, 38, " AE ") &&
             label_at(2, 50, " Masstab r            = ") && label_at(370, 50, " AE ") &&
             label_at(2, 62, " Masstab Energie      = ") && label_at(354, 62, " MJ/kg") &&
             label_at(2, 74, " Masstab Zeit         = ") && label_at(370, 74, " a  ");
  });
  std::vector<std::string> offered;
  // Only x is typed; the other fields are confirmed as offered. With y at 1 and z at 7 beforehand,
  // an offered 1.5 can only come from the x just entered.
  answers_reading(user, kFieldX, kRows, 8, {"1.5"}, offered);
  MASSTABEINGABE();
  EXPECT_TRUE(user.done());
  EXPECT_TRUE(frame);
  EXPECT_TRUE(title);
  EXPECT_TRUE(labels);
  EXPECT_EQ(offered, (std::vector<std::string>{"     2.0", "     1.5", "     1.5", "     3.0",
                                               "  2500.0", "     4.0"}));
  EXPECT_EQ(display.MAX, 1.5);
  EXPECT_EQ(display.MAY, 1.5);
  EXPECT_EQ(display.MAZ, 1.5);
}

// Nothing is typed, yet y goes from 1 to 2 and z from 7 to 2 because the offered x value is
// accepted. That counts as a change, so the mark must be gone.
TEST_F(Scales, ConfirmingUnchangedEqualisesTheSpaceAxesAndRebuilds) {
  display.MAY = 1;
  display.MAZ = 7;
  mark_plot_area();
  ScriptedUser& user = start_user(true);
  answers(user, {"", "", "", "", "", ""});
  MASSTABEINGABE();
  EXPECT_TRUE(user.done());
  EXPECT_EQ(display.MAX, 2.0);
  EXPECT_EQ(display.MAY, 2.0);
  EXPECT_EQ(display.MAZ, 2.0);
  EXPECT_FALSE(plot_area_marked());
  EXPECT_EQ(differences(freshly_built_page(), page()), 0);
}

struct RangeCase {
  const char* name;
  const char* typed;
  bool reopens;
};

// The int is the field number 0 to 5, so every range case runs on every field.
class ScaleRange : public Scales,
                   public ::testing::WithParamInterface<std::tuple<int, RangeCase>> {};

TEST_P(ScaleRange, EachFieldComesBackOnItsOwnUntilInRange) {
  const int row = std::get<0>(GetParam());
  const RangeCase& c = std::get<1>(GetParam());
  ScriptedUser& user = start_user(true);
  bool same_field_again = false;
  // The y and z fields are typed explicitly: they would offer an x of 0.0001 as 0.0, which is
  // out of range.
  for (int i = 0; i < row; ++i) answer(user, i < 3 ? "2" : "");
  answer(user, c.typed);
  if (c.reopens) {
    // A rejected value must bring back the same field, not the next one and not the first. In the
    // accepted cases this closure is never queued and the flag stays false.
    user.then([&] { same_field_again = editing(kFieldX, kRows[row]); });
    // 9 differs from all starting values, so finding it afterwards proves that the second entry
    // was stored.
    answer(user, "9");
  }
  for (int i = row + 1; i < 6; ++i) answer(user, i < 3 ? "2" : "");
  MASSTABEINGABE();
  EXPECT_TRUE(user.done());
  EXPECT_EQ(same_field_again, c.reopens);
  double* scale[] = {&display.MAX, &display.MAY, &display.MAZ,
                     &display.MAR, &display.MAE, &display.TE};
  EXPECT_EQ(*scale[row], c.reopens ? 9.0 : std::stod(c.typed));
}

std::string range_case_name(const ::testing::TestParamInfo<std::tuple<int, RangeCase>>& info) {
  static const char* rows[] = {"X", "Y", "Z", "R", "Energy", "Time"};
  return std::string(rows[std::get<0>(info.param)]) + std::get<1>(info.param).name;
}

// The limits are pinned from both sides: 0 is refused and 0.0001 accepted, 55000 is accepted and
// 55000.01 refused.
INSTANTIATE_TEST_SUITE_P(
    MasstabEingabe, ScaleRange,
    ::testing::Combine(::testing::Range(0, 6),
                       ::testing::Values(RangeCase{"Zero", "0", true},
                                         RangeCase{"Above55000", "60000", true},
                                         RangeCase{"JustAbove55000", "55000.01", true},
                                         RangeCase{"Smallest", "0.0001", false},
                                         RangeCase{"Largest", "55000", false})),
    range_case_name);

// Which scale was changed (the others confirmed), and whether the window is rebuilt.
struct ChangeCase {
  const char* name;
  int row;  // -1: nothing changed
  bool rebuilt;
};

class ScaleChange : public Scales, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ScaleChange, RebuildsOnlyForSpaceRadiusOrEnergyScales) {
  const ChangeCase& c = GetParam();
  mark_plot_area();
  // Taken after marking, so zero differences later means both that the mark survived and that the
  // dialog left nothing behind on the page.
  const auto before = page();
  ScriptedUser& user = start_user(true);
  // 5 differs from every starting scale, so typing it is a real change. Row -1 matches no field
  // and all six are confirmed. For row 0 the 5 also reaches y and z, which are offered it.
  for (int i = 0; i < 6; ++i) answer(user, i == c.row ? "5" : "");
  MASSTABEINGABE();
  EXPECT_TRUE(user.done());
  if (c.rebuilt) {
    EXPECT_FALSE(plot_area_marked());
    EXPECT_EQ(differences(freshly_built_page(), page()), 0);
  } else {
    EXPECT_EQ(differences(before, page()), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(MasstabEingabe, ScaleChange,
                         ::testing::Values(ChangeCase{"Nothing", -1, false},
                                           ChangeCase{"X", 0, true}, ChangeCase{"Y", 1, true},
                                           ChangeCase{"Z", 2, true}, ChangeCase{"Radius", 3, true},
                                           ChangeCase{"Energy", 4, true},
                                           ChangeCase{"TimeAlone", 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ScaleChange compares only the page for the time scale; here the value itself must arrive, 7 in
// place of 4.
TEST_F(Scales, TimeScaleAloneIsStoredWithoutRebuilding) {
  ScriptedUser& user = start_user(true);
  answers(user, {"", "", "", "", "", "7"});
  MASSTABEINGABE();
  EXPECT_EQ(display.TE, 7.0);
}

}  // namespace
