// The orbit catalogue: elements (state of 1950), names and colours of the nine planets, two
// comets and seven minor planets, and the perihelion start state of a catalogue body.
#pragma once

#include "ui/list_types.h"

// Slots 1..18 of the element arrays hold the bodies; slots 0 and 19 are never written and
// stay 0. OBFARBE[0] is the colour of the companion star of the double-star topic.
struct Catalogue {
  double ACHSE[20] = {};      // AE, semi-major axis a
  double EXZ[20] = {};        // eccentricity e
  double INKL[20] = {};       // degrees, inclination i; the perihelion lies i below the x–y plane
  double KNOT[20] = {};       // degrees, azimuth k of the perihelion, from +x towards +y
  int OBFARBE[20] = {};       // palette colour 0..15 of each body's orbit
  ARTEINGABESTRING OBJEKT{};  // pull-down list: 0 title, 1..18 names (14 chars), 19 " Ende "
};

extern Catalogue catalogue;

// Loads the table: OBJEKT[0..19], OBFARBE[0..18] and slots 1..18 of the elements. Writes
// nothing else, so it also brings back colours the user changed in the colour menu.
void BAHNDATENLESEN();

// Sets sim.X, Y, Z in AE and sim.VX, VY, VZ in km/s (the entry units of the topic presets, which
// convert them) to the perihelion of body I: position q·P, velocity v_q·Q. An I outside 1..18
// is not a body and leaves the state as it is.
void PERIHELDATEN(int I);
