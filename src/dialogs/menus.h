// The parameter menus of the menu bar: start data and time step, display settings, step kind
// and colours.
#pragma once

void EINGABEMENU();
void DARSTELLUNGSMENU();
void EINSTELLENMENU();
