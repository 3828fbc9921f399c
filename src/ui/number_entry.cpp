// The number field: cells, cursor, editing keys, and the reading of the text on acceptance.
#include "ui/number_entry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "describe/screen_words.h"
#include "graphics/number_text.h"
#include "graphics/screen.h"
#include "machine/console.h"
#include "machine/host.h"
#include "machine/palette.h"
#include "machine/raster.h"
#include "ui/mouse.h"
#include "ui/popup_state.h"
#include "ui/saved_area.h"

namespace {

constexpr int kMostCells = 20;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Characters a cell accepts.
bool is_field_character(int c) {
  return c == ' ' || c == '+' || c == '-' || c == '.' || is_digit(static_cast<char>(c)) ||
         c == 'E' || c == 'e';
}

// The field being edited: cells 1..AS (index 0 unused) and its place on the screen.
struct Field {
  int XPOS = 0, YPOS = 0;  // top left corner, viewport coordinates
  int AS = 1;              // number of cells
  std::array<char, kMostCells + 1> cells{};

  void draw(int k, bool cursor) const {
    const int x = XPOS + 8 * (k - 1);
    FARBBLOCK(x, YPOS, x + 7, YPOS + 10, screen.EINGABEFARBE);
    SETAKCOLOR(WHITE);
    OUTTEXTXY(x, YPOS + 2, std::string_view(&cells[k], 1));
    if (cursor) LINE(x, YPOS + 10, x + 7, YPOS + 10);
  }
  void blank_from(int k) {
    for (int i = std::max(k, 1); i <= AS; ++i) cells[i] = ' ';
  }
  std::string_view shown() const { return {&cells[1], static_cast<std::size_t>(AS)}; }
  std::string text_without_blanks() const {
    std::string t;
    for (int i = 1; i <= AS; ++i)
      if (cells[i] != ' ') t += cells[i];
    return t;
  }
};

// The comment box beside the field, or below and to the left of it near the right edge.
struct CommentBox {
  int bx = 0, by = 0;
  explicit CommentBox(const Field& f) {
    bx = f.XPOS + 8 * f.AS + 30;
    by = f.YPOS - 3;
    if (bx + 240 >= 640) {
      bx = f.XPOS - 60;
      by = f.YPOS + 13;
    }
  }
  void open(std::string_view comment) const {
    save_area(bx, by, bx + 240, by + 16, popup.TEXTEINP_, popup.TEXTEINSIZE_);
    BLOCK(bx, by, bx + 240, by + 16, 0);
    RECHTECK(bx, by, bx + 240, by + 16, LIGHTGREEN);
    FARBBLOCK(bx + 2, by + 2, bx + 236, by + 14, YELLOW);
    // Black letters on yellow: inverse text with yellow as the drawing colour.
    screen.AKCOLORALT = screen.AKCOLOR;
    SETAKCOLOR(YELLOW);
    TEXTINVERSE(bx + 5, by + 3, comment);
    SETAKCOLOR(screen.AKCOLORALT);
  }
  void close() const {
    restore_area(bx, by, bx + 240, by + 16, popup.TEXTEINP_, popup.TEXTEINSIZE_);
  }
};

// Tells the host whether the field takes keys, with its box on the screen.
void announce(const Field& f, bool taking_keys) {
  machine::Backend* host = machine::backend();
  if (!host) return;
  const int x = f.XPOS + raster.view.x1, y = f.YPOS + raster.view.y1;
  host->number_field(taking_keys, x, y, x + 8 * f.AS - 1, y + 10);
}

// Edits the cells until Enter, Ctrl+N or a click.
void edit(Field& f) {
  int k = 1;
  int c = -1;
  do {
    mouse.MOUSE_CLICKED = false;
    READMOUSE();
    c = -1;
    if (KEYPRESSED()) c = READKEY();
    // A click anywhere, with any button, accepts the field.
    if (mouse.MOUSE_CLICKED) c = key::kEnter;
    if (c == 0) c = READKEY();
    if (is_field_character(c)) {
      // Typing replaces everything from the cursor to the end of the field.
      f.blank_from(k);
      for (int i = k; i <= f.AS; ++i) f.draw(i, false);
      f.cells[k] = static_cast<char>(c);
      const int typed = k;
      if (k < f.AS) ++k;
      f.draw(typed, typed == k);
      if (typed != k) f.draw(k, true);
      words_field_text(f.shown());
    } else if (c == scan::kLeft && k > 1) {
      f.draw(k, false);
      f.draw(--k, true);
    } else if (c == scan::kRight && k < f.AS) {
      f.draw(k, false);
      f.draw(++k, true);
    } else if (c == scan::kDel) {
      f.cells[k] = ' ';
      f.draw(k, true);
      words_field_text(f.shown());
    } else if (c == key::kBackspace && k > 1) {
      // Blanks the cursor cell, not the one to its left.
      f.cells[k] = ' ';
      f.draw(k, false);
      f.draw(--k, true);
      words_field_text(f.shown());
    }
  } while (c != key::kEnter && c != key::kCtrlN && !mouse.MOUSE_CLICKED);
}

}  // namespace

