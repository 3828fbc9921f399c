// Step kind 1, " fest genau     ": advances the body by exactly one output interval, split into
// 2^k equal substeps, where k is the fewest halvings whose trial meets the error bound.
#pragma once

// The most halvings of one interval: at most 2^19 substeps, so that one call stays well under
// 100 ms. An interval whose bound is not met by then is made in 2^19 substeps all the same.
inline constexpr int kMaxHalvings = 19;

// Advances a 3D run by DT seconds with error bound GENAUIGKEIT on the trial at the start of the
// interval. Neither global DT nor GENAUIGKEIT is changed; T grows by DT (by less only when a
// substep cannot be made, see sim_state.h).
void NYSTROEM(double DT, double GENAUIGKEIT);

// The same for a 2D run.
void NYSTROEM2DIM(double DT, double GENAUIGKEIT);
