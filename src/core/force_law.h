// The accelerations acting on the test body: the Sun alone in 3D runs, and in 2D runs the Sun
// with the second mass or the relativistic term of the loaded topic.
//
// The laws are inline so that every integrator step compiles into one body without calls: around
// a call every live register goes to the stack, and those round trips made a step up to 40%
// slower, depending on where the stack happened to lie relative to the state.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/sim_state.h"

// Work counter: the number of force-law evaluations so far. Benchmarks and tests read it to
// check what a step costs; nothing in the program depends on it.
struct ForceLawStats {
  std::uint64_t evaluations = 0;
};
extern ForceLawStats force_law_stats;

inline constexpr double kGammaBegleiter = GAMMA / 2;  // m³/s², companion of half the Sun's mass
inline constexpr double kRelativStaerke = 5e9;        // m, strength of the relativistic term

// Each slash below is one division: the laws divide three times by the distance rather than
// forming its cube, and every sum is grouped as written, so results match to the bit.

// Sets R, AX, AY, AZ for a body at (X, Y, Z) in metres; the Sun alone, whatever the topic.
// EPOT is left as it is.
inline void KRAFTGESETZ(double X, double Y, double Z) {
  ++force_law_stats.evaluations;
  sim.R = std::sqrt((X * X + Y * Y) + Z * Z);
  const double k = ((-GAMMA / sim.R) / sim.R) / sim.R;
  sim.AX = X * k;
  sim.AY = Y * k;
  sim.AZ = Z * k;
}

// Sets R, EPOT, AX, AY for a body at (X, Y) in metres according to the force law sim.KRAFT:
// the Sun alone, the Sun and a companion of half its mass at (−AJUP, 0), the Sun and Jupiter at
// (−AJUP, 0) (EPOT then holds the Sun's term only), or the Sun with the relativistic 1/r³ term.
// AZ is left as it is.
//
// Exactly at the Sun or at the second mass the result is not finite; the integrators catch that
// (the rule in sim_state.h), the law itself does not guard against it.
inline void KRAFTGESETZ2DIM(double X, double Y) {
  ++force_law_stats.evaluations;
  sim.R = std::sqrt(X * X + Y * Y);
  switch (sim.KRAFT) {
    case Kraftgesetz::Doppelstern: {  // Sun and companion star: both potentials count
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
    case Kraftgesetz::Jupiter: {  // Sun and Jupiter: Jupiter pulls, but EPOT keeps the Sun's term
                                  // only
      const double XJ = X + sim.AJUP;
      const double RJ = std::sqrt(XJ * XJ + Y * Y);
      sim.EPOT = -GAMMA / sim.R;
      const double k1 = (sim.EPOT / sim.R) / sim.R;
      const double k2 = ((-GAMMAJUP / RJ) / RJ) / RJ;
      sim.AX = X * k1 + XJ * k2;
      sim.AY = (k1 + k2) * Y;
      return;
    }
    case Kraftgesetz::Relativistisch: {  // relativistic: the Newtonian pull times (1 + 5e9 m / R)
      sim.EPOT = (-GAMMA / sim.R) * (kRelativStaerke / sim.R + 1);
      const double k = (sim.EPOT / sim.R) / sim.R;
      sim.AX = X * k;
      sim.AY = Y * k;
      return;
    }
    case Kraftgesetz::Sonne:
    default: {  // the Sun alone
      sim.EPOT = -GAMMA / sim.R;
      const double k = (sim.EPOT / sim.R) / sim.R;
      sim.AX = X * k;
      sim.AY = Y * k;
      return;
    }
  }
}
