// The layout of the readout panel on the left of the screen, as tables: the boxes with their
// bars and label lines, and the number fields, each on a label line of its box. The panel
// (INITFENSTER), the readout (AUSGABE) and the tests all read them.
#pragma once

#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

#include "core/sim_state.h"
#include "machine/cp437_view.h"
#include "machine/palette.h"
#include "present/display_state.h"

namespace readout_layout {

inline constexpr int kLabelX = 4;  // the left edge of every bar and label line

struct Box {
  int x1, y1, x2, y2;
};

// A line of a box: a title bar in `colour`, or a label line in white whose blank columns the
// numbers fill.
enum class LineKind {
  Bar,            // inverse in `colour`, which the drawing colour returns from to white
  BarKeepColour,  // the same, but the drawing colour stays `colour`; only the library's is white
  Label,          // white on black
};

struct Line {
  LineKind kind;
  int y;
  int colour;  // of a bar
  std::string_view text;
};

// A box of the panel, shown while its switch is on (solid blue while off).
struct PanelBox {
  bool DisplayState::*on;
  Box box;
  std::span<const Line> lines;
};

inline constexpr Line kZeit[] = {
    {LineKind::Bar, 50, LIGHTGREEN, " Zeit          t   "},
    {LineKind::Label, 62, 0, "               a   "},
    {LineKind::Label, 74, 0, "               d   "},
};
// Only the library colour becomes white after the bar: AKCOLOR stays light cyan until the next
// box sets its own, and the frame brings the light cyan back. The step-kind bar shows it when
// the later boxes are off.
inline constexpr Line kZeitschritt[] = {
    {LineKind::BarKeepColour, 92, LIGHTCYAN, " Zeitschritt   dt  "},
    {LineKind::Label, 104, 0, "               a   "},
    {LineKind::Label, 116, 0, "               d   "},
    {LineKind::Label, 128, 0, "               h   "},
};
inline constexpr Line kOrt[] = {
    {LineKind::Bar, 165, LIGHTGREEN, " Entfernung     r  "},
    {LineKind::Label, 179, 0, "               AE  "},
    {LineKind::Bar, 193, LIGHTCYAN, " Geschwindigkeit v "},
    {LineKind::Label, 207, 0, "              km/s "},
};
inline constexpr Line kEnergie[] = {
    {LineKind::Bar, 272, LIGHTRED, " E(kin)            "},
    {LineKind::Label, 284, 0, "              MJ/kg"},
    {LineKind::Bar, 296, LIGHTMAGENTA, " E(pot)            "},
    {LineKind::Label, 308, 0, "              MJ/kg"},
    {LineKind::Bar, 320, YELLOW, " E(ges)            "},
    {LineKind::Label, 332, 0, "              MJ/kg"},
};
inline constexpr Line kDrehimpuls[] = {
    {LineKind::Bar, 350, LIGHTBLUE, " Flächengeschw.    "_cpv},
    {LineKind::Label, 362, 0, " cx=        AE km/s"},
    {LineKind::Label, 374, 0, " cy=        AE km/s"},
    {LineKind::Label, 386, 0, " cz=        AE km/s"},
    {LineKind::Label, 398, 0, " c =        AE km/s"},
};

// The boxes in drawing order.
enum BoxIndex { kZeitBox, kZeitschrittBox, kOrtBox, kEnergieBox, kDrehimpulsBox };
inline constexpr PanelBox kBoxes[] = {
    {&DisplayState::ZEITAUSGABE_, {0, 48, 160, 88}, kZeit},
    {&DisplayState::ZEITSCHRITTAUSGABE_, {0, 90, 160, 142}, kZeitschritt},
    {&DisplayState::ORTSAUSGABE_, {0, 163, 160, 223}, kOrt},
    {&DisplayState::ENERGIEAUSGABE_, {0, 270, 160, 346}, kEnergie},
    {&DisplayState::DREHIMPULSAUSGABE_, {0, 348, 160, 412}, kDrehimpuls},
};
// The step-kind box below them, always shown.
inline constexpr Box kRechenartBox{0, 438, 160, 466};
inline constexpr int kRechenartBarY = 440, kRechenartTextY = 452;

// The values the fields show, in display units.
double zeit_jahre(const SimState& s);
double zeit_tage(const SimState& s);
double schritt_jahre(const SimState& s);
double schritt_tage(const SimState& s);
double schritt_stunden(const SimState& s);
double entfernung(const SimState& s);
double geschwindigkeit(const SimState& s);
double energie_ges(const SimState& s);
double energie_kin(const SimState& s);
double energie_pot(const SimState& s);
double flaeche_x(const SimState& s);
double flaeche_y(const SimState& s);
double flaeche_z(const SimState& s);
double flaeche(const SimState& s);

inline constexpr int kDecimalsBySize = -1;  // fewer decimals the larger the value

// One number field: its tag, the box and label line it stands on (its row is the line's),
// its left edge, width in characters and decimals, and its value.
struct Field {
  const char* name;  // short tag for tests and debugging: "t_a", "dt_h", "E_kin", "cx", ...
  BoxIndex box;
  int line;  // index into the box's lines
  int x;
  int width;
  int decimals;  // or kDecimalsBySize
  double (*value)(const SimState&);
};

// The areal-velocity values stand between the prefix (" cx=", columns 0..3, x 4..35) and the
// unit "AE km/s" (from x = 100) of their label lines. ZAHLAUSGABE clears one pixel column past
// its last character cell, so a field of 8 characters starting at x = 35 clears x 35..99: the
// blank last column of "=" and the 8 blank columns, but not the first column of the "A" at
// x = 100. 8 characters with 3 decimals hold values down to -999.999 and up to 9999.999.
//
// In writing order; AUSGABE remembers each field by its place here.
inline constexpr Field kFields[] = {
    {"t_a", kZeitBox, 1, 4, 12, 0, zeit_jahre},
    {"t_d", kZeitBox, 2, 76, 3, 0, zeit_tage},
    {"dt_a", kZeitschrittBox, 1, 4, 12, 0, schritt_jahre},
    {"dt_d", kZeitschrittBox, 2, 76, 3, 0, schritt_tage},
    {"dt_h", kZeitschrittBox, 3, 84, 2, 0, schritt_stunden},
    {"r", kOrtBox, 1, 4, 12, kDecimalsBySize, entfernung},
    {"v", kOrtBox, 3, 4, 12, kDecimalsBySize, geschwindigkeit},
    {"E_ges", kEnergieBox, 5, 4, 13, 3, energie_ges},
    {"E_kin", kEnergieBox, 1, 4, 13, 3, energie_kin},
    {"E_pot", kEnergieBox, 3, 4, 13, 3, energie_pot},
    {"cx", kDrehimpulsBox, 1, 35, 8, 3, flaeche_x},
    {"cy", kDrehimpulsBox, 2, 35, 8, 3, flaeche_y},
    {"cz", kDrehimpulsBox, 3, 35, 8, 3, flaeche_z},
    {"c", kDrehimpulsBox, 4, 35, 8, 3, flaeche},
};

inline constexpr std::size_t kFieldCount = std::size(kFields);

// The screen row of a field: that of its label line.
constexpr int field_y(const Field& f) {
  return kBoxes[f.box].lines[static_cast<std::size_t>(f.line)].y;
}

// Every field stands on a label line of its box, inside the line's blank columns (from the
// blank last pixel column of the character before them) and inside the box.
constexpr bool field_in_blanks(const Field& f) {
  if (f.box < 0 || static_cast<std::size_t>(f.box) >= std::size(kBoxes)) return false;
  const PanelBox& b = kBoxes[f.box];
  if (f.line < 0 || static_cast<std::size_t>(f.line) >= b.lines.size()) return false;
  const Line& l = b.lines[static_cast<std::size_t>(f.line)];
  if (l.kind != LineKind::Label || f.width <= 0) return false;
  const int first = (f.x - kLabelX + 1) / 8;
  const int last = (f.x - kLabelX + 8 * f.width - 1) / 8;
  if (first < 0 || static_cast<std::size_t>(last) >= l.text.size()) return false;
  for (int c = first; c <= last; ++c)
    if (l.text[static_cast<std::size_t>(c)] != ' ') return false;
  return f.x >= b.box.x1 && f.x + 8 * f.width <= b.box.x2;
}

constexpr bool fields_in_blanks() {
  for (const Field& f : kFields)
    if (!field_in_blanks(f)) return false;
  return true;
}
static_assert(fields_in_blanks(), "every readout field stands in the blanks of a label line");

}  // namespace readout_layout
