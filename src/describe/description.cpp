// The events of a run, found from the states of consecutive steps.
#include "describe/description.h"

#include <cmath>

#include "core/force_law.h"
#include "core/sim_state.h"
#include "describe/announcements.h"
#include "describe/orbit_elements.h"
#include "describe/say.h"
#include "describe/screen_words.h"

Description description;

namespace {

void keep_event(const OrbitEvent& e) {
  Description& d = description;
  if (d.events.size() >= kMostEvents) {
    d.events.pop_front();
    ++d.dropped;
  }
  d.events.push_back(e);
}

void add_event(const OrbitEvent& e) {
  keep_event(e);
  say_event(e);
}

// The detectors start afresh from the present state: no turning point or turn is owed.
void restart_detectors() {
  Description& d = description;
  d.have_last = false;
  d.winding = d.turns;  // a new start in the same path goes on counting its turns
  d.turn_start = sim.T;
  d.d_known = 0;
  const double r = std::sqrt(sim.X * sim.X + sim.Y * sim.Y + sim.Z * sim.Z);
  double hx = sim.Y * sim.VZ - sim.Z * sim.VY;
  double hy = sim.Z * sim.VX - sim.X * sim.VZ;
  double hz = sim.X * sim.VY - sim.Y * sim.VX;
  if (hx == 0 && hy == 0 && hz == 0) hz = 1;  // a radial path: any sense will do
  d.ux = r > 0 ? sim.X / r : 1;
  d.uy = r > 0 ? sim.Y / r : 0;
  d.uz = r > 0 ? sim.Z / r : 0;
  // w = h × u, made a unit vector
  d.wx = hy * d.uz - hz * d.uy;
  d.wy = hz * d.ux - hx * d.uz;
  d.wz = hx * d.uy - hy * d.ux;
  const double w = std::sqrt(d.wx * d.wx + d.wy * d.wy + d.wz * d.wz);
  if (w > 0) {
    d.wx /= w;
    d.wy /= w;
    d.wz /= w;
  }
  d.across = sim.X * d.wx + sim.Y * d.wy + sim.Z * d.wz;
}

void begin_path(unsigned long long path) {
  Description& d = description;
  d.path = path;
  d.events.clear();
  d.dropped = 0;
  d.steps = 0;
  d.turns = 0;
  restart_detectors();
}

// The state a run starts from, as its first step's events and the next run's start need it.
void keep_state(double rv) {
  Description& d = description;
  keep_position(rv);
  d.vx = sim.VX;
  d.vy = sim.VY;
  d.vz = sim.VZ;
}

bool same_state_as_kept() {
  const Description& d = description;
  return d.have_last && d.x == sim.X && d.y == sim.Y && d.z == sim.Z && d.vx == sim.VX &&
         d.vy == sim.VY && d.vz == sim.VZ && d.t == sim.T;
}

// A turning point between the kept state and the present one: the one of the two states
// nearer to it (smaller r at perihelion, larger at aphelion) is what is said.
void apsis(EventKind kind) {
  const Description& d = description;
  const OrbitElements o = osculating_elements(sim.X, sim.Y, sim.Z, sim.VX, sim.VY, sim.VZ);
  if (!o.valid || o.e < kSmallestApsisEccentricity) return;
  const bool kept_nearer = kind == EventKind::Perihelion ? d.r < sim.R : d.r > sim.R;
  OrbitEvent e;
  e.kind = kind;
  e.step = kept_nearer ? d.steps - 1 : d.steps;
  e.t = kept_nearer ? d.t : sim.T;
  e.r = kept_nearer ? d.r : sim.R;
  e.v = kept_nearer ? d.v : sim.V;
  ++description.turning_points;
  add_event(e);
}

// A position's distance along the start ray's line.
double along_ray(double x, double y, double z) {
  const Description& d = description;
  return x * d.ux + y * d.uy + z * d.uz;
}

// A full turn about the Sun: the path crosses the ray through its start position forwards once
// more than it ever did; its moment is placed within the step where the crossing lies. ACROSS
// is the present position across the ray, d.across the kept one's.
void sweep(double across) {
  Description& d = description;
  const bool forward = d.across < 0 && across >= 0, backward = d.across >= 0 && across < 0;
  if (!forward && !backward) return;
  const double f = d.across / (d.across - across);  // where in the step the line is crossed
  const double before = along_ray(d.x, d.y, d.z);
  const bool on_ray = before + f * (along_ray(sim.X, sim.Y, sim.Z) - before) > 0;
  if (!on_ray) return;  // crossed beyond the Sun
  d.winding += forward ? 1 : -1;
  if (!forward || d.winding <= d.turns) return;
  const double when = d.t + f * (sim.T - d.t);
  OrbitEvent e;
  e.kind = EventKind::Turn;
  e.step = d.steps;
  e.t = when;
  e.r = sim.R;
  e.v = sim.V;
  e.turn = d.winding;
  e.took = when - d.turn_start;
  d.turns = d.winding;
  d.turn_start = when;
  add_event(e);
}

// A closest approach to the second mass: the kept step's distance is smaller than both its
// neighbours'.
void approach() {
  Description& d = description;
  double mx = d.mx, my = d.my;
  if (!d.mass_fixed && !second_mass_position(sim.T, mx, my)) return;
  const double now = mass_distance2(mx, my);
  if (kept_distance_closest(now)) {
    OrbitEvent e;
    e.kind = EventKind::Closest;
    e.step = d.steps - 1;
    e.t = d.t;
    e.r = d.r;
    e.v = d.v;
    e.mass = d.mass;
    e.d = std::sqrt(d.d);
    add_event(e);
  }
  keep_distance(now);
}

}  // namespace

