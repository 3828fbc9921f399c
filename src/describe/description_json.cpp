// The words and the orbit written as JSON, texts in UTF-8 as the screen shows them.
#include "describe/description_json.h"

#include "core/sim_state.h"
#include "describe/description.h"
#include "describe/json_text.h"
#include "describe/orbit_elements.h"
#include "describe/screen_words.h"
#include "texts/language.h"

namespace {

// Runs of blanks, which place the words on the panel, become one.
std::string single_spaced(std::string_view text) {
  std::string out;
  // A blank is kept only after a non-blank character, so leading blanks vanish, while a run at the
  // end leaves one.
  for (char c : text)
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  return out;
}

void text_list(JsonText& j, std::string_view key, const std::vector<std::string>& lines,
               std::size_t from) {
  // FROM skips a title row: the list passes 1, the help page 0. Blank lines stay as empty strings,
  // so an element's index is its row less FROM.
  j.begin_array(key);
  for (std::size_t i = from; i < lines.size(); ++i) j.cp437({}, trimmed(lines[i]));
  j.end_array();
}

// A readout field's label: its bar's words, then the words its label line has besides the
// number ("Zeit t", "Flächengeschw. cx="); its value: the number and the unit ("1.234 a").
void readout_field(JsonText& j, const ReadoutWord& w) {
  const std::string_view bar = trimmed(tx(w.bar));
  const std::string_view line = trimmed(tx(w.line));
  // The label line's words before its blanks name the field (" cx="), those after are the unit.
  std::string_view before, unit = line;
  // Two blanks in a row mark the gap; a single one belongs to the words. "cx=   AE" splits into
  // "cx=" and "AE", while a line without a gap is taken whole as the unit.
  const std::size_t gap = line.find("  ");
  if (gap != std::string_view::npos && w.line != w.bar) {
    before = trimmed(line.substr(0, gap));
    unit = trimmed(line.substr(gap));
  }
  std::string label(bar);
  if (!before.empty()) label.append(" ").append(before);
  std::string value(trimmed(std::string_view(w.text, static_cast<std::size_t>(w.length))));
  if (!unit.empty()) value.append(" ").append(unit);
  j.begin_object();
  j.text("name", w.name);
  j.cp437("label", single_spaced(label));
  j.cp437("value", single_spaced(value));
  j.end_object();
}

// Writes members into an object the caller has already opened, so words_json and description_json
// share it. Its top-level keys are written on every call, with null, or an empty readout array,
// for what is not shown; a new branch must keep that.
void write_words(JsonText& j) {
  const ScreenWords& w = words;
  j.cp437("topic", trimmed(tx(description.topic)));
  j.boolean("running", w.running);
  if (w.bar_shown) {
    j.begin_object("bar");
    j.begin_array("heads");
    for (int k = 1; k < static_cast<int>(w.heads.size()); ++k) j.cp437({}, trimmed(w.heads[k]));
    j.end_array();
    // The heads count from 1, the JSON array from 0: active_head 3 is written as 2.
    if (w.active_head >= 1)
      j.integer("active", w.active_head - 1);
    else
      j.null("active");
    j.end_object();
  } else {
    j.null("bar");
  }
  if (w.list_open && !w.list.empty()) {
    j.begin_object("list");
    j.cp437("title", trimmed(w.list[0]));
    text_list(j, "items", w.list, 1);
    // This index counts the rows of dashes too, as "items" holds them; the spoken number passes
    // over them.
    if (w.list_active >= 1)
      j.integer("active", w.list_active - 1);
    else
      j.null("active");
    j.end_object();
  } else {
    j.null("list");
  }
  if (w.window_open) {
    j.begin_object("dialog");
    // words_prompt measures from the field's position, so it is asked only while a field is open;
    // otherwise the prompt is an empty string, not null.
    const FieldPrompt p = w.field_open ? words_prompt() : FieldPrompt{};
    j.cp437("prompt", trimmed(p.prompt));
    if (w.field_open) {
      j.cp437("field", trimmed(w.field));
      j.cp437("unit", trimmed(p.unit));
    } else {
      j.null("field");
      j.null("unit");
    }
    j.begin_array("text");
    for (const WindowLine& l : w.window) j.cp437({}, trimmed(l.text));
    j.end_array();
    j.end_object();
  } else {
    j.null("dialog");
  }
  if (!w.help.empty())
    text_list(j, "help", w.help, 0);
  else
    j.null("help");
  j.begin_array("readout");
  std::array<ReadoutWord, kMostReadoutWords> fields{};
  const int n = words_readout_fields(fields);
  for (int i = 0; i < n; ++i) readout_field(j, fields[static_cast<std::size_t>(i)]);
  j.end_array();
  if (!w.stop.empty())
    j.cp437("stop", trimmed(w.stop));
  else
    j.null("stop");
}

void write_event(JsonText& j, const OrbitEvent& e) {
  // Both tables are indexed by the enum's value, so their order must follow EventKind and
  // StopReason, and a new enumerator needs its word here.
  static constexpr const char* kKinds[] = {"perihelion", "aphelion", "turn", "closest", "stop"};
  static constexpr const char* kReasons[] = {"user", "crash", "left", "limit"};
  j.begin_object();
  j.text("kind", kKinds[static_cast<int>(e.kind)]);
  j.integer("step", static_cast<long long>(e.step));
  // Events are kept in SI units and converted only here: 1500 m/s is written as 1.5.
  j.number("t_a", e.t / JAHRSEKUNDEN);
  j.number("r_AE", e.r / AE);
  j.number("v_km_s", e.v / 1000);
  // The fields that belong to one kind are written for that kind alone; perihelion and aphelion
  // have none beyond the common ones.
  switch (e.kind) {
    case EventKind::Turn:
      j.integer("n", e.turn);
      j.number("took_a", e.took / JAHRSEKUNDEN);
      break;
    case EventKind::Closest:
      j.text("mass", e.mass == SecondMass::Companion ? "companion" : "jupiter");
      j.number("d_AE", e.d / AE);
      break;
    case EventKind::Stop:
      j.text("reason", kReasons[static_cast<int>(e.reason)]);
      break;
    default:
      break;
  }
  j.end_object();
}

}  // namespace

