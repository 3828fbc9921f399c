// The numbers of the readout panel: time, time step, distance and speed, energies and the
// areal velocity, each group only while its switch is on.
#include "present/readout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "describe/screen_words.h"
#include "graphics/number_text.h"
#include "graphics/screen.h"
#include "machine/raster.h"
#include "present/display_state.h"

ReadoutMemory readout_memory;

int readout_decimals(double value) {
  if (value > 1000.0) return 0;
  if (value > 100.0) return 1;
  if (value > 10.0) return 2;
  if (value > 1.0) return 3;
  if (value > 0.1) return 4;
  return 5;
}

namespace {

// The bar a field stands under: the last bar of its box above its label line.
Tx bar_above(const readout_layout::Field& f) {
  const auto& lines = readout_layout::kBoxes[f.box].lines;
  for (int i = f.line; i >= 0; --i)
    if (lines[static_cast<std::size_t>(i)].kind != readout_layout::LineKind::Label)
      return lines[static_cast<std::size_t>(i)].text;
  return lines[static_cast<std::size_t>(f.line)].text;
}

bool shown(const readout_layout::Field& f, const DisplayState& d) {
  return d.*readout_layout::kBoxes[f.box].on;
}

// The field of place F with its value in S: where and how it is written, without its words.
ReadoutField placed(const readout_layout::Field& f, const SimState& s) {
  using namespace readout_layout;
  ReadoutField field;
  field.name = f.name;
  field.x = f.x;
  field.y = field_y(f);
  field.width = f.width;
  field.value = f.value(s);
  field.decimals = f.decimals == kDecimalsBySize ? readout_decimals(field.value) : f.decimals;
  return field;
}

}  // namespace

ReadoutFields readout_fields(const SimState& s, const DisplayState& d) {
  using namespace readout_layout;
  ReadoutFields felder;
  for (const Field& f : kFields) {
    if (!shown(f, d)) continue;
    ReadoutField field = placed(f, s);
    field.bar = bar_above(f);
    field.line = kBoxes[f.box].lines[static_cast<std::size_t>(f.line)].text;
    felder.push_back(field);
  }
  return felder;
}

std::string readout_text(const ReadoutField& field) {
  return ZAHLTEXT(field.value, field.width, field.decimals);
}

