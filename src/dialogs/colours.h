// The colours of the catalogue orbits, the path, the sector lines and the energy curves.
#pragma once

// The colour menu: the 15 first catalogue bodies and the five curve items, the item chosen
// last (FARBKENNART) highlighted; the chosen item then gets a colour from FARBEINGABE.
void FARBENMENU();

// The colour list titled after FARBKENNART, FARBE highlighted. Returns the chosen palette
// number 1..15, or FARBE itself when nothing was chosen. FARBE is only read.
int FARBEINGABE(int& FARBE);
