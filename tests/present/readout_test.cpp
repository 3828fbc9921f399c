// The numeric readout: field texts and positions for each group, and what AUSGABE leaves on
// the panel drawn by INITFENSTER.
#include "present/readout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "machine/palette.h"
#include "machine/raster.h"
#include "models/topic_lists.h"
#include "present/display_state.h"
#include "present/readout_panel.h"
#include "present_fixture.h"

namespace {

// Checks the readout on two levels. The plain tests fill a SimState and a DisplayState, call
// readout_fields and look at text, value, decimals and place of the fields it returns, without a
// screen. The tests on ReadoutOnPanel draw the panel with INITFENSTER, set the shared sim and
// display, run AUSGABE and read pixels back. What AUSGABE leaves out is judged against
// write_every_field, which draws on the same page, so the page has to be copied before that call.
// readout_memory lasts from one AUSGABE to the next and is reset where a test depends on a full
// first write.
const ReadoutField* find(const ReadoutFields& fields, const std::string& name) {
  for (const ReadoutField& f : fields)
    if (name == f.name) return &f;
  return nullptr;
}

// A default-constructed state; which groups appear is decided by the DisplayState passed along
// with it, not here.
SimState all_on() {
  return SimState{};
}

// Every readout group switched on.
DisplayState all_shown() {
  DisplayState d;
  d.ZEITAUSGABE_ = d.ZEITSCHRITTAUSGABE_ = d.ORTSAUSGABE_ = d.ENERGIEAUSGABE_ =
      d.DREHIMPULSAUSGABE_ = true;
  return d;
}

// One value and the text it must give. The label becomes part of the test name, so it has to be
// unique and made of letters, digits and underscores.
struct TextCase {
  const char* label;
  std::function<void(SimState&)> set;
  const char* field;
  // Full field width, leading blanks included, so a wrong width fails as well as a wrong digit.
  const char* text;
};

// GoogleTest finds this overload through the argument's namespace; without it a failing case would
// be printed as the raw bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os) {
  *os << c.label;
}

class ReadoutText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReadoutText, ShowsTheValueInItsFieldFormat) {
  const TextCase& c = GetParam();
  SimState s = all_on();
  c.set(s);
  const auto fields = readout_fields(s, all_shown());
  const ReadoutField* f = find(fields, c.field);
  // Stops the test here when the name is missing, because the next line dereferences the pointer.
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(readout_text(*f), c.text);
}

const double kInf = std::numeric_limits<double>::infinity();

