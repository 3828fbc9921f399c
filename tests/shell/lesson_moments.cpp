// Replays a lesson with a state report at each pause and reads what its readout shows.
#include "lesson_moments.h"

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "run_program.h"

namespace {

// Turns a lesson script into numbers that can be held against its texts. replay_lesson adds a
// state command after each pause, runs the program with a trace, and gives each pause its state
// report and the trace rows of the run it fell in. lesson_quantity then evaluates an expression at
// one pause, first bringing the trace row or the state report to one map of names, so that
// plain_quantity alone converts the units. numbers_in and rounds_to work from the text's side:
// they extract written numbers and compare them with a computed value.
constexpr double kAE = 149597870000.0, kYear = 31558153.0, kDay = 86400.0;

// Empty cells between separators are kept, so columns stay aligned with the header; a trailing
// separator adds no last empty cell.
std::vector<std::string> split(const std::string& line, char sep) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, sep);) cells.push_back(cell);
  return cells;
}

// Every row of a trace file as column name -> number.
std::vector<std::map<std::string, double>> read_trace_rows(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::vector<std::map<std::string, double>> rows;
  // An absent or empty trace gives no rows, and the pauses then count as lying before any run.
  if (!std::getline(in, line)) return rows;
  const std::vector<std::string> header = split(line, ',');
  while (std::getline(in, line)) {
    const std::vector<std::string> cells = split(line, ',');
    std::map<std::string, double> row;
    // A short line leaves its last columns out of the map, so a later at() on one of them throws
    // instead of reading 0.
    for (std::size_t i = 0; i < cells.size() && i < header.size(); ++i)
      row[header[i]] = std::strtod(cells[i].c_str(), nullptr);
    rows.push_back(std::move(row));
  }
  return rows;
}

// The readout's values of one trace row or of a state report, under one set of names.
std::map<std::string, double> readout_of_row(const std::map<std::string, double>& row) {
  return {{"T", row.at("T_s")},          {"R", row.at("R_m")},
          {"V", row.at("V_m/s")},        {"EKIN", row.at("EKIN_J/kg")},
          {"EPOT", row.at("EPOT_J/kg")}, {"EGES", row.at("EGES_J/kg")},
          {"L", row.at("L_m^2/s")},      {"DT", row.at("DT_s")},
          {"X", row.at("X_m")},          {"Y", row.at("Y_m")}};
}

// Names absent from the report become NAN, which plain_quantity passes on as "no value". L is not
// read from the report but computed as |x*vy - y*vx|, with a missing velocity taken as 0.
std::map<std::string, double> readout_of_state(const std::map<std::string, double>& s) {
  std::map<std::string, double> r;
  for (const char* name : {"T", "R", "V", "EKIN", "EPOT", "EGES", "DT", "X", "Y"})
    r[name] = s.count(name) ? s.at(name) : NAN;
  const double vx = s.count("VX") ? s.at("VX") : 0, vy = s.count("VY") ? s.at("VY") : 0;
  r["L"] = std::abs(r["X"] * vy - r["Y"] * vx);
  return r;
}

// Converts SI values to the readout's units. NAN means that the name is not handled here or has no
// value, and lesson_quantity relies on this to go on to its other names.
double plain_quantity(const std::string& name, const std::map<std::string, double>& v) {
  if (name == "r") return v.at("R") / kAE;
  if (name == "r_mkm") return v.at("R") / 1e9;
  if (name == "v") return v.at("V") / 1000.0;
  if (name == "t_d") return v.at("T") / kDay;
  if (name == "t_a") return v.at("T") / kYear;
  if (name == "years") return std::trunc(v.at("T") / kYear);
  // The remainder after the whole years, rounded: T = 40000000 s is 1 year and 8441847 s, or 97.7
  // days, so years gives 1 and days gives 98.
  if (name == "days") return std::round((v.at("T") - std::trunc(v.at("T") / kYear) * kYear) / kDay);
  if (name == "ek") return v.at("EKIN") / 1e6;
  if (name == "ep") return v.at("EPOT") / 1e6;
  if (name == "eg") return v.at("EGES") / 1e6;
  if (name == "c") return v.at("L") / kAE / 1000.0;
  if (name == "dt_d") return v.at("DT") / kDay;
  return NAN;
}

// Seen from the Earth circling at OMEGA: is the body's direction turning backwards at row i?
bool retrograde(const std::vector<std::map<std::string, double>>& run, int i, double omega) {
  // A direction of motion needs two rows, so the first row of a run counts as forward.
  if (i < 1) return false;
  const auto angle = [&](int k) {
    const auto& row = run[static_cast<std::size_t>(k)];
    const double t = row.at("T_s");
    return std::atan2(row.at("Y_m") / kAE - std::sin(omega * t),
                      row.at("X_m") / kAE - std::cos(omega * t));
  };
  // The difference is brought into -pi..pi, because atan2 jumps there: from 3.1 to -3.1 is -6.2
  // raw, but +0.08 after adding 2 pi, a forward step.
  double d = angle(i) - angle(i - 1);
  while (d > M_PI) d -= 2 * M_PI;
  while (d < -M_PI) d += 2 * M_PI;
  return d < 0;
}

