// Loading a topic's run from its row of the topic table, or only its start state.
#include "models/presets.h"

#include <cmath>
#include <optional>

#include "core/sim_state.h"
#include "models/catalogue.h"
#include "models/topic_table.h"

namespace {

constexpr int kErde = 3;
constexpr int kJupiter = 5;

// Position in AE and velocity in km/s, as the table writes them.
void startzustand(const Preset& p) {
  switch (p.start) {
    case Start::Tabelle:
      sim.X = p.x;
      sim.Y = p.y;
      sim.Z = p.z;
      sim.VX = p.vx;
      sim.VY = p.vy;
      sim.VZ = p.vz;
      break;
    case Start::Erdperihel:
      PERIHELDATEN(kErde);
      break;
    case Start::ErdperihelVY:
      PERIHELDATEN(kErde);
      sim.VY = p.vy;
      break;
    case Start::Jupiterkreis:
      sim.X = catalogue.ACHSE[kJupiter];
      sim.Y = 0;
      sim.Z = 0;
      sim.VX = 0;
      sim.VY = std::sqrt(GAMMA / (catalogue.ACHSE[kJupiter] * AE)) / 1000;
      sim.VZ = 0;
      break;
  }
}

// Keeps the start point as the last plotted one (still in AE), then converts to m and m/s.
void umrechnen() {
  sim.XQ = sim.X;
  sim.YQ = sim.Y;
  sim.ZQ = sim.Z;
  sim.X = sim.X * AE;
  sim.Y = sim.Y * AE;
  sim.Z = sim.Z * AE;
  sim.VX = sim.VX * 1000;
  sim.VY = sim.VY * 1000;
  sim.VZ = sim.VZ * 1000;
  sim.R = std::sqrt((sim.X * sim.X + sim.Y * sim.Y) + sim.Z * sim.Z);
  sim.V = std::sqrt((sim.VX * sim.VX + sim.VY * sim.VY) + sim.VZ * sim.VZ);
}

void abgeleitete_groessen() {
  sim.EKIN = sim.V * sim.V / 2;
  sim.EPOT = -GAMMA / sim.R;
  sim.EGES = sim.EKIN + sim.EPOT;
  sim.EK = sim.EKIN / MEGA;
  sim.EP = sim.EPOT / MEGA;
  sim.EG = sim.EGES / MEGA;
  sim.TA = sim.T / JAHRSEKUNDEN;
  sim.RA = sim.R / AE;
}

void gemeinsame_einstellungen() {
  BAHNDATENLESEN();
  sim.AJUP = AE * catalogue.ACHSE[kJupiter];
  sim.GRENZRADIUS = 8227882850000000.0;  // 55000 AE
  sim.GENAUIGKEIT = 0.001;
  sim.T = 0;
}

void themenwerte(const Preset& p) {
  startzustand(p);
  sim.DT = p.dt;
  sim.SCHRITTART = p.schritt;
  switch (p.extra) {
    case Extra::Keins:
    case Extra::Umlauf36tel:  // needs R and V in SI units, so it follows the conversion
      break;
    case Extra::Genauigkeit10:
      sim.GENAUIGKEIT = 10;
      break;
    case Extra::Erdumlauf: {
      // The Earth's mean angular velocity on its reference circle, from its own elements.
      const double a = catalogue.ACHSE[kErde];
      const double e = catalogue.EXZ[kErde];
      sim.OMEGA = std::sqrt((1 - e * e) * GAMMA / (a * AE)) / (a * AE);
      break;
    }
  }
}

}  // namespace

const Preset* THEMENVORGABE(int nr) {
  const Thema* t = THEMA(nr);
  return t ? &t->vorgabe : nullptr;
}

void LAUFVORBELEGUNG() {
  const Thema* t = THEMA(sim.NR);
  if (!t) return;
  const Preset* p = &t->vorgabe;
  gemeinsame_einstellungen();
  sim.KRAFT = t->kraft;
  themenwerte(*p);
  umrechnen();
  if (p->extra == Extra::Umlauf36tel) {
    // A 36th of the period from the vis-viva semi-major axis; equal time steps make the
    // equal-area law visible. The constant is 2π·GAMMA/36.
    sim.DT =
        std::exp(1.5 * std::log(sim.R / (2 * GAMMA - sim.R * (sim.V * sim.V)))) * 2.316274481783e19;
  }
  abgeleitete_groessen();
}

void BAHNVORBELEGUNG() {
  const Preset* p = THEMENVORGABE(sim.NR);
  if (!p) return;
  sim.T = 0;
  startzustand(*p);
  umrechnen();
  abgeleitete_groessen();
}
