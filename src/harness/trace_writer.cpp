// Trace rows at the input polls: the run loop checks the keyboard once before every step, so
// each step is seen at the next poll, also the last one before a stop condition ends the run.
// The row is written before the poll is handed on, so a script's `state` at that poll and the
// end of a script both come after it.
#include "harness/trace_writer.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/sim_state.h"
#include "harness/session_files.h"
#include "harness/stdio_text.h"
#include "shell/shell_state.h"
#include "texts/language.h"

namespace harness {
namespace {

// At most this long between writing a row and flushing it, so an aborted program loses little.
constexpr auto kFlushEvery = std::chrono::seconds(1);

// 17 significant digits. The program never sets a locale, so the C locale's '.' it is.
void append_number(std::string& out, double value) {
  char buf[32];
  const int n = std::snprintf(buf, sizeof buf, "%.17g", value);
  out.append(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
}

void append_integer(std::string& out, unsigned long long value) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, r.ptr);
}

}  // namespace

std::string trace_header() {
  return "run,step,T_s,X_m,Y_m,Z_m,VX_m/s,VY_m/s,VZ_m/s,R_m,V_m/s,DT_s,EKIN_J/kg,EPOT_J/kg,"
         "EGES_J/kg,topic,step_kind,L_m^2/s";
}

TraceValues trace_values_now() {
  return {sim.T, sim.X,  sim.Y,    sim.Z,    sim.VX,   sim.VY, sim.VZ,        sim.R,
          sim.V, sim.DT, sim.EKIN, sim.EPOT, sim.EGES, sim.NR, sim.SCHRITTART};
}

std::string trace_row(unsigned long long run, unsigned long long step, const TraceValues& s) {
  std::string row;
  append_integer(row, run);
  row += ',';
  append_integer(row, step);
  for (double v : {s.t, s.x, s.y, s.z, s.vx, s.vy, s.vz, s.r, s.v, s.dt, s.ekin, s.epot, s.eges}) {
    row += ',';
    append_number(row, v);
  }
  row += ',';
  append_integer(row, static_cast<unsigned long long>(s.topic));
  row += ',';
  append_integer(row, static_cast<unsigned long long>(s.step_kind));
  const double lx = s.y * s.vz - s.z * s.vy, ly = s.z * s.vx - s.x * s.vz,
               lz = s.x * s.vy - s.y * s.vx;
  row += ',';
  append_number(row, std::sqrt(lx * lx + ly * ly + lz * lz));
  return row;
}

std::string trace_row(unsigned long long run, unsigned long long step) {
  return trace_row(run, step, trace_values_now());
}

TraceWriter::TraceWriter(std::unique_ptr<machine::Backend> inner, const std::string& path)
    : HostLayer(std::move(inner)),
      path_(path),
      steps_seen_(shell.steps_made),
      steps_at_key_check_(shell.steps_made),
      paths_seen_(shell.paths_started),
      last_flush_(std::chrono::steady_clock::now()) {
  if (!path.empty()) open(path);
}

TraceWriter::~TraceWriter() {
  if (serves_session_ && session_files.run_data == this) session_files.run_data = nullptr;
  close();
}

void TraceWriter::serve_session() {
  serves_session_ = true;
  session_files.run_data = this;
}

bool TraceWriter::open(const std::string& path) {
  path_ = path;
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) {
    fail();
    return false;
  }
  // Rows come by the thousand a second in a fast run: fewer, larger writes.
  buffer_.resize(1 << 16);
  std::setvbuf(file_, buffer_.data(), _IOFBF, buffer_.size());
  write(trace_header());
  return file_ != nullptr;
}

void TraceWriter::close() {
  if (!file_) return;
  flush();
  if (file_ && std::fclose(file_) != 0) {
    file_ = nullptr;
    fail();
  }
  file_ = nullptr;
}

bool TraceWriter::start_file(const std::string& path) {
  close();
  run_ = 0;
  return open(path);
}

void TraceWriter::stop_file() {
  close();
}

bool TraceWriter::poll(machine::PollKind kind, int wait_ms) {
  if (shell.steps_made != steps_seen_) take_step();
  // Until a new path makes its first step, the state at each poll is the one that step starts
  // from; the last poll before it is the run loop's own.
  if (shell.paths_started != paths_seen_ || run_ == 0) {
    start_ = trace_values_now();
    start_path_ = shell.paths_started;
  }
  // The run loop checks the keyboard once per step: a key check without a new step since the
  // last one, or a wait for a key, means the run has ended (or waits for the user), a good
  // moment to hand the rows to the file.
  if (kind == machine::PollKind::kKeyRead ||
      (kind == machine::PollKind::kKeyCheck && steps_seen_ == steps_at_key_check_))
    flush();
  if (kind == machine::PollKind::kKeyCheck) steps_at_key_check_ = steps_seen_;
  return inner_->poll(kind, wait_ms);
}

void TraceWriter::take_step() {
  steps_seen_ = shell.steps_made;
  // Steps count within their path whether or not a file is open, so that run data begun
  // during a run (F9) numbers its steps as a trace from the start would; such a run has no
  // start row of its own in the file.
  const bool new_path = shell.paths_started != paths_seen_;
  if (new_path) {
    paths_seen_ = shell.paths_started;
    step_ = 0;
  }
  if (run_ == 0 || new_path) {
    ++run_;
    if (file_ && new_path && start_path_ == paths_seen_) write(trace_row(run_, 0, start_));
  }
  ++step_;
  // F9's writer follows every run but makes rows only while its file is open: a row is
  // eighteen numbers to format, more than a step costs.
  if (file_) write(trace_row(run_, step_));
  if (file_ && std::chrono::steady_clock::now() - last_flush_ >= kFlushEvery) flush();
}

void TraceWriter::write(const std::string& line) {
  if (!file_) return;
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() ||
      std::fputc('\n', file_) == EOF) {
    fail();
    return;
  }
  unflushed_ = true;
}

void TraceWriter::flush() {
  last_flush_ = std::chrono::steady_clock::now();
  if (!file_ || !unflushed_) return;
  unflushed_ = false;
  if (std::fflush(file_) != 0) fail();
}

// Said once; the trace stops and the program runs on.
void TraceWriter::fail() {
  write_parts(stderr,
              {"umlaufkurven: ", say(Tx::FileRunDataFailed, {path_, std::strerror(errno)}), "\n"});
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
}

}  // namespace harness
