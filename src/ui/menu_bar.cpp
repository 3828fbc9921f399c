// The menu bar: six heads across the top of the screen, chosen with the pointer or the keys.
#include "ui/menu_bar.h"

#include <cstdint>

#include "describe/screen_words.h"
#include "graphics/screen.h"
#include "machine/console.h"
#include "machine/palette.h"
#include "machine/raster.h"
#include "ui/key_input.h"
#include "ui/key_moves.h"
#include "ui/menu_heads.h"
#include "ui/mouse.h"
#include "ui/selection_list.h"

namespace {

// The keys along the bar; without a mouse Space moves on too, End does nothing and Down chooses.
constexpr KeyMove kPointerBarKeys[] = {
    {scan::kLeft, Move::kPrevious}, {scan::kRight, Move::kNext}, {scan::kHome, Move::kFirst},
    {scan::kPgUp, Move::kFirst},    {scan::kEnd, Move::kLast},   {scan::kPgDn, Move::kLast},
};
constexpr KeyMove kBarKeys[] = {
    {scan::kRight, Move::kNext}, {key::kSpace, Move::kNext},  {scan::kLeft, Move::kPrevious},
    {scan::kPgDn, Move::kLast},  {scan::kPgUp, Move::kFirst}, {scan::kHome, Move::kFirst},
};

// Keeps the number usable as an index: menu_head clamps by itself, labels[k] does not.
int head_or_first(int ni) {
  return ni >= 1 && ni <= kKoepfe ? ni : 1;
}

// The plain form puts screen.AKCOLOR back after WHITE, so that later drawing keeps the current
// colour.
void write_label(const TITEL& labels, int k, bool highlighted) {
  const R_INTE& box = menu_head(k).box;
  if (highlighted) {
    TEXTINVERSE(box.X1 + 2, 2, labels[k]);
    words_bar_highlight(k);
    return;
  }
  SETCOLOR(WHITE);
  TEXTAUSGABE(box.X1 + 2, 2, labels[k]);
  SETCOLOR(screen.AKCOLOR);
}

// BLOCK comes first because it clears the strip. The highlight is written last, over a label
// already drawn plain.
void draw_bar(const TITEL& labels, int highlighted) {
  BLOCK(0, 0, 639, 13, 0);
  RECHTECK(0, 0, 639, 14, YELLOW);
  SETCOLOR(YELLOW);
  for (int k = 1; k <= kKoepfe; ++k) LINE(menu_head(k).box.X1, 1, menu_head(k).box.X1, 14);
  SETCOLOR(screen.AKCOLOR);
  for (int k = 1; k <= kKoepfe; ++k) write_label(labels, k, false);
  words_bar(labels, highlighted);
  write_label(labels, highlighted, true);
}

// Needed after a key: a pointer left on the old head would pull the highlight back in the next
// pass without a key.
void place_pointer_on_head(int k) {
  const MenuHead& head = menu_head(k);
  SETMOUSEPOSITION(static_cast<std::uint16_t>(head.hot_x), static_cast<std::uint16_t>(head.hot_y));
}

RE_ hit_box(int k) {
  const R_INTE& box = menu_head(k).box;
  RE_ r;
  r.X1 = static_cast<std::int16_t>(box.X1);
  r.Y1 = static_cast<std::int16_t>(box.Y1);
  r.X2 = static_cast<std::int16_t>(box.X2);
  r.Y2 = static_cast<std::int16_t>(box.Y2);
  return r;
}

}  // namespace

// Each pass takes either one key or the pointer's position, then redraws the two labels concerned
// if the head changed.
int MKOPFLEISTE(int NI, TITEL VERFAHREN) {
  if (!mouse.MOUSE_INSTALLED) return KOPFLEISTE(NI, VERFAHREN);
  MOUSEGRAPHICCURSOR(LHAND);
  HIDEMOUSE();
  mouse.MOUSE_CLICKED = false;
  int cur = head_or_first(NI);
  draw_bar(VERFAHREN, cur);
  // The pointer stays free: a click anywhere chooses the head highlighted last.
  place_pointer_on_head(cur);
  bool enter = false;
  do {
    SHOWMOUSE();
    READMOUSE();
    const int old = cur;
    if (KEYPRESSED()) {
      const std::uint8_t c = read_key_code();
      // A key outside the table leaves cur alone, yet the pointer still returns to its head's rest
      // point.
      move_by_key(kPointerBarKeys, c, cur, kKoepfe);
      enter = c == key::kEnter;
      place_pointer_on_head(cur);
    } else {
      // Off the bar cur stays as it was. Neighbouring boxes share an edge, such as x = 107 between
      // heads 1 and 2; without a break the higher head wins should both report a hit.
      for (int k = 1; k <= kKoepfe; ++k)
        if (MOUSEIN(hit_box(k))) cur = k;
    }
    if (cur != old) {
      HIDEMOUSE();
      write_label(VERFAHREN, old, false);
      write_label(VERFAHREN, cur, true);
      SHOWMOUSE();
    }
  } while (!mouse.MOUSE_CLICKED && !enter);
  HIDEMOUSE();
  // The click is used up here, so that it does not stay set for the next reader of the flag.
  mouse.MOUSE_CLICKED = false;
  MOUSEGRAPHICCURSOR(STANDARD);
  return cur;
}

std::uint8_t KOPFLEISTE(int NI, TITEL ARTEN) {
  int cur = head_or_first(NI);
  int old = cur;
  draw_bar(ARTEN, cur);
  std::uint8_t c = 0;
  do {
    // Plain first, highlight second: old and cur can be the same head, as at the start or after
    // Home on head 1, and the reverse order would wipe its highlight.
    write_label(ARTEN, old, false);
    write_label(ARTEN, cur, true);
    c = read_key_code();
    const int was = cur;
    // An unlisted key changes neither number, so the next pass just writes the same two labels
    // again.
    if (move_by_key(kBarKeys, c, cur, kKoepfe)) old = was;
  } while (c != key::kEnter && c != scan::kDown);
  return static_cast<std::uint8_t>(cur);
}
