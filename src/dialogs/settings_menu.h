// Head 5 of the menu bar: the step kind of the integration and the colours.
#pragma once

// Head 5: step kind and colours.
void EINSTELLENMENU();

// The step-kind list; no choice keeps the kind. The step-kind box is redrawn in every case.
void ITERATIONSARTEINGABE();
