// Build-time generator of the screen font tables: the 8x8 bitmap glyph of every code page 437
// character, looked up through the Unicode tables of console fonts, and the raw glyphs of the
// two stroke fonts. Usage:
//   umlauf_fontgen OUT_DIR --bitmap FONT.psf.gz... --triplex FONT.jhf --small FONT.jhf
// Writes OUT_DIR/font_tables.h and OUT_DIR/font_tables.cpp.
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "hershey_font.h"
#include "machine/cp437.h"
#include "psf_font.h"

namespace {

using Bitmap = std::array<std::uint8_t, 8>;

// The symbols code page 437 shows for the bytes 1..31 and 127.
constexpr char32_t kLowSymbols[32] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

char32_t code_point(int code) {
  if (code < 32) return kLowSymbols[code];
  if (code == 127) return 0x2302;
  return cp437::to_unicode(static_cast<std::uint8_t>(code));
}

// Look-alike code points tried when no font has the character itself.
constexpr std::pair<char32_t, char32_t> kAlternates[] = {
    {0x25BA, 0x25B6}, {0x25C4, 0x25C0}, {0x00A0, 0x0020}, {0x2219, 0x00B7}};

// The Greek letters of the 8x8 console fonts carry other characters' bitmaps (alpha shows a
// sharp s, Gamma a box corner: seen in console-setup 1.221), so they are never taken from there.
bool trusted(char32_t c) {
  return c < 0x0391 || c > 0x03C9;
}

std::optional<Bitmap> find_glyph(const std::vector<PsfFont>& fonts, char32_t c) {
  if (!trusted(c)) return std::nullopt;
  for (const PsfFont& f : fonts) {
    const auto it = f.glyph_of.find(c);
    if (it == f.glyph_of.end()) continue;
    Bitmap b{};
    for (int r = 0; r < 8; ++r) b[r] = f.glyphs[it->second][r];
    return b;
  }
  return std::nullopt;
}

// Umlaut made of its base letter: capitals are squeezed by one row to make room for the dots.
std::optional<Bitmap> compose_umlaut(const std::vector<PsfFont>& fonts, char32_t c) {
  char32_t base = 0;
  switch (c) {
    case 0x00C4:
      base = 'A';
      break;
    case 0x00D6:
      base = 'O';
      break;
    case 0x00DC:
      base = 'U';
      break;
    case 0x00E4:
      base = 'a';
      break;
    case 0x00F6:
      base = 'o';
      break;
    case 0x00FC:
      base = 'u';
      break;
    case 0x00EB:
      base = 'e';
      break;
    case 0x00EF:
      base = 0x0131;
      break;
    case 0x00FF:
      base = 'y';
      break;
    default:
      return std::nullopt;
  }
  std::optional<Bitmap> b = find_glyph(fonts, base);
  if (!b) return std::nullopt;
  std::uint8_t ink = 0;
  for (std::uint8_t row : *b) ink |= row;
  if (ink == 0) return std::nullopt;
  const auto left = static_cast<std::uint8_t>(std::bit_floor(ink));
  const auto right = static_cast<std::uint8_t>(ink & -ink);
  Bitmap out = *b;
  if ((*b)[0] != 0 || (*b)[1] != 0)  // a capital: drop its second row
    out = Bitmap{0, (*b)[0], (*b)[2], (*b)[3], (*b)[4], (*b)[5], (*b)[6], (*b)[7]};
  out[0] = static_cast<std::uint8_t>(left | right);
  return out;
}

Bitmap mirrored(Bitmap b) {
  for (std::uint8_t& row : b) {
    std::uint8_t m = 0;
    for (int i = 0; i < 8; ++i)
      if (row & (1 << i)) m |= static_cast<std::uint8_t>(0x80 >> i);
    row = m;
  }
  return b;
}

std::array<Bitmap, 256> build_bitmaps(const std::vector<PsfFont>& fonts) {
  std::array<Bitmap, 256> table{};
  std::string blank;
  for (int code = 1; code < 256; ++code) {
    const char32_t c = code_point(code);
    std::optional<Bitmap> b = find_glyph(fonts, c);
    for (const auto& [from, to] : kAlternates)
      if (!b && from == c) b = find_glyph(fonts, to);
    if (!b) b = compose_umlaut(fonts, c);
    if (!b && c == 0x2310) {  // reversed not sign
      if (auto n = find_glyph(fonts, 0x00AC)) b = mirrored(*n);
    }
    if (b) {
      table[code] = *b;
    } else {
      char hex[16];
      std::snprintf(hex, sizeof hex, " %d", code);
      blank += hex;
    }
  }
  if (!blank.empty())
    std::cerr << "umlauf_fontgen: no 8x8 glyph for code page 437 codes" << blank << '\n';
  return table;
}

std::string escape_comment(int code) {
  if (code < 32 || code >= 127) return "";
  if (code == '\\') return " '\\\\'";
  return std::string(" '") + static_cast<char>(code) + "'";
}

void write_bitmaps(std::ostream& out, const std::array<Bitmap, 256>& table) {
  out << "const std::uint8_t kBitmap8x8[256][8] = {\n";
  for (int code = 0; code < 256; ++code) {
    out << "    {";
    for (int r = 0; r < 8; ++r) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", table[code][r]);
      out << hex << (r < 7 ? ", " : "");
    }
    out << "},  // " << code << escape_comment(code) << '\n';
  }
  out << "};\n\n";
}

