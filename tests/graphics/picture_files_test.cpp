// Picture and sprite files: blocks drawn in file order, sprites put where asked, missing files
// warned about, and damaged files never drawing bytes that were not read.
#include "graphics/picture_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "graphics_fixture.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr int kGood = 5;     // colour of the blocks that must appear
constexpr int kDamaged = 9;  // colour of data that must never appear

// Gives each test a folder of its own and makes it the current one, because the loaders are called
// with bare names and look there. The static helpers build image buffers and files in memory.
class PictureFiles : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterised suites and tests have '/' in their names. Left in, it would make nested
    // folders, and TearDown would remove only the innermost.
    for (char& ch : name)
      if (ch == '/') ch = '_';
    // The process id keeps test programs that run at the same time out of each other's folders.
    dir_ = fs::temp_directory_path() / ("graphics_pictures_" + std::to_string(::getpid()) + name);
    fs::create_directories(dir_);
    old_dir_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    // Leave the folder before deleting it: with a deleted current folder, the next SetUp could not
    // read its path.
    fs::current_path(old_dir_);
    // Links are removed themselves and not followed, so what they point to stays.
    fs::remove_all(dir_);
  }

  // The stream is flushed and closed on return, so a load that follows sees the whole file. Empty
  // bytes still create a file, which is not the same as a missing one.
  static void write(const std::string& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  // An image buffer of a w x h rectangle in one colour, taken from the raster itself; the
  // screen is left black.
  static Bytes solid_image(int w, int h, int color) {
    // Draws in the top left corner of the active page and clears the viewport afterwards, so call
    // it before pattern() or any load whose pixels are to be checked.
    SETFILLSTYLE(FILL_SOLID, color);
    BAR(0, 0, w - 1, h - 1);
    SETFILLSTYLE(FILL_EMPTY, 0);
    Bytes image(IMAGESIZE(0, 0, w - 1, h - 1));
    GETIMAGE(0, 0, w - 1, h - 1, image.data());
    CLEARVIEWPORT();
    return image;
  }

  // Low byte first: 200 becomes C8 00. Bits above the 16th are dropped.
  static void append_word(Bytes& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  // A ".pic" block: row, size, image.
  static Bytes block(int y, const Bytes& image) {
    Bytes b;
    // The cast turns a negative row into its 16-bit two's complement, so -1 is written as FF FF.
    append_word(b, static_cast<std::uint16_t>(y));
    append_word(b, static_cast<unsigned>(image.size()));
    b.insert(b.end(), image.begin(), image.end());
    return b;
  }
  static Bytes join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  }

 private:
  fs::path dir_, old_dir_;
};

TEST_F(PictureFiles, EmptyPictureDrawsNothingAndClearsTheFlag) {
  write("leer.pic", {});
  // Set beforehand, so that the check below shows the load itself clears it.
  pictures.BILDLADENNICHTMOEGLICH = true;
  pattern();
  const auto before = page();
  GRAFLOAD("leer");
  EXPECT_FALSE(pictures.BILDLADENNICHTMOEGLICH);
  EXPECT_EQ(differences(before, page()), 0);
  EXPECT_EQ(screen.warntone_count, 0);
  EXPECT_TRUE(pictures.GRAFP_.empty());
}

TEST_F(PictureFiles, BlocksArePutAtColumnZeroOfTheirRowsInFileOrder) {
  const Bytes first = solid_image(8, 4, 5), second = solid_image(6, 3, 6);
  const Bytes overlap = solid_image(4, 4, 7);
  // The third block starts at row 2 and covers columns 0-3 of rows 2-5, and so hides 4 x 2 = 8
  // pixels of the first, which fills rows 0-3.
  write("bild.pic", join({block(0, first), block(200, second), block(2, overlap)}));
  GRAFLOAD("bild");
  EXPECT_TRUE(all_in(5, 4, 0, 7, 3));
  EXPECT_TRUE(all_in(5, 0, 0, 3, 1));
  EXPECT_TRUE(all_in(7, 0, 2, 3, 5));  // the later block shows where they overlap
  EXPECT_TRUE(all_in(6, 0, 200, 5, 202));
  // The sum is 24 + 18 + 16 = 58; a stray pixel in one of the three colours would raise it.
  EXPECT_EQ(count(5) + count(6) + count(7), 8 * 4 - 8 + 6 * 3 + 16);
  // After a load the size is that of the last block read, not of the file.
  EXPECT_EQ(pictures.GRAFSIZE_, overlap.size());
  EXPECT_FALSE(pictures.BILDLADENNICHTMOEGLICH);
}

