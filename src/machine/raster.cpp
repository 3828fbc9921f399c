// The raster: two 640x480 pages of palette numbers and the drawing operations on them.
#include "machine/raster.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "machine/fonts.h"

RasterState raster;

namespace {

constexpr int kCoordLimit = 1 << 20;

// The clock of the column stamps; it outlives every raster reset.
std::uint64_t write_clock = 0;

// Stamps the strips of screen columns x1..x2 (either order, cut to the screen) of the active page.
void touch_columns(long long x1, long long x2) {
  if (x1 > x2) std::swap(x1, x2);
  x1 = std::max(x1, 0LL);
  x2 = std::min(x2, static_cast<long long>(kScreenWidth - 1));
  if (x1 > x2) return;
  auto& stamps = raster.column_stamps[raster.active_page];
  const std::uint64_t now = ++write_clock;
  for (long long k = x1 / kColumnStripWidth; k <= x2 / kColumnStripWidth; ++k)
    stamps[static_cast<std::size_t>(k)] = now;
}

std::uint8_t* active() {
  return raster.pages[raster.active_page].data();
}

// Where drawing may write, in viewport coordinates: the screen always, the viewport when
// clipping is on.
struct Limits {
  int lo_x, lo_y, hi_x, hi_y;
  bool hold(int x, int y) const { return x >= lo_x && x <= hi_x && y >= lo_y && y <= hi_y; }
};

Limits limits() {
  const Viewport& v = raster.view;
  Limits l{-v.x1, -v.y1, kScreenWidth - 1 - v.x1, kScreenHeight - 1 - v.y1};
  if (v.clip) {
    l.lo_x = std::max(l.lo_x, 0);
    l.lo_y = std::max(l.lo_y, 0);
    l.hi_x = std::min(l.hi_x, v.x2 - v.x1);
    l.hi_y = std::min(l.hi_y, v.y2 - v.y1);
  }
  return l;
}

// Writes one pixel given in viewport coordinates, within the limits.
void plot(int x, int y, int color, int mode) {
  const Viewport& v = raster.view;
  if (!limits().hold(x, y)) return;
  const int sx = x + v.x1, sy = y + v.y1;
  std::uint8_t& p = active()[sy * kScreenWidth + sx];
  p = static_cast<std::uint8_t>(mode == XOR_MODE ? (p ^ color) & 15 : color & 15);
  ++raster.generation;
  raster.column_stamps[raster.active_page][sx / kColumnStripWidth] = ++write_clock;
}

void horizontal(int x1, int x2, int y, int color, int mode) {
  if (x1 > x2) std::swap(x1, x2);
  for (int x = x1; x <= x2; ++x) plot(x, y, color, mode);
}

// COUNT pixels from P set to COLOR. Most fills are a few pixels wide (a character cell of the
// readout): plain stores there, where a call to memset costs more than the fill, in the
// browser most of all.
void fill_span(std::uint8_t* p, int count, std::uint8_t color) {
  if (count > 32) {
    std::memset(p, color, static_cast<std::size_t>(count));
    return;
  }
  const std::uint64_t colors = 0x0101010101010101ull * color;
  for (; count >= 8; count -= 8, p += 8) std::memcpy(p, &colors, 8);
  // The rest without a loop, which the compiler would make a memset again.
  if (count & 4) std::memcpy(p, &colors, 4), p += 4;
  if (count & 2) std::memcpy(p, &colors, 2), p += 2;
  if (count & 1) *p = color;
}

// Each byte of a glyph row spread to eight bytes: 0xFF where the bit is set, leftmost first.
struct RowMasks {
  std::uint64_t m[256] = {};
  constexpr RowMasks() {
    for (int b = 0; b < 256; ++b)
      for (int c = 0; c < 8; ++c)
        if (b & (0x80 >> c)) m[b] |= std::uint64_t{0xFF} << (8 * c);
  }
};
constexpr RowMasks kRowMasks;
// The masks are laid out for a little-endian load: the first byte in memory is the leftmost pixel.
static_assert(std::endian::native == std::endian::little);

// Text in the 8x8 font, every glyph pixel a size x size square, always copied (the write mode
// is for lines). Where it may be cut is decided once for the whole string: text that lies
// inside the limits is written a glyph row at a time, other text pixel by pixel.
void bitmap_text(int x, int y, std::string_view text, int color) {
  if (text.empty()) return;
  const Viewport& v = raster.view;
  const int size = raster.font_size;
  // The limits in screen coordinates.
  const Limits in_view = limits();
  const int lo_x = in_view.lo_x + v.x1, lo_y = in_view.lo_y + v.y1;
  const int hi_x = in_view.hi_x + v.x1, hi_y = in_view.hi_y + v.y1;
  const long long sx0 = static_cast<long long>(x) + v.x1, sy0 = static_cast<long long>(y) + v.y1;
  const long long sx1 = sx0 + static_cast<long long>(text.size()) * 8 * size - 1;
  const long long sy1 = sy0 + 8 * size - 1;
  if (sx1 < lo_x || sx0 > hi_x || sy1 < lo_y || sy0 > hi_y) return;
  const auto ink = static_cast<std::uint8_t>(color & 15);
  std::uint8_t* page = active();
  ++raster.generation;
  touch_columns(std::max<long long>(sx0, lo_x), std::min<long long>(sx1, hi_x));

  if (size == 1 && sx0 >= lo_x && sx1 <= hi_x && sy0 >= lo_y && sy1 <= hi_y) {
    const std::uint64_t inks = 0x0101010101010101ull * ink;
    std::uint8_t* origin = page + sy0 * kScreenWidth + sx0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const std::uint8_t* rows = glyph_8x8(static_cast<std::uint8_t>(text[i]));
      std::uint8_t* cell = origin + 8 * i;
      for (int r = 0; r < 8; ++r) {
        if (!rows[r]) continue;
        const std::uint64_t mask = kRowMasks.m[rows[r]];
        std::uint8_t* p = cell + r * kScreenWidth;
        std::uint64_t word = 0;
        std::memcpy(&word, p, 8);
        word = (word & ~mask) | (inks & mask);
        std::memcpy(p, &word, 8);
      }
    }
    return;
  }

  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint8_t* rows = glyph_8x8(static_cast<std::uint8_t>(text[i]));
    const long long cx = sx0 + static_cast<long long>(i) * 8 * size;
    if (cx > hi_x || cx + 8 * size - 1 < lo_x) continue;
    for (int r = 0; r < 8 * size; ++r) {
      const long long py = sy0 + r;
      const std::uint8_t bits = rows[r / size];
      if (py < lo_y || py > hi_y || !bits) continue;
      std::uint8_t* line = page + py * kScreenWidth;
      for (int c = 0; c < 8 * size; ++c) {
        const long long px = cx + c;
        if (px >= lo_x && px <= hi_x && (bits & (0x80 >> (c / size)))) line[px] = ink;
      }
    }
  }
}

}  // namespace

