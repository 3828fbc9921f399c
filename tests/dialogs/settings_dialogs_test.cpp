// The settings menu: the step-kind list with its status box, the colour menu and the colour
// list, what each highlights when it opens and what no choice keeps.
#include <string>
#include <vector>

#include "dialogs/colours.h"
#include "dialogs/dialog_state.h"
#include "dialogs/display_menu.h"
#include "dialogs/input_menu.h"
#include "dialogs/settings_menu.h"
#include "dialogs_fixture.h"
#include "machine/cp437.h"
#include "present/display_state.h"

namespace {

using ui_test::PrintTo;

// The colour names of the colour list, entry k naming palette colour k.
const std::vector<std::string> kColourNames{"",
                                            " dunkelblau   "_cp,
                                            " grün         "_cp,
                                            " blau         "_cp,
                                            " rot          "_cp,
                                            " violett      "_cp,
                                            " braun        "_cp,
                                            " hellgrau     "_cp,
                                            " dunkelgrau   "_cp,
                                            " hellblau     "_cp,
                                            " hellgrün     "_cp,
                                            " türkis       "_cp,
                                            " hellrot      "_cp,
                                            " hellviolett  "_cp,
                                            " gelb         "_cp,
                                            " weiß         "_cp};

// Entries 16 to 20 of the colour menu, so entry k is found at index k - 16.
const std::vector<std::string> kCurveItems{" Iter - Graph ", " Zentrallinie ", " Farbe Epot   ",
                                           " Farbe Ekin   ", " Farbe Eges   "};

class Settings : public DialogTest {};

TEST_F(Settings, MenuOpensOnTheStepKindUnderHeadFiveAndEscChangesNothing) {
  const auto before = page();
  ScriptedUser& user = start_user(true);
  bool drawn = false;
  user.then([&] {
    drawn = list_title(5, " Einstellung   ") && list_entry(5, 1, " Iterationsart ", true) &&
            list_entry(5, 2, " Farbwahl      ");
  });
  user.key(key::kEsc);
  EINSTELLENMENU();
  EXPECT_TRUE(user.done());
  EXPECT_TRUE(drawn);
  EXPECT_EQ(differences(before, page()), 0);
}

// EINSTELLENMENU runs twice on one script, the keys of the second run being queued after the first
// has returned. A single Esc inside the submenu ends the whole call instead of leading back to the
// settings menu. The second run opens on the first entry again, so one Down reaches the colour
// menu.
TEST_F(Settings, MenuLeadsToTheStepKindListAndToTheColourMenu) {
  ScriptedUser& user = start_user(true);
  bool step_kinds = false, colours = false;
  user.key(key::kEnter).then([&] { step_kinds = list_title(5, " Schrittart     "); });
  user.key(key::kEsc);
  EINSTELLENMENU();
  down(user, 1).key(key::kEnter).then([&] { colours = list_title(5, " Farben       "); });
  user.key(key::kEsc);
  EINSTELLENMENU();
  EXPECT_TRUE(user.done());
  EXPECT_TRUE(step_kinds);
  EXPECT_TRUE(colours);
}

// ---- step kind ---------------------------------------------------------------------------

struct StepCase {
  const char* name;
  // Sent in order once the list is open. Moving past the first entry closes the list by itself, so
  // a sequence need not end with Enter or Esc.
  std::vector<Key> keys;  // from the present kind 2
  int kind;
};

class StepKind : public DialogTest, public ::testing::WithParamInterface<StepCase> {};

// The box is painted over while the list is open, so its text and corners can only be right
// afterwards if ITERATIONSARTEINGABE drew it again. This is required even when the kind stays the
// same or no choice is made.
TEST_P(StepKind, SetsTheKindAndRedrawsItsBoxInEveryCase) {
  const StepCase& c = GetParam();
  // The key sequences count from kind 2; with another starting kind they would lead to other
  // entries.
  ASSERT_EQ(sim.SCHRITTART, 2);
  ScriptedUser& user = start_user(true);
  bool opened_on_present = false;
  user.then([&] {
    opened_on_present = list_entry(5, 2, " auto.optimiert ", true);
    FARBBLOCK(0, 438, 160, 466, 6);  // the box must be drawn again over this
  });
  // Special keys and ordinary keys are sent through different methods, and the flag in Key decides
  // which one applies.
  for (const Key& k : c.keys) k.special ? user.special(k.code) : user.key(k.code);
  ITERATIONSARTEINGABE();
  EXPECT_TRUE(user.done());
  EXPECT_TRUE(opened_on_present);
  EXPECT_EQ(sim.SCHRITTART, c.kind);
  EXPECT_TRUE(shows(page(), 4, 442, " Rechenart         ", screen.BKCOLOR));
  EXPECT_TRUE(shows(page(), 4, 454, lists.SCHRITTARTEN[c.kind], 15));
  // Two opposite corners of the painted block must show 14 and no longer 6, so the redrawn box
  // covers the block out to its edges.
  EXPECT_EQ(px(0, 438), 14);
  EXPECT_EQ(px(160, 466), 14);
}

// Up from entry 2 lands on 1, and a second Up leaves the list without a choice, so the kind stays
// 2. With Enter after one step the result is 2 - 1 = 1 or 2 + 1 = 3.
INSTANTIATE_TEST_SUITE_P(
    IterationsartEingabe, StepKind,
    ::testing::Values(StepCase{"NoChoiceKeepsTheKind", {kDownKey, kEscKey}, 2},
                      StepCase{"UpPastTheFirstEntryIsNoChoice", {kUpKey, kUpKey}, 2},
                      StepCase{"SameKind", {kEnterKey}, 2},
                      StepCase{"FestGenau", {kUpKey, kEnterKey}, 1},
                      StepCase{"FestFrei", {kDownKey, kEnterKey}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- colour menu -------------------------------------------------------------------------

class ColourMenu : public DialogTest {};

TEST_F(ColourMenu, OffersTheFirstFifteenBodiesAndTheCurvesOnIterGraphAfterStart) {
  ASSERT_EQ(dialog.FARBKENNART, 16);
  const auto before = page();
  ScriptedUser& user = start_user(true);
  // The two flags that start true are only narrowed by the loops and would stay true if the
  // closure never ran. The title flag starts false and catches that case.
  bool title = false, bodies = true, curves = true;
  user.then([&] {
    title = list_title(5, " Farben       ");
    for (int k = 1; k <= 15; ++k) bodies = bodies && list_entry(5, k, catalogue.OBJEKT[k]);
    for (int k = 16; k <= 20; ++k)
      curves = curves && list_entry(5, k, kCurveItems[k - 16], k == 16);
  });
  user.key(key::kEsc);
  FARBENMENU();
  EXPECT_TRUE(user.done());
  EXPECT_TRUE(title);
  EXPECT_TRUE(bodies) << "entries 1..15 are the bodies Merkur..Adonis";
  EXPECT_TRUE(curves) << "entries 16..20 are the curves, not Icarus, Geographos, Hidalgo";
  EXPECT_EQ(dialog.FARBKENNART, 16);
  EXPECT_EQ(differences(before, page()), 0);
}

// End must land on entry 20 and one Down from there on entry 1. The colour menu therefore wraps at
// its lower end, whereas Up past the first entry of the step-kind list closes that list.
TEST_F(ColourMenu, TheListHasTwentyEntriesThatEndWithEges) {
  ScriptedUser& user = start_user(true);
  bool last = false, wrapped = false;
  user.special(scan::kEnd).then([&] { last = list_entry(5, 20, " Farbe Eges   ", true); });
  down(user, 1).then([&] { wrapped = list_entry(5, 1, " Merkur       ", true); });
  user.key(key::kEsc);
  FARBENMENU();
  EXPECT_TRUE(last);
  EXPECT_TRUE(wrapped);
}

// The item is remembered as soon as it is chosen in the menu, even if the colour list after it is
// left with Esc. Only the colour depends on the second choice.
TEST_F(ColourMenu, ABodyChosenThenEscInTheColourListKeepsItsColourAndIsPreselectedNext) {
  ASSERT_EQ(catalogue.OBFARBE[5], 14);
  ScriptedUser& user = start_user(true);
  bool title = false, on_yellow = false, preselected = false;
  // The menu opens on 16, so eleven steps up reach entry 16 - 11 = 5, Jupiter. Its colour list
  // then opens on entry 14, the present colour.
  up(user, 11).key(key::kEnter).then([&] {
    title = list_title(5, "  Jupiter       ");
    on_yellow = list_entry(5, 14, " gelb         ", true);
  });
  user.key(key::kEsc);
  FARBENMENU();
  EXPECT_EQ(catalogue.OBFARBE[5], 14);
  EXPECT_EQ(dialog.FARBKENNART, 5);
  // Next time the colour menu opens on Jupiter; Enter and Down give it white (15).
  user.then([&] { preselected = list_entry(5, 5, " Jupiter      ", true); });
  user.key(key::kEnter);
  // The first Enter takes the preselected Jupiter; Down then moves the colour list from 14 to 15.
  down(user, 1).key(key::kEnter);
  FARBENMENU();
  EXPECT_TRUE(user.done());
  EXPECT_TRUE(title);
  EXPECT_TRUE(on_yellow);
  EXPECT_TRUE(preselected);
  EXPECT_EQ(catalogue.OBFARBE[5], 15);
  EXPECT_EQ(dialog.FARBKENNART, 5);
}

// Esc in the menu itself, unlike Esc in the colour list, must not change the remembered item: the
// bar has moved to 19, but 18 stays.
TEST_F(ColourMenu, NoChoiceKeepsTheItemChosenLast) {
  dialog.FARBKENNART = 18;
  ScriptedUser& user = start_user(true);
  bool preselected = false;
  user.then([&] { preselected = list_entry(5, 18, " Farbe Epot   ", true); });
  down(user, 1).key(key::kEsc);
  FARBENMENU();
  EXPECT_TRUE(preselected);
  EXPECT_EQ(dialog.FARBKENNART, 18);
}

// Each curve item sets its own colour and no other.
class CurveColour : public DialogTest, public ::testing::WithParamInterface<int> {};

// Runs the way from menu to stored colour for one curve. For item 18, two steps down from 16 reach
// Epot, its list opens on 10, and Up with Enter stores 9 in FARBE3 while the other four keep their
// colours.
TEST_P(CurveColour, ItemSetsItsColourFromTheListOpenedOnThePresentOne) {
  const int item = GetParam();  // 16..20
  int* colour[] = {&display.FARBE1, &display.FARBE2, &display.FARBE3, &display.FARBE4,
                   &display.FARBE5};
  // Each colour is above 1, so one Up stays inside the list and gives the next lower number. At 1
  // it would leave the list without a choice.
  const int present[] = {15, 12, 10, 11, 12};
  for (int i = 0; i < 5; ++i) *colour[i] = present[i];
  // The title is not always the menu entry: item 16 is listed as "Iter - Graph" but heads its
  // colour list as "Iter - Farbe".
  const std::string titles[] = {" Iter - Farbe ", " Zentrallinie ", " Farbe Epot   ",
                                " Farbe Ekin   ", " Farbe Eges   "};
  ScriptedUser& user = start_user(true);
  bool title = false, on_present = false;
  down(user, item - 16).key(key::kEnter).then([&] {
    title = list_title(5, titles[item - 16]);
    on_present = list_entry(5, present[item - 16], kColourNames[present[item - 16]], true);
  });
  up(user, 1).key(key::kEnter);
  FARBENMENU();
  EXPECT_TRUE(user.done());
  EXPECT_TRUE(title);
  EXPECT_TRUE(on_present);
  EXPECT_EQ(dialog.FARBKENNART, item);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(*colour[i], i == item - 16 ? present[i] - 1 : present[i]) << "FARBE" << i + 1;
}

// The upper bound of Range is exclusive, so this covers items 16 to 20.
INSTANTIATE_TEST_SUITE_P(FarbenMenu, CurveColour, ::testing::Range(16, 21),
                         [](const auto& info) { return "Item" + std::to_string(info.param); });

// ---- colour list -------------------------------------------------------------------------

class ColourList : public DialogTest {};

TEST_F(ColourList, NamesTheFifteenColoursWithTheirUmlauts) {
  // FARBEINGABE takes its title from the remembered item, not from an argument, so FARBKENNART has
  // to be set before the direct call.
  dialog.FARBKENNART = 1;
  int farbe = 2;
  ScriptedUser& user = start_user(true);
  bool title = false, names = true;
  user.then([&] {
    title = list_title(5, "  Merkur       ");
    for (int k = 1; k <= 15; ++k) names = names && list_entry(5, k, kColourNames[k], k == 2);
  });
  user.key(key::kEnter);
  EXPECT_EQ(FARBEINGABE(farbe), 2);
  EXPECT_TRUE(title);
  EXPECT_TRUE(names);
  EXPECT_EQ(farbe, 2);
}

// farbe is the colour passed in, result the one FARBEINGABE must return for the keys.
struct ListCase {
  const char* name;
  int farbe;
  std::vector<Key> keys;
  int result;
};

class ColourListAnswers : public DialogTest, public ::testing::WithParamInterface<ListCase> {};

// The choice comes back only as the return value. The variable passed in must keep its old colour,
// so a caller has to store the result itself.
TEST_P(ColourListAnswers, ReturnTheChosenColourOrThePresentOne) {
  const ListCase& c = GetParam();
  int farbe = c.farbe;
  ScriptedUser& user = start_user(true);
  for (const Key& k : c.keys) k.special ? user.special(k.code) : user.key(k.code);
  EXPECT_EQ(FARBEINGABE(farbe), c.result);
  EXPECT_TRUE(user.done());
  EXPECT_EQ(farbe, c.farbe);
}

// Colour 0 has no entry of its own. The list then opens on entry 1, so Down and Enter give 2, but
// leaving without a choice still returns 0 and not the highlighted 1. Up on entry 1 likewise
// closes the list and returns the colour passed in.
INSTANTIATE_TEST_SUITE_P(
    FarbEingabe, ColourListAnswers,
    ::testing::Values(ListCase{"EnterKeepsThePresent", 9, {kEnterKey}, 9},
                      ListCase{"EscReturnsThePresent", 9, {kDownKey, kEscKey}, 9},
                      ListCase{"DownIsTheNextColour", 9, {kDownKey, kEnterKey}, 10},
                      ListCase{"UpOnBlueIsNoChoice", 1, {kUpKey}, 1},
                      ListCase{"EndIsWhite", 3, {kEndKey, kEnterKey}, 15},
                      ListCase{"BlackOpensOnTheFirstAndNoChoiceKeepsIt", 0, {kEscKey}, 0},
                      ListCase{"BlackOpensOnTheFirst", 0, {kDownKey, kEnterKey}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct TitleCase {
  int farbkennart;
  const char* title;
};

// GoogleTest finds this overload through the argument's namespace and uses it to describe the
// parameter; without it the struct would be printed as raw bytes.
void PrintTo(const TitleCase& c, std::ostream* os) {
  *os << "FARBKENNART " << c.farbkennart;
}

class ColourListTitle : public DialogTest, public ::testing::WithParamInterface<TitleCase> {};

// The colour passed in is 4 in every case, so a differing title can only follow from FARBKENNART.
// Esc ends the list once the title has been read.
TEST_P(ColourListTitle, NamesTheItemChosenLast) {
  dialog.FARBKENNART = GetParam().farbkennart;
  int farbe = 4;
  ScriptedUser& user = start_user(true);
  bool title = false;
  user.then([&] { title = list_title(5, GetParam().title); }).key(key::kEsc);
  FARBEINGABE(farbe);
  EXPECT_TRUE(title);
}

// Bodies are sampled at 1, 11 and 15, including both ends of their range, where the title is the
// body's name. The five curve items have titles of their own and are all listed.
INSTANTIATE_TEST_SUITE_P(
    FarbEingabe, ColourListTitle,
    ::testing::Values(TitleCase{1, "  Merkur       "}, TitleCase{11, "  Komet Halley  "},
                      TitleCase{15, "  Adonis       "}, TitleCase{16, " Iter - Farbe "},
                      TitleCase{17, " Zentrallinie "}, TitleCase{18, " Farbe Epot   "},
                      TitleCase{19, " Farbe Ekin   "}, TitleCase{20, " Farbe Eges   "}),
    [](const auto& info) { return "Item" + std::to_string(info.param.farbkennart); });

}  // namespace
