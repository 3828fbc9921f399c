// Selection lists, hanging from a head of the menu bar or placed anywhere. The M forms work
// with mouse and keyboard and hand over to their keyboard twins when no mouse driver is
// installed. Lists return the chosen entry, or 0 when nothing was chosen; they restore the
// screen under them.
#pragma once

#include <cstdint>

#include "ui/list_types.h"

// A list of N entries under head KOPFART (1..6), entry NI highlighted at the start.
int MFELDEINGABE_KOPF(int KOPFART, int N, int NI, ARTEINGABESTRING VERFAHREN);

std::uint8_t FELDEINGABE_KOPF(int KOPFART, int N, int NI, ARTEINGABESTRING VERFAHREN);

// A list of N entries with its top left corner at (XPOS, YPOS).
int MFELDEINGABE(int XPOS, int YPOS, int N, int NI, ARTEINGABESTRING VERFAHREN);

std::uint8_t FELDEINGABE(int XPOS, int YPOS, int N, int NI, ARTEINGABESTRING VERFAHREN);