// Energies are divided by 1e6 and shown with three decimals in 13 cells. 1.5e12 gives 1500000.000,
// 11 characters, which fits; 1.5e15 would give 1500000000.000, 14 characters, so the field fills
// with question marks. Speeds are divided by 1000 and take their decimals from their size: 29789
// becomes 29.79, but 50 becomes 0.05000.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ReadoutText,
    ::testing::Values(
        // 1.5 years: whole years truncated, the 182.63 remaining days rounded.
        TextCase{"time_years", [](SimState& s) { s.T = 47337229.5; }, "t_a", "           1"},
        TextCase{"time_days", [](SimState& s) { s.T = 47337229.5; }, "t_d", "183"},
        TextCase{"time_half_day_rounds_up", [](SimState& s) { s.T = 43200.0; }, "t_d", "  1"},
        // 90000 s = 1 day and 1 hour; the step truncates days and hours.
        TextCase{"step_years", [](SimState& s) { s.DT = 90000.0; }, "dt_a", "           0"},
        TextCase{"step_days", [](SimState& s) { s.DT = 90000.0; }, "dt_d", "  1"},
        TextCase{"step_hours", [](SimState& s) { s.DT = 90000.0; }, "dt_h", " 1"},
        TextCase{"step_hours_truncated", [](SimState& s) { s.DT = 86400.0 + 3599.0; }, "dt_h",
                 " 0"},
        TextCase{"step_days_truncated", [](SimState& s) { s.DT = 2.99 * 86400.0; }, "dt_d", "  2"},
        TextCase{"step_two_years", [](SimState& s) { s.DT = 2 * JAHRSEKUNDEN + 86400.0; }, "dt_a",
                 "           2"},
        TextCase{"distance_1000", [](SimState& s) { s.R = 1000.0 * AE; }, "r", "      1000.0"},
        TextCase{"distance_above_1000", [](SimState& s) { s.R = 1000.001 * AE; }, "r",
                 "        1000"},
        TextCase{"distance_one", [](SimState& s) { s.R = AE; }, "r", "      1.0000"},
        TextCase{"distance_not_finite", [](SimState& s) { s.R = kInf; }, "r", "????????????"},
        TextCase{"speed_slow", [](SimState& s) { s.V = 50.0; }, "v", "     0.05000"},
        TextCase{"speed_earth", [](SimState& s) { s.V = 29789.0; }, "v", "       29.79"},
        TextCase{"energy_fits", [](SimState& s) { s.EKIN = 1.5e12; }, "E_kin", "  1500000.000"},
        TextCase{"energy_too_wide", [](SimState& s) { s.EKIN = 1.5e15; }, "E_kin", "?????????????"},
        TextCase{"energy_negative", [](SimState& s) { s.EPOT = -887128900.0; }, "E_pot",
                 "     -887.129"},
        TextCase{"energy_total", [](SimState& s) { s.EGES = -437.1e6; }, "E_ges", "     -437.100"},
        TextCase{"energy_not_finite", [](SimState& s) { s.EPOT = -kInf; }, "E_pot",
                 "?????????????"},
        // A small negative value that rounds to zero is zero, without a sign.
        TextCase{"energy_rounds_to_zero", [](SimState& s) { s.EGES = -400.0; }, "E_ges",
                 "        0.000"}),
    [](const auto& info) { return std::string(info.param.label); });

// The limits are strict: a value must exceed a power of ten to lose a decimal. 1000.0 therefore
// still shows one and 1000.001 none, and in the same way 0.1 has five and 0.100001 four. The cases
// sit on the limits and just past them to catch a comparison that includes the limit.
TEST(ReadoutDecimals, FollowTheSizeOfTheValue) {
  const struct {
    double value;
    int decimals;
  } cases[] = {{1000.001, 0}, {1000.0, 1},   {100.001, 1}, {100.0, 2}, {10.0, 3},
               {1.0, 4},      {0.100001, 4}, {0.1, 5},     {0.0, 5},   {1e9, 0}};
  for (const auto& c : cases) EXPECT_EQ(readout_decimals(c.value), c.decimals) << c.value;
}

// Positions count in AE and velocities in km/s before they are multiplied. In the first case cz =
// 1·30 − 0.5·(−10) = 35; with the sign of the second product wrong it would be 25.
TEST(ArealVelocity, IsRCrossVInAEKmPerSecond) {
  SimState s = all_on();
  // In the x–y plane: only cz, equal to x·vy − y·vx.
  s.X = AE;
  s.Y = 0.5 * AE;
  s.VX = -10000.0;
  s.VY = 30000.0;
  auto fields = readout_fields(s, all_shown());
  EXPECT_EQ(readout_text(*find(fields, "cx")), "   0.000");
  // Taken literally, z·vx − x·vz is a negative zero here, since vx is negative and z is zero; the
  // text must still carry no minus sign.
  EXPECT_EQ(readout_text(*find(fields, "cy")), "   0.000");
  EXPECT_EQ(readout_text(*find(fields, "cz")), "  35.000");
  // The magnitude of the vector, equal to cz while the other two components are zero.
  EXPECT_EQ(readout_text(*find(fields, "c")), "  35.000");

  // Out of the plane, with every component present: r = (1, 0, 2) AE, v = (0, 3, 4) km/s.
  s = all_on();
  s.X = AE;
  s.Z = 2 * AE;
  s.VY = 3000.0;
  s.VZ = 4000.0;
  fields = readout_fields(s, all_shown());
  // Compared as numbers within a tolerance, because the conversion from metres may round. With z =
  // 2 and vy = 3 the component is 0·4 − 2·3 = −6.
  EXPECT_NEAR(find(fields, "cx")->value, -6.0, 1e-12);  // y·vz − z·vy
  EXPECT_NEAR(find(fields, "cy")->value, -4.0, 1e-12);  // z·vx − x·vz
  EXPECT_NEAR(find(fields, "cz")->value, 3.0, 1e-12);   // x·vy − y·vx
  // The components give 36 + 16 + 9 = 61 under the root.
  EXPECT_NEAR(find(fields, "c")->value, std::sqrt(61.0), 1e-12);
  EXPECT_EQ(readout_text(*find(fields, "cx")), "  -6.000");
}

