// The accelerations acting on the test body: the Sun alone in 3D runs, and in 2D runs the law
// the loaded topic's row gives (force_law_kinds.h): the Sun alone, with a second mass at rest
// or moving, or with the relativistic term.
//
// The laws are inline so that every integrator step compiles into one body without calls: around
// a call every live register goes to the stack, and those round trips made a step up to 40%
// slower, depending on where the stack happened to lie relative to the state.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <variant>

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

// The 2D laws, one overload per law of Kraftgesetz: each sets R, EPOT, AX, AY for a body at
// (X, Y) in metres at time T in seconds. AZ is left as it is. There is no fallback: a law
// without its overload here is a compile error where a run visits sim.KRAFT.
//
// Exactly at the Sun or at the second mass the result is not finite; the integrators catch that
// (the rule in sim_state.h), the laws themselves do not guard against it.

// The Sun alone.
inline void KRAFTGESETZ2DIM(kraft::Sonne, double X, double Y, double) {
  ++force_law_stats.evaluations;
  sim.R = std::sqrt(X * X + Y * Y);
  sim.EPOT = -GAMMA / sim.R;
  const double k = (sim.EPOT / sim.R) / sim.R;
  sim.AX = X * k;
  sim.AY = Y * k;
}

// The Sun and the companion star at (−AJUP, 0): both potentials count.
inline void KRAFTGESETZ2DIM(kraft::Doppelstern, double X, double Y, double) {
  ++force_law_stats.evaluations;
  sim.R = std::sqrt(X * X + Y * Y);
  const double XJ = X + sim.AJUP;
  const double RJ = std::sqrt(XJ * XJ + Y * Y);
  const double S = -GAMMA / sim.R;
  const double C = -kGammaBegleiter / RJ;
  sim.EPOT = S + C;
  const double k1 = (S / sim.R) / sim.R;
  const double k2 = (C / RJ) / RJ;
  sim.AX = X * k1 + XJ * k2;
  sim.AY = (k1 + k2) * Y;
}

// The Sun and Jupiter at rest at (−AJUP, 0): Jupiter pulls, but EPOT keeps the Sun's term only.
inline void KRAFTGESETZ2DIM(kraft::Jupiter, double X, double Y, double) {
  ++force_law_stats.evaluations;
  sim.R = std::sqrt(X * X + Y * Y);
  const double XJ = X + sim.AJUP;
  const double RJ = std::sqrt(XJ * XJ + Y * Y);
  sim.EPOT = -GAMMA / sim.R;
  const double k1 = (sim.EPOT / sim.R) / sim.R;
  const double k2 = ((-GAMMAJUP / RJ) / RJ) / RJ;
  sim.AX = X * k1 + XJ * k2;
  sim.AY = (k1 + k2) * Y;
}

// Relativistic: the Newtonian pull times (1 + 5e9 m / R).
inline void KRAFTGESETZ2DIM(kraft::Relativistisch, double X, double Y, double) {
  ++force_law_stats.evaluations;
  sim.R = std::sqrt(X * X + Y * Y);
  sim.EPOT = (-GAMMA / sim.R) * (kRelativStaerke / sim.R + 1);
  const double k = (sim.EPOT / sim.R) / sim.R;
  sim.AX = X * k;
  sim.AY = Y * k;
}

// Where a law's second mass stands at time T, in metres.
struct MassenOrt {
  double x = 0.0;
  double y = 0.0;
};

// Jupiter's angular velocity on its circle of radius AJUP about the Sun, rad/s (Kepler III).
inline double jupiter_omega() {
  return std::sqrt(GAMMA / sim.AJUP) / sim.AJUP;
}

