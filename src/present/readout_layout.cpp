// The values of the readout fields, in display units.
#include "present/readout_layout.h"

#include <cmath>

namespace readout_layout {
namespace {

// r × v in m²/s to AE km/s.
constexpr double kFlaechenEinheit = AE * 1000.0;

double ganze_jahre(double s) {
  return std::trunc(s / JAHRSEKUNDEN);
}

}  // namespace

double zeit_jahre(const SimState& s) {
  return ganze_jahre(s.T);
}

// The time rounds its days (halves away from zero) and shows no hours.
double zeit_tage(const SimState& s) {
  const double rest = s.T - ganze_jahre(s.T) * JAHRSEKUNDEN;
  return std::round(rest / TAGSEKUNDEN);
}

// The time step truncates days and hours.
double schritt_jahre(const SimState& s) {
  return ganze_jahre(s.DT);
}

double schritt_tage(const SimState& s) {
  const double rest = s.DT - ganze_jahre(s.DT) * JAHRSEKUNDEN;
  return std::trunc(rest / TAGSEKUNDEN);
}

double schritt_stunden(const SimState& s) {
  double rest = s.DT - ganze_jahre(s.DT) * JAHRSEKUNDEN;
  rest = rest - std::trunc(rest / TAGSEKUNDEN) * TAGSEKUNDEN;
  return std::trunc(rest / STUNDENSEKUNDEN);
}

double entfernung(const SimState& s) {
  return s.R / AE;
}

double geschwindigkeit(const SimState& s) {
  return s.V / 1000.0;
}

double energie_ges(const SimState& s) {
  return s.EGES / MEGA;
}

double energie_kin(const SimState& s) {
  return s.EKIN / MEGA;
}

double energie_pot(const SimState& s) {
  return s.EPOT / MEGA;
}

// r × v per unit mass; no factor one half.
double flaeche_x(const SimState& s) {
  return (s.Y * s.VZ - s.Z * s.VY) / kFlaechenEinheit;
}

double flaeche_y(const SimState& s) {
  return (s.Z * s.VX - s.X * s.VZ) / kFlaechenEinheit;
}

double flaeche_z(const SimState& s) {
  return (s.X * s.VY - s.Y * s.VX) / kFlaechenEinheit;
}

double flaeche(const SimState& s) {
  const double cx = flaeche_x(s), cy = flaeche_y(s), cz = flaeche_z(s);
  return std::sqrt(cx * cx + cy * cy + cz * cz);
}

}  // namespace readout_layout