std::string words_json() {
  JsonText j;
  j.begin_object();
  write_words(j);
  j.end_object();
  return j.str();
}

std::string description_json() {
  JsonText j;
  j.begin_object();
  j.text("language", language_code());
  j.integer("nr", sim.NR);
  j.cp437("topic", trimmed(tx(description.topic)));
  j.boolean("running", description.running);
  j.number("t_a", sim.T / JAHRSEKUNDEN);
  j.number("r_AE", sim.R / AE);
  j.number("v_km_s", sim.V / 1000);
  const OrbitElements o = osculating_elements(sim.X, sim.Y, sim.Z, sim.VX, sim.VY, sim.VZ);
  // An unbound orbit has NaN for T and Q, which number() writes as null, so the keys are the same
  // for an ellipse and a hyperbola.
  if (o.valid) {
    j.begin_object("elements");
    j.boolean("bound", o.bound);
    j.number("energy_J_kg", o.energy);
    j.number("a_AE", o.a / AE);
    j.number("e", o.e);
    j.number("T_a", o.T / JAHRSEKUNDEN);
    j.number("q_AE", o.q / AE);
    j.number("Q_AE", o.Q / AE);
    j.end_object();
  } else {
    j.null("elements");
  }
  j.begin_array("events");
  for (const OrbitEvent& e : description.events) write_event(j, e);
  j.end_array();
  // When this is above 0, "events" holds only the newest part of the path.
  j.integer("events_dropped", static_cast<long long>(description.dropped));
  j.begin_object("words");
  write_words(j);
  j.end_object();
  j.end_object();
  return j.str() + "\n";
}
