// The time step dialog, in days, and the Kepler step that the drawing kind " Kepler " uses.
#include "dialogs/time_step.h"

#include <cmath>

#include "core/sim_state.h"
#include "dialogs/rocket_impulse.h"
#include "dialogs/start_data.h"
#include "graphics/screen.h"
#include "models/topic_lists.h"
#include "present/display_state.h"
#include "texts/language.h"
#include "ui/number_entry.h"

namespace {

constexpr int kXU = 232, kYU = 50, kXO = 380, kYO = 68;

// 2π·GAMMA/36 in m³/s², written out with the digits the topic presets use.
constexpr double kUmlauf36tel = 2.316274481783e19;

}  // namespace

std::optional<double> kepler_time_step(double r_m, double v_m_s) {
  // R / (2·GAMMA − R·V²) is the semi-major axis over GAMMA (vis-viva); it is positive
  // exactly for a bound state.
  const double nenner = 2 * GAMMA - r_m * (v_m_s * v_m_s);
  if (!(r_m > 0) || !(nenner > 0)) return std::nullopt;
  const double dt = std::exp(1.5 * std::log(r_m / nenner)) * kUmlauf36tel;
  if (!std::isfinite(dt) || !(dt > 0)) return std::nullopt;
  return dt;
}

void set_kepler_time_step() {
  if (const auto dt = kepler_time_step(sim.R, sim.V)) sim.DT = *dt;
}

void ZEITSCHRITTEINGABE() {
  if (display.ZEICHENART == kZeichenartKepler) set_kepler_time_step();
  FENSTER(kXU, kYU, kXO, kYO, 1);
  double tage = sim.DT / TAGSEKUNDEN;
  for (;;) {
    TEXTAUSGABE(2, 2, tx(Tx::TimeStepPrompt));
    tage = MZAHLEINGABE(42, 2, tage, 6, 3);
    const double dt = tage * TAGSEKUNDEN;
    if (dt > 0 && std::isfinite(dt)) {
      sim.DT = dt;
      break;
    }
    // A step too large for seconds offers the present one again, not a number that cannot be.
    if (!std::isfinite(dt)) tage = sim.DT / TAGSEKUNDEN;
  }
  FENSTER(kXU, kYU, kXO, kYO, 0);
}