int REGISTERGRAPHDRIVER() {
  return 0;
}
int REGISTERGRAPHFONT(int) {
  return 0;
}

void INITGRAPH(int, int, std::string_view) {
  raster = RasterState{};
}
void SETGRAPHMODE(int) {
  for (auto& page : raster.pages) std::fill(page.begin(), page.end(), 0);
  raster.view = Viewport{};
  raster.active_page = raster.visual_page = 0;
  ++raster.generation;
  for (auto& stamps : raster.column_stamps) stamps.fill(++write_clock);
}
void CLOSEGRAPH() {}

void SETCOLOR(int color) {
  raster.color = color & 15;
}
int GETCOLOR() {
  return raster.color;
}
void SETBKCOLOR(int color) {
  raster.bk_color = color & 15;
}
void SETLINESTYLE(int, int, int) {}  // every line is solid and one pixel wide
void SETFILLSTYLE(int style, int color) {
  raster.fill_style = style;
  raster.fill_color = color & 15;
}
void SETWRITEMODE(int mode) {
  raster.write_mode = mode == XOR_MODE ? XOR_MODE : COPY_MODE;
}
void SETTEXTSTYLE(int font, int, int size) {
  raster.font = font;
  raster.font_size = std::clamp(size, 1, 10);
}
void SETVIEWPORT(int x1, int y1, int x2, int y2, bool clip) {
  raster.view = {x1, y1, x2, y2, clip};
}
void SETACTIVEPAGE(int page) {
  raster.active_page = page & 1;
}
void SETVISUALPAGE(int page) {
  raster.visual_page = page & 1;
  ++raster.generation;
}

void PUTPIXEL(int x, int y, int color) {
  plot(x, y, color, COPY_MODE);
}

