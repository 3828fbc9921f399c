// The simulation's shared variables and physical constants: the one test body, the run
// settings and the last plotted point.
#pragma once

#include "core/force_law_kinds.h"

// Physical constants. SI inside the simulation; display units only where named.
inline constexpr double AE = 149597870000.0;         // m, astronomical unit
inline constexpr double GAMMA = 1.32712752e20;       // m³/s², G·M of the Sun
inline constexpr double GAMMAJUP = 1.267e17;         // m³/s², G·M of Jupiter
inline constexpr double SONNENRADIUS = 696000000.0;  // m, a run ends this close to the Sun
inline constexpr double JAHRSEKUNDEN = 31558153.0;   // s per year
inline constexpr double TAGSEKUNDEN = 86400.0;       // s per day
inline constexpr int STUNDENSEKUNDEN = 3600;         // s per hour
inline constexpr double MEGA = 1000000.0;            // J/kg per MJ/kg
inline constexpr double PIHALBE = 1.570796327;       // rad, π/2 as the catalogue uses it
inline constexpr int ANZAHL_DER_OBJEKTE = 18;        // bodies in the orbit catalogue

// A step that would leave a non-finite number in the body state (a stage point exactly on the
// Sun or on the second mass, or an overflow from absurd start data or time steps) is not made:
// X..VZ, T, V and the energies stay as the previous step left them (under step kind 1 the
// interval ends after the substeps already made; under step kind 2 DT keeps its value from before
// the call), the accelerations become 0 and R becomes 0. R = 0 is at most SONNENRADIUS, so the
// run's own stop test ends the run there as a crash into the Sun; it is the only case in which R
// is not the distance of (X, Y, Z). The state is therefore finite after every step.
struct SimState {
  // Body state.
  double X = 0.0;           // m, heliocentric position; x–y is the plane of a 2D run
  double Y = 0.0;           // m
  double Z = 0.0;           // m
  double VX = 0.0;          // m/s, velocity
  double VY = 0.0;          // m/s
  double VZ = 0.0;          // m/s
  double T = 0.0;           // s, simulated time since the last start
  double DT = TAGSEKUNDEN;  // s, output interval (kinds 1, 3) or current adaptive step (kind 2)
  double R = 0.0;           // m, distance from the Sun (0 after a step that could not be made)
  double V = 0.0;           // m/s, speed
  double AX = 0.0;          // m/s², acceleration of the last force-law call; integrator scratch
  double AY = 0.0;          // m/s²
  double AZ = 0.0;          // m/s²
  double EKIN = 0.0;        // J/kg, kinetic energy per unit mass, V²/2
  double EPOT = 0.0;        // J/kg, potential energy per unit mass of the force law in use
  double EGES = 0.0;        // J/kg, EKIN + EPOT

  // Run settings.
  int NR = 1;                               // the loaded topic, counting from 1
  Kraftgesetz KRAFT = kraft::Sonne{};       // the 2D force law of the loaded topic
  int SCHRITTART = 1;                       // step kind: 1 accurate, 2 adaptive, 3 fixed
  double GENAUIGKEIT = 0.001;               // bound on the error measure of step kind 1
  double GRENZRADIUS = 8227882850000000.0;  // m, outer limit of a run (55000 AE)
  double AJUP = 5.20276 * AE;               // m, the second mass's distance from the Sun
  double OMEGA = 0.0;  // rad/s, angular velocity of the Earth in the geocentric topic

  // Last plotted point, in display units.
  double XQ = 0.0;  // AE, position
  double YQ = 0.0;  // AE
  double ZQ = 0.0;  // AE
  double TA = 0.0;  // years, time
  double RA = 0.0;  // AE, distance from the Sun
  double EK = 0.0;  // MJ/kg, kinetic energy
  double EP = 0.0;  // MJ/kg, potential energy
  double EG = 0.0;  // MJ/kg, total energy

  bool operator==(const SimState&) const = default;
};

extern SimState sim;

// Brings EKIN, R, EPOT (the Sun alone, also in 2D topics), EGES and the energy, time and
// distance of the last plotted point up to date with the body state. V is left as it is.
void ENERGIESTART();

// True when every number of the body state (X..EGES, the accelerations included) is finite.
bool sim_state_is_finite();
