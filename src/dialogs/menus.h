// The parameter menus of the menu bar: start data and time step, display settings, step kind
// and colours. Each returns when the user has finished with it.
#pragma once

// Head 3: start data, the start data of the topic, time step, rocket impulse.
void EINGABEMENU();
// Head 4: view, scales, drawing kind, readouts, fixed catalogue orbits.
void DARSTELLUNGSMENU();
// Head 5: step kind and colours.
void EINSTELLENMENU();
