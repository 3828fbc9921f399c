// The program's variables for the harness's `state` command.
#pragma once

class StateWriter;

namespace harness {

// Writes every variable of every subsystem, in a fixed order.
void dump_program_state(StateWriter& w);

}  // namespace harness