void write_stroke_font(std::ostream& out, const std::string& name,
                       const std::vector<HersheyGlyph>& glyphs) {
  std::ostringstream points;
  std::ostringstream index;
  int at = 0;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const HersheyGlyph& g = glyphs[i];
    const int first = at;
    points << "    ";
    for (std::size_t s = 0; s < g.strokes.size(); ++s) {
      if (s > 0) {
        points << "kPenUp, kPenUp, ";
        ++at;
      }
      for (const HersheyPoint& p : g.strokes[s]) {
        points << p.x << ", " << p.y << ", ";
        ++at;
      }
    }
    points << "// " << (32 + i) << escape_comment(static_cast<int>(32 + i)) << '\n';
    index << "    {" << g.left << ", " << g.right << ", " << first << ", " << (at - first)
          << "},  // " << (32 + i) << escape_comment(static_cast<int>(32 + i)) << '\n';
  }
  out << "const std::int8_t k" << name << "Points[] = {\n"
      << points.str() << "    0};\n\n"
      << "const StrokeGlyph k" << name << "Glyphs[kStrokeGlyphCount] = {\n"
      << index.str() << "};\n\n";
}

std::vector<HersheyGlyph> read_stroke_font(const std::string& path) {
  std::vector<HersheyGlyph> glyphs = read_jhf(path);
  if (glyphs.size() < 95)
    throw std::runtime_error(path + ": fewer than the 95 printable ASCII glyphs");
  glyphs.resize(96);  // printable ASCII from the blank on, plus the font's extra glyph
  for (const HersheyGlyph& g : glyphs)
    for (const auto& s : g.strokes)
      for (const HersheyPoint& p : s)
        if (p.x < -100 || p.x > 100 || p.y < -100 || p.y > 100)
          throw std::runtime_error(path + ": coordinate out of range");
  return glyphs;
}

constexpr const char* kHeader = R"(// Generated by umlauf_fontgen at build time; do not edit.
// Raw tables of the screen fonts; platform/fonts.cpp turns them into glyphs.
#pragma once

#include <cstdint>

