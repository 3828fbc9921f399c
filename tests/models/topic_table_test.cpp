// The topic table: what sets each topic apart agrees with the force law the core uses.
#include "models/topic_table.h"

#include <gtest/gtest.h>

namespace {

TEST(TopicTable, TheSecondMassDrawnIsTheOneThatPulls) {
  for (int nr = -1; nr <= 18; ++nr) {
    const Themenart& t = THEMENART(nr);
    EXPECT_EQ(t.kraft, kraftgesetz_des_themas(nr)) << nr;
    EXPECT_EQ(t.masse == ZweiteMasse::Jupiter, t.kraft == Kraftgesetz::Jupiter) << nr;
    EXPECT_EQ(t.masse == ZweiteMasse::Begleiter, t.kraft == Kraftgesetz::Doppelstern) << nr;
  }
}

TEST(TopicTable, OnlyTheGeocentricTopicLeavesTheSunsFrameAndNoTopicIsTheSunAlone) {
  for (int nr = -1; nr <= 18; ++nr)
    EXPECT_EQ(THEMENART(nr).bezug == Bezugssystem::Erde, nr == 10) << nr;
  for (int nr : {-1, 0, 17, 18}) {
    EXPECT_EQ(THEMENART(nr).kraft, Kraftgesetz::Sonne) << nr;
    EXPECT_EQ(THEMENART(nr).masse, ZweiteMasse::Keine) << nr;
  }
  EXPECT_EQ(THEMENART(9).masse, ZweiteMasse::Begleiter);
  EXPECT_EQ(THEMENART(13).kraft, Kraftgesetz::Relativistisch);
  EXPECT_EQ(THEMENART(12).masse, ZweiteMasse::Jupiter);
  EXPECT_EQ(THEMENART(16).masse, ZweiteMasse::Jupiter);
}

}  // namespace