// Fetches a topic's state by driving the menu in a separate program run. Topics count from 1, so
// topic 3 takes two Down keys. The result is cached, as many expressions may ask for the same
// topic.
std::map<std::string, double> topic_preset(int topic) {
  static std::map<int, std::map<std::string, double>> known;
  if (known.count(topic)) return known[topic];
  std::string script = pass_title() + "key Enter\n";
  for (int i = 1; i < topic; ++i) script += "key Down\n";
  const std::string state = temp_path("topic" + std::to_string(topic) + ".json");
  script += "key Enter\nstate " + state + "\nquit\n";
  run_program(script);
  return known[topic] = read_state(state);
}

}  // namespace

LessonReplay replay_lesson(const std::string& name, const std::string& args) {
  LessonReplay replay;
  replay.name = name;
  std::ifstream in(std::string(UMLAUF_LESSONS) + "/" + name + ".txt");
  if (!in) {
    replay.error = "no lesson " + name;
    return replay;
  }
  // The lesson with a state report after each pause's lines.
  std::string script, line;
  std::vector<std::string> states;
  bool in_pause = false;
  // Writes the state command belating the pause until its translations are through, so the pause@
  // lines stay directly behind their pause. Outside a pause it does nothing, which keeps states
  // and replay.pauses at one entry each per pause.
  const auto end_pause = [&] {
    if (!in_pause) return;
    states.push_back(temp_path(name + "-pause" + std::to_string(states.size() + 1) + ".json"));
    script += "state " + states.back() + "\n";
    in_pause = false;
  };
  while (std::getline(in, line)) {
    const bool translation = line.rfind("pause@", 0) == 0;
    // Any line but a translation closes the open pause, including a second pause that follows at
    // once.
    if (!translation) end_pause();
    script += line + "\n";
    if (line.rfind("pause", 0) != 0) continue;
    if (!translation) {
      replay.pauses.emplace_back();
      replay.pauses.back().de = line.size() > 6 ? line.substr(6) : "";
      in_pause = true;
    } else if (!replay.pauses.empty() && line.size() > 9) {
      // In "pause@en Text" the language sits at 6 and 7 and the text starts at 9.
      const std::string lang = line.substr(6, 2);
      (lang == "en" ? replay.pauses.back().en : replay.pauses.back().fr) = line.substr(9);
    }
  }
  // A lesson that ends in a pause has no later line to close it.
  end_pause();
  const std::string trace = temp_path(name + "-trace.csv");
  const ProgramRun run = run_program(script, "--trace '" + trace + "' " + args);
  // Output on stderr counts as failure even with status 0. The pauses then keep their texts but
  // have no state or run.
  if (run.status != 0 || !run.stderr_text.empty()) {
    replay.error = "status " + std::to_string(run.status) + ": " + run.stderr_text;
    return replay;
  }
  const auto rows = read_trace_rows(trace);
  for (std::size_t p = 0; p < replay.pauses.size(); ++p) {
    LessonMoment& m = replay.pauses[p];
    m.state = read_state(states[p]);
    // The row of the state's moment: same time and place; the readout shows the one before.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // The comparison is exact, so report and trace must give the same doubles. The search goes
      // on after a match, and the last matching row decides.
      if (rows[i].at("T_s") != m.state["T"] || rows[i].at("X_m") != m.state["X"]) continue;
      std::size_t first = i;
      while (first > 0 && rows[first].at("step") != 0) --first;
      // The run is taken to its end, beyond the pause, because r_is_min and r_is_max compare with
      // the whole of it.
      std::size_t last = i;
      while (last + 1 < rows.size() && rows[last + 1].at("run") == rows[i].at("run")) ++last;
      m.run.assign(rows.begin() + static_cast<std::ptrdiff_t>(first),
                   rows.begin() + static_cast<std::ptrdiff_t>(last) + 1);
      // A match 5 rows into the run shows row 4; a match on the first row shows that row itself.
      // With no match, shown stays -1.
      m.shown = std::max(0, static_cast<int>(i - first) - 1);
    }
  }
  return replay;
}

