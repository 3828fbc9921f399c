// Opening the screen, the drawing colour, blocks, rectangles, text in three sizes, number
// output, the warning sound, the two viewports and the pop-up window.
#include "graphics/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "describe/screen_words.h"
#include "graphics/number_text.h"
#include "graphics/screen_images.h"
#include "machine/console.h"
#include "machine/palette.h"
#include "machine/raster.h"

namespace {

constexpr int kVgaDriver = 9;
constexpr int kVgaHigh = 2;
constexpr int kScreenRight = kScreenWidth - 1;
constexpr int kScreenBottom = kScreenHeight - 1;

int length(std::string_view s) {
  return static_cast<int>(s.size());
}

// Fills the rectangle solid in `color`, or with the background when `color` is 0, and leaves
// the fill style empty again, as every primitive expects to find it.
void fill(int xa, int ya, int x, int y, int color) {
  if (color == 0) {
    SETFILLSTYLE(FILL_EMPTY, 0);
  } else {
    SETFILLSTYLE(FILL_SOLID, color);
  }
  BAR(xa, ya, x, y);
  SETFILLSTYLE(FILL_EMPTY, 0);
}

// The pop-up window's rectangle as far as it lies on the screen: what is saved on opening is
// exactly what is put back on closing.
struct OnScreen {
  int x1, y1, x2, y2;
  bool empty() const { return x1 > x2 || y1 > y2; }
};
OnScreen on_screen(int xu, int yu, int xo, int yo) {
  return {std::max(std::min(xu, xo), 0), std::max(std::min(yu, yo), 0),
          std::min(std::max(xu, xo), kScreenRight), std::min(std::max(yu, yo), kScreenBottom)};
}

}  // namespace

void INITGRAPHIK() {
  if (REGISTERGRAPHDRIVER() < 0) std::puts("graphikfehler");
  if (REGISTERGRAPHFONT(FONT_TRIPLEX) < 0) std::puts("Vektorzeichensatz");
  if (REGISTERGRAPHFONT(FONT_SMALL) < 0) std::puts("Vektorzeichensatz");
  INITGRAPH(kVgaDriver, kVgaHigh, "");
  SETGRAPHMODE(kVgaHigh);

  screen.TON_ = false;
  screen.MOMENTAN = false;
  screen.BKCOLOR = 0;
  screen.AKCOLOR = 15;
  screen.UECOLOR = 14;

  SETTEXTSTYLE(FONT_8X8, 0, 1);
  SETBKCOLOR(screen.BKCOLOR);
  SETLINESTYLE(0, 0, 1);
  SETCOLOR(screen.AKCOLOR);
  SETFILLSTYLE(FILL_EMPTY, 0);

  screen.KOOR = {228, 46, 638, 454};
  screen.CO_ = std::cos(0.5235987756);
  screen.SI_ = std::sin(0.5235987756);
  screen.EINGABEFARBE = 4;
  screen.BALK1P = key_cap_image();
  screen.MINIKUGP = ball_image();
  // A fresh screen has no pop-up window open.
  screen.FENSTERP_.clear();
  screen.FENSTERSIZE_ = 0;
}

void ENDEGRAPHIK() {
  CLOSEGRAPH();
}

void CLS() {
  CLEARVIEWPORT();
}

void SETAKCOLOR(int FARBE) {
  screen.AKCOLOR = FARBE;
  SETCOLOR(FARBE);
}

// Any non-zero FARBE means "filled": the colour is always AKCOLOR. Callers rely on this, e.g.
// TEXTGROSSINVERSE clears its bar when AKCOLOR is 0.
void BLOCK(int XA, int YA, int X, int Y, int FARBE) {
  fill(XA, YA, X, Y, FARBE == 0 ? 0 : screen.AKCOLOR);
}

void FARBBLOCK(int XA, int YA, int X, int Y, int FARBE) {
  fill(XA, YA, X, Y, FARBE);
}

void RECHTECK(int X1, int Y1, int X2, int Y2, int FARBE) {
  SETCOLOR(FARBE);
  RECTANGLE(X1, Y1, X2, Y2);
  SETCOLOR(screen.AKCOLOR);
}

// Writes in whatever colour is current: callers colour a single text with SETCOLOR.
void TEXTAUSGABE(int XPOS, int YPOS, std::string_view X) {
  if (words.window_open) words_window_text(XPOS, YPOS, X);
  BLOCK(XPOS, YPOS, std::min(XPOS + 8 * length(X), kScreenRight),
        std::min(YPOS + 10, kScreenBottom), 0);
  OUTTEXTXY(XPOS, YPOS + 2, X);
}

