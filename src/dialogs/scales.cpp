// The scale dialog: half widths of the space axes, radius and energy axes, and the time axis.
#include "core/sim_state.h"
#include "dialogs/display_dialogs.h"
#include "graphics/screen.h"
#include "platform/cp437.h"
#include "present/scene.h"
#include "ui/number_entry.h"

namespace {

constexpr int kXU = 232, kYU = 50, kXO = 637, kYO = 141;
constexpr int kLabelX = 2;
constexpr int kFeldX = 200;
constexpr double kKleinster = 0.0001;
constexpr double kGroesster = 55000;

// One scale at row y: the field comes back until the value is in range, starting from `wert`
// and then from whatever was typed last.
double scale_field(int y, double wert) {
  do wert = MZAHLEINGABE(kFeldX, y, wert, 8, 1);
  while (!(wert >= kKleinster && wert <= kGroesster));
  return wert;
}

}  // namespace

void MASSTABEINGABE() {
  const double max_alt = sim.MAX, may_alt = sim.MAY, maz_alt = sim.MAZ, mar_alt = sim.MAR,
               mae_alt = sim.MAE;

  FENSTER(kXU, kYU, kXO, kYO, 1);
  TEXTINVERSE(2, 2, " Eingabe der Größe der Darstellung                "_cp);
  TEXTAUSGABE(kLabelX, 14, " Masstab x-Richtung   =                        AE "_cp);
  TEXTAUSGABE(kLabelX, 26, " Masstab y-Richtung   =                        AE "_cp);
  TEXTAUSGABE(kLabelX, 38, " Masstab z-Richtung   =                        AE "_cp);
  TEXTAUSGABE(kLabelX, 50, " Masstab r            =                        AE "_cp);
  TEXTAUSGABE(kLabelX, 62, " Masstab Energie      =                      MJ/kg"_cp);
  TEXTAUSGABE(kLabelX, 74, " Masstab Zeit         =                        a  "_cp);

  sim.MAX = scale_field(14, sim.MAX);
  // y and z start from the x scale: confirming them unchanged gives the axes equal scales.
  sim.MAY = scale_field(26, sim.MAX);
  sim.MAZ = scale_field(38, sim.MAX);
  sim.MAR = scale_field(50, sim.MAR);
  sim.MAE = scale_field(62, sim.MAE);
  sim.TE = scale_field(74, sim.TE);
  FENSTER(kXU, kYU, kXO, kYO, 0);

  // TE is left out: the time axis is rebuilt by the next run that clears the drawing.
  if (sim.MAX != max_alt || sim.MAY != may_alt || sim.MAZ != maz_alt || sim.MAE != mae_alt ||
      sim.MAR != mar_alt) {
    NEUWELT();
    GRAPHIKVORBEREITEN();
  }
}
