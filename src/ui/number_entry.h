// The number field of the parameter dialogs: AS character cells on a coloured ground, edited
// with the keys and accepted with Enter, Ctrl+N or a click. Text that is no number is partly
// blanked and edited again; only a valid number is returned.
#pragma once

#include <string>
#include <string_view>

// (XPOS, YPOS): top left corner of the field in the current viewport; X: the value offered;
// AS: width in characters (1..20); NS: decimals shown. Returns the value accepted.
double MZAHLEINGABE(int XPOS, int YPOS, double X, int AS, int NS);
// The same with a comment shown in a box beside the field while it is edited (none if empty).
double MZAHLTEXTEINGABE(int XPOS, int YPOS, double X, int AS, int NS, std::string_view COMM);

// Reading of the field's text (its blanks already removed): optional sign, digits with an
// optional decimal point (at least one digit), optional exponent (E or e, optional sign,
// digits), and nothing else.
struct NumberText {
  bool valid = false;
  double value = 0.0;    // when valid
  int bad_position = 0;  // when not: 1-based position of the first character that does not fit
                         // (one past the end when the text stops too early; the exponent letter
                         // when the value is too large for a double)
};
NumberText read_number_text(std::string_view text);

// The text the cells start with: X in fixed point with NS decimals, right-aligned to AS
// characters, cut to its first AS characters when it is longer. A zero is written without a
// sign; a value that is not finite gives AS blanks.
std::string number_field_text(double X, int AS, int NS);