TEST(ReadoutFields, ComeInTheTablesOrderOnTheRowsOfTheirLabelLines) {
  using namespace readout_layout;
  const auto fields = readout_fields(all_on(), all_shown());
  ASSERT_EQ(fields.size(), kFieldCount);
  // Fields and table entries are paired by index, which holds only while every group is switched
  // on; a group left out would shift the ones behind it.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Field& f = kFields[i];
    SCOPED_TRACE(f.name);
    EXPECT_STREQ(fields[i].name, f.name);
    EXPECT_EQ(fields[i].x, f.x);
    // The row comes from the label line the field belongs to, so moving a label in the table moves
    // its number too.
    EXPECT_EQ(fields[i].y, kBoxes[f.box].lines[static_cast<std::size_t>(f.line)].y);
    EXPECT_EQ(fields[i].width, f.width);
    // Entries marked kDecimalsBySize take their decimals from the value, so there is no fixed
    // number to compare.
    if (f.decimals != kDecimalsBySize) {
      EXPECT_EQ(fields[i].decimals, f.decimals);
    }
    EXPECT_TRUE(field_in_blanks(f));
  }
  // Two places as they are on the screen: the years of the time, the x component of the areal
  // velocity right after its "=".
  EXPECT_EQ(fields[0].x, 4);
  // Literal coordinates, because the loop above compares the table only with itself and would not
  // notice a field moved there by mistake.
  EXPECT_EQ(fields[0].y, 62);
  EXPECT_EQ(find(fields, "cx")->x, 35);
  EXPECT_EQ(find(fields, "cx")->y, 362);
}

TEST(ReadoutFields, AFieldPastThePanelsPlacesIsNotKept) {
  ReadoutFields fields;
  // Three more than fit: the extra ones are dropped and the size stays at the limit.
  for (std::size_t i = 0; i < kReadoutFieldsMax + 3; ++i) fields.push_back({"x", 0, 0, 1, 0, 1.0});
  EXPECT_EQ(fields.size(), kReadoutFieldsMax);
}

TEST(ReadoutLayout, AFieldOutsideTheBlanksOfItsLabelLineIsRefused) {
  using namespace readout_layout;
  // The unit "AE" of the distance line, a bar, a line the box lacks, and past the box.
  EXPECT_FALSE(field_in_blanks({"r", kOrtBox, 1, 100, 4, 0, entfernung}));
  EXPECT_FALSE(field_in_blanks({"r", kOrtBox, 0, 4, 12, 0, entfernung}));
  EXPECT_FALSE(field_in_blanks({"r", kOrtBox, 4, 4, 12, 0, entfernung}));
  // The prefix takes x 4 to 34, so a number starting at 27 would cover its end.
  EXPECT_FALSE(field_in_blanks({"cx", kDrehimpulsBox, 1, 27, 8, 3, flaeche_x}));
  // The same field from 35 on: eight cells end at 99, just before the unit at 100.
  EXPECT_TRUE(field_in_blanks({"cx", kDrehimpulsBox, 1, 35, 8, 3, flaeche_x}));
}

