// The screen fonts: which characters the 8x8 font draws, and the stroke fonts' layout, the
// boxes their glyphs must stay in, and the composed letters.
#include "machine/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "machine/cp437.h"
#include "machine/raster.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;  // (x, y)

// Collects the set pixels of one glyph. Bit 7 of a row byte is column 0, so a row of 0xC0 gives x
// = 0 and x = 1. Being a set, the result compares by shape alone, and two glyphs are equal only
// when every pixel matches.
Pixels bitmap_pixels(std::uint8_t code) {
  Pixels p;
  const std::uint8_t* rows = glyph_8x8(code);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (rows[y] & (0x80 >> x)) p.insert({x, y});
  return p;
}

// stroked_text_lines appends to its vector, so each call starts from a fresh one and returns the
// lines of this text alone.
std::vector<StrokeLine> lines_of(int font, int size, std::string_view text) {
  std::vector<StrokeLine> out;
  stroked_text_lines(font, size, text, out);
  return out;
}

// The pixels a simple line routine sets for the strokes.
Pixels stroke_pixels(int font, int size, std::string_view text) {
  // Pixels where strokes meet or cross are stored once, so only the drawn shape counts and not the
  // number or order of the strokes.
  Pixels p;
  for (const StrokeLine& l : lines_of(font, size, text)) {
    // The longer extent sets the number of steps, so neighbouring points differ by at most one
    // pixel per axis and the line has no gaps. From (0,0) to (4,2), n is 4 and the points are
    // (0,0), (1,1), (2,1), (3,2), (4,2), with halves rounded away from zero.
    const int n = std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1));
    for (int i = 0; i <= n; ++i) {
      // A stroke whose ends coincide has n = 0. Taking t = 0 avoids 0/0 and sets exactly one
      // pixel.
      const double t = n == 0 ? 0.0 : static_cast<double>(i) / n;
      p.insert({static_cast<int>(std::lround(l.x1 + t * (l.x2 - l.x1))),
                static_cast<int>(std::lround(l.y1 + t * (l.y2 - l.y1)))});
    }
  }
  return p;
}

struct Bounds {
  // The starting box is inside out, so the first pixel replaces all four values. With no pixels it
  // stays that way, which is why tests of lower limits have to deal with an empty glyph first.
  int x1 = 1000, y1 = 1000, x2 = -1000, y2 = -1000;
};

// Smallest box holding all the pixels, both edges included. y grows downward, so y1 is the top
// row.
Bounds bounds_of(const Pixels& p) {
  Bounds b;
  for (const auto& [x, y] : p) {
    b.x1 = std::min(b.x1, x);
    b.y1 = std::min(b.y1, y);
    b.x2 = std::max(b.x2, x);
    b.y2 = std::max(b.y2, y);
  }
  return b;
}

// Uses the count constructor, so code 0 gives a string of length one and not an empty one. Codes
// from 128 up become the single byte with that value.
std::string one(int code) {
  return std::string(1, static_cast<char>(code));
}

// Printable ASCII and the German letters and signs the program writes.
std::vector<int> text_characters() {
  std::vector<int> codes;
  // Starts after the blank, which has no pixels and would fail the tests that demand a visible
  // glyph.
  for (int c = 33; c < 127; ++c) codes.push_back(c);
  // Plain char may be signed: ä is 0x84 in code page 437 and could arrive as -124. Going through
  // unsigned char keeps it at 132, so the codes stay within 0 to 255.
  for (char c : cp437::from_utf8("ÄÖÜäöüß√°±²")) codes.push_back(static_cast<unsigned char>(c));
  return codes;
}

// --- 8x8 bitmap font ---------------------------------------------------------------------

TEST(Bitmap8x8, DrawsEveryTextCharacterAndTheLineCharacters) {
  std::vector<int> codes = text_characters();
  for (char c : cp437::from_utf8("─│┌┐└┘├┤┬┴┼═║░▒▓█"))
    codes.push_back(static_cast<unsigned char>(c));
  for (int code : codes) EXPECT_FALSE(bitmap_pixels(code).empty()) << "code " << code;
  // The blank and code 0 must draw nothing.
  EXPECT_TRUE(bitmap_pixels(' ').empty());
  EXPECT_TRUE(bitmap_pixels(0).empty());
}