TEST_F(PictureFiles, SpriteIsPutWithItsTopLeftCornerWhereAskedOnTheActivePage) {
  // Made before the page is switched, so the drawing and clearing inside solid_image do not touch
  // page 1.
  const Bytes sprite = solid_image(10, 5, 12);
  write("pk1.spr", sprite);
  SETACTIVEPAGE(1);
  BILDLOAD(300, 186, "pk1");
  SETACTIVEPAGE(0);
  EXPECT_EQ(count(12), 0);  // the visible page is untouched
  int on_page_1 = 0;
  for (int y = 186; y <= 190; ++y)
    for (int x = 300; x <= 309; ++x) on_page_1 += screen_pixel(1, x, y) == 12;
  // 10 columns (300-309) by 5 rows (186-190).
  EXPECT_EQ(on_page_1, 50);
  EXPECT_EQ(pictures.GRAFSIZE_, sprite.size());
  EXPECT_FALSE(pictures.BILDLADENNICHTMOEGLICH);
  EXPECT_TRUE(pictures.GRAFP_.empty());
}

// A picture's name is cut to 12 characters and a sprite's to 28: the names asked for have 16 and
// 30, and the files exist only under the cut ones.
TEST_F(PictureFiles, NamesAreCutBeforeTheExtensionIsAdded) {
  write("abcdefghijkl.pic", block(10, solid_image(2, 2, 3)));
  write("abcdefghijklmnopqrstuvwxyz01.spr", solid_image(2, 2, 4));
  GRAFLOAD("abcdefghijklmnop");
  BILDLOAD(20, 20, "abcdefghijklmnopqrstuvwxyz0123");
  EXPECT_TRUE(all_in(3, 0, 10, 1, 11));
  EXPECT_TRUE(all_in(4, 20, 20, 21, 21));
  EXPECT_FALSE(pictures.BILDLADENNICHTMOEGLICH);
}

// The parameter is the sound setting put into screen.TON_; the warning must be counted, and the
// setting kept, with either value.
class MissingFile : public PictureFiles, public ::testing::WithParamInterface<bool> {};

TEST_P(MissingFile, PictureWarnsEvenWhenSilentAndClearsTheCurrentViewport) {
  screen.TON_ = GetParam();
  pattern();
  const auto before = page();
  // A viewport smaller than the screen tells clearing the viewport from clearing the page: the
  // inside must become 0 and the pattern around it must stay.
  SETVIEWPORT(100, 100, 200, 150, true);
  GRAFLOAD("fehlt");
  EXPECT_TRUE(pictures.BILDLADENNICHTMOEGLICH);
  EXPECT_EQ(screen.warntone_count, 1);
  EXPECT_EQ(screen.TON_, GetParam());
  EXPECT_TRUE(all_in(0, 100, 100, 200, 150));
  EXPECT_EQ(changed_outside(before, 100, 100, 200, 150), 0);
  EXPECT_TRUE(pictures.GRAFP_.empty());
}

// Unlike a missing picture, a missing sprite clears nothing, so the whole page is compared.
TEST_P(MissingFile, SpriteWarnsEvenWhenSilentAndLeavesTheScreen) {
  screen.TON_ = GetParam();
  pattern();
  const auto before = page();
  BILDLOAD(10, 10, "fehlt");
  EXPECT_TRUE(pictures.BILDLADENNICHTMOEGLICH);
  EXPECT_EQ(screen.warntone_count, 1);
  EXPECT_EQ(screen.TON_, GetParam());
  EXPECT_EQ(differences(before, page()), 0);
}

