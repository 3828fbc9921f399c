// Program start and topic load, put together from the run, display and menu parts.
#include "shell/presetting.h"

#include "core/sim_state.h"
#include "describe/description.h"
#include "dialogs/dialog_state.h"
#include "help/help_state.h"
#include "machine/pace.h"
#include "models/presets.h"
#include "models/topic_lists.h"
#include "models/topic_table.h"
#include "present/display_presets.h"
#include "present/scene.h"
#include "shell/shell_state.h"

void STARTPARAMETER() {
  AUSWAHLLISTEN();
  shell.KOPFART = 1;
  shell.DATEIART = 1;
  help.HILFEART = 1;
  shell.SIMULATIONSART = 1;
  dialog.FARBKENNART = 16;
  shell.ABBRUCH_ = false;
}

void VORBELEGUNG() {
  if (!THEMENVORGABE(sim.NR)) return;
  ++shell.paths_started;
  const Thema& thema = THEMA_ODER_KEINS(sim.NR);
  describe_topic(thema.liste, thema.masse == ZweiteMasse::Begleiter ? SecondMass::Companion
                              : thema.masse == ZweiteMasse::Jupiter ? SecondMass::Jupiter
                                                                    : SecondMass::None);
  // Each topic comes with a pace at which its orbit can be watched.
  machine::set_topic_pace(THEMENTEMPO(sim.NR));
  LAUFVORBELEGUNG();
  ANSICHTSVORBELEGUNG();
  NEUWELT();
}
