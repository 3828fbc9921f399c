// The menu bar of six heads. The M form works with mouse and keyboard and hands over to its
// keyboard twin when no mouse driver is installed; the bar stays drawn.
#pragma once

#include <cstdint>

#include "ui/list_types.h"

// NI: head highlighted at the start (1 when outside 1..6). Returns the chosen head, 1..6.
int MKOPFLEISTE(int NI, TITEL VERFAHREN);

std::uint8_t KOPFLEISTE(int NI, TITEL ARTEN);
