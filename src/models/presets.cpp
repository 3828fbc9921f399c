// The preset table of the topics and the procedures that load a topic's run or only its
// start state.
#include "models/presets.h"

#include <cmath>
#include <optional>

#include "core/sim_state.h"
#include "models/catalogue.h"

namespace {

constexpr int kErde = 3;
constexpr int kJupiter = 5;

constexpr double kTag = 86400;
constexpr double k2Tage = 172800;
constexpr double k10Tage = 864000;
constexpr double k15Tage = 1296000;
constexpr bool J = true;
constexpr bool N = false;
constexpr auto kKeep = std::nullopt;
using enum Start;
using enum Extra;

// One row per topic. Position in AE, velocity in km/s, DT in s; an view, ze drawing kind, sc step
// kind (the numbers of their lists); scale MAX = MAY = MAZ and mar in AE; J marks the readouts
// shown: time, time step, distance and speed, energies, areal velocity.
// clang-format off
constexpr Preset kPresets[kThemen + 1] = {
  {},  // topics count from 1
  // nr start        X        Y         Z         VX     VY       VZ    DT          an ze sc scale mar    Z  ZS O  E  D  extra
  {1,  Erdperihel,   0,       0,        0,        0,     0,       0,    k15Tage,    3, 5, 3, 1,    1,     J, J, J, N, N, Keins},
  {2,  Tabelle,      2,       0,        0,        0,     11,      0,    657461.664, 7, 5, 1, 2,    2,     J, J, J, J, J, Keins},
  {3,  Tabelle,      1,       0,        0,        0,     34,      0,    k2Tage,     3, 2, 2, 2,    2,     J, J, J, N, N, Keins},
  {4,  Tabelle,      1,       0,        0,        0,     36,      0,    k2Tage,     2, 3, 1, 2.5,  2.5,   J, J, J, N, N, Umlauf36tel},
  {5,  Tabelle,      -0.551,  -0.09522, -0.17931, -7.9,  53.715,  -4.5, kTag,       3, 2, 2, 25,   25,    J, J, J, N, N, Keins},
  {6,  Tabelle,      1,       0,        0,        0,     42.1215, 0,    kTag,       3, 2, 2, 5,    5,     J, J, J, J, N, Keins},
  {7,  Tabelle,      1,       0,        0,        0,     42.1215, 0,    kTag,       2, 2, 2, 100,  100,   J, J, J, N, N, Keins},
  {8,  Tabelle,      20,      0,        0,        0,     6,       0,    k10Tage,    3, 2, 2, 40,   40,    J, J, J, N, N, Keins},
  {9,  Tabelle,      1,       0,        0,        0,     35.5,    0,    k2Tage,     2, 2, 2, 10,   10,    J, J, N, N, N, Keins},
  {10, Jupiterkreis, 0,       0,        0,        0,     0,       0,    k2Tage,     3, 2, 2, 5,    5,     J, J, N, N, N, Erdumlauf},
  {11, Tabelle,      1,       0,        0,        0,     4,       0,    kTag,       2, 2, 2, 1,    1,     J, J, J, J, N, Keins},
  {12, Tabelle,      0.98327, 0,        0,        0,     38.96,   0,    k2Tage,     2, 2, 2, 6,    kKeep, J, J, J, J, N, Keins},
  {13, Tabelle,      0.4,     0,        0,        0,     20,      0,    kTag,       2, 2, 2, 0.5,  0.5,   J, J, N, N, N, Genauigkeit10},
  {14, ErdperihelVY, 0,       0,        0,        0,     32.72,   0,    kTag,       2, 2, 2, 1.5,  kKeep, J, J, J, J, N, Keins},
  {15, Erdperihel,   0,       0,        0,        0,     0,       0,    kTag,       3, 2, 2, 2,    2,     J, J, J, N, N, Keins},
  {16, Tabelle,      40,      40,       0,        -7.57, -5,      0,    kTag,       2, 2, 2, 25,   kKeep, J, J, J, J, N, Keins},
};
// clang-format on

constexpr bool rows_in_order() {
  for (int i = 1; i <= kThemen; ++i)
    if (kPresets[i].nr != i) return false;
  return true;
}
static_assert(rows_in_order(), "row i of the topic table must be topic i");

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
    case Keins:
    case Umlauf36tel:  // needs R and V in SI units, so it follows the conversion
      break;
    case Genauigkeit10:
      sim.GENAUIGKEIT = 10;
      break;
    case Erdumlauf: {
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
  return nr >= 1 && nr <= kThemen ? &kPresets[nr] : nullptr;
}

void LAUFVORBELEGUNG() {
  const Preset* p = THEMENVORGABE(sim.NR);
  if (!p) return;
  gemeinsame_einstellungen();
  themenwerte(*p);
  umrechnen();
  if (p->extra == Umlauf36tel) {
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
