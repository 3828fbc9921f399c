// The one instance of the simulation state, and the energy refresh at the start of a path.
#include "core/sim_state.h"

#include <cmath>

SimState sim;

void ENERGIESTART() {
  // Always the 3D form with the Sun alone, even before a 2D run: the first readout of a run in a
  // topic with a second mass shows the Sun's potential only.
  sim.EKIN = ((sim.VX * sim.VX + sim.VY * sim.VY) + sim.VZ * sim.VZ) / 2;
  sim.R = std::sqrt((sim.X * sim.X + sim.Y * sim.Y) + sim.Z * sim.Z);
  sim.EPOT = -GAMMA / sim.R;
  sim.RA = sim.R / AE;
  sim.TA = sim.T / JAHRSEKUNDEN;
  sim.EGES = sim.EKIN + sim.EPOT;
  sim.EK = sim.EKIN / MEGA;
  sim.EP = sim.EPOT / MEGA;
  sim.EG = sim.EGES / MEGA;
}

bool sim_state_is_finite() {
  const double values[] = {sim.X, sim.Y, sim.Z,  sim.VX, sim.VY, sim.VZ,   sim.T,    sim.DT,
                           sim.R, sim.V, sim.AX, sim.AY, sim.AZ, sim.EKIN, sim.EPOT, sim.EGES};
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}
