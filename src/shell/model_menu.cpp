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
#include "ui/menu_heads.h"
#include "ui/menu_table.h"

namespace {

// The end question: start afresh from the title, or leave the program.
constexpr MenuRow kEndRows[] = {
    {Tx::EndRestart, [] { shell.MENUENDE = true; }},
    {Tx::EndQuit,
     [] {
       // Neustart sets just this flag: it ends the menu loop in PROGRAMM, and the outer loop
       // begins again with the title.
       shell.MENUENDE = true;
       shell.ENDE = true;
     }},
};

}  // namespace

void DATEIMENU() {
  // The menu call overwrites DATEIART, so the old row is kept for a cancelled choice.
  const int remembered = shell.DATEIART;
  shell.DATEIART = MFELDEINGABE_KOPF(row_number(kMenuHeads, Tx::HeadModel), kProgrammBeenden,
                                     sim.NR, lists.MODELLARTEN);
  const int choice = shell.DATEIART;
  if (choice == 0) {
    shell.DATEIART = remembered;
  } else if (choice <= kThemen) {
    // VORBELEGUNG reads sim.NR, so the number is stored before the call.
    sim.NR = choice;
    VORBELEGUNG();
    INITFENSTER();
    // Ends the loop in KOPFLEISTENMENU that reopens this menu after a stopped run.
    shell.ABBRUCH_ = false;
  } else if (choice == kProgrammBeenden) {
    MMENUENDE();
  }
}

void MMENUENDE() {
  // Both flags start false, so they stay so unless a row's action sets them.
  shell.MENUENDE = false;
  shell.ENDE = false;
  run_row(kEndRows, choose_row(row_number(kMenuHeads, Tx::HeadModel),
                               row_number(kEndRows, Tx::EndRestart), Tx::EndTitle, kEndRows));
}
