// The display settings a topic starts with, from its row of the preset table.
#include "present/display_presets.h"

#include "core/sim_state.h"
#include "models/presets.h"
#include "present/display_state.h"

// Looks up the row for sim.NR and overwrites the global display field by field; as every
// DisplayState member is assigned, no setting from an earlier topic or dialog survives.
void ANSICHTSVORBELEGUNG() {
  const Preset* p = THEMENVORGABE(sim.NR);
  if (!p) return;
  display.TE = 4;
  display.MAE = 2500;
  display.MAR = 2;
  display.FARBE1 = 15;
  display.FARBE2 = 12;
  display.FARBE3 = 10;
  display.FARBE4 = 11;
  display.FARBE5 = 12;
  display.ANSICHTSART = p->ansicht;
  display.ZEICHENART = p->zeichen;
  display.MAX = p->massstab;
  display.MAY = p->massstab;
  display.MAZ = p->massstab;
  // Optional in the row: without it the 2 AE assigned above stands, so this must come after that
  // default.
  if (p->mar) display.MAR = *p->mar;
  display.ZEITAUSGABE_ = p->zeit;
  display.ZEITSCHRITTAUSGABE_ = p->zeitschritt;
  display.ORTSAUSGABE_ = p->ort;
  display.ENERGIEAUSGABE_ = p->energie;
  display.DREHIMPULSAUSGABE_ = p->drehimpuls;
}