bool second_mass_position(double t, double& x, double& y) {
  const std::optional<MassenOrt> ort = ZWEITE_MASSE(t);
  if (!ort) return false;
  x = ort->x;
  y = ort->y;
  return true;
}

void describe_topic(Tx list_text, SecondMass mass) {
  if (!description.on) return;
  description.topic = list_text;
  description.mass = mass;
  begin_path(description.path + 1);
  words_stop("");
}

void describe_run_started(unsigned long long path, bool two_dim) {
  Description& d = description;
  if (!d.on) return;
  if (path != d.path)
    begin_path(path);
  else if (!same_state_as_kept())
    restart_detectors();  // the start data were edited between the runs
  d.two_dim = two_dim;
  say_run();
  d.running = true;
  words_running(true);
  keep_state(sim.X * sim.VX + sim.Y * sim.VY + sim.Z * sim.VZ);
  if (d.two_dim && d.mass != SecondMass::None) {
    // Fixed when it stands in the same place a year later.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    d.mass_fixed = false;
    if (second_mass_position(sim.T, x0, y0)) {
      second_mass_position(sim.T + JAHRSEKUNDEN, x1, y1);
      d.mass_fixed = x0 == x1 && y0 == y1;
      d.mx = x0;
      d.my = y0;
    }
    d.d_known = 0;
    approach();
  }
}

void describe_step_events(double rv, double across) {
  const Description& d = description;
  if (!d.have_last) return;
  if (d.rv < 0 && rv >= 0) apsis(EventKind::Perihelion);
  if (d.rv > 0 && rv <= 0) apsis(EventKind::Aphelion);
  sweep(across);
  if (d.two_dim && d.mass != SecondMass::None) approach();
}

void describe_run_stopped(StopReason reason) {
  Description& d = description;
  if (!d.on) return;
  d.running = false;
  d.vx = sim.VX;  // the steps keep the position only
  d.vy = sim.VY;
  d.vz = sim.VZ;
  words_running(false);
  announcements_flush();
  OrbitEvent e;
  e.kind = EventKind::Stop;
  e.step = d.steps;
  e.t = sim.T;
  e.r = sim.R;
  e.v = sim.V;
  e.reason = reason;
  keep_event(e);
  // A stop condition is said with its message, when the screen shows it.
  if (reason == StopReason::User || reason == StopReason::Limit) say_stop(reason, "");
}

void describe_stop_message(std::string_view message) {
  if (!description.on) return;
  words_stop(message);
  const StopReason reason =
      description.events.empty() || description.events.back().kind != EventKind::Stop
          ? StopReason::Crash
          : description.events.back().reason;
  say_stop(reason, message);
}

void describe_now() {
  if (!description.on) return;
  say_now();
}
