// How the run is shown: the view, the drawing kind, the axis scales, the curve colours and
// which readouts the panel shows. Set by the topic presets and the display dialogs.
#pragma once

#include <optional>

struct DisplayState {
  int ANSICHTSART = 1;               // view: 1 side, 2 top, 3 oblique, 5 t–r, 6 t–E, 7 r–E
  int ZEICHENART = 1;                // drawing kind of the path, 1..5
  double MAX = 1.0;                  // AE, half extent of the x axis
  double MAY = 1.0;                  // AE, half extent of the y axis
  double MAZ = 1.0;                  // AE, half extent of the z axis
  double TE = 4.0;                   // years, extent of the time axis
  double MAR = 2.0;                  // AE, extent of the radius axis
  double MAE = 2500.0;               // MJ/kg, half extent of the energy axis
  int FARBE1 = 15;                   // colour of the path
  int FARBE2 = 12;                   // colour of the sector lines
  int FARBE3 = 10;                   // colour of the radius and potential-energy curves
  int FARBE4 = 11;                   // colour of the kinetic-energy curve
  int FARBE5 = 12;                   // colour of the total-energy curve
  bool ZEITAUSGABE_ = false;         // readout shows the time
  bool ZEITSCHRITTAUSGABE_ = false;  // readout shows the time step
  bool ORTSAUSGABE_ = false;         // readout shows distance and speed
  bool ENERGIEAUSGABE_ = false;      // readout shows the energies
  bool DREHIMPULSAUSGABE_ = false;   // readout shows the areal velocity
  // The time (s) at which the picture of a moving second mass was drawn, in XOR, into the
  // current world window; empty while none stands there.
  std::optional<double> MASSENZEIT;

  bool operator==(const DisplayState&) const = default;
};

extern DisplayState display;
