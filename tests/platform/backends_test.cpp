// The registry the build writes holds the backends of the build's list, by name and in order,
// so a new backend is its file pair and one name in src/platform/CMakeLists.txt.
#include "platform/backends.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> build_list() {
  std::vector<std::string> names;
  std::stringstream list(UMLAUF_BUILD_BACKENDS);
  for (std::string name; std::getline(list, name, ',');) names.push_back(name);
  return names;
}

TEST(Backends, RegistryHoldsTheBuildsListInOrder) {
  const std::vector<std::string> expected = build_list();
  ASSERT_GE(expected.size(), 2u);
  const auto names = platform::backend_names();
  ASSERT_EQ(names.size(), expected.size());
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], expected[i]) << i;
  EXPECT_EQ(names[0], "headless");
  EXPECT_EQ(platform::default_backend(), expected[1]);
}

TEST(Backends, HeadlessOpensByNameAndHasNobodyToTakeOver) {
  std::string error;
  auto b = platform::open_backend("headless", {}, error);
  ASSERT_TRUE(b) << error;
  EXPECT_FALSE(b->user_present());
  // Its virtual clock moves only by the delays.
  const auto t = b->now_ms();
  b->sleep_ms(250);
  EXPECT_EQ(b->now_ms(), t + 250);
}

TEST(Backends, AnUnknownNameOpensNothingAndNamesTheList) {
  std::string error;
  EXPECT_FALSE(platform::open_backend("nowhere", {}, error));
  EXPECT_NE(error.find("'nowhere'"), std::string::npos) << error;
  for (const std::string& name : build_list())
    EXPECT_NE(error.find(name), std::string::npos) << error;
}

}  // namespace
