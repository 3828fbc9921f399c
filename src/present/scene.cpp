// World window and central bodies of each view.
#include "present/scene.h"

#include <cmath>
#include <numbers>

#include "core/force_law.h"
#include "core/sim_state.h"
#include "graphics/screen_state.h"
#include "graphics/world.h"
#include "graphics/world3d.h"
#include "machine/palette.h"
#include "models/catalogue.h"
#include "models/topic_lists.h"
#include "models/topic_table.h"
#include "present/display_state.h"
#include "texts/language.h"

namespace {

bool spatial_view() {
  return display.ANSICHTSART >= 1 && display.ANSICHTSART <= 3;
}

// The topic's own law, which its load makes sim.KRAFT.
const Kraftgesetz& gesetz() {
  return THEMA_ODER_KEINS(sim.NR).kraft;
}

// A thick point where the topic's second mass stands at time T, in the plane z = 0.
void masse_zeichnen(int farbe, double T) {
  const std::optional<MassenOrt> ort = ZWEITE_MASSE(gesetz(), T);
  if (!ort) return;
  const double x = ort->x / AE;
  const double y = ort->y / AE;
  if (display.ANSICHTSART == 1) {
    DICKPUNKT(x, 0.0, farbe);
  } else if (display.ANSICHTSART == 2) {
    DICKPUNKT(x, y, farbe);
  } else if (display.ANSICHTSART == 3) {
    DICKPUNKT3D(x, y, 0.0, farbe);
  }
}

// A mass at rest is drawn once; a moving one in XOR, so that drawing it again at the same time
// takes it away and leaves the pixels under it as they were.
void zweite_masse(int farbe) {
  if (!zweite_masse_bewegt(gesetz())) {
    masse_zeichnen(farbe, sim.T);
    return;
  }
  BEWEGTE_MASSE_WEG();
  screen.MOMENTAN = true;
  masse_zeichnen(farbe, sim.T);
  screen.MOMENTAN = false;
  display.MASSENZEIT = sim.T;
}

int massenfarbe() {
  return THEMA_ODER_KEINS(sim.NR).masse == ZweiteMasse::Begleiter ? catalogue.OBFARBE[0]
                                                                  : catalogue.OBFARBE[5];
}

}  // namespace

void NEUWELT() {
  if (display.ANSICHTSART != 4) display.MASSENZEIT.reset();  // a new window holds no picture yet
  const std::string& name = lists.MODELLARTEN[sim.NR >= 0 && sim.NR < 23 ? sim.NR : 0];
  switch (display.ANSICHTSART) {
    case 1:
      WELTDEF(name, -display.MAX, display.MAX, -display.MAZ, display.MAZ, tx(Tx::AxisX),
              tx(Tx::AxisZ));
      break;
    case 2:
      WELTDEF(name, -display.MAX, display.MAX, -display.MAY, display.MAY, tx(Tx::AxisX),
              tx(Tx::AxisY));
      break;
    case 3:
      WELTDEF3D(name, -display.MAX, display.MAX, -display.MAY, display.MAY, -display.MAZ,
                display.MAZ, tx(Tx::AxisX), tx(Tx::AxisZ));
      break;
    case 5:
      WELTDEF(name, 0.0, display.TE, 0.0, display.MAR, tx(Tx::AxisTime), tx(Tx::AxisR));
      break;
    case 6:
      WELTDEF(name, 0.0, display.TE, -display.MAE, display.MAE, tx(Tx::AxisTime),
              tx(Tx::AxisEnergy));
      break;
    case 7:
      WELTDEF(name, 0.0, display.MAR, -display.MAE, display.MAE, tx(Tx::AxisRShort),
              tx(Tx::AxisEnergy));
      break;
    default:
      // The separator of the view list is no view: the previous window stays.
      break;
  }
}

void GRAPHIKVORBEREITEN() {
  if (!spatial_view()) return;
  SONNEZEICHNEN();
  switch (THEMA_ODER_KEINS(sim.NR).masse) {
    case ZweiteMasse::Begleiter:
      DOPPELSTERNZEICHNEN();
      break;
    case ZweiteMasse::Jupiter:
      JUPITERZEICHNEN();
      break;
    case ZweiteMasse::Keine:
      break;
  }
}

void SONNEZEICHNEN() {
  if (!spatial_view()) return;
  const bool schraegbild = display.ANSICHTSART == 3;
  if (display.MAX < 0.25) {
    // The true disc, 0.00465 AE. The loop runs to k = 25: the first chord has zero length and
    // the last one retraces the first chord of the circle; kept so the picture stays the same.
    const double radius = SONNENRADIUS / AE;
    double xa = radius;
    double ya = 0.0;
    for (int k = 0; k <= 25; ++k) {
      const double phi = k * 2.0 * std::numbers::pi / 24.0;
      const double x = radius * std::cos(phi);
      const double y = radius * std::sin(phi);
      if (schraegbild) {
        LINIE3D(xa, ya, 0.0, x, y, 0.0, YELLOW);
      } else {
        LINIE(xa, ya, x, y, YELLOW);
      }
      xa = x;
      ya = y;
    }
  } else if (schraegbild) {
    DICKPUNKT3D(0.0, 0.0, 0.0, YELLOW);
  } else {
    DICKPUNKT(0.0, 0.0, YELLOW);
  }
}

void BEWEGTE_MASSE_WEG() {
  if (!display.MASSENZEIT) return;
  screen.MOMENTAN = true;
  masse_zeichnen(massenfarbe(), *display.MASSENZEIT);
  screen.MOMENTAN = false;
  display.MASSENZEIT.reset();
}

void BEWEGTE_MASSE_HIN() {
  if (!spatial_view() || !zweite_masse_bewegt(gesetz()) || display.MASSENZEIT) return;
  zweite_masse(massenfarbe());
}

void JUPITERZEICHNEN() {
  zweite_masse(catalogue.OBFARBE[5]);
}

void DOPPELSTERNZEICHNEN() {
  zweite_masse(catalogue.OBFARBE[0]);
}
