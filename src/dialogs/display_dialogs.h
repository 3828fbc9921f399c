// The dialogs of the display menu: view, axis scales, drawing kind of the path and the
// switches of the numeric readout. Scales are kept in display units (AE, MJ/kg, years).
#pragma once

// The view list; the separator or no choice keeps the view. A new view rebuilds the window.
void SICHTARTEINGABE();

// The six scales, each field offered again until 0.0001 <= value <= 55000. The y and z fields
// start from the x scale just accepted. The window is rebuilt when a space, radius or energy
// scale changed; the time scale alone waits for the next cleared drawing.
void MASSTABEINGABE();

// The drawing-kind list; " Kepler " also sets DT to the Kepler step. Nothing is redrawn.
void ZEICHENARTEINGABE();

// The readout switches as a list of check marks, opened again after each toggle until it is
// left without a choice; the readout panel is redrawn after every answer, the last one too.
void AUSGABEARTEINGABE();
