// Replays a ready lesson headless and keeps what the program holds at each of its pauses: the
// state, the screen and the trace of every step, so that a test can hold each pause's words to
// the numbers and events of that moment.
#pragma once

#include <map>
#include <string>
#include <vector>

// One row of the trace (SI units, as the CSV file has them).
struct TraceRow {
  int run = 0, step = 0, topic = 0;
  double t = 0, x = 0, y = 0, z = 0, vx = 0, vy = 0, vz = 0, r = 0, v = 0, eges = 0;
};

struct LessonPause {
  std::string text;                     // the German text
  std::map<std::string, double> state;  // `state` at the pause
  std::vector<unsigned char> shot;      // the visible page at the pause
  int row = -1;                         // the trace row of the state's last step, -1 before any run
};

struct LessonReplay {
  int status = -1;
  std::string stderr_text;
  std::vector<LessonPause> pauses;
  std::vector<TraceRow> trace;

  // The readout shows the state before the last step: a pause during a run sees the values of
  // the row before the state's own.
  const TraceRow& shown(std::size_t pause) const;
  const TraceRow& at(std::size_t pause) const { return trace.at(pauses.at(pause).row); }
};

// Replays lessons/NAME.txt with a `state` and a `shot` after each pause and the trace on.
LessonReplay replay_lesson(const std::string& name);

// Orbital elements about the Sun alone from a position and velocity (m, m/s).
struct Bahn {
  double a_ae = 0;     // semi-major axis (negative: open orbit)
  double e = 0;        // eccentricity
  double jahre = 0;    // period, years (0 for an open orbit)
  double energie = 0;  // MJ/kg
  double perihel = 0;  // AE
  double aphel = 0;    // AE (0 for an open orbit)
};
Bahn bahn(double x, double y, double z, double vx, double vy, double vz);
Bahn bahn(const TraceRow& row);
Bahn bahn(const std::map<std::string, double>& state);

inline constexpr double kAE = 149597870000.0;  // m
inline constexpr double kGM = 1.32712752e20;   // m³/s²
inline constexpr double kJahr = 31558153.0;    // s
inline constexpr double kTag = 86400.0;        // s
