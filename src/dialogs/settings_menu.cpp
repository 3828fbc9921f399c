// The settings menu under head 5 and the step-kind list.
#include "dialogs/settings_menu.h"

#include "core/sim_state.h"
#include "dialogs/colours.h"
#include "dialogs/display_menu.h"
#include "dialogs/input_menu.h"
#include "models/topic_lists.h"
#include "present/readout_panel.h"
#include "texts/language.h"
#include "ui/menu_bar.h"
#include "ui/menu_heads.h"
#include "ui/menu_table.h"
#include "ui/selection_list.h"

namespace {

// Looked up in the head table at compile time, so reordering the heads needs no edit here; the
// menu and the step-kind list both open under it.
constexpr int kKopf = row_number(kMenuHeads, Tx::HeadSettings);

constexpr MenuRow kRows[] = {
    {Tx::SettingsStepKind, ITERATIONSARTEINGABE},
    {Tx::SettingsColours, FARBENMENU},
};

}  // namespace

void EINSTELLENMENU() {
  // Passes row 1 at each call, so the last choice is not remembered.
  run_row(kRows, choose_row(kKopf, 1, Tx::SettingsTitle, kRows));
}

void ITERATIONSARTEINGABE() {
  const int alt = sim.SCHRITTART;
  sim.SCHRITTART =
      MFELDEINGABE_KOPF(kKopf, row_count(kSchrittarten), sim.SCHRITTART, lists.SCHRITTARTEN);
  // The answer has already overwritten the kind, so a 0 must be undone before the box is redrawn:
  // with kind 2 set, leaving the list gives 0, then 2 again.
  if (sim.SCHRITTART == 0) sim.SCHRITTART = alt;
  ITERATIONSARTAUSGABE();
}
