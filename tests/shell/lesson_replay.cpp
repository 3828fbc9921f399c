/*
 * Replays a lesson with a state report and a screenshot at each pause, and computes orbital
 * elements to check them against. replay_lesson builds the extended script, runs it, then reads
 * the files back and ties each pause to its trace row. shown steps from that row to the one on the
 * readout, and the bahn overloads take either a trace row or a state report.
 */
#include "lesson_replay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "run_program.h"

namespace {

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<TraceRow> read_trace(const std::string& path) {
  std::vector<TraceRow> rows;
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::vector<double> c;
    std::stringstream cs(line);
    for (std::string cell; std::getline(cs, cell, ',');) c.push_back(std::stod(cell));
    // Columns are read by position, so a line cut short is dropped rather than read out of range.
    if (c.size() < 17) continue;
    TraceRow r;
    r.run = static_cast<int>(c[0]);
    r.step = static_cast<int>(c[1]);
    r.t = c[2], r.x = c[3], r.y = c[4], r.z = c[5], r.vx = c[6], r.vy = c[7], r.vz = c[8];
    r.r = c[9], r.v = c[10], r.eges = c[14];
    r.topic = static_cast<int>(c[15]);
    rows.push_back(r);
  }
  return rows;
}

}  // namespace

// The readout is one step behind the state. Comparing the run numbers keeps the first row of a run
// from reaching back into the run before.
const TraceRow& LessonReplay::shown(std::size_t pause) const {
  const int row = pauses.at(pause).row;
  if (row > 0 && trace.at(row - 1).run == trace.at(row).run) return trace.at(row - 1);
  return trace.at(row);
}

LessonReplay replay_lesson(const std::string& name) {
  LessonReplay replay;
  const std::string text = read_text(std::string(UMLAUF_LESSONS) + "/" + name + ".txt");
  std::stringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);

  // After each pause and its translations: the state and the screen of that moment.
  std::string script;
  int n = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    script += lines[i] + "\n";
    const bool pause = lines[i] == "pause" || lines[i].rfind("pause ", 0) == 0;
    if (!pause) continue;
    LessonPause p;
    p.text = lines[i].size() > 6 ? lines[i].substr(6) : "";
    // Translations are copied first, so that the state and shot commands do not separate them from
    // their pause.
    while (i + 1 < lines.size() && lines[i + 1].rfind("pause@", 0) == 0)
      script += lines[++i] + "\n";
    const std::string tag = "pause" + std::to_string(n++);
    script += "state " + temp_path(tag + ".json") + "\nshot " + temp_path(tag + ".png") + "\n";
    replay.pauses.push_back(p);
  }
  const std::string trace = temp_path("trace.csv");
  const ProgramRun run = run_program(script, "--trace '" + trace + "'");
  // Status and stderr are handed on unjudged, and the result files are read either way.
  replay.status = run.status;
  replay.stderr_text = run.stderr_text;
  replay.trace = read_trace(trace);
  // The tags must count from 0 in script order, as they did when the commands were written.
  for (std::size_t k = 0; k < replay.pauses.size(); ++k) {
    LessonPause& p = replay.pauses[k];
    const std::string tag = "pause" + std::to_string(k);
    p.state = read_state(temp_path(tag + ".json"));
    p.shot = read_shot(temp_path(tag + ".png"));
    // The trace row whose time and topic are the state's: the last step before the pause.
    for (int i = static_cast<int>(replay.trace.size()) - 1; i >= 0; --i) {
      const TraceRow& r = replay.trace[i];
      // Searching from the end finds the latest match; topic, time and x must agree exactly.
      // Without a match, row keeps its initial value.
      if (r.topic == p.state["NR"] && r.t == p.state["T"] && r.x == p.state["X"]) {
        p.row = i;
        break;
      }
    }
  }
  return replay;
}

// Derives the orbit from one position and velocity through energy and angular momentum. On a
// circle v2 = GM/r, so the energy is -GM/(2r), a equals r and e is 0.
Bahn bahn(double x, double y, double z, double vx, double vy, double vz) {
  const double r = std::sqrt(x * x + y * y + z * z);
  const double v2 = vx * vx + vy * vy + vz * vz;
  const double energie = v2 / 2 - kGM / r;
  const double hx = y * vz - z * vy, hy = z * vx - x * vz, hz = x * vy - y * vx;
  const double h2 = hx * hx + hy * hy + hz * hz;
  Bahn b;
  b.energie = energie / 1e6;
  const double a = -kGM / (2 * energie);
  b.a_ae = a / kAE;
  // For a near-circular orbit rounding can push the sum just below 0, and the square root would
  // give NAN.
  b.e = std::sqrt(std::max(0.0, 1 + 2 * energie * h2 / (kGM * kGM)));
  b.perihel = b.a_ae * (1 - b.e);
  // Only a bound orbit has a period and a farthest point; otherwise both fields keep their initial
  // values.
  if (energie < 0) {
    b.jahre = 2 * M_PI * std::sqrt(a * a * a / kGM) / kJahr;
    b.aphel = b.a_ae * (1 + b.e);
  }
  return b;
}

Bahn bahn(const TraceRow& r) {
  return bahn(r.x, r.y, r.z, r.vx, r.vy, r.vz);
}

Bahn bahn(const std::map<std::string, double>& s) {
  return bahn(s.at("X"), s.at("Y"), s.at("Z"), s.at("VX"), s.at("VY"), s.at("VZ"));
}
