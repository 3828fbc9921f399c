// Set-up of the intro and title tests: a stand-in user that also lets the test look at the
// screen at every input poll and during every pause, a recorder of what the short pauses
// showed, and an empty folder of its own as the current directory, where a test can put
// picture files.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../ui/ui_fixture.h"
#include "graphics/picture_files.h"
#include "help/intro.h"
#include "help/title.h"

// Plays the user like ScriptedUser and calls the test's hooks first.
class WatchingUser final : public machine::Backend {
 public:
  ScriptedUser user;
  std::function<void()> on_poll;      // at every input poll, before the user acts
  std::function<void(int)> on_pause;  // at every DELAY, with its length in ms

  bool poll(machine::PollKind kind, int wait_ms) override {
    if (on_poll) on_poll();
    return user.poll(kind, wait_ms);
  }
  void present() override {}
  unsigned long long now_ms() override { return user.now_ms(); }
  void sleep_ms(int ms) override {
    if (on_pause) on_pause(ms);
    user.sleep_ms(ms);
  }
  void sound(int) override {}
  void nosound() override {}
};

// What the screen showed during one short pause (ball or Earth frame) and no longer showed at
// the next poll: the rectangle of the pixels that differ, and the XOR of both screens there,
// which is the image that was put with XOR and removed again.
struct Flash {
  int x1 = -1, y1 = -1, x2 = -1, y2 = -1;  // (-1, ...) when nothing showed
  std::vector<std::uint8_t> pixels;        // row by row, (x2 - x1 + 1) per row
  int width() const { return x2 - x1 + 1; }
  int height() const { return y2 - y1 + 1; }
  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width() + x)]; }
};

// The 10 ms pauses of the ball and the Earth frames, the 200 ms pauses of the blinking spot.
struct PauseRecorder {
  std::vector<Flash> flashes;
  std::vector<std::vector<std::uint8_t>> blink_pages;  // page 0 during the first blinks
  std::vector<bool> blink_pointer_visible;             // the pointer during each blink
  std::vector<int> pauses;                             // every pause, in ms, in order
  std::vector<std::uint8_t> during;                    // page 0 in the last short pause
  bool pending = false;

  void attach(WatchingUser& u) {
    u.on_pause = [this](int ms) { pause(ms); };
    u.on_poll = [this] { poll(); };
  }
  void pause(int ms) {
    pauses.push_back(ms);
    if (ms == 10) {
      during = raster.pages[0];
      pending = true;
    } else if (ms == 200) {
      if (blink_pages.size() < 8) blink_pages.push_back(raster.pages[0]);
      blink_pointer_visible.push_back(mouse_driver.visibility == 0);
    }
  }
  void poll() {
    if (!pending) return;
    pending = false;
    const std::vector<std::uint8_t>& now = raster.pages[0];
    Flash f;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        if (now[y * kScreenWidth + x] != during[y * kScreenWidth + x]) {
          if (f.x1 < 0 || x < f.x1) f.x1 = x;
          if (f.x2 < 0 || x > f.x2) f.x2 = x;
          if (f.y1 < 0) f.y1 = y;
          f.y2 = y;
        }
    if (f.x1 >= 0)
      for (int y = f.y1; y <= f.y2; ++y)
        for (int x = f.x1; x <= f.x2; ++x)
          f.pixels.push_back(
              static_cast<std::uint8_t>(now[y * kScreenWidth + x] ^ during[y * kScreenWidth + x]));
    flashes.push_back(std::move(f));
  }
  int count_pauses(int ms) const {
    int n = 0;
    for (int p : pauses) n += p == ms;
    return n;
  }
};

class TitleTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    pictures = PictureFileState{};
    INITSPRITES();
    previous_dir_ = std::filesystem::current_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::path(::testing::TempDir()) / ("title_" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_dir_);
    std::filesystem::remove_all(dir_);
    UiTest::TearDown();
  }

  static WatchingUser& start_watching(bool with_mouse) {
    machine::start(std::make_unique<WatchingUser>(), 0, with_mouse);
    INITMOUSE();
    return *static_cast<WatchingUser*>(machine::backend());
  }

  // A colour from 1 to 15 that differs between neighbouring pixels and between the frames.
  static std::uint8_t sheet_colour(int x, int y) {
    const unsigned h = static_cast<unsigned>(x) * 2654435761u ^ static_cast<unsigned>(y) * 40503u;
    return static_cast<std::uint8_t>(1 + (h >> 7) % 15);
  }
  // Covers page 1 with the sheet colours.
  static void paint_sheet() {
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        raster.pages[1][y * kScreenWidth + x] = sheet_colour(x, y);
  }
  // Writes the two halves of a frame sheet in the sheet colours as pk1.spr (621 x 186) and
  // pk2.spr (621 x 125) into the current folder; page 1 is black afterwards.
  static void write_sheet_files() {
    paint_sheet();
    SETACTIVEPAGE(1);
    write_sprite("pk1.spr", 0, 0, 620, 185);
    write_sprite("pk2.spr", 0, 186, 620, 310);
    SETACTIVEPAGE(0);
    raster.pages[1].assign(raster.pages[1].size(), 0);
  }
  static void write_sprite(const char* name, int x1, int y1, int x2, int y2) {
    std::vector<std::uint8_t> image(IMAGESIZE(x1, y1, x2, y2));
    GETIMAGE(x1, y1, x2, y2, image.data());
    std::FILE* f = std::fopen(name, "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(image.data(), 1, image.size(), f);
    std::fclose(f);
  }

  // Pixel (x, y) of an image buffer (two pixels per byte, the left one in the high nibble).
  static int image_width(const std::vector<std::uint8_t>& img) {
    return (img[0] | img[1] << 8) + 1;
  }
  static int image_height(const std::vector<std::uint8_t>& img) {
    return (img[2] | img[3] << 8) + 1;
  }
  static int image_pixel(const std::vector<std::uint8_t>& img, int x, int y) {
    const int row_bytes = (image_width(img) + 1) / 2;
    const std::uint8_t b = img[4 + static_cast<std::size_t>(y * row_bytes + x / 2)];
    return x % 2 ? b & 0x0F : b >> 4;
  }
  // Whether `img` appears on `pg` with its top left at (x, y).
  static bool shows_image(const std::vector<std::uint8_t>& pg, const std::vector<std::uint8_t>& img,
                          int x, int y) {
    for (int r = 0; r < image_height(img); ++r)
      for (int c = 0; c < image_width(img); ++c)
        if (pg[(y + r) * kScreenWidth + x + c] != image_pixel(img, c, r)) return false;
    return true;
  }

 private:
  std::filesystem::path previous_dir_, dir_;
};
