// The graphics layer's variables for the harness's state report.
#pragma once

#include "platform/state_writer.h"

void dump_screen_state(StateWriter& w);
