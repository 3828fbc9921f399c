// Selection lists: a framed box with a title line and up to 20 entries, hanging from a head
// of the menu bar or placed anywhere, chosen with the pointer or the keys.
#include "ui/selection_list.h"

#include <algorithm>
#include <cstdint>

#include "describe/screen_words.h"
#include "graphics/screen.h"
#include "machine/console.h"
#include "machine/palette.h"
#include "machine/raster.h"
#include "ui/key_input.h"
#include "ui/key_moves.h"
#include "ui/menu_bar.h"
#include "ui/menu_heads.h"
#include "ui/mouse.h"
#include "ui/popup_state.h"
#include "ui/saved_area.h"

namespace {

constexpr int kMostEntries = 20;  // one hit row per entry plus the title row

// The keys along a list: Up from the first entry leaves it. Without a mouse Space moves on too,
// and End chooses like Enter.
constexpr KeyMove kPointerListKeys[] = {
    {scan::kUp, Move::kUp},      {scan::kDown, Move::kNext}, {scan::kHome, Move::kFirst},
    {scan::kPgUp, Move::kFirst}, {scan::kEnd, Move::kLast},  {scan::kPgDn, Move::kLast},
};
constexpr KeyMove kListKeys[] = {
    {scan::kDown, Move::kNext}, {key::kSpace, Move::kNext},  {scan::kUp, Move::kUp},
    {scan::kPgDn, Move::kLast}, {scan::kPgUp, Move::kFirst},
};

// Corners of a list of n entries, w characters wide, with its top left corner at (xl, yt).
struct ListBox {
  int XL = 0, YT = 0;  // top left corner
  int XR = 0;          // right edge
  int YB = 0;          // bottom of the entries; the frame ends 13 pixels lower
  int N = 0;           // number of entries
};

ListBox list_box(int xl, int yt, int w, int n) {
  ListBox b;
  b.XL = xl;
  b.YT = yt;
  b.N = std::clamp(n, 0, kMostEntries);
  b.XR = xl + 8 * w + 4;
  b.YB = yt + 12 * b.N + 4;
  return b;
}

int text_width(const ARTEINGABESTRING& entries) {
  return static_cast<int>(entries[1].size());
}

// Entries are white on black; the highlighted one inverse.
void write_entry(const ListBox& b, const ARTEINGABESTRING& entries, int i, bool highlighted) {
  if (i < 1 || i > b.N) return;
  const int x = b.XL + 2, y = b.YT + 12 * i + 5;
  if (highlighted) {
    TEXTINVERSE(x, y, entries[i]);
    words_list_highlight(i);
    return;
  }
  SETCOLOR(WHITE);
  TEXTAUSGABE(x, y, entries[i]);
  SETCOLOR(screen.AKCOLOR);
}

void open_list(const ListBox& b, const ARTEINGABESTRING& entries) {
  save_area(b.XL, b.YT, b.XR, b.YB + 13, popup.MENUP_, popup.MENUSIZE_);
  BLOCK(b.XL, b.YT, b.XR, b.YB + 12, 0);
  RECHTECK(b.XL, b.YT, b.XR, b.YB + 13, YELLOW);
  SETCOLOR(YELLOW);
  LINE(b.XL, b.YT + 15, b.XR, b.YT + 15);
  SETCOLOR(screen.AKCOLOR);
  TEXTINVERSE(b.XL + 2, b.YT + 2, entries[0]);
  for (int i = 1; i <= b.N; ++i) write_entry(b, entries, i, false);
  words_list_opened(entries, b.N);
}

void close_list(const ListBox& b) {
  restore_area(b.XL, b.YT, b.XR, b.YB + 13, popup.MENUP_, popup.MENUSIZE_);
  words_list_closed();
}

// Centre height of row i, 40 pixels left of the right end of its hit row.
void place_pointer_on_row(const ListBox& b, int i) {
  SETMOUSEPOSITION(static_cast<std::uint16_t>(b.XR - 10),
                   static_cast<std::uint16_t>(b.YT + 12 * i + 6));
}

int mouse_list(const ListBox& b, int NI, const ARTEINGABESTRING& entries) {
  mouse.MOUSE_CLICKED = false;
  MOUSEGRAPHICCURSOR(LHAND);
  BOXGRENZEN(b.XL + 2, b.YT, b.XR + 30, b.YT + 12 * (b.N + 1));
  // Row 0 is the title line: the pointer entering it closes the list.
  RE_ rows[kMostEntries + 1];
  for (int i = 0; i <= b.N; ++i) {
    rows[i].X1 = static_cast<std::int16_t>(b.XL + 2);
    rows[i].Y1 = static_cast<std::int16_t>(b.YT + 12 * i);
    rows[i].X2 = static_cast<std::int16_t>(b.XR + 30);
    rows[i].Y2 = static_cast<std::int16_t>(b.YT + 12 * i + 11);
  }
  open_list(b, entries);
  int cur = NI;
  write_entry(b, entries, cur, true);
  place_pointer_on_row(b, cur);
  int c = -1;
  do {
    SHOWMOUSE();
    READMOUSE();
    const int old = cur;
    c = -1;
    if (KEYPRESSED()) {
      c = read_key_code();
      if (c == key::kEsc) {
        cur = 0;
      } else {
        move_by_key(kPointerListKeys, static_cast<std::uint8_t>(c), cur, b.N);
        place_pointer_on_row(b, cur);
      }
    } else {
      for (int j = 0; j <= b.N; ++j)
        if (MOUSEIN(rows[j])) cur = j;
    }
    if (cur != old && cur > 0) {
      HIDEMOUSE();
      write_entry(b, entries, old, false);
      write_entry(b, entries, cur, true);
      SHOWMOUSE();
    }
  } while (!mouse.MOUSE_CLICKED && c != key::kEnter && c != key::kEsc && cur != 0);
  HIDEMOUSE();
  mouse.MOUSE_CLICKED = false;
  close_list(b);
  BOXGRENZEN(1, 1, 639, 479);
  MOUSEGRAPHICCURSOR(STANDARD);
  return cur;
}

std::uint8_t keyboard_list(const ListBox& b, int NI, const ARTEINGABESTRING& entries) {
  open_list(b, entries);
  int cur = NI, old = NI;
  std::uint8_t c = 0;
  do {
    write_entry(b, entries, old, false);
    write_entry(b, entries, cur, true);
    c = read_key_code();
    const int was = cur;
    if (move_by_key(kListKeys, c, cur, b.N)) old = was;
    // End chooses like Enter; Home is not used.
  } while (c != key::kEnter && c != key::kEsc && c != scan::kEnd && cur != 0);
  if (c == key::kEsc) cur = 0;
  close_list(b);
  return static_cast<std::uint8_t>(cur);
}

// A pull-down list lays its title line over its head of the bar, where the head's row says.
ListBox under_head(int KOPFART, int N, const ARTEINGABESTRING& entries) {
  const MenuHead& head = menu_head(std::clamp(KOPFART, 1, kKoepfe));
  return list_box(head.list_x, head.list_y, text_width(entries), N);
}

}  // namespace

