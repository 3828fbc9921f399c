// Step kind 2, " auto.optimiert ": one Nyström step whose length, the global DT, is halved or
// doubled until the error measure of its trial lies in a fixed band; DT keeps the new value.
#pragma once

inline constexpr double kAutoUpperMeasure = 0.001;  // above it DT is halved
inline constexpr double kAutoLowerMeasure = 5e-5;   // below it DT is doubled

// The most halvings and doublings in one call: enough to carry DT across the whole range of a
// double, so the band is always reached when the measure can reach it at all. When it cannot
// (a measure that never settles), the trial at the DT reached is made.
inline constexpr int kMaxStepChanges = 2100;

// One adaptive step of a 3D run; uses and changes the global DT. GENAUIGKEIT plays no part.
void AUTONYSTROEM();

// The same for a 2D run.
void AUTONYSTROEM2DIM();