int GETPIXEL(int x, int y) {
  const int sx = x + raster.view.x1, sy = y + raster.view.y1;
  if (sx < 0 || sy < 0 || sx >= kScreenWidth || sy >= kScreenHeight) return 0;
  return active()[sy * kScreenWidth + sx];
}

// Bresenham from (x1, y1) to (x2, y2): every pixel of the line exactly once, so a line drawn
// twice in XOR mode restores the screen. Callers keep coordinates in the 16-bit range. The
// limits of plot are worked out once for the whole line.
void LINE(int x1, int y1, int x2, int y2) {
  x1 = std::clamp(x1, -kCoordLimit, kCoordLimit);
  y1 = std::clamp(y1, -kCoordLimit, kCoordLimit);
  x2 = std::clamp(x2, -kCoordLimit, kCoordLimit);
  y2 = std::clamp(y2, -kCoordLimit, kCoordLimit);
  const Viewport& v = raster.view;
  const auto [lo_x, lo_y, hi_x, hi_y] = limits();
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1, y = y1;
  const auto color = static_cast<std::uint8_t>(raster.color & 15);
  const bool xor_mode = raster.write_mode == XOR_MODE;
  std::uint8_t* page = active();
  const int origin = v.y1 * kScreenWidth + v.x1;
  std::uint64_t written = 0;
  for (;;) {
    if (x >= lo_x && x <= hi_x && y >= lo_y && y <= hi_y) {
      std::uint8_t& p = page[origin + y * kScreenWidth + x];
      p = xor_mode ? static_cast<std::uint8_t>((p ^ color) & 15) : color;
      ++written;
    }
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  raster.generation += written;
  if (written)
    touch_columns(std::clamp(std::min(x1, x2), lo_x, hi_x) + v.x1,
                  std::clamp(std::max(x1, x2), lo_x, hi_x) + v.x1);
}

// The four sides without drawing a corner twice, so XOR outlines cancel cleanly.
void RECTANGLE(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int c = raster.color, m = raster.write_mode;
  horizontal(x1, x2, y1, c, m);
  if (y2 != y1) horizontal(x1, x2, y2, c, m);
  for (int y = y1 + 1; y < y2; ++y) {
    plot(x1, y, c, m);
    if (x2 != x1) plot(x2, y, c, m);
  }
}

void BAR(int x1, int y1, int x2, int y2) {
  const int color = raster.fill_style == FILL_SOLID ? raster.fill_color : raster.bk_color;
  const Viewport& v = raster.view;
  const auto [lo_x, lo_y, hi_x, hi_y] = limits();
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int ax = std::max(x1, lo_x), bx = std::min(x2, hi_x);
  if (ax > bx) return;
  // Row by row in screen coordinates: the limits above already keep it on the screen.
  for (int y = std::max(y1, lo_y); y <= std::min(y2, hi_y); ++y) {
    std::uint8_t* row = active() + (y + v.y1) * kScreenWidth + v.x1;
    fill_span(row + ax, bx - ax + 1, static_cast<std::uint8_t>(color));
  }
  ++raster.generation;
  touch_columns(ax + v.x1, bx + v.x1);
}

void CLEARVIEWPORT() {
  const Viewport& v = raster.view;
  for (int y = std::max(v.y1, 0); y <= std::min(v.y2, kScreenHeight - 1); ++y)
    for (int x = std::max(v.x1, 0); x <= std::min(v.x2, kScreenWidth - 1); ++x)
      active()[y * kScreenWidth + x] = static_cast<std::uint8_t>(raster.bk_color);
  ++raster.generation;
  touch_columns(v.x1, v.x2);
}

void OUTTEXTXY(int x, int y, std::string_view text) {
  if (raster.font == FONT_8X8) {
    bitmap_text(x, y, text, raster.color);
    return;
  }
  std::vector<StrokeLine> lines;
  stroked_text_lines(raster.font, raster.font_size, text, lines);
  const int saved_mode = raster.write_mode;
  raster.write_mode = COPY_MODE;
  for (const StrokeLine& l : lines) LINE(x + l.x1, y + l.y1, x + l.x2, y + l.y2);
  raster.write_mode = saved_mode;
}

bool text_cell(int x, int y, std::uint8_t c, int ink, int paper) {
  if (!limits().hold(x, y) || !limits().hold(x + 7, y + 7)) return false;
  const Viewport& v = raster.view;
  const std::uint64_t inks = 0x0101010101010101ull * static_cast<std::uint8_t>(ink & 15);
  const std::uint64_t papers = 0x0101010101010101ull * static_cast<std::uint8_t>(paper);
  const std::uint8_t* rows = glyph_8x8(c);
  std::uint8_t* p = active() + (y + v.y1) * kScreenWidth + x + v.x1;
  for (int r = 0; r < 8; ++r, p += kScreenWidth) {
    const std::uint64_t mask = kRowMasks.m[rows[r]];
    const std::uint64_t word = (inks & mask) | (papers & ~mask);
    std::memcpy(p, &word, 8);
  }
  ++raster.generation;
  touch_columns(x + v.x1, x + v.x1 + 7);
  return true;
}

int TEXTWIDTH(std::string_view text) {
  if (raster.font == FONT_8X8) return static_cast<int>(text.size()) * 8 * raster.font_size;
  return stroked_text_width(raster.font, raster.font_size, text);
}

unsigned IMAGESIZE(int x1, int y1, int x2, int y2) {
  const unsigned w = static_cast<unsigned>(std::abs(x2 - x1)) + 1;
  const unsigned h = static_cast<unsigned>(std::abs(y2 - y1)) + 1;
  return 4 + (w + 1) / 2 * h;
}

// Pixels outside the screen read as 0, so a saved area that runs off the screen still has
// the layout its size promises.
void GETIMAGE(int x1, int y1, int x2, int y2, std::uint8_t* buffer) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int w = x2 - x1 + 1, h = y2 - y1 + 1, row_bytes = (w + 1) / 2;
  buffer[0] = static_cast<std::uint8_t>((w - 1) & 0xFF);
  buffer[1] = static_cast<std::uint8_t>((w - 1) >> 8);
  buffer[2] = static_cast<std::uint8_t>((h - 1) & 0xFF);
  buffer[3] = static_cast<std::uint8_t>((h - 1) >> 8);
  std::uint8_t* data = buffer + 4;
  for (int r = 0; r < h; ++r) {
    for (int b = 0; b < row_bytes; ++b) data[r * row_bytes + b] = 0;
    for (int c = 0; c < w; ++c) {
      const int px = GETPIXEL(x1 + c, y1 + r);
      data[r * row_bytes + c / 2] |= static_cast<std::uint8_t>(c % 2 ? px : px << 4);
    }
  }
}

