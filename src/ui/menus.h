// The menu bar of six heads and the selection lists, hanging from a head or placed anywhere.
// The M forms work with mouse and keyboard and hand over to their keyboard twins when no
// mouse driver is installed. Lists return the chosen entry, or 0 when nothing was chosen;
// they restore the screen under them, the bar stays drawn.
#pragma once

#include <cstdint>

#include "ui/list_types.h"

// NI: head highlighted at the start (1 when outside 1..6). Returns the chosen head, 1..6.
int MKOPFLEISTE(int NI, TITEL VERFAHREN);
std::uint8_t KOPFLEISTE(int NI, TITEL ARTEN);

// A list of N entries under head KOPFART (1..6), entry NI highlighted at the start.
int MFELDEINGABE_KOPF(int KOPFART, int N, int NI, ARTEINGABESTRING VERFAHREN);
std::uint8_t FELDEINGABE_KOPF(int KOPFART, int N, int NI, ARTEINGABESTRING VERFAHREN);

// A list of N entries with its top left corner at (XPOS, YPOS).
int MFELDEINGABE(int XPOS, int YPOS, int N, int NI, ARTEINGABESTRING VERFAHREN);
std::uint8_t FELDEINGABE(int XPOS, int YPOS, int N, int NI, ARTEINGABESTRING VERFAHREN);
