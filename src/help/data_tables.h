// The orbit data tables of the catalogue bodies.
#pragma once

// Orbit data of the planets, catalogue bodies 1..9 (ER[0..13], at (1, 150)).
void ERKLAERUNG17();

// Orbit data of the comets and minor planets, catalogue bodies 10..18 (ER[0..13], at (1, 150)).
void ERKLAERUNG18();
