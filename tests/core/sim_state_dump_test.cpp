// The state dump names every variable of the simulation state once, in its own JSON type.
#include "core/sim_state_dump.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/sim_state.h"
#include "platform/state_writer.h"

namespace {

// How often `"name": ` opens an entry of the object.
int entries(const std::string& json, const std::string& name) {
  // The line break and indent tie the match to the start of an entry, and the quotes on both sides
  // to the whole name, so a search for X counts neither AX nor XQ.
  const std::string key = "\n  \"" + name + "\": ";
  int n = 0;
  for (auto pos = json.find(key); pos != std::string::npos; pos = json.find(key, pos + 1)) ++n;
  return n;
}

std::string value_of(const std::string& json, const std::string& name) {
  const std::string key = "\n  \"" + name + "\": ";
  // The name must be in the dump: for a missing one npos plus the key length wraps to a small
  // offset, and unrelated text comes back.
  const auto begin = json.find(key) + key.size();
  // A comma ends every value but the last, which ends at the line break; a value that itself held
  // a comma would be cut short.
  return json.substr(begin, json.find_first_of(",\n", begin) - begin);
}

TEST(DumpSimState, WritesEveryVariableOnceUnderItsName) {
  // Every member of the state, in declaration order.
  const std::string all_names =
      "X Y Z VX VY VZ T DT R V AX AY AZ EKIN EPOT EGES NR SCHRITTART GENAUIGKEIT GRENZRADIUS "
      "AJUP OMEGA ANSICHTSART ZEICHENART MAX MAY MAZ TE MAR MAE FARBE1 FARBE2 FARBE3 FARBE4 "
      "FARBE5 ZEITAUSGABE_ ZEITSCHRITTAUSGABE_ ORTSAUSGABE_ ENERGIEAUSGABE_ DREHIMPULSAUSGABE_ "
      "XQ YQ ZQ TA RA EK EP EG KOPFART SIMULATIONSART DATEIART HILFEART FARBKENNART ABBRUCH_";
  std::vector<std::string> names;
  std::istringstream in(all_names);
  for (std::string name; in >> name;) names.push_back(name);
  sim = SimState{};
  StateWriter w;
  dump_sim_state(w);
  const std::string json = w.json();
  for (const std::string& name : names) EXPECT_EQ(entries(json, name), 1) << name;
  int total = 0;
  // Counts entries whatever their name. As each listed name was found exactly once, a total equal
  // to the list's length leaves no room for an unlisted entry.
  for (auto pos = json.find("\n  \""); pos != std::string::npos; pos = json.find("\n  \"", pos + 1))
    ++total;
  EXPECT_EQ(total, static_cast<int>(names.size())) << "no entry beyond the state";
}

TEST(DumpSimState, WritesNumbersIntegersAndSwitchesAsSuch) {
  sim = SimState{};
  sim.X = 1.5;
  // 309.125 is 309 + 1/8, exact in binary, as 1.5 is, so the expected text does not depend on
  // rounding.
  sim.EG = -309.125;
  sim.NR = 9;
  sim.FARBE3 = 10;
  sim.ENERGIEAUSGABE_ = true;
  sim.ABBRUCH_ = false;
  StateWriter w;
  dump_sim_state(w);
  const std::string json = w.json();
  EXPECT_EQ(value_of(json, "X"), "1.5");
  EXPECT_EQ(value_of(json, "EG"), "-309.125");
  EXPECT_EQ(value_of(json, "NR"), "9");
  EXPECT_EQ(value_of(json, "FARBE3"), "10");
  EXPECT_EQ(value_of(json, "ENERGIEAUSGABE_"), "true");
  EXPECT_EQ(value_of(json, "ABBRUCH_"), "false");
  // Not set above, so this is the default of SimState; 0.001 has no exact binary form, and the
  // dump must still write it in its short form.
  EXPECT_EQ(value_of(json, "GENAUIGKEIT"), "0.001");
}

}  // namespace
