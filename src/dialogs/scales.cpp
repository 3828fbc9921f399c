// The scale dialog: half widths of the space axes, radius and energy axes, and the time axis.
#include "dialogs/scales.h"

#include "core/sim_state.h"
#include "dialogs/display_menu.h"
#include "graphics/screen.h"
#include "present/display_state.h"
#include "present/scene.h"
#include "texts/language.h"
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
  const double max_alt = display.MAX, may_alt = display.MAY, maz_alt = display.MAZ,
               mar_alt = display.MAR, mae_alt = display.MAE;

  FENSTER(kXU, kYU, kXO, kYO, 1);
  TEXTINVERSE(2, 2, tx(Tx::ScalesTitle));
  TEXTAUSGABE(kLabelX, 14, tx(Tx::ScaleX));
  TEXTAUSGABE(kLabelX, 26, tx(Tx::ScaleY));
  TEXTAUSGABE(kLabelX, 38, tx(Tx::ScaleZ));
  TEXTAUSGABE(kLabelX, 50, tx(Tx::ScaleR));
  TEXTAUSGABE(kLabelX, 62, tx(Tx::ScaleEnergy));
  TEXTAUSGABE(kLabelX, 74, tx(Tx::ScaleTime));

  display.MAX = scale_field(14, display.MAX);
  // y and z start from the x scale: confirming them unchanged gives the axes equal scales.
  display.MAY = scale_field(26, display.MAX);
  display.MAZ = scale_field(38, display.MAX);
  display.MAR = scale_field(50, display.MAR);
  display.MAE = scale_field(62, display.MAE);
  display.TE = scale_field(74, display.TE);
  FENSTER(kXU, kYU, kXO, kYO, 0);

  // TE is left out: the time axis is rebuilt by the next run that clears the drawing.
  if (display.MAX != max_alt || display.MAY != may_alt || display.MAZ != maz_alt ||
      display.MAE != mae_alt || display.MAR != mar_alt) {
    NEUWELT();
    GRAPHIKVORBEREITEN();
  }
}
