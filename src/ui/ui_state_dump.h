// The dialog toolkit's part of the program state for the harness's `state` command.
#pragma once

#include "platform/state_writer.h"

void dump_ui_state(StateWriter& w);
