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
#include "ui/selection_list.h"

namespace {

// Runs the settings menu, which leads either to the step-kind list or to the colour menu. The step
// kind is written straight to the shared sim.
constexpr int kKopf = 5;
constexpr int kSchrittarten = 3;

ARTEINGABESTRING settings_list() {
  ARTEINGABESTRING l;
  l[0] = tx(Tx::SettingsTitle);
  l[1] = tx(Tx::SettingsStepKind);
  l[2] = tx(Tx::SettingsColours);
  return l;
}

}  // namespace

void EINSTELLENMENU() {
  switch (MFELDEINGABE_KOPF(kKopf, 2, 1, settings_list())) {
    case 1:
      ITERATIONSARTEINGABE();
      break;
    case 2:
      FARBENMENU();
      break;
    default:
      break;
  }
}

void ITERATIONSARTEINGABE() {
  const int alt = sim.SCHRITTART;
  sim.SCHRITTART = MFELDEINGABE_KOPF(kKopf, kSchrittarten, sim.SCHRITTART, lists.SCHRITTARTEN);
  // The answer has already overwritten the kind, so 0 (no choice) must be undone: with kind 2
  // active, leaving the list stores 0 and then 2 again.
  if (sim.SCHRITTART == 0) sim.SCHRITTART = alt;
  ITERATIONSARTAUSGABE();
}
