// The reference pages of the help menu: the constants used and the note on energy diagrams.
#pragma once

// The constants used (ER[0..13], at (100, 200)).
void ERKLAERUNG16();

// The note on the energy diagrams (ER[0..13], at (100, 200)).
void ERKLAERUNG19();
