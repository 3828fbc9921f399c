// The harness's trace: a CSV file with one row per integration step of every run, written by a
// host decorator that looks at the shell's step counter at each input poll.
#pragma once

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "harness/host_layer.h"
#include "machine/host.h"

namespace harness {

// The header line of a trace file (without the line end).
std::string trace_header();
// What a row shows of the simulation state.
struct TraceValues {
  double t, x, y, z, vx, vy, vz, r, v, dt, ekin, epot, eges;
  int topic, step_kind;
};
TraceValues trace_values_now();
// One row of the trace (without the line end); the last column is the angular momentum per
// unit mass, |r x v|.
std::string trace_row(unsigned long long run, unsigned long long step, const TraceValues& v);
// The same from the simulation state now.
std::string trace_row(unsigned long long run, unsigned long long step);

class TraceWriter final : public HostLayer {
 public:
  // Opens `path` for writing (none when empty: start_file() opens one later); a failure is
  // reported on stderr and the program runs on.
  TraceWriter(std::unique_ptr<machine::Backend> inner, const std::string& path);
  ~TraceWriter() override;
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  bool poll(machine::PollKind kind, int wait_ms) override;

  // A file begun in the middle of the session (F9): runs count from 1 in it, the run going on
  // as its first. False when it cannot be opened (reported on stderr).
  bool start_file(const std::string& path);
  void stop_file();
  // The layer the session's F9 uses.
  void serve_session();

 private:
  bool open(const std::string& path);
  void close();
  void take_step();
  void write(const std::string& line);
  void flush();
  void fail();

  std::string path_;
  std::FILE* file_ = nullptr;
  std::vector<char> buffer_;  // the file's write buffer
  bool unflushed_ = false;
  unsigned long long steps_seen_ = 0;          // the shell's step counter at the last row
  unsigned long long steps_at_key_check_ = 0;  // steps_seen_ at the last key check
  unsigned long long paths_seen_ = 0;          // the shell's path counter at the last row
  unsigned long long run_ = 0;                 // run number of the last row, from 1
  unsigned long long step_ = 0;            // step number of the last step within its path, from 1
  TraceValues start_{};                    // the state a new path's first step starts from
  unsigned long long start_path_ = ~0ull;  // the path `start_` belongs to
  bool serves_session_ = false;
  std::chrono::steady_clock::time_point last_flush_;
};

}  // namespace harness