TEST(Bitmap8x8, GivesEveryTextCharacterItsOwnShape) {
  // Compares each pair once by letting j start after i. A glyph copied from another character by
  // mistake shows up here with both codes.
  const std::vector<int> codes = text_characters();
  for (std::size_t i = 0; i < codes.size(); ++i)
    for (std::size_t j = i + 1; j < codes.size(); ++j)
      EXPECT_NE(bitmap_pixels(codes[i]), bitmap_pixels(codes[j]))
          << "codes " << codes[i] << " and " << codes[j];
}

TEST(Bitmap8x8, HasRowsTopDownAndBitSevenOnTheLeft) {
  // The underscore belongs in the bottom two rows and the caret in the upper four, so a font
  // stored upside down fails both checks.
  const Bounds underscore = bounds_of(bitmap_pixels('_'));
  EXPECT_GE(underscore.y1, 6);
  const Bounds caret = bounds_of(bitmap_pixels('^'));
  EXPECT_LE(caret.y2, 3);
  // The slash rises to the right: its top row lies right of its bottom row.
  const Pixels slash = bitmap_pixels('/');
  const Bounds b = bounds_of(slash);
  int top_x = 0, bottom_x = 0;
  // Takes the rightmost pixel of the top row and of the bottom row. With the bit order mirrored,
  // the slash would lean the other way and the comparison below would fail.
  for (const auto& [x, y] : slash) {
    if (y == b.y1) top_x = std::max(top_x, x);
    if (y == b.y2) bottom_x = std::max(bottom_x, x);
  }
  EXPECT_GT(top_x, bottom_x);
}

TEST(Bitmap8x8, DrawsUmlautsWithTwoDotsOnTop) {
  for (auto [umlaut, base] : {std::pair{"ä", 'a'}, {"ö", 'o'}, {"ü", 'u'}, {"Ä", 'A'}}) {
    const auto code = static_cast<std::uint8_t>(cp437::from_utf8(umlaut)[0]);
    EXPECT_NE(bitmap_pixels(code), bitmap_pixels(base)) << umlaut;
    // Its top row is the two dots: two runs of pixels with a gap between.
    std::uint8_t top = 0;
    // Finds the first row that isn't blank, since the dots need not start in row 0.
    for (int r = 0; r < 8 && top == 0; ++r) top = glyph_8x8(code)[r];
    int runs = 0;
    // A run starts at a set pixel whose left neighbour is clear. The row 0x66 has runs starting at
    // x = 1 and x = 5, which makes two. Column 0 has no left neighbour and is tested first, which
    // also avoids a shift by -1.
    for (int x = 0; x < 8; ++x)
      if ((top & (0x80 >> x)) && (x == 0 || !(top & (0x80 >> (x - 1))))) ++runs;
    EXPECT_EQ(runs, 2) << umlaut;
  }
}

// --- Stroke fonts: layout ----------------------------------------------------------------

TEST(StrokeFonts, AppendToTheLinesAlreadyThere) {
  // Three lines are already in the vector. Had the call cleared it, the size would lack these 3.
  std::vector<StrokeLine> out(3);
  stroked_text_lines(FONT_TRIPLEX, 1, "A", out);
  EXPECT_EQ(out.size(), 3 + lines_of(FONT_TRIPLEX, 1, "A").size());
  EXPECT_TRUE(lines_of(FONT_SMALL, 4, "").empty());
  EXPECT_EQ(stroked_text_width(FONT_TRIPLEX, 3, ""), 0);
}

TEST(StrokeFonts, SmallFontHasSixPixelsPerCharacter) {
  // Eight characters of 6 pixels make 48. Blanks and the point count like any other character, and
  // below the wide M advances as far as the narrow i.
  EXPECT_EQ(stroked_text_width(FONT_SMALL, 4, "   -5.00"), 48);
  EXPECT_EQ(stroked_text_width(FONT_SMALL, 4, "MMii"), 24);
  // The second character is the first one moved by exactly one cell.
  Pixels shifted;
  for (const auto& [x, y] : stroke_pixels(FONT_SMALL, 4, "7")) shifted.insert({x + 6, y});
  EXPECT_EQ(stroke_pixels(FONT_SMALL, 4, " 7"), shifted);
}

