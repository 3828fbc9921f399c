// The numbers of the readout panel, written into the blank columns of its label lines once
// per integration step.
#pragma once

#include <string>
#include <vector>

#include "core/sim_state.h"
#include "present/display_state.h"

// One number field of the panel: top-left corner in screen pixels, width in characters,
// decimals, and the value in display units.
struct ReadoutField {
  const char* name = "";  // short tag for tests and debugging: "t_a", "dt_h", "E_kin", "cx", ...
  int x = 0;
  int y = 0;
  int width = 0;
  int decimals = 0;
  double value = 0.0;
};

// Decimals of the distance and speed readouts: fewer the larger the value, 0 above 1000.
int readout_decimals(double value);

// The fields AUSGABE writes for `state`, in writing order, only for the groups `shown` switches on.
std::vector<ReadoutField> readout_fields(const SimState& state, const DisplayState& shown);

// The text a field shows (ZAHLAUSGABE's formatting; question marks when it does not fit).
std::string readout_text(const ReadoutField& field);

// Writes every readout whose switch is on, in the current drawing colour.
void AUSGABE();
