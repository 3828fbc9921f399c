// The topic table is the one place a topic is described: the model menu's list, the presets,
// the help lookup and the force law the core integrates with all come from its rows, and the
// number of topics from its length.
#include "models/topic_table.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "../core/law_names.h"
#include "core/sim_state.h"
#include "models/catalogue.h"
#include "models/presets.h"
#include "models/topic_lists.h"
#include "texts/language.h"

// Found by argument lookup, so they stand beside the enums, outside the test's namespace.
inline void PrintTo(ZweiteMasse m, std::ostream* os) {
  *os << (m == ZweiteMasse::Keine       ? "Keine"
          : m == ZweiteMasse::Begleiter ? "Begleiter"
                                        : "Jupiter");
}

inline void PrintTo(Bezugssystem b, std::ostream* os) {
  *os << (b == Bezugssystem::Sonne ? "Sonne" : "Erde");
}

namespace {

class TopicTable : public ::testing::Test {
 protected:
  void SetUp() override {
    sim = SimState{};
    lists = TopicLists{};
    AUSWAHLLISTEN();
  }
  void TearDown() override {
    sim = SimState{};
    language = Language{};
  }
};

TEST_F(TopicTable, ModelMenuListsEveryRowThenTheSeparatorAndTheEndInEveryLanguage) {
  const int entries = static_cast<int>(std::size(kThementabelle)) + 2;
  EXPECT_EQ(kProgrammBeenden, entries);
  for (const TextCatalogue* c : all_catalogues()) {
    SCOPED_TRACE(c->code);
    ASSERT_TRUE(choose_language(c->code));
    lists = TopicLists{};
    AUSWAHLLISTEN();
    const std::size_t width = (*c)[Tx::TopicTitle].size();
    for (int nr = 1; nr <= kThemen; ++nr) {
      EXPECT_EQ(lists.MODELLARTEN[nr], (*c)[kThementabelle[nr - 1].liste]) << nr;
      // The list's box is as wide as its title: every row's text must fill it exactly.
      EXPECT_EQ(lists.MODELLARTEN[nr].size(), width) << nr;
    }
    EXPECT_EQ(lists.MODELLARTEN[kModellTrennlinie].find_first_not_of(" -"), std::string::npos);
    EXPECT_EQ(lists.MODELLARTEN[kProgrammBeenden], (*c)[Tx::TopicQuit]);
    // Nothing is listed after the end: the menu shows exactly these entries.
    for (std::size_t i = kProgrammBeenden + 1; i < lists.MODELLARTEN.size(); ++i)
      EXPECT_TRUE(lists.MODELLARTEN[i].empty()) << i;
  }
  EXPECT_EQ((*all_catalogues().front())[Tx::TopicQuit].substr(0, 17), " Programm beenden");
}

TEST_F(TopicTable, EveryRowLoadsItsPresetAndItsForceLaw) {
  for (int nr = 1; nr <= kThemen; ++nr) {
    const Thema& row = kThementabelle[nr - 1];
    SCOPED_TRACE(std::string(row.name));
    EXPECT_EQ(THEMA(nr), &row);
    EXPECT_EQ(THEMENVORGABE(nr), &row.vorgabe);
    // Load the topic after one with another law: the law comes with the topic, not stays.
    sim.KRAFT = row.kraft == Kraftgesetz{kraft::Jupiter{}} ? Kraftgesetz{kraft::Sonne{}}
                                                           : Kraftgesetz{kraft::Jupiter{}};
    sim.NR = nr;
    LAUFVORBELEGUNG();
    EXPECT_EQ(sim.KRAFT, row.kraft);
    EXPECT_GT(sim.DT, 0.0);
    EXPECT_EQ(sim.SCHRITTART, row.vorgabe.schritt);
  }
}

TEST_F(TopicTable, NumbersOutsideTheTableAreNoTopic) {
  for (int nr : {-1, 0, kThemen + 1, kModellTrennlinie, kProgrammBeenden, 1000}) {
    EXPECT_EQ(THEMA(nr), nullptr) << nr;
    EXPECT_EQ(THEMENVORGABE(nr), nullptr) << nr;
    EXPECT_EQ(THEMA_ODER_KEINS(nr).kraft, Kraftgesetz{kraft::Sonne{}}) << nr;
    EXPECT_EQ(THEMA_ODER_KEINS(nr).masse, ZweiteMasse::Keine) << nr;
    EXPECT_EQ(THEMA_ODER_KEINS(nr).bezug, Bezugssystem::Sonne) << nr;
    // Loading no topic changes nothing.
    sim = SimState{};
    sim.NR = nr;
    sim.KRAFT = kraft::Relativistisch{};
    const SimState before = sim;
    LAUFVORBELEGUNG();
    EXPECT_EQ(sim, before) << nr;
  }
}

TEST_F(TopicTable, EveryTopicHasItsOwnNameAndHelpPageWithinItsWidthInEveryLanguage) {
  std::set<std::string> names;
  for (const Thema& row : kThementabelle) EXPECT_TRUE(names.insert(std::string(row.name)).second);
  for (const TextCatalogue* c : all_catalogues()) {
    std::set<const ExplanationText*> pages;
    for (const Thema& row : kThementabelle) {
      SCOPED_TRACE(c->code + " " + std::string(row.name));
      const ExplanationText& page = (*c)[row.hilfe];
      EXPECT_TRUE(pages.insert(&page).second);
      EXPECT_NE(&page, &(*c)[Page::Allgemein]);
      ASSERT_FALSE(page.lines.empty());
      EXPECT_LE(page.lines.size(), 16u);
      for (const std::string& line : page.lines)
        EXPECT_LE(line.size(), static_cast<std::size_t>(page.width)) << line;
    }
  }
}

TEST_F(TopicTable, OnlyTheGeocentricTopicLeavesTheSunsFrame) {
  for (const Thema& row : kThementabelle)
    EXPECT_EQ(row.bezug == Bezugssystem::Erde, row.vorgabe.extra == Extra::Erdumlauf) << row.name;
}

}  // namespace
