// The catalogue's arrays in the harness's state report. The lists are fixed texts and left out.
#include "models/models_state_dump.h"

#include "models/catalogue.h"
#include "platform/state_writer.h"

void dump_models_state(StateWriter& w) {
  w.numbers("OBFARBE", catalogue.OBFARBE);
  w.numbers("ACHSE", catalogue.ACHSE);
  w.numbers("EXZ", catalogue.EXZ);
  w.numbers("INKL", catalogue.INKL);
  w.numbers("KNOT", catalogue.KNOT);
}
