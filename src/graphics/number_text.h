// Numbers as the readouts, fields and tables write them.
#pragma once

#include <string>

// The widest text ZAHLTEXT makes; a wider field is cut to it.
inline constexpr int kNumberTextMax = 20;

// The text ZAHLAUSGABE writes: X fixed-point with NS decimals, right-aligned to AS
// characters, or AS question marks when it does not fit (or is not finite). A text of zero has
// no minus, also for a small negative value that rounds to zero.
std::string ZAHLTEXT(double X, int AS, int NS);

// The same text written into `out` (room for kNumberTextMax characters, no terminator);
// returns its length. Takes no heap memory, for the readout of every step.
int zahl_text(char* out, double X, int AS, int NS);
