// The simulation menu: start, restart and continue runs, and draw catalogue orbits.
#include "shell/simulation_menu.h"

#include <optional>

#include "core/sim_state.h"
#include "present/analytic_orbits.h"
#include "present/scene.h"
#include "shell/iteration.h"
#include "shell/model_menu.h"
#include "shell/shell_state.h"
#include "shell/top_menu.h"
#include "texts/language.h"
#include "ui/menu_bar.h"
#include "ui/menu_heads.h"
#include "ui/menu_table.h"

namespace {

// A run is two-dimensional exactly when the body starts in the x-y plane without z velocity.
void run_orbit() {
  if (sim.Z == 0.0 && sim.VZ == 0.0)
    ITERATION2DIM();
  else
    ITERATION();
  ABBRUCHBEDINGUNGEN();
}

void restart_on_cleared_screen() {
  NEUWELT();
  sim.T = 0.0;  // before the scene, which draws a moving mass where it stands at the start
  GRAPHIKVORBEREITEN();
  ++shell.paths_started;
  run_orbit();
}

void continue_on_cleared_screen() {
  NEUWELT();
  GRAPHIKVORBEREITEN();
  run_orbit();
}

// Each row with the row the menu offers next after it; without one the choice stays
// preselected (a separator too, which does nothing).
struct SimulationRow {
  Tx text;
  void (*action)() = nullptr;
  std::optional<Tx> then{};
};

constexpr SimulationRow kRows[] = {
    {Tx::SimRestartCls, restart_on_cleared_screen, Tx::SimContinue},
    {Tx::SimContinueCls, continue_on_cleared_screen, Tx::SimContinue},
    {Tx::SimContinue, run_orbit, Tx::SimContinueCls},
    {Tx::SimRule},
    {Tx::SimSingleOrbits, BAHNZEICHNEN},
    {Tx::SimRule},
    {Tx::SimOrbitCurves, PLANETENZEICHNEN},
    {Tx::SimPlanetarySystem, BAHNENZEICHNEN},
};

constexpr bool every_next_row_is_a_row() {
  for (const SimulationRow& row : kRows)
    if (row.then && row_of(kRows, *row.then) == 0) return false;
  return true;
}
static_assert(every_next_row_is_a_row(), "a row offers next only rows of the menu");

}  // namespace

int simulation_row(Tx T) {
  return row_of(kRows, T);
}

void SIMULATIONSMENU() {
  const int remembered = shell.SIMULATIONSART;
  const int choice = choose_row(row_number(kMenuHeads, Tx::HeadSimulation), shell.SIMULATIONSART,
                                Tx::SimTitle, kRows);
  const SimulationRow* row = row_at(kRows, choice);
  if (!row) {
    shell.SIMULATIONSART = remembered;
    return;
  }
  shell.SIMULATIONSART = choice;
  if (row->action) row->action();
  if (row->then) shell.SIMULATIONSART = row_of(kRows, *row->then);
}
