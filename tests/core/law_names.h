// Force laws by name, for test names and failure messages.
#pragma once

#include <iterator>
#include <ostream>
#include <string>
#include <variant>

#include "core/sim_state.h"

inline constexpr const char* kGesetzNamen[] = {"Sonne", "Doppelstern", "Jupiter", "Relativistisch",
                                               "JupiterBewegt"};
static_assert(std::size(kGesetzNamen) == std::variant_size_v<Kraftgesetz>,
              "every law has a name here");

inline std::string law_name(const Kraftgesetz& k) {
  return kGesetzNamen[k.index()];
}

inline void PrintTo(const Kraftgesetz& k, std::ostream* os) {
  *os << law_name(k);
}

// Every law, the moving Jupiter standing at (−AJUP, 0) at T = 0 as the one at rest does.
inline const Kraftgesetz kAlleKraftgesetze[] = {kraft::Sonne{}, kraft::Doppelstern{},
                                                kraft::Jupiter{}, kraft::Relativistisch{},
                                                kraft::JupiterBewegt{3.141592653589793}};
