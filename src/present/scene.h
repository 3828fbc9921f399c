// The diagram of the current view: its world window (frame, grid, axes, labels, title) and
// the central bodies drawn into the spatial views.
#pragma once

// Defines and draws the world window of ANSICHTSART, titled with the topic's name. View 4 (the
// separator of the view list) and unknown views draw nothing and leave both window records.
void NEUWELT();

// The Sun in the spatial views, then the second mass the topic's row names (the companion star
// or Jupiter).
void GRAPHIKVORBEREITEN();

// The Sun in yellow: a 24-chord circle of its true radius when MAX < 0.25 AE, else a thick point.
void SONNEZEICHNEN();
// Jupiter and the companion star: a thick point in the catalogue colour where the force law puts
// it at sim.T, (−AJUP, 0, 0) for a mass at rest. A moving one is drawn in XOR and remembered in
// display.MASSENZEIT.
void JUPITERZEICHNEN();
void DOPPELSTERNZEICHNEN();

// The picture of a moving second mass during a run: taken away before the path's next piece is
// drawn and drawn again where the mass stands at sim.T after it, so that the path never lies
// under the picture. Nothing for a mass at rest or outside the spatial views.
void BEWEGTE_MASSE_WEG();
void BEWEGTE_MASSE_HIN();
