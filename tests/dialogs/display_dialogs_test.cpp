// The display menu: the view and drawing-kind lists, the readout switches and the fixed
// orbits, and when each rebuilds the plot window or redraws the readout panel.
#include <functional>
#include <string>
#include <vector>

#include "dialogs/display_menu.h"
#include "dialogs/input_menu.h"
#include "dialogs/rocket_impulse.h"
#include "dialogs/scales.h"
#include "dialogs/settings_menu.h"
#include "dialogs/start_data.h"
#include "dialogs/time_step.h"
#include "dialogs_fixture.h"
#include "machine/cp437.h"
#include "present/display_state.h"
#include "present/readout_layout.h"

namespace {

using ui_test::PrintTo;

// The rectangles INITFENSTER draws: the readout boxes of the panel's table and the step-kind box.
std::vector<readout_layout::Box> panel_boxes() {
  // The comparing and the scribbling helper both take their rectangles from here, so they cover
  // the same pixels. kRechenartBox stands outside the kBoxes table and has to be added by hand.
  std::vector<readout_layout::Box> boxes;
  for (const auto& b : readout_layout::kBoxes) boxes.push_back(b.box);
  boxes.push_back(readout_layout::kRechenartBox);
  return boxes;
}

// Counts pixels that differ inside the panel boxes, with the edges x2 and y2 included. A pixel
// lying in two boxes would count twice, so the tests rely on the result being zero or not, never
// on its size. Both pages must be whole screen pages, since the index is y * kScreenWidth + x.
int panel_differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  int n = 0;
  for (const auto& r : panel_boxes())
    for (int y = r.y1; y <= r.y2; ++y)
      for (int x = r.x1; x <= r.x2; ++x) n += a[y * kScreenWidth + x] != b[y * kScreenWidth + x];
  return n;
}

// Paints the boxes over on page 0 in colour 6, interior and frame alike. A later comparison with a
// good page then succeeds only if the dialog has drawn the panel again.
void scribble_on_panel() {
  for (const auto& r : panel_boxes())
    for (int y = r.y1; y <= r.y2; ++y)
      for (int x = r.x1; x <= r.x2; ++x) raster.pages[0][y * kScreenWidth + x] = 6;
}

// Whether the panel on the screen is what INITFENSTER draws for the present switches. The
// screen is left as it was.
bool panel_is_current() {
  // Both copies are needed before INITFENSTER draws over page 0. The tests call this from inside a
  // running script, with a list still open, so the dialog must find its pixels and its drawing
  // state unchanged when it goes on.
  const auto shown = raster.pages[0];
  const ScreenState saved = screen;
  INITFENSTER();
  // Pixels outside the boxes are not compared, so a menu list standing elsewhere on the page has
  // no influence on the answer.
  const bool same = panel_differences(shown, raster.pages[0]) == 0;
  raster.pages[0] = shown;
  screen = saved;
  return same;
}

class DisplayMenu : public DialogTest {};

// The list can be looked at only while the menu is waiting for a key, so the check runs as a step
// of the script and leaves its result in `drawn`. Once DARSTELLUNGSMENU has returned, the page
// must equal the copy taken before it, pixel for pixel.
TEST_F(DisplayMenu, OpensOnTheDrawingKindUnderHeadFourAndEscChangesNothing) {
  const auto before = page();
  const DisplayState was = display;
  ScriptedUser& user = start_user(true);
  bool drawn = false;
  user.then([&] {
    drawn = list_title(4, " Darstellung     "_cp) && list_entry(4, 1, " Darstellungsart "_cp) &&
            list_entry(4, 2, " Maßstabseingabe "_cp) &&
            list_entry(4, 3, " Zeichenart      "_cp, true) &&
            list_entry(4, 4, " Ausgabearten    "_cp) && list_entry(4, 5, " Feste Bahnen    "_cp);
  });
  user.key(key::kEsc);
  DARSTELLUNGSMENU();
  EXPECT_TRUE(user.done());
  EXPECT_TRUE(drawn);
  EXPECT_EQ(differences(before, page()), 0);
  EXPECT_EQ(display.ZEICHENART, was.ZEICHENART);
  EXPECT_EQ(display.ANSICHTSART, was.ANSICHTSART);
}

// Each entry opens its dialog, recognised by what it shows first.
struct EntryCase {
  const char* name;
  // The menu opens on entry 3, so the entry reached is 3 + moves: -2 gives entry 1, the view list,
  // and 2 gives entry 5, the fixed orbits.
  int moves;  // Up (negative) or Down from " Zeichenart "
  std::function<bool()> shown;
};

