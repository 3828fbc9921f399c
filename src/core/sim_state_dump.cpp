// Writes every member of the simulation state, in the order of its declaration.
#include "core/sim_state_dump.h"

#include "core/sim_state.h"
#include "platform/state_writer.h"

// Hands the simulation state to the writer as name and value pairs, one call per value, with the
// writer method chosen by the value's type. It reads the shared sim through a const reference, so
// nothing is copied or changed. Values go out unconverted, in whatever unit the member holds.
void dump_sim_state(StateWriter& w) {
  const SimState& s = sim;
  w.number("X", s.X);
  w.number("Y", s.Y);
  w.number("Z", s.Z);
  w.number("VX", s.VX);
  w.number("VY", s.VY);
  w.number("VZ", s.VZ);
  w.number("T", s.T);
  // Read this together with SCHRITTART below: under kind 2 it is the current adaptive step,
  // otherwise the output interval.
  w.number("DT", s.DT);
  w.number("R", s.R);
  w.number("V", s.V);
  w.number("AX", s.AX);
  w.number("AY", s.AY);
  w.number("AZ", s.AZ);
  w.number("EKIN", s.EKIN);
  w.number("EPOT", s.EPOT);
  w.number("EGES", s.EGES);

  w.integer("NR", s.NR);
  w.integer("SCHRITTART", s.SCHRITTART);
  w.number("GENAUIGKEIT", s.GENAUIGKEIT);
  w.number("GRENZRADIUS", s.GRENZRADIUS);
  w.number("AJUP", s.AJUP);
  w.number("OMEGA", s.OMEGA);

  w.integer("ANSICHTSART", s.ANSICHTSART);
  w.integer("ZEICHENART", s.ZEICHENART);
  w.number("MAX", s.MAX);
  w.number("MAY", s.MAY);
  w.number("MAZ", s.MAZ);
  w.number("TE", s.TE);
  w.number("MAR", s.MAR);
  w.number("MAE", s.MAE);
  w.integer("FARBE1", s.FARBE1);
  w.integer("FARBE2", s.FARBE2);
  w.integer("FARBE3", s.FARBE3);
  w.integer("FARBE4", s.FARBE4);
  w.integer("FARBE5", s.FARBE5);
  w.boolean("ZEITAUSGABE_", s.ZEITAUSGABE_);
  w.boolean("ZEITSCHRITTAUSGABE_", s.ZEITSCHRITTAUSGABE_);
  w.boolean("ORTSAUSGABE_", s.ORTSAUSGABE_);
  w.boolean("ENERGIEAUSGABE_", s.ENERGIEAUSGABE_);
  w.boolean("DREHIMPULSAUSGABE_", s.DREHIMPULSAUSGABE_);

  // Display units from here, unlike the SI body state above: a point plotted at X = 149597870000 m
  // has XQ = 1, and an EKIN of 1000000 J/kg gives EK = 1.
  w.number("XQ", s.XQ);
  w.number("YQ", s.YQ);
  w.number("ZQ", s.ZQ);
  w.number("TA", s.TA);
  w.number("RA", s.RA);
  w.number("EK", s.EK);
  w.number("EP", s.EP);
  w.number("EG", s.EG);

  w.integer("KOPFART", s.KOPFART);
  w.integer("SIMULATIONSART", s.SIMULATIONSART);
  w.integer("DATEIART", s.DATEIART);
  w.integer("HILFEART", s.HILFEART);
  w.integer("FARBKENNART", s.FARBKENNART);
  w.boolean("ABBRUCH_", s.ABBRUCH_);
}
