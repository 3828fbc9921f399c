// Numbers as the announcements and the transcript write them: fixed-point, as printf's "%.*f"
// does, without its cost (a fast run says thousands of numbers a second).
#pragma once

// Room enough for any text fixed_text writes.
inline constexpr int kFixedTextMax = 48;

// X with DECIMALS (0..4) decimals into OUT, exactly as snprintf's "%.*f" writes it in the C
// locale: the binary value rounded half to even, a minus wherever X's sign bit is set ("-0.00").
// No terminator; returns the length.
int fixed_text(char* out, double x, int decimals);