INSTANTIATE_TEST_SUITE_P(PictureFiles, MissingFile, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SoundOn" : "SoundOff"; });

TEST_F(PictureFiles, TheFlagDescribesOnlyTheLastLoad) {
  write("da.spr", solid_image(2, 2, 3));
  // The failed load comes first, so the flag is true when the good one starts and must be reset by
  // it.
  BILDLOAD(0, 0, "fehlt");
  EXPECT_TRUE(pictures.BILDLADENNICHTMOEGLICH);
  BILDLOAD(0, 0, "da");
  EXPECT_FALSE(pictures.BILDLADENNICHTMOEGLICH);
}

struct DamagedCase {
  const char* name;
  // A plain function pointer, which lambdas without captures convert to; the bytes are built only
  // when the test runs.
  Bytes (*file)();
  int good_pixels;  // pixels of kGood expected on the screen
};

// Found by GoogleTest through the argument's type; without it a failing case would be printed as
// the raw bytes of the struct.
void PrintTo(const DamagedCase& c, std::ostream* os) {
  *os << c.name;
}

// The size goes in unchecked, so it may disagree with the data that follows: 65521 is written as
// F1 FF, whatever comes after it.
Bytes header(int y, unsigned size) {
  return {static_cast<std::uint8_t>(y), 0, static_cast<std::uint8_t>(size & 0xFF),
          static_cast<std::uint8_t>(size >> 8)};
}
// The first argument is taken by value, so it can be extended and returned without changing the
// caller's bytes.
Bytes cat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// An 8 x 4 image filled with `fill` (two pixels per byte), `bytes` long; whole it has 20.
Bytes image_8x4(std::uint8_t fill, std::size_t bytes = 20) {
  Bytes image(bytes, fill);
  // Width - 1 and height - 1 as two words: 8 x 4 pixels take 4 bytes a row, so 4 + 4 * 4 = 20
  // bytes. The header claims this size even when the buffer is cut shorter.
  const std::uint8_t words[4] = {7, 0, 3, 0};
  for (std::size_t i = 0; i < 4 && i < bytes; ++i) image[i] = words[i];
  return image;
}
Bytes good_image() {
  // 5 * 0x11 is 0x55, colour 5 in both halves of the byte and so in both pixels.
  return image_8x4(kGood * 0x11);
}
Bytes damaged_image(std::size_t bytes) {
  return image_8x4(kDamaged * 0x11, bytes);
}
// A good 8 x 4 block at row y, and pieces to damage the file with.
Bytes good_block_at(int y) {
  return cat(header(y, 20), good_image());
}
Bytes good_block() {
  return good_block_at(0);
}

class DamagedPicture : public PictureFiles, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedPicture, DrawsOnlyWholeBlocksAndCarriesOn) {
  write("kaputt.pic", GetParam().file());
  GRAFLOAD("kaputt");
  EXPECT_EQ(count(kDamaged), 0);
  EXPECT_EQ(count(kGood), GetParam().good_pixels);
  // The flag tells a missing file from one that was opened; damage inside does not set it.
  EXPECT_FALSE(pictures.BILDLADENNICHTMOEGLICH);
  EXPECT_TRUE(pictures.GRAFP_.empty());
}

// Each file holds one good block of 32 pixels. In the first four it stands before the damage,
// where reading ends; in the last two it stands after, and is reached only if the bad block is
// skipped by its stated size. The oversized block has all its 65521 bytes, so only its size can be
// the reason to refuse it.
INSTANTIATE_TEST_SUITE_P(
    PictureFiles, DamagedPicture,
    ::testing::Values(
        DamagedCase{"EndsInsideTheRowWord", [] { return cat(good_block(), {50}); }, 32},
        DamagedCase{"EndsInsideTheSizeWord",
                    [] {
                      // Three of the four header bytes: the row is whole, the size lacks its high
                      // byte.
                      return cat(good_block(), {50, 0, 20});
                    },
                    32},
        DamagedCase{"EndsInsideTheImage",
                    [] { return cat(cat(good_block(), header(50, 20)), damaged_image(10)); }, 32},
        DamagedCase{"BlockLargerThanTheBuffer",
                    [] { return cat(cat(good_block(), header(50, 65521)), damaged_image(65521)); },
                    32},
        DamagedCase{"ImageLargerThanItsBlockIsSkipped",
                    [] { return cat(cat(header(50, 12), damaged_image(12)), good_block_at(100)); },
                    32},
        DamagedCase{"BlockWithoutAnImageHeaderIsSkipped",
                    [] {
                      // Two bytes cannot hold the width and height words, so there is no image to
                      // measure.
                      return cat(cat(header(50, 2), {0x99, 0x99}), good_block_at(100));
                    },
                    32}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureFiles, ExtraBytesInABlockStillShowItsImage) {
  // Size 24 for a 20-byte image: the image is put, the 4 spare bytes are skipped.
  write("extra.pic", cat(cat(header(0, 24), cat(good_image(), {1, 2, 3, 4})), good_block_at(100)));
  GRAFLOAD("extra");
  // Both blocks count, 2 * 32. Stepping on by only the image's 20 bytes would read 1, 2, 3, 4 as a
  // header with size 1027, more than the file has left, and lose the second block.
  EXPECT_EQ(count(kGood), 64);
}

class DamagedSprite : public PictureFiles, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSprite, IsNotDrawnUnlessItHoldsItsWholeImage) {
  write("kaputt.spr", GetParam().file());
  pattern();
  // The pattern uses all 16 colours; the two that are counted are taken out first, so that any
  // found later come from the sprite.
  for (auto& p : raster.pages[0])
    if (p == kGood || p == kDamaged) p = 0;
  BILDLOAD(100, 100, "kaputt");
  EXPECT_EQ(count(kDamaged), 0);
  EXPECT_EQ(count(kGood), GetParam().good_pixels);
  EXPECT_FALSE(pictures.BILDLADENNICHTMOEGLICH);
  EXPECT_TRUE(pictures.GRAFP_.empty());
}

