// World window and central bodies of each view.
#include "present/scene.h"

#include <cmath>
#include <numbers>

#include "core/sim_state.h"
#include "graphics/world.h"
#include "graphics/world3d.h"
#include "machine/palette.h"
#include "models/catalogue.h"
#include "models/topic_lists.h"
#include "models/topic_table.h"
#include "present/display_state.h"

namespace {

bool spatial_view() {
  return display.ANSICHTSART >= 1 && display.ANSICHTSART <= 3;
}

// A thick point on the negative x axis at the second mass's distance.
void zweite_masse(int farbe) {
  const double x = -sim.AJUP / AE;
  if (display.ANSICHTSART == 1 || display.ANSICHTSART == 2) {
    DICKPUNKT(x, 0.0, farbe);
  } else if (display.ANSICHTSART == 3) {
    DICKPUNKT3D(x, 0.0, 0.0, farbe);
  }
}

}  // namespace

void NEUWELT() {
  const std::string& name = lists.MODELLARTEN[sim.NR >= 0 && sim.NR < 23 ? sim.NR : 0];
  switch (display.ANSICHTSART) {
    case 1:
      WELTDEF(name, -display.MAX, display.MAX, -display.MAZ, display.MAZ, " x/AE ", "  z/AE  ");
      break;
    case 2:
      WELTDEF(name, -display.MAX, display.MAX, -display.MAY, display.MAY, " x/AE ", "  y/AE  ");
      break;
    case 3:
      WELTDEF3D(name, -display.MAX, display.MAX, -display.MAY, display.MAY, -display.MAZ,
                display.MAZ, " x/AE ", "  z/AE  ");
      break;
    case 5:
      WELTDEF(name, 0.0, display.TE, 0.0, display.MAR, " t/a  ", "  r/AE  ");
      break;
    case 6:
      WELTDEF(name, 0.0, display.TE, -display.MAE, display.MAE, " t/a  ", "E/ MJ/kg");
      break;
    case 7:
      WELTDEF(name, 0.0, display.MAR, -display.MAE, display.MAE, " r/AE ", "E/ MJ/kg");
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

void JUPITERZEICHNEN() {
  zweite_masse(catalogue.OBFARBE[5]);
}

void DOPPELSTERNZEICHNEN() {
  zweite_masse(catalogue.OBFARBE[0]);
}
