// One pass of the menu bar: after a stop condition only the model menu is offered.
#include "shell/top_menu.h"

#include "core/sim_state.h"
#include "dialogs/display_menu.h"
#include "dialogs/input_menu.h"
#include "dialogs/settings_menu.h"
#include "graphics/screen.h"
#include "help/data_tables.h"
#include "help/help_menu.h"
#include "help/reference_pages.h"
#include "present/readout_panel.h"
#include "shell/model_menu.h"
#include "shell/shell_state.h"
#include "shell/simulation_menu.h"
#include "ui/menu_bar.h"
#include "ui/menu_heads.h"
#include "ui/menu_table.h"

namespace {

void model_head() {
  DATEIMENU();
  // A loaded topic is run next: the bar offers the simulation menu, and that its continuation
  // on a cleared screen.
  shell.KOPFART = row_number(kMenuHeads, Tx::HeadSimulation);
  shell.SIMULATIONSART = simulation_row(Tx::SimContinueCls);
}

void parameter_head() {
  EINGABEMENU();
  INITFENSTER();
}

// What each head of the bar opens, in the bar's order.
constexpr MenuRow kHeads[] = {
    {Tx::HeadModel, model_head},         {Tx::HeadSimulation, SIMULATIONSMENU},
    {Tx::HeadParameter, parameter_head}, {Tx::HeadDisplay, DARSTELLUNGSMENU},
    {Tx::HeadSettings, EINSTELLENMENU},  {Tx::HeadHelp, HILFEMENU},
};

constexpr bool one_row_per_head() {
  if (row_count(kHeads) != kKoepfe) return false;
  for (int k = 1; k <= kKoepfe; ++k)
    if (row_at(kHeads, k)->text != menu_head(k).text) return false;
  return true;
}
static_assert(one_row_per_head(), "each head of the bar opens something, in the bar's order");

}  // namespace

void KOPFLEISTENMENU() {
  shell.ENDE = false;
  shell.MENUENDE = false;
  if (shell.ABBRUCH_) {
    // Cancelling the model menu here opens it again: a crashed orbit cannot be continued.
    do DATEIMENU();
    while (shell.ABBRUCH_ && !shell.MENUENDE);
    return;
  }
  shell.KOPFART = MKOPFLEISTE(shell.KOPFART, menu_head_titles());
  run_row(kHeads, shell.KOPFART);
}
