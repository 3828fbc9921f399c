// The display menu under head 4 and its list dialogs: view, drawing kind, readout switches.
#include "dialogs/display_menu.h"

#include <cstddef>

#include "core/sim_state.h"
#include "dialogs/input_menu.h"
#include "dialogs/rocket_impulse.h"
#include "dialogs/scales.h"
#include "dialogs/settings_menu.h"
#include "dialogs/start_data.h"
#include "dialogs/time_step.h"
#include "machine/cp437.h"
#include "models/topic_lists.h"
#include "present/analytic_orbits.h"
#include "present/display_state.h"
#include "present/readout_panel.h"
#include "present/scene.h"
#include "texts/language.h"
#include "ui/menu_bar.h"
#include "ui/menu_heads.h"
#include "ui/menu_table.h"
#include "ui/selection_list.h"

namespace {

constexpr int kKopf = row_number(kMenuHeads, Tx::HeadDisplay);

constexpr MenuRow kRows[] = {
    {Tx::DisplayView, SICHTARTEINGABE},     {Tx::DisplayScales, MASSTABEINGABE},
    {Tx::DisplayKind, ZEICHENARTEINGABE},   {Tx::DisplayReadouts, AUSGABEARTEINGABE},
    {Tx::DisplayFixedOrbits, BAHNZEICHNEN},
};

// Each readout switch, one row: choosing it turns it over.
struct SwitchRow {
  Tx text;
  bool DisplayState::*on;
};

constexpr SwitchRow kSwitches[] = {
    {Tx::ReadoutTime, &DisplayState::ZEITAUSGABE_},
    {Tx::ReadoutStep, &DisplayState::ZEITSCHRITTAUSGABE_},
    {Tx::ReadoutPlace, &DisplayState::ORTSAUSGABE_},
    {Tx::ReadoutEnergy, &DisplayState::ENERGIEAUSGABE_},
    {Tx::ReadoutAngular, &DisplayState::DREHIMPULSAUSGABE_},
};

// Each entry shows its switch's state by a check mark in the last but one column.
ARTEINGABESTRING readout_list() {
  constexpr std::size_t kMarke = 13;
  ARTEINGABESTRING l = list_texts(Tx::ReadoutsTitle, kSwitches);
  for (int k = 1; k <= row_count(kSwitches); ++k)
    if (display.*row_at(kSwitches, k)->on) l[k][kMarke] = "√"_cp.view()[0];
  return l;
}

}  // namespace

void DARSTELLUNGSMENU() {
  run_row(kRows, choose_row(kKopf, row_number(kRows, Tx::DisplayKind), Tx::DisplayTitle, kRows));
}

void SICHTARTEINGABE() {
  const int alt = display.ANSICHTSART;
  display.ANSICHTSART =
      MFELDEINGABE_KOPF(kKopf, row_count(kAnsichtsarten), display.ANSICHTSART, lists.ANSICHTSARTEN);
  if (display.ANSICHTSART == 0 || display.ANSICHTSART == kAnsichtTrennlinie)
    display.ANSICHTSART = alt;
  if (display.ANSICHTSART != alt) {
    NEUWELT();
    GRAPHIKVORBEREITEN();
  }
}

void ZEICHENARTEINGABE() {
  const int alt = display.ZEICHENART;
  display.ZEICHENART =
      MFELDEINGABE_KOPF(kKopf, row_count(kZeichenarten), display.ZEICHENART, lists.ZEICHENARTEN);
  if (display.ZEICHENART == 0) {
    display.ZEICHENART = alt;
    return;
  }
  // Also when the kind was " Kepler " already: the state may have changed since.
  if (display.ZEICHENART == kZeichenartKepler) set_kepler_time_step();
}

void AUSGABEARTEINGABE() {
  int wahl = 0;
  do {
    // Always opens on the first entry, whatever was toggled last.
    wahl = MFELDEINGABE_KOPF(kKopf, row_count(kSwitches), 1, readout_list());
    if (const SwitchRow* row = row_at(kSwitches, wahl)) display.*row->on = !(display.*row->on);
    INITFENSTER();
  } while (wahl != 0);
}
