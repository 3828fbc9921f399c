// The rocket impulse: a new velocity at the present position and time.
#pragma once

// A new velocity at the present position and time, until V < 1100 km/s; the energies follow
// with the unchanged R.
void RAKETENSCHUB();
