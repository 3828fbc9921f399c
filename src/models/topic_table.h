// The topics, one row each: everything that sets a topic apart. The number of topics, the
// model menu's list, the presets, the help page of " Aktuelles Thema " and the force law the
// core integrates with all come from this table, and so does the pace a topic load sets; a new
// topic is one more row (and its list text and help page in every catalogue of texts/).
#pragma once

#include <cstddef>
#include <iterator>
#include <numbers>
#include <string_view>

#include "core/sim_state.h"
#include "models/presets.h"
#include "texts/catalogue.h"
#include "texts/text_id.h"

enum class ZweiteMasse {
  Keine,
  Begleiter,  // the companion star of the double-star topic
  Jupiter,
};

enum class Bezugssystem {
  Sonne,  // heliocentric
  Erde,   // seen from an Earth on a 1 AE circle that starts on the +x axis at T = 0
};

// The pace before any topic is loaded (the intro and title) and of no topic, in steps per second.
inline constexpr int kGrundtempo = 100;

struct Thema {
  std::string_view name;                     // short ASCII name for tests and figures
  Tx liste{};                                // its entry in the model menu, 37 characters
  Page hilfe = Page::Allgemein;              // its page under " Aktuelles Thema "
  Kraftgesetz kraft = kraft::Sonne{};        // the force law of its 2D runs
  ZweiteMasse masse = ZweiteMasse::Keine;    // the second mass drawn in the scene
  Bezugssystem bezug = Bezugssystem::Sonne;  // the frame the path is drawn in
  int tempo = kGrundtempo;                   // the pace its load sets, in steps per second
  Preset vorgabe{};                          // what loading it sets
};

