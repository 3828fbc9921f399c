// Kepler ellipses of the catalogue bodies from their elements, drawn through the path plotting
// so they get the view's projection, clipping and the geocentric shift.
#include "present/analytic_orbits.h"

#include <cmath>

#include "core/sim_state.h"
#include "graphics/screen.h"
#include "machine/palette.h"
#include "models/catalogue.h"
#include "present/display_state.h"
#include "present/plotting.h"
#include "ui/menu_bar.h"
#include "ui/run_control.h"
#include "ui/selection_list.h"

namespace {

constexpr double kPi = 3.1415926536;
constexpr double kGrad = 0.017453292522;  // rad per degree
constexpr int kPunkte = 102;              // k = 0..101: one repeated point at each end
constexpr int kEnde = 19;                 // " Ende " in the body list
constexpr int kKopfKoerper = 4;           // menu-bar head the body list hangs from
constexpr int kUhrX = 190;
constexpr int kUhrY = 200;

void bahnen(int erster, int letzter) {
  UHRGLAS(kUhrX, kUhrY, 1);
  for (int i = erster; i <= letzter; ++i) BAHN(i);
  UHRGLAS(kUhrX, kUhrY, 0);
}

}  // namespace

void BAHN(int I) {
  if (display.ANSICHTSART >= 4) return;
  if (I < 1 || I > ANZAHL_DER_OBJEKTE) return;
  const int farbe = catalogue.OBFARBE[I];

  // The name stands in the gap of the readout panel while the orbit is drawn.
  SETAKCOLOR(farbe);
  TEXTINVERSE(1, 240, catalogue.OBJEKT[I]);
  SETAKCOLOR(WHITE);

  const double a = catalogue.ACHSE[I] * AE;
  const double e = catalogue.EXZ[I];
  const double si = std::sin(kGrad * catalogue.INKL[I]);
  const double ci = std::cos(kGrad * catalogue.INKL[I]);
  const double sk = std::sin(kGrad * catalogue.KNOT[I]);
  const double ck = std::cos(kGrad * catalogue.KNOT[I]);
  const double p = (1.0 - e * e) * a;  // semi-latus rectum, m
  const double q = p / (1.0 + e);      // perihelion distance, m

  // Tilted by the inclination about y (perihelion below the x–y plane for i > 0), then turned
  // about z so the perihelion lies at azimuth k.
  PUNKTSAT(q * ci * ck, q * sk * ci, -q * si, farbe);
  for (int k = 0; k < kPunkte; ++k) {
    const double phi = k * kPi / 50.0;
    const double r = p / (1.0 + e * std::cos(phi));
    const double xp = r * std::cos(phi);
    const double yp = r * std::sin(phi);
    const double x = xp * ci * ck - yp * sk;
    const double y = xp * ci * sk + yp * ck;
    const double z = -xp * si;
    LINIESAT(x, y, z, farbe, 2);
  }

  FARBBLOCK(0, 240, 140, 252, BLUE);
}

void BAHNZEICHNEN() {
  int eintrag = kEnde;
  do {
    eintrag = MFELDEINGABE_KOPF(kKopfKoerper, kEnde, eintrag, catalogue.OBJEKT);
    if (eintrag == 0) eintrag = kEnde;
    if (eintrag >= 1 && eintrag <= ANZAHL_DER_OBJEKTE) BAHN(eintrag);
  } while (eintrag != kEnde);
}

void PLANETENZEICHNEN() {
  bahnen(1, 9);
}

void BAHNENZEICHNEN() {
  bahnen(1, ANZAHL_DER_OBJEKTE);
}
