// Announcement texts from the catalogue's templates.
#include "describe/say.h"

#include <cmath>

#include "core/sim_state.h"
#include "describe/announcements.h"
#include "describe/fixed_text.h"
#include "describe/json_text.h"
#include "describe/orbit_elements.h"
#include "texts/language.h"

namespace {

using machine::Announce;

std::string years(double seconds) {
  return spoken_number(seconds / JAHRSEKUNDEN, 2);
}
// The decimals are chosen from the value in AE, not in metres, as the rounding is judged on the
// number said.
std::string au(double metres) {
  return spoken_number(metres / AE, spoken_decimals(metres / AE));
}
std::string km_s(double m_s) {
  return spoken_number(m_s / 1000, 1);
}
// The copy lets a caller trim a temporary: the view from trimmed would dangle once that string is
// gone.
std::string trim_copy(const std::string& s) {
  return std::string(trimmed(s));
}
std::string text(Tx id) {
  return std::string(trimmed(tx(id)));
}

}  // namespace

// One pass from left to right: an inserted value is not searched again, so braces inside it are
// plain text. A name missing from PAIRS stays in the text with its braces, and of two equal names
// the first wins.
std::string fill(std::string_view templ, std::initializer_list<std::string_view> pairs) {
  std::string out;
  std::size_t i = 0;
  while (i < templ.size()) {
    const std::size_t open = templ.find('{', i);
    const std::size_t close = open == std::string_view::npos ? open : templ.find('}', open);
    // Reached without an opening brace or with one that is never closed; the rest is copied as it
    // stands.
    if (close == std::string_view::npos) {
      out.append(templ.substr(i));
      break;
    }
    out.append(templ.substr(i, open - i));
    const std::string_view name = templ.substr(open + 1, close - open - 1);
    bool found = false;
    // The test of p + 1 keeps an odd last name, which has no value, from being read past the end.
    for (auto p = pairs.begin(); p != pairs.end() && p + 1 != pairs.end(); p += 2)
      if (*p == name) {
        out.append(*(p + 1));
        found = true;
        break;
      }
    if (!found) out.append(templ.substr(open, close - open + 1));
    i = close + 1;
  }
  return out;
}

namespace {

// Whether |X| with DECIMALS decimals is TEXT.
bool said_as(double magnitude, int decimals, std::string_view text) {
  char buf[kFixedTextMax];
  return std::string_view(buf, static_cast<std::size_t>(fixed_text(buf, magnitude, decimals))) ==
         text;
}

}  // namespace

int spoken_decimals(double x) {
  // Judged on the value as said, three digits: 0.99999 is said "1.00", not "1.000". Below 100,
  // three digits are the decimals that reach the next power of ten when rounded.
  const double m = std::fabs(x);
  // The tests must run from the largest power down. 99.97 would be "100.0" with one decimal, so it
  // gets none and is said "100"; 9.996 would be "10.00", so it gets one, "10.0".
  if (m >= 100 || said_as(m, 1, "100.0")) return 0;
  if (m >= 10 || said_as(m, 2, "10.00")) return 1;
  if (m >= 1 || said_as(m, 3, "1.000")) return 2;
  // Below 1 the decimals stay at three, so small values keep fewer digits: 0.0123 is said "0.012".
  return 3;
}

std::string spoken_number(double x, int decimals) {
  // Covers the infinite semi-major axis or missing period of an orbit that is not an ellipse,
  // should one be passed.
  if (!std::isfinite(x)) return "-";
  char buf[kFixedTextMax];
  std::string s(buf, static_cast<std::size_t>(fixed_text(buf, x, decimals)));
  // Drops the minus of a value that rounds to zero: -0.004 with two decimals comes as "-0.00" and
  // is said "0.00". This must precede the change of the decimal sign, as the search knows only the
  // point.
  if (s == "-0" || s.find_first_not_of("-0.") == std::string::npos) s.erase(0, s[0] == '-');
  const std::string& sign = tx(Tx::SayDecimal);
  const std::size_t dot = s.find('.');
  if (dot != std::string::npos) s.replace(dot, 1, trimmed(sign));
  return s;
}