namespace topic_rows {

inline constexpr double kTag = 86400;
inline constexpr double k2Tage = 172800;
inline constexpr double k10Tage = 864000;
inline constexpr double k15Tage = 1296000;
inline constexpr bool J = true;
inline constexpr bool N = false;
inline constexpr auto kKeep = std::nullopt;
using enum Start;
using enum Extra;
inline constexpr kraft::Sonne Sonne{};
inline constexpr kraft::Doppelstern Doppelstern{};
inline constexpr kraft::Jupiter Jupiter{};
inline constexpr kraft::Relativistisch Relativistisch{};
// Topic 17's Jupiter stands 102° from the +x axis at the start: the craft that leaves the
// Earth's perihelion at 38.96 km/s, as in topic 12, crosses Jupiter's circle 2.3 years later,
// when Jupiter has come round to meet it, and passes close behind it.
inline constexpr kraft::JupiterBewegt kJupiterBewegt{102 * std::numbers::pi / 180};
inline constexpr ZweiteMasse Keine = ZweiteMasse::Keine;
inline constexpr ZweiteMasse Begleiter = ZweiteMasse::Begleiter;
inline constexpr ZweiteMasse JupiterMasse = ZweiteMasse::Jupiter;
inline constexpr Bezugssystem Helio = Bezugssystem::Sonne;
inline constexpr Bezugssystem Geo = Bezugssystem::Erde;

// Topic 1 is the first row. The preset: start; position in AE, velocity in km/s, DT in s; an
// view, ze drawing kind, sc step kind (the numbers of their lists); scale MAX = MAY = MAZ and
// mar in AE; J marks the readouts shown: time, time step, distance and speed, energies, areal
// velocity; what the topic sets beyond its row. The number after the frame is the topic's pace in
// steps per second, at which its preset orbit, or its whole run where that ends by itself, takes
// some 5 to 15 s of wall time (topic 4: 36 steps per orbit at 5 steps/s, so the sectors fill one
// by one over 7 s; the escape topics: 2129 steps to 55000 AE at 180 steps/s, 12 s).
// clang-format off
inline constexpr Thema kThementabelle[] = {
  {"Erdbahn",         Tx::Topic1,  Page::Erdbahn,           Sonne,           Keine,        Helio,   3,
  // start         X        Y         Z         VX     VY       VZ    DT          an ze sc scale mar    Z  ZS O  E  D  extra
   {Erdperihel,    0,       0,        0,        0,     0,       0,    k15Tage,    3, 5, 3, 1,    1,     J, J, J, N, N, Keins}},
  {"Erhaltung",       Tx::Topic2,  Page::Erhaltungssaetze,  Sonne,           Keine,        Helio,   8,
   {Tabelle,       2,       0,        0,        0,     11,      0,    657461.664, 7, 5, 1, 2,    2,     J, J, J, J, J, Keins}},
  {"Kepler3",         Tx::Topic3,  Page::Kepler3,           Sonne,           Keine,        Helio,  30,
   {Tabelle,       1,       0,        0,        0,     34,      0,    k2Tage,     3, 2, 2, 2,    2,     J, J, J, N, N, Keins}},
  {"Kepler2",         Tx::Topic4,  Page::Kepler2,           Sonne,           Keine,        Helio,   5,
   {Tabelle,       1,       0,        0,        0,     36,      0,    k2Tage,     2, 3, 1, 2.5,  2.5,   J, J, J, N, N, Umlauf36tel}},
  {"Halley",          Tx::Topic5,  Page::Halley,            Sonne,           Keine,        Helio,  40,
   {Tabelle,       -0.551,  -0.09522, -0.17931, -7.9,  53.715,  -4.5, kTag,       3, 2, 2, 25,   25,    J, J, J, N, N, Keins}},
  {"FluchtStart",     Tx::Topic6,  Page::FluchtStart,       Sonne,           Keine,        Helio, 180,
   {Tabelle,       1,       0,        0,        0,     42.1215, 0,    kTag,       3, 2, 2, 5,    5,     J, J, J, J, N, Keins}},
  {"Flucht2D",        Tx::Topic7,  Page::Flucht2D,          Sonne,           Keine,        Helio, 180,
   {Tabelle,       1,       0,        0,        0,     42.1215, 0,    kTag,       2, 2, 2, 100,  100,   J, J, J, N, N, Keins}},
  {"AeusseresSystem", Tx::Topic8,  Page::AeusseresSystem,   Sonne,           Keine,        Helio,  30,
   {Tabelle,       20,      0,        0,        0,     6,       0,    k10Tage,    3, 2, 2, 40,   40,    J, J, J, N, N, Keins}},
  {"Doppelstern",     Tx::Topic9,  Page::Doppelstern,       Doppelstern,     Begleiter,    Helio,  30,
   {Tabelle,       1,       0,        0,        0,     35.5,    0,    k2Tage,     2, 2, 2, 10,   10,    J, J, N, N, N, Keins}},
  {"Geozentrisch",    Tx::Topic10, Page::Geozentrisch,      Sonne,           Keine,        Geo,     25,
   {Jupiterkreis,  0,       0,        0,        0,     0,       0,    k2Tage,     3, 2, 2, 5,    5,     J, J, N, N, N, Erdumlauf}},
  {"Sonnenschuss",    Tx::Topic11, Page::Sonnenschuss,      Sonne,           Keine,        Helio,  40,
   {Tabelle,       1,       0,        0,        0,     4,       0,    kTag,       2, 2, 2, 1,    1,     J, J, J, J, N, Keins}},
  {"SwingBy",         Tx::Topic12, Page::SwingBy,           Jupiter,         JupiterMasse, Helio,  30,
   {Tabelle,       0.98327, 0,        0,        0,     38.96,   0,    k2Tage,     2, 2, 2, 6,    kKeep, J, J, J, J, N, Keins}},
  {"Periheldrehung",  Tx::Topic13, Page::Periheldrehung,    Relativistisch,  Keine,        Helio,  25,
   {Tabelle,       0.4,     0,        0,        0,     20,      0,    kTag,       2, 2, 2, 0.5,  0.5,   J, J, N, N, N, Genauigkeit10}},
  {"Hohmann",         Tx::Topic14, Page::Hohmann,           Sonne,           Keine,        Helio,  25,
   {ErdperihelVY,  0,       0,        0,        0,     32.72,   0,    kTag,       2, 2, 2, 1.5,  kKeep, J, J, J, J, N, Keins}},
  {"Planetoiden",     Tx::Topic15, Page::Planetoiden,       Sonne,           Keine,        Helio,  40,
   {Erdperihel,    0,       0,        0,        0,     0,       0,    kTag,       3, 2, 2, 2,    2,     J, J, J, N, N, Keins}},
  {"KometJupiter",    Tx::Topic16, Page::KometJupiter,      Jupiter,         JupiterMasse, Helio,  60,
   {Tabelle,       40,      40,       0,        -7.57, -5,      0,    kTag,       2, 2, 2, 25,   kKeep, J, J, J, J, N, Keins}},
  {"SwingByBewegt",   Tx::Topic17, Page::SwingByBewegt,     kJupiterBewegt,  JupiterMasse, Helio,  30,
   {Tabelle,       0.98327, 0,        0,        0,     38.96,   0,    k2Tage,     2, 2, 2, 10,   kKeep, J, J, J, J, N, Keins}},
};
// clang-format on

}  // namespace topic_rows

using topic_rows::kThementabelle;

// Topics count from 1 to kThemen.
inline constexpr int kThemen = static_cast<int>(std::size(kThementabelle));

// The row of topic `nr`; null when `nr` is no topic.
constexpr const Thema* THEMA(int nr) {
  return nr >= 1 && nr <= kThemen ? &kThementabelle[nr - 1] : nullptr;
}

// What a number that is no topic stands for: the Sun alone, heliocentric, nothing to load, the
// general introduction as its help page.
inline constexpr Thema kKeinThema{};

// The row of topic `nr`, or kKeinThema.
constexpr const Thema& THEMA_ODER_KEINS(int nr) {
  const Thema* t = THEMA(nr);
  return t ? *t : kKeinThema;
}

// The pace a load of topic `nr` sets, in steps per second; a number that is no topic gives the
// program's plain pace.
constexpr int THEMENTEMPO(int nr) {
  return THEMA_ODER_KEINS(nr).tempo;
}
