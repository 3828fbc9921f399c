// The search for the intro's pictures: the current folder, the installation's data folder,
// the program's own folder, in that order.
#include "graphics/picture_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class PicturePaths : public ::testing::Test {
 protected:
  void SetUp() override {
    program_folder_ = fs::read_symlink("/proc/self/exe").parent_path();
    name_ = std::string("picture_paths_test_") + std::to_string(::getpid()) + ".pic";
    // Started from a folder of its own, not the program's.
    start_folder_ = fs::current_path();
    fs::create_directories(fs::path(::testing::TempDir()) / name_);
    fs::current_path(fs::path(::testing::TempDir()) / name_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::current_path(start_folder_, ec);
    fs::remove_all(fs::path(::testing::TempDir()) / name_, ec);
    fs::remove(name_, ec);
    fs::remove(program_folder_ / name_, ec);
  }
  fs::path program_folder_, start_folder_;
  std::string name_;
};

TEST_F(PicturePaths, TakesTheCurrentFolderFirstThenTheProgramsFolderElseTheNameItself) {
  EXPECT_EQ(picture_path(name_), name_) << "found nowhere: opening the name fails as before";
  std::ofstream(program_folder_ / name_) << "beside";
  EXPECT_EQ(fs::path(picture_path(name_)), program_folder_ / name_);
  std::ofstream(name_) << "here";
  EXPECT_EQ(picture_path(name_), name_);
}

}  // namespace
