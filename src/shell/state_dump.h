// Everything the harness's `state` command reports, gathered from every subsystem.
#pragma once

#include "platform/state_writer.h"

void dump_program_state(StateWriter& w);