// Adds up the signed words of the expression, resolving names through term. An index out of range
// throws. `error` is only written for an unknown name and not cleared, so pass it in empty.
double lesson_quantity(const LessonReplay& replay, int index, const std::string& expression,
                       std::string& error) {
  const LessonMoment& m = replay.pauses.at(static_cast<std::size_t>(index));
  const auto term = [&](const std::string& name) -> double {
    std::smatch topic;
    if (std::regex_match(name, topic, std::regex(R"(topic(\d+)\.(\w+))")))
      return plain_quantity(topic[2], readout_of_state(topic_preset(std::stoi(topic[1]))));
    if (name.rfind("state.", 0) == 0 && m.state.count(name.substr(6)))
      return m.state.at(name.substr(6));
    // Before any run there is no row to read, so the values come from the state report itself.
    const bool running = m.shown >= 0;
    const auto shown_values = running ? readout_of_row(m.run[static_cast<std::size_t>(m.shown)])
                                      : readout_of_state(m.state);
    const double plain = plain_quantity(name, shown_values);
    if (!std::isnan(plain)) return plain;
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos && running) {
      const std::string base = name.substr(0, dot), which = name.substr(dot + 1);
      double best = which == "min" ? INFINITY : -INFINITY;
      // Stops at the shown row, so an extreme reached later in the run does not count yet.
      for (int i = 0; i <= m.shown; ++i) {
        const double q = plain_quantity(base, readout_of_row(m.run[static_cast<std::size_t>(i)]));
        best = which == "min" ? std::min(best, q) : std::max(best, q);
      }
      return best;
    }
    if (name == "steps" && running) return m.run[static_cast<std::size_t>(m.shown)].at("step");
    if (name == "perihelia" && running) {  // passages of the nearest point so far
      int count = 0;
      // Strict on the left and not on the right, so a flat minimum counts once: 5, 3, 3, 4 gives
      // one passage. Ending before the shown row keeps i + 1 within what has been shown.
      for (int i = 1; i < m.shown; ++i) {
        const auto r = [&](int k) { return m.run[static_cast<std::size_t>(k)].at("R_m"); };
        count += r(i) < r(i - 1) && r(i) <= r(i + 1);
      }
      return count;
    }
    if (name == "a" && running) {  // the semi-major axis from the run's nearest and farthest
      double lo = INFINITY, hi = 0;
      for (int i = 0; i <= m.shown; ++i) {
        lo = std::min(lo, m.run[static_cast<std::size_t>(i)].at("R_m"));
        hi = std::max(hi, m.run[static_cast<std::size_t>(i)].at("R_m"));
      }
      // With 0.5 and 1.5 AE so far this gives 1. It matches the orbit's axis only once both ends
      // have been passed.
      return (lo + hi) / 2 / kAE;
    }
    if ((name == "r_is_min" || name == "r_is_max") && running) {
      const double r = m.run[static_cast<std::size_t>(m.shown)].at("R_m");
      for (const auto& row : m.run)
        if (name == "r_is_min" ? row.at("R_m") < r : row.at("R_m") > r) return 0;
      return 1;
    }
    const double omega = m.state.count("OMEGA") ? m.state.at("OMEGA") : 0;
    if (name == "retro" && running) return retrograde(m.run, m.shown, omega);
    if ((name == "loops" || name == "loop_days") && running) {
      std::vector<double> starts;
      // Starts at 2 because row 0 counts as forward: from 1, a run that begins backwards would add
      // a spell at its start.
      for (int i = 2; i <= m.shown; ++i)
        if (retrograde(m.run, i, omega) && !retrograde(m.run, i - 1, omega))
          starts.push_back(m.run[static_cast<std::size_t>(i)].at("T_s") / kDay);
      if (name == "loops") return static_cast<double>(starts.size());
      // Starts at days 100, 480 and 860 give (860 - 100) / 2 = 380. One start has no interval,
      // hence NAN, without setting `error`.
      return starts.size() < 2 ? NAN : (starts.back() - starts.front()) / (starts.size() - 1);
    }
    error = "unknown quantity " + name + (running ? "" : " before any run");
    return NAN;
  };
  double sum = 0, sign = 1;
  std::stringstream in(expression);
  for (std::string word; in >> word;) {
    if (word == "+" || word == "-") {
      sign = word == "-" ? -1 : 1;
      continue;
    }
    if (word[0] == '-') {
      // Flips the sign instead of setting it, so "3 - -2" gives 5.
      sign = -sign;
      word.erase(0, 1);
    }
    // A product of quantities and plain numbers: "t_a*t_a", "0.5*v".
    double product = 1;
    std::stringstream factors(word);
    for (std::string f; std::getline(factors, f, '*');)
      product *= std::isdigit(static_cast<unsigned char>(f[0])) ? std::strtod(f.c_str(), nullptr)
                                                                : term(f);
    sum += sign * product;
    // Each operator holds for one word only.
    sign = 1;
  }
  return sum;
}

// The numbers stay as written, since rounds_to needs their count of decimals. The decimal mark
// must be followed by a digit, so "2420." at the end of a sentence yields "2420".
std::vector<std::string> numbers_in(const std::string& text, char decimal_point) {
  const std::regex number(decimal_point == ',' ? R"(-?\d+(,\d+)?)" : R"(-?\d+(\.\d+)?)");
  std::vector<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it)
    found.push_back(it->str());
  return found;
}

bool rounds_to(const std::string& shown, double value) {
  std::string plain = shown;
  for (char& ch : plain)
    if (ch == ',') ch = '.';
  const std::size_t point = plain.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
  const double unit = std::pow(10.0, -decimals);
  // Allows half a unit of the last written digit: "-383,06" accepts -383.064 and rejects -383.066.
  // The tiny factor lets an exact half pass despite floating-point error.
  return std::abs(std::strtod(plain.c_str(), nullptr) - value) <= 0.5 * unit * (1 + 1e-9);
}
