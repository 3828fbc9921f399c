// The rocket impulse: a new velocity vector at the present position and time, so that a run
// continued without a new start goes on from here with it.
#include "dialogs/rocket_impulse.h"

#include <cmath>

#include "core/sim_state.h"
#include "dialogs/start_data.h"
#include "dialogs/time_step.h"
#include "graphics/screen.h"
#include "texts/language.h"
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
  TEXTINVERSE(2, 2, tx(Tx::RocketTitle));
  TEXTAUSGABE(kLabelX, kZeileVX, tx(Tx::RocketVx));
  TEXTAUSGABE(kLabelX, kZeileVY, tx(Tx::RocketVy));
  TEXTAUSGABE(kLabelX, kZeileVZ, tx(Tx::RocketVz));

  // Working values in km/s: a refused speed offers what was just typed, not the old velocity.
  // A value too large for m/s is refused and offers the present component again.
  const double alt[3] = {sim.VX / 1000, sim.VY / 1000, sim.VZ / 1000};
  double v[3] = {alt[0], alt[1], alt[2]};
  const int zeile[3] = {kZeileVX, kZeileVY, kZeileVZ};
  for (;;) {
    bool endlich = true;
    for (int i = 0; i < 3; ++i) v[i] = MZAHLEINGABE(kFeldX, zeile[i], v[i], 9, 4);
    for (int i = 0; i < 3; ++i) {
      if (std::isfinite(v[i] * 1000)) continue;
      v[i] = alt[i];
      endlich = false;
    }
    sim.VX = v[0] * 1000;
    sim.VY = v[1] * 1000;
    sim.VZ = v[2] * 1000;
    sim.V = std::sqrt(sim.VX * sim.VX + sim.VY * sim.VY + sim.VZ * sim.VZ);
    if (endlich && sim.V < kGroessteGeschw) break;
  }

  sim.EKIN = sim.V * sim.V / 2;
  // The position is unchanged, and so is R.
  sim.EPOT = -GAMMA / sim.R;
  sim.EGES = sim.EKIN + sim.EPOT;
  FENSTER(kXU, kYU, kXO, kYO, 0);
}
