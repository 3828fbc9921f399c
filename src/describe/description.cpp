// The events of a run, found from the states of consecutive steps.
#include "describe/description.h"

#include <cmath>
#include <numbers>

#include "core/force_law.h"
#include "core/sim_state.h"
#include "describe/announcements.h"
#include "describe/orbit_elements.h"
#include "describe/say.h"
#include "describe/screen_words.h"

Description description;

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

void add_event(const OrbitEvent& e) {
  Description& d = description;
  if (d.events.size() >= kMostEvents) {
    d.events.erase(d.events.begin());
    ++d.dropped;
  }
  d.events.push_back(e);
  say_event(e);
}

// The detectors start afresh from the present state: no turning point or turn is owed.
void restart_detectors() {
  Description& d = description;
  d.have_last = false;
  d.angle = 0;
  d.turn_start = sim.T;
  d.d_known = 0;
  d.hx = sim.Y * sim.VZ - sim.Z * sim.VY;
  d.hy = sim.Z * sim.VX - sim.X * sim.VZ;
  d.hz = sim.X * sim.VY - sim.Y * sim.VX;
  if (d.hx == 0 && d.hy == 0 && d.hz == 0) d.hz = 1;  // a radial path: any sense will do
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

// The state after the last step, as the next step's events need it.
void keep_state(double rv) {
  Description& d = description;
  d.have_last = true;
  d.x = sim.X;
  d.y = sim.Y;
  d.z = sim.Z;
  d.vx = sim.VX;
  d.vy = sim.VY;
  d.vz = sim.VZ;
  d.t = sim.T;
  d.r = sim.R;
  d.v = sim.V;
  d.rv = rv;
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

// The angle swept about the Sun in this step, counted in the path's sense of rotation; a full
// turn's moment is placed within the step in proportion to the angle.
void sweep() {
  Description& d = description;
  const double cx = d.y * sim.Z - d.z * sim.Y;
  const double cy = d.z * sim.X - d.x * sim.Z;
  const double cz = d.x * sim.Y - d.y * sim.X;
  const double h = std::sqrt(d.hx * d.hx + d.hy * d.hy + d.hz * d.hz);
  const double across = (cx * d.hx + cy * d.hy + cz * d.hz) / h;
  const double along = d.x * sim.X + d.y * sim.Y + d.z * sim.Z;
  const double step = std::atan2(across, along);
  const double before = d.angle;
  d.angle += step;
  if (std::fabs(d.angle) < kTurn) return;
  const double target = d.angle > 0 ? kTurn : -kTurn;
  const double when = d.t + (sim.T - d.t) * ((target - before) / step);
  OrbitEvent e;
  e.kind = EventKind::Turn;
  e.step = d.steps;
  e.t = when;
  e.r = sim.R;
  e.v = sim.V;
  e.turn = ++d.turns;
  e.took = when - d.turn_start;
  d.turn_start = when;
  d.angle -= target;
  add_event(e);
}

// A closest approach is a distance from the second mass smaller than both its neighbours.
void approach() {
  Description& d = description;
  double mx = 0, my = 0;
  if (!second_mass_position(mx, my)) return;
  const double dx = sim.X - mx, dy = sim.Y - my;
  const double now = std::sqrt(dx * dx + dy * dy + sim.Z * sim.Z);
  if (d.d_known == 2 && d.d < d.d_before && d.d <= now) {
    OrbitEvent e;
    e.kind = EventKind::Closest;
    e.step = d.steps - 1;
    e.t = d.t;
    e.r = d.r;
    e.v = d.v;
    e.mass = d.mass;
    e.d = d.d;
    add_event(e);
  }
  d.d_before = d.d;
  d.d = now;
  if (d.d_known < 2) ++d.d_known;
}

}  // namespace

bool second_mass_position(double& x, double& y) {
  const std::optional<MassenOrt> ort = ZWEITE_MASSE(sim.T);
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
    d.d_known = 0;
    approach();
  }
}

void describe_step() {
  Description& d = description;
  if (!d.on) return;
  ++d.steps;
  // A step that could not be made left the body where it was; the run ends at the next test.
  if (sim.R == 0.0) return;
  const double rv = sim.X * sim.VX + sim.Y * sim.VY + sim.Z * sim.VZ;
  if (d.have_last) {
    if (d.rv < 0 && rv >= 0) apsis(EventKind::Perihelion);
    if (d.rv > 0 && rv <= 0) apsis(EventKind::Aphelion);
    sweep();
    if (d.two_dim && d.mass != SecondMass::None) approach();
  }
  keep_state(rv);
}

void describe_run_stopped(StopReason reason) {
  Description& d = description;
  if (!d.on) return;
  d.running = false;
  words_running(false);
  announcements_flush();
  OrbitEvent e;
  e.kind = EventKind::Stop;
  e.step = d.steps;
  e.t = sim.T;
  e.r = sim.R;
  e.v = sim.V;
  e.reason = reason;
  if (d.events.size() >= kMostEvents) {
    d.events.erase(d.events.begin());
    ++d.dropped;
  }
  d.events.push_back(e);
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
