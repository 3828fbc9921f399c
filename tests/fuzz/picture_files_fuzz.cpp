// The picture and sprite loaders on any file, against a model of the format: the page after a
// load must be exactly the page before with the whole images of the blocks read put on it.
//
// Input: bytes 0..3 the sprite's corner (two 16-bit words); the rest is the file, loaded once
// as a picture and once as a sprite.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/picture_files.h"
#include "graphics/screen.h"
#include "machine/raster.h"

namespace {

constexpr std::size_t kBufferBytes = 65520;
constexpr int kMostBlocks = 480;
using Page = std::vector<std::uint8_t>;

unsigned word(const std::uint8_t* p) {
  return p[0] | p[1] << 8;
}

// Puts the image at `img` (w-1, h-1, then rows of two pixels a byte) at (x, y), clipped.
void model_put(Page& page, int x, int y, const std::uint8_t* img) {
  const int w = static_cast<int>(word(img)) + 1, h = static_cast<int>(word(img + 2)) + 1;
  const int row_bytes = (w + 1) / 2;
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) {
      const int sx = x + c, sy = y + r;
      if (sx < 0 || sy < 0 || sx >= 640 || sy >= 480) continue;
      const std::uint8_t b = img[4 + r * row_bytes + c / 2];
      page[static_cast<std::size_t>(sy) * 640 + static_cast<std::size_t>(sx)] =
          static_cast<std::uint8_t>(c % 2 ? b & 15 : b >> 4);
    }
}

bool whole_image(const std::uint8_t* img, std::size_t size) {
  if (size < 4) return false;
  const std::size_t w = word(img) + 1u, h = word(img + 2) + 1u;
  return 4 + (w + 1) / 2 * h <= size;
}

Page model_picture(Page page, const std::vector<std::uint8_t>& f) {
  std::size_t at = 0;
  for (int blocks = 0; blocks < kMostBlocks && at + 4 <= f.size(); ++blocks) {
    const int y = static_cast<std::int16_t>(word(&f[at]));
    const std::size_t size = word(&f[at + 2]);
    at += 4;
    if (size > kBufferBytes || at + size > f.size()) break;
    if (whole_image(f.data() + at, size)) model_put(page, 0, y, f.data() + at);
    at += size;
  }
  return page;
}

Page model_sprite(Page page, const std::vector<std::uint8_t>& f, int x, int y) {
  if (f.size() <= kBufferBytes && whole_image(f.data(), f.size())) model_put(page, x, y, f.data());
  return page;
}

void write_file(const char* name, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void expect_page(const Page& expected, const char* what) {
  const Page& actual = raster.pages[0];
  if (std::memcmp(actual.data(), expected.data(), actual.size()) == 0) return;
  for (std::size_t i = 0; i < actual.size(); ++i)
    if (actual[i] != expected[i]) {
      std::fprintf(stderr, "%s: pixel (%zu, %zu) is %d, the model has %d\n", what, i % 640, i / 640,
                   actual[i], expected[i]);
      std::abort();
    }
}

}  // namespace

// The loaders read from the current folder: a folder of our own, gone when the fuzzer ends
// (a crash leaves it, with the input that made it).
namespace {
std::filesystem::path fuzz_folder;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_folder = std::filesystem::temp_directory_path() /
                ("umlauf_fuzz_pictures_" + std::to_string(::getpid()));
  std::filesystem::create_directories(fuzz_folder);
  std::filesystem::current_path(fuzz_folder);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(fuzz_folder, ignored);
  });
  INITGRAPHIK();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const int sx = static_cast<std::int16_t>(word(data)),
            sy = static_cast<std::int16_t>(word(data + 2));
  const std::vector<std::uint8_t> file(data + 4, data + size);
  // A page of stripes, so that a pixel put with the wrong value shows.
  static const Page stripes = [] {
    Page p(640 * 480);
    for (std::size_t i = 0; i < p.size(); ++i)
      p[i] = static_cast<std::uint8_t>((i * 7 + i / 640) % 16);
    return p;
  }();
  raster.pages[0] = stripes;
  SETACTIVEPAGE(0);
  write_file("f.pic", file);
  const Page before = raster.pages[0];
  GRAFLOAD("f");
  if (pictures.BILDLADENNICHTMOEGLICH) std::abort();
  expect_page(model_picture(before, file), "picture");
  write_file("f.spr", file);
  const Page between = raster.pages[0];
  BILDLOAD(sx, sy, "f");
  expect_page(model_sprite(between, file, sx, sy), "sprite");
  if (!pictures.GRAFP_.empty()) std::abort();
  return 0;
}
