// The display part of a topic's preset: view, drawing kind, scales, colours and readouts.
#pragma once

// Sets the common display settings (time and energy axes, the five curve colours) and those
// of topic sim.NR's preset row. An NR that is no topic changes nothing.
void ANSICHTSVORBELEGUNG();