// Images are put whole, cut only at the screen's edge.
void PUTIMAGE(int x, int y, const std::uint8_t* buffer, int mode) {
  const int w = (buffer[0] | buffer[1] << 8) + 1, h = (buffer[2] | buffer[3] << 8) + 1;
  const int row_bytes = (w + 1) / 2;
  const std::uint8_t* data = buffer + 4;
  std::uint8_t* page = active();
  for (int r = 0; r < h; ++r) {
    const int sy = y + r + raster.view.y1;
    if (sy < 0 || sy >= kScreenHeight) continue;
    for (int c = 0; c < w; ++c) {
      const int sx = x + c + raster.view.x1;
      if (sx < 0 || sx >= kScreenWidth) continue;
      const std::uint8_t byte = data[r * row_bytes + c / 2];
      const std::uint8_t px = static_cast<std::uint8_t>(c % 2 ? byte & 15 : byte >> 4);
      std::uint8_t& p = page[sy * kScreenWidth + sx];
      p = mode == XOR_MODE ? static_cast<std::uint8_t>(p ^ px) : px;
    }
  }
  ++raster.generation;
  touch_columns(static_cast<long long>(x) + raster.view.x1,
                static_cast<long long>(x) + raster.view.x1 + w - 1);
}

std::uint8_t screen_pixel(int page, int x, int y) {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return 0;
  return raster.pages[page & 1][y * kScreenWidth + x];
}

std::uint64_t column_stamp(int page, int x1, int x2) {
  if (x1 > x2) std::swap(x1, x2);
  x1 = std::max(x1, 0);
  x2 = std::min(x2, kScreenWidth - 1);
  std::uint64_t latest = 0;
  for (int k = x1 / kColumnStripWidth; k <= x2 / kColumnStripWidth && x1 <= x2; ++k)
    latest = std::max(latest, raster.column_stamps[page & 1][static_cast<std::size_t>(k)]);
  return latest;
}
