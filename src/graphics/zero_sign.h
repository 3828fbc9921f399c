// Number texts show zero without a sign, however the value came to round to it.
#pragma once

#include <string>

// `text` with its minus sign turned into a blank when every digit is 0 ("-0.000" gives
// " 0.000"), so the width stays; any other text unchanged.
std::string without_zero_sign(std::string text);

// The same for the `length` characters at `text`, in place.
void drop_zero_sign(char* text, int length);
