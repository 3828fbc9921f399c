// The orbit catalogue's table and the perihelion start state derived from it.
#include "models/catalogue.h"

#include <cmath>

#include "core/sim_state.h"
#include "texts/language.h"

Catalogue catalogue;

namespace {

struct Body {
  Tx name;  // in the chosen language
  double achse_ae;
  double exz;
  double inkl_grad;
  double knot_grad;
  int farbe;
};

// clang-format off
constexpr Body kBodies[ANZAHL_DER_OBJEKTE + 1] = {
    {Tx::kCount,  0,        0,        0,       0,     0},  // slot 0 is not a body
    {Tx::Body1,   0.387099, 0.205624, 7.00385, -25.4, 13},
    {Tx::Body2,   0.723332, 0.006797, 3.3941,  28.79, 10},
    {Tx::Body3,   1,        0.01673,  0,       0,     11},
    {Tx::Body4,   1.523692, 0.093359, 1.85026, 233,   12},
    {Tx::Body5,   5.20276,  0.048913, 1.3069,  -88.4, 14},
    {Tx::Body6,   9.5227,   0.0346,   2.49,    -11.7, 3},
    {Tx::Body7,   19.1634,  0.0462,   0.772,   69.3,  2},
    {Tx::Body8,   30.07,    0.0078,   1.7751,  -67.5, 9},
    {Tx::Body9,   39.374,   0.2488,   17.17,   121.9, 7},
    {Tx::Body10,  2.22,     0.8471,   12,      83.4,  14},
    {Tx::Body11,  17.952,   0.96729,  162.22,  9.8,   14},
    {Tx::Body12,  2.986,    0.079,    10.6,    0,     3},
    {Tx::Body13,  1.458,    0.223,    10.8,    90,    2},
    {Tx::Body14,  1.922,    0.45,     11.9,    255,   12},
    {Tx::Body15,  1.969,    0.78,     1.5,     -30,   9},
    {Tx::Body16,  1.078,    0.872,    23,      -24,   15},
    {Tx::Body17,  1.244,    0.335,    13.3,    195,   7},
    {Tx::Body18,  5.794,    0.65,     42.5,    304,   13},
};
// clang-format on

constexpr int kDoppelsternFarbe = 14;  // yellow

}  // namespace

void BAHNDATENLESEN() {
  catalogue.OBJEKT[0] = tx(Tx::BodiesTitle);
  catalogue.OBFARBE[0] = kDoppelsternFarbe;
  // Starts at 1 because row 0 of the table holds Tx::kCount, which must not reach tx; slot 0 gets
  // its title and colour above.
  for (int i = 1; i <= ANZAHL_DER_OBJEKTE; ++i) {
    const Body& b = kBodies[i];
    catalogue.OBJEKT[i] = tx(b.name);
    catalogue.ACHSE[i] = b.achse_ae;
    catalogue.EXZ[i] = b.exz;
    catalogue.INKL[i] = b.inkl_grad;
    catalogue.KNOT[i] = b.knot_grad;
    catalogue.OBFARBE[i] = b.farbe;
  }
  catalogue.OBJEKT[ANZAHL_DER_OBJEKTE + 1] = tx(Tx::BodiesEnd);
}

// Reads the catalogue's arrays, not kBodies, so BAHNDATENLESEN has to run first: with the axis
// still 0, p is 0 and the division for w gives no finite speed.
void PERIHELDATEN(int I) {
  if (I < 1 || I > ANZAHL_DER_OBJEKTE) return;
  const double grad = PIHALBE / 90;  // rad per degree, from the catalogue's own value of π/2
  const double a = catalogue.ACHSE[I];
  const double e = catalogue.EXZ[I];
  const double i = catalogue.INKL[I] * grad;
  const double k = catalogue.KNOT[I] * grad;

  // For body 1, p = (1 - 0.205624²) · 0.387099 ≈ 0.3707 and q ≈ 0.3075, the same as a · (1 - e).
  // The formulas need e below 1, which every row of the table keeps.
  const double p = (1 - e * e) * a;                     // AE, semi-latus rectum
  const double q = p / (1 + e);                         // AE, perihelion distance
  const double w = std::sqrt(GAMMA / (p * AE)) / 1000;  // km/s
  const double vq = w * (1 + e);                        // km/s, perihelion speed (vis-viva)

  // The direction (cos i cos k, cos i sin k, -sin i) has length 1, so the distance from the origin
  // is exactly q. Body 3, with both angles 0, starts at X = 0.98327, Y = 0.
  sim.X = q * std::cos(i) * std::cos(k);
  sim.Y = q * std::cos(i) * std::sin(k);
  sim.Z = -q * std::sin(i);
  // The direction (-sin k, cos k, 0) is at right angles to the position, as it must be at
  // perihelion. It has no z part because the perihelion is the lowest point of the tilted orbit.
  sim.VX = -vq * std::sin(k);
  sim.VY = vq * std::cos(k);
  sim.VZ = 0;
}
