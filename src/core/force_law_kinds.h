// The force laws of 2D runs as values: each law is a type of its own, a topic's row names one,
// and sim.KRAFT holds the one of the loaded topic. The laws' arithmetic is in force_law.h; a law
// listed in Kraftgesetz without its arithmetic there does not compile.
#pragma once

#include <variant>

namespace kraft {

// The Sun alone.
struct Sonne {
  bool operator==(const Sonne&) const = default;
};

// The Sun and a companion star of half its mass at (−AJUP, 0); both potentials count.
struct Doppelstern {
  bool operator==(const Doppelstern&) const = default;
};

// The Sun and Jupiter at rest at (−AJUP, 0); EPOT keeps the Sun's term only.
struct Jupiter {
  bool operator==(const Jupiter&) const = default;
};

// The Sun with the relativistic 1/r³ term.
struct Relativistisch {
  bool operator==(const Relativistisch&) const = default;
};

// The Sun and Jupiter moving on its circle of radius AJUP, anticlockwise, with the period
// Kepler's third law gives for GAMMA; EPOT keeps the Sun's term only. Jupiter stands at the
// angle `phase` from the +x axis at T = 0.
struct JupiterBewegt {
  double phase = 0.0;  // rad
  bool operator==(const JupiterBewegt&) const = default;
};

}  // namespace kraft

// The force law of a 2D run; a topic brings its own when it is loaded.
using Kraftgesetz = std::variant<kraft::Sonne, kraft::Doppelstern, kraft::Jupiter,
                                 kraft::Relativistisch, kraft::JupiterBewegt>;
