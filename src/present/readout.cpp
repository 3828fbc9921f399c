// The numbers of the readout panel: time, time step, distance and speed, energies and the
// areal velocity, each group only while its switch is on.
#include "present/readout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "graphics/number_text.h"
#include "graphics/screen.h"
#include "machine/raster.h"
#include "present/display_state.h"

ReadoutMemory readout_memory;

namespace {

// r × v in m²/s to AE km/s.
constexpr double kFlaechenEinheit = AE * 1000.0;

// The areal-velocity values stand between the prefix (" cx=", columns 0..3, x 4..35) and the
// unit "AE km/s" (from x = 100) of their label lines. ZAHLAUSGABE clears one pixel column past
// its last character cell, so a field of 8 characters starting at x = 35 clears x 35..99: the
// blank last column of "=" and the 8 blank columns, but not the first column of the "A" at
// x = 100. 8 characters with 3 decimals hold values down to -999.999 and up to 9999.999.
constexpr int kFlaecheX = 35;
constexpr int kFlaecheBreite = 8;
constexpr int kFlaecheDezimalen = 3;

}  // namespace

int readout_decimals(double value) {
  if (value > 1000.0) return 0;
  if (value > 100.0) return 1;
  if (value > 10.0) return 2;
  if (value > 1.0) return 3;
  if (value > 0.1) return 4;
  return 5;
}

ReadoutFields readout_fields(const SimState& s, const DisplayState& d) {
  ReadoutFields felder;
  if (d.ZEITAUSGABE_) {
    const double jahre = std::trunc(s.T / JAHRSEKUNDEN);
    const double rest = s.T - jahre * JAHRSEKUNDEN;
    // The time rounds its days (halves away from zero) and shows no hours.
    felder.push_back({"t_a", 4, 62, 12, 0, jahre});
    felder.push_back({"t_d", 76, 74, 3, 0, std::round(rest / TAGSEKUNDEN)});
  }
  if (d.ZEITSCHRITTAUSGABE_) {
    // The time step truncates days and hours.
    const double jahre = std::trunc(s.DT / JAHRSEKUNDEN);
    double rest = s.DT - jahre * JAHRSEKUNDEN;
    const double tage = std::trunc(rest / TAGSEKUNDEN);
    rest = rest - tage * TAGSEKUNDEN;
    const double stunden = std::trunc(rest / STUNDENSEKUNDEN);
    felder.push_back({"dt_a", 4, 104, 12, 0, jahre});
    felder.push_back({"dt_d", 76, 116, 3, 0, tage});
    felder.push_back({"dt_h", 84, 128, 2, 0, stunden});
  }
  if (d.ORTSAUSGABE_) {
    const double r = s.R / AE;
    const double v = s.V / 1000.0;
    felder.push_back({"r", 4, 179, 12, readout_decimals(r), r});
    felder.push_back({"v", 4, 207, 12, readout_decimals(v), v});
  }
  if (d.ENERGIEAUSGABE_) {
    felder.push_back({"E_ges", 4, 332, 13, 3, s.EGES / MEGA});
    felder.push_back({"E_kin", 4, 284, 13, 3, s.EKIN / MEGA});
    felder.push_back({"E_pot", 4, 308, 13, 3, s.EPOT / MEGA});
  }
  if (d.DREHIMPULSAUSGABE_) {
    // r × v per unit mass; no factor one half.
    const double cx = (s.Y * s.VZ - s.Z * s.VY) / kFlaechenEinheit;
    const double cy = (s.Z * s.VX - s.X * s.VZ) / kFlaechenEinheit;
    const double cz = (s.X * s.VY - s.Y * s.VX) / kFlaechenEinheit;
    const double c = std::sqrt(cx * cx + cy * cy + cz * cz);
    felder.push_back({"cx", kFlaecheX, 362, kFlaecheBreite, kFlaecheDezimalen, cx});
    felder.push_back({"cy", kFlaecheX, 374, kFlaecheBreite, kFlaecheDezimalen, cy});
    felder.push_back({"cz", kFlaecheX, 386, kFlaecheBreite, kFlaecheDezimalen, cz});
    felder.push_back({"c", kFlaecheX, 398, kFlaecheBreite, kFlaecheDezimalen, c});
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

}  // namespace

void AUSGABE() {
  const ReadoutFields felder = readout_fields(sim, display);
  ReadoutMemory& m = readout_memory;
  int x1 = 0, x2 = 0;
  columns_of(felder, x1, x2);
  const bool untouched = panel_untouched(m, x1, x2);
  for (std::size_t i = 0; i < felder.size(); ++i) write_field(m.fields[i], felder[i], untouched);
  // A field not written this time may be drawn over by the ones that were.
  for (std::size_t i = felder.size(); i < m.fields.size(); ++i) m.fields[i].drawn = false;
  remember_panel(m, x1, x2);
}
