// The model menu loads a topic or leads to the end question.
#include "shell/model_menu.h"

#include "core/sim_state.h"
#include "graphics/screen.h"
#include "models/presets.h"
#include "models/topic_lists.h"
#include "present/readout_panel.h"
#include "shell/presetting.h"
#include "shell/shell_state.h"
#include "shell/simulation_menu.h"
#include "shell/top_menu.h"
#include "texts/language.h"
#include "ui/menu_bar.h"
#include "ui/selection_list.h"

void DATEIMENU() {
  const int remembered = shell.DATEIART;
  shell.DATEIART = MFELDEINGABE_KOPF(1, kProgrammBeenden, sim.NR, lists.MODELLARTEN);
  const int choice = shell.DATEIART;
  if (choice == 0) {
    // Choice 0 is a cancel: the earlier position comes back, so DATEIART does not keep the 0.
    shell.DATEIART = remembered;
  } else if (choice <= kThemen) {
    // Set before VORBELEGUNG, which picks the preset by sim.NR.
    sim.NR = choice;
    VORBELEGUNG();
    INITFENSTER();
    // Ends the loop in KOPFLEISTENMENU that reopens this menu after a stop condition.
    shell.ABBRUCH_ = false;
  } else if (choice == kProgrammBeenden) {
    MMENUENDE();
  }
}

// Answers through two flags that PROGRAMM's loops test; a cancel leaves both false and the menu
// loop running.
void MMENUENDE() {
  shell.MENUENDE = false;
  shell.ENDE = false;
  ARTEINGABESTRING l;
  l[0] = tx(Tx::EndTitle);
  l[1] = tx(Tx::EndRestart);
  l[2] = tx(Tx::EndQuit);
  const int choice = MFELDEINGABE_KOPF(1, 2, 1, l);
  if (choice == 1) {
    // MENUENDE alone leaves only the inner loop, so PROGRAMM shows the title and loads topic 1
    // again.
    shell.MENUENDE = true;
  } else if (choice == 2) {
    shell.MENUENDE = true;
    shell.ENDE = true;
  }
}
