// The preset of a topic (its column of the topic table): start state, time step, step kind,
// view, drawing kind, scales, readouts and the few values a topic needs of its own. This library
// loads what belongs to the run; the presentation takes the display part of the same row.
#pragma once

#include <optional>

// Where a topic's start state comes from.
enum class Start {
  Tabelle,       // position and velocity of the row
  Erdperihel,    // the Earth's perihelion from the catalogue
  ErdperihelVY,  // the Earth's perihelion, then VY of the row
  Jupiterkreis,  // at Jupiter's semi-major axis on the x axis, with the circular speed there
};

// What a topic sets beyond its row.
enum class Extra {
  Keins,
  Umlauf36tel,    // DT becomes one 36th of the start orbit's period (area law)
  Genauigkeit10,  // GENAUIGKEIT 10 for the relativistic term instead of 0.001
  Erdumlauf,      // OMEGA of the Earth's reference circle (geocentric view)
};

struct Preset {
  Start start;
  double x, y, z;     // AE
  double vx, vy, vz;  // km/s
  double dt;          // s
  int ansicht, zeichen, schritt;
  double massstab;                                   // AE, MAX = MAY = MAZ
  std::optional<double> mar;                         // AE; none keeps the common value
  bool zeit, zeitschritt, ort, energie, drehimpuls;  // readouts shown
  Extra extra;
};

// The preset row of topic `nr`; null when `nr` is no topic.
const Preset* THEMENVORGABE(int nr);

// Loads the run part of topic sim.NR's preset: reloads the catalogue (which restores the body
// colours), sets the common run settings, the topic's force law and its own values, converts
// the start state to m and m/s, derives R, V, the energies and the last plotted point. An NR
// that is no topic changes nothing.
void LAUFVORBELEGUNG();

// Brings back only the start state of topic sim.NR (T = 0, position, velocity and what follows
// from them), keeping every setting the user has made; draws nothing.
void BAHNVORBELEGUNG();
