// The static part of the readout panel on the left of the screen (x 0..160): one framed box
// per readout (solid blue when switched off) and the box that names the current step kind.
#pragma once

// Draws the five readout boxes in order (time, time step, distance and speed, energies, areal
// velocity), then ITERATIONSARTAUSGABE.
void INITFENSTER();

// The step-kind box: " Rechenart " as an inverse bar in the current AKCOLOR, the label of
// SCHRITTART below it in white.
void ITERATIONSARTAUSGABE();
