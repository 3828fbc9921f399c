// The iteration run: step, read out and draw until the user interrupts or a stop condition
// holds; and the report of a stop condition.
#pragma once

void ITERATION();
void ITERATION2DIM();
void ABBRUCHBEDINGUNGEN();
