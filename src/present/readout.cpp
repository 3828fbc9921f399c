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

}  // namespace

ReadoutFields readout_fields(const SimState& s, const DisplayState& d) {
  using namespace readout_layout;
  ReadoutFields felder;
  for (const Field& f : kFields) {
    if (!(d.*kBoxes[f.box].on)) continue;
    const double value = f.value(s);
    const int decimals = f.decimals == kDecimalsBySize ? readout_decimals(value) : f.decimals;
    felder.push_back({f.name, f.x, field_y(f), f.width, decimals, value, bar_above(f),
                      kBoxes[f.box].lines[static_cast<std::size_t>(f.line)].text});
  }
  return felder;
}

std::string readout_text(const ReadoutField& field) {
  return ZAHLTEXT(field.value, field.width, field.decimals);
}

namespace {

// The screen columns AUSGABE's boxes cover (x .. x + 8 * width each), or an empty range.
void columns_of(const ReadoutFields& fields, int& x1, int& x2) {
  x1 = kScreenWidth;
  x2 = -1;
  for (const ReadoutField& f : fields) {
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

bool same_write(const ReadoutFieldMemory& m, const ReadoutField& f) {
  return m.drawn && m.x == f.x && m.y == f.y && m.color == raster.color &&
         m.bk_color == raster.bk_color && m.drawn_length == m.length &&
         std::memcmp(m.drawn_text, m.text, static_cast<std::size_t>(m.length)) == 0;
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
  if (untouched && same_write(m, f)) {
    // The write would have left the fill style empty, as every primitive expects it.
    SETFILLSTYLE(FILL_EMPTY, 0);
    ++readout_memory.kept;
    return;
  }
  ZAHLFELD(f.x, f.y, std::string_view(m.text, static_cast<std::size_t>(m.length)), f.width);
  ++readout_memory.written;
  m.drawn = true;
  m.x = f.x;
  m.y = f.y;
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

void AUSGABE() {
  const ReadoutFields felder = readout_fields(sim, display);
  ReadoutMemory& m = readout_memory;
  int x1 = 0, x2 = 0;
  columns_of(felder, x1, x2);
  const bool untouched = panel_untouched(m, x1, x2);
  for (std::size_t i = 0; i < felder.size(); ++i) write_field(m.fields[i], felder[i], untouched);
  words_readout_written(readout_words);
  // A field not written this time may be drawn over by the ones that were.
  for (std::size_t i = felder.size(); i < m.fields.size(); ++i) m.fields[i].drawn = false;
  remember_panel(m, x1, x2);
}
