// The simulation menu: start, continue and restart runs, the fixed orbits, the preselection.
#pragma once

void SIMULATIONSMENU();