// Jupiter's places as last worked out. In a step the force law asks for its place at the
// step's start, middle and end, the step's description for the end, and the drawing takes
// Jupiter away from the step's start and puts it at its end: kept, the three places cost one
// square root, two divisions, a sine and a cosine each once rather than six times.
struct JupiterOrtMemo {
  struct Entry {
    bool valid = false;
    double T = 0.0, phase = 0.0, a = 0.0;
    MassenOrt ort;
  };
  std::array<Entry, 3> entries{};
  std::size_t next = 0;  // the entry the next new place replaces
};
inline JupiterOrtMemo jupiter_ort_memo;

inline MassenOrt jupiter_ort(const kraft::JupiterBewegt& law, double T) {
  JupiterOrtMemo& m = jupiter_ort_memo;
  for (const JupiterOrtMemo::Entry& e : m.entries)
    if (e.valid && e.T == T && e.phase == law.phase && e.a == sim.AJUP) return e.ort;
  const double phi = law.phase + jupiter_omega() * T;
  JupiterOrtMemo::Entry& e = m.entries[m.next];
  m.next = (m.next + 1) % m.entries.size();
  e = {true, T, law.phase, sim.AJUP, {sim.AJUP * std::cos(phi), sim.AJUP * std::sin(phi)}};
  return e.ort;
}

// The Sun and Jupiter moving on its circle: Jupiter pulls from where it stands at T, and EPOT
// keeps the Sun's term only, so the energy about the Sun shows what the fly-by gives.
inline void KRAFTGESETZ2DIM(const kraft::JupiterBewegt& law, double X, double Y, double T) {
  ++force_law_stats.evaluations;
  sim.R = std::sqrt(X * X + Y * Y);
  const MassenOrt j = jupiter_ort(law, T);
  const double XJ = X - j.x;
  const double YJ = Y - j.y;
  const double RJ = std::sqrt(XJ * XJ + YJ * YJ);
  sim.EPOT = -GAMMA / sim.R;
  const double k1 = (sim.EPOT / sim.R) / sim.R;
  const double k2 = ((-GAMMAJUP / RJ) / RJ) / RJ;
  sim.AX = X * k1 + XJ * k2;
  sim.AY = Y * k1 + YJ * k2;
}

// The law of the loaded topic, sim.KRAFT, at time T (by default the body's own).
inline void KRAFTGESETZ2DIM(double X, double Y, double T) {
  std::visit([&](const auto& law) { KRAFTGESETZ2DIM(law, X, Y, T); }, sim.KRAFT);
}
inline void KRAFTGESETZ2DIM(double X, double Y) {
  KRAFTGESETZ2DIM(X, Y, sim.T);
}

// The second mass of each law at time T, if it has one.
inline std::optional<MassenOrt> ZWEITE_MASSE(kraft::Sonne, double) {
  return std::nullopt;
}
inline std::optional<MassenOrt> ZWEITE_MASSE(kraft::Relativistisch, double) {
  return std::nullopt;
}
inline std::optional<MassenOrt> ZWEITE_MASSE(kraft::Doppelstern, double) {
  return MassenOrt{-sim.AJUP, 0.0};
}
inline std::optional<MassenOrt> ZWEITE_MASSE(kraft::Jupiter, double) {
  return MassenOrt{-sim.AJUP, 0.0};
}
inline std::optional<MassenOrt> ZWEITE_MASSE(const kraft::JupiterBewegt& law, double T) {
  return jupiter_ort(law, T);
}

// Where the second mass of `gesetz` stands at time T; none for the Sun alone and the
// relativistic law. Without a law: the loaded topic's, sim.KRAFT.
inline std::optional<MassenOrt> ZWEITE_MASSE(const Kraftgesetz& gesetz, double T) {
  return std::visit([&](const auto& law) { return ZWEITE_MASSE(law, T); }, gesetz);
}
inline std::optional<MassenOrt> ZWEITE_MASSE(double T) {
  return ZWEITE_MASSE(sim.KRAFT, T);
}

// True when the second mass of `gesetz` moves, so that its picture follows the run.
inline bool zweite_masse_bewegt(const Kraftgesetz& gesetz) {
  return std::holds_alternative<kraft::JupiterBewegt>(gesetz);
}
