// The harness's `state` report: every subsystem writes its own variables.
#include "shell/state_dump.h"

#include "core/sim_state_dump.h"
#include "graphics/screen_state_dump.h"
#include "models/models_state_dump.h"
#include "ui/ui_state_dump.h"

void dump_program_state(StateWriter& w) {
  dump_sim_state(w);
  dump_screen_state(w);
  dump_ui_state(w);
  dump_models_state(w);
}
