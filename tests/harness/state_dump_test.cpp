// The `state` report names every variable of every subsystem once, in its own JSON type.
#include "harness/state_dump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/sim_state.h"
#include "graphics/picture_files.h"
#include "graphics/screen_state.h"
#include "graphics/world.h"
#include "graphics/world3d.h"
#include "harness/state_writer.h"
#include "models/catalogue.h"
#include "present/display_state.h"
#include "ui/mouse_state.h"
#include "ui/popup_state.h"

namespace {

// How often `"name": ` opens an entry of the object.
int entries(const std::string& json, const std::string& name) {
  // The line feed and the two blanks tie the match to an entry of the outermost object, and the
  // quotes on both sides keep a short name apart from longer ones: X matches neither XQ nor
  // WELT.X1.
  const std::string key = "\n  \"" + name + "\": ";
  int n = 0;
  for (auto pos = json.find(key); pos != std::string::npos; pos = json.find(key, pos + 1)) ++n;
  return n;
}

// Cuts out the text between the name and the next comma or line feed, so "X": 1.5, gives 1.5. The
// name has to be in the dump, since a failed search is not reported here. It suits single values;
// an array, or a text with a comma in it, would be cut short.
std::string value_of(const std::string& json, const std::string& name) {
  const std::string key = "\n  \"" + name + "\": ";
  const auto begin = json.find(key) + key.size();
  return json.substr(begin, json.find_first_of(",\n", begin) - begin);
}

// The numbers of the array written under name; empty when there is none.
std::vector<double> array_of(const std::string& json, const std::string& name) {
  std::vector<double> values;
  std::size_t pos = json.find("\"" + name + "\": [");
  if (pos == std::string::npos) return values;
  // p walks through the buffer of json itself, which the caller keeps alive. The buffer ends in a
  // zero byte, so a list without its closing bracket also stops at the check for a missing number.
  const char* p = json.c_str() + json.find('[', pos) + 1;
  while (*p != ']') {
    char* end = nullptr;
    values.push_back(std::strtod(p, &end));
    // strtod leaves end at p when it finds no number. Returning an empty list here keeps the loop
    // from standing still, and makes a damaged array fail the size checks instead of passing in
    // part.
    if (end == p) return {};
    // For [14, 13] this steps over the comma after 14, and strtod skips the blank by itself. After
    // 13 it stays on the bracket, which ends the loop.
    p = *end == ',' ? end + 1 : end;
  }
  return values;
}

class StateDump : public ::testing::Test {
 protected:
  // The program keeps its state in global structures that other tests in the same process may have
  // changed. Resetting them lets a test set a few variables and still rely on the defaults of the
  // rest of these structures.
  void SetUp() override {
    sim = SimState{};
    screen = ScreenState{};
    mouse = MouseState{};
    popup = PopupBuffers{};
    catalogue = Catalogue{};
    pictures = PictureFileState{};
  }
  static std::string dump() {
    StateWriter w;
    harness::dump_program_state(w);
    return w.json();
  }
};

TEST_F(StateDump, WritesEveryVariableOnceUnderItsNameInAFixedOrder) {
  // The list is both the set of names and their order. The pieces are joined into one string and
  // split at blanks, so a piece needs its blank at the end; without it the last name would run
  // into the first of the next line.
  const std::string all_names =
      "X Y Z VX VY VZ T DT R V AX AY AZ EKIN EPOT EGES NR SCHRITTART GENAUIGKEIT GRENZRADIUS "
      "AJUP OMEGA ANSICHTSART ZEICHENART MAX MAY MAZ TE MAR MAE FARBE1 FARBE2 FARBE3 FARBE4 "
      "FARBE5 ZEITAUSGABE_ ZEITSCHRITTAUSGABE_ ORTSAUSGABE_ ENERGIEAUSGABE_ DREHIMPULSAUSGABE_ "
      "XQ YQ ZQ TA RA EK EP EG KOPFART SIMULATIONSART DATEIART HILFEART FARBKENNART ABBRUCH_ "
      "AKCOLOR BKCOLOR UECOLOR MOMENTAN TON_ ENDE MENUENDE warntone_count WELT.X1 WELT.Y1 "
      "WELT.X2 WELT.Y2 WELT.MX WELT.MY WELT.X_TEXT WELT.Y_TEXT WELT.NAME WELT3D.X0 WELT3D.Y0 "
      "WELT3D.F1 WELT3D.F2 WELT3D.MX WELT3D.MY WELT3D.MZ WELT3D.NAME BILDLADENNICHTMOEGLICH "
      "MOUSE_INSTALLED MOUSE_ERROR MOUSE_TYPE MOUSEX MOUSEY MOUSE_BUTTONS MOUSE_CLICKED "
      "MOUSE_CLICK_BUTTON CLICK_MOUSEX CLICK_MOUSEY MENUSIZE_ TEXTEINSIZE_ OBFARBE ACHSE EXZ "
      "INKL KNOT";
  std::vector<std::string> names;
  std::istringstream in(all_names);
  for (std::string name; in >> name;) names.push_back(name);
  const std::string json = dump();
  std::size_t last = 0;
  for (const std::string& name : names) {
    EXPECT_EQ(entries(json, name), 1) << name;
    const std::size_t at = json.find("\n  \"" + name + "\": ");
    // Positions have to grow from name to name. A missing name gives npos, the largest value, so
    // the names after it are then reported as out of order as well; the first failure is the one
    // to look at.
    EXPECT_GT(at, last) << name << " out of order";
    last = at;
  }
  // Counts every entry at this indentation whatever its name, which the loop above cannot do. A
  // variable added to the dump therefore fails here until its name is entered in the list at its
  // place.
  int total = 0;
  for (auto pos = json.find("\n  \""); pos != std::string::npos; pos = json.find("\n  \"", pos + 1))
    ++total;
  EXPECT_EQ(total, static_cast<int>(names.size())) << "no entry beyond the state";
}

TEST_F(StateDump, WritesNumbersIntegersSwitchesAndTextsAsSuch) {
  sim.X = 1.5;
  sim.EG = -309.125;
  sim.NR = 9;
  display.FARBE3 = 10;
  display.ENERGIEAUSGABE_ = true;
  screen.AKCOLOR = 12;
  screen.MOMENTAN = true;
  screen.warntone_count = 3;
  WELT.MX = 41.0;
  WELT.NAME = "Titel";
  WELT3D.F2 = 211.0;
  pictures.BILDLADENNICHTMOEGLICH = true;
  mouse.MOUSE_INSTALLED = true;
  mouse.MOUSEX = 123;
  mouse.MOUSE_BUTTONS = 3;
  popup.MENUSIZE_ = 99;
  const std::string json = dump();
  // A real number without a fraction is written without a decimal point, so 41.0 becomes 41, and a
  // text keeps its quotes. ABBRUCH_, GENAUIGKEIT, CLICK_MOUSEY and TEXTEINSIZE_ are not set above:
  // their rows check starting values.
  const std::pair<const char*, const char*> expected[] = {{"X", "1.5"},
                                                          {"EG", "-309.125"},
                                                          {"NR", "9"},
                                                          {"FARBE3", "10"},
                                                          {"ENERGIEAUSGABE_", "true"},
                                                          {"ABBRUCH_", "false"},
                                                          {"GENAUIGKEIT", "0.001"},
                                                          {"AKCOLOR", "12"},
                                                          {"MOMENTAN", "true"},
                                                          {"warntone_count", "3"},
                                                          {"WELT.MX", "41"},
                                                          {"WELT.NAME", "\"Titel\""},
                                                          {"WELT3D.F2", "211"},
                                                          {"BILDLADENNICHTMOEGLICH", "true"},
                                                          {"MOUSE_INSTALLED", "true"},
                                                          {"MOUSEX", "123"},
                                                          {"MOUSE_BUTTONS", "3"},
                                                          {"CLICK_MOUSEY", "1"},
                                                          {"MENUSIZE_", "99"},
                                                          {"TEXTEINSIZE_", "0"}};
  for (const auto& [name, value] : expected) EXPECT_EQ(value_of(json, name), value) << name;
}

TEST_F(StateDump, WritesTheColoursAndElementsAsArraysFromSlotZeroToNineteen) {
  BAHNDATENLESEN();
  // Set after BAHNDATENLESEN, which fills the table; in the opposite order the loaded colour would
  // replace the 6 expected in slot 2 below.
  catalogue.OBFARBE[2] = 6;  // a colour the user changed shows as it is
  const std::string json = dump();
  const std::vector<double> farben = array_of(json, "OBFARBE");
  const std::vector<double> erwartet = {14, 13, 6, 11, 12, 14, 3,  2, 9,  7,
                                        14, 14, 3, 2,  12, 9,  15, 7, 13, 0};
  EXPECT_EQ(farben, erwartet) << json;
  struct Feld {
    const char* name;
    const double* werte;
  };
  // The expected values are read from the live catalogue, so changing an orbit element there does
  // not break this loop.
  for (const Feld& f : {Feld{"ACHSE", catalogue.ACHSE}, Feld{"EXZ", catalogue.EXZ},
                        Feld{"INKL", catalogue.INKL}, Feld{"KNOT", catalogue.KNOT}}) {
    const std::vector<double> a = array_of(json, f.name);
    // An ASSERT, because the loop below reads 20 elements and would run past the end of a shorter
    // list.
    ASSERT_EQ(a.size(), 20u) << f.name << "\n" << json;
    // The comparison is exact, so the dump has to write enough digits for strtod to get the same
    // double back.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a[i], f.werte[i]) << f.name << "[" << i << "]";
  }
  // A fixed number from the table: the loop above would also pass if the catalogue had stayed
  // empty and both sides were zero.
  EXPECT_EQ(array_of(json, "ACHSE")[11], 17.952);
}

}  // namespace