namespace {

// The screen columns the boxes of the shown fields cover (x .. x + 8 * width each), or an
// empty range.
void columns_of(const DisplayState& d, int& x1, int& x2) {
  x1 = kScreenWidth;
  x2 = -1;
  for (const readout_layout::Field& f : readout_layout::kFields) {
    if (!shown(f, d)) continue;
    x1 = std::min(x1, f.x + raster.view.x1);
    x2 = std::max(x2, f.x + raster.view.x1 + 8 * std::max(f.width, 0));
  }
}

// Whether the panel is as the last call left it: nothing else wrote into the fields' columns
// of this page, and the viewport and font are the same. Only the 8x8 font at size 1 keeps
// its text inside the box.
bool panel_untouched(const ReadoutMemory& m, int x1, int x2) {
  const Viewport& v = raster.view;
  return m.valid && raster.font == FONT_8X8 && raster.font_size == 1 &&
         m.page == raster.active_page && m.font == raster.font && m.font_size == raster.font_size &&
         m.view_x1 == v.x1 && m.view_y1 == v.y1 && m.view_x2 == v.x2 && m.view_y2 == v.y2 &&
         m.view_clip == v.clip && m.columns_x1 == x1 && m.columns_x2 == x2 &&
         column_stamp(raster.active_page, x1, x2) == m.stamp;
}

void remember_panel(ReadoutMemory& m, int x1, int x2) {
  const Viewport& v = raster.view;
  m.valid = true;
  m.page = raster.active_page;
  m.font = raster.font;
  m.font_size = raster.font_size;
  m.view_x1 = v.x1;
  m.view_y1 = v.y1;
  m.view_x2 = v.x2;
  m.view_y2 = v.y2;
  m.view_clip = v.clip;
  m.columns_x1 = x1;
  m.columns_x2 = x2;
  m.stamp = column_stamp(raster.active_page, x1, x2);
}

// The field's box holds the text last drawn, where and in the colours it would be drawn now.
bool same_box(const ReadoutFieldMemory& m, const ReadoutField& f) {
  return m.drawn && m.x == f.x && m.y == f.y && m.drawn_width == f.width &&
         m.color == raster.color && m.bk_color == raster.bk_color && m.drawn_length == m.length;
}

// Writes again only the characters of a box that differ from the drawn ones (a step changes
// one or two digits of a number); returns how many.
int rewrite_changed_characters(ReadoutFieldMemory& m) {
  int changed = 0;
  for (int i = 0; i < m.length; ++i) {
    if (m.text[i] == m.drawn_text[i]) continue;
    ZAHLFELD_STELLE(m.x, m.y, i, m.text[i]);
    m.drawn_text[i] = m.text[i];
    ++changed;
  }
  return changed;
}

// ZAHLAUSGABE for one field, skipped when the panel is untouched and the field would come out
// as it is.
void write_field(ReadoutFieldMemory& m, const ReadoutField& f, bool untouched) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &f.value, sizeof bits);
  if (bits != m.value_bits || f.width != m.width || f.decimals != m.decimals) {
    m.value_bits = bits;
    m.width = f.width;
    m.decimals = f.decimals;
    m.length = zahl_text(m.text, f.value, f.width, f.decimals);
  }
  if (untouched && same_box(m, f)) {
    if (rewrite_changed_characters(m) > 0) {
      ++readout_memory.written;
    } else {
      // The write would have left the fill style empty, as every primitive expects it.
      SETFILLSTYLE(FILL_EMPTY, 0);
      ++readout_memory.kept;
    }
    return;
  }
  ZAHLFELD(f.x, f.y, std::string_view(m.text, static_cast<std::size_t>(m.length)), f.width);
  ++readout_memory.written;
  m.drawn = true;
  m.x = f.x;
  m.y = f.y;
  m.drawn_width = f.width;
  m.color = raster.color;
  m.bk_color = raster.bk_color;
  m.drawn_length = m.length;
  std::memcpy(m.drawn_text, m.text, static_cast<std::size_t>(m.length));
}

// The readout's words: each field's name, bar and label line from the table, its text as last
// written. Which fields there are depends on the display switches only, not on the numbers.
int readout_words(ReadoutWord* out, int most) {
  const ReadoutFields felder = readout_fields(sim, display);
  int n = 0;
  for (std::size_t i = 0; i < felder.size() && n < most; ++i, ++n) {
    const ReadoutFieldMemory& m = readout_memory.fields[i];
    ReadoutWord& w = out[n];
    w.name = felder[i].name;
    w.bar = felder[i].bar;
    w.line = felder[i].line;
    w.length = std::min(m.length, static_cast<int>(sizeof w.text));
    std::memcpy(w.text, m.text, static_cast<std::size_t>(w.length));
  }
  return n;
}

}  // namespace

// Runs at every step: the fields come straight from the table, their words are looked up only
// when asked for (readout_words).
void AUSGABE() {
  ReadoutMemory& m = readout_memory;
  int x1 = 0, x2 = 0;
  columns_of(display, x1, x2);
  const bool untouched = panel_untouched(m, x1, x2);
  std::size_t written = 0;
  for (const readout_layout::Field& f : readout_layout::kFields)
    if (shown(f, display) && written < m.fields.size())
      write_field(m.fields[written++], placed(f, sim), untouched);
  words_readout_written(readout_words);
  // A field not written this time may be drawn over by the ones that were.
  for (std::size_t i = written; i < m.fields.size(); ++i) m.fields[i].drawn = false;
  remember_panel(m, x1, x2);
}
