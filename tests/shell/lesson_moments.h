// What the program shows at each pause of a ready lesson, for tests of the numbers a pause (or
// a worksheet's answer) names: the lesson is replayed headless with a `state` at every pause
// and a trace of its runs, and a quantity is read from the readout's values at that moment.
#pragma once

#include <map>
#include <string>
#include <vector>

struct LessonMoment {
  std::string de, en, fr;                          // the pause's texts (UTF-8; empty where none)
  std::map<std::string, double> state;             // the `state` at the pause
  std::vector<std::map<std::string, double>> run;  // the trace rows of the current run, in full
  int shown = -1;  // the row the readout shows (one step behind the state), -1 before any run
};

struct LessonReplay {
  std::string name;
  std::vector<LessonMoment> pauses;
  std::string error;  // why the replay failed, empty when it did not
};

// Replays lessons/NAME.txt (with the program's options `args`).
LessonReplay replay_lesson(const std::string& name, const std::string& args = "");

// A quantity as the screen shows it at pause `index` (0-based), in the readout's units:
//   r (AE), r_mkm (million km), v (km/s), t_d (days), t_a (years), years and days (as the
//   readout splits the time), ek, ep, eg (MJ/kg), c (AE km/s), dt_d (days per step);
//   NAME.min / NAME.max over the run so far (r, v, eg, c); r_is_min, r_is_max (1 when the
//   shown row is the nearest or farthest of the whole run); a (AE, half the sum of the run's
//   nearest and farthest distance so far); steps (the shown row's step); perihelia (passages
//   of a nearest point so far); state.NAME (a variable of the state report); retro (1 when the
//   body, seen from the geocentric topic's circling Earth, moves backwards), loops (retrograde
//   spells begun after the run's start), loop_days (mean days between their starts); topicN.NAME
//   (r, v, ek, ep, eg of topic N's preset, from a run of its own). Terms join with " + " and " - ";
//   a leading "-" negates; a term may be a product ("t_a*t_a", "0.5*v"). Sets `error` for an
//   unknown name.
double lesson_quantity(const LessonReplay& replay, int index, const std::string& expression,
                       std::string& error);

// The numbers written in a text: "-383,06" and "2420" in German, "-383.06" in English.
std::vector<std::string> numbers_in(const std::string& text, char decimal_point);

// Whether `shown` (the number as written, either decimal point) is `value` rounded to its
// last digit.
bool rounds_to(const std::string& shown, double value);
