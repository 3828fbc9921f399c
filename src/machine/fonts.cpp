// The three screen fonts: 8x8 glyph lookup, and the stroke fonts' glyphs (the German and other
// accented letters, sharp s and a few signs composed from the ASCII ones) laid out and scaled.
#include "machine/fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "font_tables.h"
#include "machine/raster.h"

const std::uint8_t* glyph_8x8(std::uint8_t code) {
  return font_tables::kBitmap8x8[code];
}

namespace {

// Stroke glyphs are built in font units: y grows downwards, capitals reach from y = -12 to
// the baseline y = 9, the x-height is y = -5 and descenders end at y = 16.
struct Point {
  int x = 0, y = 0;
};
using Polyline = std::vector<Point>;

struct Glyph {
  int left = 0, right = 0;  // advance = right - left
  std::vector<Polyline> strokes;
};

// How a font draws the marks it adds: the triplex font doubles them to match its heavy
// strokes, the small font draws them with single pixels.
struct MarkStyle {
  bool heavy = false;
  int capital_y = 0;  // centre of a mark above a capital
  int lower_y = 0;    // centre of a mark above a small letter
  int dot_dx = 0;     // half the distance of the two umlaut dots
};

constexpr MarkStyle kTriplexMarks{true, -16, -11, 4};
constexpr MarkStyle kSmallMarks{false, -17, -11, 3};

struct Box {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool empty = true;
};

Box ink_box(const Glyph& g) {
  Box b;
  for (const Polyline& s : g.strokes)
    for (const Point& p : s) {
      if (b.empty) {
        b = {p.x, p.y, p.x, p.y, false};
      } else {
        b.x1 = std::min(b.x1, p.x);
        b.y1 = std::min(b.y1, p.y);
        b.x2 = std::max(b.x2, p.x);
        b.y2 = std::max(b.y2, p.y);
      }
    }
  return b;
}

Glyph table_glyph(const font_tables::StrokeGlyph* glyphs, const std::int8_t* points, int index) {
  const font_tables::StrokeGlyph& t = glyphs[index];
  Glyph g{t.left, t.right, {}};
  Polyline line;
  for (int i = t.first; i < t.first + t.count; ++i) {
    const int x = points[2 * i], y = points[2 * i + 1];
    if (x == font_tables::kPenUp) {
      if (!line.empty()) g.strokes.push_back(std::move(line));
      line.clear();
    } else {
      line.push_back({x, y});
    }
  }
  if (!line.empty()) g.strokes.push_back(std::move(line));
  // Some glyphs come with bearings that leave no room (the triplex J has an advance of 0):
  // give those the width of their ink and three units either side.
  const Box ink = ink_box(g);
  if (g.right <= g.left && !ink.empty) {
    g.left = ink.x1 - 3;
    g.right = ink.x2 + 3;
  }
  return g;
}

void add(Glyph& g, Polyline line, int dx = 0, int dy = 0) {
  for (Point& p : line) p = {p.x + dx, p.y + dy};
  g.strokes.push_back(std::move(line));
}

// A dot: the small font's is one pixel, the triplex one a filled 2x2 square like its i dot.
void add_dot(Glyph& g, const MarkStyle& m, int x, int y) {
  if (!m.heavy) {
    add(g, {{x, y}});
    return;
  }
  add(g, {{x - 1, y - 1}, {x - 1, y + 1}, {x + 1, y + 1}, {x + 1, y - 1}, {x - 1, y - 1}});
  add(g, {{x, y - 1}, {x, y + 1}});
  add(g, {{x - 1, y}, {x + 1, y}});
}

// A line the triplex font draws twice, one unit apart, to give it weight.
void add_line(Glyph& g, const MarkStyle& m, Polyline line) {
  if (m.heavy) add(g, line, 1, 0);
  add(g, std::move(line));
}

enum class Mark { kDiaeresis, kAcute, kGrave, kCircumflex, kRing, kTilde, kCedilla };

void add_mark(Glyph& g, const Box& base, const MarkStyle& m, Mark mark) {
  const int cx = (base.x1 + base.x2) / 2;
  const bool capital = base.y1 < -8;
  const int cy = capital ? m.capital_y : m.lower_y;
  switch (mark) {
    case Mark::kDiaeresis:
      add_dot(g, m, cx - m.dot_dx, cy);
      add_dot(g, m, cx + m.dot_dx, cy);
      break;
    case Mark::kAcute:
      add_line(g, m, {{cx - 1, cy + 2}, {cx + 2, cy - 2}});
      break;
    case Mark::kGrave:
      add_line(g, m, {{cx + 1, cy + 2}, {cx - 2, cy - 2}});
      break;
    case Mark::kCircumflex:
      add_line(g, m, {{cx - 3, cy + 1}, {cx, cy - 2}, {cx + 3, cy + 1}});
      break;
    case Mark::kRing:
      add(g, {{cx, cy - 2}, {cx + 2, cy}, {cx, cy + 2}, {cx - 2, cy}, {cx, cy - 2}});
      break;
    case Mark::kTilde:
      add_line(g, m, {{cx - 4, cy + 1}, {cx - 2, cy - 1}, {cx + 2, cy + 1}, {cx + 4, cy - 1}});
      break;
    case Mark::kCedilla:
      add_line(g, m, {{cx, 9}, {cx, 11}, {cx + 2, 12}, {cx + 1, 14}, {cx - 2, 14}});
      break;
  }
}

// The letter without the strokes that lie wholly above the x-height (the dot of i and j).
Glyph dotless(Glyph g) {
  std::erase_if(g.strokes, [](const Polyline& s) {
    return std::all_of(s.begin(), s.end(), [](const Point& p) { return p.y < -6; });
  });
  return g;
}

Glyph sharp_s(const MarkStyle& m) {
  Glyph g{-9, 10, {}};
  const Polyline bowls = {{-5, 9}, {-5, -6}, {-4, -9}, {-2, -11}, {0, -12}, {2, -12}, {4, -11},
                          {5, -9}, {5, -7},  {4, -5},  {2, -4},   {0, -4},  {3, -3},  {5, -1},
                          {6, 2},  {6, 5},   {5, 7},   {3, 9},    {0, 9}};
  add(g, bowls);
  if (m.heavy) {
    add(g, bowls, 1, 0);
    add(g, {{-6, 9}, {-6, -6}});
    add(g, {{-8, 9}, {-3, 9}});
  }
  return g;
}

// The root sign; the small font draws it as a plain check mark, which its few pixels show
// more clearly.
Glyph square_root(const MarkStyle& m) {
  if (!m.heavy) {
    Glyph g{-7, 9, {}};
    add(g, {{-4, 1}, {-1, 9}, {5, -12}});
    return g;
  }
  Glyph g{-10, 14, {}};
  add(g, {{-8, 0}, {-5, -2}, {0, 9}, {7, -15}, {12, -15}});
  add(g, {{-5, -1}, {0, 8}}, 1, 0);
  return g;
}

Glyph plus_minus(const MarkStyle& m) {
  Glyph g{-10, 10, {}};
  add_line(g, m, {{0, -10}, {0, 4}});
  add(g, {{-7, -3}, {7, -3}});
  add(g, {{-7, 8}, {7, 8}});
  if (m.heavy) {
    add(g, {{-7, -2}, {7, -2}});
    add(g, {{-7, 9}, {7, 9}});
  }
  return g;
}

Glyph degree(const Glyph& extra, const MarkStyle& m) {
  if (!extra.strokes.empty()) return extra;  // the fonts' extra glyph is a degree ring
  Glyph g{-6, 6, {}};
  add_line(
      g, m,
      {{-1, -12}, {1, -12}, {3, -10}, {3, -8}, {1, -6}, {-1, -6}, {-3, -8}, {-3, -10}, {-1, -12}});
  return g;
}

Glyph divide(const Glyph& minus, const MarkStyle& m) {
  Glyph g = minus;
  const Box b = ink_box(minus);
  const int cx = (b.x1 + b.x2) / 2;
  add_dot(g, m, cx, b.y1 - 5);
  add_dot(g, m, cx, b.y2 + 5);
  return g;
}

Glyph middle_dot(const MarkStyle& m) {
  Glyph g{-5, 5, {}};
  add_dot(g, m, 0, -2);
  return g;
}

// Superscript two: the thin digit of the small font at 3/5 size, its top at the capital height
// (the heavy one would fill up at this size).
Glyph superscript_two(const Glyph& two) {
  Glyph g{two.left * 3 / 5, two.right * 3 / 5, {}};
  for (const Polyline& s : two.strokes) {
    Polyline line;
    for (const Point& p : s) line.push_back({p.x * 3 / 5, (p.y + 12) * 3 / 5 - 12});
    g.strokes.push_back(std::move(line));
  }
  return g;
}

// Micro sign: u with its left stem (where its first stroke starts) carried down.
Glyph micro(const Glyph& u, const MarkStyle& m) {
  Glyph g = u;
  if (u.strokes.empty()) return g;
  const Point top = u.strokes.front().front();
  add_line(g, m, {top, {top.x, 16}});
  return g;
}

struct Composed {
  std::uint8_t code;
  char base;
  Mark mark;
};

// Accented letters of the code page, as base letter and mark.
constexpr Composed kAccented[] = {
    {128, 'C', Mark::kCedilla},    {129, 'u', Mark::kDiaeresis}, {130, 'e', Mark::kAcute},
    {131, 'a', Mark::kCircumflex}, {132, 'a', Mark::kDiaeresis}, {133, 'a', Mark::kGrave},
    {134, 'a', Mark::kRing},       {135, 'c', Mark::kCedilla},   {136, 'e', Mark::kCircumflex},
    {137, 'e', Mark::kDiaeresis},  {138, 'e', Mark::kGrave},     {139, 'i', Mark::kDiaeresis},
    {140, 'i', Mark::kCircumflex}, {141, 'i', Mark::kGrave},     {142, 'A', Mark::kDiaeresis},
    {143, 'A', Mark::kRing},       {144, 'E', Mark::kAcute},     {147, 'o', Mark::kCircumflex},
    {148, 'o', Mark::kDiaeresis},  {149, 'o', Mark::kGrave},     {150, 'u', Mark::kCircumflex},
    {151, 'u', Mark::kGrave},      {152, 'y', Mark::kDiaeresis}, {153, 'O', Mark::kDiaeresis},
    {154, 'U', Mark::kDiaeresis},  {160, 'a', Mark::kAcute},     {161, 'i', Mark::kAcute},
    {162, 'o', Mark::kAcute},      {163, 'u', Mark::kAcute},     {164, 'n', Mark::kTilde},
    {165, 'N', Mark::kTilde}};

using GlyphSet = std::array<Glyph, 256>;

GlyphSet build_glyphs(const font_tables::StrokeGlyph* glyphs, const std::int8_t* points,
                      const MarkStyle& m) {
  GlyphSet set;
  const Glyph space = table_glyph(glyphs, points, 0);
  set.fill(space);
  for (int c = 32; c < 127; ++c)
    set[c] = table_glyph(glyphs, points, c - font_tables::kFirstStrokeCode);
  for (const Composed& a : kAccented) {
    const unsigned char base = static_cast<unsigned char>(a.base);
    Glyph g = base == 'i' ? dotless(set[base]) : set[base];
    add_mark(g, ink_box(g), m, a.mark);
    set[a.code] = std::move(g);
  }
  set[225] = sharp_s(m);
  set[230] = micro(set['u'], m);
  set[241] = plus_minus(m);
  set[246] = divide(set['-'], m);
  set[248] = degree(table_glyph(glyphs, points, font_tables::kStrokeGlyphCount - 1), m);
  set[249] = middle_dot(m);
  set[250] = middle_dot(m);
  set[251] = square_root(m);
  set[253] = superscript_two(table_glyph(font_tables::kSmallGlyphs, font_tables::kSmallPoints,
                                         '2' - font_tables::kFirstStrokeCode));
  return set;
}

const GlyphSet& triplex_glyphs() {
  static const GlyphSet set =
      build_glyphs(font_tables::kTriplexGlyphs, font_tables::kTriplexPoints, kTriplexMarks);
  return set;
}

const GlyphSet& small_glyphs() {
  static const GlyphSet set =
      build_glyphs(font_tables::kSmallGlyphs, font_tables::kSmallPoints, kSmallMarks);
  return set;
}

int round_px(double v) {
  return static_cast<int>(std::floor(v + 0.5));
}

// Triplex: proportional, (size + 2) / 6 pixels per font unit, so size 1 draws capitals 10.5
// pixels high and size 4 21 pixels. Row 0 of the text is 15.5 units above the capitals, which
// centres the capitals of size 1 in the 18-pixel title bar that starts 4 rows below the origin.
constexpr double kTriplexTopUnits = -27.5;

double triplex_scale(int size) {
  return (std::clamp(size, 1, 10) + 2) / 6.0;
}

// Small: fixed pitch. At size 4 every character has a 6 x 12 pixel cell; its ink stays in the
// cell's first 5 columns and rows 0..12, capitals from row 2 to the baseline at row 9. Wider
// or taller glyphs are narrowed or shortened to fit.
constexpr double kSmallTopUnits = -18.0;
constexpr int kBaselineUnits = 9;

double small_factor(int size) {
  return std::clamp(size, 1, 10) / 4.0;
}

struct Segment {
  int x1, y1, x2, y2;
  auto key() const { return std::tuple(x1, y1, x2, y2); }
};

// Emits the strokes of one glyph once each: heavy strokes often round onto the same pixels.
template <typename Map>
void emit(const Glyph& g, Map to_px, std::vector<StrokeLine>& out) {
  std::vector<Segment> segs;
  for (const Polyline& s : g.strokes) {
    Point a = to_px(s.front());
    if (s.size() == 1) segs.push_back({a.x, a.y, a.x, a.y});
    for (std::size_t i = 1; i < s.size(); ++i) {
      const Point b = to_px(s[i]);
      if (a.x < b.x || (a.x == b.x && a.y <= b.y))
        segs.push_back({a.x, a.y, b.x, b.y});
      else
        segs.push_back({b.x, b.y, a.x, a.y});
      a = b;
    }
  }
  std::sort(segs.begin(), segs.end(),
            [](const Segment& l, const Segment& r) { return l.key() < r.key(); });
  segs.erase(std::unique(segs.begin(), segs.end(),
                         [](const Segment& l, const Segment& r) { return l.key() == r.key(); }),
             segs.end());
  // A dot at the end of a line of the same glyph adds nothing.
  const auto covered = [&](const Segment& d) {
    return std::any_of(segs.begin(), segs.end(), [&](const Segment& l) {
      return (l.x1 != l.x2 || l.y1 != l.y2) &&
             ((l.x1 == d.x1 && l.y1 == d.y1) || (l.x2 == d.x1 && l.y2 == d.y1));
    });
  };
  for (const Segment& s : segs) {
    const bool dot = s.x1 == s.x2 && s.y1 == s.y2;
    if (!dot || !covered(s)) out.push_back({s.x1, s.y1, s.x2, s.y2});
  }
}

void triplex_lines(int size, std::string_view text, std::vector<StrokeLine>& out) {
  const GlyphSet& set = triplex_glyphs();
  const double s = triplex_scale(size);
  int pen = 0;  // font units; positions are rounded only at the end, so no error builds up
  for (char ch : text) {
    const Glyph& g = set[static_cast<unsigned char>(ch)];
    const int origin = pen - g.left;
    emit(
        g,
        [&](Point p) {
          return Point{round_px((origin + p.x) * s), round_px((p.y - kTriplexTopUnits) * s)};
        },
        out);
    pen += g.right - g.left;
  }
}

void small_lines(int size, std::string_view text, std::vector<StrokeLine>& out) {
  const GlyphSet& set = small_glyphs();
  const double k = small_factor(size);
  const double pitch = 6 * k, ink_width = 4 * k, height = 12 * k, unit = k / 3;
  const double baseline = (kBaselineUnits - kSmallTopUnits) * unit;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph& g = set[static_cast<unsigned char>(text[i])];
    const Box b = ink_box(g);
    if (b.empty) continue;
    double sx = unit, sy = unit;
    if (b.x2 > b.x1) sx = std::min(sx, ink_width / (b.x2 - b.x1));
    if (b.y1 < kBaselineUnits) sy = std::min(sy, baseline / (kBaselineUnits - b.y1));
    if (b.y2 > kBaselineUnits) sy = std::min(sy, (height - baseline) / (b.y2 - kBaselineUnits));
    const double cell = i * pitch + ink_width / 2, cx = (b.x1 + b.x2) / 2.0;
    emit(
        g,
        [&](Point p) {
          return Point{round_px(cell + (p.x - cx) * sx),
                       round_px(baseline + (p.y - kBaselineUnits) * sy)};
        },
        out);
  }
}

}  // namespace

void stroked_text_lines(int font, int size, std::string_view text, std::vector<StrokeLine>& out) {
  if (font == FONT_SMALL)
    small_lines(size, text, out);
  else
    triplex_lines(size, text, out);
}

int stroked_text_width(int font, int size, std::string_view text) {
  if (font == FONT_SMALL) return round_px(text.size() * 6 * small_factor(size));
  const GlyphSet& set = triplex_glyphs();
  int units = 0;
  for (char ch : text) {
    const Glyph& g = set[static_cast<unsigned char>(ch)];
    units += g.right - g.left;
  }
  return round_px(units * triplex_scale(size));
}
