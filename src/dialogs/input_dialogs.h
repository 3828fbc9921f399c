// The window dialogs of the input menu: the body's state, the time step and a rocket impulse.
// They show display units (years, AE, km/s, days) and store SI units; a value out of range
// silently offers its group of fields again. There is no cancel.
#pragma once

#include <optional>

// Edits time, position and velocity; the position group comes back until
// 7e8 m <= R < GRENZRADIUS, the velocity group until V < 1100 km/s. Sets R, V and the energies.
void BAHNDATENEINGABE();

// Edits DT in days until it is positive. Under drawing kind 3 the field offers the Kepler step.
void ZEITSCHRITTEINGABE();

// A new velocity at the present position and time, until V < 1100 km/s; the energies follow
// with the unchanged R.
void RAKETENSCHUB();

// One 36th of the period of the Kepler ellipse through a state at distance r_m (m) with speed
// v_m_s (m/s), in s: a revolution then takes 36 steps of 10 degrees of mean anomaly. An
// unbound or parabolic state (2·GAMMA <= r·v²) has no period, nor has r <= 0: no value.
std::optional<double> kepler_time_step(double r_m, double v_m_s);

// sim.DT := the Kepler step of the present state; without one (see above) DT stays as it is.
void set_kepler_time_step();
