// The key cap (its picture comes with the language's texts) and the ball, as pictures of
// palette numbers.
#include "graphics/screen_images.h"

#include <array>

#include "texts/language.h"

namespace {

// A light blue globe with a light green continent, a white highlight and a blue shadow. The
// intro puts it with XOR, so the black corners leave the picture under it alone.
constexpr std::array<std::string_view, 6> kBall = {
    "..99..", ".9f9a.", "99aa99", "9aa991", ".9991.", "..11..",
};

static_assert(picture_is_rectangular(kBall, 6), "the ball is 6 pixels wide, in palette digits");

std::uint8_t palette_number(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
  return 0;
}

}  // namespace

std::vector<std::uint8_t> image_from_picture(const std::vector<std::string_view>& rows) {
  const int h = static_cast<int>(rows.size());
  const int w = h ? static_cast<int>(rows[0].size()) : 0;
  if (w == 0) return {};
  const int row_bytes = (w + 1) / 2;
  std::vector<std::uint8_t> image(4 + static_cast<std::size_t>(row_bytes) * h, 0);
  image[0] = static_cast<std::uint8_t>((w - 1) & 0xFF);
  image[1] = static_cast<std::uint8_t>((w - 1) >> 8);
  image[2] = static_cast<std::uint8_t>((h - 1) & 0xFF);
  image[3] = static_cast<std::uint8_t>((h - 1) >> 8);
  // Two pixels per byte, the left one in the high nibble, as the raster's images hold them.
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w && c < static_cast<int>(rows[r].size()); ++c) {
      const std::uint8_t p = palette_number(rows[r][c]);
      image[4 + r * row_bytes + c / 2] |= static_cast<std::uint8_t>(c % 2 ? p : p << 4);
    }
  return image;
}

std::vector<std::uint8_t> key_cap_image() {
  return image_from_picture(current_catalogue().key_cap);
}

std::vector<std::uint8_t> ball_image() {
  return image_from_picture({kBall.begin(), kBall.end()});
}