// A sprite file is the image alone, with no row or size before it, so its length is checked
// against its own width and height. Spare bytes do no harm until the file outgrows the buffer: the
// last case has a complete image in its first 20 bytes and is still refused.
INSTANTIATE_TEST_SUITE_P(
    PictureFiles, DamagedSprite,
    ::testing::Values(DamagedCase{"Whole", good_image, 32},
                      DamagedCase{"WithSpareBytesAtTheEnd",
                                  [] {
                                    return cat(good_image(), {9, 9});
                                  },
                                  32},
                      DamagedCase{"Truncated", [] { return damaged_image(10); }, 0},
                      DamagedCase{"ShorterThanItsHeader",
                                  [] {
                                    // The height word lacks its high byte.
                                    return Bytes{7, 0, 3};
                                  },
                                  0},
                      DamagedCase{"EmptyFile", [] { return Bytes{}; }, 0},
                      DamagedCase{"LongerThanTheBuffer", [] { return damaged_image(65521); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// What stands under a picture's or sprite's name but is no regular file is never read: it could
// block the open (a pipe without a writer) or never end (a device).
struct NotAFileCase {
  const char* name;
  // Must return void, as ASSERT_EQ in a case demands; when that fails it leaves only this
  // function, and the test runs on.
  void (*make)(const std::string& path);
};

void PrintTo(const NotAFileCase& c, std::ostream* os) {
  *os << c.name;
}

class NotAFile : public PictureFiles, public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(NotAFile, CountsAsMissing) {
  GetParam().make("nie.pic");
  GetParam().make("nie.spr");
  pattern();
  GRAFLOAD("nie");
  EXPECT_TRUE(pictures.BILDLADENNICHTMOEGLICH);
  // The viewport is the whole screen here, so the failed picture load clears all of it.
  EXPECT_TRUE(all_in(0, 0, 0, 639, 479));
  // Laid again because the picture load cleared the page, and the sprite load must be seen to
  // leave it alone.
  pattern();
  const auto before = page();
  BILDLOAD(10, 10, "nie");
  EXPECT_TRUE(pictures.BILDLADENNICHTMOEGLICH);
  EXPECT_EQ(differences(before, page()), 0);
  // One warning for each of the two loads.
  EXPECT_EQ(screen.warntone_count, 2);
  EXPECT_TRUE(pictures.GRAFP_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    PictureFiles, NotAFile,
    ::testing::Values(
        NotAFileCase{"NamedPipeWithoutWriter",
                     [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        NotAFileCase{"LinkToAnEndlessDevice",
                     [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
        NotAFileCase{"Folder", [](const std::string& p) { fs::create_directory(p); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureFiles, ALinkToARegularFileIsRead) {
  write("echt.pic", good_block_at(10));
  // The relative target is looked up from the link's own folder. What counts is the file at the
  // end of the link: this one is read, while the link to a device above is refused.
  fs::create_symlink("echt.pic", "link.pic");
  GRAFLOAD("link");
  EXPECT_FALSE(pictures.BILDLADENNICHTMOEGLICH);
  EXPECT_EQ(count(kGood), 32);
}

// Empty blocks draw nothing; the block after the 480th is not read, the 480th is.
TEST_F(PictureFiles, APictureEndsAfterAsManyBlocksAsTheScreenHasRows) {
  for (int empties : {478, 479, 479 + 5000}) {
    Bytes file;
    // Four bytes each: a row and the size 0, with no image. They draw nothing but count towards
    // the limit.
    for (int i = 0; i < empties; ++i) file = cat(file, header(0, 0));
    write("viele.pic", cat(cat(file, good_block_at(100)), good_block_at(300)));
    // Takes away the good blocks drawn in the round before, which would be counted again.
    CLEARVIEWPORT();
    GRAFLOAD("viele");
    // After 478 empty blocks the good ones are the 479th and 480th, and both show (64 pixels).
    // After 479 only the first of them is within the limit (32), and after 5479 neither is.
    const int expected = empties == 478 ? 64 : empties == 479 ? 32 : 0;
    EXPECT_EQ(count(kGood), expected) << empties << " empty blocks first";
  }
}

}  // namespace
