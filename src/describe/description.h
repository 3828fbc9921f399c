// The orbit described: after each step of a run the events it passed (perihelion, aphelion, a
// full turn about the Sun, the closest approach to a second mass) and, at its end, its stop and
// why. The shell's run loop reports its start, steps and end; nothing here changes what the
// program computes. The words on the screen are in screen_words.h, the announcements made from
// both in announcements.h.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/sim_state.h"
#include "texts/text_id.h"

// Small types: a long run keeps thousands of events, and the smaller they are, the less of the
// cache their turnover takes from the drawing.
enum class EventKind : unsigned char { Perihelion, Aphelion, Turn, Closest, Stop };
enum class StopReason : unsigned char { User, Crash, Left, Limit };
enum class SecondMass : unsigned char { None, Companion, Jupiter };

struct OrbitEvent {
  unsigned long long step = 0;  // steps of the path made when it happened (the trace's `step`)
  double t = 0;                 // s, the run's time
  double r = 0;                 // m, distance from the Sun
  double v = 0;                 // m/s, speed
  double took = 0;              // s, Turn: the time the turn took
  double d = 0;                 // m, Closest: the distance from the second mass
  int turn = 0;                 // Turn: its number in the path, from 1
  EventKind kind = EventKind::Perihelion;
  SecondMass mass = SecondMass::None;  // Closest
  StopReason reason = StopReason::User;
};

// A path holds at most this many events; beyond them the oldest go (counted in `dropped`).
inline constexpr std::size_t kMostEvents = 10000;

struct Description {
  bool on = true;  // off: every report is ignored (the test that it alters nothing)

  // The loaded topic: its list text and its second mass.
  Tx topic = Tx::Topic1;
  SecondMass mass = SecondMass::None;

  // The events of the current path (Neustart and a topic load begin one; Weiter goes on).
  std::deque<OrbitEvent> events;
  unsigned long long dropped = 0;
  unsigned long long path = 0;  // the shell's path count the events belong to
  unsigned long long steps = 0;
  // Perihelia and aphelia passed in all runs so far: a listener (the orbit's tone) that sees
  // it move knows a turning point was passed since it last looked.
  unsigned long long turning_points = 0;
  bool running = false;
  bool two_dim = false;  // the run's force law may include the second mass

  // What the last step left, for the events of the next one.
  bool have_last = false;
  double x = 0, y = 0, z = 0, t = 0, r = 0, v = 0;
  double rv = 0;  // r·v: its sign turns at perihelion and aphelion
  // The velocity where the last run started or stopped: a run that starts from elsewhere had
  // its start data edited. No event needs it, so the steps do not keep it.
  double vx = 0, vy = 0, vz = 0;
  // The turns are counted as crossings of the ray from the Sun through the start position:
  // (ux, uy, uz) along it, (wx, wy, wz) across it in the orbit's plane, towards the motion.
  double ux = 0, uy = 0, uz = 0, wx = 0, wy = 0, wz = 0;
  double across = 0;      // the kept position across the ray (along it: worked out when crossed)
  int winding = 0;        // crossings forward less those backward
  double turn_start = 0;  // s, when the current turn began
  int turns = 0;
  double d = 0, d_before = 0;  // squared distances from the second mass after the last two steps
  int d_known = 0;             // how many of them are known (0..2)
  // A second mass that stays where it is is looked up once a run.
  bool mass_fixed = false;
  double mx = 0, my = 0;
};
extern Description description;

// Paths closer to a circle than this have no turning points worth saying.
inline constexpr double kSmallestApsisEccentricity = 1e-4;

// A topic was loaded: its list text and second mass. Begins a new path.
void describe_topic(Tx list_text, SecondMass mass);
// A run starts from the present state, in path PATH (the shell's count of paths begun); TWO_DIM
// when its force law is the topic's (with the second mass), not the Sun's alone.
void describe_run_started(unsigned long long path, bool two_dim);
// The events of a step that may hold one, before its state is kept: RV is its r·v, ACROSS
// its position across the start ray.
void describe_step_events(double rv, double across);

// The present position's squared distance from a second mass at (MX, MY): the root only when
// said.
inline double mass_distance2(double mx, double my) {
  const double dx = sim.X - mx, dy = sim.Y - my;
  return dx * dx + dy * dy + sim.Z * sim.Z;
}
// A closest approach is a distance from the second mass smaller than both its neighbours: the
// kept one is, with NOW after it.
inline bool kept_distance_closest(double now) {
  const Description& d = description;
  return d.d_known == 2 && d.d < d.d_before && d.d <= now;
}
inline void keep_distance(double now) {
  Description& d = description;
  d.d_before = d.d;
  d.d = now;
  if (d.d_known < 2) ++d.d_known;
}

// What the next step's events need of the present state: where and when the body is, r, v and
// r·v (the velocity only at a run's start and stop).
inline void keep_position(double rv) {
  Description& d = description;
  d.have_last = true;
  d.x = sim.X;
  d.y = sim.Y;
  d.z = sim.Z;
  d.t = sim.T;
  d.r = sim.R;
  d.v = sim.V;
  d.rv = rv;
}

// One step of the run was made. Inline, as the run loop makes millions a second and most pass
// no event: only a sign of r·v or of the position across the start ray that turned, or a
// closest approach to a second mass, is looked at further.
inline void describe_step() {
  Description& d = description;
  if (!d.on) return;
  ++d.steps;
  // A step that could not be made left the body where it was; the run ends at the next test.
  if (sim.R == 0.0) return;
  const double rv = sim.X * sim.VX + sim.Y * sim.VY + sim.Z * sim.VZ;
  const double across = sim.X * d.wx + sim.Y * d.wy + sim.Z * d.wz;
  bool owed = !d.have_last || (rv < 0) != (d.rv < 0) || (rv > 0) != (d.rv > 0) ||
              (across < 0) != (d.across < 0);
  if (d.two_dim && d.mass != SecondMass::None) {
    // A mass that stays where it is is watched here; one that moves is looked up out of line.
    const double now = d.mass_fixed ? mass_distance2(d.mx, d.my) : 0;
    if (!d.mass_fixed || owed || kept_distance_closest(now))
      owed = true;
    else
      keep_distance(now);
  }
  if (owed) describe_step_events(rv, across);
  keep_position(rv);
  d.across = across;
}
// The run loop ended; REASON says why.
void describe_run_stopped(StopReason reason);
// The run's stop message is shown.
void describe_stop_message(std::string_view message);
// Announces the situation now (F7).
void describe_now();

// Where the second mass of the loaded topic's law stands at time T, in m; false when it has none.
bool second_mass_position(double t, double& x, double& y);
