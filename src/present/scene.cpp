// World window and central bodies of each view.
#include "present/scene.h"

#include <cmath>
#include <numbers>

#include "core/sim_state.h"
#include "graphics/world.h"
#include "graphics/world3d.h"
#include "models/catalogue.h"
#include "models/topic_lists.h"

namespace {

constexpr int kGelb = 14;

bool spatial_view() {
  return sim.ANSICHTSART >= 1 && sim.ANSICHTSART <= 3;
}

// A thick point on the negative x axis at the second mass's distance.
void zweite_masse(int farbe) {
  const double x = -sim.AJUP / AE;
  if (sim.ANSICHTSART == 1 || sim.ANSICHTSART == 2) {
    DICKPUNKT(x, 0.0, farbe);
  } else if (sim.ANSICHTSART == 3) {
    DICKPUNKT3D(x, 0.0, 0.0, farbe);
  }
}

}  // namespace

void NEUWELT() {
  const std::string& name = lists.MODELLARTEN[sim.NR >= 0 && sim.NR < 23 ? sim.NR : 0];
  switch (sim.ANSICHTSART) {
    case 1:
      WELTDEF(name, -sim.MAX, sim.MAX, -sim.MAZ, sim.MAZ, " x/AE ", "  z/AE  ");
      break;
    case 2:
      WELTDEF(name, -sim.MAX, sim.MAX, -sim.MAY, sim.MAY, " x/AE ", "  y/AE  ");
      break;
    case 3:
      WELTDEF3D(name, -sim.MAX, sim.MAX, -sim.MAY, sim.MAY, -sim.MAZ, sim.MAZ, " x/AE ",
                "  z/AE  ");
      break;
    case 5:
      WELTDEF(name, 0.0, sim.TE, 0.0, sim.MAR, " t/a  ", "  r/AE  ");
      break;
    case 6:
      WELTDEF(name, 0.0, sim.TE, -sim.MAE, sim.MAE, " t/a  ", "E/ MJ/kg");
      break;
    case 7:
      WELTDEF(name, 0.0, sim.MAR, -sim.MAE, sim.MAE, " r/AE ", "E/ MJ/kg");
      break;
    default:
      // The separator of the view list is no view: the previous window stays.
      break;
  }
}

void GRAPHIKVORBEREITEN() {
  if (!spatial_view()) return;
  SONNEZEICHNEN();
  if (sim.NR == 9) {
    DOPPELSTERNZEICHNEN();
  } else if (sim.NR == 12 || sim.NR == 16) {
    JUPITERZEICHNEN();
  }
}

void SONNEZEICHNEN() {
  if (!spatial_view()) return;
  const bool schraegbild = sim.ANSICHTSART == 3;
  if (sim.MAX < 0.25) {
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
        LINIE3D(xa, ya, 0.0, x, y, 0.0, kGelb);
      } else {
        LINIE(xa, ya, x, y, kGelb);
      }
      xa = x;
      ya = y;
    }
  } else if (schraegbild) {
    DICKPUNKT3D(0.0, 0.0, 0.0, kGelb);
  } else {
    DICKPUNKT(0.0, 0.0, kGelb);
  }
}

void JUPITERZEICHNEN() {
  zweite_masse(catalogue.OBFARBE[5]);
}

void DOPPELSTERNZEICHNEN() {
  zweite_masse(catalogue.OBFARBE[0]);
}
