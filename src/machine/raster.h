// The 640x480 16-colour raster the program draws on: two pages, a clipping viewport, copy and
// XOR writing, lines, bars, text in three fonts and saved images. Colours are palette numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "machine/palette.h"

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

enum WriteMode : int { COPY_MODE = 0, XOR_MODE = 1 };
enum FillStyle : int { FILL_EMPTY = 0, FILL_SOLID = 1 };
enum FontId : int { FONT_8X8 = 0, FONT_TRIPLEX = 1, FONT_SMALL = 2 };

// Width in pixels of the column strips whose last write the raster stamps.
inline constexpr int kColumnStripWidth = 32;
inline constexpr int kColumnStrips = kScreenWidth / kColumnStripWidth;

struct Viewport {
  int x1 = 0, y1 = 0, x2 = kScreenWidth - 1, y2 = kScreenHeight - 1;
  bool clip = true;
};

// Everything the raster keeps between calls; tests reset it with `raster = RasterState{}`.
struct RasterState {
  std::vector<std::uint8_t> pages[2] = {std::vector<std::uint8_t>(kScreenWidth * kScreenHeight, 0),
                                        std::vector<std::uint8_t>(kScreenWidth* kScreenHeight, 0)};
  int active_page = 0;  // page that drawing and GETIMAGE work on
  int visual_page = 0;  // page shown on the screen
  Viewport view;
  int color = 15;    // drawing colour of lines, rectangles and text
  int bk_color = 0;  // background colour: empty fill and CLEARVIEWPORT
  int write_mode = COPY_MODE;
  int fill_style = FILL_EMPTY;
  int fill_color = 0;
  int font = FONT_8X8;
  int font_size = 1;
  std::uint64_t generation =
      0;  // grows with every change to a page; lets the window skip idle frames
  // Per page and column strip: when a write last touched it, on a clock that never goes back,
  // not even when the raster is reset (a fresh raster has stamp 0 everywhere). Lets a caller
  // see cheaply that nothing else drew over an area since its own writes.
  std::array<std::array<std::uint64_t, kColumnStrips>, 2> column_stamps{};
};
extern RasterState raster;

// Library set-up. The driver and fonts are built in, so registration always succeeds (>= 0).
int REGISTERGRAPHDRIVER();
int REGISTERGRAPHFONT(int font);
void INITGRAPH(int driver, int mode, std::string_view path);
void SETGRAPHMODE(int mode);
void CLOSEGRAPH();

void SETCOLOR(int color);
int GETCOLOR();
void SETBKCOLOR(int color);
void SETLINESTYLE(int style, int pattern, int thickness);
void SETFILLSTYLE(int style, int color);
void SETWRITEMODE(int mode);
void SETTEXTSTYLE(int font, int direction, int size);
void SETVIEWPORT(int x1, int y1, int x2, int y2, bool clip);
void SETACTIVEPAGE(int page);
void SETVISUALPAGE(int page);

// Drawing, in viewport coordinates.
void PUTPIXEL(int x, int y, int color);  // always copied; the write mode does not apply
int GETPIXEL(int x, int y);
void LINE(int x1, int y1, int x2, int y2);
void RECTANGLE(int x1, int y1, int x2, int y2);
void BAR(int x1, int y1, int x2, int y2);  // filled with the fill style, borders included
void CLEARVIEWPORT();
void OUTTEXTXY(int x, int y, std::string_view text);  // text in code page 437
int TEXTWIDTH(std::string_view text);

// Image buffers: width-1 and height-1 as 16-bit little-endian words, then the rows top to
// bottom, two pixels per byte (high nibble = left pixel), each row padded to a whole byte.
unsigned IMAGESIZE(int x1, int y1, int x2, int y2);
void GETIMAGE(int x1, int y1, int x2, int y2, std::uint8_t* buffer);
void PUTIMAGE(int x, int y, const std::uint8_t* buffer, int mode);

// Direct access for the presenter, screenshots and tests (screen coordinates, no viewport).
std::uint8_t screen_pixel(int page, int x, int y);

// One cell of the 8x8 font at size 1 written whole at (x, y), viewport coordinates: the
// glyph's pixels in INK, the others in PAPER, as BAR over the cell in PAPER and OUTTEXTXY of
// the character in INK would leave it, in one pass. False, with nothing written, for a cell
// the limits cut.
bool text_cell(int x, int y, std::uint8_t c, int ink, int paper);

// The latest stamp of the column strips that screen columns x1..x2 fall in, on `page`: equal
// to an earlier answer exactly when nothing was written there since.
std::uint64_t column_stamp(int page, int x1, int x2);