TEST(ReadoutFields, OnlySwitchedOnGroupsAreWritten) {
  EXPECT_TRUE(readout_fields(SimState{}, DisplayState{}).empty());
  DisplayState d;
  d.ENERGIEAUSGABE_ = true;
  const auto fields = readout_fields(SimState{}, d);
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_STREQ(fields[0].name, "E_ges");
  // Switches energy off again; otherwise its three fields would be counted along with those of the
  // time step.
  d = DisplayState{};
  d.ZEITSCHRITTAUSGABE_ = true;
  EXPECT_EQ(readout_fields(SimState{}, d).size(), 3u);
}

class ReadoutOnPanel : public PresentTest {
 protected:
  void SetUp() override {
    PresentTest::SetUp();
    lists.SCHRITTARTEN[1] = " fest genau     ";
    display.ZEITAUSGABE_ = display.ZEITSCHRITTAUSGABE_ = display.ORTSAUSGABE_ =
        display.ENERGIEAUSGABE_ = display.DREHIMPULSAUSGABE_ = true;
    // Comes last because the panel is drawn for the groups switched on at that moment.
    INITFENSTER();
  }

  // What AUSGABE draws when it writes every field, whatever is on the screen.
  static void write_every_field() {
    // Calls ZAHLAUSGABE directly for each field, so nothing is left out because its text is
    // unchanged.
    for (const ReadoutField& f : readout_fields(sim, display))
      ZAHLAUSGABE(f.x, f.y, f.value, f.width, f.decimals);
  }
};

// A moving body: every readout changes a little from one step to the next.
void step_on(SimState& s, int n) {
  s.T = 86400.0 * 15 * n;
  s.DT = 86400.0 * 15;
  // Position and velocity turn together, so cz stays 29.78·(cos² + sin²) = 29.780 on every step.
  // DT and EKIN do not change either, which leaves AUSGABE fields to skip as well as fields to
  // write.
  s.X = AE * std::cos(0.01 * n);
  s.Y = AE * std::sin(0.01 * n);
  s.VX = -29780.0 * std::sin(0.01 * n);
  s.VY = 29780.0 * std::cos(0.01 * n);
  s.R = AE * (1.0 + 0.001 * n);
  // Changes slower than its two decimals: step 2 gives 29.774 and step 3 gives 29.771, both shown
  // as 29.77.
  s.V = 29780.0 * (1.0 - 0.0001 * n);
  s.EKIN = 443.4e6;
  // 1e3 is one unit in the last of the three decimals, so this text differs at each step.
  s.EPOT = -886.9e6 + 1e3 * n;
  s.EGES = s.EKIN + s.EPOT;
}

TEST_F(ReadoutOnPanel, ArealVelocityKeepsPrefixAndUnitReadable) {
  // Copied before AUSGABE runs, as the reference for the label pixels.
  const auto panel = page();
  sim.X = AE;
  sim.VY = -30000.0;
  AUSGABE();
  for (int y : {362, 374, 386, 398}) {
    SCOPED_TRACE(y);
    // The prefix (x 4..34) and the unit (x 100 on) are untouched, the number is in between.
    for (int row = y; row <= y + 10; ++row) {
      for (int x = 4; x <= 34; ++x) EXPECT_EQ(px(x, row), panel[row * 640 + x]) << x;
      for (int x = 100; x <= 159; ++x) EXPECT_EQ(px(x, row), panel[row * 640 + x]) << x;
    }
    EXPECT_GT(count(15, 35, y, 99, y + 10), 0);
  }
}

TEST_F(ReadoutOnPanel, FieldIsClearedBeforeTheNumberIsWritten) {
  // A stray block in the distance field disappears; the unit "AE" right of it stays.
  FARBBLOCK(4, 179, 100, 189, 6);
  // Taken after the block is drawn; the block ends at x 100 and cannot cover the unit.
  const int unit_pixels = count(15, 124, 179, 139, 189);
  sim.R = 2.5 * AE;
  AUSGABE();
  EXPECT_EQ(count(6, 4, 179, 100, 189), 0);
  EXPECT_GT(count(15, 4, 179, 100, 189), 0);
  EXPECT_EQ(count(15, 124, 179, 139, 189), unit_pixels);
  // Keeps the comparison above from passing merely because both counts are zero.
  EXPECT_GT(unit_pixels, 0);
}

