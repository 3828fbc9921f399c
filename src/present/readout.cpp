// The numbers of the readout panel: time, time step, distance and speed, energies and the
// areal velocity, each group only while its switch is on.
#include "present/readout.h"

#include <cmath>

#include "graphics/number_text.h"
#include "graphics/screen.h"
#include "graphics/zero_sign.h"
#include "present/display_state.h"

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

std::vector<ReadoutField> readout_fields(const SimState& s, const DisplayState& d) {
  std::vector<ReadoutField> felder;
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
  return without_zero_sign(ZAHLTEXT(field.value, field.width, field.decimals));
}

void AUSGABE() {
  for (const ReadoutField& feld : readout_fields(sim, display)) {
    ZAHLAUSGABE(feld.x, feld.y, feld.value, feld.width, feld.decimals);
  }
}
