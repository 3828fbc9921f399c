// The path of the body in the current view: the start point, and per step a point, a segment,
// a radius line, a thick point or a segment with a flashing marker.
#include "present/plotting.h"

#include <cmath>

#include "core/sim_state.h"
#include "graphics/screen_state.h"
#include "graphics/world.h"
#include "graphics/world3d.h"
#include "machine/console.h"
#include "machine/palette.h"
#include "machine/raster.h"
#include "models/topic_table.h"
#include "present/display_state.h"

namespace {

constexpr int kMarkerDelayMs = 20;

// One plotted state in display units.
struct Plotpunkt {
  double xa, ya, za;  // AE, geocentric in topic 10
  double ta;          // years
  double ra;          // AE
  double ek, ep, eg;  // MJ/kg
};

Plotpunkt plotpunkt(double X, double Y, double Z) {
  Plotpunkt p{};
  p.ra = sim.R / AE;
  p.ek = sim.EKIN / MEGA;
  p.ep = sim.EPOT / MEGA;
  p.eg = sim.EGES / MEGA;
  p.ta = sim.T / JAHRSEKUNDEN;
  p.xa = X / AE;
  p.ya = Y / AE;
  p.za = Z / AE;
  if (THEMA_ODER_KEINS(sim.NR).bezug == Bezugssystem::Erde) {
    // Seen from an Earth on a 1 AE circle that starts on the +x axis at T = 0.
    p.xa = X / AE - std::cos(sim.OMEGA * sim.T);
    p.ya = Y / AE - std::sin(sim.OMEGA * sim.T);
  }
  return p;
}

// Far outside every window; z is not tested. A non-finite position is no position either.
bool ausserhalb(const Plotpunkt& p) {
  return !(std::fabs(p.xa) < kPlotLimitAE) || !(std::fabs(p.ya) < kPlotLimitAE);
}

void merken(const Plotpunkt& p) {
  sim.XQ = p.xa;
  sim.YQ = p.ya;
  sim.ZQ = p.za;
  sim.EK = p.ek;
  sim.EP = p.ep;
  sim.EG = p.eg;
  sim.TA = p.ta;
  sim.RA = p.ra;
}

// One curve piece in the world window, from (xa, ya) to (x, y). Kind 3 is a plain segment here:
// radius lines exist only in the spatial views.
void kurvenstueck(double xa, double ya, double x, double y, int farbe, int art) {
  switch (art) {
    case 1:
      PUNKT(x, y, farbe);
      break;
    case 2:
    case 3:
    case 5:
      LINIE(xa, ya, x, y, farbe);
      break;
    case 4:
      DICKPUNKT(x, y, farbe);
      break;
    default:
      break;
  }
}

// The flashing marker: large white points drawn in XOR, shown for 20 ms and drawn again, which
// leaves the pixels under them as they were.
template <typename Zeichnen>
void blinken(Zeichnen zeichnen) {
  screen.MOMENTAN = true;
  zeichnen();
  DELAY(kMarkerDelayMs);
  zeichnen();
  screen.MOMENTAN = false;
}

// Side view (x, z) and top view (x, y).
void ebene(double xa, double ya, double x, double y, int farbe, int art) {
  kurvenstueck(xa, ya, x, y, farbe, art);
  if (art == 3) LINIE(0.0, 0.0, x, y, display.FARBE2);
  if (art == 5) blinken([&] { DPUNKT(x, y, WHITE); });
}

void schraegbild(const Plotpunkt& p, int farbe, int art) {
  switch (art) {
    case 1:
      PUNKT3D(p.xa, p.ya, p.za, farbe);
      break;
    case 2:
    case 3:
    case 5:
      LINIE3D(sim.XQ, sim.YQ, sim.ZQ, p.xa, p.ya, p.za, farbe);
      break;
    case 4:
      DICKPUNKT3D(p.xa, p.ya, p.za, farbe);
      break;
    default:
      break;
  }
  if (art == 3) LINIE3D(0.0, 0.0, 0.0, p.xa, p.ya, p.za, display.FARBE2);
  if (art == 5) blinken([&] { DPUNKT3D(p.xa, p.ya, p.za, WHITE); });
}

// The three energies against the abscissa: kinetic, potential, total, in their curve colours.
void energien(double abszisse_alt, double abszisse, const Plotpunkt& p, int art) {
  kurvenstueck(abszisse_alt, sim.EK, abszisse, p.ek, display.FARBE4, art);
  kurvenstueck(abszisse_alt, sim.EP, abszisse, p.ep, display.FARBE3, art);
  kurvenstueck(abszisse_alt, sim.EG, abszisse, p.eg, display.FARBE5, art);
  if (art == 5) {
    blinken([&] {
      DPUNKT(abszisse, p.ek, WHITE);
      DPUNKT(abszisse, p.ep, WHITE);
      DPUNKT(abszisse, p.eg, WHITE);
    });
  }
}

}  // namespace

void PUNKTSAT(double X, double Y, double Z, int FARBE) {
  ENERGIESTART();
  const Plotpunkt p = plotpunkt(X, Y, Z);
  if (ausserhalb(p)) return;
  switch (display.ANSICHTSART) {
    case 1:
      PUNKT(p.xa, p.za, FARBE);
      break;
    case 2:
      PUNKT(p.xa, p.ya, FARBE);
      break;
    case 3:
      PUNKT3D(p.xa, p.ya, p.za, FARBE);
      break;
    default:
      break;
  }
  merken(p);
}

void LINIESAT(double X, double Y, double Z, int FARBE, int ZEICHENART) {
  const Plotpunkt p = plotpunkt(X, Y, Z);
  if (ausserhalb(p)) return;
  switch (display.ANSICHTSART) {
    case 1:
      ebene(sim.XQ, sim.ZQ, p.xa, p.za, FARBE, ZEICHENART);
      break;
    case 2:
      ebene(sim.XQ, sim.YQ, p.xa, p.ya, FARBE, ZEICHENART);
      break;
    case 3:
      schraegbild(p, FARBE, ZEICHENART);
      break;
    case 5:
      kurvenstueck(sim.TA, sim.RA, p.ta, p.ra, display.FARBE3, ZEICHENART);
      if (ZEICHENART == 5) blinken([&] { DPUNKT(p.ta, p.ra, WHITE); });
      break;
    case 6:
      energien(sim.TA, p.ta, p, ZEICHENART);
      break;
    case 7:
      energien(sim.RA, p.ra, p, ZEICHENART);
      break;
    default:
      break;
  }
  SETWRITEMODE(COPY_MODE);
  merken(p);
}
