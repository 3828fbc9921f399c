// The simulation menu: start, continue and restart runs, the fixed orbits, the preselection.
#pragma once

#include "texts/text_id.h"

void SIMULATIONSMENU();

// The number of the menu's row whose text is T (0 when it has none), as SIMULATIONSART holds it.
int simulation_row(Tx T);
