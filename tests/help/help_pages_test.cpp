// The help pages: the layout of every explanation page, the window of each page kind and the
// screen restored after it, the fixed reference pages and the data tables of the catalogue.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "../ui/ui_fixture.h"
#include "core/sim_state.h"
#include "help/data_tables.h"
#include "help/help_menu.h"
#include "help/help_state.h"
#include "help/reference_pages.h"
#include "machine/cp437.h"
#include "models/catalogue.h"
#include "models/topic_table.h"

namespace {

using ui_test::PrintTo;

// Opens help pages directly, without the list, and checks their stored lines, their windows and
// the screen afterwards. ERKLAERUNG writes sixteen lines to help.ZEILE; ERKLAERUNG16 to
// ERKLAERUNG19 write fourteen to help.ER. A page waits for a key, so an Enter has to be queued
// before it is opened: tests that need the picture go through show(), the others push the key
// themselves. Both buffers are global and are overwritten by the next page, so text to be compared
// across two pages is copied first.
class HelpPage : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    sim = SimState{};
    help = HelpState{};
    BAHNDATENLESEN();
  }
  // Shows a page while the stand-in user looks at it and then presses Enter; returns the screen
  // as it was while the page was shown.
  std::vector<std::uint8_t> show(const std::function<void()>& open) {
    ScriptedUser& user = start_user(false);
    std::vector<std::uint8_t> shot;
    // The lambda writes to the local `shot` by reference, which works because open() runs the
    // script to its end before this function returns.
    user.then([&] { shot = page(); }).key(key::kEnter);
    open();
    // Fails if the page closed before it used up both steps, in which case the copy may be
    // missing.
    EXPECT_TRUE(user.done());
    return shot;
  }
};

// Explanation pages: the title with its total length, or none, and the page's line length.
struct PageCase {
  const char* name;
  int nr;             // the topic; 0 for the named page `seite`
  const char* title;  // UTF-8; nullptr when line 0 is already text
  int width;
  // Read only when nr is 0. The default makes a row with nr 0 and no fifth value open the general
  // page.
  Hilfeseite seite = Hilfeseite::Allgemein;
};

class ExplanationPage : public HelpPage, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ExplanationPage, HasSixteenLinesWithTitleAndLineOnePaddedToTheLongestLine) {
  const PageCase& c = GetParam();
  use_mouse(false);
  push_keys({kEnterKey});
  if (c.nr)
    ERKLAERUNG(c.nr);
  else
    ERKLAERUNG(c.seite);
  const ARTEINGABESTRING& z = help.ZEILE;
  const auto width = static_cast<std::size_t>(c.width);
  for (int i = 0; i <= 15; ++i) {
    // An ASSERT, since the next check reads the line's first character.
    ASSERT_FALSE(z[i].empty()) << "line " << i;
    EXPECT_EQ(z[i][0], ' ') << "line " << i;
    EXPECT_LE(z[i].size(), width) << "line " << i;
  }
  EXPECT_EQ(z[0].size(), width);
  EXPECT_EQ(z[1].size(), width);
  if (c.title) {
    // The title is converted before it is padded, because resize counts bytes. "Allgemeine
    // Erklärung" has 20 characters but 21 bytes in UTF-8; in code page 437 it has 20, plus the
    // leading blank, and is then filled up to 78.
    std::string title = " " + cp437::from_utf8(c.title);
    title.resize(width, ' ');
    EXPECT_EQ(z[0], title);
  } else {
    EXPECT_NE(z[0].find_first_not_of(' '), std::string::npos) << "line 0 is text";
  }
  // The page holds text beyond its title.
  int text_lines = 0;
  // Each comparison adds 0 or 1, so the sum is the number of lines from 1 to 15 that hold more
  // than blanks.
  for (int i = 1; i <= 15; ++i) text_lines += z[i].find_first_not_of(' ') != std::string::npos;
  EXPECT_GE(text_lines, 4);
}

