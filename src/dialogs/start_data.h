// The start-data window: time, position and velocity of the body. It shows display units
// (years, AE, km/s) and stores SI units; a value out of range silently offers its group of
// fields again. There is no cancel.
#pragma once

// Edits time, position and velocity; the position group comes back until
// 7e8 m <= R < GRENZRADIUS, the velocity group until V < 1100 km/s. Sets R, V and the energies.
void BAHNDATENEINGABE();
