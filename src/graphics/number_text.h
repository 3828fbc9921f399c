// Numbers as the readouts, fields and tables write them.
#pragma once

#include <string>

// The text ZAHLAUSGABE writes: X fixed-point with NS decimals, right-aligned to AS
// characters, or AS question marks when it does not fit (or is not finite).
std::string ZAHLTEXT(double X, int AS, int NS);
