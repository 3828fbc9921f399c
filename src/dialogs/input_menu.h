// Head 3 of the menu bar: start data, the start data of the topic, time step, rocket impulse.
#pragma once

// Head 3: start data, the start data of the topic, time step, rocket impulse.
void EINGABEMENU();
