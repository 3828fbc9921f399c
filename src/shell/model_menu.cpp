// The model menu loads a topic or leads to the end question.
#include "core/sim_state.h"
#include "graphics/screen.h"
#include "models/presets.h"
#include "models/topic_lists.h"
#include "platform/cp437.h"
#include "present/readout_panel.h"
#include "shell/menus.h"
#include "ui/menus.h"

void DATEIMENU() {
  const int remembered = sim.DATEIART;
  sim.DATEIART = MFELDEINGABE_KOPF(1, 18, sim.NR, lists.MODELLARTEN);
  const int choice = sim.DATEIART;
  if (choice == 0) {
    sim.DATEIART = remembered;
  } else if (choice <= 16) {
    sim.NR = choice;
    VORBELEGUNG();
    INITFENSTER();
    sim.ABBRUCH_ = false;
  } else if (choice == 18) {
    MMENUENDE();
  }
}

void MMENUENDE() {
  screen.MENUENDE = false;
  screen.ENDE = false;
  ARTEINGABESTRING l;
  l[0] = " Beenden          "_cp;
  l[1] = " Neustart         "_cp;
  l[2] = " Programm beenden "_cp;
  const int choice = MFELDEINGABE_KOPF(1, 2, 1, l);
  if (choice == 1) {
    screen.MENUENDE = true;
  } else if (choice == 2) {
    screen.MENUENDE = true;
    screen.ENDE = true;
  }
}
