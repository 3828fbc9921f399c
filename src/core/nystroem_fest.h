// Step kind 3, " fest frei      ": one Nyström step of the given length, without accuracy control.
#pragma once

// One full step of DT seconds in a 3D run (the Sun alone). The global DT is not changed.
void NYSTROEMFEST(double DT);

// The same in a 2D run, with the topic's force law.
void NYSTROEM2DIMFEST(double DT);
