// The pointer shape table: the four shapes the program shows, word for word; the hot spots
// of all seventeen; and the looks promised for the shapes drawn here.
#include "ui/cursor_shapes.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <tuple>

#include "ui/mouse.h"

namespace {

// What a pixel of a shape does to the screen.
enum class Pixel { kTransparent, kBlack, kWhite, kInvert };

// Decodes one pixel from the two masks: the screen mask is ANDed with the screen, then the cursor
// mask is XORed in. Column 0 is the highest bit. Row 1 of STANDARD has 0x1FFF and 0x4000: column 0
// has both bits clear and is black, column 1 has the cursor bit alone and is white, column 3 has
// the screen bit alone and is transparent. Both col and row must lie in 0..15, as nothing here
// checks them.
Pixel pixel(const MASKTYPE& m, int col, int row) {
  const bool s = m.DEF[0][row] & (0x8000 >> col);
  const bool c = m.DEF[1][row] & (0x8000 >> col);
  return s ? (c ? Pixel::kInvert : Pixel::kTransparent) : (c ? Pixel::kWhite : Pixel::kBlack);
}

struct GivenShape {
  int shape;
  std::array<std::uint16_t, 32> words;  // screen mask rows 0..15, then cursor mask rows 0..15
};

// GoogleTest finds this overload by argument lookup and prints the shape number instead of the raw
// bytes of the structure.
void PrintTo(const GivenShape& c, std::ostream* os) {
  *os << "shape " << c.shape;
}

class GivenShapes : public ::testing::TestWithParam<GivenShape> {};

// The flat list is split at 16, so words[r] and words[16 + r] describe the same row. The checks do
// not stop at the first difference, so one run shows each wrong row.
TEST_P(GivenShapes, MatchTheirMaskWords) {
  const MASKTYPE& m = cursor_shape(GetParam().shape);
  for (int r = 0; r < 16; ++r) {
    EXPECT_EQ(m.DEF[0][r], GetParam().words[r]) << "screen mask row " << r;
    EXPECT_EQ(m.DEF[1][r], GetParam().words[16 + r]) << "cursor mask row " << r;
  }
}

// To read a row, take row 1 of HOURGLAS, 0x8001 and 0x3FFC: columns 0 and 15 are transparent, 1
// and 14 black, and 2 to 13 white. Rows with 0xFFFF and 0x0000, such as the last seven of
// CHECKMARK, draw nothing.
INSTANTIATE_TEST_SUITE_P(
    CursorShapes, GivenShapes,
    ::testing::Values(
        GivenShape{STANDARD, {0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
                              0x003F, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC7F,
                              0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
                              0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000}},
        GivenShape{LHAND, {0x9FFF, 0x0FFF, 0x87FF, 0xC3FF, 0xE1F9, 0xF0F0, 0xF061, 0xE021,
                           0xC001, 0xC001, 0x8001, 0x8000, 0xC000, 0xE000, 0xF001, 0xFC03,
                           0x6000, 0x9000, 0x4800, 0x2400, 0x1206, 0x0909, 0x0C92, 0x1252,
                           0x2922, 0x2482, 0x5242, 0x4901, 0x2401, 0x1001, 0x0C02, 0x03FC}},
        GivenShape{CHECKMARK, {0xFFF0, 0xFFE0, 0xFFC0, 0xFF03, 0x0607, 0x000F, 0x001F, 0xC03F,
                               0xF07F, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                               0x0000, 0x0006, 0x000C, 0x0018, 0x0030, 0x0060, 0x70C0, 0x1D80,
                               0x0700, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000}},
        GivenShape{HOURGLAS, {0x8001, 0x8001, 0x8001, 0x8001, 0xC003, 0xE007, 0xF00F, 0xF81F,
                              0xF81F, 0xF00F, 0xE007, 0xC003, 0x8001, 0x8001, 0x8001, 0x8001,
                              0x0000, 0x3FFC, 0x3FFC, 0x2004, 0x1008, 0x0810, 0x0420, 0x0240,
                              0x0240, 0x0420, 0x09D0, 0x17E8, 0x2FF4, 0x3FFC, 0x3FFC, 0x0000}}),
    [](const auto& info) { return "Shape" + std::to_string(info.param.shape); });

// Shape number and hot spot.
class HotSpots : public ::testing::TestWithParam<std::tuple<int, int, int>> {};

// The numbers are compared as they stand, so a hot spot outside the 16 by 16 grid, like the -1, -1
// of STANDARD, is a valid expectation.
TEST_P(HotSpots, AreWhereTheShapeActs) {
  const auto [shape, x, y] = GetParam();
  EXPECT_EQ(cursor_shape(shape).HOTX, x);
  EXPECT_EQ(cursor_shape(shape).HOTY, y);
}

INSTANTIATE_TEST_SUITE_P(CursorShapes, HotSpots,
                         ::testing::Values(std::tuple{STANDARD, -1, -1}, std::tuple{LHAND, 0, 0},
                                           std::tuple{RHAND, 15, 0}, std::tuple{STOPHAND, 7, 7},
                                           std::tuple{FACE, 8, 13}, std::tuple{CHECKMARK, 6, 7},
                                           std::tuple{HUMAN, 7, 6}, std::tuple{PENCIL, 14, 14},
                                           std::tuple{SCHRAUBER, 1, 14}, std::tuple{DISK, 7, 14},
                                           std::tuple{UHR, 7, 7}, std::tuple{HOURGLAS, 8, 8},
                                           std::tuple{RECTLINE, 7, 8}, std::tuple{RECTBOX, 6, 5},
                                           std::tuple{TARGETCROSS, 7, 8},
                                           std::tuple{QUESTIONMARK, 7, 7}, std::tuple{STOP, 7, 7}),
                         [](const auto& info) {
                           // The shape number makes the test name, so no two rows may carry the
                           // same shape.
                           return "Shape" + std::to_string(std::get<0>(info.param));
                         });

// Column col of one hand must look like column 15 - col of the other. Row 0 of LHAND is white in
// columns 1 and 2, so RHAND must be white in 14 and 13. The hot spots mirror the same way, 0 to
// 15, but are checked in the table above.
TEST(CursorShapes, RightHandIsTheLeftHandMirrored) {
  const MASKTYPE& l = cursor_shape(LHAND);
  const MASKTYPE& r = cursor_shape(RHAND);
  for (int row = 0; row < 16; ++row)
    for (int col = 0; col < 16; ++col)
      EXPECT_EQ(pixel(r, col, row), pixel(l, 15 - col, row)) << col << "," << row;
}

// The shapes whose hot spot is a pointing tip or a centre mark act on a drawn pixel there.
class DrawnHotSpots : public ::testing::TestWithParam<int> {};

// The hot spot is used directly as a pixel position, so shapes listed for this test need one
// inside the grid. Black, white and inverting pixels all count as drawn.
TEST_P(DrawnHotSpots, LieOnADrawnPixel) {
  const MASKTYPE& m = cursor_shape(GetParam());
  EXPECT_NE(pixel(m, m.HOTX, m.HOTY), Pixel::kTransparent);
}

// Some shapes cannot be listed here. STANDARD has its hot spot off the grid, LHAND is transparent
// at 0, 0 and RHAND is its mirror image, and RECTLINE must be empty at its centre.
INSTANTIATE_TEST_SUITE_P(CursorShapes, DrawnHotSpots,
                         ::testing::Values(STOPHAND, FACE, HUMAN, PENCIL, SCHRAUBER, DISK, UHR,
                                           RECTBOX, TARGETCROSS, QUESTIONMARK, STOP),
                         [](const auto& info) { return "Shape" + std::to_string(info.param); });

TEST(CursorShapes, RectBoxIsAFilledTenByTenSquare) {
  const MASKTYPE& m = cursor_shape(RECTBOX);
  // The bounds start beyond the opposite edges, so the first drawn pixel sets all four. If nothing
  // is drawn, the width comes out as -16 and the test fails.
  int drawn = 0, left = 16, right = -1, top = 16, bottom = -1;
  for (int row = 0; row < 16; ++row)
    for (int col = 0; col < 16; ++col)
      if (pixel(m, col, row) != Pixel::kTransparent) {
        ++drawn;
        left = std::min(left, col);
        right = std::max(right, col);
        top = std::min(top, row);
        bottom = std::max(bottom, row);
      }
  // The count and the two extents belong together: 100 pixels within a 10 by 10 extent leave no
  // room for a hole or a stray pixel, which neither check would show alone.
  EXPECT_EQ(drawn, 100);
  EXPECT_EQ(right - left + 1, 10);
  EXPECT_EQ(bottom - top + 1, 10);
}

TEST(CursorShapes, RectLineIsHollowAroundItsHotSpot) {
  const MASKTYPE& m = cursor_shape(RECTLINE);
  EXPECT_EQ(pixel(m, m.HOTX, m.HOTY), Pixel::kTransparent);
  // Going out from the centre in each direction meets the frame.
  const int directions[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto& d : directions) {
    const int dx = d[0], dy = d[1];
    int x = m.HOTX, y = m.HOTY;
    // The range tests stand before the call to pixel, so a walk that leaves the grid ends before
    // the mask is read. From column 7 going left, that is after eight steps at most.
    while (x >= 0 && x < 16 && y >= 0 && y < 16 && pixel(m, x, y) == Pixel::kTransparent)
      x += dx, y += dy;
    // The walk ends on a drawn pixel or outside the grid, so still being inside means that the
    // frame was met.
    EXPECT_TRUE(x >= 0 && x < 16 && y >= 0 && y < 16) << dx << "," << dy;
  }
}

}  // namespace