TEST(StrokeFonts, TriplexPlacesEachCharacterAfterTheAdvanceOfThoseBefore) {
  const int w = stroked_text_width(FONT_TRIPLEX, 1, "W");
  const Bounds second = bounds_of(stroke_pixels(FONT_TRIPLEX, 1, "WI"));
  const Bounds alone = bounds_of(stroke_pixels(FONT_TRIPLEX, 1, "I"));
  // Widths and end points are whole pixels, so the sum of the parts may be off by one through
  // rounding.
  EXPECT_NEAR(second.x2, alone.x2 + w, 1);
  EXPECT_NEAR(stroked_text_width(FONT_TRIPLEX, 1, "WI"),
              w + stroked_text_width(FONT_TRIPLEX, 1, "I"), 1);
  // Characters without a stroke glyph advance like a blank.
  EXPECT_TRUE(lines_of(FONT_TRIPLEX, 1, "\xC4").empty());
  EXPECT_EQ(stroked_text_width(FONT_TRIPLEX, 1, "\xC4"), stroked_text_width(FONT_TRIPLEX, 1, " "));
}

TEST(StrokeFonts, TriplexSizesScaleInProportion) {
  const std::string text = "Ag";
  const Bounds b1 = bounds_of(stroke_pixels(FONT_TRIPLEX, 1, text));
  const Bounds b4 = bounds_of(stroke_pixels(FONT_TRIPLEX, 4, text));
  // The size number is not the scale factor: size 4 is twice size 1, not four times. Rows count
  // from the text origin, so the space above the letters must double too.
  EXPECT_NEAR(b4.y1, 2 * b1.y1, 1);
  EXPECT_NEAR(b4.y2, 2 * b1.y2, 1);
  EXPECT_NEAR(b4.x2, 2 * b1.x2, 1);
  // Starting from 0 also demands a positive width at size 1; after that each size must be wider
  // than the one before.
  int last = 0;
  for (int size = 1; size <= 4; ++size) {
    const int w = stroked_text_width(FONT_TRIPLEX, size, " U M L A U F K U R V E N     ");
    EXPECT_GT(w, last) << "size " << size;
    last = w;
  }
}

// Texts the program writes in triplex, where it writes them and how far they may reach.
struct Placement {
  int size;
  const char* text;
  int x;
  int limit;  // first column the text must not reach
};

// GoogleTest finds this overload through the argument's type and uses it to show the parameter in
// failure messages.
void PrintTo(const Placement& p, std::ostream* os) {
  *os << "size " << p.size << " \"" << p.text << "\" at x = " << p.x << ", limit " << p.limit;
}

class TriplexPlacement : public testing::TestWithParam<Placement> {};

TEST_P(TriplexPlacement, FitsItsSpace) {
  const Placement& p = GetParam();
  // In UTF-8 an umlaut takes two bytes and would be laid out as two characters. After the
  // conversion each character is one byte.
  const std::string text = cp437::from_utf8(p.text);
  // Checks the advance width and the drawn pixels separately, because the last stroke of a glyph
  // need not end where its advance ends. For the first text, at x = 50 with limit 600, both must
  // stay below 550.
  EXPECT_LT(p.x + stroked_text_width(FONT_TRIPLEX, p.size, text), p.limit);
  EXPECT_LT(p.x + bounds_of(stroke_pixels(FONT_TRIPLEX, p.size, text)).x2, p.limit);
}