INSTANTIATE_TEST_SUITE_P(
    AllPages, ExplanationPage,
    ::testing::Values(PageCase{"General", 0, "Allgemeine Erklärung", 78},
                      PageCase{"EarthIn3D", 1, "3-dimensionale Erdbahn (Kepler I)", 78},
                      PageCase{"AngularMomentum", 2, "Drehimpulserhaltung", 77},
                      PageCase{"KeplerEllipse", 3, "Keplerellipse    (Kepler III)", 77},
                      PageCase{"AreaLaw", 4, "Flächensatz      (Kepler II)", 77},
                      PageCase{"Halley", 5, "Halley-Komet", 78}, PageCase{"Escape", 6, nullptr, 78},
                      PageCase{"Escape2D", 7, nullptr, 78},
                      PageCase{"OuterSolarSystem", 8, "Äußeres Sonnensystem   Schrägbild", 76},
                      PageCase{"DoubleStar", 9, "Bahn im Feld eines Doppelsterns", 78},
                      PageCase{"Geocentric", 10, "Geozentrische Umlaufkurven", 78},
                      PageCase{"ShotAtTheSun", 11, "Schuß an die Sonne", 77},
                      PageCase{"SwingBy", 12, "Swing by Jupiter            (2-dim)", 78},
                      PageCase{"Perihelion", 13, "Relativist. Periheldrehung  (2-dim)", 78},
                      PageCase{"Hohmann", 14, "Hohmann-Raumflugbahnen  energetisch betrachtet.",
                               77},
                      PageCase{"AsteroidBelt", 15, "Planetoidengürtel", 75},
                      PageCase{"CometAndJupiter", 16, "Komet in Jupitergravitation", 75},
                      PageCase{"Technique", 0, "Iterationsprinzip (stark vereinfacht dargestellt):",
                               75, Hilfeseite::Rechentechnik},
                      PageCase{"Information", 0, nullptr, 70, Hilfeseite::Information}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpPage, PageFourHasThirteenTextLinesAndTwoBlankOnesInAWindowOfFullHeight) {
  // The lines are read from help.ZEILE after the page has closed; closing it leaves them in place.
  const auto shot = show([] { ERKLAERUNG(4); });
  for (int i = 1; i <= 13; ++i)
    EXPECT_NE(help.ZEILE[i].find_first_not_of(' '), std::string::npos) << "line " << i;
  EXPECT_EQ(help.ZEILE[14], " ");
  EXPECT_EQ(help.ZEILE[15], " ");
  // Sixteen lines of 12 pixels plus 4 put the bottom frame at 150 + 196 = 346. A window cut to the
  // fourteen lines up to the first blank one would end at 322.
  EXPECT_EQ(shot[346 * kScreenWidth + 1], 14);
  EXPECT_EQ(shot[344 * kScreenWidth + 3], 15) << "the blank lines are part of the page";
}

TEST_F(HelpPage, EscapePagesDifferOnlyWhereTheSecondComputesInTwoDimensions) {
  // Returns the sixteen lines as a string of its own, because the second call overwrites
  // help.ZEILE. The newline after each line keeps a search from matching across two of them.
  auto text_of = [this](int nr) {
    use_mouse(false);
    push_keys({kEnterKey});
    ERKLAERUNG(nr);
    std::string all;
    for (int i = 0; i <= 15; ++i) all += help.ZEILE[i] + "\n";
    return all;
  };
  const std::string six = text_of(6), seven = text_of(7);
  EXPECT_NE(six.find("Thema 7"), std::string::npos);
  EXPECT_EQ(seven.find("Thema 7"), std::string::npos);
  EXPECT_NE(seven.find("zweidimensional"), std::string::npos);
  // The escape speed the pages name is the one the program's own constants give at 1 AE.
  char escape[48];
  // GAMMA takes the place of GM in the formula, so no mass appears, and the division by 1000 turns
  // m/s into km/s. The pages must contain this text with two decimals as well as the fixed 42.125
  // km/s; a change to GAMMA or AE that alters the rounded value means editing the page texts too.
  std::snprintf(escape, sizeof escape, "v = sqrt(2GM/r) = %.2f km/s",
                std::sqrt(2 * GAMMA / AE) / 1000);
  for (const std::string& t : {six, seven}) {
    EXPECT_NE(t.find("42.125 km/s"), std::string::npos);
    EXPECT_NE(t.find(escape), std::string::npos) << escape;
  }
}

TEST_F(HelpPage, ANumberThatIsNoTopicShowsTheGeneralPage) {
  use_mouse(false);
  // One Enter for each page opened below: the general page once and the three numbers of the loop.
  push_keys({kEnterKey, kEnterKey, kEnterKey, kEnterKey});
  ERKLAERUNG(Hilfeseite::Allgemein);
  // A copy, not a reference: the later calls refill help.ZEILE, and a reference would compare the
  // buffer with itself.
  const ARTEINGABESTRING general = help.ZEILE;
  // The numbers just past the topics are no pages of their own either.
  for (int nr : {0, kThemen + 1, kThemen + 2}) {
    ERKLAERUNG(nr);
    EXPECT_EQ(help.ZEILE, general) << nr;
  }
}

// The window of each page kind, framed in yellow, and the screen as before once it closes.
struct WindowCase {
  const char* name;
  std::function<void()> open;
  // Opposite corners of the frame, both inclusive: these pixels themselves carry the frame's
  // colour.
  int x1, y1, x2, y2;
  const char* first_line;  // what the page's line 0 begins with
};

class PageWindow : public HelpPage, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(PageWindow, IsFramedWhereItsLinesSayAndLeavesTheScreenAsItWas) {
  const WindowCase& c = GetParam();
  // With a pattern underneath, a single pixel changed outside the window or not restored after it
  // can be told apart from its neighbours.
  fill_pattern();
  const auto before = page();
  const auto shot = show(c.open);
  ASSERT_FALSE(shot.empty());
  auto at = [&](int x, int y) { return static_cast<int>(shot[y * kScreenWidth + x]); };
  for (auto [x, y] : {std::pair{c.x1, c.y1}, {c.x2, c.y1}, {c.x1, c.y2}, {c.x2, c.y2}})
    EXPECT_EQ(at(x, y), 14) << x << "," << y;
  EXPECT_EQ(at(c.x1 + 2, c.y2 - 2), 15) << "the page is white up to its bottom";
  // Nothing outside the frame may change while the page is open. The next check makes sure that
  // something inside did, since a page that drew nothing would pass this one.
  EXPECT_EQ(differences_outside(before, shot, c.x1, c.y1, c.x2, c.y2), 0);
  EXPECT_GT(differences(before, shot), 0);
  const std::string first = c.first_line;
  EXPECT_EQ(read_text(shot, c.x1 + 2, c.y1 + 4, static_cast<int>(first.size()), 0), first);
  EXPECT_EQ(page(), before);
}

// The corners follow from the text: x2 = x1 + 8 * width + 8 and y2 = y1 + 12 * lines + 4. The
// asteroid page with 75 columns and 16 lines ends at (609, 346), the constants page with 62
// columns and 14 lines at (604, 372). In " \1u\1eres", \1 stands where read_text met a letter
// outside ASCII.
INSTANTIATE_TEST_SUITE_P(
    PageKinds, PageWindow,
    ::testing::Values(
        WindowCase{"General", [] { ERKLAERUNG(Hilfeseite::Allgemein); }, 1, 150, 633, 346,
                   " Allgemeine Erkl"},
        WindowCase{"OuterSolarSystem", [] { ERKLAERUNG(8); }, 1, 150, 617, 346,
                   " \1u\1eres Sonnensystem"},
        WindowCase{"AsteroidBelt", [] { ERKLAERUNG(15); }, 1, 150, 609, 346, " Planetoideng"},
        WindowCase{"Information", [] { ERKLAERUNG(Hilfeseite::Information); }, 1, 150, 569, 346,
                   " Umlaufkurven"},
        WindowCase{"Constants", [] { ERKLAERUNG16(); }, 100, 200, 604, 372, " Benutzte Rechengr"},
        WindowCase{"EnergyNote", [] { ERKLAERUNG19(); }, 100, 200, 604, 372, " ENERGIE-DIAGRAMME"},
        WindowCase{"Planets", [] { ERKLAERUNG17(); }, 1, 150, 633, 322, " Bahndaten Gro"},
        WindowCase{"MinorBodies", [] { ERKLAERUNG18(); }, 1, 150, 633, 322,
                   " Bahndaten Planetoiden und Kometen 1950"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpPage, ConstantsPageHoldsItsFourteenLines) {
  show([] { ERKLAERUNG16(); });
  const ARTEINGABESTRING& e = help.ER;
  EXPECT_EQ(e[0],
            " Benutzte Rechengr\x94\xe1"
            "en                                        ");
  EXPECT_EQ(e[1], std::string(62, ' '));
  EXPECT_EQ(e[2], " Erdbahnhalbachse    1 AE   = 149.59787  Millionen km         ");
  EXPECT_EQ(e[3], std::string(62, ' '));
  EXPECT_EQ(e[4], " Sonnenmasse         ms     = 1.994      e 30   kg            ");
  EXPECT_EQ(e[6], " Jupitermasse        mj     = 1.901      e 27   kg            ");
  EXPECT_EQ(e[8], " Grav.Konstante*ms          = 1.32712752 e 20   m*m*m/s/s     ");
  EXPECT_EQ(e[10], " Grav.Konstante*mj          = 1.267      e 17   m*m*m/s/s     ");
  EXPECT_EQ(e[12], " Sonstige Daten siehe Bahndatentabelle                        ");
  for (int i : {5, 7, 9}) EXPECT_EQ(e[i], "  ") << i;
  for (int i : {11, 13}) EXPECT_EQ(e[i], " ") << i;
}

TEST_F(HelpPage, EnergyNoteIsFourteenLinesOfSixtyTwoCharacters) {
  show([] { ERKLAERUNG19(); });
  const ARTEINGABESTRING& e = help.ER;
  EXPECT_EQ(e[0], " ENERGIE-DIAGRAMME  (Neu in der VGA Version)                  ");
  EXPECT_EQ(e[1], std::string(62, ' '));
  // The ten lines of running text; 11 and 13 are spacers of a single blank and are checked on
  // their own below.
  for (int i : {2, 3, 4, 5, 6, 7, 8, 9, 10, 12}) {
    EXPECT_EQ(e[i].size(), 62u) << i;
    EXPECT_EQ(e[i][0], ' ') << i;
    EXPECT_NE(e[i].find_first_not_of(' '), std::string::npos) << i;
  }
  EXPECT_EQ(e[11], " ");
  EXPECT_EQ(e[13], " ");
}

// Data tables: ER[4 + k] is body first + k.
struct RowCase {
  const char* name;
  // Catalogue number from 1: up to 9 the body is in the planet table, from 10 on in the table of
  // minor bodies.
  int body;
  const char* row;  // worked out from the table's formulas
};

class DataTableRow : public HelpPage, public ::testing::WithParamInterface<RowCase> {};

TEST_P(DataTableRow, ReadsAsComputedFromTheCatalogue) {
  const RowCase& c = GetParam();
  show(c.body <= 9 ? std::function<void()>(ERKLAERUNG17) : std::function<void()>(ERKLAERUNG18));
  EXPECT_EQ(help.ER[4 + (c.body - 1) % 9], c.row);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, DataTableRow,
    ::testing::Values(
        RowCase{"Erde", 3,
                "  Erde          149.60   1.000     0.983    30.287     1.000   0.0167   0.00"},
        RowCase{"Halley", 11,
                "  Komet Halley 2685.58  17.952     0.587    54.517    76.062   0.9673 162.22"},
        RowCase{"Merkur", 1,
                "  Merkur         57.91   0.387     0.308    58.976     0.241   0.2056   7.00"},
        RowCase{"Pluto", 9,
                "  Pluto        5890.27  39.374    29.578     6.120   247.067   0.2488  17.17"},
        RowCase{"Icarus", 16,
                "  Icarus        161.27   1.078     0.138   109.706     1.119   0.8720  23.00"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TableCase {
  const char* name;
  std::function<void()> open;
  int first_body;
  const char* title;
};

class DataTable : public HelpPage, public ::testing::WithParamInterface<TableCase> {};

TEST_P(DataTable, HasTitleHeadsAndOneRowPerBodyInCatalogueOrder) {
  const TableCase& c = GetParam();
  show(c.open);
  const ARTEINGABESTRING& e = help.ER;
  std::string title = c.title;
  // Title and blank lines are padded to 78 characters, two more than a body's row has.
  title.resize(78, ' ');
  EXPECT_EQ(e[0], title);
  EXPECT_EQ(e[1], std::string(78, ' '));
  EXPECT_EQ(e[2], "             Gr.Halbachse          Periheldaten         Periode   Exz. Neigung");
  EXPECT_EQ(e[3],
            " K\x94rper      a (Mill km) a(AE)     r(AE)     v(km/s)    T (a)     e    i(Grad)");
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(e[4 + k].size(), 76u) << k;
    // A row starts with a blank and the name exactly as the catalogue stores it, so the names must
    // already be 14 characters long there; a shorter one would shift the columns and fail here.
    EXPECT_EQ(e[4 + k].substr(0, 15), " " + catalogue.OBJEKT[c.first_body + k]) << k;
  }
  EXPECT_EQ(e[13], std::string(78, ' '));
}

INSTANTIATE_TEST_SUITE_P(Tables, DataTable,
                         ::testing::Values(TableCase{"Planets", [] { ERKLAERUNG17(); }, 1,
                                                     " Bahndaten Gro\xe1"
                                                     "e Planeten 1950"},
                                           TableCase{"MinorBodies", [] { ERKLAERUNG18(); }, 10,
                                                     " Bahndaten Planetoiden und Kometen 1950"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpPage, TablesAreComputedAfreshAndWideNumbersTakeMoreRoom) {
  show([] { ERKLAERUNG17(); });
  // Copied before the second show, which writes the table into the same lines.
  const std::string before = help.ER[6];
  // ACHSE is in AE and counts bodies from 1, so entry 3 feeds ER[6] and entry 9 feeds ER[12]. The
  // new value must appear as 4 * 149.59787 = 598.39 million km, which shows that the table is
  // worked out at each opening and not kept from the first.
  catalogue.ACHSE[3] = 4.0;
  catalogue.ACHSE[9] = 70.0;
  show([] { ERKLAERUNG17(); });
  EXPECT_NE(help.ER[6], before);
  EXPECT_EQ(help.ER[6].substr(15, 15), " 598.39   4.000");
  // 10471.85 million km needs eight characters: the row grows by one instead of overflowing.
  EXPECT_EQ(help.ER[12].substr(0, 24), "  Pluto        10471.85 ");
  EXPECT_EQ(help.ER[12].size(), 77u);
}

}  // namespace
