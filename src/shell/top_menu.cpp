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
#include "machine/cp437.h"
#include "present/readout_panel.h"
#include "shell/model_menu.h"
#include "shell/shell_state.h"
#include "shell/simulation_menu.h"
#include "ui/menu_bar.h"
#include "ui/menu_heads.h"
#include "ui/selection_list.h"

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
  switch (shell.KOPFART) {
    case 1:
      DATEIMENU();
      shell.KOPFART = 2;
      shell.SIMULATIONSART = 2;
      break;
    case 2:
      SIMULATIONSMENU();
      break;
    case 3:
      EINGABEMENU();
      INITFENSTER();
      break;
    case 4:
      DARSTELLUNGSMENU();
      break;
    case 5:
      EINSTELLENMENU();
      break;
    case 6:
      HILFEMENU();
      break;
    default:
      break;
  }
}
