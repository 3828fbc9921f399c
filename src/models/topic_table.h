// What sets the topics apart beyond their presets: the force law of a 2D run, the second mass
// drawn in the scene, and the frame of reference the path is drawn in.
#pragma once

#include "core/force_law.h"

enum class ZweiteMasse {
  Keine,
  Begleiter,  // the companion star of the double-star topic
  Jupiter,
};

enum class Bezugssystem {
  Sonne,  // heliocentric
  Erde,   // seen from an Earth on a 1 AE circle that starts on the +x axis at T = 0
};

struct Themenart {
  Kraftgesetz kraft = Kraftgesetz::Sonne;
  ZweiteMasse masse = ZweiteMasse::Keine;
  Bezugssystem bezug = Bezugssystem::Sonne;
};

// The row of topic `nr`; 0 and numbers beyond 16 are no topic: the Sun alone, heliocentric.
const Themenart& THEMENART(int nr);