TEST_F(ReadoutOnPanel, WritesInTheCurrentDrawingColourAndOnlySwitchedOnGroups) {
  // Switched off after INITFENSTER, so the other boxes stay on the panel and any writing into them
  // would show up as a changed pixel.
  display.ZEITAUSGABE_ = display.ZEITSCHRITTAUSGABE_ = display.ORTSAUSGABE_ =
      display.DREHIMPULSAUSGABE_ = false;
  const auto before = page();
  SETAKCOLOR(13);
  sim.EKIN = 123.0e6;
  AUSGABE();
  EXPECT_GT(count(13, 4, 284, 108, 294), 0);
  // Nothing outside the three energy fields changed.
  int outside = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      // Thirteen cells of 8 pixels from x 4 end at 108; each field is eleven rows high.
      const bool in_field =
          x >= 4 && x <= 108 &&
          ((y >= 284 && y <= 294) || (y >= 308 && y <= 318) || (y >= 332 && y <= 342));
      if (!in_field && px(x, y) != before[y * 640 + x]) ++outside;
    }
  EXPECT_EQ(outside, 0);
}

TEST(ReadoutFields, BoxesNeverOverlap) {
  // AUSGABE leaves fields alone on the strength of this: writing one field never touches another.
  const auto fields = readout_fields(all_on(), all_shown());
  for (std::size_t i = 0; i < fields.size(); ++i)
    for (std::size_t j = i + 1; j < fields.size(); ++j) {
      const ReadoutField &a = fields[i], &b = fields[j];
      // A field's area includes its last column and row, hence the strict comparisons: two fields
      // sharing just a border column already count as touching. The distance field, for example,
      // covers x 4 to 100.
      const bool apart =
          a.x + 8 * a.width < b.x || b.x + 8 * b.width < a.x || a.y + 10 < b.y || b.y + 10 < a.y;
      EXPECT_TRUE(apart) << a.name << " and " << b.name;
    }
}

TEST_F(ReadoutOnPanel, WritesOnlyFieldsWhoseTextChanged) {
  // With an empty memory there is nothing to compare with, so the first AUSGABE must write every
  // field.
  readout_memory = ReadoutMemory{};
  step_on(sim, 1);
  AUSGABE();
  EXPECT_EQ(readout_memory.written, kReadoutFieldsMax);
  const auto first = page();
  AUSGABE();
  // written and kept are running totals over all calls: the second call adds nothing to written
  // and the full number to kept.
  EXPECT_EQ(readout_memory.written, kReadoutFieldsMax);
  EXPECT_EQ(readout_memory.kept, kReadoutFieldsMax);
  EXPECT_EQ(page(), first);
  // A new distance changes one text, a new time none (the same day).
  sim.R = 1.5 * AE;
  sim.T += 60.0;
  AUSGABE();
  EXPECT_EQ(readout_memory.written, kReadoutFieldsMax + 1);
  // Must be copied first, since write_every_field draws over the same page.
  const auto drawn = page();
  write_every_field();
  EXPECT_EQ(drawn, page());
}

struct Disturbance {
  const char* label;
  std::function<void()> act;
};

void PrintTo(const Disturbance& d, std::ostream* os) {
  *os << d.label;
}

// ReadoutOnPanel already brings the test base class, so just the parameter interface is added;
// TestWithParam would bring that base in a second time.
class ReadoutAfter : public ReadoutOnPanel, public ::testing::WithParamInterface<Disturbance> {};

