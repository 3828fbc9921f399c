// The help list: where it opens, which page each item shows, the choice it stores, and
// leaving it without a choice.
#include "help/help_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/ui_fixture.h"
#include "core/sim_state.h"
#include "help/data_tables.h"
#include "help/help_state.h"
#include "help/reference_pages.h"
#include "models/catalogue.h"
#include "models/topic_table.h"
#include "texts/language.h"

namespace {

using ui_test::PrintTo;

class HelpMenu : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    sim = SimState{};
    help = HelpState{};
    BAHNDATENLESEN();
  }
};

TEST_F(HelpMenu, OpensAtTheRightEdgeWithItsFirstItemHighlightedWhateverWasChosenLast) {
  // Item 4 is stored as the last choice, yet its row is read below with 15 like the other
  // unselected ones; item 1 alone is read with 0. The text of item n starts at y = 8 + 12 * n: 20
  // for item 1, 56 for item 4, 104 for item 8.
  help.HILFEART = 4;
  ScriptedUser& user = start_user(false);
  std::vector<std::uint8_t> shot;
  user.then([&] { shot = page(); }).key(key::kEsc);
  HILFEMENU();
  ASSERT_FALSE(shot.empty());
  auto at = [&](int x, int y) { return static_cast<int>(shot[y * kScreenWidth + x]); };
  // 17 characters wide: (498, 1) to (498 + 8 * 17 + 4, 1 + 12 * 8 + 4 + 13).
  EXPECT_EQ(at(498, 1), 14);
  EXPECT_EQ(at(638, 114), 14);
  EXPECT_EQ(read_text(shot, 500, 5, 7, 0), " Hilfen");
  EXPECT_EQ(read_text(shot, 500, 20, 17, 0), " Aktuelles Thema ");
  EXPECT_EQ(read_text(shot, 500, 56, 17, 15), " Kometendaten    ");
  EXPECT_EQ(read_text(shot, 500, 104, 17, 15), " Information     ");
}

// One item of the list and the page it opens. `topic` matters only to the rows for the current
// topic; the others pass 1.
struct ItemCase {
  const char* name;
  Tx item;                 // the row, by its text
  int topic;               // NR, for " Aktuelles Thema "
  int x, y;                // top left of the page's window
  const char* first_line;  // what line 0 begins with
};

class HelpItem : public HelpMenu, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(HelpItem, ShowsItsPageStoresTheChoiceAndRestoresTheScreen) {
  const ItemCase& c = GetParam();
  sim.NR = c.topic;
  // The pattern gives the final comparison something to find: on an evenly filled screen, a window
  // that failed to restore its background could go unnoticed.
  fill_pattern();
  const auto before = page();
  const int item = row_of(help_rows(), c.item);
  // Items count from 1. With 0 or less the loop below would press nothing, and the test would open
  // the first item instead.
  ASSERT_GT(item, 0);
  ScriptedUser& user = start_user(false);
  // The list opens on item 1, so item n takes n - 1 steps down: seven for item 8.
  for (int i = 1; i < item; ++i) user.special(scan::kDown);
  std::vector<std::uint8_t> shot;
  // The first Enter opens the page, the second closes it; the copy has to be taken between them.
  user.key(key::kEnter).then([&] { shot = page(); }).key(key::kEnter);
  HILFEMENU();
  EXPECT_TRUE(user.done());
  EXPECT_EQ(help.HILFEART, item);
  ASSERT_FALSE(shot.empty());
  EXPECT_EQ(shot[c.y * kScreenWidth + c.x], 14) << "window corner";
  const std::string first = c.first_line;
  EXPECT_EQ(read_text(shot, c.x + 2, c.y + 4, static_cast<int>(first.size()), 0), first);
  EXPECT_EQ(page(), before);
}

// Some first lines stop early, like " Bahndaten Gro" just before its sharp s, so that the expected
// text stays plain ASCII.
INSTANTIATE_TEST_SUITE_P(
    Items, HelpItem,
    ::testing::Values(
        ItemCase{"CurrentTopic3", Tx::HelpTopic, 3, 1, 150, " Keplerellipse    (Kepler III) "},
        ItemCase{"CurrentTopic6HasNoTitle", Tx::HelpTopic, 6, 1, 150,
                 " Flucht aus dem Sonnensystem:"},
        ItemCase{"CurrentTopic16", Tx::HelpTopic, 16, 1, 150, " Komet in Jupitergravitation "},
        ItemCase{"Constants", Tx::HelpConstants, 1, 100, 200, " Benutzte Rechengr"},
        ItemCase{"Planets", Tx::HelpPlanetData, 1, 1, 150, " Bahndaten Gro"},
        ItemCase{"MinorBodies", Tx::HelpCometData, 1, 1, 150,
                 " Bahndaten Planetoiden und Kometen 1950"},
        ItemCase{"Technique", Tx::HelpTechnique, 1, 1, 150,
                 " Iterationsprinzip (stark vereinfacht"},
        ItemCase{"EnergyNote", Tx::HelpEnergy, 1, 100, 200, " ENERGIE-DIAGRAMME  (Neu in der VGA"},
        ItemCase{"General", Tx::HelpGeneral, 1, 1, 150, " Allgemeine Erkl"},
        ItemCase{"Information", Tx::HelpInformation, 1, 1, 150, " Umlaufkurven - "}),
    [](const auto& info) { return std::string(info.param.name); });

