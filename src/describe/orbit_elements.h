// The osculating Kepler elements about the Sun of a body state: the ellipse (or hyperbola) the
// body would follow from here if the Sun alone pulled it.
#pragma once

struct OrbitElements {
  bool valid = false;   // false where the state has no orbit (at the Sun's centre)
  double energy = 0.0;  // J/kg, v²/2 − GM/r about the Sun alone
  bool bound = false;   // energy < 0: an ellipse
  double a = 0.0;       // m, semi-major axis (negative on a hyperbola; not finite on a parabola)
  double e = 0.0;       // eccentricity
  double T = 0.0;       // s, period; only while bound
  double q = 0.0;       // m, perihelion distance
  double Q = 0.0;       // m, aphelion distance; only while bound
};

// Elements of a body at (x, y, z) m moving with (vx, vy, vz) m/s.
OrbitElements osculating_elements(double x, double y, double z, double vx, double vy, double vz);
