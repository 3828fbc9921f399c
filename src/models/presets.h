// The presets of the 16 topics: start state, time step, step kind, view, drawing kind,
// scales, readouts and the few values a topic needs of its own.
#pragma once

// Called as the last step of VORBELEGUNG to define the world window of the new view. The
// scene lives in a library that builds on this one, so the program sets the hook to NEUWELT
// at start-up; while it is nullptr (unit tests) the window is simply not drawn.
extern void (*VORBELEGUNG_NEUWELT)();

// Loads the whole preset of topic sim.NR: reloads the catalogue (which restores the body
// colours), sets the common settings and the topic's own values, converts the start state to
// m and m/s, derives R, V, the energies and the last plotted point, then calls the hook.
// An NR outside 1..16 is not a topic and changes nothing.
void VORBELEGUNG();

// Brings back only the start state of topic sim.NR (T = 0, position, velocity and what follows
// from them), keeping every setting the user has made; draws nothing.
void BAHNVORBELEGUNG();
