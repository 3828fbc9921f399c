// The fourth-order Runge–Kutta–Nyström step that all three step kinds share: the trial (what a
// step of length h would add, and its error measure) and the applying of a trial, in 3D and 2D.
// The 2D forms never read or write Z, VZ or AZ.
#pragma once

// What one step of length h adds to the state it was computed from.
struct NystroemTrial {
  double h = 0.0;   // s, step length
  double PX = 0.0;  // m, position increment beyond v·h: h²/6 · (a1 + 2·a2)
  double PY = 0.0;  // m
  double PZ = 0.0;  // m, 0 in 2D
  double MX = 0.0;  // m/s, velocity increment: h/6 · (a1 + 4·a2 + a3)
  double MY = 0.0;  // m/s
  double MZ = 0.0;  // m/s, 0 in 2D
};

// Three force-law evaluations from the current state. The body state is not changed; R and the
// accelerations hold what the force law left (the 2D form keeps EPOT as it was).
NystroemTrial nystroem_trial(double h);
NystroemTrial nystroem_trial_2dim(double h);

// |v|² of the current state, m²/s². At 0 the error measure is undefined.
double speed_squared();
double speed_squared_2dim();

// Error measure E = ((|P|² / h) / h) / |v|²: the squared ratio of the displacement the acceleration
// causes over the step to the one the velocity causes. v2 is speed_squared(), not 0.
double nystroem_measure(const NystroemTrial& trial, double v2);
double nystroem_measure_2dim(const NystroemTrial& trial, double v2);

// Makes the step of a trial computed from the current state: positions with the old velocity,
// then velocities, V, EKIN, R, EPOT (3D: the Sun; 2D: the 2D force law at the new position),
// EGES, and T := T + h. If the new state would not be finite the step is not made and the crash
// is marked instead (the rule in sim_state.h); the result is then false.
bool nystroem_apply(const NystroemTrial& trial);
bool nystroem_apply_2dim(const NystroemTrial& trial);

// The full step of length h: the trial, applied. Same result as nystroem_apply(nystroem_trial(h)).
bool nystroem_step(double h);
bool nystroem_step_2dim(double h);

// The two forms as types, so that a step kind is written once for both.
struct NystroemSpace {
  static NystroemTrial trial(double h) { return nystroem_trial(h); }
  static double speed_squared() { return ::speed_squared(); }
  static double measure(const NystroemTrial& t, double v2) { return nystroem_measure(t, v2); }
  static bool apply(const NystroemTrial& t) { return nystroem_apply(t); }
  static bool step(double h) { return nystroem_step(h); }
};

struct NystroemPlane {
  static NystroemTrial trial(double h) { return nystroem_trial_2dim(h); }
  static double speed_squared() { return speed_squared_2dim(); }
  static double measure(const NystroemTrial& t, double v2) { return nystroem_measure_2dim(t, v2); }
  static bool apply(const NystroemTrial& t) { return nystroem_apply_2dim(t); }
  static bool step(double h) { return nystroem_step_2dim(h); }
};
