// The selection lists' texts, exact to the blank.
#include "models/topic_lists.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/sim_state.h"
#include "graphics/screen_state.h"

namespace {

// Checks the four selection lists that AUSWAHLLISTEN fills, first their shape and then the exact
// bytes of chosen entries. The fixture resets the globals lists, sim and screen before the call,
// so a slot that should be empty cannot hold text from an earlier test. Each case names its list
// by a pointer to member, which lets one test body serve all four lists.
class TopicListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lists = TopicLists{};
    sim = SimState{};
    screen = ScreenState{};
    AUSWAHLLISTEN();
  }
};

struct ListShape {
  const char* name;
  ARTEINGABESTRING TopicLists::*list;
  int last;   // highest entry
  int width;  // characters of every entry
};

// Gives a failing case the list's name in place of a byte dump of the member pointer.
void PrintTo(const ListShape& c, std::ostream* os) {
  *os << c.name;
}

class ListShapeTest : public TopicListsTest, public ::testing::WithParamInterface<ListShape> {};

TEST_P(ListShapeTest, EveryEntryHasTheListWidthAndTheRestIsEmpty) {
  const ListShape& s = GetParam();
  const ARTEINGABESTRING& l = lists.*s.list;
  // Entry 0 is the heading and has the same width as the choices. SCHRITTARTEN with last = 3 has
  // four texts of 16 characters, and slots 4 to 22 must be empty.
  for (int i = 0; i <= s.last; ++i) EXPECT_EQ(l[i].size(), std::size_t(s.width)) << s.name << i;
  for (int i = s.last + 1; i < 23; ++i) EXPECT_TRUE(l[i].empty()) << s.name << i;
}

INSTANTIATE_TEST_SUITE_P(
    AllLists, ListShapeTest,
    ::testing::Values(ListShape{"MODELLARTEN", &TopicLists::MODELLARTEN, kProgrammBeenden, 37},
                      ListShape{"ZEICHENARTEN", &TopicLists::ZEICHENARTEN, 5, 12},
                      ListShape{"SCHRITTARTEN", &TopicLists::SCHRITTARTEN, 3, 16},
                      ListShape{"ANSICHTSARTEN", &TopicLists::ANSICHTSARTEN, 7, 15}),
    [](const auto& info) { return std::string(info.param.name); });

struct Entry {
  ARTEINGABESTRING TopicLists::*list;
  int i;
  const char* bytes;  // code page 437: 0x84 ä, 0x81 ü, 0x8E Ä, 0xE1 ß
};

void PrintTo(const Entry& c, std::ostream* os) {
  *os << "entry " << c.i;
}

class EntryTest : public TopicListsTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(EntryTest, HoldsTheExactCodePageText) {
  const Entry& e = GetParam();
  // The parentheses are needed because [] binds tighter than .*; the comparison includes trailing
  // blanks.
  EXPECT_EQ((lists.*e.list)[e.i], std::string(e.bytes));
}

// Some literals are split after a code page byte because a hex escape takes in every hex digit
// that follows. "\x84" joined to "chensatz" would read the c as part of the number; in "\x84tze"
// the t ends it, so no split is needed.
INSTANTIATE_TEST_SUITE_P(
    SomeEntries, EntryTest,
    ::testing::Values(
        Entry{&TopicLists::MODELLARTEN, 0, " Themenschwerpunkt                   "},
        Entry{&TopicLists::MODELLARTEN, 1, " 3-dimensionale Erdbahn (Kepler I)   "},
        Entry{&TopicLists::MODELLARTEN, 2, " Erhaltungss\x84tze                     "},
        Entry{&TopicLists::MODELLARTEN, 4,
              " Fl\x84"
              "chensatz      (Kepler II)        "},
        Entry{&TopicLists::MODELLARTEN, 8,
              " \x8Eu\xE1"
              "eres Sonnensystem   Schr\x84gbild   "},
        Entry{&TopicLists::MODELLARTEN, 11, " Schu\xE1 an die Sonne                  "},
        Entry{&TopicLists::MODELLARTEN, 12, " Swing by Jupiter            (2-dim) "},
        Entry{&TopicLists::MODELLARTEN, 15, " Planetoideng\x81rtel                   "},
        Entry{&TopicLists::MODELLARTEN, 16, " Komet in Jupitergravitation (2-dim) "},
        Entry{&TopicLists::MODELLARTEN, kModellTrennlinie, " ----------------------------------- "},
        Entry{&TopicLists::MODELLARTEN, kProgrammBeenden, " Programm beenden                    "},
        Entry{&TopicLists::ZEICHENARTEN, 0, " Zeichenart "},
        Entry{&TopicLists::ZEICHENARTEN, 3, " Kepler     "},
        Entry{&TopicLists::ZEICHENARTEN, 5, " Punktlinie "},
        Entry{&TopicLists::SCHRITTARTEN, 0, " Schrittart     "},
        Entry{&TopicLists::SCHRITTARTEN, 2, " auto.optimiert "},
        Entry{&TopicLists::SCHRITTARTEN, 3, " fest frei      "},
        Entry{&TopicLists::ANSICHTSARTEN, 0, " Sichtweise    "},
        Entry{&TopicLists::ANSICHTSARTEN, 3, " Schr\x84gbild    "},
        Entry{&TopicLists::ANSICHTSARTEN, 4, " ------------- "},
        Entry{&TopicLists::ANSICHTSARTEN, 7, " Ort -Energie  "}),
    [](const auto& info) {
      // Several cases share a list, so the entry number is added to keep test names unique, as in
      // MODELLARTEN_8. ANSICHTSARTEN is what remains when the other three do not match; a fifth
      // list would need its own branch here.
      const auto list = info.param.list;
      const char* name = list == &TopicLists::MODELLARTEN    ? "MODELLARTEN"
                         : list == &TopicLists::ZEICHENARTEN ? "ZEICHENARTEN"
                         : list == &TopicLists::SCHRITTARTEN ? "SCHRITTARTEN"
                                                             : "ANSICHTSARTEN";
      return std::string(name) + "_" + std::to_string(info.param.i);
    });

}  // namespace
