// Head 4 of the menu bar and its dialogs: view, drawing kind of the path and the switches of
// the numeric readout (the scales and the fixed orbits have their own files).
#pragma once

// Head 4: view, scales, drawing kind, readouts, fixed catalogue orbits.
void DARSTELLUNGSMENU();

// The view list; the separator or no choice keeps the view. A new view rebuilds the window.
void SICHTARTEINGABE();

// The drawing-kind list; " Kepler " also sets DT to the Kepler step. Nothing is redrawn.
void ZEICHENARTEINGABE();

// The readout switches as a list of check marks, opened again after each toggle until it is
// left without a choice; the readout panel is redrawn after every answer, the last one too.
void AUSGABEARTEINGABE();
