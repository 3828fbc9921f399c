// The shared Nyström trial and apply steps. Operations are grouped exactly as the scheme is
// written (the build forbids fused multiply-adds), so every step kind gives bit-identical orbits.
// The full step inlines trial, force law and apply into one body so that the increments stay in
// registers rather than making round trips through the stack.
#include "core/nystroem_step.h"

#include <cmath>
#include <variant>

#include "core/force_law.h"
#include "core/sim_state.h"

namespace {

[[gnu::always_inline]] inline NystroemTrial trial_space(double h) {
  const double h2 = h / 2;
  const double q = h2 * h2;
  const double c = (h * h) / 6;
  const double q1 = q / 2;  // h²/8
  const double q2 = q * 2;  // h²/2

  KRAFTGESETZ(sim.X, sim.Y, sim.Z);
  const double a1x = sim.AX, a1y = sim.AY, a1z = sim.AZ;

  KRAFTGESETZ((sim.VX * h2 + sim.X) + q1 * a1x, (sim.VY * h2 + sim.Y) + q1 * a1y,
              (sim.VZ * h2 + sim.Z) + q1 * a1z);
  const double a2x = sim.AX, a2y = sim.AY, a2z = sim.AZ;

  NystroemTrial t;
  t.h = h;
  t.PX = (2 * a2x + a1x) * c;
  t.PY = (2 * a2y + a1y) * c;
  t.PZ = (2 * a2z + a1z) * c;
  const double mx = 4 * a2x + a1x;
  const double my = 4 * a2y + a1y;
  const double mz = 4 * a2z + a1z;

  KRAFTGESETZ((sim.VX * h + sim.X) + q2 * a2x, (sim.VY * h + sim.Y) + q2 * a2y,
              (sim.VZ * h + sim.Z) + q2 * a2z);
  t.MX = ((mx + sim.AX) * h) / 6;
  t.MY = ((my + sim.AY) * h) / 6;
  t.MZ = ((mz + sim.AZ) * h) / 6;
  return t;
}

// The stages are evaluated at the times they stand for (T, T + h/2, T + h), which matters to a
// law whose second mass moves.
template <typename Law>
[[gnu::always_inline]] inline NystroemTrial trial_plane(const Law& law, double h) {
  const double h2 = h / 2;
  const double q = h2 * h2;
  const double c = (h * h) / 6;
  const double q1 = q / 2;
  const double q2 = q * 2;
  // The 2D law also writes EPOT; the stage points' values must not stand for the body's.
  const double epot = sim.EPOT;

  KRAFTGESETZ2DIM(law, sim.X, sim.Y, sim.T);
  const double a1x = sim.AX, a1y = sim.AY;

  KRAFTGESETZ2DIM(law, (sim.VX * h2 + sim.X) + q1 * a1x, (sim.VY * h2 + sim.Y) + q1 * a1y,
                  sim.T + h2);
  const double a2x = sim.AX, a2y = sim.AY;

  NystroemTrial t;
  t.h = h;
  t.PX = (2 * a2x + a1x) * c;
  t.PY = (2 * a2y + a1y) * c;
  const double mx = 4 * a2x + a1x;
  const double my = 4 * a2y + a1y;

  KRAFTGESETZ2DIM(law, (sim.VX * h + sim.X) + q2 * a2x, (sim.VY * h + sim.Y) + q2 * a2y, sim.T + h);
  t.MX = ((mx + sim.AX) * h) / 6;
  t.MY = ((my + sim.AY) * h) / 6;
  sim.EPOT = epot;
  return t;
}

// The new state is worked out first and written only when it is finite; otherwise the body stays
// where it was and R := 0 marks the crash. The accelerations become 0, as they may hold the
// non-finite value.
[[gnu::always_inline]] inline bool apply_space(const NystroemTrial& t) {
  const double h = t.h;
  const double x = (sim.VX * h + sim.X) + t.PX;
  const double y = (sim.VY * h + sim.Y) + t.PY;
  const double z = (sim.VZ * h + sim.Z) + t.PZ;
  const double vx = sim.VX + t.MX;
  const double vy = sim.VY + t.MY;
  const double vz = sim.VZ + t.MZ;
  const double w = (vx * vx + vy * vy) + vz * vz;
  const double v = std::sqrt(w);
  const double ekin = w / 2;
  const double r = std::sqrt((x * x + y * y) + z * z);
  const double epot = -GAMMA / r;
  const double eges = ekin + epot;
  const double time = sim.T + h;
  // EGES is not finite when EKIN or EPOT is not.
  if (!(std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(vx) &&
        std::isfinite(vy) && std::isfinite(vz) && std::isfinite(v) && std::isfinite(r) &&
        std::isfinite(eges) && std::isfinite(time))) {
    sim.R = 0.0;
    sim.AX = sim.AY = sim.AZ = 0.0;
    return false;
  }
  sim.X = x, sim.Y = y, sim.Z = z;
  sim.VX = vx, sim.VY = vy, sim.VZ = vz;
  sim.V = v;
  sim.EKIN = ekin;
  sim.R = r;
  sim.EPOT = epot;
  sim.EGES = eges;
  sim.T = time;
  return true;
}

template <typename Law>
[[gnu::always_inline]] inline bool apply_plane(const Law& law, const NystroemTrial& t) {
  const double h = t.h;
  const double x = (sim.VX * h + sim.X) + t.PX;
  const double y = (sim.VY * h + sim.Y) + t.PY;
  const double vx = sim.VX + t.MX;
  const double vy = sim.VY + t.MY;
  const double w = vx * vx + vy * vy;
  const double v = std::sqrt(w);
  const double ekin = w / 2;
  const double epot_before = sim.EPOT;
  const double time = sim.T + h;
  KRAFTGESETZ2DIM(law, x, y, time);  // R and the topic's EPOT at the new position
  const double eges = ekin + sim.EPOT;
  // The accelerations count too: exactly on Jupiter EPOT (the Sun's term) stays finite, the pull
  // does not.
  if (!(std::isfinite(x) && std::isfinite(y) && std::isfinite(vx) && std::isfinite(vy) &&
        std::isfinite(v) && std::isfinite(sim.R) && std::isfinite(eges) && std::isfinite(sim.AX) &&
        std::isfinite(sim.AY) && std::isfinite(time))) {
    sim.R = 0.0;
    sim.EPOT = epot_before;
    sim.AX = sim.AY = 0.0;
    return false;
  }
  sim.X = x, sim.Y = y;
  sim.VX = vx, sim.VY = vy;
  sim.V = v;
  sim.EKIN = ekin;
  sim.EGES = eges;
  sim.T = time;
  return true;
}

}  // namespace