// Whatever happens between two steps, the readout leaves exactly the pixels that writing
// every field would leave.
TEST_P(ReadoutAfter, LeavesTheScreenAsWritingEveryFieldWould) {
  readout_memory = ReadoutMemory{};
  for (int n = 1; n <= 3; ++n) {
    step_on(sim, n);
    AUSGABE();
  }
  GetParam().act();
  // Starts with step 3 once more. No text differs from the last AUSGABE, so damage done in between
  // is repaired only if AUSGABE notices the disturbance itself and does not rely on changed texts.
  for (int n = 3; n <= 5; ++n) {
    step_on(sim, n);
    AUSGABE();
    const auto drawn = page();
    const int color = raster.color, page_number = raster.active_page;
    write_every_field();
    // write_every_field has now repaired the page, so a later step could hide the damage; the test
    // stops at the first difference.
    ASSERT_EQ(differences(drawn, page()), 0) << "step " << n;
    EXPECT_EQ(raster.color, color);
    EXPECT_EQ(raster.active_page, page_number);
    EXPECT_EQ(raster.fill_style, FILL_EMPTY);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Readout, ReadoutAfter,
    ::testing::Values(Disturbance{"nothing", [] {}},
                      Disturbance{"block_over_a_field", [] { FARBBLOCK(10, 180, 40, 186, RED); }},
                      Disturbance{"pixel_in_a_field", [] { PUTPIXEL(90, 290, YELLOW); }},
                      Disturbance{"line_across_the_panel", [] { LINE(0, 0, 300, 479); }},
                      Disturbance{"text_over_a_field", [] { TEXTAUSGABE(4, 62, "Hilfe"); }},
                      Disturbance{"popup_opened_and_closed",
                                  [] {
                                    // The popup lies over part of the panel, the distance field
                                    // included, and is closed again before the next step.
                                    FENSTER(2, 150, 300, 260, 1);
                                    TEXTINVERSE(2, 2, " Zeitschritt ");
                                    FENSTER(2, 150, 300, 260, 0);
                                  }},
                      Disturbance{"popup_left_open",
                                  [] {
                                    FENSTER(2, 150, 300, 260, 1);
                                    FENSTER0();
                                  }},
                      Disturbance{"cleared_screen", [] { CLS(); }},
                      Disturbance{"panel_drawn_again", [] { INITFENSTER(); }},
                      Disturbance{"new_colour", [] { SETAKCOLOR(LIGHTMAGENTA); }},
                      Disturbance{"new_background", [] { SETBKCOLOR(BLUE); }},
                      Disturbance{"image_put_back",
                                  [] {
                                    // Source and buffer are both 61 by 61 pixels, as both corners
                                    // count. The image is put back at (20, 170) and so covers part
                                    // of the distance field.
                                    std::vector<std::uint8_t> image(IMAGESIZE(0, 0, 60, 60));
                                    GETIMAGE(300, 300, 360, 360, image.data());
                                    PUTIMAGE(20, 170, image.data(), COPY_MODE);
                                  }},
                      Disturbance{"other_page_drawn_on",
                                  [] {
                                    SETACTIVEPAGE(1);
                                    CLEARVIEWPORT();
                                    // The cleared page holds none of the numbers written on page
                                    // 0, and this call is the last one AUSGABE remembers when
                                    // drawing returns to page 0.
                                    AUSGABE();
                                    SETACTIVEPAGE(0);
                                  }},
                      Disturbance{"drawing_on_the_other_page", [] { SETACTIVEPAGE(1); }},
                      Disturbance{"graphics_opened_again",
                                  [] {
                                    INITGRAPHIK();
                                    INITFENSTER();
                                  }},
                      Disturbance{"groups_switched",
                                  [] {
                                    display.ORTSAUSGABE_ = false;
                                    INITFENSTER();
                                    step_on(sim, 9);
                                    AUSGABE();
                                    // Switched back on without INITFENSTER: the panel was drawn
                                    // without this group, and its fields were not part of the last
                                    // AUSGABE, so they have to be written anew.
                                    display.ORTSAUSGABE_ = true;
                                  }}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
