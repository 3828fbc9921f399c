// The start data dialog: time, position and velocity of the body, in years, AE and km/s.
#include "dialogs/start_data.h"

#include <cmath>

#include "core/sim_state.h"
#include "dialogs/rocket_impulse.h"
#include "dialogs/time_step.h"
#include "graphics/screen.h"
#include "texts/language.h"
#include "ui/number_entry.h"

namespace {

// Window (232, 50)-(430, 154); labels at x = 2, fields at x = 45, one line every 12 pixels.
constexpr int kXU = 232, kYU = 50, kXO = 430, kYO = 154;
constexpr int kLabelX = 2;
constexpr int kFeldX = 45;
constexpr int kStellen = 9;
constexpr int kNachkomma = 4;
constexpr int kZeileT = 14, kZeileX = 26, kZeileY = 38, kZeileZ = 50;
constexpr int kZeileVX = 62, kZeileVY = 74, kZeileVZ = 86;

// A little above the Sun's radius (6.96e8 m): a start inside the Sun is refused.
constexpr double kKleinsterAbstand = 7e8;  // m
constexpr double kGroessteGeschw = 1.1e6;  // m/s, 1100 km/s; the speed must stay below it

double feld(int y, double wert) {
  return MZAHLEINGABE(kFeldX, y, wert, kStellen, kNachkomma);
}

// Stores `wert` in the program's units unless that is not finite: the old value then stays
// and is what the group offers again.
bool umrechnen(double wert, double einheit, double& ziel) {
  const double v = wert * einheit;
  if (!std::isfinite(v)) return false;
  ziel = v;
  return true;
}

void position_group() {
  for (;;) {
    double t = sim.T / JAHRSEKUNDEN;
    double x = sim.X / AE, y = sim.Y / AE, z = sim.Z / AE;
    t = feld(kZeileT, t);
    x = feld(kZeileX, x);
    y = feld(kZeileY, y);
    z = feld(kZeileZ, z);
    // Every value is taken over (or kept) before the group is judged: endlich counts the finite.
    int endlich = umrechnen(x, AE, sim.X);
    endlich += umrechnen(y, AE, sim.Y);
    endlich += umrechnen(z, AE, sim.Z);
    endlich += umrechnen(t, JAHRSEKUNDEN, sim.T);
    sim.R = std::sqrt(sim.X * sim.X + sim.Y * sim.Y + sim.Z * sim.Z);
    if (endlich == 4 && sim.R >= kKleinsterAbstand && sim.R < sim.GRENZRADIUS) break;
  }
}

void velocity_group() {
  for (;;) {
    double vx = sim.VX / 1000, vy = sim.VY / 1000, vz = sim.VZ / 1000;
    vx = feld(kZeileVX, vx);
    vy = feld(kZeileVY, vy);
    vz = feld(kZeileVZ, vz);
    int endlich = umrechnen(vx, 1000, sim.VX);
    endlich += umrechnen(vy, 1000, sim.VY);
    endlich += umrechnen(vz, 1000, sim.VZ);
    sim.V = std::sqrt(sim.VX * sim.VX + sim.VY * sim.VY + sim.VZ * sim.VZ);
    if (endlich == 3 && sim.V < kGroessteGeschw) break;
  }
}

}  // namespace

void BAHNDATENEINGABE() {
  FENSTER(kXU, kYU, kXO, kYO, 1);
  TEXTINVERSE(2, 2, tx(Tx::StartTitle));
  TEXTAUSGABE(kLabelX, kZeileT, tx(Tx::StartT));
  TEXTAUSGABE(kLabelX, kZeileX, tx(Tx::StartX));
  TEXTAUSGABE(kLabelX, kZeileY, tx(Tx::StartY));
  TEXTAUSGABE(kLabelX, kZeileZ, tx(Tx::StartZ));
  TEXTAUSGABE(kLabelX, kZeileVX, tx(Tx::StartVx));
  TEXTAUSGABE(kLabelX, kZeileVY, tx(Tx::StartVy));
  TEXTAUSGABE(kLabelX, kZeileVZ, tx(Tx::StartVz));

  position_group();
  velocity_group();

  sim.EKIN = sim.V * sim.V / 2;
  sim.EPOT = -GAMMA / sim.R;
  sim.EGES = sim.EKIN + sim.EPOT;
  FENSTER(kXU, kYU, kXO, kYO, 0);
}
