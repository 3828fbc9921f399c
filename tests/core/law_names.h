// Force laws by name, for test names and failure messages.
#pragma once

#include <ostream>
#include <string>

#include "core/sim_state.h"

// Supplies one spelling of each force law for both parameterised test names and, through PrintTo,
// failure messages; a value that matches no case falls out of the switch and keeps its number, so
// 9 would read Kraftgesetz9.
inline std::string law_name(Kraftgesetz k) {
  switch (k) {
    case Kraftgesetz::Sonne:
      return "Sonne";
    case Kraftgesetz::Doppelstern:
      return "Doppelstern";
    case Kraftgesetz::Jupiter:
      return "Jupiter";
    case Kraftgesetz::Relativistisch:
      return "Relativistisch";
  }
  return "Kraftgesetz" + std::to_string(static_cast<int>(k));
}

inline void PrintTo(Kraftgesetz k, std::ostream* os) {
  *os << law_name(k);
}

// A law added to the switch must be added here by hand too.
inline constexpr Kraftgesetz kAlleKraftgesetze[] = {Kraftgesetz::Sonne, Kraftgesetz::Doppelstern,
                                                    Kraftgesetz::Jupiter,
                                                    Kraftgesetz::Relativistisch};
