// The catalogue's part of the harness's state report.
#include "models/models_state_dump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "models/catalogue.h"
#include "platform/state_writer.h"

namespace {

// The numbers of the array written under name; empty when there is none.
std::vector<double> array_of(const std::string& json, const std::string& name) {
  std::vector<double> values;
  // Quotes and bracket are part of the search, so a name that is just the tail of a longer one
  // does not match.
  std::size_t pos = json.find("\"" + name + "\": [");
  if (pos == std::string::npos) return values;
  const char* p = json.c_str() + json.find('[', pos) + 1;
  while (*p != ']') {
    char* end = nullptr;
    values.push_back(std::strtod(p, &end));
    // strtod leaves end at p when it finds no number. Returning an empty list ends the loop, which
    // would otherwise stay on the same character, and lets the caller's comparison fail.
    if (end == p) return {};
    p = *end == ',' ? end + 1 : end;
  }
  return values;
}

TEST(ModelsStateDump, WritesTheColoursAndElementsAsArraysFromSlotZeroToNineteen) {
  catalogue = Catalogue{};
  BAHNDATENLESEN();
  catalogue.OBFARBE[2] = 6;  // a colour the user changed shows as it is
  StateWriter w;
  dump_models_state(w);
  const std::string json = w.json();

  const std::vector<double> farben = array_of(json, "OBFARBE");
  // The loaded table with 6 in place of 10 in slot 2.
  const std::vector<double> erwartet = {14, 13, 6, 11, 12, 14, 3,  2, 9,  7,
                                        14, 14, 3, 2,  12, 9,  15, 7, 13, 0};
  EXPECT_EQ(farben, erwartet) << json;

  struct Feld {
    const char* name;
    const double* werte;
  };
  for (const Feld& f : {Feld{"ACHSE", catalogue.ACHSE}, Feld{"EXZ", catalogue.EXZ},
                        Feld{"INKL", catalogue.INKL}, Feld{"KNOT", catalogue.KNOT}}) {
    const std::vector<double> a = array_of(json, f.name);
    // ASSERT leaves the test on a wrong length, so the indexing here and after the loop stays in
    // range.
    ASSERT_EQ(a.size(), 20u) << f.name << "\n" << json;
    // Exact equality demands that the writer print enough digits to read back the same double.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a[i], f.werte[i]) << f.name << "[" << i << "]";
  }
  EXPECT_EQ(array_of(json, "ACHSE")[11], 17.952);
  EXPECT_EQ(array_of(json, "KNOT")[1], -25.4);
}

}  // namespace
