// The rocket impulse: a new velocity vector at the present position and time, so that a run
// continued without a new start goes on from here with it.
#include "dialogs/rocket_impulse.h"

#include <cmath>

#include "core/sim_state.h"
#include "dialogs/start_data.h"
#include "dialogs/time_step.h"
#include "graphics/screen.h"
#include "machine/cp437.h"
#include "ui/number_entry.h"

namespace {

constexpr int kXU = 232, kYU = 50, kXO = 430, kYO = 105;
constexpr int kLabelX = 2;
constexpr int kFeldX = 50;
constexpr int kZeileVX = 14, kZeileVY = 26, kZeileVZ = 38;
constexpr double kGroessteGeschw = 1.1e6;  // m/s, 1100 km/s; the speed must stay below it

}  // namespace

void RAKETENSCHUB() {
  FENSTER(kXU, kYU, kXO, kYO, 1);
  TEXTINVERSE(2, 2, " Raketenschub (neues v) "_cp);
  TEXTAUSGABE(kLabelX, kZeileVX, " vx=               km/s "_cp);
  TEXTAUSGABE(kLabelX, kZeileVY, " vy=               km/s "_cp);
  TEXTAUSGABE(kLabelX, kZeileVZ, " vz=               km/s "_cp);

  // Working values in km/s: a refused speed offers what was just typed, not the old velocity.
  double vx = sim.VX / 1000, vy = sim.VY / 1000, vz = sim.VZ / 1000;
  do {
    vx = MZAHLEINGABE(kFeldX, kZeileVX, vx, 9, 4);
    vy = MZAHLEINGABE(kFeldX, kZeileVY, vy, 9, 4);
    vz = MZAHLEINGABE(kFeldX, kZeileVZ, vz, 9, 4);
    sim.VX = vx * 1000;
    sim.VY = vy * 1000;
    sim.VZ = vz * 1000;
    sim.V = std::sqrt(sim.VX * sim.VX + sim.VY * sim.VY + sim.VZ * sim.VZ);
  } while (!(sim.V < kGroessteGeschw));

  sim.EKIN = sim.V * sim.V / 2;
  // The position is unchanged, and so is R.
  sim.EPOT = -GAMMA / sim.R;
  sim.EGES = sim.EKIN + sim.EPOT;
  FENSTER(kXU, kYU, kXO, kYO, 0);
}
