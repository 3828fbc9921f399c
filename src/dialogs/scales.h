// The axis scales of the display menu, kept in display units (AE, MJ/kg, years).
#pragma once

// The six scales, each field offered again until 0.0001 <= value <= 55000. The y and z fields
// start from the x scale just accepted. The window is rebuilt when a space, radius or energy
// scale changed; the time scale alone waits for the next cleared drawing.
void MASSTABEINGABE();
