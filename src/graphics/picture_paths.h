// Where the program finds the intro's picture files, so that it shows them wherever it is
// started from: the current folder first, then the installed data folder, then beside the
// program itself.
#pragma once

#include <string>

// The path to open for picture file `name`: the first of the places above that holds it, or
// `name` itself when none does (opening it then fails as it always did).
std::string picture_path(const std::string& name);
