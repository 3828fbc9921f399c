// Osculating elements from the energy and the eccentricity vector.
#include "describe/orbit_elements.h"

#include <cmath>
#include <numbers>

#include "core/sim_state.h"

OrbitElements osculating_elements(double x, double y, double z, double vx, double vy, double vz) {
  OrbitElements o;
  const double r = std::sqrt(x * x + y * y + z * z);
  if (!(r > 0) || !std::isfinite(r)) return o;
  const double v2 = vx * vx + vy * vy + vz * vz;
  const double rv = x * vx + y * vy + z * vz;
  o.valid = true;
  o.energy = v2 / 2 - GAMMA / r;
  o.bound = o.energy < 0;
  o.a = -GAMMA / (2 * o.energy);
  // e = ((v² − GM/r) r − (r·v) v) / GM
  const double k = v2 - GAMMA / r;
  const double ex = (k * x - rv * vx) / GAMMA;
  const double ey = (k * y - rv * vy) / GAMMA;
  const double ez = (k * z - rv * vz) / GAMMA;
  o.e = std::sqrt(ex * ex + ey * ey + ez * ez);
  // q from the angular momentum, h²/GM = q(1 + e), which holds on every conic, the parabola too.
  const double hx = y * vz - z * vy, hy = z * vx - x * vz, hz = x * vy - y * vx;
  const double h2 = hx * hx + hy * hy + hz * hz;
  o.q = h2 / GAMMA / (1 + o.e);
  if (o.bound) {
    o.T = 2 * std::numbers::pi * std::sqrt(o.a * o.a * o.a / GAMMA);
    o.Q = o.a * (1 + o.e);
  } else {
    o.T = std::nan("");
    o.Q = std::nan("");
  }
  return o;
}