namespace font_tables {

// Eight rows per code page 437 character, bit 7 the leftmost pixel.
extern const std::uint8_t kBitmap8x8[256][8];

// A stroke glyph: side bearings in font units and its run of vertices in the points table.
struct StrokeGlyph {
  std::int8_t left = 0, right = 0;
  std::uint16_t first = 0, count = 0;
};

// Stroke glyphs cover the codes 32..126 and one extra glyph (index 95). Points are (x, y)
// pairs in font units, y downwards, capitals from y = -12 to the baseline y = 9; a pair
// (kPenUp, kPenUp) lifts the pen.
inline constexpr int kFirstStrokeCode = 32;
inline constexpr int kStrokeGlyphCount = 96;
inline constexpr std::int8_t kPenUp = -128;

extern const StrokeGlyph kTriplexGlyphs[kStrokeGlyphCount];
extern const std::int8_t kTriplexPoints[];
extern const StrokeGlyph kSmallGlyphs[kStrokeGlyphCount];
extern const std::int8_t kSmallPoints[];

// Acknowledgement that must travel with the stroke font data.
extern const char kStrokeFontNotice[];

}  // namespace font_tables
)";

constexpr const char* kNotice =
    "The Hershey Fonts were originally created by Dr. A. V. Hershey while working at the "
    "U. S. National Bureau of Standards. The format of the Font data in this distribution "
    "was originally created by James Hurt, Cognition, Inc., 900 Technology Park Drive, "
    "Billerica, MA 01821.";

void write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc < 2)
      throw std::runtime_error("usage: umlauf_fontgen OUT_DIR --bitmap F... --triplex F --small F");
    const std::filesystem::path out_dir = argv[1];
    std::vector<std::string> bitmap_paths;
    std::string triplex_path, small_path;
    std::string* single = nullptr;
    bool in_bitmaps = false;
    for (int i = 2; i < argc; ++i) {
      const std::string a = argv[i];
      if (a == "--bitmap") {
        in_bitmaps = true;
      } else if (a == "--triplex" || a == "--small") {
        in_bitmaps = false;
        single = a == "--triplex" ? &triplex_path : &small_path;
      } else if (in_bitmaps) {
        bitmap_paths.push_back(a);
      } else if (single) {
        *single = a;
        single = nullptr;
      } else {
        throw std::runtime_error("unexpected argument " + a);
      }
    }
    if (bitmap_paths.empty() || triplex_path.empty() || small_path.empty())
      throw std::runtime_error("need --bitmap, --triplex and --small font files");

    std::vector<PsfFont> fonts;
    for (const std::string& p : bitmap_paths) {
      PsfFont f = read_psf(p);
      if (f.width != 8 || f.height != 8) throw std::runtime_error(p + ": not an 8x8 font");
      if (f.glyph_of.empty()) throw std::runtime_error(p + ": no Unicode table");
      fonts.push_back(std::move(f));
    }
    const std::array<Bitmap, 256> bitmaps = build_bitmaps(fonts);
    const std::vector<HersheyGlyph> triplex = read_stroke_font(triplex_path);
    const std::vector<HersheyGlyph> small = read_stroke_font(small_path);

    std::ostringstream src;
    src << "// Generated by umlauf_fontgen at build time from";
    for (const std::string& p : bitmap_paths)
      src << ' ' << std::filesystem::path(p).filename().string();
    src << ' ' << std::filesystem::path(triplex_path).filename().string() << ' '
        << std::filesystem::path(small_path).filename().string() << "; do not edit.\n"
        << "#include \"font_tables.h\"\n\nnamespace font_tables {\n\n";
    write_bitmaps(src, bitmaps);
    write_stroke_font(src, "Triplex", triplex);
    write_stroke_font(src, "Small", small);
    src << "const char kStrokeFontNotice[] =\n    \"" << kNotice
        << "\";\n\n}  // namespace font_tables\n";

    std::filesystem::create_directories(out_dir);
    write_file(out_dir / "font_tables.h", kHeader);
    write_file(out_dir / "font_tables.cpp", src.str());
  } catch (const std::exception& e) {
    std::cerr << "umlauf_fontgen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
