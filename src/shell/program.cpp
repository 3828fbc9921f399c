// Program start, the outer loop that shows the title and loads topic 1, and the end.
#include "shell/program.h"

#include "core/sim_state.h"
#include "graphics/screen.h"
#include "help/title.h"
#include "models/catalogue.h"
#include "models/presets.h"
#include "models/topic_lists.h"
#include "present/readout_panel.h"
#include "present/scene.h"
#include "shell/menus.h"
#include "ui/mouse.h"

int PROGRAMM() {
  INITGRAPHIK();
  INITMOUSE();
  INITSPRITES();
  VORBELEGUNG_NEUWELT = NEUWELT;
  do {
    KOPF();
    sim.NR = 1;
    STARTPARAMETER();
    BAHNDATENLESEN();
    VORBELEGUNG();
    INITFENSTER();
    do KOPFLEISTENMENU();
    while (!screen.MENUENDE);
  } while (!screen.ENDE);
  ENDEGRAPHIK();
  return 0;
}