void TEXTINVERSE(int XPOS, int YPOS, std::string_view X) {
  if (words.window_open) words_window_text(XPOS, YPOS, X);
  FARBBLOCK(XPOS, YPOS, std::min(XPOS + 8 * length(X), kScreenRight),
            std::min(YPOS + 10, kScreenBottom), screen.AKCOLOR);
  SETCOLOR(screen.BKCOLOR);
  OUTTEXTXY(XPOS, YPOS + 2, X);
  SETCOLOR(screen.AKCOLOR);
}

void TEXTGROSSINVERSE(int XPOS, int YPOS, std::string_view X) {
  BLOCK(XPOS, YPOS, XPOS + 12 * length(X), YPOS + 18, screen.AKCOLOR);
  SETCOLOR(screen.BKCOLOR);
  SETTEXTSTYLE(FONT_TRIPLEX, 0, 1);
  // The triplex letters sit 4 pixels higher than their bar so that they look centred in it.
  OUTTEXTXY(XPOS, YPOS - 4, X);
  SETCOLOR(screen.AKCOLOR);
  SETTEXTSTYLE(FONT_8X8, 0, 1);
}

void TEXTKLEINAUSGABE(int XPOS, int YPOS, std::string_view X) {
  BLOCK(XPOS, YPOS, XPOS + 6 * length(X), YPOS + 12, 0);
  SETTEXTSTYLE(FONT_SMALL, 0, 4);
  OUTTEXTXY(XPOS, YPOS, X);
  SETTEXTSTYLE(FONT_8X8, 0, 1);
}

// The cleared field is AS characters wide and not cut at the screen edge.
void ZAHLAUSGABE(int XPOS, int YPOS, double X, int AS, int NS) {
  char text[kNumberTextMax];
  const int n = zahl_text(text, X, AS, NS);
  ZAHLFELD(XPOS, YPOS, std::string_view(text, static_cast<std::size_t>(n)), AS);
}

void ZAHLFELD(int XPOS, int YPOS, std::string_view text, int AS) {
  BLOCK(XPOS, YPOS, XPOS + 8 * AS, YPOS + 10, 0);
  OUTTEXTXY(XPOS, YPOS + 2, text);
}

void ZAHLFELD_STELLE(int XPOS, int YPOS, int i, char c) {
  const int x = XPOS + 8 * i;
  if (raster.font == FONT_8X8 && raster.font_size == 1 &&
      text_cell(x, YPOS + 2, static_cast<std::uint8_t>(c), raster.color, raster.bk_color)) {
    SETFILLSTYLE(FILL_EMPTY, 0);  // as BLOCK leaves it
    return;
  }
  BLOCK(x, YPOS + 2, x + 7, YPOS + 9, 0);
  OUTTEXTXY(x, YPOS + 2, std::string_view(&c, 1));
}

void ZAHLKLEINAUSGABE(int XPOS, int YPOS, double X, int AS, int NS) {
  TEXTKLEINAUSGABE(XPOS, YPOS, ZAHLTEXT(X, AS, NS));
}

void WARNTON() {
  if (!screen.TON_) return;
  for (int sweep = 0; sweep < 5; ++sweep) {
    for (int hz = 1000; hz >= 400; --hz) {
      SOUND(hz);
      // Each tone lasts as long as a short busy loop: the sweep's pace is the machine's.
      for (volatile int i = 0; i < 30;) i = i + 1;
    }
  }
  DELAY(50);
  NOSOUND();
  ++screen.warntone_count;
}

void FENSTER0() {
  SETVIEWPORT(0, 0, kScreenRight, kScreenBottom, true);
}

void FENSTER_() {
  const R_INTE& k = screen.KOOR;
  SETVIEWPORT(k.X1 + 1, k.Y1 + 1, k.X2 - 1, k.Y2 - 1, true);
}

void FENSTER(int XU, int YU, int XO, int YO, int EIN) {
  const OnScreen area = on_screen(XU, YU, XO, YO);
  if (EIN == 1) {
    screen.FENSTERP_.clear();
    screen.FENSTERSIZE_ = 0;
    if (!area.empty()) {
      screen.FENSTERSIZE_ = IMAGESIZE(area.x1, area.y1, area.x2, area.y2);
      screen.FENSTERP_.assign(screen.FENSTERSIZE_, 0);
      GETIMAGE(area.x1, area.y1, area.x2, area.y2, screen.FENSTERP_.data());
    }
    SETVIEWPORT(XU, YU, XO, YO, true);
    CLEARVIEWPORT();
    SETCOLOR(YELLOW);
    RECTANGLE(0, 0, XO - XU, YO - YU);
    SETCOLOR(screen.AKCOLOR);
    words_window_opened();
    return;
  }
  words_window_closed();
  FENSTER0();
  if (!screen.FENSTERP_.empty() && !area.empty()) {
    PUTIMAGE(area.x1, area.y1, screen.FENSTERP_.data(), COPY_MODE);
  }
  screen.FENSTERP_.clear();
  screen.FENSTERP_.shrink_to_fit();
  screen.FENSTERSIZE_ = 0;
}
