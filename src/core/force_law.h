// The accelerations acting on the test body: the Sun alone in 3D runs, and in 2D runs the Sun
// with the second mass or the relativistic term of the loaded topic.
#pragma once

#include <cstdint>

// Sets R, AX, AY, AZ for a body at (X, Y, Z) in metres; the Sun alone, whatever the topic.
// EPOT is left as it is.
void KRAFTGESETZ(double X, double Y, double Z);

// Sets R, EPOT, AX, AY for a body at (X, Y) in metres according to the topic NR: the Sun alone,
// the Sun and a companion of half its mass at (−AJUP, 0) (NR 9), the Sun and Jupiter at
// (−AJUP, 0) (NR 12, 16; EPOT then holds the Sun's term only), or the Sun with the relativistic
// 1/r³ term (NR 13). AZ is left as it is.
//
// Exactly at the Sun or at the second mass the result is not finite; the integrators catch that
// (see the rule in sim_state.h), the law itself does not guard against it.
void KRAFTGESETZ2DIM(double X, double Y);

// Work counter: the number of force-law evaluations so far. Benchmarks and tests read it to
// check what a step costs; nothing in the program depends on it.
struct ForceLawStats {
  std::uint64_t evaluations = 0;
};
extern ForceLawStats force_law_stats;
