// Writes the catalogue for the harness's `state` command.
#pragma once

class StateWriter;

// OBFARBE, ACHSE, EXZ, INKL and KNOT, each as an array under its own name, slot 0 first.
void dump_models_state(StateWriter& w);
