// The table of the 17 pointer shapes. The four shapes the program shows (arrow, hand, tick,
// hourglass) are kept as the driver's mask words; the others are drawn below as pictures.
#include "ui/cursor_shapes.h"

#include <array>
#include <string_view>

#include "ui/mouse.h"

namespace {

using Picture = std::array<std::string_view, 16>;

// Masks from a 16x16 picture: '.' leaves the screen as it is, '#' is black, 'o' white and
// 'x' inverts the screen. A row of another length stops the compilation.
consteval MASKTYPE drawn(const Picture& rows, int hot_x, int hot_y) {
  // Both masks start at zero through the initialisers in MASKTYPE, and a pixel with neither bit
  // set is black, because the driver combines each pixel as (screen AND DEF[0]) XOR DEF[1]. The
  // loops therefore only add bits; without the zero start the OR operations below would mix in
  // leftovers.
  MASKTYPE m;
  for (int r = 0; r < 16; ++r) {
    // A throw cannot be part of a constant expression, and a consteval call must be one, so
    // reaching it is a compile error and nothing is thrown at run time. A picture with too few
    // rows is caught here as well: the array fills the missing rows with empty views, whose size
    // is 0.
    if (rows[r].size() != 16) throw "a pointer picture row must have 16 pixels";
    for (int c = 0; c < 16; ++c) {
      // Column 0 is the leftmost pixel and belongs in bit 15, so c = 0 gives 0x8000, c = 5 gives
      // 0x0400 and c = 15 gives 0x0001. The shift produces an unsigned int, hence the cast back to
      // the 16 bits of a mask row.
      const std::uint16_t bit = static_cast<std::uint16_t>(0x8000u >> c);
      // Row 1 of kStopHand, "...###oo###.....", shows the result: the dots in columns 0 to 2 and
      // 11 to 15 give the screen mask 0xE01F, the two 'o' in columns 6 and 7 give the cursor mask
      // 0x0300, and the six '#' add to neither.
      switch (rows[r][c]) {
        // AND with 1 keeps the screen pixel and XOR with 0 does not change it, so only the screen
        // mask gets the bit.
        case '.':
          m.DEF[0][r] |= bit;
          break;
        // AND with 0 clears the pixel and XOR with 0 leaves it cleared. The case is empty but must
        // stay, or '#' would fall into the default branch and stop the build.
        case '#':
          break;
        // The screen mask bit stays 0, so the pixel is cleared first and the XOR then sets it
        // whatever was on the screen before.
        case 'o':
          m.DEF[1][r] |= bit;
          break;
        // AND keeps the screen pixel and XOR flips it, so the shape shows up on light and dark
        // ground alike. Row 1 of kFace, "......xxxxx.....", becomes screen mask 0xFFFF and cursor
        // mask 0x03E0.
        case 'x':
          m.DEF[0][r] |= bit;
          m.DEF[1][r] |= bit;
          break;
        // Only the four characters above are accepted. A space or a capital 'O' typed by mistake
        // ends here and fails the build instead of turning into a black pixel.
        default:
          throw "unknown pixel in a pointer picture";
      }
    }
  }
  // The hot spot counts columns and rows from 0 at the top left of the picture. It is not derived
  // from the pixels or compared with them, so whoever shifts a picture has to shift these numbers
  // too. In kPencil (14, 14) is the single '#' of row 14.
  m.HOTX = static_cast<std::int16_t>(hot_x);
  m.HOTY = static_cast<std::int16_t>(hot_y);
  // The result is a compile-time constant, so the pictures themselves are not parsed while the
  // program runs; the table holds finished masks.
  return m;
}

// Takes the two masks as one run of 32 words, first the 16 rows of the screen mask, then the 16
// rows of the cursor mask, top row first in both. A list with more than 32 words does not compile,
// but a shorter one does: its tail is filled with zeros, which would blank the last rows of the
// cursor mask.
consteval MASKTYPE from_words(const std::array<std::uint16_t, 32>& words, int hot_x, int hot_y) {
  MASKTYPE m;
  // One pass fills the same row in both masks, so row 0 comes from words 0 and 16 and row 15 from
  // words 15 and 31. The words already have the leftmost pixel in bit 15 and need no reordering.
  for (int r = 0; r < 16; ++r) {
    m.DEF[0][r] = words[r];
    m.DEF[1][r] = words[16 + r];
  }
  // The fields are signed because a hot spot may lie outside the cell, as the -1, -1 of kStandard
  // does. MOUSEGRAPHICCURSOR later converts the value to a 16-bit word, so -1 reaches the driver
  // as 0xFFFF.
  m.HOTX = static_cast<std::int16_t>(hot_x);
  m.HOTY = static_cast<std::int16_t>(hot_y);
  return m;
}

// Left and right exchanged, hot spot included.
consteval MASKTYPE mirrored(const MASKTYPE& m) {
  // The copy starts with all bits clear and receives only the bits found set in the source, so a
  // bit that is 0 in M stays 0 at its mirrored place.
  MASKTYPE out;
  // Both masks have to be turned the same way, since a pixel's look depends on its bit in each of
  // them. Column c is read from bit 15 - c and written to bit c, which is column 15 - c: 0x8000
  // becomes 0x0001 and 0x0400 becomes 0x0020. Rows keep their place.
  for (int p = 0; p < 2; ++p)
    for (int r = 0; r < 16; ++r)
      for (int c = 0; c < 16; ++c)
        if (m.DEF[p][r] & (0x8000u >> c)) out.DEF[p][r] |= static_cast<std::uint16_t>(1u << c);
  // The hot spot follows its pixel to the other side: column 0 of kLeftHand becomes column 15 in
  // the right hand. The 15 is the last column of the cell; using 16 would put the point one pixel
  // outside it.
  out.HOTX = static_cast<std::int16_t>(15 - m.HOTX);
  // Exchanging left and right moves nothing up or down, so the row is copied.
  out.HOTY = m.HOTY;
  return out;
}

// The pictures keep one row per line.
// clang-format off
// The arrow's hot spot lies one pixel above and left of the cell.
constexpr MASKTYPE kStandard = from_words(
    {0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F, 0x003F, 0x001F, 0x01FF,
     0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC7F, 0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00,
     0x7E00, 0x7F00, 0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000},
    -1, -1);

// This constant serves two entries of kShapes, LHAND directly and RHAND through mirrored(), so a
// change to its words or hot spot alters both hands. The hot spot is the top left corner of the
// cell.
constexpr MASKTYPE kLeftHand = from_words(
    {0x9FFF, 0x0FFF, 0x87FF, 0xC3FF, 0xE1F9, 0xF0F0, 0xF061, 0xE021, 0xC001, 0xC001, 0x8001,
     0x8000, 0xC000, 0xE000, 0xF001, 0xFC03, 0x6000, 0x9000, 0x4800, 0x2400, 0x1206, 0x0909,
     0x0C92, 0x1252, 0x2922, 0x2482, 0x5242, 0x4901, 0x2401, 0x1001, 0x0C02, 0x03FC},
    0, 0);

// The hot spot is column 6, row 7, counted from the top left of the cell. It is a separate
// argument, so it must be adapted by hand if the words are shifted.
constexpr MASKTYPE kCheckmark = from_words(
    {0xFFF0, 0xFFE0, 0xFFC0, 0xFF03, 0x0607, 0x000F, 0x001F, 0xC03F, 0xF07F, 0xFFFF, 0xFFFF,
     0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x0000, 0x0006, 0x000C, 0x0018, 0x0030, 0x0060,
     0x70C0, 0x1D80, 0x0700, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000},
    6, 7);

// A cell 16 pixels wide has no middle pixel; (8, 8) is the one just right of and below the centre.
constexpr MASKTYPE kHourglass = from_words(
    {0x8001, 0x8001, 0x8001, 0x8001, 0xC003, 0xE007, 0xF00F, 0xF81F, 0xF81F, 0xF00F, 0xE007,
     0xC003, 0x8001, 0x8001, 0x8001, 0x8001, 0x0000, 0x3FFC, 0x3FFC, 0x2004, 0x1008, 0x0810,
     0x0420, 0x0240, 0x0240, 0x0420, 0x09D0, 0x17E8, 0x2FF4, 0x3FFC, 0x3FFC, 0x0000},
    8, 8);

// An open hand, palm to the viewer, thumb on the left.
constexpr MASKTYPE kStopHand = drawn({"......##........",
                                      "...###oo###.....",
                                      "..#oo#oo#oo#....",
                                      "..#oo#oo#oo###..",
                                      "..#oo#oo#oo#oo#.",
                                      "..#oo#oo#oo#oo#.",
                                      "###oo#oo#oo#oo#.",
                                      "#o#oo#oo#oo#oo#.",
                                      "#ooooooooooooo#.",
                                      "#ooooooooooooo#.",
                                      ".#oooooooooooo#.",
                                      "..#ooooooooooo#.",
                                      "..#ooooooooooo#.",
                                      "...#ooooooooo#..",
                                      "....#########...",
                                      "................"},
                                     7, 7);

// A round face; the hot spot is on the chin.
constexpr MASKTYPE kFace = drawn({"................",
                                  "......xxxxx.....",
                                  "....xx.....xx...",
                                  "...x.........x..",
                                  "..x...........x.",
                                  "..x..##...##..x.",
                                  "..x..##...##..x.",
                                  "..x...........x.",
                                  "..x.....x.....x.",
                                  "..x...........x.",
                                  "..x..x.....x..x.",
                                  "...x..xxxxx..x..",
                                  "....xx.....xx...",
                                  "......xxxxx.....",
                                  "................",
                                  "................"},
                                 8, 13);

// A stick figure; the hot spot is where the arms meet the body.
constexpr MASKTYPE kHuman = drawn({"......xxx.......",
                                   ".....x...x......",
                                   ".....x...x......",
                                   ".....x...x......",
                                   "......xxx.......",
                                   ".......x........",
                                   ".xxxxxxxxxxxxx..",
                                   ".......x........",
                                   ".......x........",
                                   ".......x........",
                                   "......x.x.......",
                                   ".....x...x......",
                                   "....x.....x.....",
                                   "...x.......x....",
                                   "..x.........x...",
                                   "................"},
                                  7, 6);

// A pencil lying on the diagonal, eraser end top left, point at the hot spot.
constexpr MASKTYPE kPencil = drawn({"###.............",
                                    "#oo#............",
                                    "#ooo#...........",
                                    ".#o###..........",
                                    "..##oo#.........",
                                    "...#ooo#........",
                                    "....#ooo#.......",
                                    ".....#ooo#......",
                                    "......#ooo#.....",
                                    ".......#ooo#....",
                                    "........#oo##...",
                                    ".........##o#...",
                                    "..........####..",
                                    "............##..",
                                    "..............#.",
                                    "................"},
                                   14, 14);

// A screwdriver: handle top right, blade down to the tip at the hot spot.
constexpr MASKTYPE kScrewdriver = drawn({"............####",
                                         "...........#oo##",
                                         "..........#oooo#",
                                         ".........#ooooo#",
                                         "........#ooooo#.",
                                         "........#oooo#..",
                                         ".......###oo#...",
                                         ".......#####....",
                                         "......#o##......",
                                         ".....#o#........",
                                         "....#o#.........",
                                         "...#o#..........",
                                         "..#o#...........",
                                         ".###............",
                                         ".##.............",
                                         "................"},
                                        1, 14);

// A diskette: shutter with its slot at the top, label below, hot spot on the lower edge.
constexpr MASKTYPE kDisk = drawn({"................",
                                  ".##############.",
                                  ".#oo#oooooo#oo#.",
                                  ".#oo#oo##oo#oo#.",
                                  ".#oo#oo##oo#oo#.",
                                  ".#oo########oo#.",
                                  ".#oooooooooooo#.",
                                  ".#oooooooooooo#.",
                                  ".#o##########o#.",
                                  ".#o#oooooooo#o#.",
                                  ".#o#oo####oo#o#.",
                                  ".#o#oooooooo#o#.",
                                  ".#o#oooooooo#o#.",
                                  ".#o##########o#.",
                                  ".##############.",
                                  "................"},
                                 7, 14);

// A clock face showing three o'clock; the hot spot is the centre of the hands.
constexpr MASKTYPE kClock = drawn({".....#####......",
                                   "...##ooooo##....",
                                   "..#ooooooooo#...",
                                   ".#ooooo#ooooo#..",
                                   ".#ooooo#ooooo#..",
                                   "#oooooo#oooooo#.",
                                   "#oooooo#oooooo#.",
                                   "#oooooo#####oo#.",
                                   "#ooooooooooooo#.",
                                   "#ooooooooooooo#.",
                                   ".#ooooooooooo#..",
                                   ".#ooooooooooo#..",
                                   "..#ooooooooo#...",
                                   "...##ooooo##....",
                                   ".....#####......",
                                   "................"},
                                  7, 7);

// A hollow frame, white between two black lines; the hot spot is its centre.
constexpr MASKTYPE kRectLine = drawn({"................",
                                      "................",
                                      "###############.",
                                      "#ooooooooooooo#.",
                                      "#o###########o#.",
                                      "#o#.........#o#.",
                                      "#o#.........#o#.",
                                      "#o#.........#o#.",
                                      "#o#.........#o#.",
                                      "#o#.........#o#.",
                                      "#o#.........#o#.",
                                      "#o#.........#o#.",
                                      "#o###########o#.",
                                      "#ooooooooooooo#.",
                                      "###############.",
                                      "................"},
                                     7, 8);

// A filled 10x10 square with a black edge.
constexpr MASKTYPE kRectBox = drawn({".##########.....",
                                     ".#oooooooo#.....",
                                     ".#oooooooo#.....",
                                     ".#oooooooo#.....",
                                     ".#oooooooo#.....",
                                     ".#oooooooo#.....",
                                     ".#oooooooo#.....",
                                     ".#oooooooo#.....",
                                     ".#oooooooo#.....",
                                     ".##########.....",
                                     "................",
                                     "................",
                                     "................",
                                     "................",
                                     "................",
                                     "................"},
                                    6, 5);

// Cross-hair lines that invert the screen, open around the centre dot.
constexpr MASKTYPE kTargetCross = drawn({"................",
                                         ".......x........",
                                         ".......x........",
                                         ".......x........",
                                         ".......x........",
                                         ".......x........",
                                         ".......x........",
                                         "................",
                                         "xxxxxx.x.xxxxxx.",
                                         "................",
                                         ".......x........",
                                         ".......x........",
                                         ".......x........",
                                         ".......x........",
                                         ".......x........",
                                         ".......x........"},
                                        7, 8);

// A black question mark in a white box with rounded corners.
constexpr MASKTYPE kQuestionMark = drawn({".#############..",
                                          "#ooooooooooooo#.",
                                          "#ooooooooooooo#.",
                                          "#ooooo###ooooo#.",
                                          "#oooo##o##oooo#.",
                                          "#ooo##ooo##ooo#.",
                                          "#oooooooo##ooo#.",
                                          "#ooooooo##oooo#.",
                                          "#oooooo##ooooo#.",
                                          "#oooooo##ooooo#.",
                                          "#ooooooooooooo#.",
                                          "#oooooo##ooooo#.",
                                          "#oooooo##ooooo#.",
                                          "#ooooooooooooo#.",
                                          ".#############..",
                                          "................"},
                                         7, 7);

// A black octagon with a white rim and the white letters STOP across its middle.
constexpr MASKTYPE kStop = drawn({"....ooooooo.....",
                                  "...o#######o....",
                                  "..o#########o...",
                                  ".o###########o..",
                                  "o#############o.",
                                  "ooo#ooo#ooo#ooo.",
                                  "o####o##o#o#o#o.",
                                  "ooo##o##o#o#ooo.",
                                  "o#o##o##o#o#o#o.",
                                  "ooo##o##ooo#o#o.",
                                  "o#############o.",
                                  ".o###########o..",
                                  "..o#########o...",
                                  "...o#######o....",
                                  "....ooooooo.....",
                                  "................"},
                                 7, 7);

// clang-format on

// In the order of the shape numbers, STANDARD = 1 to STOP = 17.
constexpr std::array<MASKTYPE, MAXMOUSECURSORSHAPE> kShapes = {
    kStandard, kLeftHand, mirrored(kLeftHand), kStopHand,     kFace,  kCheckmark,
    kHuman,    kPencil,   kScrewdriver,        kDisk,         kClock, kHourglass,
    kRectLine, kRectBox,  kTargetCross,        kQuestionMark, kStop};

}  // namespace

// Returns a reference into kShapes, which exists for the whole run, so callers may keep it or
// point into it. MOUSEGRAPHICCURSOR does so: it passes the address of DEF[0][0], from which the 32
// mask words follow one another, screen mask first.
const MASKTYPE& cursor_shape(int shape) {
  // Zero and negative numbers give the arrow, shape 1. Both limits have to be applied before the
  // lookup, because the array's index operator does not check its range.
  if (shape < 1) shape = 1;
  // Numbers that are too large give the last shape, so 18 ends up as STOP. The same constant sets
  // the size of kShapes. If it is raised without a new entry there, the added place holds zero
  // masks, which show as a solid black square.
  if (shape > MAXMOUSECURSORSHAPE) shape = MAXMOUSECURSORSHAPE;
  // Shape numbers start at 1 and array positions at 0. After the clamping the position lies in
  // 0..16.
  return kShapes[static_cast<std::size_t>(shape - 1)];
}