// Title bars reserve 12 pixels per character; the title screen's panel ends at x = 600.
INSTANTIATE_TEST_SUITE_P(
    Texts, TriplexPlacement,
    testing::Values(Placement{4, " U M L A U F K U R V E N     ", 50, 600},
                    Placement{3, "zwei-  und  dreidimensional", 140, 600},
                    Placement{3, "    iterativ berechnet     ", 140, 600},
                    Placement{1, " 3-dimensionale Erdbahn (Kepler I)   ", 228, 228 + 12 * 37},
                    Placement{1, " Erhaltungssätze                     ", 228, 228 + 12 * 37},
                    Placement{1, " Äußeres Sonnensystem   Schrägbild   ", 228, 228 + 12 * 37},
                    Placement{1, " Hohmann-Raumflugbahnen  energetisch ", 228, 228 + 12 * 37},
                    Placement{1, " Relativist. Periheldrehung  (2-dim) ", 228, 228 + 12 * 37},
                    Placement{1, "0123456789.-/()=:*", 0, 12 * 18}),
    [](const testing::TestParamInfo<Placement>& info) {
      // Test names may hold only ASCII letters, digits and underscores, so everything else is
      // dropped, including both bytes of an umlaut: "Erhaltungssätze" at size 1 becomes
      // Size1_Erhaltungsstze. Names must also stay unique within the suite, so new texts need to
      // differ in their letters, digits or size.
      std::string w;
      for (const char* c = info.param.text; *c; ++c)
        if ((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9'))
          w += *c;
      return "Size" + std::to_string(info.param.size) + "_" + w;
    });

// --- Stroke fonts: glyph boxes -----------------------------------------------------------

TEST(StrokeFonts, TriplexSizeOneStaysInsideTheTitleBar) {
  // The bar runs from 4 to 22 rows below the text origin.
  for (int code : text_characters()) {
    const Pixels p = stroke_pixels(FONT_TRIPLEX, 1, one(code));
    // Must come before the bounds, which are meaningless for a glyph without pixels.
    ASSERT_FALSE(p.empty()) << "code " << code;
    const Bounds b = bounds_of(p);
    EXPECT_GE(b.y1, 4) << "code " << code;
    EXPECT_LE(b.y2, 22) << "code " << code;
    EXPECT_GE(b.x1, 0) << "code " << code;
    // A glyph may touch the column where the next character starts but must not go past it.
    EXPECT_LE(b.x2, stroked_text_width(FONT_TRIPLEX, 1, one(code))) << "code " << code;
  }
  // Capitals sit in the middle of the bar.
  const Bounds e = bounds_of(stroke_pixels(FONT_TRIPLEX, 1, "EHT"));
  // The bar's middle row is (4 + 22) / 2 = 13. Dividing by 2.0 keeps half rows that integer
  // division would cut off.
  EXPECT_NEAR((e.y1 + e.y2) / 2.0, 13, 1);
}

TEST(StrokeFonts, SmallFontStaysInsideItsCellForEveryCode) {
  for (int code = 0; code < 256; ++code) {
    const Pixels p = stroke_pixels(FONT_SMALL, 4, one(code));
    // Codes without strokes are allowed here; their inside-out bounds would fail the limits. The
    // loop at the end makes sure no text character slips through this way.
    if (p.empty()) continue;
    const Bounds b = bounds_of(p);
    EXPECT_GE(b.x1, 0) << "code " << code;
    // Columns 0 to 5 are the whole six-pixel cell, so a glyph cannot run into its neighbour.
    EXPECT_LE(b.x2, 5) << "code " << code;
    EXPECT_GE(b.y1, 0) << "code " << code;
    EXPECT_LE(b.y2, 12) << "code " << code;
  }
  for (int code : text_characters())
    EXPECT_FALSE(lines_of(FONT_SMALL, 4, one(code)).empty()) << code;
}

TEST(StrokeFonts, DrawNoLineTwice) {
  for (auto [font, size] : {std::pair{FONT_TRIPLEX, 1}, {FONT_TRIPLEX, 4}, {FONT_SMALL, 4}})
    for (int code : text_characters()) {
      std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> seen;
      for (const StrokeLine& l : lines_of(font, size, one(code))) {
        const std::pair a{l.x1, l.y1}, b{l.x2, l.y2};
        // Puts the smaller end point first, so a line drawn backwards counts as the same line:
        // (2,0)-(0,0) and (0,0)-(2,0) share one entry. insert reports false in .second when the
        // entry was already there. Lines that merely overlap in part count as different.
        EXPECT_TRUE(seen.insert(a < b ? std::pair{a, b} : std::pair{b, a}).second)
            << "font " << font << " size " << size << " code " << code;
      }
    }
}

// --- Stroke fonts: shapes ----------------------------------------------------------------

struct Sized {
  int font;
  int size;
};

void PrintTo(const Sized& c, std::ostream* os) {
  *os << "font " << c.font << " size " << c.size;
}

// Each TEST_P of this class runs once for every font and size listed at the end of the file.
class StrokeShapes : public testing::TestWithParam<Sized> {};

TEST_P(StrokeShapes, DigitsAndSignsAreTellApart) {
  const auto [font, size] = GetParam();
  const std::string chars = "0123456789-./()=:*+xXE";
  for (std::size_t i = 0; i < chars.size(); ++i)
    for (std::size_t j = i + 1; j < chars.size(); ++j)
      EXPECT_NE(stroke_pixels(font, size, chars.substr(i, 1)),
                stroke_pixels(font, size, chars.substr(j, 1)))
          << chars[i] << " and " << chars[j];
}

TEST_P(StrokeShapes, UmlautsAreTheirLetterWithMarksAbove) {
  const auto [font, size] = GetParam();
  const std::pair<const char*, char> cases[] = {{"ä", 'a'}, {"ö", 'o'}, {"ü", 'u'},
                                                {"Ä", 'A'}, {"Ö", 'O'}, {"Ü", 'U'}};
  for (const auto& [umlaut, base] : cases) {
    // The umlaut and its base letter are drawn at the same origin, so their pixels can be compared
    // directly without shifting.
    const Pixels u = stroke_pixels(font, size, cp437::from_utf8(umlaut));
    const Pixels letter = stroke_pixels(font, size, one(base));
    const int letter_top = bounds_of(letter).y1;
    // The marks are the pixels the umlaut has beyond its letter. std::set iterates in sorted
    // order, which set_difference and includes both require.
    Pixels marks;
    std::set_difference(u.begin(), u.end(), letter.begin(), letter.end(),
                        std::inserter(marks, marks.end()));
    // Two separate marks: at least one column free between them.
    ASSERT_GE(marks.size(), 2u) << umlaut;
    const Bounds m = bounds_of(marks);
    // The lowest pixel of the marks must lie in a row above the letter's top row.
    EXPECT_LT(m.y2, letter_top) << umlaut;
    std::set<int> columns;
    for (const auto& [x, y] : marks) columns.insert(x);
    // Counts the columns in use against the span of the marks. Dots in columns 2 and 5 use 2
    // columns out of a span of 4, so there is a gap; a solid bar would use them all and fail.
    EXPECT_LT(columns.size(), static_cast<std::size_t>(m.x2 - m.x1 + 1)) << umlaut;
    // The difference above holds only added pixels and would not reveal missing ones, so this
    // checks that the whole letter is still present.
    EXPECT_TRUE(std::includes(u.begin(), u.end(), letter.begin(), letter.end())) << umlaut;
  }
}

TEST_P(StrokeShapes, SharpSRootAndDegreeHaveShapesOfTheirOwn) {
  const auto [font, size] = GetParam();
  const Pixels sharp_s = stroke_pixels(font, size, "ß"_cp);
  EXPECT_NE(sharp_s, stroke_pixels(font, size, "B"));
  EXPECT_NE(sharp_s, stroke_pixels(font, size, "s"));
  const Bounds b = bounds_of(sharp_s);
  const Bounds lower_s = bounds_of(stroke_pixels(font, size, "s"));
  EXPECT_LT(b.y1, lower_s.y1);  // it has an ascender
  EXPECT_EQ(b.y2, lower_s.y2);  // and stands on the baseline
  EXPECT_FALSE(stroke_pixels(font, size, "√"_cp).empty());
  EXPECT_NE(stroke_pixels(font, size, "√"_cp), stroke_pixels(font, size, "v"));
  // The degree ring sits above the middle of the digits.
  const Bounds ring = bounds_of(stroke_pixels(font, size, "°"_cp));
  const Bounds zero = bounds_of(stroke_pixels(font, size, "0"));
  // Integer division rounds the middle down: a zero from row 5 to row 14 lets the ring reach row 9
  // at most.
  EXPECT_LE(ring.y2, (zero.y1 + zero.y2) / 2);
}

INSTANTIATE_TEST_SUITE_P(Fonts, StrokeShapes,
                         testing::Values(Sized{FONT_TRIPLEX, 1}, Sized{FONT_TRIPLEX, 3},
                                         Sized{FONT_SMALL, 4}),
                         [](const testing::TestParamInfo<Sized>& info) {
                           // The size completes the name, giving Triplex1, Triplex3 and Small4,
                           // since the font alone would name two cases alike.
                           return std::string(info.param.font == FONT_SMALL ? "Small" : "Triplex") +
                                  std::to_string(info.param.size);
                         });

}  // namespace