// " Aktuelles Thema " shows the page the loaded topic's row names, for every topic of the table,
// in the chosen language.
TEST_F(HelpMenu, CurrentTopicShowsThePageOfTheTopicsRowInEveryLanguage) {
  for (const TextCatalogue* c : all_catalogues()) {
    EXPECT_TRUE(choose_language(c->code));
    for (int nr = 1; nr <= kThemen; ++nr) {
      sim.NR = nr;
      ScriptedUser& user = start_user(false);
      user.key(key::kEnter).key(key::kEnter);
      HILFEMENU();
      // The expected page is looked up in the catalogue of the loop, not through the current
      // language, so a menu that ignored choose_language would show up as a difference.
      const ExplanationText& page = (*c)[THEMA(nr)->hilfe];
      EXPECT_EQ(help.ZEILE[2], page.lines[2]) << c->code << " " << THEMA(nr)->name;
      std::string title = page.lines[0];
      title.resize(static_cast<std::size_t>(page.width), ' ');
      EXPECT_EQ(help.ZEILE[0], title) << c->code << " " << THEMA(nr)->name;
    }
  }
  // `language` is global, and the last catalogue would otherwise stay chosen after this test. The
  // checks above are EXPECTs, which do not leave the test, so this line is reached even when one
  // fails.
  language = Language{};
}

TEST_F(HelpMenu, CurrentTopicThirteenShowsTheForceLawInLineFive) {
  sim.NR = 13;
  ScriptedUser& user = start_user(false);
  std::vector<std::uint8_t> shot;
  user.key(key::kEnter).then([&] { shot = page(); }).key(key::kEnter);
  HILFEMENU();
  ASSERT_FALSE(shot.empty());
  const std::string law = " F =  G m M /r/r   + epsilon /r/r/r";
  EXPECT_EQ(help.ZEILE[5], law);
  EXPECT_EQ(read_text(shot, 3, 150 + 2 + 12 * 5 + 2, static_cast<int>(law.size()), 0), law);
  EXPECT_EQ(read_text(shot, 3, 154, 27, 0), " Relativist. Periheldrehung");
}

struct LeaveCase {
  const char* name;
  bool with_mouse;
  std::vector<Key> keys;
};

class LeavingHelpMenu : public HelpMenu, public ::testing::WithParamInterface<LeaveCase> {};

// Up on the first item leaves the list just as Esc does. The stored 5 must survive, and an empty
// key queue shows that the key was taken by the menu.
TEST_P(LeavingHelpMenu, KeepsTheStoredChoiceAndShowsNothing) {
  help.HILFEART = 5;
  fill_pattern();
  const auto before = page();
  ScriptedUser& user = start_user(GetParam().with_mouse);
  push_keys(GetParam().keys);
  HILFEMENU();
  EXPECT_TRUE(user.done());
  EXPECT_EQ(input_pending_keys(), 0);
  EXPECT_EQ(help.HILFEART, 5);
  EXPECT_EQ(page(), before);
  // No page was filled.
  EXPECT_TRUE(help.ZEILE[0].empty());
  // Both buffers are checked because the pages are split between them: ERKLAERUNG fills ZEILE, the
  // constants, tables and energy note fill ER.
  EXPECT_TRUE(help.ER[0].empty());
}

INSTANTIATE_TEST_SUITE_P(Help, LeavingHelpMenu,
                         ::testing::Values(LeaveCase{"KeyboardEsc", false, {kEscKey}},
                                           LeaveCase{"KeyboardUpOnTheFirstItem", false, {kUpKey}},
                                           LeaveCase{"MouseEsc", true, {kEscKey}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpMenu, PointerOnTheTitleLineLeavesWithoutAChoice) {
  help.HILFEART = 2;
  ScriptedUser& user = start_user(true);
  // No button is pressed: moving the pointer onto the title line, at y = 5, is enough to leave.
  user.wait(3).move(560, 5);
  HILFEMENU();
  EXPECT_TRUE(user.done());
  EXPECT_EQ(help.HILFEART, 2);
  EXPECT_TRUE(help.ER[0].empty());
}

TEST_F(HelpMenu, AClickOnAnItemOpensItsPageAndAnotherClickClosesIt) {
  ScriptedUser& user = start_user(true);
  std::vector<std::uint8_t> shot;
  // Row of item 3 " Planetendaten   ": y = 1 + 12 * 3 .. + 11.
  // The list polls the pointer once per row in every pass: give it time to close.
  user.wait(3).move(560, 43).wait(3).buttons(LEFTBUTTON).wait(30).buttons(0);
  // The button was released before this step, so the press here is a second click, and it comes
  // after the copy because it closes the page.
  user.wait(10).then([&] { shot = page(); }).wait(2).buttons(LEFTBUTTON);
  HILFEMENU();
  EXPECT_TRUE(user.done());
  EXPECT_EQ(help.HILFEART, 3);
  ASSERT_FALSE(shot.empty());
  EXPECT_EQ(read_text(shot, 3, 154, 14, 0), " Bahndaten Gro");
  // The lower right corner of the data table's window, which spans (1, 150) to (633, 322).
  EXPECT_EQ(shot[322 * kScreenWidth + 633], 14);
}

}  // namespace
