// The time step: its window (in days) and the Kepler step of the present state.
#pragma once

#include <optional>

// Edits DT in days until it is positive. Under drawing kind 3 the field offers the Kepler step.
void ZEITSCHRITTEINGABE();

// One 36th of the period of the Kepler ellipse through a state at distance r_m (m) with speed
// v_m_s (m/s), in s: a revolution then takes 36 steps of 10 degrees of mean anomaly. An
// unbound or parabolic state (2·GAMMA <= r·v²) has no period, nor has r <= 0: no value.
std::optional<double> kepler_time_step(double r_m, double v_m_s);

// sim.DT := the Kepler step of the present state; without one (see above) DT stays as it is.
void set_kepler_time_step();
