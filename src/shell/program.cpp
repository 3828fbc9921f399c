// Program start, the outer loop that shows the title and loads topic 1, and the end.
#include "shell/program.h"

#include "core/sim_state.h"
#include "graphics/screen.h"
#include "help/intro.h"
#include "help/title.h"
#include "models/catalogue.h"
#include "present/readout_panel.h"
#include "present/scene.h"
#include "shell/model_menu.h"
#include "shell/presetting.h"
#include "shell/shell_state.h"
#include "shell/simulation_menu.h"
#include "shell/top_menu.h"
#include "ui/mouse.h"

int PROGRAMM() {
  INITGRAPHIK();
  INITMOUSE();
  INITSPRITES();
  shell.ENDE = false;
  do {
    KOPF();
    sim.NR = 1;
    STARTPARAMETER();
    BAHNDATENLESEN();
    VORBELEGUNG();
    INITFENSTER();
    do KOPFLEISTENMENU();
    while (!shell.MENUENDE);
  } while (!shell.ENDE);
  ENDEGRAPHIK();
  return 0;
}
