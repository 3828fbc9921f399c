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
#include "ui/selection_list.h"

namespace {

constexpr int kKopf = 4;
constexpr int kAnsichten = 7;
constexpr int kTrennlinie = 4;  // " ------------- " in the view list, never a view
constexpr int kZeichenarten = 5;
constexpr int kKepler = 3;
constexpr int kSchalter = 5;

ARTEINGABESTRING display_list() {
  ARTEINGABESTRING l;
  l[0] = tx(Tx::DisplayTitle);
  l[1] = tx(Tx::DisplayView);
  l[2] = tx(Tx::DisplayScales);
  l[3] = tx(Tx::DisplayKind);
  l[4] = tx(Tx::DisplayReadouts);
  l[5] = tx(Tx::DisplayFixedOrbits);
  return l;
}

// The switch behind readout entry k (1..5).
bool& readout_switch(int k) {
  switch (k) {
    case 1:
      return display.ZEITAUSGABE_;
    case 2:
      return display.ZEITSCHRITTAUSGABE_;
    case 3:
      return display.ORTSAUSGABE_;
    case 4:
      return display.ENERGIEAUSGABE_;
    default:
      return display.DREHIMPULSAUSGABE_;
  }
}

// Each entry shows its switch's state by a check mark in the last but one column.
ARTEINGABESTRING readout_list() {
  constexpr std::size_t kMarke = 13;
  ARTEINGABESTRING l;
  l[0] = tx(Tx::ReadoutsTitle);
  l[1] = tx(Tx::ReadoutTime);
  l[2] = tx(Tx::ReadoutStep);
  l[3] = tx(Tx::ReadoutPlace);
  l[4] = tx(Tx::ReadoutEnergy);
  l[5] = tx(Tx::ReadoutAngular);
  for (int k = 1; k <= kSchalter; ++k)
    if (readout_switch(k)) l[k][kMarke] = "√"_cp.view()[0];
  return l;
}

}  // namespace

void DARSTELLUNGSMENU() {
  switch (MFELDEINGABE_KOPF(kKopf, 5, 3, display_list())) {
    case 1:
      SICHTARTEINGABE();
      break;
    case 2:
      MASSTABEINGABE();
      break;
    case 3:
      ZEICHENARTEINGABE();
      break;
    case 4:
      AUSGABEARTEINGABE();
      break;
    case 5:
      BAHNZEICHNEN();
      break;
    default:
      break;
  }
}

void SICHTARTEINGABE() {
  const int alt = display.ANSICHTSART;
  display.ANSICHTSART =
      MFELDEINGABE_KOPF(kKopf, kAnsichten, display.ANSICHTSART, lists.ANSICHTSARTEN);
  if (display.ANSICHTSART == 0 || display.ANSICHTSART == kTrennlinie) display.ANSICHTSART = alt;
  if (display.ANSICHTSART != alt) {
    NEUWELT();
    GRAPHIKVORBEREITEN();
  }
}

void ZEICHENARTEINGABE() {
  const int alt = display.ZEICHENART;
  display.ZEICHENART =
      MFELDEINGABE_KOPF(kKopf, kZeichenarten, display.ZEICHENART, lists.ZEICHENARTEN);
  if (display.ZEICHENART == 0) {
    display.ZEICHENART = alt;
    return;
  }
  // Also when the kind was " Kepler " already: the state may have changed since.
  if (display.ZEICHENART == kKepler) set_kepler_time_step();
}

void AUSGABEARTEINGABE() {
  int wahl = 0;
  do {
    // Always opens on the first entry, whatever was toggled last.
    wahl = MFELDEINGABE_KOPF(kKopf, kSchalter, 1, readout_list());
    if (wahl >= 1 && wahl <= kSchalter) readout_switch(wahl) = !readout_switch(wahl);
    INITFENSTER();
  } while (wahl != 0);
}