NumberText read_number_text(std::string_view t) {
  NumberText r;
  const std::size_t n = t.size();
  std::size_t i = 0;
  auto fail_at = [&](std::size_t pos) {
    r.bad_position = static_cast<int>(pos) + 1;
    return r;
  };
  if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < n && is_digit(t[i])) ++i, ++digits;
  if (i < n && t[i] == '.') {
    ++i;
    while (i < n && is_digit(t[i])) ++i, ++digits;
  }
  // A lone point (or sign) is not a number.
  if (digits == 0) return fail_at(i);
  std::size_t exponent_letter = n;
  if (i < n && (t[i] == 'E' || t[i] == 'e')) {
    exponent_letter = i++;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    if (i >= n || !is_digit(t[i])) return fail_at(i);
    while (i < n && is_digit(t[i])) ++i;
  }
  if (i != n) return fail_at(i);
  // The syntax is checked, so strtod (C locale) reads exactly this text. A value too large
  // for a double is refused; one too small for it becomes 0 or a subnormal number.
  const std::string text(t);
  const double v = std::strtod(text.c_str(), nullptr);
  if (std::isinf(v)) return fail_at(exponent_letter);
  r.valid = true;
  r.value = v;
  return r;
}

std::string number_field_text(double X, int AS, int NS) {
  AS = std::clamp(AS, 1, kMostCells);
  NS = std::max(NS, 0);
  // Nothing to offer for a value that is no number: the user types one.
  if (!std::isfinite(X)) return std::string(static_cast<std::size_t>(AS), ' ');
  const int length = std::snprintf(nullptr, 0, "%.*f", NS, X);
  if (length <= 0) return std::string(static_cast<std::size_t>(AS), ' ');
  std::string s(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(s.data(), s.size(), "%.*f", NS, X);
  s.pop_back();
  // A zero keeps no sign, whether it was -0 or a small negative value rounded away.
  if (!s.empty() && s[0] == '-' && s.find_first_of("123456789") == std::string::npos) s.erase(0, 1);
  if (static_cast<int>(s.size()) < AS) s.insert(0, static_cast<std::size_t>(AS) - s.size(), ' ');
  if (static_cast<int>(s.size()) > AS) s.resize(static_cast<std::size_t>(AS));
  return s;
}

double MZAHLEINGABE(int XPOS, int YPOS, double X, int AS, int NS) {
  return MZAHLTEXTEINGABE(XPOS, YPOS, X, AS, NS, "");
}

double MZAHLTEXTEINGABE(int XPOS, int YPOS, double X, int AS, int NS, std::string_view COMM) {
  Field f;
  f.XPOS = XPOS;
  f.YPOS = YPOS;
  f.AS = std::clamp(AS, 1, kMostCells);
  const std::string start = number_field_text(X, f.AS, NS);
  for (int k = 1; k <= f.AS; ++k) f.cells[k] = start[static_cast<std::size_t>(k - 1)];
  const CommentBox box(f);
  HIDEMOUSE();
  announce(f, true);
  words_field(XPOS, YPOS, f.shown());
  for (;;) {
    words_field_text(f.shown());
    for (int k = 1; k <= f.AS; ++k) f.draw(k, false);
    f.draw(1, true);
    if (!COMM.empty()) box.open(COMM);
    edit(f);
    const NumberText t = read_number_text(f.text_without_blanks());
    if (t.valid) {
      ZAHLAUSGABE(XPOS, YPOS, t.value, f.AS, NS);
      if (!COMM.empty()) box.close();
      announce(f, false);
      words_field_closed();
      SHOWMOUSE();
      return t.value;
    }
    // No message and no beep: the field is blanked from the bad character and edited again.
    // The position counts characters of the text without blanks, but blanks cells.
    f.blank_from(t.bad_position);
    if (!COMM.empty()) box.close();
  }
}
