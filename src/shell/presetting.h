// What the program sets when it starts and when a topic is loaded; each part comes from the
// layer that owns it.
#pragma once

// Fills the selection lists and sets the menu state of a fresh start: KOPFART, DATEIART,
// HILFEART, SIMULATIONSART 1, FARBKENNART 16, ABBRUCH_ false, and the sound on (screen.TON_).
void STARTPARAMETER();

// Loads the whole preset of topic sim.NR: the run part (models), the display part
// (presentation), then defines the world window of the new view. An NR that is no topic
// changes nothing.
void VORBELEGUNG();
