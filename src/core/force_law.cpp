// Force laws. Each slash below is one division: the laws divide three times by the distance
// rather than forming its cube, and every sum is grouped as written, so results match to the bit.
#include "core/force_law.h"

#include <cmath>

#include "core/sim_state.h"

ForceLawStats force_law_stats;

namespace {
constexpr double kGammaBegleiter = GAMMA / 2;  // m³/s², companion star of half the Sun's mass
constexpr double kRelativStaerke = 5e9;        // m, strength of the relativistic term
}  // namespace

void KRAFTGESETZ(double X, double Y, double Z) {
  ++force_law_stats.evaluations;
  sim.R = std::sqrt((X * X + Y * Y) + Z * Z);
  const double k = ((-GAMMA / sim.R) / sim.R) / sim.R;
  sim.AX = X * k;
  sim.AY = Y * k;
  sim.AZ = Z * k;
}

void KRAFTGESETZ2DIM(double X, double Y) {
  ++force_law_stats.evaluations;
  sim.R = std::sqrt(X * X + Y * Y);
  switch (sim.NR) {
    case 9: {  // Sun and companion star: both potentials count
      const double XJ = X + sim.AJUP;
      const double RJ = std::sqrt(XJ * XJ + Y * Y);
      const double S = -GAMMA / sim.R;
      const double C = -kGammaBegleiter / RJ;
      sim.EPOT = S + C;
      const double k1 = (S / sim.R) / sim.R;
      const double k2 = (C / RJ) / RJ;
      sim.AX = X * k1 + XJ * k2;
      sim.AY = (k1 + k2) * Y;
      return;
    }
    case 12:
    case 16: {  // Sun and Jupiter: Jupiter pulls, but EPOT keeps the Sun's term only
      const double XJ = X + sim.AJUP;
      const double RJ = std::sqrt(XJ * XJ + Y * Y);
      sim.EPOT = -GAMMA / sim.R;
      const double k1 = (sim.EPOT / sim.R) / sim.R;
      const double k2 = ((-GAMMAJUP / RJ) / RJ) / RJ;
      sim.AX = X * k1 + XJ * k2;
      sim.AY = (k1 + k2) * Y;
      return;
    }
    case 13: {  // relativistic: the Newtonian pull times (1 + 5e9 m / R)
      sim.EPOT = (-GAMMA / sim.R) * (kRelativStaerke / sim.R + 1);
      const double k = (sim.EPOT / sim.R) / sim.R;
      sim.AX = X * k;
      sim.AY = Y * k;
      return;
    }
    default: {  // the Sun alone
      sim.EPOT = -GAMMA / sim.R;
      const double k = (sim.EPOT / sim.R) / sim.R;
      sim.AX = X * k;
      sim.AY = Y * k;
      return;
    }
  }
}