std::string elements_text() {
  const OrbitElements o = osculating_elements(sim.X, sim.Y, sim.Z, sim.VX, sim.VY, sim.VZ);
  // An empty text makes {elements} vanish from the announcement of say_now.
  if (!o.valid) return "";
  const std::string e = spoken_number(o.e, 3);
  // T and Q are NaN here, so the template is given only e and q. The strings made inside the
  // braces live until the whole expression ends, which is long enough for the views fill reads.
  if (!o.bound) return std::string(trimmed(fill(tx(Tx::SayUnbound), {"e", e, "q", au(o.q)})));
  return trim_copy(fill(tx(Tx::SayBound),
                        {"a", au(o.a), "e", e, "T",
                         spoken_number(o.T / JAHRSEKUNDEN, spoken_decimals(o.T / JAHRSEKUNDEN)),
                         "q", au(o.q), "Q", au(o.Q)}));
}

void say_entry(std::string_view entry, int i, int n) {
  // Tested before any text is built, here and in the other say_ functions, so a run nobody listens
  // to does not pay for the formatting.
  if (!anyone_listening()) return;
  announce(Announce::kEntry, fill(tx(Tx::SayEntry), {"entry", trimmed(entry), "i",
                                                     std::to_string(i), "n", std::to_string(n)}));
}

void say_prompt(std::string_view prompt, std::string_view field, std::string_view unit) {
  if (!anyone_listening()) return;
  announce(Announce::kPrompt, fill(tx(Tx::SayPrompt), {"prompt", trimmed(prompt), "field",
                                                       trimmed(field), "unit", trimmed(unit)}));
}

void say_run() {
  if (!anyone_listening()) return;
  announce(Announce::kRun, fill(tx(Tx::SayRun), {"t", years(sim.T)}));
}

// The numbers come from the event, not from sim, so an event is said with the values recorded for
// it.
void say_event(const OrbitEvent& e) {
  if (!anyone_listening()) return;
  switch (e.kind) {
    case EventKind::Perihelion:
    case EventKind::Aphelion:
      announce(Announce::kEvent,
               fill(tx(e.kind == EventKind::Perihelion ? Tx::SayPerihelion : Tx::SayAphelion),
                    {"t", years(e.t), "r", au(e.r), "v", km_s(e.v)}));
      return;
    case EventKind::Turn:
      announce(Announce::kEvent, fill(tx(Tx::SayTurn), {"n", std::to_string(e.turn), "t",
                                                        years(e.t), "took", years(e.took)}));
      return;
    case EventKind::Closest:
      announce(
          Announce::kEvent,
          fill(tx(Tx::SayClosest),
               {"mass", text(e.mass == SecondMass::Companion ? Tx::SayCompanion : Tx::SayJupiter),
                "t", years(e.t), "d", au(e.d)}));
      return;
    // Silent, as the words for a stop come from say_stop, which also has the message.
    case EventKind::Stop:
      return;
  }
}

// MESSAGE is used for Crash and Left only; the other two reasons have their own catalogue texts.
void say_stop(StopReason reason, std::string_view message) {
  if (!anyone_listening()) return;
  switch (reason) {
    case StopReason::User:
      announce(Announce::kStop, fill(tx(Tx::SayStopUser), {"t", years(sim.T)}));
      return;
    case StopReason::Limit:
      announce(Announce::kStop, tx(Tx::SayStopLimit));
      return;
    case StopReason::Crash:
    case StopReason::Left:
      announce(Announce::kStop, message);
      return;
  }
}

void say_now() {
  if (!anyone_listening()) return;
  // Reads the present sim state, so it can be asked between events and outside a run.
  announce(Announce::kNow,
           fill(tx(Tx::SayNow), {"topic", trimmed(tx(description.topic)), "t", years(sim.T), "r",
                                 au(sim.R), "v", km_s(sim.V), "elements", elements_text()}));
}