int MFELDEINGABE_KOPF(int KOPFART, int N, int NI, ARTEINGABESTRING VERFAHREN) {
  if (!mouse.MOUSE_INSTALLED) return FELDEINGABE_KOPF(KOPFART, N, NI, VERFAHREN);
  return mouse_list(under_head(KOPFART, N, VERFAHREN), NI, VERFAHREN);
}

std::uint8_t FELDEINGABE_KOPF(int KOPFART, int N, int NI, ARTEINGABESTRING VERFAHREN) {
  return keyboard_list(under_head(KOPFART, N, VERFAHREN), NI, VERFAHREN);
}

int MFELDEINGABE(int XPOS, int YPOS, int N, int NI, ARTEINGABESTRING VERFAHREN) {
  if (!mouse.MOUSE_INSTALLED) return FELDEINGABE(XPOS, YPOS, N, NI, VERFAHREN);
  return mouse_list(list_box(XPOS, YPOS, text_width(VERFAHREN), N), NI, VERFAHREN);
}

// Only this form widens a narrow list to 13 characters.
std::uint8_t FELDEINGABE(int XPOS, int YPOS, int N, int NI, ARTEINGABESTRING VERFAHREN) {
  const int w = std::max(text_width(VERFAHREN), 13);
  return keyboard_list(list_box(XPOS, YPOS, w, N), NI, VERFAHREN);
}
