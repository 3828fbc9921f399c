// The simulation menu: start, restart and continue runs, and draw catalogue orbits.
#include "shell/simulation_menu.h"

#include "core/sim_state.h"
#include "present/analytic_orbits.h"
#include "present/scene.h"
#include "shell/iteration.h"
#include "shell/model_menu.h"
#include "shell/shell_state.h"
#include "shell/top_menu.h"
#include "texts/language.h"
#include "ui/menu_bar.h"
#include "ui/selection_list.h"

namespace {

ARTEINGABESTRING simulation_list() {
  ARTEINGABESTRING l;
  l[0] = tx(Tx::SimTitle);
  l[1] = tx(Tx::SimRestartCls);
  l[2] = tx(Tx::SimContinueCls);
  l[3] = tx(Tx::SimContinue);
  l[4] = tx(Tx::SimRule);
  l[5] = tx(Tx::SimSingleOrbits);
  l[6] = tx(Tx::SimRule);
  l[7] = tx(Tx::SimOrbitCurves);
  l[8] = tx(Tx::SimPlanetarySystem);
  return l;
}

// A run is two-dimensional exactly when the body starts in the x-y plane without z velocity.
void run_orbit() {
  if (sim.Z == 0.0 && sim.VZ == 0.0)
    ITERATION2DIM();
  else
    ITERATION();
  ABBRUCHBEDINGUNGEN();
}

}  // namespace

void SIMULATIONSMENU() {
  const int remembered = shell.SIMULATIONSART;
  const int choice = MFELDEINGABE_KOPF(2, 8, shell.SIMULATIONSART, simulation_list());
  shell.SIMULATIONSART = choice;
  switch (choice) {
    case 0:
      shell.SIMULATIONSART = remembered;
      break;
    case 1:
      NEUWELT();
      sim.T = 0.0;  // before the scene, which draws a moving mass where it stands at the start
      GRAPHIKVORBEREITEN();
      ++shell.paths_started;
      run_orbit();
      shell.SIMULATIONSART = 3;
      break;
    case 2:
      NEUWELT();
      GRAPHIKVORBEREITEN();
      run_orbit();
      shell.SIMULATIONSART = 3;
      break;
    case 3:
      run_orbit();
      shell.SIMULATIONSART = 2;
      break;
    case 5:
      BAHNZEICHNEN();
      break;
    case 7:
      PLANETENZEICHNEN();
      break;
    case 8:
      BAHNENZEICHNEN();
      break;
    default:
      break;  // the separators do nothing but stay preselected
  }
}