// One run per row of the table below. The row's predicate is evaluated while the opened dialog is
// on the screen, which is why the rows use the public static readers of DialogTest.
class DisplayMenuEntries : public DialogTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(DisplayMenuEntries, OpenTheirDialog) {
  const EntryCase& c = GetParam();
  ScriptedUser& user = start_user(true);
  // With moves at 0 the second branch sends no key at all, and Enter takes the entry the menu
  // opened on.
  c.moves < 0 ? up(user, -c.moves) : down(user, c.moves);
  bool shown = false;
  // The step sits between the Enter that opens the dialog and the keys that leave it. Placed any
  // later, it would look at a screen from which the dialog may already be gone.
  user.key(key::kEnter).then([&] { shown = c.shown(); });
  // Leave whatever opened: Esc closes a list; a scale window takes six Enters.
  if (c.moves == -1) {
    answers(user, {"", "", "", "", "", ""});
  } else {
    user.key(key::kEsc);
  }
  DARSTELLUNGSMENU();
  EXPECT_TRUE(user.done());
  EXPECT_TRUE(shown);
}

// Besides the title, the list rows check which entry is highlighted, and so also where each list
// opens: the view list on view 3, the drawing kinds on kind 2, the readouts on their first entry
// and the bodies on entry 19.
INSTANTIATE_TEST_SUITE_P(
    DisplayMenu, DisplayMenuEntries,
    ::testing::Values(EntryCase{"ViewListOnThePresentView", -2,
                                [] {
                                  return DialogTest::list_title(4, " Sichtweise    "_cp) &&
                                         DialogTest::list_entry(4, 3, " Schrägbild    "_cp, true);
                                }},
                      EntryCase{"ScaleWindow", -1,
                                [] {
                                  return DialogTest::inverse_at(
                                      2, 2, " Eingabe der Größe der Darstellung "_cp);
                                }},
                      EntryCase{"DrawingKindListOnThePresentKind", 0,
                                [] {
                                  return DialogTest::list_title(4, " Zeichenart "_cp) &&
                                         DialogTest::list_entry(4, 2, " Linien     "_cp, true);
                                }},
                      EntryCase{"ReadoutListOnItsFirstEntry", 1,
                                [] {
                                  return DialogTest::list_title(4, " Ausgabearten "_cp) &&
                                         DialogTest::list_entry(4, 1, " Zeitausgabe √ "_cp, true);
                                }},
                      EntryCase{"FixedOrbitsBodyListOnEnde", 2,
                                [] {
                                  return DialogTest::list_title(4, " Bahnen       "_cp) &&
                                         DialogTest::list_entry(4, 19, " Ende         "_cp, true);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- view ----------------------------------------------------------------------------------

struct ViewCase {
  const char* name;
  int moves;  // from the present view 3 (" Schrägbild "); 0 with Esc: no choice
  bool esc;
  // In these rows an accepted entry has the number of its view: from 3, two Ups give 1 and four
  // Downs give 7. Entry 4 is the separator, so one Down and Enter leave view 3 in force.
  int view;
  bool rebuilt;
};

class ViewChoice : public DialogTest, public ::testing::WithParamInterface<ViewCase> {};

// The mark in the plot area makes a rebuild visible even when the new window would look like the
// old one. `before` is copied after marking, so a case without a rebuild also requires the mark to
// survive.
TEST_P(ViewChoice, RebuildsTheWindowOnlyForANewView) {
  const ViewCase& c = GetParam();
  // The moves in the table are counted from view 3. Should topic 3 start with another view, the
  // test stops here and does not report misleading results further down.
  ASSERT_EQ(display.ANSICHTSART, 3);
  mark_plot_area();
  const auto before = page();
  ScriptedUser& user = start_user(true);
  c.moves < 0 ? up(user, -c.moves) : down(user, c.moves);
  user.key(c.esc ? key::kEsc : key::kEnter);
  SICHTARTEINGABE();
  EXPECT_TRUE(user.done());
  EXPECT_EQ(display.ANSICHTSART, c.view);
  if (c.rebuilt) {
    EXPECT_FALSE(plot_area_marked());
    // The order in which the two arguments are evaluated does not matter, because
    // freshly_built_page puts the page and the screen state back before it returns.
    EXPECT_EQ(differences(freshly_built_page(), page()), 0);
  } else {
    EXPECT_EQ(differences(before, page()), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(SichtartEingabe, ViewChoice,
                         ::testing::Values(ViewCase{"SeparatorKeepsTheViewAndRebuildsNothing", 1,
                                                    false, 3, false},
                                           ViewCase{"SameViewRebuildsNothing", 0, false, 3, false},
                                           ViewCase{"NoChoiceKeepsTheView", 0, true, 3, false},
                                           ViewCase{"SideView", -2, false, 1, true},
                                           ViewCase{"TopView", -1, false, 2, true},
                                           ViewCase{"TimeRadiusDiagram", 2, false, 5, true},
                                           ViewCase{"PositionEnergyDiagram", 4, false, 7, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- drawing kind --------------------------------------------------------------------------

struct KindCase {
  const char* name;
  int start_kind;
  // Counted from start_kind, on which the list opens: 2 with one Down gives kind 3, the Kepler
  // kind, and 3 with one Down gives 4.
  int moves;
  bool esc;
  bool unbound;  // the body faster than escape speed
  int kind;
  bool kepler_step;  // DT becomes the Kepler step; otherwise it stays
};

class DrawingKind : public DialogTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(DrawingKind, SetsTheKindAndUnderKeplerTheStep) {
  const KindCase& c = GetParam();
  display.ZEICHENART = c.start_kind;
  // An arbitrary step that no preset or orbit calculation is expected to give, so a step that was
  // kept can be told from one that was worked out.
  sim.DT = 1234.5;
  // V has to be set along with VY, since the Kepler step is taken from R and V and not from the
  // components. At topic 3's distance of 1 AE, 50 km/s lies above the escape speed of about 42.1
  // km/s.
  if (c.unbound) sim.V = sim.VY = 50000;
  const auto before = page();
  ScriptedUser& user = start_user(true);
  c.moves < 0 ? up(user, -c.moves) : down(user, c.moves);
  user.key(c.esc ? key::kEsc : key::kEnter);
  ZEICHENARTEINGABE();
  EXPECT_TRUE(user.done());
  EXPECT_EQ(display.ZEICHENART, c.kind);
  // The optional is dereferenced only in rows with kepler_step set. For the unbound row it holds
  // no value, so that row must expect the old step.
  EXPECT_EQ(sim.DT, c.kepler_step ? *kepler_time_step(sim.R, sim.V) : 1234.5);
  EXPECT_EQ(differences(before, page()), 0);
}

// Choosing Kepler again while it is already in force still replaces DT, whereas Esc under Kepler
// leaves it alone: it is the Enter that sets the step, not the kind as such.
INSTANTIATE_TEST_SUITE_P(
    ZeichenartEingabe, DrawingKind,
    ::testing::Values(KindCase{"NoChoiceKeepsTheKind", 2, 0, true, false, 2, false},
                      KindCase{"KeplerSetsTheTimeStep", 2, 1, false, false, 3, true},
                      KindCase{"KeplerAgainRecomputesIt", 3, 0, false, false, 3, true},
                      KindCase{"KeplerOnAnUnboundOrbitKeepsTheStep", 2, 1, false, true, 3, false},
                      KindCase{"NoChoiceUnderKeplerKeepsTheStep", 3, 0, true, false, 3, false},
                      KindCase{"Dickpunkte", 3, 1, false, false, 4, false},
                      KindCase{"Punkte", 2, -1, false, false, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- readout switches ----------------------------------------------------------------------

class ReadoutSwitches : public DialogTest {
 protected:
  // Numbered like the list entries, from 1 to 5. Index 0 is a null placeholder, so k must stay
  // within that range. The reference points into the global `display` and therefore shows later
  // changes.
  bool& flag(int k) {
    bool* f[] = {nullptr,
                 &display.ZEITAUSGABE_,
                 &display.ZEITSCHRITTAUSGABE_,
                 &display.ORTSAUSGABE_,
                 &display.ENERGIEAUSGABE_,
                 &display.DREHIMPULSAUSGABE_};
    return *f[k];
  }
};

// A mixture of switches on and off, so a list that marked all entries or none would fail. The _cp
// suffix matters because `shows` compares one glyph per byte, and the check mark is a single byte
// only in code page 437.
TEST_F(ReadoutSwitches, EntriesShowEachSwitchByACheckMark) {
  display.ZEITAUSGABE_ = false;
  display.ZEITSCHRITTAUSGABE_ = true;
  display.ORTSAUSGABE_ = false;
  display.ENERGIEAUSGABE_ = true;
  display.DREHIMPULSAUSGABE_ = true;
  ScriptedUser& user = start_user(true);
  bool shown = false;
  user.then([&] {
    shown = list_title(4, " Ausgabearten "_cp) && list_entry(4, 1, " Zeitausgabe   "_cp, true) &&
            list_entry(4, 2, " Zeitschritt √ "_cp) && list_entry(4, 3, " Ortsausgabe   "_cp) &&
            list_entry(4, 4, " Energie     √ "_cp) && list_entry(4, 5, " Drehimpuls  √ "_cp);
  });
  user.key(key::kEsc);
  AUSGABEARTEINGABE();
  EXPECT_TRUE(user.done());
  EXPECT_TRUE(shown);
}

TEST_F(ReadoutSwitches, TogglingEnergyTwiceRestoresItAndRedrawsThePanelThreeTimes) {
  // The script assumes that the first Enter switches the energy readout on and the second one off
  // again.
  ASSERT_FALSE(display.ENERGIEAUSGABE_);
  const auto before = page();
  ScriptedUser& user = start_user(true);
  // The energy box (0, 270)-(160, 346): yellow frame when on, solid blue when off.
  bool on_after_first = false, marked_after_first = false, off_after_second = false;
  // Three Downs lead from entry 1 to entry 4. After a toggle the list stands on entry 1 again, as
  // the highlighted " Zeitausgabe " confirms, so the second round needs the same three Downs.
  down(user, 3).key(key::kEnter).then([&] {
    on_after_first = px(0, 270) == 14 && px(160, 346) == 14 && panel_is_current();
    marked_after_first =
        list_entry(4, 4, " Energie     √ "_cp) && list_entry(4, 1, " Zeitausgabe √ "_cp, true);
  });
  down(user, 3).key(key::kEnter).then([&] {
    // When the readout is off, the frame corner and a pixel inside the box both have colour 1, so
    // neither the yellow frame nor old contents may remain there.
    off_after_second = px(0, 270) == 1 && px(80, 300) == 1 && panel_is_current() &&
                       list_entry(4, 4, " Energie       "_cp);
    scribble_on_panel();  // the last redraw, after leaving, must cover this
  });
  user.key(key::kEsc);
  AUSGABEARTEINGABE();
  EXPECT_TRUE(user.done());
  EXPECT_TRUE(on_after_first);
  EXPECT_TRUE(marked_after_first);
  EXPECT_TRUE(off_after_second);
  EXPECT_FALSE(display.ENERGIEAUSGABE_);
  EXPECT_EQ(panel_differences(before, page()), 0);
  // Also covers what the panel count leaves out, such as the area the list stood on.
  EXPECT_EQ(differences(before, page()), 0);
}

class ReadoutToggle : public ReadoutSwitches, public ::testing::WithParamInterface<int> {};

TEST_P(ReadoutToggle, InvertsOnlyItsOwnSwitch) {
  const int k = GetParam();
  // Index 0 stays unused, so that the numbering agrees with `flag`.
  bool was[6];
  for (int i = 1; i <= 5; ++i) was[i] = flag(i);
  ScriptedUser& user = start_user(true);
  down(user, k - 1).key(key::kEnter).key(key::kEsc);
  AUSGABEARTEINGABE();
  EXPECT_TRUE(user.done());
  // Reading all five switches also catches an entry wired to a neighbour's switch, which would
  // show as two wrong values.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(flag(i), i == k ? !was[i] : was[i]) << "switch " << i;
  EXPECT_TRUE(panel_is_current());
}

// The upper bound of Range is exclusive, so this runs switches 1 to 5.
INSTANTIATE_TEST_SUITE_P(AusgabeartEingabe, ReadoutToggle, ::testing::Range(1, 6),
                         [](const auto& info) { return "Switch" + std::to_string(info.param); });

TEST_F(ReadoutSwitches, LeavingAtOnceStillRedrawsThePanel) {
  const auto before = page();
  ScriptedUser& user = start_user(true);
  // The panel is spoiled after the list has opened, so a redraw on opening cannot hide a missing
  // one on leaving.
  user.then(scribble_on_panel).key(key::kEsc);
  AUSGABEARTEINGABE();
  EXPECT_EQ(differences(before, page()), 0);
}

}  // namespace