NystroemTrial nystroem_trial(double h) {
  return trial_space(h);
}

NystroemTrial nystroem_trial_2dim(double h) {
  return std::visit([h](const auto& law) { return trial_plane(law, h); }, sim.KRAFT);
}

double speed_squared() {
  return (sim.VX * sim.VX + sim.VY * sim.VY) + sim.VZ * sim.VZ;
}

double speed_squared_2dim() {
  return sim.VX * sim.VX + sim.VY * sim.VY;
}

double nystroem_measure(const NystroemTrial& t, double v2) {
  const double p2 = (t.PX * t.PX + t.PY * t.PY) + t.PZ * t.PZ;
  return ((p2 / t.h) / t.h) / v2;
}

double nystroem_measure_2dim(const NystroemTrial& t, double v2) {
  const double p2 = t.PX * t.PX + t.PY * t.PY;
  return ((p2 / t.h) / t.h) / v2;
}

bool nystroem_apply(const NystroemTrial& t) {
  return apply_space(t);
}

bool nystroem_apply_2dim(const NystroemTrial& t) {
  return std::visit([&t](const auto& law) { return apply_plane(law, t); }, sim.KRAFT);
}

bool nystroem_step(double h) {
  return apply_space(trial_space(h));
}

bool nystroem_step_2dim(double h) {
  return std::visit([h](const auto& law) { return apply_plane(law, trial_plane(law, h)); },
                    sim.KRAFT);
}
